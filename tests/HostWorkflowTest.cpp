// Guided workflows through the host program: a script starts a workflow on a sample project;
// the playhead's pulsing frame shows in the screenshot and a click on the ruler removes it; the
// next step points at the audio-view button, whose click switches the timeline and is the step's
// done. A workflow file starts one too, and wrong workflow lines are errors naming their line.
#include <gtest/gtest.h>

#include "HostProgramRunner.h"
#include "PanelResources.h"
#include "PngImage.h"
#include "ZAF/ColorManager.h"
#include "ZAF/GDIObjectID.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

ZAF::Color WorkflowColor() {
    EnsurePanelResourcesInTests();
    const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

// The known-scale sample: a 150-pixel header, 0.1 s per pixel from time zero, the playhead at
// x 150. The frame around it is 20 pixels wide and 5 thick: its sides cover x 140 to 144 and 155 to 159.
// The selection step frames the selected clip in the window: Bees' video alone (Alt-click) at
// x 250 to 305, its audio of the same span with it, and neither Walk clip.
TEST(HostProgramWorkflow, TheSelectionStepFramesTheSelectedClip) {
    ScratchFolder scratch("workflow-highlight");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto framed = scratch / "framed.png";
    const auto script = scratch.WriteFile("highlight.txt", "click 280 290 alt\nworkflow start Demo 1860\nadvance 70\nscreenshot " +
                                                               framed.string() + "\n");
    const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const ZAF::Color workflow = WorkflowColor();
    const hosttest::PngImage image(framed.string());
    ASSERT_TRUE(image.Valid());
    EXPECT_GT(image.CountColor(workflow, 250, 270, 255, 310), 100) << "Bees' video";
    EXPECT_GT(image.CountColor(workflow, 250, 325, 255, 365), 100) << "Bees' audio";
    EXPECT_EQ(image.CountColor(workflow, 150, 265, 245, 370), 0) << "the first Walk clip";
    EXPECT_EQ(image.CountColor(workflow, 315, 265, 385, 370), 0) << "the second Walk clip";
}

TEST(HostProgramWorkflow, ThePlayheadStepPulsesUntilTheRulerIsClickedAndTheButtonStepIsDoneByItsButton) {
    ScratchFolder scratch("workflow");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto framed = scratch / "framed.png";
    const auto dismissed = scratch / "dismissed.png";
    const auto script = scratch.WriteFile("workflow.txt",
                                          "workflow start Demo 1153 1200\n"
                                          "advance 70\n"
                                          "screenshot " + framed.string() + "\n"
                                          "click 400 12\n"
                                          "screenshot " + dismissed.string() + "\n"
                                          "workflow next\n"
                                          "click 30 12          # the classic-view button is not the step's: ignored\n"
                                          "click 110 12         # the audio-view button\n"
                                          "advance 100\n"
                                          "expect workflow 1200 done\n");
    const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_NE(run.outputText.find("workflow step 1153 begins\nworkflow step 1153 done by Next\nworkflow step 1200 begins\n"
                                  "workflow step 1200 done by its action (broadcast)\n"),
              std::string::npos)
        << run.outputText;

    // The first paints of the pulse are at full opacity: the frame has the workflow colour itself.
    const ZAF::Color workflow = WorkflowColor();
    const hosttest::PngImage before(framed.string());
    ASSERT_TRUE(before.Valid());
    EXPECT_EQ(before.CountColor(workflow, 140, 100, 145, 200), 5 * 100);
    EXPECT_EQ(before.CountColor(workflow, 155, 100, 160, 200), 5 * 100);
    const hosttest::PngImage after(dismissed.string());
    ASSERT_TRUE(after.Valid());
    EXPECT_EQ(after.CountColor(workflow, 140, 100, 161, 200), 0);
}

TEST(HostProgramWorkflow, AWorkflowFileStartsOneAndWrongLinesAreErrorsNamingTheirLine) {
    ScratchFolder scratch("workflow-file");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto file = scratch.WriteFile("demo.workflow", "# a demo\nname Demo\nstep 1153 Move the playhead\nstep 1200\n");
    const auto script = scratch.WriteFile("next.txt", "workflow next\nworkflow next\nexpect workflow 1200 done\n");
    const HostRun run = RunHost({"--workflow", file.string(), "--script", script.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_NE(run.outputText.find("workflow step 1200 done by Next"), std::string::npos) << run.outputText;

    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"expect workflow 1153 done\n", "wrong.txt:1: workflow step 1153 was not done"},
        {"workflow next\n", "wrong.txt:1: no workflow runs"},
        {"\nworkflow start Demo 1153\nworkflow start Other 1200\n", "wrong.txt:3: a workflow runs already"},
        {"workflow start Demo\n", "wrong.txt:1: 'workflow' needs start NAME STEP"},
        {"workflow start Demo 0\n", "wrong.txt:1: step '0' is not a step id"},
        {"workflow pause\n", "wrong.txt:1: unknown workflow action 'pause'"},
        {"expect workflow 1153\n", "wrong.txt:1: 'expect workflow' takes STEP done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto wrong = scratch.WriteFile("wrong.txt", c.script);
        const HostRun bad = RunHost({"--script", wrong.string(), input.string()}, scratch);
        EXPECT_NE(bad.exitCode, 0);
        EXPECT_NE(bad.errorText.find(c.error), std::string::npos) << bad.errorText;
    }
    const auto broken = scratch.WriteFile("broken.workflow", "name Demo\nstep twelve\n");
    const HostRun bad = RunHost({"--workflow", broken.string(), input.string()}, scratch);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.errorText.find("broken.workflow:2: step 'twelve' is not a step id"), std::string::npos) << bad.errorText;
}

}  // namespace
