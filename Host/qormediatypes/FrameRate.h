/*
 * Does frame arithmetic in whole ticks, so that rates such as 30000/1001 carry no rounding error.
 * A rate is just its frame duration, and a duration that is not positive marks it invalid;
 * AlignToFrame, IsAligned and FrameCount test for that before they divide. Audio sample rates use
 * the same type, with one sample as the frame.
 */
#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qormediatypes/TickTime.h"

namespace qormediatypes {

// A frame rate, held as the exact duration of one frame in ticks.
class FrameRate {
public:
    constexpr FrameRate() noexcept = default;
    constexpr explicit FrameRate(TickTime frameDuration) noexcept : mFrame(frameDuration) {}
    static constexpr FrameRate FromTicks(std::int64_t ticks) noexcept { return FrameRate(TickTime(ticks)); }

    constexpr TickTime FrameDuration() const noexcept { return mFrame; }
    constexpr std::int64_t GetTicksPerFrame() const noexcept { return mFrame.GetTicks(); }
    constexpr bool IsValid() const noexcept { return mFrame.GetTicks() > 0; }
    constexpr double FramesPerSecond() const noexcept {
        // The only floating-point result here; an invalid rate gives 0 instead of dividing by
        // zero.
        return IsValid() ? static_cast<double>(TickTime::kTicksPerSecond) / static_cast<double>(mFrame.GetTicks()) : 0.0;
    }
    // Exact tick comparison with no tolerance, so the 23.976 and 24 rates differ.
    constexpr bool operator==(const FrameRate&) const noexcept = default;

    // The start of the frame that holds t (floors, also for negative times).
    constexpr TickTime AlignToFrame(TickTime t) const noexcept {
        // An invalid rate has no frame grid, so the time comes back unchanged.
        if (!IsValid()) return t;
        const std::int64_t d = mFrame.GetTicks();
        std::int64_t q = t.GetTicks() / d;
        // Integer division truncates toward zero, so a negative time between frames needs one step
        // down. With d = 10, t = -3 gives q = 0, then -1, and the result is -10; t = -10 has no
        // remainder and stays.
        if (t.GetTicks() % d != 0 && t.GetTicks() < 0) --q;
        return TickTime(q * d);
    }
    // Under an invalid rate every time counts as aligned, which agrees with AlignToFrame returning
    // it unchanged.
    constexpr bool IsAligned(TickTime t) const noexcept { return !IsValid() || t.GetTicks() % mFrame.GetTicks() == 0; }
    // Whole frames in t (floors).
    constexpr std::int64_t FrameCount(TickTime t) const noexcept {
        // Aligning first makes the division exact, so the count floors too: with 10-tick frames,
        // -3 is frame -1 and 25 is frame 2.
        return IsValid() ? AlignToFrame(t).GetTicks() / mFrame.GetTicks() : 0;
    }
    constexpr TickTime FramesToTime(std::int64_t frames) const noexcept { return mFrame * frames; }

private:
    TickTime mFrame{};
};

// The usual rates. NTSC rates are exact: 1001/30000 s is 8475667200 ticks.
inline constexpr FrameRate kFrameRate_Video23976 = FrameRate::FromTicks(10594584000LL);
// 24 frames of 10584000000 ticks make 254016000000 ticks, one second; the other whole rates divide
// that same number evenly.
inline constexpr FrameRate kFrameRate_Video24 = FrameRate::FromTicks(10584000000LL);
inline constexpr FrameRate kFrameRate_Video25 = FrameRate::FromTicks(10160640000LL);  // PAL
inline constexpr FrameRate kFrameRate_Video2997 = FrameRate::FromTicks(8475667200LL);  // NTSC
inline constexpr FrameRate kFrameRate_VideoNTSC = kFrameRate_Video2997;
inline constexpr FrameRate kFrameRate_VideoPAL = kFrameRate_Video25;
inline constexpr FrameRate kFrameRate_Video30 = FrameRate::FromTicks(8467200000LL);
inline constexpr FrameRate kFrameRate_Video50 = FrameRate::FromTicks(5080320000LL);
// Exactly half the 29.97 frame, so two of these frames span one of those.
inline constexpr FrameRate kFrameRate_Video5994 = FrameRate::FromTicks(4237833600LL);
inline constexpr FrameRate kFrameRate_Video60 = FrameRate::FromTicks(4233600000LL);
// The duration of one sample: 48000 samples of 5292000 ticks also make 254016000000.
inline constexpr FrameRate kFrameRate_Audio32000 = FrameRate::FromTicks(7938000LL);
inline constexpr FrameRate kFrameRate_Audio44100 = FrameRate::FromTicks(5760000LL);
inline constexpr FrameRate kFrameRate_Audio48000 = FrameRate::FromTicks(5292000LL);
inline constexpr FrameRate kFrameRate_Audio96000 = FrameRate::FromTicks(2646000LL);

// Time display kinds of a project.
enum class TimeDisplay : int {
    // The numbers are written out, so adding or reordering entries leaves the existing values
    // unchanged.
    kTimeDisplay_24Timecode = 100,
    kTimeDisplay_25Timecode = 101,
    kTimeDisplay_2997DropTimecode = 102,
    kTimeDisplay_2997NonDropTimecode = 103,
    kTimeDisplay_30Timecode = 104,
    kTimeDisplay_Frames = 110,
    kTimeDisplay_AudioSamples = 200,
    kTimeDisplay_AudioMilliseconds = 201,
};

}  // namespace qormediatypes
