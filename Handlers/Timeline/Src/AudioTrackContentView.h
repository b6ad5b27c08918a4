#pragma once
#include "TrackContentView.h"

namespace Vantrel {

// The content view of an audio track row.
class AudioTrackContentView : public TrackContentView {
public:
    using TrackContentView::TrackContentView;
    ~AudioTrackContentView() override;

    bool ConcernsItem(const ItemRef& item) const override;
};

}  // namespace Vantrel
