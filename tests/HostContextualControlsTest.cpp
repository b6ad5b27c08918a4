// The transitions panel in the host program: a double click on a transition opens it over the
// rows (in the screenshot), its buttons clicked where they are drawn lengthen the transition
// and Done saves that as one undo step; a panel line without an open panel names its line.
// And the host's remix tip when music is dropped on the soundtrack track.
#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"
#include "PngImage.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

// The transitions of the first track of a saved project, as (in, out) frames around their cuts.
std::vector<std::pair<int, int>> Transitions(const std::filesystem::path& file) {
    nlohmann::json project;
    std::ifstream(file) >> project;
    std::vector<std::pair<int, int>> found;
    for (const auto& item : project["tracks"]["children"][0]["children"])
        if (item["OTIO_SCHEMA"] == "Transition.1")
            found.emplace_back(static_cast<int>(std::lround(item["in_offset"]["value"].get<double>())),
                               static_cast<int>(std::lround(item["out_offset"]["value"].get<double>())));
    return found;
}

// The known-scale garden walk: the centred one-second transition at 10 s lies at x 248 in
// the top band of Video 1.
TEST(HostProgramContextualControls, TheTransitionsPanelLengthensTheTransitionAsOneUndoStep) {
    ScratchFolder scratch("controls");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto open = scratch / "open.png";
    const auto saved = scratch / "saved.otio";
    const auto undone = scratch / "undone.otio";
    const auto script = scratch.WriteFile("controls.txt", "dclick 248 270\n"
                                                          "screenshot " + open.string() + "\n"
                                                          "control longer 2\n"
                                                          "control done\n");
    HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    // Two steps of 7 frames each (a quarter second at 29.97 fps), centred on the cut as before.
    const auto transitions = Transitions(saved);
    ASSERT_EQ(transitions.size(), 2u);
    EXPECT_EQ(transitions[1], (std::pair<int, int>{22, 22}));
    // The panel is drawn over the rows below the transition, in its own light fill.
    const hosttest::PngImage image(open.string());
    ASSERT_TRUE(image.Valid());
    EXPECT_GT(image.CountColor(ZAF::Color{250, 250, 246, 255}, 140, 285, 360, 370), 10000);

    const auto again = scratch.WriteFile("undo.txt", "dclick 248 270\ncontrol longer 2\ncontrol done\nundo\n");
    run = RunHost({"--script", again.string(), "--save", undone.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_EQ(Transitions(undone)[1], (std::pair<int, int>{15, 15}));

    const auto closed = scratch.WriteFile("closed.txt", "dclick 248 270\ncontrol close\ncontrol done\n");
    run = RunHost({"--script", closed.string(), input.string()}, scratch);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errorText.find("closed.txt:3: no transitions, score or remix panel is open"), std::string::npos) << run.errorText;
}

// A sound file dropped on the soundtrack track (the known-scale garden walk's bottom row) brings
// the remix tip up over the video tracks' bottom left; dropped on Audio 1 it does not.
TEST(HostProgramContextualControls, MusicDroppedOnTheSoundtrackBringsTheRemixTip) {
    ScratchFolder scratch("remixtip");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const std::string song = std::string(TIMELINE_SOURCE_DIR) + "/samples/media/birdsong.wav";
    const ZAF::Color tip{255, 255, 225, 255};
    for (const auto& [row, shown] : {std::pair{435, true}, std::pair{345, false}}) {
        SCOPED_TRACE(row);
        const auto shot = scratch / "tip.png";
        const std::string y = std::to_string(row);
        const auto script = scratch.WriteFile("tip.txt", "dragfile '" + song + "' 500 " + y + "\nmove 520 " + y + "\ndrop 520 " + y +
                                                             "\nscreenshot " + shot.string() + "\n");
        const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const hosttest::PngImage image(shot.string());
        ASSERT_TRUE(image.Valid());
        EXPECT_EQ(image.CountColor(tip, 150, 420, 390, 460) > 2000, shown);
    }
}

}  // namespace
