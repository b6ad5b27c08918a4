#include "TrackHeaderView.h"
#include <algorithm>
#include "TimelineFonts.h"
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
    // The track's name, kept clear of the header's left and right edges.
    if (mTrack && client.Width() > 8 && client.Height() > 4) {
        const int inset = 4;
        const ZAF::Rect text{client.left + inset, client.top + 1, client.right - inset, std::min(client.bottom - 1, client.top + 1 + 16)};
        dc.DrawString(GetTimelineFont(0), text, mTrack->GetName(), TrackColor(kColorTrackHeaderText), ZAF::TextAlign::kLeft,
                      ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kEnd);
    }
}

}  // namespace Vantrel
