// The host program's scripts for clip markers and sync badges: M and Shift+M on a linked clip
// save a sequence marker and a clip marker on both linked clips, and show them; a linked audio
// clip moved alone shows the out-of-sync badge on both clips until the move is undone.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"
#include "PngImage.h"

namespace {

using hosttest::HostRun;
using hosttest::PngImage;
using hosttest::RunHost;
using hosttest::ScratchFolder;

// Pixels that differ between two screenshots inside a rectangle.
int Changed(const PngImage& a, const PngImage& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const ZAF::Color p = a.At(x, y), q = b.At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++n;
        }
    return n;
}

nlohmann::json Read(const std::filesystem::path& path) {
    nlohmann::json j;
    std::ifstream(path) >> j;
    return j;
}

// The first clip named Walk of each track, with its markers' media times in that clip's rate.
struct WalkClip {
    double mediaStart = 0;
    std::vector<double> markers;
    double rate = 0;
};
std::vector<WalkClip> WalkClips(const nlohmann::json& project) {
    std::vector<WalkClip> out;
    for (const auto& track : project.at("tracks").at("children"))
        for (const auto& item : track.at("children"))
            if (item.value("name", "") == "Walk") {
                WalkClip c;
                c.mediaStart = item.at("source_range").at("start_time").at("value").get<double>();
                c.rate = item.at("source_range").at("start_time").at("rate").get<double>();
                for (const auto& m : item.at("markers")) c.markers.push_back(m.at("marked_range").at("start_time").at("value").get<double>());
                out.push_back(c);
                break;
            }
    return out;
}

TEST(HostProgramClipMarkers, MAndShiftMSaveAndShowASequenceMarkerAndTheClipMarkerOnBothLinkedClips) {
    ScratchFolder scratch("clipmarkers");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto before = scratch / "before.png", after = scratch / "after.png", saved = scratch / "out.otio";
    // The first Walk clip with its audio; the playhead 30 frames (about a second) in.
    std::string script = "click 200 290\nexpect selection V1:Walk A1:Walk\n";
    for (int i = 0; i < 6; ++i) script += "key Right shift\n";
    script += "screenshot " + before.string() + "\nkey M\nkey M shift\nscreenshot " + after.string() + "\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    const nlohmann::json project = Read(saved);
    std::vector<double> sequenceMarkers;
    for (const auto& m : project.at("tracks").at("markers"))
        if (m.at("metadata").at("qv").at("kind") == "sequence") sequenceMarkers.push_back(m.at("marked_range").at("start_time").at("value").get<double>());
    ASSERT_FALSE(sequenceMarkers.empty());
    EXPECT_EQ(sequenceMarkers.front(), 30) << "the frame-aligned playhead";
    const auto clips = WalkClips(project);
    ASSERT_EQ(clips.size(), 2u);
    for (const WalkClip& c : clips) {
        SCOPED_TRACE(c.rate);
        ASSERT_EQ(c.markers.size(), 1u);
        // 30 frames at 29.97 into the media, in the clip's own rate.
        EXPECT_NEAR(c.markers[0] - c.mediaStart, 30 * 1001.0 / 30000.0 * c.rate, 1e-6);
    }

    const PngImage a(before.string()), b(after.string());
    ASSERT_TRUE(a.Valid() && b.Valid());
    // Around the playhead (150 + 10 pixels): the ruler's marker, and one marker in each clip row.
    EXPECT_GT(Changed(a, b, 150, 0, 172, 40), 0) << "the sequence marker on the ruler";
    EXPECT_GT(Changed(a, b, 150, 262, 172, 318), 0) << "the clip marker on the video clip";
    EXPECT_GT(Changed(a, b, 150, 318, 172, 374), 0) << "the clip marker on the audio clip";
    EXPECT_EQ(Changed(a, b, 300, 262, 1000, 374), 0) << "nothing else of the clips";
}

TEST(HostProgramClipMarkers, AudioMovedAloneShowsTheSyncBadgeOnBothClipsUntilUndone) {
    ScratchFolder scratch("syncbadge");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto inSync = scratch / "a.png", outOfSync = scratch / "b.png", undone = scratch / "c.png";
    // The last Walk clips: the audio alone (Alt), ten frames later, snapping on: the nudges
    // leave the clip they touch.
    const std::string script = "click 350 350 alt\nexpect selection A1:Walk\nscreenshot " + inSync.string() +
                               "\nkey Right alt+shift\nkey Right alt+shift\nscreenshot " +
                               outOfSync.string() + "\nundo\nundo\nscreenshot " + undone.string() + "\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const PngImage a(inSync.string()), b(outOfSync.string()), c(undone.string());
    ASSERT_TRUE(a.Valid() && b.Valid() && c.Valid());
    // (The ruler follows the pointer; the rows must be as before.)
    EXPECT_EQ(Changed(a, c, 0, 40, a.Width(), a.Height()), 0) << "undo takes the badges away";
    // The badge colours at the left of both clips' label bands.
    int videoBadge = 0, audioBadge = 0;
    for (int x = 150; x < a.Width(); ++x) {
        if (Changed(a, b, x, 264, x + 1, 278)) ++videoBadge;
        if (Changed(a, b, x, 320, x + 1, 334)) ++audioBadge;
    }
    EXPECT_GT(videoBadge, 10);
    EXPECT_GT(audioBadge, 10);
}

// Numbered clip markers from a script: the number prompt answered, the numbered list answered
// with `menu`; the saved file keeps what is left on both linked clips.
TEST(HostProgramClipMarkers, NumberedClipMarkersAreSetAndClearedFromTheLists) {
    ScratchFolder scratch("numberedclipmarkers");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    std::string script = "click 200 290\n";
    for (int i = 0; i < 6; ++i) script += "key Right shift\n";
    script += "answer ok 7\ncommand 'SCMN'\n";
    for (int i = 0; i < 2; ++i) script += "key Right shift\n";
    script += "answer ok 3\ncommand 'SCMN'\ncommand 'GCMN'\nmenu 7\ncommand 'CCMN'\nmenu 3\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const auto clips = WalkClips(Read(saved));
    ASSERT_EQ(clips.size(), 2u);
    for (const WalkClip& c : clips) {
        SCOPED_TRACE(c.rate);
        ASSERT_EQ(c.markers.size(), 1u) << "marker 3 cleared from both";
        EXPECT_NEAR(c.markers[0] - c.mediaStart, 30 * 1001.0 / 30000.0 * c.rate, 1e-6) << "marker 7 at the first playhead";
    }
}

}  // namespace
