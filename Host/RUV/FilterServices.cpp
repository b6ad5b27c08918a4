/*
 * Appends effects to the selected clips of one media type as a single undoable action. The three
 * entry points differ in how they gather the effects, from filter modules or from presets, and in
 * the action's name and id; AppendEffects does the rest. It builds a compound action over the
 * matching clips and executes it on the sequence only once every clip has been looked at.
 */
#include "RUV/FilterServices.h"
#include "QV/ExecuteAction.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/ITrack.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ModelAccess.h"
#include "TK/SetClipAttributesAction.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;

namespace RUV {

namespace {

constexpr const char* kApplyEffectName = "$$$/RUV/Effects/ApplyEffect=Apply Effect";
constexpr const char* kApplyPresetName = "$$$/RUV/Effects/ApplyPreset=Apply Preset";
constexpr const char* kApplyLookName = "$$$/RUV/Effects/ApplyMovieLook=Apply Movie Look";

// One undoable step that appends the effects to each clip of the media type.
bool AppendEffects(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                   const TK::ClipEffectList& effects, const TK::MediaType& mediaType, const char* nameKey, const char* id) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!sequence || !group || effects.empty()) return false;
    const Utf16String name = qorcore::utility::Localize(nameKey);
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create(name);
    bool any = false;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        // Tested before the lock, so a locked audio track does not stop a video effect.
        if (!item || item->GetMediaType() != mediaType) continue;
        const InterfaceRef<TK::ITrack> track = item->GetTrack();
        // One locked track gives up the whole step. Nothing has been executed yet, so clips
        // already visited stay unchanged too.
        if (!track || track->IsLocked()) return false;
        TK::ClipTrackItem* clip = TK::AsClipObject(item);
        if (!clip) continue;
        // Works on a copy; the clip changes only when the action runs. New effects go after the
        // existing ones: a clip with Sepia that gets the "Warm" preset ends with Sepia, Tint,
        // Glow.
        TK::ClipAttributes attributes = clip->GetAttributes();
        attributes.effects.insert(attributes.effects.end(), effects.begin(), effects.end());
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes));
        any = true;
    }
    // Without a matching clip the empty compound is not executed.
    if (!any) return false;
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), id, name);
}

// Joins the effects in preset order and skips empty references. For the look "Dream" that gives
// Gaussian Blur, then Tint and Glow.
TK::ClipEffectList EffectsOf(const FilterPresetList& presets) {
    TK::ClipEffectList effects;
    for (const auto& preset : presets) {
        if (!preset) continue;
        const TK::ClipEffectList more = preset->GetEffects();
        effects.insert(effects.end(), more.begin(), more.end());
    }
    return effects;
}

}  // namespace

bool ApplyFilterOnSelection(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                            const FilterModuleList& modules, const TK::MediaType& mediaType) {
    TK::ClipEffectList effects;
    // Modules of the other media type are dropped. If none is left, AppendEffects gets an empty
    // list and answers false.
    for (const auto& module : modules)
        if (module && module->GetMediaType() == mediaType) effects.push_back(module->GetEffect());
    return AppendEffects(sequence, selection, effects, mediaType, kApplyEffectName, "RUV.ApplyEffect");
}

bool ApplyFilterPresetOnSelection(const InterfaceRef<TK::ISequence>& sequence,
                                  const InterfaceRef<TK::ITrackItemSelection>& selection, const FilterPresetList& presets,
                                  const TK::MediaType& mediaType) {
    // Here mediaType only picks the clips; the presets' effects are passed on without a check of
    // their own type.
    return AppendEffects(sequence, selection, EffectsOf(presets), mediaType, kApplyPresetName, "RUV.ApplyPreset");
}

bool MovieLooks::AppendMovieLookPreset(const InterfaceRef<TK::ISequence>& sequence,
                                       const InterfaceRef<TK::ITrackItemSelection>& selection, const TK::MediaType& mediaType,
                                       const FilterPresetList& presets) {
    return AppendEffects(sequence, selection, EffectsOf(presets), mediaType, kApplyLookName, "RUV.ApplyMovieLook");
}

}  // namespace RUV
