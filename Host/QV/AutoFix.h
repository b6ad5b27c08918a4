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
#include <vector>
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::AutoFix {

inline constexpr const char* kLevelsMatchName = "QO.VEXA Levels";

struct Levels {
    int black = 0;
    int white = 255;
};

// Reads the frame of a clip as 0xAARRGGBB words (64 x 36); false when it cannot.
using FrameSource = std::function<bool(const qorcore::classref::InterfaceRef<TK::ITrackItem>& clip, std::vector<std::uint32_t>& pixels)>;
// Replaces the decoder (tests); an empty function brings it back.
HOST_API void SetFrameSource(FrameSource source);

// The levels of the frame; false when it needs no fix.
HOST_API bool AnalyzeFrame(const std::vector<std::uint32_t>& pixels, Levels& levels);
// Whether a video clip of the selection needs fixing.
HOST_API bool CheckAutoFixRequired(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                   const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// Whether every video clip of the selection carries its fix already.
HOST_API bool CheckIfAutoFixedForAllItems(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// The fixes of the clips that need one, as one action; empty when none does.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateActionToApplyAutoFix(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
    const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);

}  // namespace QV::AutoFix
