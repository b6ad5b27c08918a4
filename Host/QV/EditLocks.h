#pragma once
#include "HostExport.h"
#include "TK/Track.h"

namespace QV {

// Locks that edits hold on tracks for a moment (the razor keeps the narration and background
// tracks out of a split this way), apart from the user's lock, which they leave as it is.
// Edits treat a track as locked while the user locked it or an edit lock is held on it. Locks
// of one track count: it is free again when every lock was released.
class HOST_API EditLocks {
public:
    static void Hold(const TK::Track* track);
    // Releases one lock; false when none was held.
    static bool Release(const TK::Track* track);
    static bool IsHeld(const TK::Track* track);
};

}  // namespace QV
