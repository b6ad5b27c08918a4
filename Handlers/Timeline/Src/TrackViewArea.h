#pragma once
#include <memory>

namespace Vantrel {

class TimelineView;
class TrackTypeViewArea;

// The track area of a timeline view: the rows of every track, held by the video track stack.
class TrackViewArea {
public:
    explicit TrackViewArea(TimelineView* timelineView);
    ~TrackViewArea();

    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    // The video track stack, which holds the rows of all tracks.
    TrackTypeViewArea* GetVideoTrackTypeViewArea() const noexcept { return mVideoStack.get(); }

private:
    TimelineView* mTimelineView;
    std::unique_ptr<TrackTypeViewArea> mVideoStack;
};

}  // namespace Vantrel
