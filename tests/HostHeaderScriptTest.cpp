// The track headers through the host program: a script mutes an audio track, hides a video
// track, renames a track through its header's context menu and saves; the file holds all three
// and the screenshot shows the header controls.
#include <gtest/gtest.h>

#include "HostProgramRunner.h"
#include "PngImage.h"
#include "QV/ProjectFileReader.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::PngImage;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;

const std::string kSample = std::string(TIMELINE_SOURCE_DIR) + "/samples/garden-walk.otio";

TEST(HostProgramHeaders, AScriptMutesHidesAndRenamesThroughTheHeaders) {
    ScratchFolder scratch("headers");
    // At the default size the rows of video 1 and audio 1 start at panel y 262 and 318; their
    // mute and hide buttons sit at (22, 7) in the header, 23 × 15.
    const auto shotPath = scratch / "headers.png";
    const auto script = scratch.WriteFile("headers.txt",
                                          "click 30 330\n"
                                          "click 30 274\n"
                                          "rdown 120 300\n"
                                          "rup 120 300\n"
                                          "menu Rename Track\n"
                                          "type Garden path\n"
                                          "key Return\n"
                                          "screenshot " + shotPath.string() + "\n");
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), kSample}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    const InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
    const auto video = sequence->GetTrack(TK::kMediaType_Video, 0);
    const auto audio = sequence->GetTrack(TK::kMediaType_Audio, 0);
    EXPECT_TRUE(video->IsMuted()) << "hidden";
    EXPECT_EQ(video->GetName(), u"Garden path");
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_EQ(audio->GetName(), u"Audio 1");

    // The buttons are drawn: the button faces are darker than the header's fill.
    const PngImage shot(shotPath.string());
    ASSERT_TRUE(shot.Valid());
    const ZAF::Color fill = shot.At(100, 330);
    for (const auto& [x, y] : {std::pair{25, 270}, std::pair{25, 326}}) {
        const ZAF::Color face = shot.At(x, y);
        EXPECT_LT(face.r + face.g + face.b, fill.r + fill.g + fill.b) << x << "," << y;
    }
}

// A menu answer that names no item of the menu is an error naming its own line.
TEST(HostProgramHeaders, AnAnswerTheMenuDoesNotHaveNamesItsLine) {
    ScratchFolder scratch("headers-menu");
    const auto script = scratch.WriteFile("m.txt", "rdown 120 300\nrup 120 300\nmenu Frobnicate\n");
    const HostRun run = RunHost({"--script", script.string(), kSample}, scratch);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorText.find("m.txt:3: menu 'kResTLVideoTrackHeaderContextMenu' has no item 'Frobnicate'"),
              std::string::npos)
        << run.errorText;
    const auto unanswered = scratch.WriteFile("u.txt", "rdown 120 300\nrup 120 300\n");
    const HostRun second = RunHost({"--script", unanswered.string(), kSample}, scratch);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.errorText.find("u.txt:2: menu 'kResTLVideoTrackHeaderContextMenu' opened with no answer"),
              std::string::npos)
        << second.errorText;
}

}  // namespace
