/*
 * Gives the UI a switch for an audio track's mute state, holding a newly set value back until
 * Apply passes it on as a track action.
 */
#include "QV/TrackMuteControl.h"
#include "QV/SequenceTrackActions.h"
#include "TK/TKTypes.h"

namespace QV {
namespace {

bool gOffered = true;

class MuteControl : public qorcore::classref::RefCounted<RL::IBoolControl> {
public:
    explicit MuteControl(qorcore::classref::InterfaceRef<TK::ITrack> track) : mTrack(std::move(track)), mValue(mTrack->IsMuted()) {}
    bool GetBoolValue() const override { return mTrack->IsMuted(); }
    // Stores the value without touching the track; GetBoolValue reads the track, so the new value
    // does not show there before Apply.
    void SetBoolValue(bool value) override { mValue = value; }
    bool Apply() override { return SequenceActions::MuteTrack(mTrack, mValue); }

private:
    qorcore::classref::InterfaceRef<TK::ITrack> mTrack;
    bool mValue;
};

}  // namespace

qorcore::classref::InterfaceRef<RL::IBoolControl> GetTrackMuteControl(const qorcore::classref::InterfaceRef<TK::ITrack>& track) {
    if (!gOffered || !track || track->GetMediaType() != TK::kMediaType_Audio) return {};
    return qorcore::classref::InterfaceRef<RL::IBoolControl>(new MuteControl(track));
}

void SetTrackMuteControlsOffered(bool offered) { gOffered = offered; }

}  // namespace QV
