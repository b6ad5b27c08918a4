// The media list of the host program: a file imported with 'media import' replaces the selected
// soundtrack clip through the media window's replace command, after the shorter-media question.
#include <gtest/gtest.h>
#include <filesystem>
#include "HostProgramRunner.h"
#include "QV/ProjectFileReader.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;

const std::string kShortWav = std::string(TIMELINE_SOURCE_DIR) + "/samples/media/narration-take2.wav";

// The defaults are what a failed read returns: an empty name and zero times. Times are whole
// ticks, so the tests can compare them exactly, without rounding.
struct SoundtrackClip {
    std::string media;
    std::int64_t start = 0, end = 0;
};

// The first clip of the soundtrack (the third audio track) of a saved project.
SoundtrackClip Soundtrack(const std::filesystem::path& path) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path.string());
    EXPECT_TRUE(read.Ok()) << path;
    // A fatal assertion needs a void function, so this helper records the failure with EXPECT and
    // returns early before it uses a project that was not read.
    if (!read.Ok()) return {};
    // Tracks count from 0 here, so index 2 is the track the script calls A3.
    auto track = InterfaceRef<TK::IClipTrack>(read.project->GetSequence(0)->GetTrack(TK::kMediaType_Audio, 2));
    const auto clips = track->GetClips();
    EXPECT_FALSE(clips.empty());
    if (clips.empty()) return {};
    // Only the file name is kept, so the comparison does not depend on the folder the media lies
    // in.
    auto master = InterfaceRef<TK::IClipTrackItem>(clips.front())->GetChildClip()->GetMasterClip();
    return {std::filesystem::path(master->GetMediaPath()).filename().string(), clips.front()->GetStart().GetTicks(),
            clips.front()->GetEnd().GetTicks()};
}

TEST(HostProgramMedia, AnImportedShorterSoundReplacesTheSelectedSoundtrackClip) {
    ScratchFolder scratch("media-replace");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    const SoundtrackClip before = Soundtrack(input);
    // Both answers are judged against this clip, so a wrong starting point ends the test before
    // the host runs.
    ASSERT_EQ(before.media, "birdsong.wav");
    struct Case {
        const char* answer;
        bool replaced;
    };
    // Each run loads the same input and saves to a file of its own, so the "no" run starts from
    // the unreplaced clip.
    for (const Case& c : {Case{"yes", true}, Case{"no", false}}) {
        SCOPED_TRACE(c.answer);
        const auto saved = scratch / (std::string("out-") + c.answer + ".otio");
        // The order matters: the import leaves its file chosen in the media list, the click
        // selects the clip to replace, and the expect line proves the click hit it. The answer
        // stands before the command because the question must find it waiting when it opens.
        const auto script = scratch.WriteFile("replace.txt", "media import " + kShortWav +
                                                                 "\nclick 300 440\nexpect selection A3:Birdsong\nanswer " +
                                                                 c.answer + "\ncommand 5194\n");
        const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
        // Declining the question is no error: the "no" run must also exit with 0.
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const SoundtrackClip after = Soundtrack(saved);
        EXPECT_EQ(after.start, before.start);
        if (c.replaced) {
            EXPECT_EQ(after.media, "narration-take2.wav");
            EXPECT_LT(after.end, before.end) << "the shorter sound leaves the rest of the place empty";
            // Together with the check above, the new end must lie strictly between the clip's
            // start and its old end.
            EXPECT_GT(after.end, after.start);
        } else {
            EXPECT_EQ(after.media, before.media);
            EXPECT_EQ(after.end, before.end);
        }
    }
}

TEST(HostProgramMedia, MediaLinesThatCannotBeCarriedOutNameTheirLine) {
    ScratchFolder scratch("media-errors");
    const auto input = hosttest::WriteKnownScaleSample(scratch);
    struct Case {
        std::string lines, says;
    };
    const Case cases[] = {
        {"media import " + (scratch / "missing.wav").string() + "\n", "cannot import"},
        {"media import " + scratch.Path().string() + "\n", "a folder"},
        {"media select 'no such media'\n", "no media named 'no such media'"},
        {"media play x\n", "unknown media line"},
        // Nothing chosen in the media list: the media window offers no replacement.
        {"click 300 440\ncommand 5194\n", "disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The leading key puts the failing line second in the script, or third in the last case,
        // where the click comes before the command.
        const auto script = scratch.WriteFile("bad.txt", "key Right\n" + c.lines);
        const HostRun run = RunHost({"--script", script.string(), input.string()}, scratch);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errorText.find("bad.txt:"), std::string::npos) << run.errorText;
        EXPECT_NE(run.errorText.find(c.says), std::string::npos) << run.errorText;
    }
}

}  // namespace
