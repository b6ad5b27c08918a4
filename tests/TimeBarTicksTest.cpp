// The ruler's labelled ticks fall on round values of the time display in use.
#include <gtest/gtest.h>

#include "ZAF/TimeBarTicks.h"
#include "qorcore/utility/Utf16String.h"

namespace {

namespace mt = qormediatypes;
using mt::TickTime;

// One zoom and time display to check. The expected list is only the start of the labelled ticks,
// so more may follow it.
struct LabelCase {
    const char* name;
    mt::FrameRate rate;
    int display;
    double secondsPerPixel;
    // The labelled ticks from 0: their frame numbers and texts.
    std::vector<std::pair<std::int64_t, std::string>> expected;
};

// Runs the tick computation from 0 to lastSeconds and reduces each labelled tick to a frame number
// and UTF-8 text, which makes a mismatch readable in the test output.
std::vector<std::pair<std::int64_t, std::string>> Labels(const LabelCase& c, double lastSeconds) {
    ZAF::TimeBarTickRequest r;
    r.first = TickTime(0);
    r.last = TickTime::FromSeconds(lastSeconds);
    r.secondsPerPixel = c.secondsPerPixel;
    r.labelSpacing = 90;
    r.rate = c.rate;
    r.timeDisplay = c.display;
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const auto& t : ZAF::ComputeTimeBarTicks(r)) {
        // Unlabelled ticks are dropped before the alignment check, so the test demands whole
        // frames only of the labelled ones.
        if (!t.labelled) continue;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(c.rate.IsAligned(t.time)) << c.name << ": a labelled tick off a frame";
        out.emplace_back(c.rate.FrameCount(t.time), qorcore::utility::Utf16ToUtf8(t.label));
    }
    return out;
}

// The step is the round value that keeps labels at least 90 pixels apart. At 0.05 s per pixel that
// is 4.5 s, so 5 s; at 0.3 it is 27 s, so 30 s; at 0.003 it is 0.27 s, about 8 frames at 30 fps,
// so 10 frames.
TEST(TimeBarTicks, LabelsReadRoundTimecodeAtEachRate) {
    const LabelCase cases[] = {
        // 29.97 drop-frame: 5 s steps land on frame 150, 300...; the minute reads ;02 because
        // labels 0 and 1 do not exist there.
        {"29.97 DF, 5 s", mt::kFrameRate_Video2997, 102, 0.05,
         {{0, "00;00;00;00"}, {150, "00;00;05;00"}, {300, "00;00;10;00"}, {450, "00;00;15;00"}}},
        {"29.97 DF, 30 s", mt::kFrameRate_Video2997, 102, 0.3,
         {{0, "00;00;00;00"}, {900, "00;00;30;00"}, {1800, "00;01;00;02"}, {2698, "00;01;30;00"}}},
        {"25 fps, 5 s", mt::kFrameRate_Video25, 101, 0.05,
         {{0, "00:00:00:00"}, {125, "00:00:05:00"}, {250, "00:00:10:00"}, {375, "00:00:15:00"}}},
        {"30 fps, frames", mt::kFrameRate_Video30, 104, 0.003,
         {{0, "00:00:00:00"}, {10, "00:00:00:10"}, {20, "00:00:00:20"}, {30, "00:00:01:00"}}},
    };
    for (const auto& c : cases) {
        // The range is 4.5 label spacings long, enough for the four expected labels even when the
        // step is rounded up: 0.003 * 90 * 4.5 is 1.215 s, which still reaches frame 30.
        auto got = Labels(c, c.secondsPerPixel * 90 * 4.5);
        // The size must be checked before the resize below, which would otherwise pad a short
        // result with empty entries.
        ASSERT_GE(got.size(), c.expected.size()) << c.name;
        got.resize(c.expected.size());
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(TimeBarTicks, AZeroPointShiftsTheLabelsNotTheirRoundness) {
    ZAF::TimeBarTickRequest r;
    r.first = TickTime(0);
    r.last = TickTime::FromSeconds(12);
    r.secondsPerPixel = 0.05;
    r.rate = mt::kFrameRate_Video25;
    r.timeDisplay = 101;
    r.zeroPoint = TickTime::FromSeconds(3.4);  // labels count from 00:00:03:10
    const auto ticks = ZAF::ComputeTimeBarTicks(r);
    std::vector<std::string> labels;
    for (const auto& t : ticks)
        if (t.labelled) labels.push_back(qorcore::utility::Utf16ToUtf8(t.label));
    ASSERT_FALSE(labels.empty());
    // The first round label is 5 s, which lies 1.6 s, or 40 frames, after the start of the range.
    EXPECT_EQ(labels.front(), "00:00:05:00");
    // Nothing for a zoom that is no number.
    r.secondsPerPixel = 0.0;
    EXPECT_TRUE(ZAF::ComputeTimeBarTicks(r).empty());
}

}  // namespace
