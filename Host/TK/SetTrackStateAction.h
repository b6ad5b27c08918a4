/*
 * Replaces a track's whole TrackState in one undoable step: Apply writes mNew and Revert writes
 * the mOld that Prepare read, so Prepare must succeed before either runs.
 */
#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Gives a track a new name, lock, mute, solo and target.
class HOST_API SetTrackStateAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Track>& track,
                                                           const TrackState& state);

protected:
    bool Prepare() override;
    void Apply() override { mTrack->SetState(mNew); }
    void Revert() override { mTrack->SetState(mOld); }

private:
    SetTrackStateAction(const qorcore::classref::InterfaceRef<Track>& track, const TrackState& state) : mTrack(track), mNew(state) {}
    qorcore::classref::InterfaceRef<Track> mTrack;
    // A full state, not a difference: to change one field, start from GetState(), as the fader
    // slot in Track.cpp does.
    TrackState mNew;
    TrackState mOld;
};

}  // namespace TK
