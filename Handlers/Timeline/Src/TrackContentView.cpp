#include "TrackContentView.h"
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "MediaRequestCache.h"
#include "TrackColorIDs.h"
#include "TrackHeaderView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

TrackContentView::TrackContentView(TrackTypeViewArea* stack, TrackView* row, std::uint8_t playbackDrawingMode,
                                   std::int32_t playbackPosition)
    : ZAF::SubView(row), mStack(stack), mRow(row), mAnimatingMode(playbackDrawingMode), mAnimatingX(playbackPosition) {}

TrackContentView::~TrackContentView() { CancelMediaRequestsForView(this); }

void TrackContentView::LoadImages() {
    mLinkedAudioSuffix = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedAudioString= [A]");
    mLinkedVideoSuffix = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedVideoString= [V]");
}

void TrackContentView::SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool /*force*/,
                                           bool /*update*/) {
    mViewStart = start;
    mSecondsPerPixel = secondsPerPixel;
}

void TrackContentView::UpdateTimeRange(qormediatypes::TickTime /*start*/, qormediatypes::TickTime /*end*/) { Invalidate(); }

void TrackContentView::InvalidateItem(ItemRef /*item*/) { Invalidate(); }

void TrackContentView::InvalidateWithTrackArea() {
    Invalidate();
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RequestRefresh();
}

void TrackContentView::DrawItemsHighlighted(const std::vector<ItemRef>& /*items*/, bool /*on*/, std::uint8_t /*style*/) {}

bool TrackContentView::ConcernsItem(const ItemRef& /*item*/) { return false; }

void TrackContentView::RedrawInOutRange() {
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->DrawInOutRange(this);
}

void TrackContentView::SetAnimating(std::uint8_t mode, std::int32_t x) {
    mAnimatingMode = mode;
    mAnimatingX = x;
}

void TrackContentView::RenderAnimationImage(std::int32_t /*shift*/) {}

std::int32_t TrackContentView::BlitAnimationFrame(std::int32_t totalSteps, std::int32_t /*step*/, std::int32_t /*startColumn*/,
                                                  std::int32_t distance, std::int32_t /*widthLimit*/, bool /*source*/) {
    return totalSteps != 0 ? distance / totalSteps : 0;
}

void TrackContentView::ReleaseAnimationImage() { mAnimationImage = ZAF::DC(); }

bool TrackContentView::ShowsKeyframesForItem(const ItemRef& /*item*/) { return false; }

bool TrackContentView::IsKeyframeStyleZero() {
    return mRow && mRow->GetHeaderView() && mRow->GetHeaderView()->GetKeyframeStyle() == 0;
}

bool TrackContentView::IsOnSyncIndicator(const ItemRef& /*item*/, const ZAF::Point& /*p*/, std::uint8_t /*modifiers*/) {
    return false;
}

std::int32_t TrackContentView::HitTestSyncIndicator(const ItemRef& /*item*/, const ZAF::Point& /*p*/,
                                                    std::uint8_t /*modifiers*/) {
    return 0;
}

void TrackContentView::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, TrackColor(kColorTrackContentNormalBack));
    // The row's lower edge.
    dc.FillRect(ZAF::Rect::FromXYWH(0, client.Height() - 1, client.Width(), 1), TrackColor(kColorTrackBottomEdge));
}

void TrackContentView::DestroySelf() {
    CancelMediaRequestsForView(this);
    if (mStack && mStack->GetEditorController())
        mStack->GetEditorController()->GetControlPointEditor().DetachContentView(mStack->GetEditorController(), this);
}

}  // namespace Vantrel
