#pragma once
#include "HostExport.h"
#include "RL/IBoolControl.h"
#include "TK/ITrack.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// The output switch of an audio track: its value is the track's mute state, and applying a new
// value mutes or unmutes the track as one undo step. Empty for a track that is not an audio
// track, and for every track while the back end is told to offer no such controls.
HOST_API qorcore::classref::InterfaceRef<RL::IBoolControl> GetTrackMuteControl(const qorcore::classref::InterfaceRef<TK::ITrack>& track);
// Whether audio tracks offer the control (true unless a test says otherwise).
HOST_API void SetTrackMuteControlsOffered(bool offered);

}  // namespace QV
