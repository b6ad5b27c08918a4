#pragma once
#include "TrackView.h"

namespace Vantrel {

// The row of an audio (also submix and master) track.
class AudioTrackView : public TrackView {
public:
    using TrackView::TrackView;
    ~AudioTrackView() override;
};

}  // namespace Vantrel
