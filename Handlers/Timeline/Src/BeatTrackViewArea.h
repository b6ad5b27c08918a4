#pragma once
#include <cstdint>
#include "QV/EdgeSnapInfoSet.h"
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Notifier;
class TimelineView;

// The beat-marker track: a full-width strip under the render-status bar with a header column
// ("Beats") and the sequence's beat markers, which the user drags along time (snapping like the
// ruler's markers; the release is one undo step). The timeline view shows it only while there
// are beat markers.
class BeatTrackViewArea : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    using TickTime = qormediatypes::TickTime;
    using MarkerRef = qorcore::classref::InterfaceRef<TK::IMarker>;

    explicit BeatTrackViewArea(TimelineView* parent);
    ~BeatTrackViewArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // Moves its listener from the old sequence and its markers to the new ones.
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }
    // The number of beat markers of the bound sequence (0 without a marker list).
    std::int32_t CountBeatMarkers() const;
    // Contract: a marker is given.
    bool IsBeatMarker(const MarkerRef& marker) const;
    void SetHeaderWidth(std::uint32_t width) { mHeaderWidth = width; }
    std::uint32_t GetHeaderWidth() const noexcept { return mHeaderWidth; }
    void SetVisibleRange(TickTime base, double timePerPixel, bool invalidate);
    TickTime GetVisibleBaseTime() const noexcept { return mBase; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    void SetCTITime(TickTime time) { mCTITime = time; }
    TickTime GetCTITime() const noexcept { return mCTITime; }
    // Invalidates the columns of the old and the new playhead.
    void MoveCTI();
    bool IsDragging() const noexcept { return mDragging; }
    const QV::EdgeSnapInfoSet& GetSnapFeedback() const noexcept { return mSnapFeedback; }
    // The x (strip coordinates) at which a marker's image is drawn.
    std::int32_t MarkerColumn(const MarkerRef& marker) const;

    std::uint32_t RefreshState() const override { return mRefreshState; }
    std::uint32_t SetRefreshState(std::uint32_t state) override;
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetBoundsSelf(const ZAF::Rect& bounds) override;
    void PaintSelf(ZAF::DC& dc) override;
    void AddendumPaintSelf(ZAF::DC& dc) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void Bind(bool join);
    TickTime PixelSpan() const;
    std::int64_t Spans(TickTime t) const;
    std::int32_t TimeAreaLeft() const;
    TickTime TimeAtX(std::int32_t x) const;
    bool IsCTIVisible() const;
    void DrawBeatMarkers(ZAF::DC& dc, const ZAF::Rect& area);
    void MoveBeatMarker(const MarkerRef& marker, TickTime t, TickTime dragStart, bool final);
    void EndDrag();

    std::uint32_t mRefreshState = 0;
    TimelineView* mTimelineView = nullptr;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::IMarkers> mMarkers;
    Notifier* mNotifier = nullptr;
    double mTimePerPixel = 0.0;
    TickTime mBase{};
    std::uint32_t mHeaderWidth = 0;
    TickTime mCTITime{};
    bool mPainted = false;
    std::int32_t mCTIColumn = 0;
    bool mHasBeatMarkers = false;
    bool mDragging = false;
    MarkerRef mDragged;
    TickTime mDragStartTime = qormediatypes::kTime_Invalid;
    TickTime mCurrentTime = qormediatypes::kTime_Invalid;
    TickTime mGrabOffset{};
    QV::EdgeSnapInfoSet mSnapFeedback;
};

}  // namespace Vantrel
