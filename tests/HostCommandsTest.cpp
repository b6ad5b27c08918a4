// Keyboard commands through the host program's keymap: copy and paste at the sequence end with
// undo and redo, and ripple delete, checked in the saved project.
#include <gtest/gtest.h>


#include "HostProgramRunner.h"
#include "QV/ProjectFileReader.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;



// Start and end are in ticks. The defaulted comparison lets whole track lists be checked with one
// EXPECT_EQ, so a wrong name, position, order or number of clips fails the test.
struct Placed {
    std::u16string name;
    std::int64_t start;
    std::int64_t end;
    bool operator==(const Placed&) const = default;
};

// Reads a saved project and lists the clips of one track of its first sequence. A file that can't
// be read fails the running test without stopping it and gives an empty list, leaving sequenceEnd
// as it was; callers that take front() must therefore check for empty first.
std::vector<Placed> Track(const std::string& path, const TK::MediaType& type, int index, std::int64_t* sequenceEnd = nullptr) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(read.Ok()) << path;
    std::vector<Placed> clips;
    if (!read.Ok()) return clips;
    auto sequence = read.project->GetSequence(0);
    if (sequenceEnd) *sequenceEnd = sequence->GetEndTime().GetTicks();
    for (const auto& item : InterfaceRef<TK::IClipTrack>(sequence->GetTrack(type, index))->GetClips()) {
        clips.push_back({InterfaceRef<TK::IClipTrackItem>(item)->GetChildClip()->GetName(), item->GetStart().GetTicks(),
                         item->GetEnd().GetTicks()});
    }
    return clips;
}

HostRun RunScript(const ScratchFolder& scratch, const std::filesystem::path& input, const std::string& lines,
                  const std::filesystem::path& saved) {
    const auto script = scratch.WriteFile("keys.txt", lines);
    return RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
}

TEST(HostProgramCommands, CopyEndPasteUndoRedoLeavesTheCopyAtTheSequenceEnd) {
    ScratchFolder scratch("commands-paste");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    // Taken from the input before the host runs, because pasting makes the sequence longer.
    std::int64_t end = 0;
    const auto video = Track(input.string(), TK::kMediaType_Video, 0, &end);
    const auto audio = Track(input.string(), TK::kMediaType_Audio, 0);
    ASSERT_FALSE(video.empty());
    const Placed first = video.front();
    const auto saved = scratch / "out.otio";
    // The End key comes between copy and paste so that the paste lands at the sequence end. The
    // undo and redo that follow must bring the pasted clip back in the same place.
    const HostRun run = RunScript(scratch, input,
                                  "click 200 300\nkey C ctrl\nkey End\nkey V ctrl\nkey Z ctrl\nkey Z ctrl+shift\n", saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    auto expected = video;
    // The copy keeps its length: a clip from 0 to 10 s pasted at an end of 40 s would lie from 40
    // to 50 s.
    expected.push_back({first.name, end, end + (first.end - first.start)});
    EXPECT_EQ(Track(saved.string(), TK::kMediaType_Video, 0), expected);
    // The linked audio came along, on its own track.
    const auto pastedAudio = Track(saved.string(), TK::kMediaType_Audio, 0);
    // Stops the test here on a wrong count, so back() below is the added clip.
    ASSERT_EQ(pastedAudio.size(), audio.size() + 1);
    EXPECT_EQ(pastedAudio.back().start, end);

    // Without the redo the file is the original's.
    const HostRun undone = RunScript(scratch, input, "click 200 300\nkey C ctrl\nkey End\nkey V ctrl\nkey Z ctrl\n", saved);
    // This run saves over the first run's output, which still held the pasted clip.
    ASSERT_EQ(undone.exitCode, 0) << undone.errorText;
    EXPECT_EQ(Track(saved.string(), TK::kMediaType_Video, 0), video);
}

TEST(HostProgramCommands, ShiftDeleteRemovesTheClipAndMovesTheFollowingOnesUp) {
    ScratchFolder scratch("commands-ripple");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto video = Track(input.string(), TK::kMediaType_Video, 0);
    // With a single clip the expected list would be empty and no shift would be tested.
    ASSERT_GE(video.size(), 2u);
    const auto saved = scratch / "out.otio";
    const HostRun run = RunScript(scratch, input, "click 200 300\nkey Delete shift\n", saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const std::int64_t length = video.front().end - video.front().start;
    std::vector<Placed> expected;
    // Each later clip moves up by the deleted clip's length: with 0 to 10 s removed, a clip from
    // 10 to 16 s goes to 0 to 6 s.
    for (std::size_t i = 1; i < video.size(); ++i) expected.push_back({video[i].name, video[i].start - length, video[i].end - length});
    EXPECT_EQ(Track(saved.string(), TK::kMediaType_Video, 0), expected);
}

TEST(HostProgramCommands, FrameStepsAndTheInAndOutKeysSetTheSequencePoints) {
    ScratchFolder scratch("commands-inout");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    // Two single steps put the in point at frame 2; Shift+Right adds five, giving 7, and Left goes
    // back to 6. The out point is exclusive, so marking at frame 6 stores 7.
    const HostRun run = RunScript(scratch, input, "key Right\nkey Right\nkey I\nkey Right shift\nkey Left\nkey O\n", saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    auto sequence = read.project->GetSequence(0);
    const auto frame = sequence->GetVideoFrameRate().FrameDuration();
    EXPECT_EQ(sequence->GetInPoint(), frame * std::int64_t{2});
    EXPECT_EQ(sequence->GetOutPoint(), frame * std::int64_t{7}) << "the out point ends the frame under the playhead";
}

}  // namespace
