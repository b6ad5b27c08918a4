// The master volume through the host program: a script switches to the audio view, drags the
// master fader from 0 dB to -6 dB, plays a second and takes a screenshot in which the meters are
// lit; the saved file holds the volume, and reopening it shows the fader at -6 dB.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"
#include "PngImage.h"

namespace {

using hosttest::HostRun;
using hosttest::PngImage;
using hosttest::RunHost;
using hosttest::ScratchFolder;

const std::string kSample = std::string(TIMELINE_SOURCE_DIR) + "/samples/garden-walk.otio";

// The places the host README gives at the default size (1280x480): the strip from x 1190, the
// meters at x 1206 and 1218 (9 wide) from y 138 to 383, the fader's thumb at x 1241 with 0 dB at
// y 144, -6 dB at y 221 and -20 dB at y 317.
constexpr int kThumbX = 1241, kZeroDbY = 144, kMinus6DbY = 221;
// Left of the fader's track line, where only the thumb draws.
constexpr int kThumbProbeX = 1236;
constexpr int kMeterLeft[] = {1206, 1218};
constexpr int kMeterBottom = 383;

bool IsMeterGreen(const ZAF::Color& c) { return c.g > 150 && c.r < 160 && c.b < 80; }

TEST(HostProgramAudioMixing, FaderDragPlayMetersSaveAndReopen) {
    ScratchFolder scratch("audio-mixing");
    const auto shot = scratch / "playing.png";
    const auto saved = scratch / "out.otio";
    const auto script = scratch.WriteFile(
        "mix.txt", "command 12213\n"
                   "down " + std::to_string(kThumbX) + " " + std::to_string(kZeroDbY) + "\n"
                   "move " + std::to_string(kThumbX) + " 180\n"
                   "move " + std::to_string(kThumbX) + " " + std::to_string(kMinus6DbY) + "\n"
                   "up " + std::to_string(kThumbX) + " " + std::to_string(kMinus6DbY) + "\n"
                   "key space\n"
                   "advance 1000\n"
                   "screenshot " + shot.string() + "\n"
                   "key space\n");
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), kSample}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    const PngImage image(shot.string());
    ASSERT_TRUE(image.Valid());
    for (const int left : kMeterLeft) {
        int green = 0;
        for (int y = kMeterBottom - 30; y < kMeterBottom; ++y)
            for (int x = left + 1; x < left + 8; ++x) green += IsMeterGreen(image.At(x, y));
        EXPECT_GT(green, 20) << "a lit green bar in the meter column at x " << left;
    }

    std::ifstream in(saved);
    nlohmann::json file;
    in >> file;
    const auto& master = file["metadata"]["qv"]["sequence"]["master"];
    EXPECT_NEAR(master["volume"]["value"].get<double>(), 0.50, 0.01);
    EXPECT_EQ(master["channel_type"].get<int>(), 1);

    // Reopened, the thumb's dark middle line lies on the -6 dB pixel, not on 0 dB.
    const auto reopened = scratch / "reopened.png";
    const auto look = scratch.WriteFile("look.txt", "command 12213\nscreenshot " + reopened.string() + "\n");
    const HostRun again = RunHost({"--script", look.string(), saved.string()}, scratch);
    ASSERT_EQ(again.exitCode, 0) << again.errorText;
    const PngImage second(reopened.string());
    ASSERT_TRUE(second.Valid());
    auto dark = [&](int y) {
        const ZAF::Color c = second.At(kThumbProbeX, y);
        return c.r < 60 && c.g < 60 && c.b < 60;
    };
    EXPECT_TRUE(dark(kMinus6DbY - 1) || dark(kMinus6DbY)) << "the thumb's line at -6 dB";
    EXPECT_FALSE(dark(kZeroDbY - 1) || dark(kZeroDbY)) << "and not at 0 dB";
}

}  // namespace
