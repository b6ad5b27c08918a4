#pragma once

namespace ZAF {

// Back-end preference (bool): show again every message the user asked not to be shown again.
inline constexpr const char* kPrefsGeneralShowAllDoNotShowAgainMessages = "BE.Prefs.General.ShowAllDoNotShowAgainMessages";

}  // namespace ZAF
