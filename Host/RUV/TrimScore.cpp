/*
 * Trims a score by replacing it instead of moving its edge. The requested delta is first
 * constrained, then turned into a new start and duration, for which a fitted master clip is made.
 * Adding that master clip and placing it over the old score are gathered in one compound action,
 * and the model's sequence is edited only when that action is executed at the end.
 */
#include "RUV/TrimScore.h"
#include "JIV/Remix.h"
#include "QV/ClipKinds.h"
#include "QV/ExecuteAction.h"
#include "QV/SoundScoreUtils.h"
#include "TK/AddMasterClipAction.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/ITrack.h"
#include "TK/ModelAccess.h"
#include "TK/TrackItemSelection.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

bool TrimScore(const InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge, const TickTime& delta, bool ripple) {
    std::int32_t count = 0;
    if (!QV::SoundScoreUtils::IsScorePresentInSelection(selection, count) || count != 1) return false;
    const TickTime constrained = QV::SoundScoreUtils::QueryTrimItemsForScore(selection, edge, delta, nullptr, ripple);
    if (constrained == TickTime(0)) return false;
    InterfaceRef<TK::ITrackItem> score;
    // The count was checked to be one, so the loop has a single score to find among the selected
    // clips.
    for (const auto& item : InterfaceRef<TK::ITrackItemGroup>(selection)->GetItemsOfType(TK::kTrackItemType_Clip))
        if (QV::SoundScoreUtils::IsScoreTrackItem(item)) score = item;
    const TK::ClipTrackItem* clip = TK::AsClipObject(score);
    const InterfaceRef<TK::ITrack> track = score->GetTrack();
    const InterfaceRef<TK::ISequence> sequence = track ? track->GetSequence() : InterfaceRef<TK::ISequence>();
    TK::Project* project = sequence ? TK::AsProjectObject(sequence->GetProject()) : nullptr;
    if (!clip || !project) return false;

    // Edge 0 moves the start and shortens by the same amount; any other value moves the end. For a
    // score from 10 s to 30 s and a constrained delta of 4 s, edge 0 gives start 14 s and duration
    // 16 s, the other edge start 10 s and duration 24 s.
    const TickTime start = edge == 0 ? score->GetStart() + constrained : score->GetStart();
    const TickTime duration = score->GetEnd() - score->GetStart() + (edge == 0 ? TickTime(0) - constrained : constrained);
    const InterfaceRef<TK::IMasterClip> master = JIV::Remix::CreateFittedMasterClip(
        InterfaceRef<TK::IMasterClip>(clip->GetMasterClipObject()), QV::ClipContentType::kScore, duration);
    // The add action takes the concrete class; a null result from the fitting ends here too.
    TK::MasterClip* fitted = dynamic_cast<TK::MasterClip*>(master.Get());
    if (!fitted) return false;
    const Utf16String name = qorcore::utility::Localize("$$$/RUV/Score/TrimScore=Trim Score");
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create(name);
    compound->AddAction(TK::AddMasterClipAction::Create(InterfaceRef<TK::Project>(project), InterfaceRef<TK::MasterClip>(fitted)));
    // A selection of its own, so that other items selected along with the score are not handed
    // over for replacement.
    const InterfaceRef<TK::ITrackItemSelection> old = TK::TrackItemSelectionFactory::CreateSelection();
    old->AddItem(score);
    // The compound has not been executed yet, so a refusal here just drops the gathered steps.
    if (!JIV::Remix::AddPlacementSteps(sequence, old, TK::TrackItemSelectionFactory::CreateSelection(master, TK::kMediaType_Audio), start,
                                       score->GetTrackIndex(), compound))
        return false;
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "RUV.TrimScore", name);
}

}  // namespace RUV
