#pragma once
#include "TrackContentView.h"

namespace Vantrel {

// The content view of a video track row.
class VideoTrackContentView : public TrackContentView {
public:
    using TrackContentView::TrackContentView;
    ~VideoTrackContentView() override;

};

}  // namespace Vantrel
