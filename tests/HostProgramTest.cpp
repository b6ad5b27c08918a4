// The host program run from outside, as a user or a reviewer runs it: options, scripts,
// screenshots and saved projects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "HostPolicy.h"
#include "HostProgramRunner.h"
#include "PanelResources.h"
#include "PngImage.h"
#include "TimelineColors.h"
#include "ZAF/PolicyColor.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using ::testing::HasSubstr;

const std::string kSample = std::string(TIMELINE_SOURCE_DIR) + "/samples/garden-walk.otio";

// Drops every "properties" object: the view state the panel keeps with the project, its tracks
// and items (zoom, row heights, snapping) is not part of the edit.
void DropProperties(nlohmann::json& j) {
    if (j.is_object()) {
        j.erase("properties");
        for (auto& [key, value] : j.items()) DropProperties(value);
    } else if (j.is_array()) {
        for (auto& value : j) DropProperties(value);
    }
}

// The edit of a project file as the writer puts it: its tracks with their items and markers,
// and the master clips.
nlohmann::json EditOf(const std::string& path) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(read.Ok()) << path << ": " << (read.error ? read.error->Message() : "");
    if (!read.Ok()) return {};
    nlohmann::json text = nlohmann::json::parse(QV::ProjectFileWriter::WriteText(read.project).value_or("null"));
    DropProperties(text);
    // Media references as the files they lead to from the project's folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    auto resolve = [&](nlohmann::json& reference) {
        if (reference.is_string()) reference = std::filesystem::weakly_canonical(folder / reference.get<std::string>()).string();
    };
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("target_url")) resolve(j["target_url"]);
            for (auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (auto& value : j) walk(value);
        }
    };
    walk(text["tracks"]);
    for (auto& master : text["metadata"]["qv"]["master_clips"]) resolve(master["path"]);
    return {{"tracks", text.at("tracks")}, {"clips", text.at("metadata").at("qv").at("master_clips")}};
}

// The one-line error the program gives for bad input, with a non-zero exit.
void ExpectOneLineError(const HostRun& run, const std::string& problem) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errorText, ::testing::StartsWith("timeline-host: "));
    EXPECT_THAT(run.errorText, HasSubstr(problem));
    ASSERT_FALSE(run.errorText.empty());
    EXPECT_EQ(run.errorText.find('\n'), run.errorText.size() - 1) << run.errorText;
}

struct OptionCase {
    std::vector<std::string> args;
    std::string problem;
};

TEST(HostProgramOptions, BadCommandLinesGiveOneLineErrors) {
    ScratchFolder scratch("options");
    const std::string project = (scratch / "p.otio").string();
    const std::vector<OptionCase> cases = {
        {{}, "no project file given"},
        {{"--frobnicate", project}, "unknown option '--frobnicate'"},
        {{project, "--size"}, "option --size needs a value"},
        {{"--size", "0x100", project}, "'0x100' is not WxH"},
        {{"--size", "640", project}, "'640' is not WxH"},
        {{"--size", "640x-3", project}, "'640x-3' is not WxH"},
        {{"--size", "99999x100", project}, "'99999x100' is not WxH"},
        {{"--screenshot", "a.png", "--screenshot", "b.png", project}, "--screenshot given twice"},
        {{project, "other.otio"}, "more than one project given"},
        {{"--script", (scratch / "missing.txt").string(), project}, "cannot read script"},
        {{"--script", scratch.Path().string(), project}, "cannot read script '" + scratch.Path().string() + "': it is a folder"},
        {{"--module", "/nonexistent/libTimeline.so", project}, "module not found: /nonexistent/libTimeline.so"},
        {{"--module", scratch.WriteFile("empty.so", "").string(), project}, "cannot load "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        ExpectOneLineError(RunHost(c.args, scratch), c.problem);
    }
}

TEST(HostProgramScreenshot, HeadlessRunWritesThePanelAtTheRequestedSize) {
    ScratchFolder scratch("screenshot");
    const auto png = scratch / "panel.png";
    // The sample at a quarter second per pixel, so its clips take the left of the time area.
    nlohmann::json project;
    std::ifstream(kSample) >> project;
    project["metadata"]["qv"]["sequence"]["properties"]["TL.SQTimePerPixel"] = {{"double", 0.25}};
    const auto input = scratch.WriteFile("in.otio", project.dump(2));
    const HostRun run = RunHost({"--size", "900x320", "--screenshot", png.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const hosttest::PngImage image(png.string());
    ASSERT_TRUE(image.Valid());
    EXPECT_EQ(image.Width(), 900);
    EXPECT_EQ(image.Height(), 320);

    // The time ruler runs along the top of the time area, right of the header column: mostly its
    // background, with ticks.
    const int rulerHeight = host::policy::kTimeBarHeight;
    const int rulerArea = (850 - 300) * rulerHeight;
    const ZAF::Color rulerBack = ZAF::PolicyColor(host::policy::kTimeBarBackgroundColor);
    const ZAF::Color rulerTick = ZAF::PolicyColor(host::policy::kTimeBarTickColor);
    EXPECT_GT(image.CountColor(rulerBack, 300, 0, 850, rulerHeight), rulerArea / 2);
    EXPECT_GT(image.CountColor(rulerTick, 300, 0, 850, rulerHeight), 20);
    // Below it the track rows, in the panel's themed backgrounds: headers on the left, contents
    // across the time area.
    EnsurePanelResourcesInTests();
    auto themed = [](std::int32_t id) {
        const auto c = Vantrel::GetTimelineColor(id);
        return ZAF::Color{c.red, c.green, c.blue, 255};
    };
    const ZAF::Color headerBack = themed(5011);   // TrackHeaderNormalBack
    const ZAF::Color contentBack = themed(5012);  // TrackContentNormalBack
    EXPECT_GT(image.CountColor(headerBack, 0, rulerHeight, 100, 320), 100 * 100);
    EXPECT_GT(image.CountColor(contentBack, 300, rulerHeight, 850, 320), 550 * 150);
}

TEST(HostProgramProject, MissingOrMalformedProjectsGiveOneLineErrors) {
    ScratchFolder scratch("project");
    const std::vector<OptionCase> cases = {
        {{(scratch / "absent.otio").string()}, "cannot open project '" + (scratch / "absent.otio").string() + "': no such file"},
        {{scratch.Path().string()}, "': not a regular file"},
        {{scratch.WriteFile("broken.otio", "{\"OTIO_SCHEMA\": \"Timeline.1\",").string()}, "not valid JSON"},
        {{scratch.WriteFile("empty.otio", "{}").string()}, "missing OTIO_SCHEMA"},
        {{scratch.WriteFile("nested.otio", R"({"OTIO_SCHEMA": "Timeline.1", "name": "n", "tracks": {"OTIO_SCHEMA": "Stack.1",
             "children": [{"OTIO_SCHEMA": "Track.1", "kind": "Video", "children": [{"OTIO_SCHEMA": "Stack.1", "children": []}]}]}})")
              .string()},
         "tracks.children[0].children[0]: a nested item must last longer than no time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        ExpectOneLineError(RunHost(c.args, scratch), c.problem);
    }
}

TEST(HostProgramProject, AScriptRunThatSavesKeepsTheProject) {
    ScratchFolder scratch("save");
    const auto script = scratch.WriteFile("s.txt",
                                          "# look around without editing\n"
                                          "move 300 100\n"
                                          "advance 500\n"
                                          "tool razor\n"
                                          "tool pointer\n"
                                          "screenshot " + (scratch / "mid.png").string() + "\n");
    const auto saved = scratch / "saved.otio";
    const HostRun run = RunHost({"--size", "800x300", "--script", script.string(), "--save", saved.string(), kSample}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_TRUE(std::filesystem::exists(scratch / "mid.png"));
    const nlohmann::json edit = EditOf(saved.string());
    EXPECT_FALSE(edit.is_null());
    EXPECT_TRUE(edit == EditOf(kSample)) << "the saved project's edit differs";
}

// A run that ends normally exits 0, also in a sanitized build whose leak checker looks at what
// the panel module left behind when it was unloaded: each drag tool is started once.
TEST(HostProgramProject, ARunThatStartsDragToolsExitsZero) {
    ScratchFolder scratch("tools");
    std::string text;
    for (const char* tool : {"pointer", "ripple", "rolling", "ratestretch", "slip", "slide"}) {
        text += std::string("tool ") + tool + "\ndown 400 120\nmove 420 120\nup 420 120\n";
    }
    text += "down 400 120\n";  // and one left pressed at the end
    const auto script = scratch.WriteFile("s.txt", text);
    const HostRun run = RunHost({"--size", "800x300", "--script", script.string(), kSample}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_EQ(run.errorText, "");
}

TEST(HostProgramProject, AnUnwritableSaveIsAnError) {
    ScratchFolder scratch("unwritable");
    const std::string target = (scratch / "no-such-folder" / "out.otio").string();
    ExpectOneLineError(RunHost({"--save", target, kSample}, scratch), "cannot save the project to '" + target + "'");
}

struct ScriptCase {
    std::string script;
    std::string problem;
};

TEST(HostProgramScript, UnreadableLinesAreNamedWithTheirLineNumber) {
    ScratchFolder scratch("script");
    const std::string& project = kSample;
    const std::vector<ScriptCase> cases = {
        {"# a comment\n\nfly 1 2\n", "s.txt:3: unknown command 'fly'"},
        {"down 10\n", "s.txt:1: 'down' needs X Y"},
        {"click 10 20\nmove 1.5 2\n", "s.txt:2: coordinate '1.5' is not a whole number"},
        {"down 10 20 meta\n", "s.txt:1: unknown modifier 'meta'"},
        {"down 10 20 0x01\n", "s.txt:1: modifier byte '0x01'"},
        {"wheel 10 20 0\n", "s.txt:1: wheel steps '0' must be non-zero"},
        {"pinch 10 20 0\n", "s.txt:1: pinch magnification '0' is not a non-zero number"},
        {"hwheel 10 20 x\n", "s.txt:1: wheel steps 'x' is not a whole number"},
        {"key Hyper\n", "s.txt:1: unknown key 'Hyper'"},
        {"command 'ZmI\n", "s.txt:1: unclosed quote"},
        {"command 'ZmInn'\n", "s.txt:1: command id ''ZmInn'' is neither"},
        {"command 12 13\n", "s.txt:1: 'command' takes one command id"},
        {"tool scissors\n", "s.txt:1: unknown tool 'scissors'"},
        {"tool 202\n", "s.txt:1: unknown tool '202'"},
        {"advance -5\n", "s.txt:1: time '-5' must be from 0"},
        {"resize 0 10\n", "s.txt:1: size 0x10 is out of range"},
        {"screenshot\n", "s.txt:1: 'screenshot' takes one file name"},
        {"undo 2\n", "s.txt:1: 'undo' takes no arguments"},
        // Lines that read well but cannot be carried out.
        {"click 5 5\nscreenshot /nonexistent-folder/x.png\n", "s.txt:2: cannot write the screenshot '/nonexistent-folder/x.png'"},
        {"advance 10\ncommand 'Zz9q'\n", "s.txt:2: no view carried out command 'Zz9q'"},
        // Bytes that are not printable are escaped; long quotes and lines are cut.
        {"fly\x01\xff\\ 2\n", "s.txt:1: unknown command 'fly\\x01\\xFF\\\\'"},
        {"key " + std::string(100, 'k') + "\n", "s.txt:1: unknown key '" + std::string(40, 'k') + "...'"},
        {"advance 1\n" + std::string(5000, 'a') + "\n", "s.txt:2: line is longer than 4096 bytes"},
        {"menu\n", "s.txt:1: 'menu' needs an item's text"},
        {"type   \n", "s.txt:1: 'type' needs the text"},
        {"menu Rename Track\n", "s.txt:1: 'menu' must follow a line that opens a menu"},
        {"advance 10\nmenu Rename Track\n", "s.txt:2: no menu opened for this answer"},
        {"key Z ctrl\nundo\n", "s.txt:2: there is nothing to undo"},
        {"redo\n", "s.txt:1: there is nothing to redo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto script = scratch.WriteFile("s.txt", c.script);
        ExpectOneLineError(RunHost({"--script", script.string(), project}, scratch), c.problem);
    }
}

// A script is carried out as it is read: the lines before a bad one have run.
TEST(HostProgramScript, LinesRunAsTheyAreRead) {
    ScratchFolder scratch("streamed");
    const auto png = scratch / "first.png";
    const auto script = scratch.WriteFile("s.txt", "screenshot " + png.string() + "\nadvance 10\nfly\n");
    ExpectOneLineError(RunHost({"--script", script.string(), kSample}, scratch), "s.txt:3: unknown command 'fly'");
    EXPECT_TRUE(std::filesystem::exists(png)) << "the script was read whole before it ran";
}

}  // namespace
