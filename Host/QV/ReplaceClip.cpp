/*
 * Swaps the media behind selected clips and keeps the registry of sources that offer replacements.
 * Targets picks the clips for both QueryReplaceClip and ReplaceClip, so the query and the edit
 * apply the same filter. ReplaceClip works out a new timing for each target, shortening it where
 * the new media runs out. It collects all changes in one compound action and executes that once on
 * the sequence at the end.
 */
#include "QV/ReplaceClip.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include "QV/ExecuteAction.h"
#include "TK/CompoundAction.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ModelAccess.h"
#include "TK/RemoveTransitionAction.h"
#include "TK/SetClipMasterAction.h"
#include "TK/SetClipTimingAction.h"
#include "qorcore/utility/Localizer.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

std::map<std::int32_t, IReplaceClipClient*>& Clients() {
    static std::map<std::int32_t, IReplaceClipClient*> clients;
    return clients;
}

// The media that a clip plays for its length at its speed, in ticks.
std::int64_t MediaNeeded(const TK::ClipTrackItem& clip) {
    const TK::ClipTiming& t = clip.GetTiming();
    // A clip 10 seconds long at speed 2 needs 20 seconds of media; at speed 0.5 it needs 5.
    return static_cast<std::int64_t>(std::llround(static_cast<double>((t.end - t.start).GetTicks()) * t.speed));
}

// The clips that take the new media: the selection's clips and their linked clips, of a media
// type the master clip offers, on unlocked tracks, each once, in selection order.
std::vector<TK::ClipTrackItem*> Targets(const InterfaceRef<TK::ISequence>& sequence,
                                        const InterfaceRef<TK::ITrackItemSelection>& selection, const TK::MasterClip& master) {
    std::vector<TK::ClipTrackItem*> out;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!sequence || !group) return out;
    auto consider = [&](const InterfaceRef<TK::ITrackItem>& item) {
        TK::ClipTrackItem* clip = TK::AsClipObject(item);
        if (!clip || !clip->GetTrackObject() || clip->GetTrackObject()->IsLocked()) return;
        if (!master.HasMediaType(clip->GetMediaType())) return;
        // When both clips of a linked pair are selected, each is met again as the other's partner;
        // the search keeps it from being added twice.
        if (std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    };
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        consider(item);
        if (InterfaceRef<TK::ITrackItemGroup> linked{sequence->GetLinkedItems(item, false)})
            for (const auto& partner : linked->GetItemsOfType(TK::kTrackItemType_Clip)) consider(partner);
    }
    return out;
}

TK::MasterClip* MasterObject(const InterfaceRef<TK::IMasterClip>& master) {
    // Null for a null reference and also for an IMasterClip that isn't a TK::MasterClip; callers
    // treat both as nothing to replace.
    return dynamic_cast<TK::MasterClip*>(master.Get());
}

}  // namespace

void SetReplaceClipClient(std::int32_t id, IReplaceClipClient* client) {
    if (client) Clients()[id] = client;
    else Clients().erase(id);
}

IReplaceClipClient* GetReplaceClipClient(std::int32_t id) {
    auto it = Clients().find(id);
    return it == Clients().end() ? nullptr : it->second;
}

bool IsReplacementShorter(const InterfaceRef<TK::ITrackItem>& item, const InterfaceRef<TK::IMasterClip>& master) {
    const TK::ClipTrackItem* clip = TK::AsClipObject(item);
    // Media without a fixed end can't run out, so only a master clip with one is measured.
    if (!clip || !master || master->IsStill() || !master->HasFixedEnd()) return false;
    return master->GetDuration(clip->GetMediaType()).GetTicks() < MediaNeeded(*clip);
}

bool QueryReplaceClip(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                      const InterfaceRef<TK::IMasterClip>& master) {
    const TK::MasterClip* m = MasterObject(master);
    return m && !Targets(sequence, selection, *m).empty();
}

bool ReplaceClip(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                 const InterfaceRef<TK::IMasterClip>& master, bool) {
    TK::MasterClip* m = MasterObject(master);
    if (!m) return false;
    const std::vector<TK::ClipTrackItem*> targets = Targets(sequence, selection, *m);
    if (targets.empty()) return false;
    InterfaceRef<TK::MasterClip> masterRef(m);
    // The sequence can be used without a test from here on: Targets returns no clips for a null
    // one.
    const qormediatypes::FrameRate videoRate = sequence->GetVideoFrameRate();
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Libraries/RUV/ReplaceClipString=Replace Clip"));
    for (TK::ClipTrackItem* clip : targets) {
        InterfaceRef<TK::ClipTrackItem> ref(clip);
        // A copy of the present timing, so start, speed and whatever isn't assigned below carry
        // over to the new media.
        TK::ClipTiming t = clip->GetTiming();
        const std::int64_t needed = MediaNeeded(*clip);
        std::int64_t media = needed;
        if (m->HasFixedEnd()) {
            const std::int64_t available = m->GetDuration(clip->GetMediaType()).GetTicks();
            // For example, a 10 second clip at speed 2 needs 20 seconds. If 15 are available, the
            // length becomes 7.5 seconds, which at 25 frames a second aligns down to 187 frames,
            // or 7.48 seconds.
            if (available < needed) {
                // The clip keeps the part of its place that the new media fills.
                TickTime length(static_cast<std::int64_t>(std::floor(static_cast<double>(available) / t.speed)));
                if (clip->GetMediaType() == TK::kMediaType_Video && videoRate.IsValid()) length = videoRate.AlignToFrame(length);
                // Such a clip gets no action at all and keeps its old media and timing.
                if (length <= TickTime(0)) continue;  // no frame of it would be left
                t.end = t.start + length;
                // Worked out again from the aligned length so that the media range matches the
                // shortened clip: 7.48 seconds at speed 2 gives 14.96. The minimum stops rounding
                // from passing the end of the media.
                media = std::min<std::int64_t>(available, std::llround(static_cast<double>(length.GetTicks()) * t.speed));
                // The end has moved away from the cut that the tail transition sat on. A clip that
                // keeps its length keeps its transition.
                if (auto tail = clip->GetTailTransition())
                    compound->AddAction(TK::RemoveTransitionAction::Create(InterfaceRef<TK::TransitionTrackItem>(TK::AsTransitionObject(tail))));
            }
        }
        // The old in point belonged to the old media, so the range restarts at the new master
        // clip's first media time.
        t.inPoint = m->GetMediaStart();
        t.outPoint = t.inPoint + TickTime(media);
        // Both actions are needed for each clip: the in and out points just set are times in the
        // new master clip and mean nothing against the old one.
        compound->AddAction(TK::SetClipMasterAction::Create(ref, masterRef));
        compound->AddAction(TK::SetClipTimingAction::Create(ref, t));
    }
    return ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "QV.ReplaceClip");
}

}  // namespace QV
