#pragma once
#include "TrackContentView.h"

namespace Vantrel {

// The content view of an audio row.
class AudioTrackContentView : public TrackContentView {
public:
    using TrackContentView::TrackContentView;
    ~AudioTrackContentView() override;
    // Whether the item lies on this view's track.
    bool ConcernsItem(const ItemRef& item) override;
};

}  // namespace Vantrel
