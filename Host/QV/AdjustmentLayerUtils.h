#pragma once
#include <cstddef>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV::AdjustmentLayerUtils {

// A sequence's global adjustment layer: a track item meant to cover the whole sequence, which
// the host designates (this model has no adjustment-layer media of its own). Empty when none.
HOST_API qorcore::classref::InterfaceRef<TK::ITrackItem> GetGlobalAdjustmentLayer(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API void SetGlobalAdjustmentLayer(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                       const qorcore::classref::InterfaceRef<TK::ITrackItem>& layer);
// The span the layer should cover: the earliest start and the latest end of the sequence's
// other clips; start and end keep their values when there are none.
HOST_API void GetSequenceStartEnd(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                  qormediatypes::TickTime& start, qormediatypes::TickTime& end,
                                  const qorcore::classref::InterfaceRef<TK::ITrackItem>& layer);
// Fits the layer to that span (the host's edit); each call is counted.
HOST_API void AutoFitAdjustmentLayer(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                     const qorcore::classref::InterfaceRef<TK::ITrackItem>& layer);
HOST_API std::size_t AutoFitCount();
// Forgets every designated layer and the count (tests).
HOST_API void Reset();

}  // namespace QV::AdjustmentLayerUtils
