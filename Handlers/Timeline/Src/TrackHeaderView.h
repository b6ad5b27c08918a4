#pragma once
#include <cstdint>
#include "TK/ITrack.h"
#include "ZAF/Bitmap.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

class TrackTypeViewArea;
class TrackView;

// The header of a track row: the track's name and controls, left of its content. The row is the
// view's parent and owner. The audio and video headers add the controls.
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
    // The row's handlers of the track's lock and mute messages.
    virtual void SetLockState(bool) {}
    virtual void SetMuteState(bool) {}
    // The track's name changed.
    virtual void OnTrackNameChanged() { InvalidateWithTrackArea(); }
    // Refreshes the keyframe navigation buttons for the current time and shown parameter.
    virtual void UpdateKeyframeButtons() { ++mKeyframeButtonUpdates; }
    int GetKeyframeButtonUpdateCount() const noexcept { return mKeyframeButtonUpdates; }
    // True while the inline name editor has the keyboard focus.
    virtual bool IsEditingName() const { return false; }
    // Tells the row's selection editor that the selection changed.
    void NotifySelectionChanged();
    // Invalidates the header and asks the track area for a full refresh.
    virtual void InvalidateWithTrackArea();
    void InvalidateRectWithTrackArea(const ZAF::Rect& rect);

    Utf16String GetTrackName() const;
    // Draws the track's name in rect, vertically centred, shortened to fit (see ShortenedName).
    void DrawTrackName(ZAF::DC& dc, const ZAF::Rect& rect, const ZAF::Color& color) const;
    // Draws the image with its top left corner at the rectangle's.
    void DrawImage(ZAF::DC& dc, const ZAF::Rect& rect, const ZAF::Bitmap& image) const;
    // The name as it is drawn in a width: while too wide and at least 5 units long, the last 4
    // units go and "..." comes on (one unit shorter each round), so a name that never fits
    // keeps its first unit and "...".
    static Utf16String ShortenedName(Utf16String name, const ZAF::Font& font, int width);
    // The rectangle the name is drawn in after vertical centring.
    static ZAF::Rect CentredNameRect(const ZAF::Rect& rect, const ZAF::Font& font);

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
