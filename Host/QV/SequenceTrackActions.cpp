/*
 * Turns a change of a track's switches or name into one undoable action on the sequence that holds
 * the track. The setters supply only a small edit of a state copy; ChangeState compares the copy
 * with the current state and executes an action carrying the whole new state. The remaining
 * functions just read the track or sequence.
 */
#include "QV/SequenceTrackActions.h"
#include "QV/ExecuteAction.h"
#include "TK/ModelAccess.h"
#include "TK/SetTrackStateAction.h"

namespace QV::SequenceActions {

using qorcore::classref::InterfaceRef;

namespace {
template <class Change>
bool ChangeState(const InterfaceRef<TK::ITrack>& track, Change change) {
    TK::Track* t = TK::AsTrackObject(track);
    // The sequence is the executor of the action, so a track outside any sequence is refused.
    if (!t || !t->GetSequenceObject()) return false;
    TK::TrackState state = t->GetState();
    change(state);
    // Muting a track that is already muted stops here, before an action that changes nothing is
    // executed.
    if (state == t->GetState()) return false;
    InterfaceRef<TK::ISequence> sequence = t->GetSequence();
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence),
                             TK::SetTrackStateAction::Create(InterfaceRef<TK::Track>(t), state));
}
}  // namespace

bool MuteTrack(const InterfaceRef<TK::ITrack>& track, bool mute) {
    return ChangeState(track, [&](TK::TrackState& s) { s.muted = mute; });
}
bool LockTrack(const InterfaceRef<TK::ITrack>& track, bool lock) {
    return ChangeState(track, [&](TK::TrackState& s) { s.locked = lock; });
}
bool SoloTrack(const InterfaceRef<TK::ITrack>& track, bool solo) {
    return ChangeState(track, [&](TK::TrackState& s) { s.solo = solo; });
}
bool SetTargeted(const InterfaceRef<TK::ITrack>& track, bool targeted) {
    return ChangeState(track, [&](TK::TrackState& s) { s.targeted = targeted; });
}
bool GetTargeted(const InterfaceRef<TK::ITrack>& track) { return track->IsTargeted(); }
bool RenameTrack(const InterfaceRef<TK::ITrack>& track, const Utf16String& name) {
    // An empty name is refused before the state is compared, so a track cannot lose its name this
    // way.
    if (name.empty()) return false;
    return ChangeState(track, [&](TK::TrackState& s) { s.name = name; });
}

InterfaceRef<TK::ITrack> GetNarrationTrack(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetNarrationTrack(); }
InterfaceRef<TK::ITrack> GetBackgroundTrack(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetSoundtrackTrack(); }
bool IsBackgroundTrack(const InterfaceRef<TK::ITrack>& track) {
    return track && track->GetRole() == TK::TrackRole::kSoundtrack;
}

}  // namespace QV::SequenceActions
