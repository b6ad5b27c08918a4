#include "TrackViewArea.h"
#include "TrackTypeViewArea.h"

namespace Vantrel {

TrackViewArea::TrackViewArea(TimelineView* timelineView)
    : mTimelineView(timelineView), mVideoStack(std::make_unique<TrackTypeViewArea>(this)) {}

TrackViewArea::~TrackViewArea() = default;

}  // namespace Vantrel
