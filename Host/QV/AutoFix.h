#pragma once
// The automatic fix of video clips: a frame analysis that lends a dull picture its full range
// with a Levels effect.
//
// Analysis: the frame at the middle of the clip's used media, fitted into 64 x 36 pixels, is
// read as luma (0.299 R + 0.587 G + 0.114 B, 0 to 255). Its darkest and brightest levels are
// the 1st and the 99th percentile. A clip needs fixing when the range between them is at least
// 32 levels (a picture, not a plain colour) and starts above 16 or ends below 235 (it does not
// reach video black or white). The fix appends "Levels" with its input black and white at those
// levels and gamma 1. A clip that already has a Levels effect, a clip whose frame cannot be
// read (missing media, a still that is not a picture) and clips of other media are left alone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV::AutoFix {

inline constexpr const char* kLevelsMatchName = "QO.VEXA Levels";

struct Levels {
    int black = 0;
    int white = 255;
};

// The analysis reads frames on the worker threads (qorcore::threads::WorkerPool) and keeps each
// result, by media file and media time, on the UI thread, where it arrives through the UI loop;
// the fix decisions below use only results that are in. A clip whose result is in keeps it
// until the frame source changes.

// Reads the frame of a media file at a media time as 0xAARRGGBB words (64 x 36); false when it
// cannot. Runs on a worker thread.
using FrameSource = std::function<bool(const std::string& path, qormediatypes::TickTime mediaTime, std::vector<std::uint32_t>& pixels)>;
// Replaces the decoder (tests); an empty function brings it back. Either way the results kept so
// far are dropped, and those still on their way are not taken.
HOST_API void SetFrameSource(FrameSource source);

// Whether every video clip of the selection has its analysis result in.
HOST_API bool IsAutoAnalysisForAutoFixDone(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// Starts the analysis of the selection's video clips whose result is not in; done runs on the
// UI thread, through the UI loop, once all of them are in (at once, through the loop, when none
// is missing). A change of the frame source calls it with the
// analysis not done.
HOST_API void StartAutoAnalysis(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                std::function<void()> done);

// The levels of the frame; false when it needs no fix.
HOST_API bool AnalyzeFrame(const std::vector<std::uint32_t>& pixels, Levels& levels);
// Whether a video clip of the selection needs fixing (by the results that are in).
HOST_API bool CheckAutoFixRequired(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                   const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// Whether every video clip of the selection carries its fix already.
HOST_API bool CheckIfAutoFixedForAllItems(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// The fixes of the clips that need one, as one action; empty when none does.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateActionToApplyAutoFix(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
    const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);

}  // namespace QV::AutoFix
