#pragma once

namespace QV {

// The back-end preference (a bool on the back end's properties) that opens an item's small
// settings control beside it after it is dropped on the timeline. Off by default.
// Whether the first change of a master volume has been logged as a usage event (a bool).
inline constexpr const char* kPrefsMasterVolumeLogged = "BE.Prefs.MasterVolumeLogged";
inline constexpr const char* kPrefsGeneralShowContextualPopUps = "BE.Prefs.General.ShowContextualPopUps";

}  // namespace QV
