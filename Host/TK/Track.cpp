/*
 * Keeps a track's clips and transitions in two indexes sorted by start, each free of overlaps
 * within itself, and answers time queries by binary search, making up empty items for the gaps on
 * demand. Item edits check their contracts, change the index together with the item's times or
 * track pointer, drop the cached spans, and note the change for the track's station and the
 * sequence. Runs of clips can be moved, removed or inserted together to save passes and messages.
 * The audio fader lives in the track's state and is reached through a component chain built on
 * first request.
 */
#include "TK/Track.h"
#include <algorithm>
#include <iterator>
#include "TK/EmptyTrackItem.h"
#include "TK/ModelMessages.h"
#include "TK/Sequence.h"
#include "TK/SetTrackStateAction.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Zero;

namespace {
InterfaceRef<ITrackItem> AsItem(ClipTrackItem* c) { return InterfaceRef<ITrackItem>(static_cast<ITrackItem*>(c)); }
InterfaceRef<ITrackItem> AsItem(TransitionTrackItem* t) { return InterfaceRef<ITrackItem>(static_cast<ITrackItem*>(t)); }

// Widens the noted message to cover both spans: 10 to 20 and 40 to 50 become 10 to 50, with the
// untouched stretch between included.
void MergeTrackInfo(qorcore::messaging::Message& noted, const qorcore::messaging::Message& newer) {
    auto& a = static_cast<TrackInfoChangedMessage&>(noted);
    const auto& b = static_cast<const TrackInfoChangedMessage&>(newer);
    a.start = std::min(a.start, b.start);
    a.end = std::max(a.end, b.end);
}

// The element of a map keyed by start that covers t, or end().
template <class Map>
typename Map::const_iterator Covering(const Map& m, TickTime t) {
    // The ranges are disjoint, so only the last element starting at or before t can cover it. The
    // end is exclusive: an element from 10 to 20 covers 10 and 19 but not 20.
    auto it = m.upper_bound(t);
    if (it == m.begin()) return m.end();
    --it;
    return it->second->GetEnd() > t ? it : m.end();
}

// Whether an element other than ignore overlaps [start, end) in a map of disjoint ranges.
template <class Map, class T>
bool Overlaps(const Map& m, TickTime start, TickTime end, const T* ignore) {
    // Finds the last element that starts before end. In a disjoint map it also ends last among
    // those, so if it does not reach past start, no earlier one does. With 0 to 10 and 20 to 30
    // present, asking for 10 to 20 finds the first, whose end is not past 10: free.
    auto it = m.lower_bound(end);
    if (it == m.begin()) return false;
    --it;
    // The ignored element says nothing about the others, so the one before it decides.
    if (it->second.Get() == ignore) {
        if (it == m.begin()) return false;
        --it;
    }
    return it->second->GetEnd() > start;
}
}  // namespace

InterfaceRef<Track> Track::Create(const MediaType& type, TrackRole role, const TrackState& state) {
    QOR_CONTRACT(type == kMediaType_Video || type == kMediaType_Audio);
    return InterfaceRef<Track>(new Track(type, role, state));
}

Track::Track(const MediaType& type, TrackRole role, const TrackState& state)
    : PropertiesOwner("tk.track"), mMediaType(type), mRole(role), mState(state), mMarkers(Markers::CreateForTrack(*this)) {}

InterfaceRef<IMarkers> Track::GetMarkers() const { return InterfaceRef<IMarkers>(mMarkers); }

// Clips, transitions and the other parts are reference counted and may outlive the track, so their
// links back to it are cut here.
Track::~Track() {
    mMarkers->Detach();
    if (mFaderParam) mFaderParam->Detach();
    if (mMeter) mMeter->Detach();
    for (auto& [start, clip] : mClips) clip->State().track = nullptr;
    for (auto& [start, transition] : mTransitions) transition->mTrack = nullptr;
}

void* Track::QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept {
    // Only an audio track answers to IAudioTrack. The cast must come before the conversion to
    // void*, so that the pointer is to the IAudioTrack part of the object.
    if (iid == IAudioTrack::kIID && mMediaType == kMediaType_Audio) return static_cast<IAudioTrack*>(this);
    return nullptr;
}

InterfaceRef<IAudioMeter> Track::GetAudioMeter() const {
    // Made on the first request and kept, so later calls share one meter.
    if (!mMeter) mMeter = AudioMeter::Create(const_cast<Track*>(this));
    return InterfaceRef<IAudioMeter>(mMeter);
}

const ComponentParam* Track::GetFaderParamObject() const {
    // Called for its side effect of making mFaderParam; on a video track the result is null.
    GetComponentChain();
    return mFaderParam.Get();
}

InterfaceRef<ISequence> Track::GetSequence() const {
    return InterfaceRef<ISequence>(static_cast<ISequence*>(mSequence));
}

// Gives the clip covering t, or else an empty item for the whole gap around it. With clips at 10
// to 20 and 30 to 40, 25 gives the gap 20 to 30, and 50 gives 40 to kTime_Max. A negative t gives
// a null reference.
InterfaceRef<ITrackItem> Track::GetItemAt(TickTime t) const {
    if (t < kTime_Zero) return {};
    auto it = mClips.upper_bound(t);
    TickTime gapStart = kTime_Zero;
    if (it != mClips.begin()) {
        auto prev = std::prev(it);
        if (prev->second->GetEnd() > t) return AsItem(prev->second.Get());
        gapStart = prev->second->GetEnd();
    }
    const TickTime gapEnd = it == mClips.end() ? kTime_Max : it->first;
    return EmptyTrackItem::Create(*this, gapStart, gapEnd);
}

// Must follow every change to mClips or to a clip's times, or GetItemSpanAt answers from old
// spans. Clearing keeps the vector's memory for the next fill.
void Track::ForgetSpans() noexcept {
    mSpansMade = false;
    mSpans.clear();
}

// Finds the same span as GetItemAt without creating an item, from a flat list of clip times
// rebuilt on the first call after a change. When it returns false, start and end are left
// untouched.
bool Track::GetItemSpanAt(TickTime t, TickTime& start, TickTime& end) const {
    if (t < kTime_Zero) return false;
    if (!mSpansMade) {
        mSpans.clear();
        mSpans.reserve(mClips.size());
        for (const auto& [at, clip] : mClips) mSpans.emplace_back(at, clip->GetEnd());
        mSpansMade = true;
    }
    // The first clip starting after t; the one before it covers t or ends the gap before t.
    const auto it = std::upper_bound(mSpans.begin(), mSpans.end(), t, [](TickTime v, const auto& span) { return v < span.first; });
    start = kTime_Zero;
    if (it != mSpans.begin()) {
        const auto& prev = *std::prev(it);
        if (prev.second > t) {
            start = prev.first;
            end = prev.second;
            return true;
        }
        start = prev.second;
    }
    end = it == mSpans.end() ? kTime_Max : it->first;
    return true;
}

// Walks clips, gaps and transitions in one pass. Items that touch the range come back whole, not
// cut to it: with clips at 10 to 20 and 30 to 40, the range 15 to 35 gives the first clip, the gap
// 20 to 30 if empties are wanted, and the second clip.
TrackItemList Track::GetItems(TickTime start, TickTime end, bool includeEmpty, bool includeTransitions) const {
    TrackItemList result;
    if (start < kTime_Zero) start = kTime_Zero;
    if (start >= end) return result;

    std::vector<TransitionTrackItem*> transitions;
    if (includeTransitions) {
        auto tt = mTransitions.upper_bound(start);
        // Transitions do not overlap, so only the one just before can still reach into the range.
        if (tt != mTransitions.begin() && std::prev(tt)->second->GetEnd() > start) --tt;
        for (; tt != mTransitions.end() && tt->first < end; ++tt) transitions.push_back(tt->second.Get());
    }
    std::size_t nextTransition = 0;
    // Lists each transition after the clip or gap in which it starts. With clips at 0 to 10 and 10
    // to 20, a transition from 8 to 12 comes between them.
    auto flushTransitionsBefore = [&](TickTime limit) {
        while (nextTransition < transitions.size() && transitions[nextTransition]->GetStart() < limit)
            result.push_back(AsItem(transitions[nextTransition++]));
    };

    auto it = mClips.upper_bound(start);
    TickTime pos = kTime_Zero;
    if (it != mClips.begin()) {
        auto prev = std::prev(it);
        if (prev->second->GetEnd() > start) {
            it = prev;
            // The walk starts at the clip covering start. The gap before that clip ends at or
            // before start, so the nextStart > start test below leaves it out.
            pos = it == mClips.begin() ? kTime_Zero : std::prev(it)->second->GetEnd();
        } else {
            pos = prev->second->GetEnd();
        }
    }
    while (true) {
        const TickTime nextStart = it == mClips.end() ? kTime_Max : it->first;
        if (pos < nextStart && nextStart > start && pos < end) {
            if (includeEmpty) result.push_back(EmptyTrackItem::Create(*this, pos, nextStart));
            flushTransitionsBefore(nextStart);
        }
        if (it == mClips.end() || it->first >= end) break;
        result.push_back(AsItem(it->second.Get()));
        pos = it->second->GetEnd();
        flushTransitionsBefore(pos);
        ++it;
    }
    flushTransitionsBefore(kTime_Max);
    return result;
}

TrackItemList Track::GetClips() const {
    TrackItemList result;
    result.reserve(mClips.size());
    for (auto& [start, clip] : mClips) result.push_back(AsItem(clip.Get()));
    return result;
}

TrackItemList Track::GetTransitions() const {
    TrackItemList result;
    result.reserve(mTransitions.size());
    for (auto& [start, t] : mTransitions) result.push_back(AsItem(t.Get()));
    return result;
}

InterfaceRef<ITrackItem> Track::GetClipStartingAtOrAfter(TickTime t) const {
    auto it = mClips.lower_bound(t);
    return it == mClips.end() ? InterfaceRef<ITrackItem>() : AsItem(it->second.Get());
}

InterfaceRef<ITrackItem> Track::GetClipEndingAtOrBefore(TickTime t) const {
    auto it = mClips.upper_bound(t);
    // At most two steps: only the last clip starting at or before t can run past it. With clips at
    // 0 to 5 and 10 to 20, t = 15 passes over the second and returns the first.
    while (it != mClips.begin()) {
        --it;
        if (it->second->GetEnd() <= t) return AsItem(it->second.Get());
    }
    return {};
}

InterfaceRef<ITrackItem> Track::GetTransitionAt(TickTime t) const {
    auto it = Covering(mTransitions, t);
    return it == mTransitions.end() ? InterfaceRef<ITrackItem>() : AsItem(it->second.Get());
}

// With disjoint clips the last to start is also the last to end. Transitions do not count towards
// the end time.
TickTime Track::GetEndTime() const { return mClips.empty() ? kTime_Zero : mClips.rbegin()->second->GetEnd(); }

ClipTrackItem* Track::FindClipAt(TickTime t) const {
    auto it = Covering(mClips, t);
    return it == mClips.end() ? nullptr : it->second.Get();
}

ClipTrackItem* Track::FindClipStartingAt(TickTime t) const {
    auto it = mClips.find(t);
    return it == mClips.end() ? nullptr : it->second.Get();
}

ClipTrackItem* Track::FindClipEndingAt(TickTime t) const {
    // Ends are exclusive, so the clip is looked up by its last tick: for a clip from 10 to 20 and
    // t = 20, the search is at 19.
    ClipTrackItem* c = FindClipAt(t - TickTime(1));
    return c && c->GetEnd() == t ? c : nullptr;
}

// Clips may touch but not overlap, and an empty range is refused. For a clip already on the track
// pass it as ignore, or it collides with itself.
bool Track::CanPlaceClip(TickTime start, TickTime end, const ClipTrackItem* ignore) const {
    if (start < kTime_Zero || end <= start || end > kTime_Max) return false;
    return !Overlaps(mClips, start, end, ignore);
}

bool Track::CanPlaceTransition(const TransitionTiming& timing, const TransitionTrackItem* ignore) const {
    if (timing.start < kTime_Zero || timing.end <= timing.start || timing.end > kTime_Max) return false;
    // The cut may lie on either edge. Only other transitions can block the place; clips are not
    // looked at.
    if (timing.cut < timing.start || timing.cut > timing.end) return false;
    return !Overlaps(mTransitions, timing.start, timing.end, ignore);
}

void Track::InsertClip(const InterfaceRef<ClipTrackItem>& clip) {
    QOR_CONTRACT(clip && clip->State().track == nullptr);
    QOR_CONTRACT(CanPlaceClip(clip->GetStart(), clip->GetEnd()));
    mClips.Insert(clip->GetStart(), clip);
    ForgetSpans();
    // Set before registering and noting, so that both see the clip as placed on this track.
    clip->State().track = this;
    if (mSequence) mSequence->RegisterClip(*clip);
    clip->NoteChanged();
}

void Track::RemoveClip(ClipTrackItem& clip) {
    QOR_CONTRACT(clip.State().track == this);
    // The index may hold the last reference; without this one, erasing the entry could destroy the
    // clip while NoteRemoved still needs it.
    InterfaceRef<ClipTrackItem> keep(&clip);
    const std::size_t at = mClips.IndexOf(&clip, clip.GetStart());
    QOR_CONTRACT(at < mClips.size());
    mClips.Erase(at);
    ForgetSpans();
    NoteRemoved(clip);
}

// Shared end of RemoveClip and RemoveClips, run once the clip has left the index but still points
// at this track. The span is noted here because the clip has no track left when its own
// NoteChanged runs.
void Track::NoteRemoved(ClipTrackItem& clip) {
    if (mSequence) {
        mSequence->UnregisterClip(clip);
        mSequence->GetSelectionObject().RemoveItem(AsItem(&clip));
    }
    NoteItemsChanged(clip.GetStart(), clip.GetEnd());
    clip.State().track = nullptr;
    clip.NoteChanged();
}

void Track::SetClipTimes(ClipTrackItem& clip, TickTime start, TickTime end) {
    QOR_CONTRACT(clip.State().track == this);
    QOR_CONTRACT(CanPlaceClip(start, end, &clip));
    if (start == clip.State().timing.start && end == clip.State().timing.end) return;
    // IndexOf searches by the clip's current start, so this must come before the times change.
    const std::size_t at = mClips.IndexOf(&clip, clip.GetStart());
    QOR_CONTRACT(at < mClips.size());
    // Notes the old span while the clip still has it; the clip's own note follows with the new
    // times.
    NoteItemsChanged(clip.GetStart(), clip.GetEnd());
    clip.State().timing.start = start;
    clip.State().timing.end = end;
    mClips.SetStart(at, start);
    ForgetSpans();
    clip.NoteChanged();
}

bool Track::MoveClipIfFree(ClipTrackItem& clip, TickTime start, TickTime end) {
    // A run of a single clip, which ends when this function returns.
    MoveRun run(*this);
    return run.MoveIfFree(clip, start, end);
}

// Returns false and changes nothing when the place is taken, and true when the clip is already
// there.
bool Track::MoveRun::MoveIfFree(ClipTrackItem& clip, TickTime start, TickTime end) {
    QOR_CONTRACT(clip.State().track == &mTrack);
    if (start < kTime_Zero || end <= start || end > kTime_Max) return false;
    ClipEditState& state = clip.State();
    if (start == state.timing.start && end == state.timing.end) return true;
    const ClipIndex& clips = mTrack.mClips;
    const std::size_t n = clips.size();
    std::size_t at = n;
    // When a run moves clips in index order, the next clip sits beside the last one moved, so
    // trying mNear and its neighbours usually saves the binary search.
    if (mNear < n) {
        if (clips[mNear].second.Get() == &clip) at = mNear;
        else if (mNear + 1 < n && clips[mNear + 1].second.Get() == &clip) at = mNear + 1;
        else if (mNear > 0 && clips[mNear - 1].second.Get() == &clip) at = mNear - 1;
    }
    if (at == n) at = clips.IndexOf(&clip, state.timing.start);
    QOR_CONTRACT(at < n);
    // A clip that stays between its neighbours needs no search; Overlaps only judges jumps past
    // them. With clips at 0 to 10, 20 to 30 and 50 to 60, moving the middle one to 35 to 45 passes
    // here, while 70 to 80 fails beforeNext and is then found free by Overlaps.
    const bool afterPrevious = at == 0 || clips[at - 1].second.Get()->GetEnd() <= start;
    const bool beforeNext = at + 1 == n || end <= clips[at + 1].first;
    if (!(afterPrevious && beforeNext) && Overlaps(clips, start, end, &clip)) return false;
    // An empty span marks a run that has moved nothing yet.
    const bool first = !(mFrom < mTo);
    // The span takes in both old and new times: moving 10 to 20 onto 15 to 25 gives 10 to 25.
    mFrom = std::min({mFrom, state.timing.start, start});
    mTo = std::max({mTo, state.timing.end, end});
    state.timing.start = start;
    state.timing.end = end;
    // Between its neighbours the clip keeps its place: only its start changes.
    mNear = mTrack.mClips.SetStart(at, start);
    mTrack.ForgetSpans();
    // The track is announced before the clips, as when each clip notes it; the span of the
    // whole run joins that message when the run ends.
    if (first) {
        mTrack.NoteItemsChanged(mFrom, mTo);
        mNoted = {mFrom, mTo};
    }
    clip.NoteChanged(ClipTrackItem::TrackSpan::kNotedByCaller);
    return true;
}

Track::MoveRun::~MoveRun() {
    // Notes the track again only if later moves widened the span after the first note: 10 to 25
    // announced, then grown to 10 to 60, is noted once more as 10 to 60.
    if (mFrom < mNoted.first || mNoted.second < mTo) mTrack.NoteItemsChanged(mFrom, mTo);
}

// Each clip must be on this track and listed once; a repeated clip breaks the contract in the
// first loop, where its track is already cleared.
void Track::RemoveClips(const std::vector<ClipTrackItem*>& clips) {
    if (clips.empty()) return;
    std::vector<InterfaceRef<ClipTrackItem>> keep;
    keep.reserve(clips.size());
    for (ClipTrackItem* c : clips) {
        QOR_CONTRACT(c->State().track == this);
        keep.emplace_back(c);
        // Marks the clip for the one pass below; its removal below clears it for good.
        c->State().track = nullptr;
    }
    const std::size_t before = mClips.size();
    mClips.EraseIf([](const ClipTrackItem& c) { return c.State().track == nullptr; });
    QOR_CONTRACT(before - mClips.size() == clips.size());
    ForgetSpans();
    for (ClipTrackItem* c : clips) {
        // Given back so that the clip still belongs to this track while NoteRemoved takes it out
        // of the sequence and the selection.
        c->State().track = this;
        NoteRemoved(*c);
    }
}

// Unlike InsertClip, this checks for overlaps only after the merge, across the whole track, so the
// caller must make sure beforehand that the clips fit both the track and each other.
void Track::InsertClips(const std::vector<InterfaceRef<ClipTrackItem>>& clips) {
    if (clips.empty()) return;
    std::vector<ClipIndex::Entry> added;
    added.reserve(clips.size());
    for (const auto& c : clips) {
        QOR_CONTRACT(c && c->State().track == nullptr && c->GetStart() >= kTime_Zero && c->GetEnd() > c->GetStart());
        added.emplace_back(c->GetStart(), c);
    }
    mClips.InsertMany(std::move(added));
    ForgetSpans();
    // No two clips overlap now.
    for (std::size_t i = 1; i < mClips.size(); ++i) QOR_CONTRACT(mClips[i - 1].second.Get()->GetEnd() <= mClips[i].first);
    // Clips are registered and noted only now, when the index already holds them all.
    for (const auto& c : clips) {
        c->State().track = this;
        if (mSequence) mSequence->RegisterClip(*c);
        c->NoteChanged();
    }
}

void Track::InsertTransition(const InterfaceRef<TransitionTrackItem>& transition) {
    QOR_CONTRACT(transition && transition->mTrack == nullptr);
    // A transition must be of the track's own media type. Unlike clips, transitions are not
    // registered with the sequence.
    QOR_CONTRACT(transition->GetMediaType() == mMediaType);
    QOR_CONTRACT(CanPlaceTransition(transition->GetTiming()));
    mTransitions.Insert(transition->GetStart(), transition);
    transition->mTrack = this;
    NoteItemsChanged(transition->GetStart(), transition->GetEnd());
}

void Track::RemoveTransition(TransitionTrackItem& transition) {
    QOR_CONTRACT(transition.mTrack == this);
    // Keeps the transition alive after its index entry is gone, for the selection and the last
    // steps below.
    InterfaceRef<TransitionTrackItem> keep(&transition);
    const std::size_t at = mTransitions.IndexOf(&transition, transition.GetStart());
    QOR_CONTRACT(at < mTransitions.size());
    mTransitions.Erase(at);
    if (mSequence) mSequence->GetSelectionObject().RemoveItem(AsItem(&transition));
    NoteItemsChanged(transition.GetStart(), transition.GetEnd());
    transition.mTrack = nullptr;
}

void Track::SetTransitionTiming(TransitionTrackItem& transition, const TransitionTiming& timing) {
    QOR_CONTRACT(transition.mTrack == this);
    QOR_CONTRACT(CanPlaceTransition(timing, &transition));
    if (timing == transition.mTiming) return;
    const std::size_t at = mTransitions.IndexOf(&transition, transition.GetStart());
    QOR_CONTRACT(at < mTransitions.size());
    // Both spans are noted, the old one before the times are overwritten; MergeTrackInfo can join
    // the two into one message.
    NoteItemsChanged(transition.GetStart(), transition.GetEnd());
    transition.mTiming = timing;
    mTransitions.SetStart(at, timing.start);
    NoteItemsChanged(timing.start, timing.end);
}

void Track::SetState(const TrackState& state) {
    if (state == mState) return;
    // The differences must be taken before mState is overwritten. A fader change goes to the fader
    // param, if one has been made, and sends none of the track messages.
    const bool lockChanged = state.locked != mState.locked;
    const bool muteChanged = state.muted != mState.muted;
    const bool otherChanged = state.name != mState.name || state.solo != mState.solo || state.targeted != mState.targeted;
    const bool faderChanged = !(state.fader == mState.fader);
    mState = state;
    NoteStateMessages(lockChanged, muteChanged, otherChanged);
    if (faderChanged && mFaderParam) mFaderParam->NoteChanged();
    if (mSequence) mSequence->NoteContentChanged();
}

// Lock and mute have messages of their own; name, solo and target share one. A track without a
// station builds no message.
void Track::NoteStateMessages(bool lockChanged, bool muteChanged, bool otherChanged) {
    if (!HasStation()) return;
    auto* self = static_cast<ITrack*>(this);
    auto& notifier = ChangeNotifier::Instance();
    if (lockChanged) {
        auto msg = std::make_unique<TrackLockChangedMessage>();
        msg->track = InterfaceRef<ITrack>(self);
        notifier.Note(GetStationName(), self, std::move(msg));
    }
    if (muteChanged) {
        auto msg = std::make_unique<TrackMuteChangedMessage>();
        msg->track = InterfaceRef<ITrack>(self);
        notifier.Note(GetStationName(), self, std::move(msg));
    }
    if (otherChanged) {
        auto msg = std::make_unique<TrackChangedMessage>();
        msg->track = InterfaceRef<ITrack>(self);
        notifier.Note(GetStationName(), self, std::move(msg));
    }
}

// A null sequence detaches the track: its clips are unregistered and none are registered again.
// With the same sequence only the index changes, as when tracks are reordered.
void Track::AttachToSequence(Sequence* sequence, std::int32_t index) {
    if (sequence != mSequence) {
        if (mSequence)
            for (auto& [start, clip] : mClips) mSequence->UnregisterClip(*clip);
        mSequence = sequence;
        if (mSequence)
            for (auto& [start, clip] : mClips) mSequence->RegisterClip(*clip);
    }
    mIndex = index;
}

void Track::NoteItemsChanged(TickTime start, TickTime end) {
    ForgetSpans();
    if (HasStation()) {
        auto msg = std::make_unique<TrackInfoChangedMessage>();
        auto* self = static_cast<ITrack*>(this);
        msg->track = InterfaceRef<ITrack>(self);
        msg->start = start.GetTicks();
        msg->end = end.GetTicks();
        ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg), &MergeTrackInfo);
    }
    // The sequence is told even when the track has no station.
    if (mSequence) mSequence->NoteContentChanged();
}

}  // namespace TK

namespace TK {

namespace {

// The fader kept in the track's state, written by SetTrackStateAction.
class TrackFaderSlot : public ParamSlot {
public:
    explicit TrackFaderSlot(Track* track) : mTrack(track) {}
    const ParamData& Read() const override { return mTrack->GetState().fader; }
    qorcore::classref::InterfaceRef<ISequence> OwnerSequence() const override { return mTrack->GetSequence(); }
    // Changes nothing itself: it returns an action holding the track's state as of this call with
    // only the fader replaced, so undo works as for any other track state change.
    qorcore::classref::InterfaceRef<IAction> Write(const ParamData& data) const override {
        TrackState state = mTrack->GetState();
        state.fader = data;
        return SetTrackStateAction::Create(qorcore::classref::InterfaceRef<Track>(mTrack), state);
    }

private:
    // Not counted: the track holds the param that owns this slot, so a counted reference would
    // form a cycle and keep the track alive. The track's destructor detaches the param.
    Track* mTrack;
};

}  // namespace

qorcore::classref::InterfaceRef<IComponentChain> Track::GetComponentChain() const {
    // Built once and then shared. A video track gets a chain with no components, while an audio
    // track gets one volume component whose param info depends on whether the track is the master.
    if (!mChain) {
        std::vector<qorcore::classref::InterfaceRef<Component>> components;
        if (mMediaType == kMediaType_Audio) {
            mFaderParam = ComponentParam::Create(mRole == TrackRole::kMaster ? MasterVolumeParamInfo() : TrackFaderParamInfo(),
                                                 std::make_unique<TrackFaderSlot>(const_cast<Track*>(this)));
            components.push_back(Component::Create(u"Volume", u"AudioFader", {mFaderParam}));
        }
        mChain = ComponentChain::Create(std::move(components));
    }
    return qorcore::classref::InterfaceRef<IComponentChain>(mChain);
}

}  // namespace TK
