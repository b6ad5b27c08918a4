/*
 * Wraps one track for the UI, testing a new name before it becomes a rename action.
 */
#include "QV/Track.h"
#include "QV/SequenceTrackActions.h"

namespace QV {

Utf16String Track::GetName() const { return mTrack ? mTrack->GetName() : Utf16String(); }

bool Track::IsNameValid(const qorcore::classref::InterfaceRef<TK::ISequence>&, const Utf16String& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    bool visible = false;
    for (char16_t c : name) {
        if (c < 0x20 || c == 0x7F) return false;
        // Space, tab, U+00A0 and U+3000 are allowed but do not count as visible, so a name of only
        // these fails.
        if (c != u' ' && c != u'\t' && c != 0x00A0 && c != 0x3000) visible = true;
    }
    return visible;
}

bool Track::SetName(const Utf16String& name) {
    if (!mTrack || !IsNameValid(mTrack->GetSequence(), name)) return false;
    return SequenceActions::RenameTrack(mTrack, name);
}

}  // namespace QV
