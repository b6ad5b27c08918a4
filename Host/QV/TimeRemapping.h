#pragma once
#include "HostExport.h"
#include "TK/IClipTrackItem.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::TimeRemapping {

// Turns on the time remapping of a video clip: two speed keyframes at its ends that play its
// media as it plays now (one undo step), and makes time remapping the clip's active component so
// that its rows show the speed band. A clip that has it on already only gets the band. False for
// anything but a video clip.
HOST_API bool TurnOn(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                     const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
// The same for the one video clip of the sequence's selection (a linked audio partner aside).
HOST_API bool TurnOnForSelection(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace QV::TimeRemapping
