#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IFilterPreset.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TKTypes.h"
#include "YM/IFilterModule.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

using FilterModuleList = std::vector<qorcore::classref::InterfaceRef<YM::IFilterModule>>;
using FilterPresetList = std::vector<qorcore::classref::InterfaceRef<TK::IFilterPreset>>;

// Appends the effects of the media type to the end of the effect list of every clip of that
// media type in the selection, as one undoable step. False, and nothing changed, for an empty
// selection, no clip of the media type, no effect of it, or a clip on a locked track.
HOST_API bool ApplyFilterOnSelection(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                     const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                     const FilterModuleList& modules, const TK::MediaType& mediaType);
// The presets' effects, in preset order.
HOST_API bool ApplyFilterPresetOnSelection(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                           const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                           const FilterPresetList& presets, const TK::MediaType& mediaType);

namespace MovieLooks {
// A movie look: the effects of all its presets.
HOST_API bool AppendMovieLookPreset(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                    const TK::MediaType& mediaType, const FilterPresetList& presets);
}  // namespace MovieLooks

}  // namespace RUV
