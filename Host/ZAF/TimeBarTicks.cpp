/*
 * Turns a visible time range and a zoom into the ticks of a ruler. ComputeTimeBarTicks works in
 * label units (frames, drop-frame labels or milliseconds, by the time display), takes the first
 * step of Ladder that is wide enough, and walks the range step by step, turning each label back
 * into a ruler time. Labels are counted with the zero point added, so round values match the text
 * shown; tick times have it taken off again. Nothing is kept between calls.
 */
#include "ZAF/TimeBarTicks.h"
#include <cmath>
#include "KEL/Timecode.h"

namespace ZAF {
namespace {

using qormediatypes::FrameRate;
using qormediatypes::TickTime;

// Checked before each labelled step, so the minor ticks of the last step can take the total past
// it.
constexpr std::size_t kMaxTicks = 2000;

enum class Units { kTimecode, kDropFrame, kFrames, kMilliseconds };

Units UnitsOf(int kind) {
    switch (kind) {
        case 100: case 101: case 103: case 104: return Units::kTimecode;
        case 110: return Units::kFrames;
        case 200: case 201: return Units::kMilliseconds;
        // A kind not listed above is laid out as drop-frame.
        default: return Units::kDropFrame;
    }
}

// Rounds down where / rounds toward zero: -1 over 30 gives -1, not 0. A time before zero thus
// falls in the frame or step that begins at or before it.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

// Drop-frame labels counted as 30 a second: the label of a frame index, and the first frame
// that shows a label (a label skipped at a minute's start is shown by the frame after it).
std::int64_t DropFrameLabelOf(std::int64_t frame) {
    if (frame < 0) return -DropFrameLabelOf(-frame);
    // Ten minutes hold 17982 frames and skip 18 labels, 2 in each minute but the first. Frame 1799
    // keeps label 1799, frame 1800 gets 1802 and frame 17982 gets 18000.
    const std::int64_t tens = frame / 17982, rest = frame % 17982;
    std::int64_t label = frame + 18 * tens;
    if (rest >= 2) label += 2 * ((rest - 2) / 1798);
    return label;
}

std::int64_t DropFrameIndexOf(std::int64_t label) {
    if (label < 0) return -DropFrameIndexOf(-label);
    const std::int64_t minutes = label / 1800;
    // Labels 1800 and 1801 are skipped, so both become 1802, which is frame 1800. Label 18000
    // starts a tenth minute, stays as it is and gives frame 17982.
    if (label % 1800 < 2 && minutes % 10 != 0) label = minutes * 1800 + 2;
    return label - 2 * (minutes - minutes / 10);
}

// The steps to choose from, in label units, smallest first.
std::vector<std::int64_t> Ladder(Units units, std::int64_t perSecond) {
    std::vector<std::int64_t> steps;
    if (units == Units::kMilliseconds) {
        for (std::int64_t s : {1, 2, 5, 10, 20, 50, 100, 200, 500}) steps.push_back(s);
    } else if (units == Units::kFrames) {
        for (std::int64_t s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000})
            steps.push_back(s);
        return steps;
    } else {
        // Steps below a second must divide it, so that ticks also land on whole seconds: 30 gives
        // 1, 2, 3, 5, 6, 10 and 15, while 25 gives 1 and 5.
        for (std::int64_t d = 1; d < perSecond; ++d)
            if (perSecond % d == 0 && (d <= 6 || d * 2 == perSecond || d * 3 == perSecond || d * 4 == perSecond))
                steps.push_back(d);
    }
    for (std::int64_t s : {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000, 86400})
        steps.push_back(s * perSecond);
    return steps;
}

// Minor ticks must fall on whole label units, so the count has to divide the step: 30 with 4
// wanted gives 3. A result of 1 means no minor ticks.
int MinorDivisions(std::int64_t step, int wanted) {
    if (wanted > 1 && step % wanted == 0) return wanted;
    for (int d : {5, 4, 3, 2})
        if (step % d == 0 && step / d >= 1 && d <= std::max(wanted, 2)) return d;
    return 1;
}

}  // namespace

std::vector<TimeBarTick> ComputeTimeBarTicks(const TimeBarTickRequest& r) {
    std::vector<TimeBarTick> ticks;
    // The negated comparison also turns away NaN.
    if (!(r.secondsPerPixel > 0.0) || !std::isfinite(r.secondsPerPixel) || r.last < r.first) return ticks;
    const Units units = UnitsOf(r.timeDisplay);
    const FrameRate rate = r.rate.IsValid() ? r.rate : qormediatypes::kFrameRate_VideoNTSC;
    const std::int64_t perSecond =
        units == Units::kMilliseconds ? 1000 : (units == Units::kDropFrame ? 30 : KEL::Timecode::NominalFramesPerSecond(rate, r.timeDisplay));
    const double unitSeconds = units == Units::kMilliseconds ? 0.001 : rate.FrameDuration().GetSeconds();

    // Label units <-> ruler times.
    auto labelOfTime = [&](TickTime t) -> std::int64_t {
        const TickTime shown = t + r.zeroPoint;
        if (units == Units::kMilliseconds) return FloorDiv(shown.GetTicks(), TickTime::kTicksPerSecond / 1000);
        const std::int64_t frame = FloorDiv(shown.GetTicks(), rate.GetTicksPerFrame());
        return units == Units::kDropFrame ? DropFrameLabelOf(frame) : frame;
    };
    auto timeOfLabel = [&](std::int64_t label) -> TickTime {
        TickTime shown;
        if (units == Units::kMilliseconds) {
            shown = TickTime(label * (TickTime::kTicksPerSecond / 1000));
        } else {
            shown = rate.FramesToTime(units == Units::kDropFrame ? DropFrameIndexOf(label) : label);
        }
        return shown - r.zeroPoint;
    };

    const double wanted = r.labelSpacing * r.secondsPerPixel;
    std::int64_t step = 0;
    for (std::int64_t s : Ladder(units, perSecond)) {
        // The largest step stays chosen when none is wide enough. At 0.01 seconds per pixel and 90
        // pixels, 0.9 seconds are wanted: in 29.97 drop-frame 15 labels last about 0.5 seconds, so
        // 30 is taken.
        step = s;
        if (static_cast<double>(s) * unitSeconds >= wanted) break;
    }
    if (step <= 0) return ticks;
    const int minor = MinorDivisions(step, r.minorPerMajor);
    const std::int64_t minorStep = step / minor;

    // Starts at or before the range; a first label left of it is not added, but its minor ticks
    // may be visible.
    std::int64_t label = FloorDiv(labelOfTime(r.first), step) * step;
    while (ticks.size() < kMaxTicks) {
        const TickTime t = timeOfLabel(label);
        if (t > r.last) break;
        if (t >= r.first) {
            TimeBarTick tick;
            tick.time = t;
            tick.labelled = true;
            tick.label = KEL::Timecode::ToText(t + r.zeroPoint, rate, r.timeDisplay);
            ticks.push_back(std::move(tick));
        }
        for (int k = 1; k < minor; ++k) {
            const TickTime m = timeOfLabel(label + k * minorStep);
            if (m >= r.first && m <= r.last) ticks.push_back(TimeBarTick{m, false, {}});
        }
        label += step;
    }
    return ticks;
}

}  // namespace ZAF
