/*
 * Works out a razor cut without changing the sequence: the outcome is an ItemEditPlan. Plan aligns
 * the time, gathers the clips that may be cut there, either across tracks or from one track with
 * its linked clips, and then hands each to ClipSplit with the link id for its new part. Collecting
 * comes before splitting because that id depends on how many clips of a link are really cut.
 */
#include "QV/RazorPlanner.h"
#include <algorithm>
#include <map>
#include "QV/ClipSplit.h"
#include "QV/EdgeLimits.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

bool RazorPlanner::HasCutAt(const TK::Track& track, TickTime t) {
    return track.FindClipStartingAt(t) != nullptr || track.FindClipEndingAt(t) != nullptr;
}

ItemEditPlan RazorPlanner::Plan(const EditContext& context, TickTime time, const TK::MediaType& mediaType, bool allTracks,
                                std::uint64_t trackIndex, bool linked, const TK::MediaType& alignType,
                                const std::function<std::uint64_t()>& newLinkID) {
    ItemEditPlan plan;
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    const TickTime t = rate.AlignToFrame(time);
    plan.value = t;
    // With 25 video frames and 48000 audio frames a second, the audio frame is the limit, so a
    // part may be far shorter than a video frame.
    const TickTime shortest = std::min(context.GetSequence().GetVideoFrameRate().FrameDuration(),
                                       context.GetSequence().GetAudioFrameRate().FrameDuration());
    std::vector<TK::ClipTrackItem*> cut;
    auto consider = [&](TK::ClipTrackItem* c) {
        if (!c || EditContext::IsLocked(c->GetTrackObject())) return;
        // Both parts keep a frame (the finer of the sequence's frames).
        if (t - c->GetStart() < shortest || c->GetEnd() - t < shortest) return;
        if (EdgeLimits::TransitionOver(*c->GetTrackObject(), t)) return;
        // A clip can arrive twice, as the clip under the time and as a linked partner, and must be
        // split once.
        if (std::find(cut.begin(), cut.end(), c) == cut.end()) cut.push_back(c);
    };
    TK::Sequence& seq = context.GetSequence();
    if (allTracks) {
        for (TK::Track* track : seq.AllTracks()) {
            if (track->GetIndex() < 0) continue;
            if (mediaType != TK::kMediaType_Any && track->GetMediaType() != mediaType) continue;
            consider(track->FindClipAt(t));
        }
    } else {
        TK::Track* track = seq.GetTrackObject(mediaType, static_cast<std::int32_t>(trackIndex));
        if (!track) {
            plan.result = kEditResult_NoSuchTrack;
            return plan;
        }
        // Tested here because consider drops locked clips silently, which would end as
        // kEditResult_NothingToEdit.
        if (EditContext::IsLocked(track)) {
            plan.result = kEditResult_TrackLocked;
            return plan;
        }
        TK::ClipTrackItem* c = track->FindClipAt(t);
        consider(c);
        if (linked && c && c->GetLinkID() != 0)
            if (const auto* partners = seq.LinkedClips(c->GetLinkID()))
                for (TK::ClipTrackItem* p : *partners) consider(p);
    }
    if (cut.empty()) {
        plan.result = kEditResult_NothingToEdit;
        return plan;
    }
    // The new parts of clips that share a link share a new one; an unlinked clip's stays unlinked.
    std::map<std::uint64_t, std::vector<TK::ClipTrackItem*>> byLink;
    for (TK::ClipTrackItem* c : cut) byLink[c->GetLinkID()].push_back(c);
    for (auto& [link, list] : byLink) {
        // If two clips of link 7 are cut, both new parts get one fresh id. If only one is cut, its
        // new part gets 0. newLinkID is called once for each relinked group, and not at all when
        // it is empty.
        const bool relink = link != 0 && list.size() >= 2;
        const std::uint64_t id = relink && newLinkID ? newLinkID() : 0;
        for (TK::ClipTrackItem* c : list) ClipSplit::Split(plan, *c, t, id);
    }
    return plan;
}

}  // namespace QV
