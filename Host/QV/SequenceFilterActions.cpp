/*
 * Answers whether an effect or a preset can go onto the clip at a given time, and inserts an
 * effect into a clip's effect list. The two queries test their own arguments and then share
 * QueryClipAt for the clip and the lock; they change nothing in the sequence.
 * InsertTrackItemFilter does not build on an earlier query: it tests lock, media type and sequence
 * itself, then replaces the clip's attributes through an executed action.
 */
#include "QV/SequenceFilterActions.h"
#include <algorithm>
#include "QV/ExecuteAction.h"
#include "TK/ClipTrackItem.h"
#include "TK/IClipTrack.h"
#include "TK/IExecutor.h"
#include "TK/ModelAccess.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/TrackItemSelection.h"
#include "qorcore/utility/Localizer.h"

namespace QV::SequenceActions {

using qorcore::classref::InterfaceRef;

namespace {

std::int32_t QueryClipAt(const InterfaceRef<TK::ITrack>& track, TickTime time, InterfaceRef<TK::ITrackItemGroup>* feedback) {
    const InterfaceRef<TK::IClipTrack> clips(track);
    if (!clips || time < TickTime(0)) return 1;
    const InterfaceRef<TK::ITrackItem> clip = clips->GetItemAt(time);
    // The clip is looked for before the lock, so a locked track with nothing at the time answers
    // 1, not 2.
    if (!clip || clip->GetType() != TK::kTrackItemType_Clip) return 1;
    if (track->IsLocked()) return 2;
    // The feedback is written on success only; with any other answer the caller's reference stays
    // as it was.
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
    // Tested ahead of clip and lock, so a wrong media type answers 3 even on a locked or empty
    // track.
    if (module->GetMediaType() != track->GetMediaType()) return 3;
    return QueryClipAt(track, time, feedback);
}

std::int32_t QueryAppendTrackItemFilterPreset(const InterfaceRef<TK::ITrack>& track, const InterfaceRef<TK::IFilterPreset>& preset,
                                              TickTime time, InterfaceRef<TK::ITrackItemGroup>* feedback) {
    // A preset without effects counts as nothing to append and answers 1.
    if (!track || !preset || preset->GetEffects().empty()) return 1;
    return QueryClipAt(track, time, feedback);
}

bool InsertTrackItemFilter(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& clip,
                           const InterfaceRef<YM::IFilterModule>& module, std::size_t index) {
    TK::ClipTrackItem* object = TK::AsClipObject(clip);
    const InterfaceRef<TK::ITrack> track = clip ? clip->GetTrack() : InterfaceRef<TK::ITrack>();
    // The order matters: a null clip gives a null track, so the tests to the left end the
    // condition before clip or track is dereferenced.
    if (!sequence || !object || !module || !track || track->IsLocked() || module->GetMediaType() != clip->GetMediaType() ||
        !qorcore::classref::IsSameObject(track->GetSequence(), sequence))
        return false;
    // A copy is edited; the clip keeps its old attributes until the action runs.
    TK::ClipAttributes attributes = object->GetAttributes();
    // With three effects, index 1 inserts before the second one, while index 7 is cut to 3, which
    // is the end.
    const auto at = attributes.effects.begin() + static_cast<std::ptrdiff_t>(std::min(index, attributes.effects.size()));
    attributes.effects.insert(at, module->GetEffect());
    const Utf16String name = qorcore::utility::Localize("$$$/RUV/Effects/ApplyEffect=Apply Effect");
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence),
                             TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(object), attributes),
                             "QV.InsertTrackItemFilter", name);
}

}  // namespace QV::SequenceActions
