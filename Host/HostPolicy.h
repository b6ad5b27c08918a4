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

// The finest zoom when edits align to audio units: one 96 kHz sample per pixel, the shortest
// unit a sequence's audio can align to.
inline constexpr double kMinSecondsPerPixelAudio = 1.0 / 96000.0;
// Exponent of the host zoom slider's curve: the slider's middle sits near a few seconds per
// screen, so the fine zooms a home user needs get most of the slider's travel.
inline constexpr double kZoomSliderExponent = 3.0;
// Room after a sequence's end that scrolling reaches, in seconds: two minutes to drop clips past
// the end without first zooming out.
inline constexpr double kTimePaddingAtEndOfSequence = 120.0;
// The largest time a timecode shows, in seconds: 24 hours, where timecode wraps.
inline constexpr double kMaximumTimecodeValue = 86400.0;
// Thickness of a scroll bar in design pixels: the usual desktop size.
inline constexpr int kScrollBarDefaultSize = 16;
// Height of the time ruler in design pixels: room for the tick labels and the playhead head.
inline constexpr int kTimeBarHeight = 30;

// Host colours, as 0xRRGGBB, of the controls the host draws itself: dark greys that sit with
// the panel's own dark theme.
inline constexpr std::uint32_t kScrollBarTrackColor = 0x2B2B2B;
inline constexpr std::uint32_t kScrollBarThumbColor = 0x6E6E6E;
inline constexpr std::uint32_t kTimeBarBackgroundColor = 0x3C3C3C;
inline constexpr std::uint32_t kTimeBarTickColor = 0xB4B4B4;
inline constexpr std::uint32_t kTimeBarWorkAreaColor = 0x5A6E8C;
inline constexpr std::uint32_t kTimeBarPlayheadColor = 0xE04040;
inline constexpr std::uint32_t kThemeButtonColor = 0x464646;
inline constexpr std::uint32_t kThemeButtonOnColor = 0x5F5F5F;
// Smallest distance between two labelled ticks of the ruler, in design pixels: room for a
// timecode label.
inline constexpr int kTimeBarLabelSpacing = 90;

}  // namespace host::policy
