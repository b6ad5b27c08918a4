// The timeline view in the host program: where a project opens, how the wheels scroll, and the
// view switch in the corner.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"
#include "PngImage.h"
#include "ZAF/ColorManager.h"
#include "qormediatypes/TickTime.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;

const std::string kSample = std::string(TIMELINE_SOURCE_DIR) + "/samples/garden-walk.otio";
constexpr std::int64_t kSecond = qormediatypes::TickTime::kTicksPerSecond;

nlohmann::json ReadJson(const std::string& path) {
    nlohmann::json j;
    std::ifstream(path) >> j;
    return j;
}

nlohmann::json& ViewState(nlohmann::json& project) { return project["metadata"]["qv"]["sequence"]["properties"]; }

// The sample scrolled to 10 s at 0.02 s per pixel.
std::filesystem::path WriteScrolledSample(const ScratchFolder& scratch) {
    nlohmann::json project = ReadJson(kSample);
    ViewState(project)["TL.SQTimePerPixel"] = {{"double", 0.02}};
    ViewState(project)["TL.SQVisibleBaseTime"] = {{"ticks", 10 * kSecond}};
    return scratch.WriteFile("in.otio", project.dump(2));
}

// The visible base time a run of the script leaves in the saved project.
std::int64_t BaseAfter(const ScratchFolder& scratch, const std::string& script) {
    const auto input = WriteScrolledSample(scratch);
    const auto saved = scratch / "out.otio";
    const auto file = scratch.WriteFile("s.txt", script);
    const HostRun run = RunHost({"--script", file.string(), "--save", saved.string(), input.string()}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.errorText;
    nlohmann::json out = ReadJson(saved.string());
    EXPECT_EQ(ViewState(out)["TL.SQTimePerPixel"]["double"], 0.02);
    return ViewState(out)["TL.SQVisibleBaseTime"]["ticks"].get<std::int64_t>();
}

// A project opened again shows the time it was left at, wherever the playhead is.
TEST(HostProgramView, AReopenedProjectShowsWhereItWasLeft) {
    ScratchFolder scratch("view-reopen");
    EXPECT_EQ(BaseAfter(scratch, "advance 10\n"), 10 * kSecond);
}

// Wheel right, or Shift with the wheel turned towards the user, moves later in time, as the
// scroll bar's thumb moved right does: 10 pixels a step.
TEST(HostProgramView, TheWheelsScrollTheWayTheScrollBarDoes) {
    const struct {
        const char* script;
        std::int64_t base;
    } cases[] = {
        {"hwheel 600 300 3\n", 10 * kSecond + 30 * kSecond / 50},
        {"hwheel 600 300 -3\n", 10 * kSecond - 30 * kSecond / 50},
        {"wheel 600 300 -3 shift\n", 10 * kSecond + 30 * kSecond / 50},
        {"wheel 600 300 3 shift\n", 10 * kSecond - 30 * kSecond / 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ScratchFolder scratch("view-wheel");
        EXPECT_EQ(BaseAfter(scratch, c.script), c.base);
    }
}

// The audio view leaves no strip of the panel undrawn beside the track area.
TEST(HostProgramView, TheAudioViewDrawsThePanelToItsRightEdge) {
    ScratchFolder scratch("view-switch");
    const auto png = scratch / "audio.png";
    const auto script = scratch.WriteFile("s.txt", "click 100 10\nscreenshot " + png.string() + "\n");
    const HostRun run = RunHost({"--script", script.string(), kSample}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const hosttest::PngImage image(png.string());
    ASSERT_TRUE(image.Valid());
    const ZAF::Color back = ZAF::ColorManager::GetRGBA(ZAF::kColor_WindowBackground);
    const ZAF::Color unpainted{255, 255, 255, 255};
    EXPECT_EQ(image.CountColor(unpainted, 1200, 40, 1280, 440), 0);
    EXPECT_GT(image.CountColor(back, 1200, 40, 1280, 440), 0);
}

// Saved in another folder, the project's media references lead to the same files; media that
// is missing is named when the project opens, the same before and after.
TEST(HostProgramView, SavingElsewhereKeepsTheMediaFound) {
    ScratchFolder scratch("view-save-elsewhere");
    std::filesystem::create_directories(scratch / "elsewhere");
    const std::string lake = std::string(TIMELINE_SOURCE_DIR) + "/samples/lake-holiday.otio";
    const auto saved = scratch / "elsewhere" / "lake.otio";
    const HostRun first = RunHost({"--save", saved.string(), lake}, scratch);
    ASSERT_EQ(first.exitCode, 0) << first.errorText;
    EXPECT_NE(first.outputText.find("missing media music/summer-song.mp3\n"), std::string::npos) << first.outputText;
    EXPECT_EQ(first.outputText.find("narration-take2.wav"), std::string::npos) << "a sound beside the sample was found";

    const auto mediaOf = [](const std::string& path) {
        std::vector<std::string> files;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        nlohmann::json project = ReadJson(path);
        for (const auto& master : project["metadata"]["qv"]["master_clips"])
            files.push_back(std::filesystem::weakly_canonical(folder / master["path"].get<std::string>()).string());
        return files;
    };
    EXPECT_EQ(mediaOf(saved.string()), mediaOf(lake));
    const HostRun again = RunHost({"--screenshot", (scratch / "again.png").string(), saved.string()}, scratch);
    ASSERT_EQ(again.exitCode, 0) << again.errorText;
    auto missing = [](const std::string& output) {
        std::string lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("missing media ", 0) == 0) lines += std::filesystem::path(line).filename().string() + "\n";
        return lines;
    };
    EXPECT_EQ(missing(again.outputText), missing(first.outputText));
}

// The edit of a saved project: its tracks without the view state kept with them.
nlohmann::json TracksOf(nlohmann::json project) {
    std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& j) {
        if (j.is_object()) {
            j.erase("properties");
            for (auto& [key, value] : j.items()) strip(value);
        } else if (j.is_array()) {
            for (auto& value : j) strip(value);
        }
    };
    strip(project["tracks"]);
    return project["tracks"];
}

// A ripple trim that shortens the sequence, undone once, leaves the project as it was.
TEST(HostProgramView, ARippleTrimThatShortensTheSequenceUndoesInOneStep) {
    ScratchFolder scratch("view-ripple-undo");
    nlohmann::json project = ReadJson(kSample);
    ViewState(project)["TL.SQTimePerPixel"] = {{"double", 0.1}};
    ViewState(project)["TL.SQHeaderWidth"] = {{"int32", 150}};
    ViewState(project)["TL.SQVisibleBaseTime"] = {{"ticks", 0}};
    const auto input = scratch.WriteFile("in.otio", project.dump(2));
    auto saveAfter = [&](const std::string& name, const std::string& lines) {
        const auto script = scratch.WriteFile(name + ".txt", lines);
        const auto saved = scratch / (name + ".otio");
        const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
        EXPECT_EQ(run.exitCode, 0) << run.errorText;
        return ReadJson(saved.string());
    };
    // The tail of the middle clip of video track 1 (16 s: x 310 at 0.1 s a pixel) two seconds
    // earlier, with the ripple tool.
    const std::string trim = "tool ripple\ndown 309 290\nmove 300 290\nmove 290 290\nup 290 290\n";
    const nlohmann::json plain = TracksOf(saveAfter("plain", "advance 1\n"));
    const nlohmann::json trimmed = TracksOf(saveAfter("trimmed", trim));
    const nlohmann::json undone = TracksOf(saveAfter("undone", trim + "undo\n"));
    EXPECT_FALSE(trimmed == plain) << "the ripple trim changed nothing";
    EXPECT_TRUE(undone == plain) << "one undo did not take the trim back";
}

}  // namespace
