#pragma once
#include <cstdint>
#include "TrackHeaderView.h"

namespace Vantrel {

// The header of an audio, submix or master track row.
class AudioTrackHeaderView : public TrackHeaderView {
public:
    using TrackHeaderView::TrackHeaderView;
    ~AudioTrackHeaderView() override;

    // Starts the inline rename of the track (nothing for a master row).
    void StartNameEdit(std::int32_t how);
    // Re-reads the mute and solo states and shows the mute button on when the track is muted
    // or muted by another track's solo.
    void UpdateMuteButton(bool forced);
    // Turns the narration button off, makes it a non-toggle and disables it.
    void ResetNarrationButton();

    int GetNameEditCount() const noexcept { return mNameEdits; }
    int GetNarrationResetCount() const noexcept { return mNarrationResets; }
    bool IsMuteButtonOn() const noexcept { return mMuteButtonOn; }

private:
    int mNameEdits = 0;
    int mNarrationResets = 0;
    bool mMuteButtonOn = false;
};

}  // namespace Vantrel
