#pragma once

namespace QV {

// The back-end preference (a bool on the back end's properties) that opens an item's small
// settings control beside it after it is dropped on the timeline. Off by default.
inline constexpr const char* kPrefsGeneralShowContextualPopUps = "BE.Prefs.General.ShowContextualPopUps";

}  // namespace QV
