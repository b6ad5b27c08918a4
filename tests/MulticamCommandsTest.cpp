// Multicam groups and their angles, the random pan-and-zoom preset and the removal of an audio
// clip's keyframes, as the track area's commands carry them out.
#include <filesystem>
#include <fstream>
#include "CommandTestSupport.h"
#include "QV/MUI.h"
#include "QV/Multicam.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "ScratchFile.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/SetClipLinkAction.h"
#include "TrackViewAreaCommander.h"

namespace commandtest {
namespace {

using TK::kMediaType_Audio;
using TK::kMediaType_Video;
using ZAF::FourCC;

bool Off(const InterfaceRef<TK::ClipTrackItem>& clip) { return clip->GetAttributes().disabled; }

// Five clips on four tracks, shared by the group tests. Placing and linking them adds undo steps
// of its own, so the tests compare Steps() with a count they take themselves.
class MulticamCommands : public CommandTest {
protected:
    // Angles on video 1 to 3 over [0, 4) s, the first linked to audio 1; a loose clip at 6 s.
    InterfaceRef<TK::ClipTrackItem> v1, v2, v3, a1, loose;
    void SetUp() override {
        CommandTest::SetUp();
        v1 = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
        v2 = model.Place(kMediaType_Video, 1, Sec(0), Sec(4));
        v3 = model.Place(kMediaType_Video, 2, Sec(0), Sec(4));
        a1 = model.Place(kMediaType_Audio, 0, Sec(0), Sec(4));
        loose = model.Place(kMediaType_Video, 0, Sec(6), Sec(8));
        // The shared number 5 ties a1 to v1. The angle tests depend on it: without the link the
        // sound would have no video clip to follow.
        for (const auto& c : {v1, a1})
            EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(c, 5, 0)));
        MakeShown();
    }
    // True means disabled, in the order v1, v2, v3, a1. So {true, false, true, true} reads as "v2
    // alone is shown".
    std::vector<bool> States() { return {Off(v1), Off(v2), Off(v3), Off(a1)}; }
};

TEST_F(MulticamCommands, AnAngleLeavesOnlyItsClipsEnabledInOneStepAndUndoes) {
    Select({v1, v2, v3, a1});
    // Four ungrouped clips can become a group, so the command is enabled but not yet checked.
    EXPECT_TRUE(Enabled(FourCC("EnMC")));
    EXPECT_FALSE(Ask(FourCC("EnMC")).checked);
    EXPECT_FALSE(Enabled(FourCC("MCm1"))) << "not a group yet";
    // Counted before the grouping, so that grouping is step + 1 and the first change of angle is
    // step + 2.
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("EnMC")));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(Ask(FourCC("EnMC")).checked);
    // Angle indices start at 0 while the commands start at 1: MCm1 shows index 0, which is v1 on
    // the lowest track together with a1, and MCm3 shows index 2, which is v3.
    EXPECT_EQ(QV::Multicam::GetAngleIndex(InterfaceRef<TK::ITrackItem>(a1)), 0) << "audio follows its linked video";
    EXPECT_EQ(QV::Multicam::GetAngleIndex(InterfaceRef<TK::ITrackItem>(v3)), 2);
    for (ZAF::CommandID id : {FourCC("MCm1"), FourCC("MCm2"), FourCC("MCm3")}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(FourCC("MCm4"))) << "three angles";

    // Three clips become disabled, yet the change has to be a single undo step.
    ASSERT_TRUE(Obey(FourCC("MCm2")));
    EXPECT_EQ(Steps(), steps + 2);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(Ask(FourCC("MCm2")).checked);
    EXPECT_FALSE(Ask(FourCC("MCm1")).checked);
    // v1 and a1 share angle 0, so both come back while v2 goes off.
    ASSERT_TRUE(Obey(FourCC("MCm1")));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true, false}));
    // The first undo returns to angle 2, the second to the state just after grouping, where all
    // four clips are enabled. The redo then applies angle 2 again, which leaves angle 3 as a real
    // change for the part below.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true, true}));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(States(), (std::vector<bool>(4, false)));
    ASSERT_TRUE(Redo());
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true, true}));

    // One angle selected switches its whole group; field options are refused for an angle.
    Select({v3});
    EXPECT_FALSE(Enabled(FourCC("Feld")));
    // With just v3 selected, the states of all four clips must still follow.
    ASSERT_TRUE(Obey(FourCC("MCm3")));
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, true}));
    Select({v1, a1});
    EXPECT_TRUE(Ask(FourCC("EnMC")).checked);
    // On a selection that is checked the same command works the other way and takes those clips
    // out of the group.
    ASSERT_TRUE(Obey(FourCC("EnMC")));
    // -1 is the answer for a clip that belongs to no group.
    EXPECT_EQ(QV::Multicam::GetAngleIndex(InterfaceRef<TK::ITrackItem>(v1)), -1) << "left the group";
    // v1 and a1 were disabled by angle 3 and are enabled on leaving. v2 and v3 stay in the group
    // and keep their states, v2 off and v3 shown.
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false, false})) << "those leaving show again";
    // With v1 gone, v2 becomes index 0 and v3 moves from 2 to 1.
    EXPECT_EQ(QV::Multicam::GetAngleIndex(InterfaceRef<TK::ITrackItem>(v3)), 1) << "the group's angles close up";
}

TEST_F(MulticamCommands, SelectionsThatAreNotAllAnglesChangeNothing) {
    Select({v1});
    EXPECT_FALSE(Enabled(FourCC("EnMC"))) << "one track is no group";
    Select({v1, v2});
    ASSERT_TRUE(Obey(FourCC("EnMC")));
    // The loose clip is not a member of the group, and one such clip in the selection is enough to
    // refuse the angle commands.
    Select({v1, v2, loose});
    const auto steps = Steps();
    EXPECT_FALSE(Enabled(FourCC("MCm1")));
    // Obey answers true although the command is disabled, so its result says nothing about a
    // change; the unchanged step count does.
    ASSERT_TRUE(Obey(FourCC("MCm1")));
    EXPECT_EQ(Steps(), steps);
    Select({v1, v2});
    // The first use switches to v2 and adds a step. The second finds v2 shown already, so the
    // total is steps + 1, not + 2.
    ASSERT_TRUE(Obey(FourCC("MCm2")));
    ASSERT_TRUE(Obey(FourCC("MCm2")));
    EXPECT_EQ(Steps(), steps + 1) << "the angle shown already: no step";
}

TEST_F(MulticamCommands, TheGroupIsSavedAndReadBack) {
    Select({v1, v2, v3, a1});
    ASSERT_TRUE(Obey(FourCC("EnMC")));
    // Choosing an angle before saving means the text has to carry the disabled states as well as
    // the group.
    ASSERT_TRUE(Obey(FourCC("MCm3")));
    const auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(model.project));
    ASSERT_TRUE(text);
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadText(*text);
    ASSERT_TRUE(read.Ok()) << read.error->Message();
    // The project read back has objects of its own, so v1 to v3 can't be used on it. Its clips are
    // found by track and time instead; 1 s lies inside the [0, 4) s that every angle covers.
    InterfaceRef<TK::ISequence> sequence(read.project->GetSequence(0));
    auto clipAt = [&](int track) {
        return InterfaceRef<TK::IClipTrack>(sequence->GetTrack(kMediaType_Video, track))->GetItemAt(Sec(1));
    };
    EXPECT_EQ(QV::Multicam::GetAngleIndex(sequence, clipAt(2)), 2);
    EXPECT_EQ(QV::Multicam::GetAngleCount(sequence, clipAt(0)), 3);
    EXPECT_TRUE(InterfaceRef<TK::IClipTrackItem>(clipAt(0))->IsDisabled());
    EXPECT_FALSE(InterfaceRef<TK::IClipTrackItem>(clipAt(2))->IsDisabled());
}

// A presets folder of the test's own, with a picker that takes the index it is told.
class PanAndZoom : public CommandTest {
protected:
    std::filesystem::path folder = testsupport::UniqueScratchPath("pan-and-zoom");
    // One entry for each time the picker is asked, holding the number of files on offer. An empty
    // list shows that the command gave up before choosing.
    std::vector<std::size_t> counts;
    // The picker returns this index as it stands, so a test must keep it below the number of files
    // it expects.
    std::size_t pick = 0;
    void SetUp() override {
        CommandTest::SetUp();
        QV::MUI::SetQuickRoomPresetsLocation(folder.string());
        // The picker is set on the commander class, not on one object, and the lambda holds this
        // fixture's pointer. TearDown has to clear it, or a later test would call into a destroyed
        // fixture.
        Vantrel::TrackViewAreaCommander::SetPresetPicker([this](std::size_t count) {
            counts.push_back(count);
            return pick;
        });
        MakeShown();
    }
    void TearDown() override {
        Vantrel::TrackViewAreaCommander::SetPresetPicker({});
        QV::MUI::SetQuickRoomPresetsLocation({});
        std::error_code error;
        // The overload with an error code doesn't throw, so a test that never made the folder
        // still ends normally.
        std::filesystem::remove_all(folder, error);
        CommandTest::TearDown();
    }
    // A preset file whose geometry has that scale.
    void Preset(const std::string& orientation, const std::string& name, double scale) {
        // The orientation's folder is made on demand. A test that writes no preset for an
        // orientation leaves that folder absent, which is a case of its own below.
        std::filesystem::create_directories(folder / orientation);
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // on disk before a command reads it.
        std::ofstream(folder / orientation / name)
            << R"({"bin": "Presets", "children": [{"bin": "Pan and Zoom", "children": [{"preset": "P", "effects": [)"
            << R"({"name": "Geometry", "match_name": "QO.VEXA Geometry", "params": {"scale": )" << scale << "}}]}]}]}";
    }
    // Adds a still of the given size and places it at [10, 14) s. The insertion goes through an
    // action, so an undo takes the clip off the track again.
    InterfaceRef<TK::ClipTrackItem> Picture(int width, int height, int track = 0) {
        TK::MasterClipInfo info;
        info.name = u"picture";
        info.still = true;
        info.videoDuration = Sec(60);
        info.frameWidth = width;
        info.frameHeight = height;
        auto media = TK::MasterClip::Create(info);
        model.project->AddMasterClip(media);
        auto clip = TK::ClipTrackItem::Create(media, kMediaType_Video, TK::ClipTiming{Sec(10), Sec(14), Sec(0), Sec(4)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&model.Track(kMediaType_Video, track)), clip)));
        return clip;
    }
    // Returns one number for each geometry effect on the clip, and an empty list when there is
    // none. It takes the scale to be the first parameter; at() throws if the effect has no
    // parameters.
    static std::vector<double> Scales(const InterfaceRef<TK::ClipTrackItem>& clip) {
        std::vector<double> out;
        for (const auto& e : clip->GetAttributes().effects)
            if (e.matchName == "QO.VEXA Geometry") out.push_back(e.params.at(0).value);
        return out;
    }
};

TEST_F(PanAndZoom, ThePictureShapeChoosesTheFolderAndThePickIsAmongTheNamedFiles) {
    // The scale tells which file was loaded. 111, 121 and 123 sit in files with a proper name; 199
    // marks those that must never be offered: no number, a number with a leading zero, and a
    // foreign name.
    Preset("Portrait", "Portrait Pan and Zoom 1.fnfpset", 111);
    Preset("Landscape", "Landscape Pan and Zoom 1.fnfpset", 121);
    Preset("Landscape", "Landscape Pan and Zoom 3.fnfpset", 123);
    Preset("Landscape", "Landscape Pan and Zoom.fnfpset", 199);
    Preset("Landscape", "Landscape Pan and Zoom 02.fnfpset", 199);
    Preset("Landscape", "notes.txt", 199);
    // A picture counts as portrait when it is at least as tall as it is wide, so 500 x 500 gets
    // 111. An unknown size of 0 x 0 goes to landscape. The wide case picks index 1 of the files
    // numbered 1 and 3, which gives 123.
    struct Case {
        const char* name;
        int width, height;
        std::size_t pick;
        std::vector<double> scales;
        std::size_t count;
    } cases[] = {
        {"tall picture", 300, 600, 0, {111}, 1},
        {"square picture", 500, 500, 0, {111}, 1},
        {"wide picture, second named file", 800, 450, 1, {123}, 2},
        {"size unknown", 0, 0, 0, {121}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto clip = Picture(k.width, k.height);
        // The sound covers the same time and comes first in the selection, so the command has to
        // find the video clip by its type and not by its place.
        auto sound = model.Place(kMediaType_Audio, 0, Sec(10), Sec(14));
        Select({sound, clip});
        pick = k.pick;
        counts.clear();
        const auto steps = Steps();
        ASSERT_TRUE(Obey(FourCC("APnZ")));
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_EQ(Scales(clip), k.scales);
        EXPECT_TRUE(sound->GetAttributes().effects.empty()) << "the video clip only";
        // Comparing the whole list checks two things: the picker was asked once, and it was
        // offered just the properly named files.
        EXPECT_EQ(counts, std::vector<std::size_t>{k.count});
        // The first undo removes the effect; the other two take off the sound and the picture, so
        // the next case places its clips on empty tracks.
        ASSERT_TRUE(Undo());
        EXPECT_TRUE(Scales(clip).empty());
        ASSERT_TRUE(Undo());
        ASSERT_TRUE(Undo());
    }
}

// Each use gets one step further than the last before it fails: no presets at all, then a
// landscape preset for a tall picture, then a portrait folder whose one file has the wrong
// extension. Obey is true each time, so the step count and the unasked picker carry the proof.
TEST_F(PanAndZoom, WithoutAFolderOrANamedFileNothingHappens) {
    auto clip = Picture(300, 600);
    Select({clip});
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("APnZ"))) << "no presets folder";
    Preset("Landscape", "Landscape Pan and Zoom 1.fnfpset", 121);
    ASSERT_TRUE(Obey(FourCC("APnZ"))) << "no portrait folder";
    Preset("Portrait", "Portrait Pan and Zoom 2.txt", 111);
    ASSERT_TRUE(Obey(FourCC("APnZ"))) << "no named file";
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(counts.empty());
}

TEST_F(PanAndZoom, TheShippedPresetsLoad) {
    QV::MUI::SetQuickRoomPresetsLocation({});
    const std::filesystem::path shipped = QV::MUI::GetQuickRoomPresetsLocation();
    for (const char* orientation : {"Landscape", "Portrait"}) {
        std::vector<std::string> files;
        Vantrel::TrackViewAreaCommander::ListPresetFiles((shipped / orientation).string(), files);
        EXPECT_GE(files.size(), 2u) << orientation;
        // Every file is loaded by itself, so a preset that fails is reported with its name and
        // reason and the others are still tried.
        for (const std::string& file : files) {
            std::string reason;
            EXPECT_TRUE(Vantrel::TrackViewAreaCommander::LoadFilterPresetFile(file, reason)) << file << ": " << reason;
        }
    }
    auto clip = Picture(1920, 1080);
    Select({clip});
    ASSERT_TRUE(Obey(FourCC("APnZ")));
    // Just the number of geometry effects is checked, so the shipped scales may change without
    // breaking this test.
    EXPECT_EQ(Scales(clip).size(), 1u);
}

TEST_F(MulticamCommands, RemovingAudioKeyframesTakesThemAllFromTheLinkedAudioInOneStep) {
    // A copy is edited and set as a whole through one action; changing the copy alone leaves the
    // clip as it was.
    TK::ClipAttributes a = a1->GetAttributes();
    for (int s : {0, 1, 3}) {
        RL::Keyframe k;
        k.position = Sec(s);
        // Gives 0, -6 and -18 at 0, 1 and 3 s.
        k.value = -6.0 * s;
        a.volume.keyframes.push_back(k);
    }
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipAttributesAction::Create(a1, a)));
    const auto command = Vantrel::TrackViewAreaCommander::kRemoveAudioKeyframesCommand;
    // v2 is linked to nothing, so there is no sound whose keyframes could go.
    Select({v2});
    EXPECT_FALSE(Enabled(command)) << "no audio";
    Select({v1, a1});
    EXPECT_TRUE(Enabled(command));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(command));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(a1->GetAttributes().volume.keyframes.empty());
    EXPECT_FALSE(Enabled(command)) << "none left";
    // One undo must bring back all three keyframes, as they were removed in one step.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(a1->GetAttributes().volume.keyframes.size(), 3u);
}

}  // namespace
}  // namespace commandtest
