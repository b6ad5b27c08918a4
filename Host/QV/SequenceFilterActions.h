#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IFilterPreset.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItemGroup.h"
#include "YM/IFilterModule.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

using qormediatypes::TickTime;

// Whether an effect (a preset's effects) can be appended to the clip at the time on the
// track: 0 when there is a clip of the effect's media type (the preset: of the track's) on an
// unlocked track there, which the feedback group (when given) receives; 1 no clip, 2 locked,
// 3 the effect does not apply to the track's media.
HOST_API std::int32_t QueryAppendTrackItemFilter(const qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                                 const qorcore::classref::InterfaceRef<YM::IFilterModule>& module,
                                                 TickTime time, qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* feedback);
HOST_API std::int32_t QueryAppendTrackItemFilterPreset(const qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                                       const qorcore::classref::InterfaceRef<TK::IFilterPreset>& preset,
                                                       TickTime time, qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* feedback);

// Puts the effect into the clip's effect list at the index (past the end: at the end) as one
// undoable step. False, and nothing changed, when the clip is on no track of the sequence, its
// track is locked, or the effect is of another media type.
HOST_API bool InsertTrackItemFilter(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const qorcore::classref::InterfaceRef<TK::ITrackItem>& clip,
                                    const qorcore::classref::InterfaceRef<YM::IFilterModule>& module, std::size_t index);

}  // namespace QV::SequenceActions
