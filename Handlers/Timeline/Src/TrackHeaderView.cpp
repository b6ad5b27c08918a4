#include "TrackHeaderView.h"
#include "TrackColorIDs.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

TrackHeaderView::TrackHeaderView(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track,
                                 TrackView* row, bool audioView)
    : ZAF::SubView(row), mStack(stack), mTrack(std::move(track)), mRow(row), mAudioView(audioView) {}

TrackHeaderView::~TrackHeaderView() = default;

std::int32_t TrackHeaderView::GetDefaultWidth() { return static_cast<std::int32_t>(50 * ZAF::GetViewScaleFactor()); }

void TrackHeaderView::RefreshTrackTypeViewArea() {
    if (mRow) mStack = mRow->GetTrackTypeViewArea();
}

void TrackHeaderView::InvalidateWithTrackArea() {
    Invalidate();
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RequestRefresh();
}

void TrackHeaderView::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, TrackColor(kColorTrackHeaderNormalBack));
    // The header's upper and lower edges.
    dc.FillRect(ZAF::Rect::FromXYWH(0, 0, client.Width(), 1), TrackColor(kColorTrackHeaderTopEdge));
    dc.FillRect(ZAF::Rect::FromXYWH(0, client.Height() - 1, client.Width(), 1), TrackColor(kColorTrackDividerNormal));
}

}  // namespace Vantrel
