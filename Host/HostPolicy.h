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

// The application type the host reports unless a test or the host program sets another: the full
// editor (type 5), where rows expand, tracks can be targeted and the master row is shown.
inline constexpr std::int32_t kDefaultApplicationType = 5;

// Width of a vertical scroll bar in design pixels: wide enough to hit with a mouse, narrow
// enough not to take room from the rows.
inline constexpr int kScrollBarWidth = 16;

// Text is set in DejaVu Sans, installed with the host, so widths and pixels repeat
// from machine to machine.
inline constexpr const char* kDefaultFontFamily = "DejaVu Sans";
// 11 pixels: the usual size of a dense editing interface.
inline constexpr float kDefaultFontPixelSize = 11.0f;
// Text rendering resolution: 96 dots per inch, the desktop's usual one.
inline constexpr double kTextResolutionDpi = 96.0;
// Without a real screen, the maximised window is a common laptop desktop less a task bar.
inline constexpr int kMaximizedWindowWidth = 1920;
inline constexpr int kMaximizedWindowHeight = 1040;

}  // namespace host::policy

namespace host::policy {

// Rate stretch keeps a clip between a tenth and ten times its normal speed: slower turns motion
// into stills, faster into flicker, at the scale of a home movie.
inline constexpr double kMinClipSpeed = 0.1;
inline constexpr double kMaxClipSpeed = 10.0;
// The length of a transition that a command applies without a length of its own: one second.
inline constexpr std::int64_t kDefaultTransitionTicks = 254016000000LL;

}  // namespace host::policy
