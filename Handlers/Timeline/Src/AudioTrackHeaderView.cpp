#include "AudioTrackHeaderView.h"
#include "TK/ISequence.h"
#include "TK/ITrackGroup.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"

namespace Vantrel {

AudioTrackHeaderView::~AudioTrackHeaderView() = default;

void AudioTrackHeaderView::StartNameEdit(std::int32_t /*how*/) {
    if (mRow && mRow->GetKind() == TrackTypeViewArea::kKindMaster) return;
    ++mNameEdits;
}

void AudioTrackHeaderView::UpdateMuteButton(bool /*forced*/) {
    if (!mTrack) return;
    bool mutedBySolo = false;
    if (!mTrack->IsSolo()) {
        if (auto sequence = mTrack->GetSequence()) {
            if (auto audio = sequence->GetAudioTrackGroup()) {
                for (std::int32_t i = 0; i < audio->GetTrackCount(); ++i) {
                    auto other = audio->GetTrack(i);
                    if (other && other->IsSolo()) mutedBySolo = true;
                }
            }
        }
    }
    mMuteButtonOn = mTrack->IsMuted() || mutedBySolo;
}

void AudioTrackHeaderView::ResetNarrationButton() { ++mNarrationResets; }

}  // namespace Vantrel
