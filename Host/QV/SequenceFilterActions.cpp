#include "QV/SequenceFilterActions.h"
#include "TK/IClipTrack.h"
#include "TK/TrackItemSelection.h"

namespace QV::SequenceActions {

using qorcore::classref::InterfaceRef;

namespace {

std::int32_t QueryClipAt(const InterfaceRef<TK::ITrack>& track, TickTime time, InterfaceRef<TK::ITrackItemGroup>* feedback) {
    const InterfaceRef<TK::IClipTrack> clips(track);
    if (!clips || time < TickTime(0)) return 1;
    const InterfaceRef<TK::ITrackItem> clip = clips->GetItemAt(time);
    if (!clip || clip->GetType() != TK::kTrackItemType_Clip) return 1;
    if (track->IsLocked()) return 2;
    if (feedback) {
        const InterfaceRef<TK::ITrackItemSelection> group = TK::TrackItemSelectionFactory::CreateSelection();
        group->AddItem(clip);
        *feedback = InterfaceRef<TK::ITrackItemGroup>(group);
    }
    return 0;
}

}  // namespace

std::int32_t QueryAppendTrackItemFilter(const InterfaceRef<TK::ITrack>& track, const InterfaceRef<YM::IFilterModule>& module,
                                        TickTime time, InterfaceRef<TK::ITrackItemGroup>* feedback) {
    if (!track || !module) return 1;
    if (module->GetMediaType() != track->GetMediaType()) return 3;
    return QueryClipAt(track, time, feedback);
}

std::int32_t QueryAppendTrackItemFilterPreset(const InterfaceRef<TK::ITrack>& track, const InterfaceRef<TK::IFilterPreset>& preset,
                                              TickTime time, InterfaceRef<TK::ITrackItemGroup>* feedback) {
    if (!track || !preset || preset->GetEffects().empty()) return 1;
    return QueryClipAt(track, time, feedback);
}

}  // namespace QV::SequenceActions
