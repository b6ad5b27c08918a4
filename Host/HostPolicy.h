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

// The host program's panel size when none is given: a wide strip, as a timeline sits at the
// bottom of an editor's window, with room for several video and audio rows.
inline constexpr int kHostDefaultPanelWidth = 1280;
inline constexpr int kHostDefaultPanelHeight = 480;
// The largest panel side the host program accepts: keeps a mistyped size from asking for
// gigabytes of window surface.
inline constexpr int kHostMaxPanelSide = 8192;

}  // namespace host::policy
