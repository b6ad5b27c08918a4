#pragma once
#include <cstdint>
#include <vector>
#include "TK/ITrackItem.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackTypeViewArea;
class TrackView;

// The content view of a track row: the part right of the header, where the track's items are
// drawn. This base paints the row's background; the drawing of items, thumbnails and waveforms
// belongs to the audio and video content views.
class TrackContentView : public ZAF::SubView {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;

    // Made by the stack's row factory with the row as parent; owned by the row.
    TrackContentView(TrackTypeViewArea* stack, TrackView* row, std::uint8_t playbackDrawingMode, std::int32_t playbackPosition);
    ~TrackContentView() override;

    // Initialisation: loads the view's images and the linked-item suffixes.
    virtual void LoadImages();
    TrackView* GetTrackView() const noexcept { return mRow; }
    TrackTypeViewArea* GetTrackTypeViewArea() const noexcept { return mStack; }
    virtual void SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool force, bool update);
    // Brings the part of the track between the two times up to date.
    virtual void UpdateTimeRange(qormediatypes::TickTime start, qormediatypes::TickTime end);
    virtual void InvalidateItem(ItemRef item);
    // Invalidates the view and asks the track area for a full refresh.
    virtual void InvalidateWithTrackArea();
    virtual void DrawItemsHighlighted(const std::vector<ItemRef>& items, bool on, std::uint8_t style);
    virtual bool ConcernsItem(const ItemRef& item);
    virtual void RedrawInOutRange();
    virtual void SetAnimating(std::uint8_t mode, std::int32_t x);
    virtual void RenderAnimationImage(std::int32_t shift);
    virtual std::int32_t BlitAnimationFrame(std::int32_t totalSteps, std::int32_t step, std::int32_t startColumn,
                                            std::int32_t distance, std::int32_t widthLimit, bool source);
    virtual void ReleaseAnimationImage();
    virtual bool ShowsKeyframesForItem(const ItemRef& item);
    virtual bool IsKeyframeStyleZero();
    virtual bool IsOnSyncIndicator(const ItemRef& item, const ZAF::Point& p, std::uint8_t modifiers);
    virtual std::int32_t HitTestSyncIndicator(const ItemRef& item, const ZAF::Point& p, std::uint8_t modifiers);

    qormediatypes::TickTime GetViewStartTime() const noexcept { return mViewStart; }
    double GetTimePerPixel() const noexcept { return mSecondsPerPixel; }
    std::uint8_t GetAnimatingMode() const noexcept { return mAnimatingMode; }
    std::int32_t GetAnimatingX() const noexcept { return mAnimatingX; }
    const Utf16String& GetLinkedAudioSuffix() const noexcept { return mLinkedAudioSuffix; }
    const Utf16String& GetLinkedVideoSuffix() const noexcept { return mLinkedVideoSuffix; }

    void PaintSelf(ZAF::DC& dc) override;
    void DestroySelf() override;

    // ---- mouse input: every event goes to the editor controller of the row, with this view.
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    // A move to the point of the last move is dropped.
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    // Holds the mouse for the view during a press; the release lets it go only when held.
    virtual void BeginMouseCapture();
    virtual void EndMouseCapture();

protected:
    TrackTypeViewArea* mStack;
    TrackView* mRow;
    qormediatypes::TickTime mViewStart;
    double mSecondsPerPixel = 0.0;
    std::uint8_t mAnimatingMode;
    std::int32_t mAnimatingX;
    ZAF::DC mAnimationImage;
    Utf16String mLinkedAudioSuffix;
    Utf16String mLinkedVideoSuffix;
    ZAF::Point mLastMousePoint{0, 0};
};

}  // namespace Vantrel
