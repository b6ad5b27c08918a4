// Clip commands through the host program: a label, a fade in and a default transition made
// from a script land in the saved project, and undoing the three steps gives the original.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HostProgramRunner.h"
#include "QV/ClipEffectActions.h"
#include "QV/ProjectFileReader.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/IComponentParam.h"
#include "TK/IMasterClip.h"
#include "TK/IProperties.h"
#include "TK/ITransitionTrackItem.h"
#include "QV/ProjectFileWriter.h"
#include "TK/ClipTrackItem.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HostRun RunScript(const ScratchFolder& scratch, const std::filesystem::path& input, const std::string& lines,
                  const std::filesystem::path& saved) {
    const auto script = scratch.WriteFile("clip.txt", lines);
    return RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
}

// At 0.1 s a pixel after a 150-pixel header, x 280 is 13 s: inside Bees [10 s, 16 s) on
// video track 1, which follows Walk and is followed by a second Walk clip; both cuts have
// media to spare on each side. Down twice moves the playhead from zero to the Bees/Walk cut.
const char* kScript = "click 280 300\ncommand 'Lbl3'\ncommand 5210\nkey Down\nkey Down\nkey D ctrl\n";

TEST(HostProgramClipCommands, LabelFadeAndDefaultTransitionAreSavedAndUndoneStepByStep) {
    ScratchFolder scratch("clip-commands");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    const HostRun run = RunScript(scratch, input, kScript, saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    auto sequence = read.project->GetSequence(0);
    const InterfaceRef<TK::IClipTrack> track(sequence->GetTrack(TK::kMediaType_Video, 0));
    const auto clips = track->GetClips();
    ASSERT_EQ(clips.size(), 3u);
    const auto bees = clips[1];
    const auto rate = sequence->GetVideoFrameRate();
    const TickTime length = rate.FramesToTime(30);  // the default second, in whole frames
    ASSERT_EQ(bees->GetStart(), rate.FramesToTime(300));

    // The label is the base text and "3" on the master clip.
    const InterfaceRef<TK::IClipTrackItem> beesItem(bees);
    const InterfaceRef<TK::IProperties> master(beesItem->GetChildClip()->GetMasterClip());
    TK::SerializeableValue<std::string> label;
    ASSERT_TRUE(master->GetValue("kel.clip.label.name", label));
    EXPECT_EQ(label.GetValue(), "BE.Prefs.LabelColor3");

    // Opacity runs from 0 to 100 % over the default duration from the clip's start (parameter
    // time is media time: from the clip's in point).
    const InterfaceRef<TK::IComponentOwner> owner(bees);
    const auto opacity = owner->GetComponentChain()->GetComponent(0)->GetParam(0);
    const auto keys = opacity->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max);
    ASSERT_EQ(keys.size(), 2u);
    const TickTime in = InterfaceRef<TK::IClip>(beesItem->GetChildClip()->GetClip())->GetInPoint();
    EXPECT_EQ(keys[0].position, in);
    EXPECT_EQ(keys[0].value, 0.0);
    EXPECT_EQ(keys[1].position, in + length);
    EXPECT_EQ(keys[1].value, 100.0);

    // A transition of that duration centred on the Bees/Walk cut.
    const TickTime cut = bees->GetEnd();
    const InterfaceRef<TK::ITrackItem> transition = track->GetTransitionAt(cut);
    ASSERT_TRUE(transition);
    EXPECT_EQ(InterfaceRef<TK::ITransitionTrackItem>(transition)->GetCutPoint(), cut);
    EXPECT_EQ(transition->GetEnd() - transition->GetStart(), length);
    EXPECT_EQ(cut - transition->GetStart(), transition->GetEnd() - cut);

    // Three undo lines after the script give the file that the click alone gives.
    const auto undone = scratch / "undone.otio";
    const auto plain = scratch / "plain.otio";
    const HostRun back = RunScript(scratch, input, std::string(kScript) + "undo\nundo\nundo\n", undone);
    ASSERT_EQ(back.exitCode, 0) << back.errorText;
    const HostRun clickOnly = RunScript(scratch, input, "click 280 300\n", plain);
    ASSERT_EQ(clickOnly.exitCode, 0) << clickOnly.errorText;
    EXPECT_EQ(Read(undone), Read(plain));
}

TEST(HostProgramClipCommands, TheClipMenuLabelsAndFadesTheClickedClip) {
    ScratchFolder scratch("clip-menu");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    const HostRun run = RunScript(scratch, input,
                                  "rdown 280 300\nrup 280 300\nmenu Lavender\n"
                                  "rdown 280 300\nrup 280 300\nmenu Fade In Audio and Video\n",
                                  saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    auto sequence = read.project->GetSequence(0);
    const auto bees = InterfaceRef<TK::IClipTrack>(sequence->GetTrack(TK::kMediaType_Video, 0))->GetClips()[1];
    const InterfaceRef<TK::IProperties> master(InterfaceRef<TK::IClipTrackItem>(bees)->GetChildClip()->GetMasterClip());
    TK::SerializeableValue<std::string> label;
    ASSERT_TRUE(master->GetValue("kel.clip.label.name", label));
    EXPECT_EQ(label.GetValue(), "BE.Prefs.LabelColor3");
    // Both the video and its linked audio fade in.
    for (const auto& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        const InterfaceRef<TK::IComponentOwner> owner(InterfaceRef<TK::IClipTrack>(sequence->GetTrack(type, 0))->GetClips()[1]);
        EXPECT_EQ(owner->GetComponentChain()->GetComponent(0)->GetParam(0)->GetKeyframeCount(), 2u);
    }
}

TEST(HostProgramClipCommands, TheMaskEditorTakesTheScriptsAnswer) {
    ScratchFolder scratch("clip-mask");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const auto saved = scratch / "out.otio";
    const HostRun run = RunScript(scratch, input, "click 280 300\nanswer ok 10 20 60 70\ncommand 'EMac'\n", saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    const auto bees = InterfaceRef<TK::IClipTrack>(read.project->GetSequence(0)->GetTrack(TK::kMediaType_Video, 0))->GetClips()[1];
    QV::MaskRect rect;
    ASSERT_TRUE(QV::EffectsMasks::GetMask(bees, rect));
    EXPECT_EQ(rect, (QV::MaskRect{10, 20, 60, 70}));
}

}  // namespace

namespace {

// The birthday sample at 20 pixels a second behind a 150-pixel header: The End lies on Video 2
// (y 148 to 204) from 16 s to 18 s, over Group Photo on Video 1 (y 240 to 295) from 15 s to 19 s.
TEST(HostProgramClipCommands, AMulticamGroupMadeFromTheContextMenuShowsTheChosenAngleInTheSavedFile) {
    ScratchFolder scratch("clip-multicam");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const auto saved = scratch / "out.otio";
    const std::string lines =
        "click 490 180\nclick 490 270 shift\n"
        "rdown 490 270\nrup 490 270\nmenu 'EnMC'\n"
        "rdown 490 270\nrup 490 270\nmenu 'MCm2'\n"
        "command 'APnZ'\n";
    const HostRun run = RunScript(scratch, input, lines, saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    auto sequence = read.project->GetSequence(0);
    const auto at = [&](int track) {
        return InterfaceRef<TK::IClipTrackItem>(
            InterfaceRef<TK::IClipTrack>(sequence->GetTrack(TK::kMediaType_Video, track))->GetItemAt(TickTime::FromSeconds(17)));
    };
    ASSERT_TRUE(at(0) && at(1));
    EXPECT_TRUE(at(0)->IsDisabled()) << "angle 1, Group Photo, is off";
    EXPECT_FALSE(at(1)->IsDisabled()) << "angle 2, The End, shows";
    const std::string text = Read(saved);
    EXPECT_NE(text.find("\"multicam\""), std::string::npos);
    EXPECT_NE(text.find("QO.VEXA Geometry"), std::string::npos) << "a shipped pan-and-zoom preset on the first video clip";
}

}  // namespace

namespace {

// The known-scale garden walk with three volume keyframes on its first audio clip (Walk, x 150
// to 250 on the row at y 318 to 373).
TEST(HostProgramClipCommands, TheAudioClipMenuRemovesTheClipsVolumeKeyframes) {
    ScratchFolder scratch("clip-audio-keys");
    const auto plain = hosttest::WriteKnownScaleSample(scratch);
    QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(plain.string());
    ASSERT_TRUE(read.Ok());
    const auto volumeKeys = [](const QV::ProjectFileResult& r) {
        const InterfaceRef<TK::IClipTrack> track(r.project->GetSequence(0)->GetTrack(TK::kMediaType_Audio, 0));
        const InterfaceRef<TK::IComponentOwner> owner(track->GetClips().front());
        return owner->GetComponentChain()->GetComponent(0)->GetParam(0)->GetKeyframes(qormediatypes::kTime_Min,
                                                                                    qormediatypes::kTime_Max);
    };
    {
        const InterfaceRef<TK::IClipTrack> track(read.project->GetSequence(0)->GetTrack(TK::kMediaType_Audio, 0));
        auto* clip = dynamic_cast<TK::ClipTrackItem*>(track->GetClips().front().Get());
        ASSERT_NE(clip, nullptr);
        TK::ClipAttributes a = clip->GetAttributes();
        for (int s : {1, 2, 4}) {
            RL::Keyframe k;
            k.position = TickTime::FromSeconds(s);
            k.value = -3.0 * s;
            a.volume.keyframes.push_back(k);
        }
        clip->SetAttributes(a);
    }
    const auto input = scratch / "keys.otio";
    ASSERT_TRUE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(read.project), input.string()));
    ASSERT_EQ(volumeKeys(QV::ProjectFileReader::ReadFile(input.string())).size(), 3u);
    const auto saved = scratch / "out.otio";
    const HostRun run = RunScript(scratch, input, "click 200 360\nrdown 200 360\nrup 200 360\nmenu 'RmAK'\n", saved);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult result = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(volumeKeys(result).empty());
}

}  // namespace
