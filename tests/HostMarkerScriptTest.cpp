// Sequence markers from the host program's keys: M at the frame-aligned playhead, the playhead
// to the previous marker with Ctrl+Shift+Left, and no second marker on a frame.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

const std::string kSample = std::string(TIMELINE_SOURCE_DIR) + "/samples/garden-walk.otio";

TEST(HostProgramMarkers, MAddsASequenceMarkerAtThePlayheadsFrame) {
    ScratchFolder scratch("markers");
    const auto script = scratch.WriteFile("m.txt", "key Right\nkey Right\nkey M\nkey Right\nkey M\nkey Left ctrl+shift\nkey M\n");
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), kSample}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    auto framesOf = [](const std::filesystem::path& path) {
        nlohmann::json project;
        std::ifstream(path) >> project;
        std::vector<double> frames;
        for (const auto& marker : project.at("tracks").at("markers"))
            if (marker.at("metadata").at("qv").at("kind") == "sequence")
                frames.push_back(marker.at("marked_range").at("start_time").at("value").get<double>());
        return frames;
    };
    // The sample's own markers lie later; the new ones come first.
    std::vector<double> expected{2, 3};
    for (double f : framesOf(kSample)) expected.push_back(f);
    EXPECT_EQ(framesOf(saved), expected) << "the third M found the marker at frame 2";
}

// The marker editor and the number prompt, answered by the script.
TEST(HostProgramMarkers, TheEditorAndTheNumberPromptAreAnsweredFromTheScript) {
    ScratchFolder scratch("markereditor");
    const auto script = scratch.WriteFile("m.txt", "key Right\nkey M\nanswer ok Intro 'the first scene'\ncommand 'EdSM'\nkey Right\nanswer ok 7\ncommand 'SSMN'\n");
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), kSample}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    nlohmann::json project;
    std::ifstream(saved) >> project;
    const auto& markers = project.at("tracks").at("markers");
    ASSERT_GE(markers.size(), 2u);
    EXPECT_EQ(markers[0].at("name"), "Intro");
    EXPECT_EQ(markers[0].at("comment"), "the first scene");
    EXPECT_EQ(markers[1].at("name"), "7");
    // A dialog left without an answer is an error naming its line.
    const auto unanswered = scratch.WriteFile("u.txt", "key M\ncommand 'EdSM'\n");
    const HostRun second = RunHost({"--script", unanswered.string(), kSample}, scratch);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.errorText.find("u.txt:2"), std::string::npos) << second.errorText;
}

}  // namespace
