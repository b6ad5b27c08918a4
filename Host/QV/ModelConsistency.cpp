/*
 * Checks a project or a sequence against its rules and returns one line of text for each breach,
 * without editing the model. The project check runs the sequence check on each sequence and puts
 * the sequence's number before its lines. The sequence check walks the video and audio tracks,
 * compares the link and group indexes with the clips, and then looks at the selection, the markers
 * and the in and out points. The helpers append to one shared list and carry on after a breach, so
 * one fault can give several lines.
 */
#include "QV/ModelConsistency.h"
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include "TK/ModelAccess.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::kTime_Zero;

namespace {

std::string TrackName(const TK::Track& track) {
    std::ostringstream s;
    s << (track.GetMediaType() == TK::kMediaType_Video ? "video" : "audio") << " track " << track.GetIndex();
    return s.str();
}

// The time is written in raw ticks, so two positions that differ by less than a frame still read
// differently.
std::string At(const TK::Track& track, TK::TickTime t) {
    std::ostringstream s;
    s << TrackName(track) << " at " << t.GetTicks();
    return s.str();
}

void CheckClip(const TK::Track& track, const TK::ClipTrackItem& clip, std::vector<std::string>& problems) {
    const TK::ClipTiming& t = clip.GetTiming();
    if (clip.GetMediaType() != track.GetMediaType()) problems.push_back(At(track, t.start) + ": clip of another media type");
    // Written as a negated comparison so that a speed that is NaN is reported too; speed <= 0.0
    // would let it pass.
    if (!(t.speed > 0.0)) problems.push_back(At(track, t.start) + ": clip speed is not positive");
    // Media without a fixed end skips the bounds and the length test below; the order of the in
    // and out points is checked for every clip.
    const bool bounded = clip.GetMasterClipObject()->HasFixedEnd();
    if (bounded) {
        if (t.inPoint < clip.GetMediaStart()) problems.push_back(At(track, t.start) + ": clip starts before its media");
        if (t.outPoint > clip.GetMediaEnd()) problems.push_back(At(track, t.start) + ": clip ends after its media");
    }
    if (t.inPoint > t.outPoint) problems.push_back(At(track, t.start) + ": clip in point after its out point");
    if (bounded) {
        const double expected = static_cast<double>((t.end - t.start).GetTicks()) * t.speed;
        const double actual = static_cast<double>((t.outPoint - t.inPoint).GetTicks());
        // A clip lasting 1000 ticks at speed 2.0 should use 2000 ticks of media. The slack is then
        // just over 2, so 1998 to 2002 pass and 2003 is reported. The part that grows with the
        // length counts for long clips: at 1e10 expected ticks it adds 10.
        if (std::fabs(expected - actual) > 2.0 + std::fabs(expected) * 1e-9)
            problems.push_back(At(track, t.start) + ": clip media length does not match its length at its speed");
    }
}

void CheckTrack(const TK::Sequence& sequence, const TK::Track& track, std::int32_t index,
                std::vector<std::string>& problems) {
    if (track.GetSequenceObject() != &sequence) problems.push_back(TrackName(track) + ": does not know its sequence");
    if (track.GetIndex() != index) problems.push_back(TrackName(track) + ": wrong index");
    TK::TickTime lastEnd = kTime_Zero;
    // Until a clip has been seen, lastEnd is only a starting value. Without this flag a first clip
    // before zero would also be reported as an overlap.
    bool first = true;
    for (const auto& [start, clip] : track.Clips()) {
        const TK::ClipTiming& t = clip->GetTiming();
        if (start != t.start) problems.push_back(At(track, t.start) + ": clip kept under another start");
        if (t.start < kTime_Zero) problems.push_back(At(track, t.start) + ": clip starts before zero");
        if (t.end <= t.start) problems.push_back(At(track, t.start) + ": clip lasts no time");
        // Edits align to video or audio frames as the user works; the finer frame is the floor.
        const TK::TickTime frame = std::min(sequence.GetVideoFrameRate().FrameDuration(), sequence.GetAudioFrameRate().FrameDuration());
        // A clip with no length or a negative one was reported just above, so it is left out here.
        if (t.end > t.start && t.end - t.start < frame)
            problems.push_back(At(track, t.start) + ": clip shorter than one frame");
        // The clips come in order of start, so comparing each with the one before it is enough to
        // tell whether the track has any overlap.
        if (!first && t.start < lastEnd) problems.push_back(At(track, t.start) + ": clips overlap");
        if (clip->GetTrackObject() != &track) problems.push_back(At(track, t.start) + ": clip does not know its track");
        CheckClip(track, *clip, problems);
        lastEnd = t.end;
        first = false;
    }
    first = true;
    lastEnd = kTime_Zero;
    for (const auto& [start, transition] : track.Transitions()) {
        const TK::TransitionTiming& t = transition->GetTiming();
        if (start != t.start) problems.push_back(At(track, t.start) + ": transition kept under another start");
        // The cut may lie on either end, which puts the whole transition on one clip. A transition
        // of no length fails even when its cut matches.
        if (!(t.start <= t.cut && t.cut <= t.end && t.start < t.end))
            problems.push_back(At(track, t.start) + ": transition cut outside it");
        if (!first && t.start < lastEnd) problems.push_back(At(track, t.start) + ": transitions overlap");
        if (transition->GetTrackObject() != &track) problems.push_back(At(track, t.start) + ": transition does not know its track");
        // Only a transition that begins before its cut needs a clip there, and that clip must
        // reach back to the transition's start. With start 90 and cut 100, a clip from 95 to 100
        // is too short and is reported.
        if (t.start < t.cut) {
            const TK::ClipTrackItem* lead = track.FindClipEndingAt(t.cut);
            if (!lead || lead->GetStart() > t.start) problems.push_back(At(track, t.start) + ": transition not on the clip before its cut");
        }
        // The mirrored test: the clip that starts at the cut must last at least until the
        // transition ends.
        if (t.cut < t.end) {
            const TK::ClipTrackItem* trail = track.FindClipStartingAt(t.cut);
            if (!trail || trail->GetEnd() < t.end) problems.push_back(At(track, t.start) + ": transition not on the clip after its cut");
        }
        lastEnd = t.end;
        first = false;
    }
}

// Builds the pairs of id and clip twice, once from the tracks and once from the sequence's index,
// and compares them whole. Multisets ignore the order within an index list but still show a clip
// that is missing, left over or listed twice.
void CheckIndex(const TK::Sequence& sequence, bool links, const std::vector<TK::Track*>& tracks,
                std::vector<std::string>& problems) {
    std::multiset<std::pair<std::uint64_t, const TK::ClipTrackItem*>> live;
    for (TK::Track* track : tracks)
        for (const auto& [start, clip] : track->Clips()) {
            const std::uint64_t id = links ? clip->GetLinkID() : clip->GetGroupID();
            // An id of 0 means that the clip is in no link or group, so it has no place in the
            // index.
            if (id != 0) live.emplace(id, clip.Get());
        }
    std::multiset<std::pair<std::uint64_t, const TK::ClipTrackItem*>> indexed;
    std::set<std::uint64_t> ids;
    for (const auto& [id, clip] : live) ids.insert(id);
    // The ids of the index are looked up as well as those of the clips, so that entries whose id
    // is no longer on any track are found too.
    for (std::uint64_t id : links ? sequence.IndexedLinkIDs() : sequence.IndexedGroupIDs()) ids.insert(id);
    for (std::uint64_t id : ids) {
        const auto* list = links ? sequence.LinkedClips(id) : sequence.GroupedClips(id);
        // An id without a list adds nothing, so clips on the tracks that carry it make the two
        // sets differ.
        if (list)
            for (const TK::ClipTrackItem* c : *list) indexed.emplace(id, c);
    }
    if (indexed != live) problems.push_back(links ? "links: index does not match the clips on the tracks"
                                                  : "groups: index does not match the clips on the tracks");
}

void CheckMarkers(const TK::Markers& markers, std::vector<std::string>& problems) {
    for (const auto& m : markers.GetMarkers()) {
        if (m->GetTime() < kTime_Zero) problems.push_back("marker before zero");
        if (m->GetDuration() < kTime_Zero) problems.push_back("marker with a negative duration");
        if (!markers.AcceptsKind(m->GetKind())) problems.push_back("marker of a kind its list does not hold");
    }
}

}  // namespace

std::vector<std::string> CheckSequenceConsistency(const InterfaceRef<TK::ISequence>& sequenceRef) {
    std::vector<std::string> problems;
    const TK::Sequence* sequence = TK::AsSequenceObject(sequenceRef);
    if (!sequence) {
        problems.push_back("not a sequence of this model");
        return problems;
    }
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        const TK::TrackGroup& group = sequence->GetTrackGroupObject(type);
        // The position in the group is passed along as the index that the track itself should
        // report.
        for (std::int32_t i = 0; i < group.GetTrackCount(); ++i) CheckTrack(*sequence, *group.GetTrackObject(i), i, problems);
    }
    const std::vector<TK::Track*> tracks = sequence->AllTracks();
    CheckIndex(*sequence, true, tracks, problems);
    CheckIndex(*sequence, false, tracks, problems);
    for (const auto& item : sequence->GetSelectionObject().GetItems()) {
        const qorcore::classref::Unknown* id = item.Identity();
        // An item that is neither a clip nor a transition leaves this null and is reported like
        // one that is off the tracks.
        const TK::Track* track = nullptr;
        if (auto* c = TK::AsClipObject(id)) track = c->GetTrackObject();
        else if (auto* t = TK::AsTransitionObject(id)) track = t->GetTrackObject();
        if (!track || track->GetSequenceObject() != sequence) problems.push_back("selection holds an item that is not on a track");
    }
    CheckMarkers(sequence->GetMarkersObject(), problems);
    CheckMarkers(sequence->GetDVDMarkersObject(), problems);
    const TK::SequencePoints& p = sequence->GetPoints();
    // Either point may be unset, and they are compared only when both are set. Equal points pass.
    if (p.inPoint != kTime_Invalid && p.outPoint != kTime_Invalid && p.inPoint > p.outPoint) problems.push_back("in point after out point");
    return problems;
}

std::vector<std::string> CheckModelConsistency(const InterfaceRef<TK::IProject>& projectRef) {
    std::vector<std::string> problems;
    const TK::Project* project = TK::AsProjectObject(projectRef);
    if (!project) {
        problems.push_back("not a project of this model");
        return problems;
    }
    for (std::int32_t i = 0; i < project->GetSequenceCount(); ++i) {
        // Numbers count from 0, so a line can read "sequence 1: video track 0 at 500: clips
        // overlap".
        for (auto& p : CheckSequenceConsistency(project->GetSequence(i))) problems.push_back("sequence " + std::to_string(i) + ": " + p);
    }
    return problems;
}

}  // namespace QV
