#pragma once
#include "TrackHeaderView.h"

namespace Vantrel {

// The header of a video track row.
class VideoTrackHeaderView : public TrackHeaderView {
public:
    using TrackHeaderView::TrackHeaderView;
    ~VideoTrackHeaderView() override;

    // Starts the inline rename of the track.
    void StartNameEdit();
    int GetNameEditCount() const noexcept { return mNameEdits; }

private:
    int mNameEdits = 0;
};

}  // namespace Vantrel
