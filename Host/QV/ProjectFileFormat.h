#pragma once
// Names shared by the project file reader and writer.
#include "HostPolicy.h"

namespace QV::projectfile {

// The metadata key under which this model keeps what the interchange format lacks.
inline constexpr const char* kMetadataKey = host::policy::kProjectFileMetadataKey;
inline constexpr int kFormatVersion = 1;

inline constexpr const char* kRoleNormal = "normal";
inline constexpr const char* kRoleNarration = "narration";
inline constexpr const char* kRoleSoundtrack = "soundtrack";

inline constexpr const char* kMarkerSequence = "sequence";
// A nested stack's or track's marker that belongs to its clip, not to what it holds.
inline constexpr const char* kClipMarkerFlag = "clip_marker";
inline constexpr const char* kMarkerBeat = "beat";
inline constexpr const char* kMarkerDiscScene = "disc_scene";
inline constexpr const char* kMarkerDiscMainMenu = "disc_main_menu";
inline constexpr const char* kMarkerDiscStopPoint = "disc_stop_point";

}  // namespace QV::projectfile
