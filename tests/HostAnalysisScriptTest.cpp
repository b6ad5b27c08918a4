// Beat detection and best scenes from the host program's clip menus: the soundtrack's beats
// become beat markers, and a selected best-scenes section is trimmed out of its clip.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "HostProgramRunner.h"
#include "WavTestSupport.h"
#include "qormediatypes/FrameRate.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qormediatypes::TickTime;

const auto kRate = qormediatypes::kFrameRate_Video2997;  // garden-walk

nlohmann::json ReadProject(const std::filesystem::path& path) {
    nlohmann::json project;
    std::ifstream(path) >> project;
    return project;
}

// The known-scale sample (150-pixel header, 0.1 s a pixel) whose soundtrack plays a click
// every second from 0.5 s of a generated file; the soundtrack clip starts 3.003 s into it.
std::filesystem::path WriteClickSample(const ScratchFolder& scratch) {
    const auto wav = scratch / "clicks.wav";
    testsupport::WriteWav(wav.string(), 28 * testsupport::kWavRate, [](std::uint32_t i) {
        const double t = static_cast<double>(i) / testsupport::kWavRate, from = std::floor(t - 0.5) + 0.5;
        return t >= 0.5 && t - from < 0.005 ? 0.8 * std::sin(2 * 3.14159265358979323846 * 1000.0 * (t - from)) : 0.0;
    });
    std::stringstream text;
    text << std::ifstream(hosttest::WriteKnownScaleSample(scratch)).rdbuf();
    std::string project = text.str();
    const std::string from = "media/birdsong.wav";
    for (std::size_t at = project.find(from); at != std::string::npos; at = project.find(from, at))
        project.replace(at, from.size(), wav.string());
    return scratch.WriteFile("clicks.otio", project);
}

TEST(HostProgramAnalysis, DetectBeatsFromTheClipMenuMarksTheSoundtracksClicks) {
    ScratchFolder scratch("analysis-beats");
    const auto in = WriteClickSample(scratch);
    const auto saved = scratch / "out.otio";
    // The soundtrack clip's row lies at y 408 to 463.
    const std::string script = "click 300 440\nrdown 300 440\nrup 300 440\nmenu Detect Beats\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), in.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const nlohmann::json project = ReadProject(saved);
    std::vector<std::int64_t> beats;
    for (const auto& marker : project.at("tracks").at("markers"))
        if (marker.at("metadata").at("qv").at("kind") == "beat")
            beats.push_back(marker.at("marked_range").at("start_time").at("value").get<std::int64_t>());
    // Clicks at 3.5 s, 4.5 s, ... of the file: 0.497 s, 1.497 s, ... of the sequence, to 23.497 s.
    std::vector<std::int64_t> expected;
    for (int k = 0; k < 24; ++k) expected.push_back(kRate.FrameCount(TickTime::FromSeconds(k + 3.5 - 144144.0 / 48000.0)));
    EXPECT_EQ(beats, expected);
}

TEST(HostProgramAnalysis, ASelectedBestSceneIsTrimmedFromTheSectionsMenu) {
    ScratchFolder scratch("analysis-best-scenes");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    // Best scenes found ('TSTr'): the first Walk clip (0 s to 10 s, x 150 to 250 on the row at
    // y 262 to 317) gets sections at 0 s to 2 s and 5 s to 7 s. A click at 6 s selects the
    // second; its menu trims it.
    const std::string script = "command 'TSTr'\nclick 210 300\nrdown 210 300\nrup 210 300\nmenu Trim Selected Sections\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), in.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const nlohmann::json project = ReadProject(saved);
    std::vector<std::int64_t> walks;
    for (const auto& item : project.at("tracks").at("children").at(0).at("children"))
        if (item.value("name", "") == "Walk") walks.push_back(item.at("source_range").at("duration").at("value").get<std::int64_t>());
    EXPECT_EQ(walks, (std::vector<std::int64_t>{149, 91, 239})) << "300 frames less the 60 of the section";
}

}  // namespace
