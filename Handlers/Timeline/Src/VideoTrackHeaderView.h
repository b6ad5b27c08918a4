#pragma once
#include "TrackHeaderView.h"

namespace Vantrel {

// The header of a video row.
class VideoTrackHeaderView : public TrackHeaderView {
public:
    using TrackHeaderView::TrackHeaderView;
    ~VideoTrackHeaderView() override;
    // Starts the inline rename of the track.
    virtual void StartNameEdit() { ++mNameEdits; }
    int GetNameEditCount() const noexcept { return mNameEdits; }

private:
    int mNameEdits = 0;
};

}  // namespace Vantrel
