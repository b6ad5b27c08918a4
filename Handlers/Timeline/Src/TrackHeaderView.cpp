#include "TrackHeaderView.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

TrackHeaderView::TrackHeaderView(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track,
                                 TrackView* row, bool audioView)
    : ZAF::SubView(nullptr), mStack(stack), mTrack(std::move(track)), mRow(row), mAudioView(audioView) {}

TrackHeaderView::~TrackHeaderView() = default;

std::int32_t TrackHeaderView::GetDefaultWidth() { return static_cast<std::int32_t>(50 * ZAF::GetViewScaleFactor()); }

void TrackHeaderView::RefreshTrackTypeViewArea() {}

void TrackHeaderView::InvalidateWithTrackArea() { Invalidate(); }

}  // namespace Vantrel
