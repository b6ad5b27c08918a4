// Best scenes in the host program: Ctrl+Shift+B turns the mode on and the birthday party's Cake
// clip shows the sections its file holds; the section under the resting pointer is outlined,
// and an edge dragged in the window is saved where it was dropped.
#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"
#include "PngImage.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

constexpr double kTicksPerSecond = 254016000000.0;

// The Cake clip's sections in a saved project: (start, end) in media seconds.
std::vector<std::pair<double, double>> CakeSections(const std::filesystem::path& file) {
    nlohmann::json project;
    std::ifstream(file) >> project;
    std::vector<std::pair<double, double>> sections;
    for (const auto& track : project["tracks"]["children"])
        for (const auto& item : track["children"])
            if (item.value("name", "") == "Cake" && item["metadata"]["qv"].contains("best_scenes"))
                for (const auto& s : item["metadata"]["qv"]["best_scenes"])
                    sections.emplace_back(s["start"].get<double>() / kTicksPerSecond, s["end"].get<double>() / kTicksPerSecond);
    return sections;
}

// The sample as it opens: 50 pixels a second from x 146; Cake's first section (media 6 to 7 s)
// lies at x 396 to 446 on Video 1.
TEST(HostProgramBestScenes, TheFilesSectionsShowOutlinedUnderThePointerAndAnEdgeDragIsSaved) {
    ScratchFolder scratch("bestscenes");
    const std::string input = std::string(TIMELINE_SOURCE_DIR) + "/samples/birthday-party.otio";
    const auto hover = scratch / "hover.png";
    const auto saved = scratch / "saved.otio";
    const auto script = scratch.WriteFile("best.txt", "key B ctrl+shift\n"
                                                      "move 420 275\n"
                                                      "advance 400\n"
                                                      "screenshot " + hover.string() + "\n"
                                                      "move 446 275\n"
                                                      "down 446 275\n"
                                                      "move 460 275\n"
                                                      "move 470 275\n"
                                                      "up 470 275\n");
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const hosttest::PngImage image(hover.string());
    ASSERT_TRUE(image.Valid());
    const ZAF::Color outline{255, 221, 0, 255};
    EXPECT_GT(image.CountColor(outline, 394, 240, 449, 300), 150) << "the section under the pointer is outlined";
    EXPECT_EQ(image.CountColor(outline, 540, 240, 625, 300), 0) << "the other section is not";
    const auto sections = CakeSections(saved);
    ASSERT_EQ(sections.size(), 2u) << "the file's sections, not a new analysis";
    EXPECT_DOUBLE_EQ(sections[0].first, 6.0);
    EXPECT_NEAR(sections[0].second, 7.48, 0.04) << "the end edge where it was dropped";
    EXPECT_EQ(sections[1], (std::pair<double, double>{9.0, 10.5}));
}

}  // namespace
