#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

// Dropped clips keep to the beat: with beat markers in the sequence, a drop lands its clips so
// that they start on a beat.
namespace QV::BeatDetect {

// Whether the sequence holds beat markers.
HOST_API bool HasBeatMarkers(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

// The time offset that puts the selection's start (moved by timeOffset) on the beat marker
// nearest to it (the earlier of two as near); timeOffset itself without beat markers or items.
HOST_API qormediatypes::TickTime AlignSelectionToMarkers(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                                          const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                                          qormediatypes::TickTime timeOffset);

}  // namespace QV::BeatDetect
