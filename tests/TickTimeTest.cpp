/*
 * Checks tick arithmetic with exact integers, so a rate that lost part of a tick would fail. The
 * first two tests are tables whose rows are multiplied out or floored by FrameRate. The last
 * covers scaling by a double and the order of the limit constants.
 */
#include <gtest/gtest.h>
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

using namespace qormediatypes;

TEST(TickTime, RatesAreExactTicksPerFrame) {
    EXPECT_EQ(kTime_OneSecond.GetTicks(), 254016000000LL);
    struct Case {
        FrameRate rate;
        std::int64_t framesPerNumerator, seconds;  // frames in that many seconds
    };
    const Case cases[] = {
        {kFrameRate_Video24, 24, 1},          {kFrameRate_Video25, 25, 1},
        {kFrameRate_Video30, 30, 1},          {kFrameRate_VideoNTSC, 30000, 1001},
        {kFrameRate_Video23976, 24000, 1001}, {kFrameRate_Video5994, 60000, 1001},
        {kFrameRate_Audio48000, 48000, 1},    {kFrameRate_Audio44100, 44100, 1},
    };
    // Multiplying back avoids a division that could hide a remainder: for NTSC, 8475667200 * 30000
    // must equal 254016000000 * 1001.
    for (const auto& c : cases)
        EXPECT_EQ(c.rate.GetTicksPerFrame() * c.framesPerNumerator, TickTime::kTicksPerSecond * c.seconds)
            << c.framesPerNumerator;
    EXPECT_EQ(kFrameRate_VideoNTSC.GetTicksPerFrame(), 8475667200LL);
}

TEST(TickTime, FrameAlignmentFloorsAndCountsWholeFrames) {
    const FrameRate pal = kFrameRate_VideoPAL;
    const std::int64_t f = pal.GetTicksPerFrame();
    struct Case {
        std::int64_t ticks, aligned, frames;
    };
    // Negative times floor away from zero: -1 belongs to frame -1, which starts at -f, while -f
    // itself is already aligned and stays put.
    const Case cases[] = {
        {0, 0, 0}, {f - 1, 0, 0}, {f, f, 1}, {3 * f + 1, 3 * f, 3}, {-1, -f, -1}, {-f, -f, -1}, {-f - 1, -2 * f, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pal.AlignToFrame(TickTime(c.ticks)).GetTicks(), c.aligned) << c.ticks;
        EXPECT_EQ(pal.FrameCount(TickTime(c.ticks)), c.frames) << c.ticks;
    }
}

TEST(TickTime, MultiplyingByADoubleTruncatesTowardZero) {
    EXPECT_EQ((TickTime(10) * 0.99).GetTicks(), 9);
    // The sign matters here: -9.9 gives -9, where a floor would give -10.
    EXPECT_EQ((TickTime(-10) * 0.99).GetTicks(), -9);
    EXPECT_EQ(TickTime::FromSeconds(0.5).GetTicks(), 127008000000LL);
    // The constants order as a time line expects, with headroom for sums of extremes.
    EXPECT_LT(kTime_Invalid, kTime_Min);
    EXPECT_LT(kTime_Min, kTime_Zero);
    EXPECT_LT(kTime_Zero, kTime_Max);
    EXPECT_GT((kTime_Max + kTime_Max).GetTicks(), kTime_Max.GetTicks());
}
