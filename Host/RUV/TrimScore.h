#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

// Trims the selection's one score by composing it anew at the new length: a score master clip
// of that length from the same media replaces the clip, as one undoable step. The delta is held
// as QV::SoundScoreUtils::QueryTrimItemsForScore holds it (ripple: the flag). False, and nothing
// changed, without exactly one score, for a delta that changes nothing, or a refused placement.
HOST_API bool TrimScore(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge,
                        const qormediatypes::TickTime& delta, bool ripple);

}  // namespace RUV
