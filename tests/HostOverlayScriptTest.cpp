// The host program's scripts for the rubber-band badges: a click on a clip's badge opens its
// chooser (answered with `menu`) and selects nothing; the expanded submix row shows the track's
// band, and with its header's track-keyframe display the track's chooser.
#include <gtest/gtest.h>

#include "HostProgramRunner.h"
#include "PanelResources.h"
#include "PngImage.h"
#include "TimelineColors.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

ZAF::Color Themed(std::int32_t id) {
    EnsurePanelResourcesInTests();
    const auto c = Vantrel::GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

// The known-scale sample: the first Walk clip's video at x 150 to 245 of the row from y 263, its
// badge at the right of its label band; the submix row's header triangle at (10, 241).
TEST(HostProgramOverlays, TheBadgeOpensTheChooserAndTheSubmixRowShowsTheTrackBand) {
    ScratchFolder scratch("overlays");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto shot = scratch / "band.png";
    const auto plainShot = scratch / "plain.png";
    const auto script = scratch.WriteFile("overlays.txt", "click 236 270\nmenu Opacity\nexpect selection\n"
                                                          "click 10 241\nadvance 10\nscreenshot " + plainShot.string() + "\n"
                                                          "rdown 120 215\nrup 120 215\nmenu Show Track Keyframes\n"
                                                          "screenshot " + shot.string() + "\n");
    const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const hosttest::PngImage image(shot.string());
    ASSERT_TRUE(image.Valid());
    // The expanded submix row above Video 1 (from y 263): its label strip, 15 rows under the
    // bevel, across the row.
    EXPECT_EQ(image.CountColor(Themed(5017), 400, 180, 1200, 262), 800 * 15);
    // Its header's "Show Track Keyframes" writes the track's chooser into the strip's left end,
    // in a lighter colour (hundreds of the strip's pixels; none before).
    const hosttest::PngImage plain(plainShot.string());
    ASSERT_TRUE(plain.Valid());
    EXPECT_LT(image.CountColor(Themed(5017), 150, 180, 400, 262), plain.CountColor(Themed(5017), 150, 180, 400, 262) - 500);
}

}  // namespace
