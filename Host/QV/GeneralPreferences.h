#pragma once

namespace QV {

// The back-end preference (a bool on the back end's properties) that opens an item's small
// settings control beside it after it is dropped on the timeline. Off by default.
// Whether the first change of a master volume has been logged as a usage event (a bool).
inline constexpr const char* kPrefsMasterVolumeLogged = "BE.Prefs.MasterVolumeLogged";
inline constexpr const char* kPrefsGeneralShowContextualPopUps = "BE.Prefs.General.ShowContextualPopUps";

}  // namespace QV

namespace QV {

// Back-end preferences of the best-scenes tip shown after trims: whether the user has seen it
// (bool), and how many times it was shown (32-bit integer).
inline constexpr const char* kPrefsParebitsTooltipShown = "BE.Prefs.General.ParebitsTooltipShown";
inline constexpr const char* kPrefsParebitsTooltipShownCount = "BE.Prefs.General.ParebitsTooltipShownCount";
// The same of the tools tip shown after drops.
inline constexpr const char* kPrefsFotalineTooltipShown = "BE.Prefs.General.FotalineTooltipShown";
inline constexpr const char* kPrefsFotalineTooltipShownCount = "BE.Prefs.General.FotalineTooltipShownCount";

}  // namespace QV
