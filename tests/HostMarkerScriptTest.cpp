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

}  // namespace
