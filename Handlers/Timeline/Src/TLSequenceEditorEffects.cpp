/*
 * Answers and carries out drops of filters, filter presets and look presets on a clip in the
 * timeline. The two queries look up the track and test the first entry offered, while the three
 * apply calls hand their whole list to the RUV services. Each apply call first goes through
 * ResolveEffectTargetSelection, which turns the drop position and the current selection into the
 * set of items to change. Apart from the bound sequence, nothing is kept between calls.
 */
#include "QV/SequenceFilterActions.h"
#include "RUV/FilterServices.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/TrackItemSelection.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

bool TLSequenceEditor::QueryAppendTrackItemFilter(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& time,
                                                  SelectionRef ignored, const std::vector<FilterRef>& modules, GroupRef* feedback) {
    ignored = {};
    // An empty list or a null first entry is refused before any track lookup. Later entries are
    // not examined, so a null in second place does not change the answer. The action layer says
    // yes with 0.
    if (modules.empty() || !modules.front()) return false;
    const TrackRef track = FindTrack(mediaType, trackIndex);
    return track && QV::SequenceActions::QueryAppendTrackItemFilter(track, modules.front(), time, feedback) == 0;
}

bool TLSequenceEditor::QueryAppendTrackItemFilterPreset(const TK::MediaType& mediaType, std::uint64_t trackIndex,
                                                        const TickTime& time, SelectionRef ignored,
                                                        const std::vector<PresetRef>& presets, GroupRef* feedback) {
    ignored = {};
    if (presets.empty() || !presets.front()) return false;
    const TrackRef track = FindTrack(mediaType, trackIndex);
    return track && QV::SequenceActions::QueryAppendTrackItemFilterPreset(track, presets.front(), time, feedback) == 0;
}

TLSequenceEditor::SelectionRef TLSequenceEditor::ResolveEffectTargetSelection(const TK::MediaType& mediaType,
                                                                             std::uint64_t trackIndex, const TickTime& dropTime,
                                                                             SelectionRef current) {
    // An empty selection comes back for a time before zero, a track that is not found, a gap, or
    // an item that is not a clip. The apply calls pass that result on to the services as it is.
    if (dropTime < qormediatypes::kTime_Zero) return {};
    const InterfaceRef<TK::IClipTrack> clipTrack(FindTrack(mediaType, trackIndex));
    if (!clipTrack) return {};
    const ItemRef clip = clipTrack->GetItemAt(dropTime);
    if (!clip || clip->GetType() != TK::kTrackItemType_Clip) return {};
    // A drop on a clip that is already selected targets the whole selection. With A and B
    // selected, a drop on B returns both, while a drop on an unselected C leaves A and B out.
    if (const InterfaceRef<TK::ITrackItemGroup> group(current); group && group->Contains(clip)) return current;

    const SelectionRef target = TK::TrackItemSelectionFactory::CreateSelection();
    const InterfaceRef<TK::IClipTrackItem> clipItem(clip);
    // Returns false without touching target when the set is missing or empty, so the next rule can
    // still be tried and, in the end, the clip alone is added.
    const auto addAll = [&](const SelectionRef& items) {
        const InterfaceRef<TK::ITrackItemGroup> group(items);
        if (!group || group->GetItemCount() == 0) return false;
        for (const auto& item : group->GetItems()) target->AddItem(item);
        return true;
    };
    // A group wins over links: the links of a clip that has both are looked at only when its group
    // yields no items.
    if (clipItem && clipItem->IsGrouped() && addAll(mSequence->GetGroupItems(clip))) return target;
    if (clipItem && clipItem->HasLinks() && addAll(mSequence->GetLinkedItems(clip, true))) return target;
    target->AddItem(clip);
    return target;
}

bool TLSequenceEditor::ApplyFilterPresetOnSelection(const TK::MediaType& mediaType, std::uint64_t trackIndex,
                                                    const TickTime& dropTime, SelectionRef current,
                                                    const std::vector<PresetRef>& presets) {
    const SelectionRef target = ResolveEffectTargetSelection(mediaType, trackIndex, dropTime, std::move(current));
    const RUV::FilterPresetList list(presets.begin(), presets.end());
    return RUV::ApplyFilterPresetOnSelection(mSequence, target, list, mediaType);
}

bool TLSequenceEditor::ApplyFilterOnSelection(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& dropTime,
                                              SelectionRef current, const std::vector<FilterRef>& modules) {
    const SelectionRef target = ResolveEffectTargetSelection(mediaType, trackIndex, dropTime, std::move(current));
    const RUV::FilterModuleList list(modules.begin(), modules.end());
    return RUV::ApplyFilterOnSelection(mSequence, target, list, mediaType);
}

bool TLSequenceEditor::AppendMovieLookPreset(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& dropTime,
                                             SelectionRef current, const std::vector<PresetRef>& presets) {
    const SelectionRef target = ResolveEffectTargetSelection(mediaType, trackIndex, dropTime, std::move(current));
    const RUV::FilterPresetList list(presets.begin(), presets.end());
    return RUV::MovieLooks::AppendMovieLookPreset(mSequence, target, mediaType, list);
}

}  // namespace Vantrel
