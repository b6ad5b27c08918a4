// The razor through the host program: a script selects the razor, clicks a clip and saves; the
// saved project holds the clip as two clips meeting at the click's time, aligned to the frame.
#include <gtest/gtest.h>


#include "HostProgramRunner.h"
#include "QV/ProjectFileReader.h"
#include "TK/IClipTrack.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;


// The clips of video track 1 (index 0) of a project file, as [start, end) ticks.
std::vector<std::pair<std::int64_t, std::int64_t>> VideoClips(const std::string& path, InterfaceRef<TK::ISequence>* out = nullptr) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(read.Ok()) << path;
    std::vector<std::pair<std::int64_t, std::int64_t>> clips;
    if (!read.Ok()) return clips;
    InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
    InterfaceRef<TK::IClipTrack> track(sequence->GetTrack(TK::kMediaType_Video, 0));
    for (const auto& item : track->GetClips()) clips.emplace_back(item->GetStart().GetTicks(), item->GetEnd().GetTicks());
    if (out) *out = sequence;
    return clips;
}


TEST(HostProgramRazor, AScriptedRazorClickSplitsTheClipAtTheClickedFrame) {
    ScratchFolder scratch("razor");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    // Panel x 205 is 55 pixels into the time columns: 5.5 s, inside frame 164 at 29.97 frames a
    // second. Panel y 300 lies on the row of video track 1.
    const auto script = scratch.WriteFile("razor.txt", "tool razor\nclick 205 300\n");
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    InterfaceRef<TK::ISequence> sequence;
    const auto before = VideoClips(input.string());
    const auto after = VideoClips(saved.string(), &sequence);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(after.size(), before.size() + 1);
    const std::int64_t cut = sequence->GetVideoFrameRate().AlignToFrame(TickTime::FromSeconds(5.5)).GetTicks();
    EXPECT_EQ(cut, 164 * sequence->GetVideoFrameRate().GetTicksPerFrame());
    EXPECT_EQ(after[0], std::make_pair(before[0].first, cut));
    EXPECT_EQ(after[1], std::make_pair(cut, before[0].second));
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_EQ(after[i + 1], before[i]);
}

}  // namespace

namespace {

// Undo and redo of the split, by script line and by the keymap's keys.
TEST(HostProgramRazor, UndoAndRedoTakeTheSplitBackAndAgain) {
    ScratchFolder scratch("razor-undo");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto before = VideoClips(input.string());
    ASSERT_FALSE(before.empty());
    struct Case {
        const char* tail;
        std::size_t clips;
    };
    const Case cases[] = {
        {"undo\n", before.size()},
        {"undo\nredo\n", before.size() + 1},
        {"key Z ctrl\n", before.size()},
        {"key Z ctrl\nkey Z ctrl+shift\n", before.size() + 1},
        {"key Z ctrl\nkey Y ctrl\n", before.size() + 1},
        // Ctrl+Z with nothing left to undo does nothing, as the menu item would be greyed out.
        {"key Z ctrl\nkey Z ctrl\n", before.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        const auto script = scratch.WriteFile("s.txt", std::string("tool razor\nclick 205 300\n") + c.tail);
        const auto saved = scratch / "out.otio";
        const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const auto after = VideoClips(saved.string());
        EXPECT_EQ(after.size(), c.clips);
        if (c.clips == before.size()) {
            EXPECT_EQ(after, before);
        }
    }
}

}  // namespace
