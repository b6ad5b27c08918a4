// Background music trimmed in the host program: a script drags the tail of a sample's music
// shorter, answers the question and saves; the file holds a remix of the new length made from
// the same media. With one undo the saved file holds the music as it was.
#include <gtest/gtest.h>

#include <string>

#include "HostProgramRunner.h"
#include "JIV/Remix.h"
#include "QV/ProjectFileReader.h"
#include "TK/ClipTrackItem.h"
#include "TK/IClipTrack.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;

struct Music {
    double start = 0, end = 0, in = 0;
    std::string path, name;
    bool remix = false;
    double mediaSeconds = 0;
    double volume = 0;
};

Music MusicOf(const std::string& file) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(file);
    EXPECT_TRUE(read.Ok()) << file;
    Music music;
    if (!read.Ok()) return music;
    const InterfaceRef<TK::IClipTrack> track(read.project->GetSequence(0)->GetSoundtrackTrack());
    const auto clips = track->GetClips();
    EXPECT_EQ(clips.size(), 1u);
    if (clips.empty()) return music;
    const auto* clip = dynamic_cast<const TK::ClipTrackItem*>(clips.front().Get());
    music.start = clip->GetStart().GetSeconds();
    music.end = clip->GetEnd().GetSeconds();
    music.in = clip->GetInPoint().GetSeconds();
    music.path = clip->GetMasterClipObject()->GetMediaPath();
    music.name = qorcore::utility::Utf16ToUtf8(clip->GetAttributes().name);
    music.remix = JIV::Remix::IsRemixItem(clip->GetMasterClip());
    music.mediaSeconds = clip->GetMasterClipObject()->GetDuration(TK::kMediaType_Audio).GetSeconds();
    music.volume = clip->GetAttributes().volume.value;
    return music;
}

// The birthday sample at 20 pixels a second behind a 150-pixel header: its music lies on the
// soundtrack row (y 410 to 462) from 0 to 19 s, its tail at x 530; dragged to x 350 (10 s).
HostRun DragMusicTail(const ScratchFolder& scratch, const std::string& input, const std::string& saved, const std::string& after) {
    const std::string script = "answer yes\ndown 528 440\nadvance 16\nmove 450 440\nadvance 16\nmove 350 440\nup 350 440\n" + after;
    const auto scriptFile = scratch.WriteFile("music.txt", script);
    return RunHost({"--script", scriptFile.string(), "--save", saved, input}, scratch);
}

}  // namespace

TEST(HostTrimMusic, DraggingTheMusicTailShorterSavesARemixOfTheNewLengthFromTheSameMedia) {
    ScratchFolder scratch("trim-music");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const Music before = MusicOf(input.string());
    ASSERT_FALSE(before.remix);
    const auto saved = scratch / "remixed.otio";
    const HostRun run = DragMusicTail(scratch, input.string(), saved.string(), "");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const Music after = MusicOf(saved.string());
    EXPECT_TRUE(after.remix);
    EXPECT_EQ(after.path, before.path);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.volume, before.volume);
    EXPECT_EQ(after.start, 0);
    EXPECT_NEAR(after.end, 10.08, 1e-9);  // 8.9 s shorter, on the 25 fps frame grid
    EXPECT_EQ(after.mediaSeconds, after.end);

    // Without the answer the question is left open: an error naming the drag's last line.
    const auto scriptFile = scratch.WriteFile("unanswered.txt", "down 528 440\nmove 350 440\nup 350 440\n");
    const HostRun unanswered = RunHost({"--script", scriptFile.string(), input.string()}, scratch);
    EXPECT_EQ(unanswered.exitCode, 1);
    EXPECT_NE(unanswered.errorText.find("unanswered.txt:3"), std::string::npos) << unanswered.errorText;
}

TEST(HostTrimMusic, OneUndoGivesTheOriginalMusicBack) {
    ScratchFolder scratch("trim-music-undo");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const auto saved = scratch / "undone.otio";
    const HostRun run = DragMusicTail(scratch, input.string(), saved.string(), "undo\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const Music before = MusicOf(input.string()), after = MusicOf(saved.string());
    EXPECT_FALSE(after.remix);
    EXPECT_EQ(after.end, before.end);
    EXPECT_EQ(after.in, before.in);
    EXPECT_EQ(after.mediaSeconds, before.mediaSeconds);
}
