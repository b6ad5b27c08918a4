#pragma once
#include <string>
#include "HostExport.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// The back-end preference (an integer on the back end's properties) that says how a timeline
// follows the playhead while playing: 1 pages, 2 keeps it centred, anything else stays still.
inline constexpr const char* kPrefsDebugTimelinePlayScrollMode = "BE.Prefs.Debug.TimelinePlayScrollMode";

// The default transitions (strings: a transition's match name; empty for none) and their
// durations (times) on the back end's properties.
inline constexpr const char* kPrefsDefaultVideoTransition = "BE.Prefs.DefaultVideoTransition";
inline constexpr const char* kPrefsDefaultAudioTransition = "BE.Prefs.DefaultAudioTransition";
inline constexpr const char* kPrefsDefaultVideoTransitionDuration = "BE.Prefs.DefaultVideoTransitionDuration";
inline constexpr const char* kPrefsDefaultAudioTransitionDuration = "BE.Prefs.DefaultAudioTransitionDuration";

// The base text of the clip label values (a string): label n is this text followed by n, and
// the back end's property of that name holds the label's colour (0x00BBGGRR).
inline constexpr const char* kPrefsLabelColorBase = "BE.Prefs.LabelColorBase";
inline constexpr const char* kDefaultLabelColorBase = "BE.Prefs.LabelColor";
inline constexpr int kLabelColorCount = 8;

// The match name of the default transition of video (or audio); empty when there is none.
HOST_API std::string GetDefaultTransitionMatchName(bool video);
// The default video transition's duration in whole frames of the rate (at least one).
HOST_API qormediatypes::TickTime GetDefaultVideoTransitionDuration(const qormediatypes::FrameRate& rate);
HOST_API qormediatypes::TickTime GetDefaultAudioTransitionDuration();
HOST_API Utf16String GetLabelColorBase();
// The colour (0x00BBGGRR) the back end starts with for label n (0 to 7).
HOST_API std::int32_t GetDefaultLabelColor(int n);

}  // namespace TK
