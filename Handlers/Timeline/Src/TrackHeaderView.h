#pragma once
#include <cstdint>
#include "TK/ITrack.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

class TrackTypeViewArea;
class TrackView;

// The header of a track row: the track's name and controls, left of its content. The row is the
// view's parent and owner. So far the header paints its background and edges; the controls come
// with the audio and video header views.
class TrackHeaderView : public ZAF::SubView {
public:
    // The stack, the track, the row and the track area's audio-view flag.
    TrackHeaderView(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track, TrackView* row,
                    bool audioView);
    ~TrackHeaderView() override;

    // trunc(50 × view scale): the default and the lower bound of the header column width.
    static std::int32_t GetDefaultWidth();

    // The header's initialisation: takes its row's track stack and keeps it.
    virtual void RefreshTrackTypeViewArea();
    TrackTypeViewArea* GetTrackTypeViewArea() const noexcept { return mStack; }
    TrackView* GetTrackView() const noexcept { return mRow; }
    const qorcore::classref::InterfaceRef<TK::ITrack>& GetTrack() const noexcept { return mTrack; }
    bool IsAudioView() const noexcept { return mAudioView; }

    virtual std::int32_t GetDisplayStyle() const { return mDisplayStyle; }
    virtual std::int32_t GetKeyframeStyle() const { return mKeyframeStyle; }
    virtual void SetDisplayStyle(std::int32_t style) { mDisplayStyle = style; }
    virtual void SetKeyframeStyle(std::int32_t style) { mKeyframeStyle = style; }
    virtual void SetLockState(bool) {}
    virtual void SetMuteState(bool) {}
    // Refreshes the keyframe navigation buttons for the current time and shown parameter.
    virtual void UpdateKeyframeButtons() { ++mKeyframeButtonUpdates; }
    int GetKeyframeButtonUpdateCount() const noexcept { return mKeyframeButtonUpdates; }
    // Invalidates the header and asks the track area for a full refresh.
    virtual void InvalidateWithTrackArea();

    void PaintSelf(ZAF::DC& dc) override;

protected:
    TrackTypeViewArea* mStack;
    qorcore::classref::InterfaceRef<TK::ITrack> mTrack;
    TrackView* mRow;
    bool mAudioView;
    std::int32_t mDisplayStyle = 0;
    std::int32_t mKeyframeStyle = 0;
    int mKeyframeButtonUpdates = 0;
};

}  // namespace Vantrel
