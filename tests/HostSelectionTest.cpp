// Selection through the host program: a script clicks a clip, Shift-clicks another and drags a
// rubber band over two audio clips; the model's selection follows the rules at each step (the
// script's expectations check it) and the screenshot shows the selected clips selected.
#include <gtest/gtest.h>

#include "HostProgramRunner.h"
#include "PanelResources.h"
#include "PngImage.h"
#include "TimelineColors.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

// The sample with a 150-pixel header and 0.1 s per pixel from time zero: video 1's clips Walk,
// Bees and Walk lie at panel x 150-250, 250-310 and 310-390 on the row at y 262-317, their
// linked audio on the row at y 318-372; narration below, then the soundtrack's Birdsong.
std::filesystem::path KnownScale(const ScratchFolder& scratch) { return hosttest::WriteKnownScaleSample(scratch); }

ZAF::Color Key(const char* key) {
    EnsurePanelResourcesInTests();
    const auto c = Vantrel::ResolveTimelineColorID(ZAF::GDIObjectID(std::string("colors.timeline.") + key));
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

TEST(HostProgramSelection, ClicksShiftClicksAndARubberBandSelectByTheRules) {
    ScratchFolder scratch("selection");
    const auto input = KnownScale(scratch);
    const auto png = scratch / "selected.png";
    const auto script = scratch.WriteFile("select.txt",
                                          "click 200 300\n"
                                          "expect selection V1:Walk A1:Walk\n"
                                          "click 300 440 shift\n"
                                          "expect selection V1:Walk A1:Walk A3:Birdsong\n"
                                          "# from empty narration space up into the audio row, over Bees and the second Walk\n"
                                          "down 600 390\n"
                                          "move 500 380\n"
                                          "move 265 340\n"
                                          "up 265 340\n"
                                          "expect selection V1:Bees A1:Bees V1:Walk A1:Walk\n"
                                          "screenshot " + png.string() + "\n");
    const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    const hosttest::PngImage image(png.string());
    ASSERT_TRUE(image.Valid());
    // Label bands: the first Walk is no longer selected, Bees and the second Walk are, in both rows.
    const ZAF::Color videoSelected = Key("VideoSelectedTop");
    const ZAF::Color audioSelected = Key("LinkedAudioSelected");
    EXPECT_EQ(image.CountColor(videoSelected, 152, 263, 248, 277), 0);
    EXPECT_GT(image.CountColor(videoSelected, 252, 263, 308, 277), 50);
    EXPECT_GT(image.CountColor(videoSelected, 312, 263, 388, 277), 50);
    EXPECT_EQ(image.CountColor(audioSelected, 152, 319, 248, 333), 0);
    EXPECT_GT(image.CountColor(audioSelected, 252, 319, 308, 333), 50);
    EXPECT_GT(image.CountColor(audioSelected, 312, 319, 388, 333), 50);
    EXPECT_GT(image.CountColor(Key("LinkedAudioNormal"), 152, 319, 248, 333), 50);
}

TEST(HostProgramSelection, AnUnmetExpectationNamesItsLineAndTheSelection) {
    ScratchFolder scratch("selection-expect");
    const auto input = KnownScale(scratch);
    const auto script = scratch.WriteFile("select.txt", "click 200 300\nexpect selection 'V1:Walk' V1:Bees\n");
    const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorText.find("select.txt:2: the selection is A1:Walk V1:Walk, not V1:Bees V1:Walk"), std::string::npos)
        << run.errorText;
}

// The drag lines reach the panel; a drop that is refused is an error naming its line and why.
TEST(HostProgramDrags, RefusedDropLinesNameTheirLineAndReason) {
    ScratchFolder scratch("drag-lines");
    const auto input = KnownScale(scratch);
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"drop 400 300\n", "drag.txt:1: nothing is being dragged"},
        {"dragfile in.otio 400 300\nmove 420 300\ndrop 420 300\n", "drag.txt:3: the drop at 420 300 was refused: cannot import "},
        {"drageffect Nonexistent 400 300\n", "drag.txt:1: there is no effect, preset or movie look named 'Nonexistent'"},
        {"dragtransition\n", "drag.txt:1: 'dragtransition' needs NAME X Y [modifiers]"},
    };
    for (const auto& c : cases) {
        const auto script = scratch.WriteFile("drag.txt", c.script);
        const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.errorText.find(c.error), std::string::npos) << run.errorText;
    }
}

}  // namespace
