/*
 * Converts between tick times and timecode text. Both directions first settle the display kind
 * with EffectiveKind, then work in whole units of that kind: frames, samples or milliseconds.
 * ToString divides ticks by UnitTicks and splits the count into fields, while Parse collects
 * fields, joins them into a count and multiplies back. Drop-frame has its own pair of helpers
 * because its labels skip numbers. The functions share no mutable state, and the UTF-16 versions
 * only wrap the UTF-8 ones.
 */
#include "KEL/Timecode.h"
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace KEL {
namespace {

using qormediatypes::FrameRate;
using qormediatypes::TickTime;
using qormediatypes::TimeDisplay;

constexpr int kDropFrame = static_cast<int>(TimeDisplay::kTimeDisplay_2997DropTimecode);
constexpr int kFrames = static_cast<int>(TimeDisplay::kTimeDisplay_Frames);
constexpr int kSamples = static_cast<int>(TimeDisplay::kTimeDisplay_AudioSamples);
constexpr int kMilliseconds = static_cast<int>(TimeDisplay::kTimeDisplay_AudioMilliseconds);

bool IsKnownTimecodeKind(int kind) {
    return kind == 100 || kind == 101 || kind == 102 || kind == 103 || kind == 104;
}

int EffectiveKind(int kind) {
    // An unrecognised kind is not an error; it is shown and parsed as drop-frame.
    if (IsKnownTimecodeKind(kind) || kind == kFrames || kind == kSamples || kind == kMilliseconds) return kind;
    return kDropFrame;
}

// Units per second of a kind: frames for timecode, samples or milliseconds for audio.
std::int64_t UnitsPerSecond(FrameRate rate, int kind) {
    if (kind == kMilliseconds) return 1000;
    const double fps = rate.FramesPerSecond();
    // Rounding gives the nominal count that labels run through: 23.976 frames per second become
    // 24. A rate that rounds to zero or less gives 30, so callers can divide by the result.
    const auto n = static_cast<std::int64_t>(std::llround(fps));
    return n > 0 ? n : 30;
}

std::int64_t UnitTicks(FrameRate rate, int kind) {
    if (kind == kMilliseconds) return TickTime::kTicksPerSecond / 1000;
    // The true length of a frame, not that of the nominal rate. An invalid rate falls back to
    // NTSC, so the divisor does not come from an invalid rate.
    return rate.IsValid() ? rate.GetTicksPerFrame() : qormediatypes::kFrameRate_VideoNTSC.GetTicksPerFrame();
}

int DigitsFor(std::int64_t n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// Drop-frame: frame count <-> label (hours, minutes, seconds, frames), 30 nominal fps.
void DropFrameLabel(std::int64_t frames, std::int64_t& h, std::int64_t& m, std::int64_t& s, std::int64_t& f) {
    constexpr std::int64_t kPerTenMinutes = 17982;  // 10 × 60 × 30 − 9 × 2
    constexpr std::int64_t kPerMinute = 1798;       // 60 × 30 − 2
    // Each full block of ten minutes skips 18 labels: two in every minute but the first.
    const std::int64_t tens = frames / kPerTenMinutes;
    std::int64_t rest = frames % kPerTenMinutes;
    std::int64_t label = frames + 18 * tens;
    // Within a block, the first minute has 1800 frames and the others 1798; subtracting 2 lines
    // the division up with those borders. Frame 1799 gives 1797 / 1798 = 0 and stays 00;00;59;29.
    // Frame 1800 gives 1, becomes label 1802 and reads 00;01;00;02.
    if (rest >= 2) label += 2 * ((rest - 2) / kPerMinute);
    f = label % 30;
    s = (label / 30) % 60;
    m = (label / 1800) % 60;
    h = label / 108000;
}

std::int64_t DropFrameCount(std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t f) {
    const std::int64_t totalMinutes = 60 * h + m;
    // Takes off two labels for every minute that is not a multiple of ten. 00;01;00;02 gives 1802
    // - 2 = 1800, and 00;10;00;00 gives 18000 - 2 * (10 - 1) = 17982.
    return ((h * 60 + m) * 60 + s) * 30 + f - 2 * (totalMinutes - totalMinutes / 10);
}

}  // namespace

std::int64_t Timecode::NominalFramesPerSecond(FrameRate rate, int timeDisplay) {
    const int kind = EffectiveKind(timeDisplay);
    if (kind == kDropFrame || kind == 103) return 30;
    return UnitsPerSecond(rate, kind);
}

std::string Timecode::ToString(TickTime time, FrameRate rate, int timeDisplay) {
    const int kind = EffectiveKind(timeDisplay);
    if (time == qormediatypes::kTime_Invalid) time = qormediatypes::kTime_Zero;
    const bool negative = time.GetTicks() < 0;
    // The sign is split off first, so the fields are computed from a non-negative count and a part
    // unit is cut toward zero.
    const std::int64_t magnitude = negative ? -time.GetTicks() : time.GetTicks();
    const std::int64_t units = magnitude / UnitTicks(rate, kind);
    char buffer[64];
    const char* sign = negative ? "-" : "";
    if (kind == kFrames) {
        std::snprintf(buffer, sizeof buffer, "%s%lld", sign, static_cast<long long>(units));
        return buffer;
    }
    std::int64_t h, m, s, f;
    if (kind == kDropFrame) {
        DropFrameLabel(units, h, m, s, f);
        std::snprintf(buffer, sizeof buffer, "%s%02lld;%02lld;%02lld;%02lld", sign, static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s), static_cast<long long>(f));
        return buffer;
    }
    const std::int64_t perSecond = NominalFramesPerSecond(rate, kind);
    // At 25 frames per second, 1510 units give frame 10 and 60 seconds, so 00:01:00:10. Hours do
    // not wrap at 24.
    f = units % perSecond;
    const std::int64_t seconds = units / perSecond;
    s = seconds % 60;
    m = (seconds / 60) % 60;
    h = seconds / 3600;
    if (kind == kMilliseconds) {
        std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld.%03lld", sign, static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s), static_cast<long long>(f));
    } else {
        // Sized for the largest value the field can take: 48000 samples per second need the five
        // digits of 47999.
        const std::size_t width = kind == kSamples ? static_cast<std::size_t>(DigitsFor(perSecond - 1)) : 2;
        std::string last = std::to_string(f);
        if (last.size() < width) last.insert(0, width - last.size(), '0');
        std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld:", sign, static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s));
        return buffer + last;
    }
    return buffer;
}

qorcore::utility::Utf16String Timecode::ToText(TickTime time, FrameRate rate, int timeDisplay) {
    return qorcore::utility::Utf8ToUtf16(ToString(time, rate, timeDisplay));
}

std::optional<TickTime> Timecode::Parse(std::string_view text, FrameRate rate, int timeDisplay) {
    const int kind = EffectiveKind(timeDisplay);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;

    constexpr std::int64_t kFieldLimit = 1000000000000LL;  // keeps every product below 2^63
    std::vector<std::int64_t> fields;
    bool separated = false;
    std::int64_t current = 0;
    int digits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            current = current * 10 + (c - '0');
            // Leading zeros count toward the twelve digits too.
            if (++digits > 12 || current >= kFieldLimit) return std::nullopt;
        } else if (c == ':' || c == ';' || c == '.' || c == ',') {
            // Refuses an empty field, as in "1::2" or a leading separator; the check after the
            // loop does the same for a trailing one.
            if (digits == 0) return std::nullopt;
            fields.push_back(current);
            current = 0;
            digits = 0;
            separated = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    fields.push_back(current);

    std::int64_t units = 0;
    if (kind == kFrames) {
        // A frame count is a single number, so separators are refused.
        if (separated) return std::nullopt;
        units = fields.front();
    } else {
        if (!separated) {
            // Digits alone: pairs from the right.
            const std::string_view d = text;
            std::vector<std::int64_t> pairs;
            std::size_t end = d.size();
            while (end > 0) {
                const std::size_t start = end >= 2 ? end - 2 : 0;
                // Inserting at the front keeps reading order: "12345" yields 45, 23 and 1 in turn
                // and ends as 1, 23, 45. Only one or two digits reach stoll.
                pairs.insert(pairs.begin(), std::stoll(std::string(d.substr(start, end - start))));
                end = start;
            }
            fields = pairs;
        }
        if (fields.size() > 4) return std::nullopt;
        std::int64_t parts[4] = {0, 0, 0, 0};  // h, m, s, f
        const std::size_t skip = 4 - fields.size();
        // Aligned to the right, so missing leading fields are zero: "5:10" is 5 seconds and 10
        // units. Fields are not limited to 59; a larger one adds its full value, so 90 seconds
        // count as a minute and a half.
        for (std::size_t i = 0; i < fields.size(); ++i) parts[skip + i] = fields[i];
        if (parts[0] > 100000) return std::nullopt;
        if (kind == kDropFrame) {
            units = DropFrameCount(parts[0], parts[1], parts[2], parts[3]);
            if (units < 0) units = 0;
        } else {
            const std::int64_t perSecond = NominalFramesPerSecond(rate, kind);
            units = ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * perSecond + parts[3];
        }
    }
    const std::int64_t unitTicks = UnitTicks(rate, kind);
    // Compared by division before multiplying, so the product below cannot overflow.
    if (units > qormediatypes::kTime_Max.GetTicks() / unitTicks) return std::nullopt;
    const std::int64_t ticks = units * unitTicks;
    return TickTime(negative ? -ticks : ticks);
}

std::optional<TickTime> Timecode::Parse(const qorcore::utility::Utf16String& text, FrameRate rate, int timeDisplay) {
    // The converted text lives until this call returns, and the result keeps no view into it.
    return Parse(qorcore::utility::Utf16ToUtf8(text), rate, timeDisplay);
}

}  // namespace KEL
