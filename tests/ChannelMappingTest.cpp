// Dropped sound in the channel layout of its track: one sample frame mapped between layouts.
#include <gtest/gtest.h>

#include <vector>

#include "QV/ChannelMapping.h"
#include "TK/IAudioTrack.h"

namespace {

// Each case maps one sample frame, given as one float per channel, and checks both the returned
// channel count and the samples. The output buffer is prefilled with a marker value, so a write
// beyond the returned count shows up as well. A layout of -1 or an unknown one passes the input
// through with its own count.
TEST(ChannelMapping, EachLayoutTakesTheFrontPairAndFoldsSurroundsAtMinus3Db) {
    constexpr float k = 0.70710678f;
    struct Case {
        const char* what;
        std::vector<float> in;
        std::int32_t type;
        std::vector<float> out;
    };
    // For 5.1 to stereo the left is 0.1 + k * (0.4 + 0.3), about 0.595; the fourth sample, 0.9, is
    // in neither sum.
    const Case cases[] = {
        {"mono to stereo", {0.5f}, TK::kChannelType_Stereo, {0.5f, 0.5f}},
        {"mono to 5.1", {0.5f}, TK::kChannelType_FivePointOne, {0.5f, 0.5f, 0, 0, 0, 0}},
        {"stereo to mono", {0.2f, 0.6f}, TK::kChannelType_Mono, {0.4f}},
        {"stereo to 5.1", {0.2f, 0.6f}, TK::kChannelType_FivePointOne, {0.2f, 0.6f, 0, 0, 0, 0}},
        {"5.1 to stereo, the low frequencies left out", {0.1f, 0.2f, 0.4f, 0.9f, 0.3f, 0.5f}, TK::kChannelType_Stereo,
         {0.1f + k * 0.7f, 0.2f + k * 0.9f}},
        {"5.1 to mono", {0.1f, 0.2f, 0.4f, 0.9f, 0.3f, 0.5f}, TK::kChannelType_Mono, {0.5f * (0.3f + k * 1.6f)}},
        {"the same layout", {0.2f, 0.6f}, TK::kChannelType_Stereo, {0.2f, 0.6f}},
        {"no mapping", {0.1f, 0.2f, 0.4f, 0.9f, 0.3f, 0.5f}, -1, {0.1f, 0.2f, 0.4f, 0.9f, 0.3f, 0.5f}},
        {"an unknown layout", {0.2f, 0.6f}, 9, {0.2f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No expected sample is negative, so -1 marks a slot that was not written.
        std::vector<float> out(32, -1.0f);
        const std::uint32_t n = QV::SequenceUtils::MapChannels(c.in.data(), static_cast<std::uint32_t>(c.in.size()), c.type, out.data());
        ASSERT_EQ(n, c.out.size());
        for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-6) << i;
        EXPECT_EQ(out[n], -1.0f) << "nothing written past the layout";
    }
}

}  // namespace
