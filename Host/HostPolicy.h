#pragma once
// Every value of the host layer that is ours to choose, each with its reason.
#include <cstdint>

namespace host::policy {

// Zoom limits of the timeline, in seconds per pixel: finer than a frame per 20 pixels is
// pointless; coarser than ten minutes per pixel fits any home movie into a few pixels.
inline constexpr double kMinSecondsPerPixel = 1.0 / 1200.0;
inline constexpr double kMaxSecondsPerPixel = 600.0;
// The zoom a view starts with when it has no stored one: about 8 seconds per 100 pixels.
inline constexpr double kDefaultSecondsPerPixel = 0.08;

// A new sequence has three video and three audio tracks besides its narration and soundtrack
// tracks: room for a title, a picture-in-picture and the clips without adding tracks.
inline constexpr std::int32_t kNewSequenceVideoTracks = 3;
inline constexpr std::int32_t kNewSequenceAudioTracks = 3;
// Project files keep this model's own values under this metadata key of the interchange format.
inline constexpr const char* kProjectFileMetadataKey = "qv";
// A file rate within this distance of an NTSC rate (k x 1000 / 1001) is read as that rate:
// other tools write 23.976, 29.97 and 59.94 rounded to three decimals.
inline constexpr double kNtscRateTolerance = 0.001;

// Rate stretch keeps a clip between a tenth and ten times its normal speed: slower turns motion
// into stills, faster into flicker, at the scale of a home movie.
inline constexpr double kMinClipSpeed = 0.1;
inline constexpr double kMaxClipSpeed = 10.0;

}  // namespace host::policy
