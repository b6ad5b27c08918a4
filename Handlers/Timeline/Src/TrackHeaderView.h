#pragma once
#include <cstdint>
#include "TK/ITrack.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

class TrackTypeViewArea;
class TrackView;

// The header view of a track row: the column at the row's left with the track's name and
// controls. This base paints the header's background and the track's name; the controls belong
// to the audio and video header views.
class TrackHeaderView : public ZAF::SubView {
public:
    using TrackRef = qorcore::classref::InterfaceRef<TK::ITrack>;

    // Made by the stack's row factory with the row as parent; owned by the row.
    TrackHeaderView(TrackTypeViewArea* stack, TrackRef track, TrackView* row, bool audioView);
    ~TrackHeaderView() override;

    // trunc(50 x the view scale factor): the default and the lower bound of the header width.
    static std::int32_t GetDefaultWidth();
    // Initialisation: takes the row's track stack and keeps it.
    virtual void RefreshTrackTypeViewArea();
    virtual std::int32_t GetDisplayStyle() const { return mDisplayStyle; }
    virtual std::int32_t GetKeyframeStyle() const { return mKeyframeStyle; }
    virtual void SetDisplayStyle(std::int32_t style) { mDisplayStyle = style; }
    virtual void SetLockState(bool /*locked*/) {}
    virtual void SetMuteState(bool /*muted*/) {}
    virtual void UpdateKeyframeButtons() { ++mKeyframeButtonUpdates; }
    // Invalidates the header and asks the track area for a full refresh.
    virtual void InvalidateWithTrackArea();

    TrackView* GetTrackView() const noexcept { return mRow; }
    TrackTypeViewArea* GetTrackTypeViewArea() const noexcept { return mStack; }
    const TrackRef& GetTrack() const noexcept { return mTrack; }
    bool IsAudioView() const noexcept { return mAudioView; }
    int GetKeyframeButtonUpdateCount() const noexcept { return mKeyframeButtonUpdates; }

    void PaintSelf(ZAF::DC& dc) override;

protected:
    TrackTypeViewArea* mStack;
    TrackRef mTrack;
    TrackView* mRow;
    bool mAudioView;
    std::int32_t mDisplayStyle = 0;
    std::int32_t mKeyframeStyle = 0;
    int mKeyframeButtonUpdates = 0;
};

}  // namespace Vantrel
