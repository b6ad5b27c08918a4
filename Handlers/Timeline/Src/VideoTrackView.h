#pragma once
#include "TrackView.h"

namespace Vantrel {

// The row of a video track.
class VideoTrackView : public TrackView {
public:
    using TrackView::TrackView;
    ~VideoTrackView() override;
};

}  // namespace Vantrel
