// Drag and drop through the host program: a script drops a still and a sound file from the
// samples onto empty track space, moves a clip to a later time on another track and saves; the
// saved project holds the new clips with their real lengths and the moved clip at its place.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "HostProgramRunner.h"
#include "QV/ProjectFileReader.h"
#include "RUV/FilterRegistry.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAccess.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrack.h"
#include "TK/ITrackGroup.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;

// Every clip of the saved sequence as "V1 name start-end" (tracks numbered as their headers).
std::string ClipsOf(const std::string& path) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(read.Ok()) << path;
    if (!read.Ok()) return {};
    std::ostringstream out;
    const InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
    for (const auto& [letter, type] : {std::pair{"V", TK::kMediaType_Video}, std::pair{"A", TK::kMediaType_Audio}}) {
        const auto group = sequence->GetTrackGroup(type);
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i)
            for (const auto& item : InterfaceRef<TK::IClipTrack>(group->GetTrack(i))->GetClips()) {
                char times[64];
                std::snprintf(times, sizeof times, " %.2f-%.2f\n", item->GetStart().GetSeconds(), item->GetEnd().GetSeconds());
                out << letter << i + 1 << " "
                    << qorcore::utility::Utf16ToUtf8(InterfaceRef<TK::IClipTrackItem>(item)->GetChildClip()->GetName()) << times;
            }
    }
    return out.str();
}

// The birthday sample at 20 pixels a second behind a 150-pixel header: Video 2 (y 148 to 204)
// holds The End from 16 s to 18 s (x 470 to 510) and is empty after it; Audio 2 (y 205 to 238)
// is empty; Video 1 (y 240 to 295) ends at 19 s.
TEST(HostDragDrop, DroppedFilesAndAMovedClipAreInTheSavedProject) {
    ScratchFolder scratch("drag-drop");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const std::string samples = std::string(TIMELINE_SOURCE_DIR) + "/samples/";
    std::ostringstream script;
    script << "dragfile '" << samples << "titles/summer-title.png' 700 180\nmove 705 180\ndrop 710 180\n"
           << "dragfile '" << samples << "media/birdsong.wav' 700 220\nmove 705 220\ndrop 710 220\n"
           << "down 490 180\nmove 520 200\nmove 590 270\nup 590 270\n";
    const auto scriptFile = scratch.WriteFile("drop.txt", script.str());
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", scriptFile.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    std::string expected = ClipsOf(input.string());
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        const auto at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    // The End leaves Video 2 for Video 1, five seconds later; the still (five seconds) and the
    // sound (its whole minute) land at the drop point, on the frame.
    replace("V2 The End 16.00-18.00\n", "V2 summer-title.png 28.00-33.00\n");
    replace("V1 Group Photo 15.00-19.00\n", "V1 Group Photo 15.00-19.00\nV1 The End 21.00-23.00\n");
    replace("A3 ", "A2 birdsong.wav 28.00-88.00\nA3 ");
    EXPECT_EQ(ClipsOf(saved.string()), expected);
}

// Past the last track (the space above the mix rows, y 50) a dropped movie gets a new video and
// a new audio track; an audio transition dropped on Audio 1's cut at 11 s (x 370) is put there.
TEST(HostDragDrop, AMoviePastTheLastTrackGetsNewTracksAndAnAudioTransitionLandsOnAnAudioCut) {
    ScratchFolder scratch("drag-drop-new-tracks");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const std::string samples = std::string(TIMELINE_SOURCE_DIR) + "/samples/";
    std::ostringstream script;
    script << "dragfile '" << samples << "media/lake-picnic.mp4' 700 50\nmove 705 50\ndrop 710 50\n"
           << "dragtransition 'Constant Power' 360 320\nmove 365 320\ndrop 372 320\n";
    const auto scriptFile = scratch.WriteFile("drop.txt", script.str());
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", scriptFile.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    const InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
    ASSERT_EQ(sequence->GetVideoTrackGroup()->GetTrackCount(), 3);
    const InterfaceRef<TK::ITrack> video3 = sequence->GetVideoTrackGroup()->GetTrack(2);
    const InterfaceRef<TK::ITrack> audio3 = sequence->GetAudioTrackGroup()->GetTrack(2);
    EXPECT_EQ(video3->GetName(), u"Video 3");
    EXPECT_EQ(audio3->GetName(), u"Audio 3");
    for (const auto& track : {video3, audio3}) {
        const auto clips = InterfaceRef<TK::IClipTrack>(track)->GetClips();
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(clips.front()->GetStart().GetSeconds(), 28.0);
    }
    const auto transitions = InterfaceRef<TK::IClipTrack>(sequence->GetAudioTrackGroup()->GetTrack(0))->GetTransitions();
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_LT(transitions.front()->GetStart().GetSeconds(), 11.0);
    EXPECT_GT(transitions.front()->GetEnd().GetSeconds(), 11.0);
}

// A guided step that asks for a drop on the first video track is done by that drop.
TEST(HostDragDrop, ADropThatDoesWhatTheGuidedStepAsksCompletesIt) {
    ScratchFolder scratch("drag-drop-workflow");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const std::string still = std::string(TIMELINE_SOURCE_DIR) + "/samples/titles/birthday-title.png";
    const auto scriptFile = scratch.WriteFile("drop.txt", "workflow start Demo 2054 1507\ndragfile '" + still +
                                                              "' 700 270\nmove 705 270\ndrop 710 270\nexpect workflow 2054 done\n");
    const HostRun run = RunHost({"--script", scriptFile.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_NE(run.outputText.find("workflow step 2054 done by its action (posted)"), std::string::npos) << run.outputText;
}

// In the home editor a still of a subject on one plain colour, dropped on Video 2, is offered
// the keyer; the script's answer decides, and a box it does not answer stops the script there.
TEST(HostDragDrop, InTheHomeEditorAPlainStillIsOfferedTheKeyer) {
    ScratchFolder scratch("drag-drop-keyer");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const std::string still = (scratch / "plain.png").string();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 180);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.9);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.1);
    cairo_rectangle(cr, 100, 50, 120, 80);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, still.c_str());
    cairo_surface_destroy(surface);
    const std::string drop = "dragfile '" + still + "' 700 180\nmove 705 180\ndrop 710 180\n";
    const auto saved = scratch / "out.otio";
    const HostRun keyed = RunHost({"--application-type", "4", "--script", scratch.WriteFile("yes.txt", "answer yes\n" + drop).string(),
                                   "--save", saved.string(), input.string()},
                                  scratch);
    ASSERT_EQ(keyed.exitCode, 0) << keyed.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    const auto clips = InterfaceRef<TK::IClipTrack>(read.project->GetSequence(0)->GetVideoTrackGroup()->GetTrack(1))->GetClips();
    ASSERT_EQ(clips.size(), 2u);
    const auto& effects = TK::AsClipObject(clips.back())->GetAttributes().effects;
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.front().matchName, RUV::kAutoKeyerMatchName);
    const HostRun unanswered =
        RunHost({"--application-type", "4", "--script", scratch.WriteFile("none.txt", drop).string(), input.string()}, scratch);
    EXPECT_NE(unanswered.exitCode, 0);
    EXPECT_NE(unanswered.errorText.find("none.txt:3: the message box \"Keymeld: "), std::string::npos) << unanswered.errorText;
}

TEST(HostDragDrop, AFileThatCannotBeImportedIsRefusedWithItsReason) {
    ScratchFolder scratch("drag-drop-refused");
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    const auto junk = scratch.WriteFile("notes.wav", "not a sound");
    const auto scriptFile = scratch.WriteFile("drop.txt", "dragfile '" + junk.string() + "' 700 220\ndrop 700 220\n");
    const HostRun run = RunHost({"--script", scriptFile.string(), input.string()}, scratch);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorText.find("drop.txt:2: the drop at 700 220 was refused: cannot import " + junk.string()), std::string::npos)
        << run.errorText;
}

}  // namespace
