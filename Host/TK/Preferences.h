#pragma once

namespace TK {

// The back-end preference (an integer on the back end's properties) that says how a timeline
// follows the playhead while playing: 1 pages, 2 keeps it centred, anything else stays still.
inline constexpr const char* kPrefsDebugTimelinePlayScrollMode = "BE.Prefs.Debug.TimelinePlayScrollMode";

}  // namespace TK
