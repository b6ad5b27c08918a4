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

TrackContentView::TrackContentView(TrackTypeViewArea* stack, TrackView* row, std::int32_t playMode,
                                   std::int32_t playPosition)
    : ZAF::SubView(row), mStack(stack), mRow(row), mPlayMode(playMode), mPlayPosition(playPosition) {}

TrackContentView::~TrackContentView() { CancelMediaRequestsForView(this); }

void TrackContentView::LoadImages() {
    mLinkedAudioSuffix = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedAudioString= [A]");
    mLinkedVideoSuffix = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedVideoString= [V]");
}

void TrackContentView::SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool, bool) {
    mViewStart = start;
    mTimePerPixel = secondsPerPixel;
}

void TrackContentView::UpdateTimeRange(qormediatypes::TickTime, qormediatypes::TickTime) { Invalidate(); }

void TrackContentView::InvalidateItem(ItemRef) { Invalidate(); }

void TrackContentView::InvalidateWithTrackArea() {
    Invalidate();
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RequestRefresh();
}

void TrackContentView::DrawItemsHighlighted(const std::vector<ItemRef>&, bool, std::uint8_t) {}

bool TrackContentView::ConcernsItem(const ItemRef&) const { return false; }

void TrackContentView::RedrawInOutRange() {
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->DrawInOutRange(this);
}

void TrackContentView::SetAnimating(std::int32_t mode, std::int32_t x) {
    mPlayMode = mode;
    mPlayPosition = x;
}

void TrackContentView::RenderAnimationImage(std::int32_t) {}

std::int32_t TrackContentView::BlitAnimationFrame(std::int32_t total, std::int32_t, std::int32_t, std::int32_t distance,
                                                  std::int32_t, bool) {
    if (total == 0) return 0;
    return static_cast<std::int32_t>(static_cast<double>(distance) / total);
}

void TrackContentView::ReleaseAnimationImage() {
    if (mAnimationImage.IsValid()) mAnimationImage = ZAF::DC();
}

void TrackContentView::OnThumbnailFrameReady(ItemRef, const qormediatypes::TickTime&, std::uint32_t, std::uint32_t, bool,
                                             const qorcore::classref::InterfaceRef<YM::IRenderFrame>&) {}

void TrackContentView::OnWaveformReady(ItemRef, const qormediatypes::TickTime&, std::uint32_t,
                                       const qorcore::classref::InterfaceRef<XW::IAudioWaveformBuffer>&) {}

void TrackContentView::DestroySelf() {
    CancelMediaRequestsForView(this);
    if (mStack && mStack->GetEditorController())
        mStack->GetEditorController()->GetControlPointEditor().DetachContentView(mStack->GetEditorController(), this);
}

void TrackContentView::GetShownParameter(qorcore::classref::InterfaceRef<TK::IComponentChain>&,
                                         qorcore::classref::InterfaceRef<TK::IComponentParam>&) const {}

bool TrackContentView::ShowsKeyframesForItem(const ItemRef&) { return false; }

bool TrackContentView::IsKeyframeStyleZero() const {
    return !mRow || !mRow->GetHeaderView() || mRow->GetHeaderView()->GetKeyframeStyle() == 0;
}

void TrackContentView::GetKeyframeLimits(std::uint32_t& opaque, double& low, double& high, bool& flag) const {
    opaque = 0;
    low = mKeyframeLow;
    high = mKeyframeHigh;
    flag = false;
}

qorcore::utility::Utf16String TrackContentView::GetKeyframeValueText(const KeyframeData&, qormediatypes::TickTime) const {
    return {};
}

bool TrackContentView::IsOnSyncIndicator(const ItemRef&, const ZAF::Point&, ZAF::KeyModifiers) const { return false; }

std::int32_t TrackContentView::HitTestSyncIndicator(const ItemRef&, const ZAF::Point&, ZAF::KeyModifiers) const {
    return 0;
}

void TrackContentView::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, TrackColor(kColorTrackContentNormalBack));
    // The row's lower edge.
    dc.FillRect(ZAF::Rect::FromXYWH(0, client.Height() - 1, client.Width(), 1), TrackColor(kColorTrackBottomEdge));
}

}  // namespace Vantrel
