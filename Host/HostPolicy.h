#pragma once
// Every value of the host layer that is ours to choose, each with its reason.
#include <cstddef>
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

// The application type the host reports unless a test or the host program sets another: the full
// editor (type 5), where rows expand, tracks can be targeted and the master row is shown.
inline constexpr std::int32_t kDefaultApplicationType = 5;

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
// The ruler's in/out band, its thumbs, the hover line and its markers (sequence markers in
// the usual marker green, disc markers in blue).
inline constexpr std::uint32_t kTimeBarInOutColor = 0x8C7A3C;
inline constexpr std::uint32_t kTimeBarThumbColor = 0xE6E6E6;
inline constexpr std::uint32_t kTimeBarCursorColor = 0x9A9A9A;
inline constexpr std::uint32_t kTimeBarMarkerColor = 0x4CC24C;
inline constexpr std::uint32_t kTimeBarDVDMarkerColor = 0x4C8CE0;
inline constexpr std::uint32_t kThemeButtonColor = 0x464646;
inline constexpr std::uint32_t kThemeButtonOnColor = 0x5F5F5F;
inline constexpr std::uint32_t kMenuBackColor = 0x303030;
inline constexpr std::uint32_t kMenuBorderColor = 0x787878;
inline constexpr std::uint32_t kMenuTextColor = 0xE6E6E6;
inline constexpr std::uint32_t kMenuDisabledTextColor = 0x7C7C7C;
inline constexpr std::uint32_t kMenuHotColor = 0x3D6CA8;
inline constexpr std::uint32_t kMenuSeparatorColor = 0x575757;
inline constexpr std::uint32_t kEditTextBackColor = 0x1E1E1E;
inline constexpr std::uint32_t kEditTextSelectionColor = 0x3D6CA8;
// Popup menu rows in design pixels: an item's height, a separator's height, and the columns
// left of the text (check mark) and right of it (submenu arrow).
inline constexpr int kMenuItemHeight = 20;
inline constexpr int kMenuSeparatorHeight = 7;
inline constexpr int kMenuCheckColumn = 20;
inline constexpr int kMenuArrowColumn = 22;
// Length of a synthetic clip (a colour matte, bars and tone) when it is made: five seconds, the
// usual length of a still.
inline constexpr double kSyntheticClipSeconds = 5.0;
// Smallest distance between two labelled ticks of the ruler, in design pixels: room for a
// timecode label.
inline constexpr int kTimeBarLabelSpacing = 90;
// A press within this many design pixels of a ruler thumb or marker grabs it.
inline constexpr int kTimeBarGrabPixels = 4;

// The playback engine posts its position every 40 ms while it plays: a smooth playhead at
// 25 updates a second without flooding the UI loop.
inline constexpr std::uint32_t kPlayerTickMs = 40;
// A stop request takes effect after 40 ms by default: the engine finishes the frame it shows.
inline constexpr std::uint32_t kPlayerStopLatencyMs = 40;
// Waiting for the players to stop before the timeline mode switch polls every 30 ms and gives
// up after 3 seconds: far longer than any stop takes, short enough that a hung engine cannot
// freeze the panel.
inline constexpr std::uint32_t kPlayerStopPollMs = 30;
inline constexpr std::uint32_t kPlayerStopWaitLimitMs = 3000;

// The framework's own colour table, in the colour table format. The panel's table maps its
// formula, timecode and header-text colours onto these. A dark theme: formula greys run from
// the darkest backgrounds (A) to light marks (J), with one blue for audio items (F).
inline constexpr const char* kHostColorTableName = "kel.colors";
inline constexpr const char* kHostColorTable =
    "colors.app.Formula.A\t= $RGB(30, 30, 30)\r\n"
    "colors.app.Formula.B\t= $RGB(38, 38, 38)\r\n"
    "colors.app.Formula.C\t= $RGB(54, 54, 54)\r\n"
    "colors.app.Formula.D\t= $RGB(64, 64, 64)\r\n"
    "colors.app.Formula.E\t= $RGB(77, 77, 77)\r\n"
    "colors.app.Formula.F\t= $RGB(95, 132, 175)\r\n"
    "colors.app.Formula.G\t= $RGB(70, 70, 70)\r\n"
    "colors.app.Formula.H\t= $RGB(110, 110, 110)\r\n"
    "colors.app.Formula.I\t= $RGB(46, 46, 46)\r\n"
    "colors.app.Formula.J\t= $RGB(200, 200, 200)\r\n"
    "colors.app.Formula.K\t= $RGB(150, 150, 150)\r\n"
    "colors.app.Formula.L\t= $RGB(180, 180, 180)\r\n"
    "colors.kel.DarkTimecodeText\t= $RGB(24, 24, 24)\r\n"
    "colors.kel.LightTimecodeText\t= $RGB(235, 235, 235)\r\n"
    // The reversible black stays dark: the panel writes it on its light track headers (180 grey).
    "colors.kel.reversible.black\t= $RGB(24, 24, 24)\r\n"
    // The edges of the master volume strip: a dark grey beside its 180 grey.
    "colors.kel.reversible.dark.gray\t= $RGB(90, 90, 90)\r\n"
    "colors.kel.WindowBackground\t= $MAP(colors.app.Formula.B)\r\n"
    // The guided workflow's highlight: a saturated orange that stands out on every grey.
    "colors.kel.Lodestep\t= $RGB(255, 140, 0)\r\n"
    // The outline of the best-scenes section under the pointer: a yellow apart from the
    // sections' own dark shade and red selection.
    "colors.monitor.pareway.border\t= $RGB(255, 221, 0)";

// Text is set in DejaVu Sans, installed with the host, so widths and pixels repeat
// from machine to machine.
inline constexpr const char* kDefaultFontFamily = "DejaVu Sans";
// 11 pixels: the usual size of a dense editing interface.
inline constexpr float kDefaultFontPixelSize = 11.0f;
// The framework's font sizes by size index: 0 the usual 11 pixels, 1 a small 9 pixels for
// dense labels, 2 a large 14 pixels for headings.
inline constexpr float kFontSizes[] = {11.0f, 9.0f, 14.0f};
// Text rendering resolution: 96 dots per inch, the desktop's usual one.
inline constexpr double kTextResolutionDpi = 96.0;
// Without a real screen, the maximised window is a common laptop desktop less a task bar.
inline constexpr int kMaximizedWindowWidth = 1920;
inline constexpr int kMaximizedWindowHeight = 1040;

// A new sequence has three video and three audio tracks besides its narration and soundtrack
// tracks: room for a title, a picture-in-picture and the clips without adding tracks.
inline constexpr std::int32_t kNewSequenceVideoTracks = 3;
inline constexpr std::int32_t kNewSequenceAudioTracks = 3;
// Project files keep this model's own values under this metadata key of the interchange format.
inline constexpr const char* kProjectFileMetadataKey = "qv";
// A file rate within this distance of an NTSC rate (k x 1000 / 1001) is read as that rate:
// other tools write 23.976, 29.97 and 59.94 rounded to three decimals.
inline constexpr double kNtscRateTolerance = 0.001;
// Speeds that project files may give a clip: a thousandth to a thousand times normal, far past
// what an edit makes, so that media spans stay far inside the tick range.
inline constexpr double kMinFileClipSpeed = 0.001;
inline constexpr double kMaxFileClipSpeed = 1000.0;
// Error messages quote at most this many characters of an offending value.
inline constexpr std::size_t kProjectFileExcerptLength = 40;
// Nested stacks and tracks deeper than this are refused (a real edit nests a few levels).
inline constexpr int kMaxNestingDepth = 64;

}  // namespace host::policy

namespace host::policy {

// Rate stretch keeps a clip between a tenth and ten times its normal speed: slower turns motion
// into stills, faster into flicker, at the scale of a home movie.
inline constexpr double kMinClipSpeed = 0.1;
inline constexpr double kMaxClipSpeed = 10.0;
// The length of a transition that a command applies without a length of its own: one second.
inline constexpr std::int64_t kDefaultTransitionTicks = 254016000000LL;

// The frame renderer keeps the frames it rendered up to 64 MiB: a few screens of thumbnails at
// any zoom (a thumbnail is tens of kilobytes), bounded whatever sizes the view asks for.
inline constexpr std::size_t kRenderedFrameBytes = 64u << 20;
// Decoding runs on two worker threads: thumbnails of a screen arrive in parallel while the
// other cores stay with the UI and the rest of the machine.
inline constexpr int kMediaWorkerThreads = 2;
// Waveforms of decoded media are computed from its sound resampled to 16 kHz: finer than any
// zoom draws, and an hour of stereo stays near 230 MB.
inline constexpr int kDecodedWaveformRate = 16000;
// The waveform generator keeps the peaks of the last 256 ranges it computed: every visible clip
// of a few screens, so repaints and small scrolls find them at once.
inline constexpr std::size_t kWaveformRangesKept = 256;
// Media without readable audio gets a generated waveform of two channels at 48 kHz, seeded by its
// media reference, so each clip looks the same every time and different from the others.
inline constexpr std::uint32_t kGeneratedWaveformChannels = 2;
inline constexpr std::uint32_t kGeneratedWaveformRate = 48000;
// WAV files are read up to 512 MiB: far beyond a home user's clip, short of exhausting memory.
inline constexpr std::uint64_t kMaxWavFileBytes = 512ull * 1024 * 1024;

// The file name ending that marks a render (preview) file: deleting render files touches
// nothing that does not end so, wherever it lies.
inline constexpr const char* kRenderFileExtension = ".render";

// Ranges of the clip and track parameters. Opacity is a percentage. Clip volume runs from
// -60 dB, where a home recording is silent, to +6 dB, the headroom a quiet clip needs; the
// track fader the same.
inline constexpr double kOpacityMinimum = 0.0;
inline constexpr double kOpacityMaximum = 100.0;
inline constexpr double kClipVolumeMinimumDb = -60.0;
inline constexpr double kClipVolumeMaximumDb = 6.0;
inline constexpr double kTrackFaderMinimumDb = -60.0;
inline constexpr double kTrackFaderMaximumDb = 6.0;
// The master volume is a linear gain up to 0 dB, the top of the master fader's scale.
inline constexpr double kMasterVolumeMaximumGain = 1.0;

}  // namespace host::policy
