// The time ruler from the host program's scripts: a click moves the playhead there, and a
// drag of the out point is saved frame-aligned at the drag's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HostProgramRunner.h"
#include "PngImage.h"
#include "qormediatypes/FrameRate.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qormediatypes::TickTime;

// The known scale: 150-pixel header, 0.1 s a pixel from time zero; the ruler's rows are 30
// pixels high: markers, labels, the in/out bar (y 20 to 24), the work bar (y 25 to 29).
constexpr int kHeader = 150;
constexpr double kSecondsPerPixel = 0.1;
constexpr int kLabelRow = 12, kInOutRow = 22, kWorkRow = 27;
const auto kRate = qormediatypes::kFrameRate_Video2997;  // garden-walk

TickTime TimeAt(int x) { return kRate.AlignToFrame(TickTime::FromSeconds((x - kHeader) * kSecondsPerPixel)); }

nlohmann::json ReadSequence(const std::filesystem::path& path) {
    nlohmann::json project;
    std::ifstream(path) >> project;
    return project.at("metadata").at("qv").at("sequence");
}

// The columns of a row where the playhead's colour is drawn.
std::vector<int> PlayheadColumns(const hosttest::PngImage& png, int y) {
    std::vector<int> xs;
    for (int x = 0; x < png.Width(); ++x)
        if (png.At(x, y) == ZAF::Color{255, 32, 32, 255}) xs.push_back(x);
    return xs;
}

TEST(HostProgramRuler, AClickOnTheRulerPutsThePlayheadThere) {
    ScratchFolder scratch("ruler-click");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto shot = scratch / "shot.png";
    const auto script = scratch.WriteFile("s.txt", "click 420 " + std::to_string(kLabelRow) + "\nscreenshot " + shot.string() + "\n");
    const HostRun run = RunHost({"--script", script.string(), in.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const hosttest::PngImage png(shot.string());
    ASSERT_TRUE(png.Valid());
    // The playhead lies at the start of the clicked frame: 27.0 s is frame 809 at 29.97 fps.
    const int expected = kHeader + static_cast<int>(TimeAt(420).GetSeconds() / kSecondsPerPixel);
    EXPECT_EQ(PlayheadColumns(png, 100), (std::vector<int>{expected})) << "the line over the track area";
}

TEST(HostProgramRuler, DraggingTheOutPointSavesItFrameAlignedAtTheDragsEnd) {
    ScratchFolder scratch("ruler-out");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    const auto y = std::to_string(kInOutRow);
    // The playhead at 20 s, the out point set there (O), then its thumb dragged to x 331
    // (18 s: clear of the clip edges at 16 s and 24 s, which it would snap to).
    const std::string script = "click 350 " + std::to_string(kLabelRow) + "\nkey O\n" +  //
                               "down 351 " + y + "\nmove 380 " + y + "\nmove 331 " + y + "\nup 331 " + y + "\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), in.string()},
                                scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const auto sequence = ReadSequence(saved);
    ASSERT_TRUE(sequence.at("out").is_number_integer()) << sequence.dump();
    const TickTime out(sequence.at("out").get<std::int64_t>());
    EXPECT_EQ(out, TimeAt(331));
    EXPECT_TRUE(kRate.IsAligned(out));
}

TEST(HostProgramRuler, AnOutPointDraggedBeforeTheInPointStopsThereAndUndoesInOneStep) {
    ScratchFolder scratch("ruler-inout");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    const auto y = std::to_string(kInOutRow), l = std::to_string(kLabelRow);
    // In at 10 s (I), out at 30 s (O); the out thumb dragged to 5 s stops at the in point;
    // then the in thumb dragged back to 2 s, and that drag undone.
    const std::string script = "click 250 " + l + "\nkey I\nclick 450 " + l + "\nkey O\n" +
                               "down 451 " + y + "\nmove 300 " + y + "\nup 200 " + y + "\n" +  //
                               "down 250 " + y + "\nmove 170 " + y + "\nup 170 " + y + "\nundo\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), in.string()},
                                scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const auto sequence = ReadSequence(saved);
    EXPECT_EQ(TickTime(sequence.at("in").get<std::int64_t>()), TimeAt(250));
    EXPECT_EQ(TickTime(sequence.at("out").get<std::int64_t>()), TimeAt(250));
}

TEST(HostProgramRuler, TheWorkBarIsDraggedAndADoubleClickGivesItTheViewAgain) {
    ScratchFolder scratch("ruler-work");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto y = std::to_string(kWorkRow);
    // The work area's end (the sequence's end, 23.99 s) dragged to 8 s, saved; then a double
    // click on the bar: the whole sequence is in view, so it ends at the sequence's end again.
    const auto first = scratch / "first.otio", second = scratch / "second.otio";
    const std::string drag = "down 389 " + y + "\nmove 300 " + y + "\nup 230 " + y + "\n";
    HostRun run = RunHost({"--script", scratch.WriteFile("a.txt", drag).string(), "--save", first.string(), in.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_EQ(TickTime(ReadSequence(first).at("work_end").get<std::int64_t>()), TimeAt(230));
    run = RunHost({"--script", scratch.WriteFile("b.txt", "dclick 200 " + y + "\n").string(), "--save", second.string(), first.string()},
                  scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const auto sequence = ReadSequence(second);
    EXPECT_EQ(sequence.at("work_start").get<std::int64_t>(), 0);
    EXPECT_EQ(TickTime(sequence.at("work_end").get<std::int64_t>()), kRate.FramesToTime(719)) << "the sample's end";
}

TEST(HostProgramRuler, TheRightClickMenuSetsASequenceMarkerAtThePlayhead) {
    ScratchFolder scratch("ruler-menu");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    const std::string script = "click 250 " + std::to_string(kLabelRow) + "\nrdown 300 4\nmenu Set Sequence Marker\nrup 300 4\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), in.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    nlohmann::json project;
    std::ifstream(saved) >> project;
    std::vector<std::int64_t> frames;
    for (const auto& marker : project.at("tracks").at("markers"))
        if (marker.at("metadata").at("qv").at("kind") == "sequence")
            frames.push_back(marker.at("marked_range").at("start_time").at("value").get<std::int64_t>());
    EXPECT_NE(std::find(frames.begin(), frames.end(), kRate.FrameCount(TimeAt(250))), frames.end()) << "a marker at the playhead's frame";
}


// The bottom row of the window (y 464 to 480): the marker button (x 0 to 20), the zoom-out
// button (20 to 43), the slider (43 to 137) and the zoom-in button (137 to 160).
constexpr int kBottomRow = 472;

double SavedTimePerPixel(const std::filesystem::path& path) {
    return ReadSequence(path).at("properties").at("TL.SQTimePerPixel").at("double").get<double>();
}

TEST(HostProgramRuler, TheMarkerButtonSetsAMarkerAndADoubleClickOnItOpensItsEditor) {
    ScratchFolder scratch("ruler-marker-button");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    // 15 s: clear of the sample's own marker at 10 s.
    const std::string script = "click 300 " + std::to_string(kLabelRow) + "\nclick 10 " + std::to_string(kBottomRow) +
                               "\nanswer ok Picnic Sunny\ndclick 300 4\n";
    const HostRun run = RunHost({"--script", scratch.WriteFile("s.txt", script).string(), "--save", saved.string(), in.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    nlohmann::json project;
    std::ifstream(saved) >> project;
    const nlohmann::json* added = nullptr;
    for (const auto& marker : project.at("tracks").at("markers"))
        if (marker.at("marked_range").at("start_time").at("value").get<std::int64_t>() == kRate.FrameCount(TimeAt(300))) added = &marker;
    ASSERT_TRUE(added) << "a marker at the playhead's frame";
    EXPECT_EQ(added->at("metadata").at("qv").at("kind"), "sequence");
    EXPECT_EQ(added->at("name"), "Picnic") << "the editor's name";
}

TEST(HostProgramRuler, TheZoomSliderAndItsButtonsZoomTheView) {
    ScratchFolder scratch("ruler-zoom-slider");
    const auto in = hosttest::WriteKnownScaleSample(scratch);
    const auto y = std::to_string(kBottomRow);
    const auto dragged = scratch / "dragged.otio", clicked = scratch / "clicked.otio";
    // The thumb dragged to the slider's left end: the coarsest zoom the sequence allows.
    HostRun run = RunHost({"--script", scratch.WriteFile("a.txt", "down 90 " + y + "\nmove 60 " + y + "\nup 20 " + y + "\n").string(),
                           "--save", dragged.string(), in.string()},
                          scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const double coarsest = SavedTimePerPixel(dragged);
    EXPECT_GT(coarsest, kSecondsPerPixel);
    // Zoom in by its button, then out again by the other: back where it was.
    run = RunHost({"--script", scratch.WriteFile("b.txt", "click 148 " + y + "\n").string(), "--save", clicked.string(), dragged.string()},
                  scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_LT(SavedTimePerPixel(clicked), coarsest);
    run = RunHost({"--script", scratch.WriteFile("c.txt", "click 30 " + y + "\n").string(), "--save", clicked.string(), clicked.string()},
                  scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_DOUBLE_EQ(SavedTimePerPixel(clicked), coarsest);
}

}  // namespace
