// Drag and drop on a whole panel: clips moved by dragging them, files, transitions and other
// data dropped on the tracks, what the drag shows while it runs, and what a drop that ends early
// leaves behind.
#include <cairo.h>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include "DragAndDropEditor.h"
#include "EditorController.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "ModelSnapshot.h"
#include "InputTestSupport.h"
#include "ModelTestSupport.h"
#include "ORV/ToolsTip.h"
#include "NotifyDragGroupMessages.h"
#include "PanelTestSupport.h"
#include "QV/ExecuteAction.h"
#include "QV/GeneralPreferences.h"
#include "QV/FeaturePreferences.h"
#include "QV/MarkerActions.h"
#include "QV/ParewayManager.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/RichTitleEditManager.h"
#include "ScratchFile.h"
#include "TK/IAudioTrack.h"
#include "TK/IClipTrack.h"
#include "TK/Backend.h"
#include "TK/IMarkers.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"
#include "TK/ModelAccess.h"
#include "TK/ITrackGroup.h"
#include "TimelineView.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "RUV/FilterRegistry.h"
#include "TK/IFilterPreset.h"
#include "YM/IFilterModule.h"
#include "YM/TransitionModule.h"
#include "ZAF/ActiveView.h"
#include "ZAF/Application.h"
#include "ZAF/Cursor.h"
#include "ZAF/DataObject.h"
#include "ZAF/EventInjector.h"
#include "ZAF/MessageBox.h"
#include "qorcore/threads/WorkerPool.h"
#include "TK/ClipTrackItem.h"
#include "ZUN/ApplicationType.h"
#include "qorui/utility/ModKeys.h"

namespace {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// The trailing slash lets file names be appended directly, as in kSamples + "media/birdsong.wav".
// The string alone names a directory, which one test drops as something that cannot be imported.
const std::string kSamples = std::string(TIMELINE_SOURCE_DIR) + "/samples/";

// The birthday sample at 20 pixels a second from time zero behind a 150-pixel header, in a
// 1280 by 480 panel: Video 2 at y 148 to 204 holds The End from 16 s to 18 s (x 470 to 510),
// Audio 2 lies at y 205 to 238 (empty), Video 1 at y 240 to 295 ends at 19 s (x 530), Audio 1
// at y 296 to 350.
struct DragDrop : paneltest::PanelFixture {
    // Holds the copy of the sample with changed view settings that SetUp writes and reads back, so
    // the sample itself stays as it is.
    testsupport::ScratchFile file{"drag-drop.otio"};
    InterfaceRef<TK::Project> read;
    InterfaceRef<TK::ISequence> sequence;
    InterfaceRef<ORV::IORVView> view;
    // Filled by OpenPanel together with view. SetUp asserts that it is not null because the
    // helpers below dereference it without a check.
    Vantrel::TimelineHandler* panel = nullptr;
    // Read when the fixture object is constructed, before SetUp and the test body, so it holds the
    // type from before a test switches to 4 or 5. TearDown puts it back.
    std::int32_t savedType = ZUN::GetApplicationType();

    // What other tests may have left in the process and would stop a drag or a drop here: a
    // guided step (only one lets clips be dragged out), input kept to a workflow's views, a host
    // mode that refuses drops, best-scenes mode, a title being edited, held buttons or keys.
    static void ResetProcessState() {
        LD::LodestepManager::SetAvailable(true);
        LD::LodestepManager::Instance()->Reset();
        ZAF::ActiveView::Reset();
        ZAF::ActiveView::SetRestricting(false);
        ZAF::WULApplication::Instance().Reset();
        QV::Pareway::GetParewayManagerInstance()->Shutdown();
        QV::RichTitles::RichTitleEditManager::Instance().Reset();
        qorui::utility::SetCurrentMouseButtons(ZAF::kMouseButtonNone);
        qorui::utility::SetCurrentModKeys(0);
    }
    void SetUp() override {
        // Runs before the base fixture's SetUp so that the panel is built and laid out with
        // leftover state already cleared.
        ResetProcessState();
        PanelFixture::SetUp();
        nlohmann::json json;
        std::ifstream(kSamples + "birthday-party.otio") >> json;
        // The three properties set here fix how time maps to x: x = 150 + seconds / 0.05. So 16 s
        // lies at 150 + 320 = 470, and x 710 means (710 - 150) * 0.05 = 28 s. The pixel positions
        // in the tests depend on them, and so do the expected times.
        auto& properties = json["metadata"]["qv"]["sequence"]["properties"];
        properties["TL.SQHeaderWidth"] = {{"int32", 150}};
        properties["TL.SQTimePerPixel"] = {{"double", 0.05}};
        properties["TL.SQVisibleBaseTime"] = {{"ticks", 0}};
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadFile opens it below.
        std::ofstream(file.Path()) << json.dump();
        QV::ProjectFileResult result = QV::ProjectFileReader::ReadFile(file.Path());
        ASSERT_TRUE(result.Ok());
        read = result.project;
        project = read;
        QV::SetProject(InterfaceRef<TK::IProject>(read));
        sequence = read->GetSequence(0);
        panel = OpenPanel(view, 1280, 480);
        ASSERT_NE(panel, nullptr);
        panel->OnSequenceOpened(sequence);
        // Work queued by opening the sequence is run and the windows are updated first, because
        // the tests send raw panel coordinates and need the rows in place.
        loop.RunUntilIdle();
        ZAF::SubView::UpdateAllWindows();
    }
    void TearDown() override {
        // A test that stopped at a failed assertion can leave a drag running. It is ended here
        // while the panel still exists.
        if (ZAF::EventInjector::IsDragging()) ZAF::EventInjector::DragLeave();
        ResetProcessState();
        ZUN::SetApplicationType(savedType);
        // The fixture lets go of its view before the base TearDown runs; panel must not be used
        // after this.
        view.Reset();
        PanelFixture::TearDown();
    }
    // Goes through the current timeline view on each call instead of keeping a pointer, so a test
    // gets the area that is in place at that moment.
    Vantrel::TrackViewArea& Area() { return *panel->GetCurrentTimelineView()->GetTrackViewArea(); }
    Vantrel::DragAndDropEditor& Dnd() { return Area().GetEditorController()->GetDragAndDropEditor(); }
    // Tests compare this text whole, before and after a gesture. An imported file stays in the
    // project when its drop is undone, so tests that undo file drops either compare Tracks()
    // instead or import the file beforehand.
    std::string Snapshot() { return modeltest::DescribeProject(*read, {false, false}); }
    std::size_t UndoCount() { return read->GetUndoJournal().GetUndoCount(); }
    std::u16string Status() { return panel->GetCurrentTimelineView()->GetStatusText(); }
    // The clips of a track as "name start-end" in seconds.
    std::string Clips(const TK::MediaType& type, std::int32_t index) {
        // The index counts from zero within one media type, so Video 1 is 0 and Video 2 is 1. An
        // empty track gives an empty string, and "; " follows the last clip too, which is why the
        // expected texts end with it.
        const InterfaceRef<TK::IClipTrack> track(sequence->GetTrackGroup(type)->GetTrack(index));
        std::string out;
        for (const auto& item : track->GetClips()) {
            const InterfaceRef<TK::IClipTrackItem> clip(item);
            char times[64];
            // Two decimals keep the expected texts short; a time that falls between hundredths, as
            // frame positions at 29.97 do, appears rounded.
            std::snprintf(times, sizeof times, " %.2f-%.2f; ", item->GetStart().GetSeconds(), item->GetEnd().GetSeconds());
            out += qorcore::utility::Utf16ToUtf8(clip->GetChildClip()->GetName()) + times;
        }
        return out;
    }
    // Every track of the sequence with its clips, one a line.
    std::string Tracks() {
        // Describes the tracks and leaves the project's list of imported files out, so it can be
        // compared across the undo of a file drop.
        std::string out;
        for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio})
            for (std::int32_t i = 0; i < sequence->GetTrackGroup(type)->GetTrackCount(); ++i)
                out += qorcore::utility::Utf16ToUtf8(sequence->GetTrackGroup(type)->GetTrack(i)->GetName()) + ": " +
                       Clips(type, i) + "\n";
        return out;
    }
    // Presses, moves to the halfway point and then to the target, but does not release. From (490,
    // 180) to (590, 270) the first move goes to (540, 225). The caller has to end the drag, with
    // MouseUp to drop or with Escape to cancel.
    void Drag(ZAF::Point from, ZAF::Point to) {
        ZAF::EventInjector::MouseDown(*panel, from);
        ZAF::EventInjector::MouseMove(*panel, ZAF::Point{(from.x + to.x) / 2, (from.y + to.y) / 2});
        ZAF::EventInjector::MouseMove(*panel, to);
    }
    // Plays a complete drag from outside the panel: enter, one move a pixel to the right, then the
    // drop back at the given point. Points are in panel coordinates and are converted for the
    // injector. The result is what DropAt returns, and a false there can still come with an
    // effect, as with the online items further down.
    bool DropData(std::shared_ptr<ZAF::DataObject> data, ZAF::Point at, ZAF::KeyModifiers mods = 0) {
        ZAF::EventInjector::DragEnterAt(panel->ClientToScreen(at), data, mods);
        ZAF::EventInjector::DragOverAt(panel->ClientToScreen(ZAF::Point{at.x + 1, at.y}), mods);
        return ZAF::EventInjector::DropAt(panel->ClientToScreen(at), mods);
    }
    static std::shared_ptr<ZAF::DataObject> Files(std::vector<std::string> paths) {
        auto data = std::make_shared<ZAF::DataObject>();
        data->Set(ZAF::kDataTypeName_Files, std::move(paths));
        return data;
    }
};

// Each case starts from the same project because the loop ends by undoing the move. Undo, redo and
// undo again are run so that the step has to work in both directions, with a consistency check of
// the model after the moves.
TEST_F(DragDrop, AClipDraggedToAnotherTimeOrTrackMovesInOneUndoStep) {
    struct Case {
        const char* name;
        ZAF::Point to;
        const char* video1;
        const char* video2;
    };
    // Moves land on whole frames (29.97 a second); a dropped clip takes the playhead along.
    const Case cases[] = {
        {"later on another track", {590, 270}, "Happy Birthday, Mia! 0.00-3.00; Cake 3.00-11.00; Games (fast) 11.00-15.00; "
                                               "Group Photo 15.00-19.00; The End 21.00-23.00; ",
         ""},
        {"later on its track", {640, 180}, nullptr, "The End 23.48-25.48; "},
    };
    // Expected times follow from the pixels: 490 to 590 is 100 pixels or 5 s, taking 16 s to 21 s;
    // 490 to 640 is 7.5 s, which asks for 23.5 s and ends on a frame printed as 23.48.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Snapshot();
        const std::string video1 = Clips(TK::kMediaType_Video, 0);
        const std::size_t steps = UndoCount();
        Drag({490, 180}, c.to);
        // The drag must have been started by the panel as its source, not merely be passing over
        // it. Kind 1 is the clip kind, and 0 below means that no drag is being handled.
        EXPECT_TRUE(ZAF::EventInjector::IsSourceDragging());
        EXPECT_EQ(Dnd().GetDragKind(), 1);
        ZAF::EventInjector::MouseUp(*panel, c.to);
        EXPECT_FALSE(ZAF::EventInjector::IsDragging());
        EXPECT_EQ(Dnd().GetDragKind(), 0);
        EXPECT_EQ(UndoCount(), steps + 1);
        // A null video1 in the case means that the track has to read as it did before the drag.
        EXPECT_EQ(Clips(TK::kMediaType_Video, 0), c.video1 ? c.video1 : video1);
        EXPECT_EQ(Clips(TK::kMediaType_Video, 1), c.video2);
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Snapshot(), before);
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(read)));
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Snapshot(), before);
        // Lets the panel catch up with the undo before the next case presses on the clip at its
        // old place.
        loop.RunUntilIdle();
    }
}

TEST_F(DragDrop, AMoveThePlacementRefusesOrThatIsCancelledChangesNothing) {
    const std::string before = Snapshot();
    const std::size_t steps = UndoCount();
    // A video clip over an audio row: not allowed, and the drop there changes nothing.
    Drag({490, 180}, {600, 320});
    // An empty group reference is how the area says that nothing would be placed here. y 320 lies
    // on Audio 1, between 296 and 350.
    EXPECT_EQ(Area().GetDropGroupFeedback(), Vantrel::TrackViewArea::GroupRef{});
    ZAF::EventInjector::MouseUp(*panel, ZAF::Point{600, 320});
    EXPECT_EQ(Snapshot(), before);
    // Escape cancels a drag that would have been accepted.
    Drag({490, 180}, {540, 180});
    // 50 pixels later is 18.5 s on the same track, a place that is accepted. Checking the feedback
    // first shows that the cancel below stops a move that would have happened.
    EXPECT_TRUE(Area().GetDropGroupFeedback());
    ZAF::EventInjector::KeyDown(0x1B);
    EXPECT_FALSE(ZAF::EventInjector::IsDragging());
    EXPECT_EQ(Dnd().GetDragKind(), 0);
    EXPECT_FALSE(Dnd().IsGroupDragActive());
    EXPECT_EQ(Snapshot(), before);
    // Compared with the count from the start of the test, so neither the refused drop nor the
    // cancelled drag may leave an undo step.
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(DragDrop, DroppedFilesBecomeClipsWithTheirRealLengthsAndAnUnreadableFileChangesNothing) {
    const std::size_t steps = UndoCount();
    // x 710 is 28 s. A still gets 5 s, so it ends at 33 s, while the sound keeps its own 60 s and
    // ends at 88 s.
    ASSERT_TRUE(DropData(Files({kSamples + "titles/birthday-title.png"}), {710, 180}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), "The End 16.00-18.00; birthday-title.png 28.00-33.00; ");
    ASSERT_TRUE(DropData(Files({kSamples + "media/birdsong.wav"}), {710, 220}));
    EXPECT_EQ(Clips(TK::kMediaType_Audio, 1), "birdsong.wav 28.00-88.00; ");
    EXPECT_EQ(UndoCount(), steps + 2);
    modeltest::ExpectConsistent(read);

    const std::string before = Snapshot();
    // The number of master clips is checked separately so that a file imported without ending up
    // on a track would be noticed.
    const std::size_t masters = read->MasterClips().size();
    testsupport::ScratchFile junk("not-media.wav");
    std::ofstream(junk.Path()) << "not a sound";
    // The lists are an unreadable file alone, a good photo followed by the unreadable file, and a
    // directory. The second shows that a drop is all or nothing: group.jpg must not be imported
    // either.
    for (const std::vector<std::string>& files : {std::vector<std::string>{junk.Path()},
                                                  std::vector<std::string>{kSamples + "photos/group.jpg", junk.Path()},
                                                  std::vector<std::string>{kSamples}}) {
        EXPECT_FALSE(DropData(Files(files), {710, 180}));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(read->MasterClips().size(), masters);
        // In each list the entry that cannot be imported is the last, so files.back() is the name
        // to look for in the status text.
        EXPECT_NE(qorcore::utility::Utf16ToUtf8(Status()).find("cannot import " + files.back()), std::string::npos)
            << qorcore::utility::Utf16ToUtf8(Status());
    }
}

TEST_F(DragDrop, ADropThatEndsEarlyEndsTheDragEverywhere) {
    // Has to exist before the drag begins in order to count the stop messages. Exactly one is
    // expected below, so a failed drop may neither skip the message nor send it twice.
    paneltest::Recorder<Vantrel::NotifyStopDragGroupMessage> stops(Vantrel::TimelineHandler::GetPanelStation());
    testsupport::ScratchFile junk("junk.png");
    std::ofstream(junk.Path()) << "junk";
    auto data = Files({junk.Path()});
    // The events are sent one at a time instead of through DropData because the state in the
    // middle of the drag is checked as well.
    ZAF::EventInjector::DragEnterAt(panel->ClientToScreen(ZAF::Point{700, 180}), data, 0);
    ZAF::EventInjector::DragOverAt(panel->ClientToScreen(ZAF::Point{705, 180}), 0);
    // Entering with an unreadable file still starts a file drag, kind 9; the failure comes with
    // the drop.
    EXPECT_EQ(Dnd().GetDragKind(), 9);
    EXPECT_FALSE(Status().empty());
    EXPECT_FALSE(ZAF::EventInjector::DropAt(panel->ClientToScreen(ZAF::Point{705, 180}), 0));
    EXPECT_EQ(Dnd().GetDragKind(), 0);
    // The timer, the drop group, the edit feedback and the stop message are separate pieces of
    // drag state, so each is checked by itself after the failed drop.
    EXPECT_FALSE(Area().IsRestTimerArmed());
    EXPECT_FALSE(Area().GetDropGroupFeedback());
    EXPECT_TRUE(Area().GetEditFeedback().empty());
    EXPECT_EQ(stops.got.size(), 1u);
    // The command target override went with the drag.
    EXPECT_NE(ZAF::Commander::GetTarget(), static_cast<ZAF::Commander*>(panel->GetCurrentTimelineView()));
}

TEST_F(DragDrop, EachDragDataTypeStartsItsKindWithTheFirstMatchWinning) {
    struct Case {
        std::vector<const char*> types;
        std::int32_t kind;
    };
    // Payload for the data types that get no special one in the loop below. It is limited to
    // master clips with video.
    auto masters = std::make_shared<Vantrel::DragAndDropEditor::MasterClipList>();
    for (const auto& m : read->MasterClips())
        if (m->HasMediaType(TK::kMediaType_Video)) masters->emplace_back(m);
    // Kinds as the rows use them: 1 clips and local templates, 2 effects, 3 effect presets, 4 a
    // transition, 5 a theme, 6 online content, 7 an online theme, 8 online effects, 9 files, 10 a
    // movie look, 0 nothing. Rows with two types settle which one wins: a theme with files stays
    // 5, whereas online clip art with files becomes 9.
    const std::vector<Case> cases = {
        {{ZAF::kDataTypeName_MovieThemeSelection}, 5},
        {{ZAF::kDataTypeName_OnlineMovieThemeSelection}, 7},
        {{ZAF::kDataTypeName_OnlineEffectItemSelection}, 8},
        {{ZAF::kDataTypeName_Files}, 9},
        {{ZAF::kDataTypeName_EmbeddedTMAssets}, 9},
        {{ZAF::kDataTypeName_OnlineClipArtSelection}, 6},
        {{ZAF::kDataTypeName_OnlineTitleTemplateSelection}, 6},
        {{ZAF::kDataTypeName_OnlineRichTitleTemplateSelection}, 6},
        {{ZAF::kDataTypeName_MasterClipVector}, 1},
        {{ZAF::kDataTypeName_ClipArtSelection}, 1},
        {{ZAF::kDataTypeName_MossaryItemsSelection}, 1},
        {{ZAF::kDataTypeName_TitleTemplateSelection}, 1},
        {{ZAF::kDataTypeName_RichTitleTemplateSelection}, 1},
        // Scores with master clips are online content, not clips.
        {{ZAF::kDataTypeName_MasterClipVector, ZAF::kDataTypeName_TonvaleScores}, 6},
        {{ZAF::kDataTypeName_MasterClipVector, ZAF::kDataTypeName_OnlineTonvaleScoreSelection}, 6},
        {{ZAF::kDataTypeName_FilterVector}, 2},
        {{ZAF::kDataTypeName_FilterPresetVector}, 3},
        {{ZAF::kDataTypeName_MovieLooksFilterPreset, ZAF::kDataTypeName_MovieLooksFilterName}, 10},
        {{ZAF::kDataTypeName_Transition}, 4},
        // A movie look outranks a transition; themes do not stop a file drag.
        {{ZAF::kDataTypeName_MovieLooksFilterPreset, ZAF::kDataTypeName_Transition}, 10},
        {{ZAF::kDataTypeName_MovieThemeSelection, ZAF::kDataTypeName_Files}, 5},
        {{ZAF::kDataTypeName_OnlineClipArtSelection, ZAF::kDataTypeName_Files}, 9},
        {{ZAF::kDataTypeName_TakeVideo}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        // A new data object for each case, since types left over from an earlier row would take
        // part in the match.
        auto data = std::make_shared<ZAF::DataObject>();
        std::string label;
        for (const char* type : c.types) {
            label += std::string(type) + " ";
            // Copied into a std::string so that the comparisons below look at the characters of
            // the type name and not at pointer values.
            const std::string t = type;
            // Files, effects, presets and transitions get payloads of their own kind. Other names,
            // the theme and online ones among them, carry the master clip list, so their kind has
            // to come from the type name.
            if (t == ZAF::kDataTypeName_Files) data->Set(t, std::vector<std::string>{kSamples + "photos/group.jpg"});
            else if (t == ZAF::kDataTypeName_FilterVector)
                data->Set(t, Vantrel::DragAndDropEditor::EffectList{YM::FilterModule::Create(TK::ClipEffect{u"Blur", "Blur", {}})});
            else if (t == ZAF::kDataTypeName_FilterPresetVector || t == ZAF::kDataTypeName_MovieLooksFilterPreset)
                data->Set(t, Vantrel::DragAndDropEditor::PresetList{
                                 TK::FilterPreset::Create(u"Soft", {TK::ClipEffect{u"Blur", "Blur", {}}})});
            else if (t == ZAF::kDataTypeName_Transition)
                data->Set(t, ZAF::TransitionDragRecord{InterfaceRef<qorcore::classref::Unknown>(
                                                           YM::TransitionModule::Create(u"Cross Dissolve")),
                                                       TK::kMediaType_Video});
            else if (t == ZAF::kDataTypeName_MovieLooksFilterName) data->Set(t, Utf16String(u"Look"));
            else if (t == ZAF::kDataTypeName_TakeVideo || t == ZAF::kDataTypeName_TonvaleScores) data->Set(t, true);
            else data->Set(t, *masters);
        }
        SCOPED_TRACE(label);
        // Entering alone must settle the kind; no move over a track is sent. The leave afterwards
        // has to bring it back to 0, which also clears the way for the next row.
        ZAF::EventInjector::DragEnterAt(panel->ClientToScreen(ZAF::Point{700, 180}), data, 0);
        EXPECT_EQ(Dnd().GetDragKind(), c.kind);
        ZAF::EventInjector::DragLeave();
        EXPECT_EQ(Dnd().GetDragKind(), 0);
    }
}

// The drop returns false and leaves the project alone, so its result does not tell the sender
// anything. The answer is the taken flag in the record.
TEST_F(DragDrop, DroppedOnlineThemesAndEffectsTellTheSenderTheyWereTaken) {
    for (const char* type : {ZAF::kDataTypeName_OnlineMovieThemeSelection, ZAF::kDataTypeName_OnlineEffectItemSelection}) {
        SCOPED_TRACE(type);
        auto data = std::make_shared<ZAF::DataObject>();
        // A default record goes into the data object, and the test reads the flag back from that
        // same object after the drop. The data therefore has to be kept past the drop.
        data->Set(type, ZAF::OnlineItemDragRecord{});
        const std::string before = Snapshot();
        EXPECT_FALSE(DropData(data, ZAF::Point{700, 180}));
        EXPECT_TRUE(data->Get<ZAF::OnlineItemDragRecord>(type)->Get().taken);
        EXPECT_EQ(Dnd().GetDragKind(), 0);
        EXPECT_EQ(Snapshot(), before);
    }
}

// The same keys mean different things under application types 4 and 5, so each row sets the type,
// the keys and the target together. With Alt the direction counts as well: from x 490, a target of
// 540 is later and one of 440 is earlier.
TEST_F(DragDrop, ThePlacementShowsItsModeByStatusTextAndCursor) {
    struct Case {
        std::int32_t applicationType;
        ZAF::KeyModifiers mods;
        ZAF::Point to;
        const char16_t* status;
        ZAF::Cursor::ID cursor;
    };
    const Case cases[] = {
        {5, 0, {540, 180}, u"Drop in track to Insert. Use Ctrl to enable Overwrite.", ZAF::Cursor::kZAFOverlay},
        {5, ZAF::kModifierControl, {540, 180}, u"Drop in track to Insert. Use Alt to enable rearranging, limiting the tracks that shift.",
         ZAF::Cursor::kZAFInsert},
        {4, 0, {540, 270}, u"Drop in track to Insert.", ZAF::Cursor::kZAFInsert},
        {4, ZAF::kModifierAlt, {540, 180}, u"Drag later within the same tracks to rearrange, shifting only those tracks.",
         ZAF::Cursor::kRearrangeLeft},
        {4, ZAF::kModifierAlt, {440, 180}, u"Drag earlier within the same tracks to rearrange, shifting only those tracks.",
         ZAF::Cursor::kRearrangeRight},
        {4, ZAF::kModifierControl, {540, 180}, u"Drop in track to Overwrite.", ZAF::Cursor::kZAFOverlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qorcore::utility::Utf16ToUtf8(c.status));
        // Set before the button goes down so that the whole gesture runs under one type. TearDown
        // restores the old one.
        ZUN::SetApplicationType(c.applicationType);
        // The events are written out because Drag() takes no modifier keys. The press, both moves
        // and the mode they select must see the same keys.
        ZAF::EventInjector::MouseDown(*panel, ZAF::Point{490, 180}, ZAF::kMouseButtonLeft, c.mods);
        // The first move stays on the clip's own row, for instance at x 515 on the way to 540, and
        // the second goes to the target row.
        ZAF::EventInjector::MouseMove(*panel, ZAF::Point{(490 + c.to.x) / 2, 180}, c.mods);
        ZAF::EventInjector::MouseMove(*panel, c.to, c.mods);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(ZAF::Cursor::Current(), c.cursor);
        // Cancelling instead of dropping leaves The End at x 470 to 510, where the next row
        // presses again. It must also clear the status text.
        ZAF::EventInjector::KeyDown(0x1B);
        EXPECT_TRUE(Status().empty());
    }
}

TEST_F(DragDrop, FilesInOverwriteModeShowTheOverwriteCursor) {
    for (const auto& [mods, cursor] : {std::pair{ZAF::KeyModifiers{0}, ZAF::Cursor::kZAFOverlay},
                                       std::pair{ZAF::KeyModifiers{ZAF::kModifierControl}, ZAF::Cursor::kZAFInsert}}) {
        // Uses the enter and over events of a drag from outside, where the panel sees no mouse
        // press. The keys are passed with both events.
        ZAF::EventInjector::DragEnterAt(panel->ClientToScreen(ZAF::Point{700, 180}), Files({kSamples + "photos/group.jpg"}), mods);
        ZAF::EventInjector::DragOverAt(panel->ClientToScreen(ZAF::Point{710, 180}), mods);
        EXPECT_EQ(ZAF::Cursor::Current(), cursor);
        EXPECT_EQ(Status(), mods ? u"Drop in track to Insert." : u"Drop in track to Insert. Use Ctrl to enable Overwrite.");
        // Leaving without a drop places no clip, so both rounds run over the same tracks.
        ZAF::EventInjector::DragLeave();
    }
}

TEST_F(DragDrop, ATransitionDroppedOnACutIsAppliedInOneStep) {
    const std::size_t steps = UndoCount();
    const InterfaceRef<TK::IClipTrack> track(sequence->GetTrackGroup(TK::kMediaType_Video)->GetTrack(0));
    // The track may hold transitions already, so the test compares with this count instead of
    // expecting a fixed number.
    const std::size_t transitions = track->GetTransitionCount();
    auto data = std::make_shared<ZAF::DataObject>();
    data->Set(ZAF::kDataTypeName_Transition,
              ZAF::TransitionDragRecord{InterfaceRef<qorcore::classref::Unknown>(YM::TransitionModule::Create(u"Cross Dissolve")),
                                        TK::kMediaType_Video});
    // The cut between Cake and Games at 11 s (x 370).
    EXPECT_TRUE(DropData(data, {372, 270}));
    EXPECT_EQ(track->GetTransitionCount(), transitions + 1);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Dnd().GetDragKind(), 0);
    modeltest::ExpectConsistent(read);
    // Not on an audio row.
    EXPECT_FALSE(DropData(data, {372, 320}));
    EXPECT_EQ(UndoCount(), steps + 1);
}

TEST_F(DragDrop, AnEffectDroppedOnAClipIsAppliedToItInOneStep) {
    const std::vector<std::string> names = RUV::FilterRegistry::Instance().FilterNames();
    // Must come before names.front(), which is undefined for an empty list.
    ASSERT_FALSE(names.empty());
    const auto module = RUV::FilterRegistry::Instance().FindFilter(names.front());
    ASSERT_TRUE(module);
    auto data = std::make_shared<ZAF::DataObject>();
    data->Set(ZAF::kDataTypeName_FilterVector, Vantrel::DragAndDropEditor::EffectList{module});
    const std::size_t steps = UndoCount();
    const std::string before = Snapshot();
    // Empty track space takes no effect.
    EXPECT_FALSE(DropData(data, {700, 180}));
    EXPECT_EQ(Snapshot(), before);
    // The End, on Video 2.
    ZAF::EventInjector::DragEnterAt(panel->ClientToScreen(ZAF::Point{480, 180}), data, 0);
    EXPECT_EQ(Status(), u"Drop onto a clip to apply the effect.");
    EXPECT_TRUE(ZAF::EventInjector::DropAt(panel->ClientToScreen(ZAF::Point{490, 180}), 0));
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_NE(Snapshot(), before);
    EXPECT_TRUE(Status().empty());
    modeltest::ExpectConsistent(read);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DragDrop, AnAppliedEffectIsFollowedByTheHostsCommands) {
    const auto module = RUV::FilterRegistry::Instance().FindFilter(RUV::FilterRegistry::Instance().FilterNames().front());
    auto data = std::make_shared<ZAF::DataObject>();
    data->Set(ZAF::kDataTypeName_FilterVector, Vantrel::DragAndDropEditor::EffectList{module});
    // Stands in as the command target and keeps the ids in the order they arrive, so the
    // comparison below checks the order as well as the set. With a title being edited, HsRT has to
    // come before ApPa.
    inputtest::CommandRecorder commands;
    QV::RichTitles::RichTitleEditManager& titles = QV::RichTitles::RichTitleEditManager::Instance();
    struct Case {
        const char* what;
        ZAF::Point at;
        bool editingTitle;
        std::vector<ZAF::CommandID> commands;
    };
    // The first two rows drop on the same clip without an undo between them, so the second effect
    // goes onto a clip that already has one. The refused drop must send nothing even though a
    // title is being edited.
    const std::vector<Case> cases = {
        {"applied", {480, 180}, false, {ZAF::FourCC("ApPa")}},
        {"applied while a title is edited", {480, 180}, true, {ZAF::FourCC("HsRT"), ZAF::FourCC("ApPa")}},
        {"refused on empty space", {700, 180}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        titles.SetEditingInProgress(c.editingTitle);
        // Set again for each case because a drag puts its own override on the command target. The
        // ids are cleared after that, so only commands from this drop are counted.
        ZAF::Commander::SetTarget(&commands);
        commands.ids.clear();
        DropData(data, c.at);
        EXPECT_EQ(commands.ids, c.commands);
    }
    // The recorder is a local object, so the target must stop pointing at it before the test
    // returns.
    ZAF::Commander::SetTarget(nullptr);
}

TEST_F(DragDrop, InBestScenesModeADroppedClipGetsItsSectionsInTheDropsUndoStep) {
    ZUN::SetApplicationType(4);
    QV::Pareway::ParewayManager& pareway = *QV::Pareway::GetParewayManagerInstance();
    // The imported file stays in the project after an undo: import it once first.
    ASSERT_TRUE(DropData(Files({kSamples + "photos/group.jpg"}), ZAF::Point{700, 180}));
    // Takes the clip back but leaves photos/group.jpg imported. Without this first round the
    // snapshot taken before a drop would lack the file, and the comparison after undo would fail.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
    for (const bool mode : {false, true}) {
        SCOPED_TRACE(mode ? "best-scenes mode" : "plain");
        pareway.SetParewayMode(mode);
        const std::size_t steps = UndoCount();
        const std::string before = Snapshot();
        ASSERT_TRUE(DropData(Files({kSamples + "photos/group.jpg"}), ZAF::Point{700, 180}));
        EXPECT_EQ(UndoCount(), steps + 1);
        // A drop leaves the new clip selected, so the selection is the way to get hold of it
        // without knowing its track position.
        const auto dropped = InterfaceRef<TK::ITrackItemGroup>(sequence->GetSelection())->GetItemsOfMediaType(TK::kMediaType_Video);
        ASSERT_EQ(dropped.size(), 1u);
        // A five-second still has one block of the rule: one section.
        EXPECT_EQ(pareway.GetTrimmableSections(dropped.front()).size(), mode ? 1u : 0u);
        // Kept so that the redo can be compared with the state right after the drop, and not just
        // with any changed state.
        const std::string after = Snapshot();
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Snapshot(), before);
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Snapshot(), after);
        // The sections have to come back with the redo, looked up through the item taken before
        // the undo. That is what makes them part of the drop's own step.
        EXPECT_EQ(pareway.GetTrimmableSections(dropped.front()).size(), mode ? 1u : 0u);
        // Leaves the track free at 27.5 s for the second round, which drops at the same point with
        // best-scenes mode on.
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
    }
}

TEST_F(DragDrop, ADroppedStillWithAPlainBackgroundOffersTheKeyer) {
    testsupport::ScratchFile plain("plain-background.png");
    {
        // Draws a 320 by 180 picture: one flat green with a red disc in the middle. The disc has
        // radius 50 around (160, 90), covering x 110 to 210 and y 40 to 140, so the border is
        // green on all four sides.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 180);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.1, 0.8, 0.2);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.1);
        // 6.3 is slightly more than a full turn of about 6.283 radians, so the circle closes
        // without a gap.
        cairo_arc(cr, 160, 90, 50, 0, 6.3);
        cairo_fill(cr);
        // The drawing context is finished first, then the surface is written out, and the surface
        // is released last because the writing still needs it.
        cairo_destroy(cr);
        cairo_surface_write_to_png(s, plain.Path().c_str());
        cairo_surface_destroy(s);
    }
    const InterfaceRef<TK::IProperties> prefs(TK::GetBackend());
    // Clears both remembered settings, the one that suppresses the question and the answer stored
    // with it. It runs before the cases, before the undone drop at the end, and once more when the
    // test finishes so that no remembered answer stays behind.
    const auto rememberNothing = [&] {
        TK::SetPropertyValue(prefs, qorcore::utility::ImmutableString(QV::kPrefsDoNotShowApplyAutoKeyerWarning), false, true);
        TK::SetPropertyValue(prefs, qorcore::utility::ImmutableString(QV::kPrefsDoNotShowApplyAutoKeyerAction), std::int32_t{0}, true);
    };
    rememberNothing();
    ZUN::SetApplicationType(4);
    struct Case {
        const char* what;
        std::string file;
        ZAF::Point at;
        int answer;  // 1 yes, 2 yes and do not ask again, 0 no
        // When false no answer is queued, and the list of shown boxes must stay empty. keyed is
        // separate because a remembered yes applies the keyer without asking.
        bool asked;
        bool keyed;
    };
    // Video 2 is above the lowest video track; Video 1 is the lowest.
    const std::vector<Case> cases = {
        {"a plain still, yes", plain.Path(), {700, 180}, 1, true, true},
        {"a plain still, no", plain.Path(), {700, 180}, 0, true, false},
        {"a photo", kSamples + "photos/group.jpg", {700, 180}, 1, false, false},
        {"a title on a gradient", kSamples + "titles/birthday-title.png", {700, 180}, 1, false, false},
        {"on the lowest track", plain.Path(), {700, 260}, 1, false, false},
        {"yes, and do not ask again", plain.Path(), {700, 180}, 2, true, true},
        {"the remembered yes", plain.Path(), {700, 180}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZAF::MessageBoxAnswers::Reset();
        // The first argument is yes or no, the second is the tick for not asking again. Answer 2
        // therefore becomes a yes with the tick set.
        if (c.asked) ZAF::MessageBoxAnswers::PushAnswer(c.answer != 0, c.answer == 2);
        const std::size_t steps = UndoCount();
        ASSERT_TRUE(DropData(Files({c.file}), c.at));
        const auto dropped = InterfaceRef<TK::ITrackItemGroup>(sequence->GetSelection())->GetItemsOfMediaType(TK::kMediaType_Video);
        ASSERT_EQ(dropped.size(), 1u);
        // The still is looked at on a worker; the question follows through the UI loop.
        EXPECT_TRUE(ZAF::MessageBoxAnswers::Shown().empty());
        // The worker has to finish before the loop is drained, since its result is what puts the
        // question on the loop. The other way round the loop could run empty before there is
        // anything to handle.
        qorcore::threads::WorkerPool::Instance().WaitIdle();
        loop.RunUntilIdle();
        ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(ZAF::MessageBoxAnswers::Shown().front().caption, L"Keymeld");
        }
        const auto& effects = TK::AsClipObject(dropped.front())->GetAttributes().effects;
        // The empty check guards front() for clips without effects. The keyer has to be the first
        // effect, not merely one of them.
        EXPECT_EQ(!effects.empty() && effects.front().matchName == RUV::kAutoKeyerMatchName, c.keyed);
        // The keyer is a step of its own, after the drop's.
        EXPECT_EQ(UndoCount(), steps + (c.keyed ? 2 : 1));
        // The loop that follows takes back one step or two, depending on whether the keyer was
        // applied, so the next case finds the same place free.
        modeltest::ExpectConsistent(read);
        while (UndoCount() > steps) ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
    }
    // A drop undone before its still was looked at asks nothing.
    ZAF::MessageBoxAnswers::Reset();
    rememberNothing();
    ASSERT_TRUE(DropData(Files({plain.Path()}), ZAF::Point{700, 180}));
    // The UI loop has not run since the drop, so the question cannot have been shown yet. When the
    // worker's result is handled below, the clip is already off the track.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    loop.RunUntilIdle();
    EXPECT_TRUE(ZAF::MessageBoxAnswers::Shown().empty());
    ZAF::MessageBoxAnswers::Reset();
    rememberNothing();
}

TEST_F(DragDrop, ADropPastTheLastTrackAddsTheTracksItNeedsInTheSameUndoStep) {
    struct Case {
        const char* what;
        std::string file;  // empty: The End is dragged there
        // Track counts expected after the drop, with narration and soundtrack included in the
        // audio count. The project starts with 2 video and 4 audio tracks, so a still or a moved
        // clip gives 3 and 4, and a sound gives 2 and 5.
        std::int32_t videoTracks, audioTracks;
        // Null in video3 or audio3 skips the check of that track. Which one is set also decides
        // whether a video or an audio row is looked up below.
        const char* video3;
        const char* audio3;
    };
    const Case cases[] = {
        {"a still", kSamples + "titles/birthday-title.png", 3, 4, "birthday-title.png 28.00-33.00; ", nullptr},
        {"a sound", kSamples + "media/birdsong.wav", 2, 5, nullptr, "birdsong.wav 28.00-88.00; "},
        {"a moved clip", "", 3, 4, "The End 23.48-25.48; ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Tracks();
        const std::size_t steps = UndoCount();
        if (c.file.empty()) {
            // y 50 lies above Video 2, whose top is at 148. The sound is dropped in the same
            // space, yet its new track has to appear among the audio tracks.
            Drag({490, 180}, {640, 50});
            ZAF::EventInjector::MouseUp(*panel, ZAF::Point{640, 50});
        } else {
            ASSERT_TRUE(DropData(Files({c.file}), {710, 50}));
        }
        // The panel picks up the added track while the loop runs, and the row lookup below needs
        // that to have happened.
        loop.RunUntilIdle();
        EXPECT_EQ(UndoCount(), steps + 1);
        EXPECT_EQ(sequence->GetVideoTrackGroup()->GetTrackCount(), c.videoTracks);
        EXPECT_EQ(sequence->GetAudioTrackGroup()->GetTrackCount(), c.audioTracks);
        if (c.video3) {
            EXPECT_EQ(Clips(TK::kMediaType_Video, 2), c.video3);
        }
        if (c.audio3) {
            // Above the regular audio tracks, below narration and soundtrack, in the sound's layout.
            EXPECT_EQ(Clips(TK::kMediaType_Audio, 2), c.audio3);
            const auto track = sequence->GetAudioTrackGroup()->GetTrack(2);
            EXPECT_EQ(track->GetName(), u"Audio 3");
            EXPECT_EQ(InterfaceRef<TK::IAudioTrack>(track)->GetChannelType(), TK::kChannelType_Mono);
            // The narration track moves down by one, from index 2 to 3, because the new track goes
            // in before it.
            EXPECT_EQ(sequence->GetNarrationTrack()->GetIndex(), 3);
        }
        if (c.file.empty()) {
            EXPECT_EQ(Clips(TK::kMediaType_Video, 1), "");
        }
        // The new row is there to drop on.
        EXPECT_NE(Area().GetVideoTrackTypeViewArea()->FindTrackView(
                      c.video3 ? Vantrel::TrackTypeViewArea::kKindVideo : Vantrel::TrackTypeViewArea::kKindAudio, 2),
                  nullptr);
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        // Tracks() also lists track names, so the undo has to remove the added track itself and
        // not just empty it.
        EXPECT_EQ(Tracks(), before);
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(read)));
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Tracks(), before);
        loop.RunUntilIdle();
    }
}

TEST_F(DragDrop, DroppedVideoWithSoundIsLinkedOnlyWithItself) {
    // The sample's clips use the link ids a new selection starts from.
    ASSERT_TRUE(DropData(Files({kSamples + "media/lake-arrival.mp4"}), {710, 180}));
    const InterfaceRef<TK::IClipTrack> video2(sequence->GetVideoTrackGroup()->GetTrack(1));
    // Any time inside the clip will do; 29 s is one second after the drop position of x 710, which
    // is 28 s.
    const auto dropped = video2->GetItemAt(TickTime::FromSeconds(29));
    ASSERT_TRUE(dropped);
    const InterfaceRef<TK::ITrackItemGroup> linked(sequence->GetLinkedItems(dropped, true));
    // The picture and its own sound. Had the drop reused link ids of clips already in the
    // sequence, those would be counted here too.
    ASSERT_EQ(linked->GetItemCount(), 2u);
    for (const auto& item : linked->GetItems()) EXPECT_EQ(item->GetStart(), TickTime::FromSeconds(28));
    modeltest::ExpectConsistent(read);
}

TEST_F(DragDrop, WithBeatMarkersDroppedAndMovedClipsStartOnTheNearestBeat) {
    struct Case {
        const char* what;
        std::vector<double> beats;
        bool move;  // The End dragged 7.5 s later, else a still dropped at 28 s on Video 2
        const char* video2;
    };
    // The wanted start is 28 s for the still. Beats at 26 and 31 are 2 and 3 s away, so 26 wins;
    // 25 and 31 are both 3 s away and the earlier is taken. The moved clip aims at 23.5 s and goes
    // to the beat at 26. The length stays: a 5 s still from 26 ends at 31.
    const Case cases[] = {
        {"no beats", {}, false, "The End 16.00-18.00; birthday-title.png 28.00-33.00; "},
        {"the nearer beat", {26, 31}, false, "The End 16.00-18.00; birthday-title.png 26.00-31.00; "},
        {"the earlier of two as near", {25, 31}, false, "The End 16.00-18.00; birthday-title.png 25.00-30.00; "},
        {"a later beat", {31}, false, "The End 16.00-18.00; birthday-title.png 31.00-36.00; "},
        {"a move", {26}, true, "The End 26.00-28.00; "},
    };
    const InterfaceRef<TK::IMarkers> markers(InterfaceRef<TK::IMarkerOwner>(sequence)->GetMarkers());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double beat : c.beats) ASSERT_TRUE(QV::MarkerActions::AddBeatMarker(markers, TickTime::FromSeconds(beat), TickTime(0)));
        const std::string before = Tracks();
        // Counted after the beats were added, so that one step more means the drop alone, and the
        // undo below takes back the drop and leaves the beats.
        const std::size_t steps = UndoCount();
        if (c.move) {
            Drag({490, 180}, {640, 180});
            ZAF::EventInjector::MouseUp(*panel, ZAF::Point{640, 180});
        } else {
            ASSERT_TRUE(DropData(Files({kSamples + "titles/birthday-title.png"}), {710, 180}));
        }
        EXPECT_EQ(Clips(TK::kMediaType_Video, 1), c.video2);
        EXPECT_EQ(UndoCount(), steps + 1);
        modeltest::ExpectConsistent(read);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Tracks(), before);
        // A case without beats has nothing to remove, so the call and its assertion are skipped.
        // The others must clear their beats, or those would attract the clip of the next case.
        if (!c.beats.empty()) {
            ASSERT_TRUE(QV::MarkerActions::RemoveAllBeatMarkers(markers));
        }
        loop.RunUntilIdle();
    }
}

// What the guided workflow's manager hears on its station.
struct WorkflowHeard : qorcore::messaging::Listener {
    std::vector<std::string> got;
    // Listens from construction on. The test creates it after the workflow state is set, so
    // messages caused by that setup are not recorded.
    WorkflowHeard() { qorcore::messaging::AddListener(qorcore::messaging::StationName(LD::kStation_Manager), this); }
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        // The two checks are independent, and each matching message adds its own entry, so a drop
        // that sends too much shows up as a longer list.
        if (qorcore::messaging::MessageCast<LD::LDStepDoneMessage>(m)) got.push_back("step done");
        if (const auto* d = qorcore::messaging::MessageCast<LD::LDDragNDropDoneMessage>(m))
            got.push_back(d->done ? "drop done" : "drop not done");
    }
};

TEST_F(DragDrop, AfterADropTheGuidedWorkflowHearsWhetherTheStepWasDone) {
    struct Case {
        // The step number decides what counts as a hit. Step 1504 is met on Video 2 but stays
        // silent on Video 1, while 1507 answers "drop not done" on Video 2 and is met past the
        // last track. Silence and "drop not done" are different results.
        std::uint32_t step;
        // Matters for step 3001, where the same drop gives "drop not done" under one name and
        // nothing under the other.
        const wchar_t* workflow;
        ZAF::Point at;
        bool effect;  // a blur preset dropped on the clip there, else a still
        const char* heard;
    };
    // Video 2 at y 180 is index 1, Video 1 at y 270 index 0, the space past the last track (y 50)
    // index 2 without a row.
    const Case cases[] = {
        {1504, L"", {710, 180}, false, "step done"},
        {1504, L"", {710, 270}, false, ""},
        {2054, L"", {710, 270}, false, "drop done"},
        {1956, L"", {710, 50}, false, "drop done"},
        {2157, L"", {710, 180}, false, "drop done"},
        {1755, L"", {400, 270}, false, "drop done"},
        {1507, L"", {710, 180}, false, "drop not done"},
        {1507, L"", {710, 50}, false, "drop done"},
        {3001, L"SkyReplacement", {710, 180}, false, "drop not done"},
        {3001, L"GlassPan", {710, 180}, false, ""},
        {1961, L"", {400, 270}, true, "drop done"},
        {9999, L"", {710, 180}, false, ""},
    };
    LD::LodestepManager& workflow = *LD::LodestepManager::Instance();
    auto blur = std::make_shared<ZAF::DataObject>();
    blur->Set(ZAF::kDataTypeName_FilterPresetVector,
              Vantrel::DragAndDropEditor::PresetList{
                  TK::FilterPreset::Create(u"Soft", {TK::ClipEffect{u"Fast Blur", "QO.VEXA Fast Blur", {}}})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::string before = Tracks();
        // Starts from a clean manager so that a step completed by an earlier row, which may have
        // the same number, does not count for this one.
        workflow.Reset();
        workflow.SetActive(true);
        workflow.SetWorkflowStepID(c.step);
        workflow.SetCurrentWorkflowName(c.workflow);
        WorkflowHeard heard;
        ASSERT_TRUE(DropData(c.effect ? blur : Files({kSamples + "titles/birthday-title.png"}), c.at));
        // The loop is drained before the recorder is read, so that messages still waiting on it
        // are counted too.
        loop.RunUntilIdle();
        // An empty text in the case means that no message may arrive; otherwise exactly one has
        // to, with nothing before or after it.
        EXPECT_EQ(heard.got, c.heard[0] ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
        // A done drop completes the step; a drop that missed leaves it running.
        const bool done = std::string(c.heard) == "drop done" || std::string(c.heard) == "step done";
        EXPECT_EQ(workflow.WasStepDone(c.step), done);
        // The workflow is switched off before the undo, so taking the drop back does not happen
        // inside a guided step.
        workflow.Reset();
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(read)));
        EXPECT_EQ(Tracks(), before);
        loop.RunUntilIdle();
    }
}

TEST_F(DragDrop, DroppedSoundTakesTheChannelLayoutOfItsTrackAndTheFileKeepsIt) {
    // birdsong.wav is mono: on the stereo Audio 2 it is mapped to stereo; past the last track it
    // gets a mono track of its own and stays as it is.
    ASSERT_TRUE(DropData(Files({kSamples + "media/birdsong.wav"}), {710, 220}));
    ASSERT_TRUE(DropData(Files({kSamples + "media/birdsong.wav"}), {710, 50}));
    loop.RunUntilIdle();
    const auto mapOf = [&](const InterfaceRef<TK::ISequence>& s, std::int32_t track) {
        const InterfaceRef<TK::IClipTrack> t(s->GetAudioTrackGroup()->GetTrack(track));
        const auto clips = t->GetClips();
        // Returns -2 when the track does not hold exactly one clip. That keeps a missing clip
        // apart from -1, the value of a clip whose channels are not remapped.
        return clips.size() == 1 ? TK::AsClipObject(clips.front())->GetAttributes().channelMap : -2;
    };
    EXPECT_EQ(mapOf(sequence, 1), TK::kChannelType_Stereo);
    EXPECT_EQ(mapOf(sequence, 2), -1);
    testsupport::ScratchFile saved("drag-drop-channels.otio");
    ASSERT_TRUE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(read), saved.Path()));
    // Reading the saved file into a second project checks the written data itself; the first
    // project would still hold the right values in memory.
    const QV::ProjectFileResult again = QV::ProjectFileReader::ReadFile(saved.Path());
    ASSERT_TRUE(again.Ok());
    const InterfaceRef<TK::ISequence> reread = again.project->GetSequence(0);
    EXPECT_EQ(mapOf(reread, 1), TK::kChannelType_Stereo);
    EXPECT_EQ(mapOf(reread, 2), -1);
    EXPECT_EQ(InterfaceRef<TK::IAudioTrack>(reread->GetAudioTrackGroup()->GetTrack(2))->GetChannelType(), TK::kChannelType_Mono);
    EXPECT_EQ(InterfaceRef<TK::IAudioTrack>(reread->GetAudioTrackGroup()->GetTrack(1))->GetChannelType(), TK::kChannelType_Stereo);
}

TEST_F(DragDrop, ADropOfMovingPicturesOffersTheToolsTipUntilItWasSeen) {
    const InterfaceRef<TK::IProperties> prefs(TK::GetBackend());
    const qorcore::utility::ImmutableString shownKey(QV::kPrefsFotalineTooltipShown), countKey(QV::kPrefsFotalineTooltipShownCount);
    // Both settings are kept here and written back at the end, because the test changes them in
    // the shared backend.
    const bool oldShown = TK::GetPropertyValue(prefs, shownKey, false);
    const std::int32_t oldCount = TK::GetPropertyValue(prefs, countKey, std::int32_t(0));
    TK::SetPropertyValue(prefs, shownKey, false, false);
    TK::SetPropertyValue(prefs, countKey, std::int32_t(0), false);
    ORV::ToolsTipRecorder tips;
    // A still has nothing for the tools.
    ASSERT_TRUE(DropData(Files({kSamples + "titles/birthday-title.png"}), {710, 180}));
    EXPECT_TRUE(tips.Shown().empty());
    // x 1000 is 42.5 s, clear of the still that now covers 28 to 33 s on the same track.
    ASSERT_TRUE(DropData(Files({kSamples + "media/lake-arrival.mp4"}), {1000, 180}));
    ASSERT_EQ(tips.Shown().size(), 1u);
    EXPECT_EQ(tips.Shown()[0].tipID, 0x4D43616Cu);
    EXPECT_EQ(tips.Shown()[0].header, u"Explore Tools");
    EXPECT_EQ(tips.Shown()[0].third, u"Auto-extract candid photo moments from your video clips.");
    EXPECT_EQ(tips.Shown()[0].time, 4500u);
    // Showing the tip has to record both things: that it was seen, and the count going from 0 to
    // 1. The next drop depends on the first, a later session on the second.
    EXPECT_TRUE(TK::GetPropertyValue(prefs, shownKey, false));
    EXPECT_EQ(TK::GetPropertyValue(prefs, countKey, std::int32_t(0)), 1);
    // Seen: not again; nor in a later session once seen three times.
    ASSERT_TRUE(DropData(Files({kSamples + "media/lake-arrival.mp4"}), {1000, 270}));
    // Imitates a later session: the seen flag is cleared while the count stands at 3, so the count
    // alone has to hold the tip back.
    TK::SetPropertyValue(prefs, shownKey, false, false);
    TK::SetPropertyValue(prefs, countKey, std::int32_t(3), false);
    ASSERT_TRUE(DropData(Files({kSamples + "media/lake-arrival.mp4"}), {1000, 270}));
    EXPECT_EQ(tips.Shown().size(), 1u);
    // A moved clip is no drop of media.
    TK::SetPropertyValue(prefs, countKey, std::int32_t(0), false);
    Drag({490, 180}, {600, 180});
    ZAF::EventInjector::MouseUp(*panel, ZAF::Point{600, 180});
    EXPECT_EQ(tips.Shown().size(), 1u);
    TK::SetPropertyValue(prefs, shownKey, oldShown, false);
    TK::SetPropertyValue(prefs, countKey, oldCount, false);
}

// Times are read from the loop's own clock, so the expected durations are exact and do not depend
// on the speed of the machine.
TEST_F(DragDrop, TheClipMoveAnimationTakesFiftyStepsOnTheTestClockAndMovesAudioRows) {
    Vantrel::TrackViewArea& area = Area();
    using Node = Vantrel::ClipMoveUIFeedbackNode;
    std::vector<std::shared_ptr<Node>> nodes;
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        auto node = std::make_shared<Node>();
        node->mediaType = type;
        node->trackIndex = 0;
        node->startColumn = 100;
        node->distance = 50;
        nodes.push_back(node);
        // Gives the row the picture that the animation slides. The checks on the audio row show it
        // is there after this call and gone after EndClipMoveAnimation.
        area.PrepareTrackAnimation(type, 0, 50);
    }
    // The audio rows are found through the area reached by GetVideoTrackTypeViewArea as well; the
    // kind argument tells them apart.
    const auto* audioRow = area.GetVideoTrackTypeViewArea()->FindTrackView(Vantrel::TrackTypeViewArea::kKindAudio, 0);
    ASSERT_NE(audioRow, nullptr);
    EXPECT_TRUE(audioRow->GetContentView()->GetAnimationImage().IsImageValid());
    const std::int64_t start = loop.NowMs();
    area.AnimateClipMoveFeedback(nodes);
    // 50 steps of 5 ms make 250 ms. The node distance of 50 does not set the duration, since the
    // run without nodes at the end takes just as long.
    EXPECT_EQ(loop.NowMs() - start, 250);
    area.EndClipMoveAnimation();
    EXPECT_FALSE(audioRow->GetContentView()->GetAnimationImage().IsImageValid());
    // A ripple delete's rows slide on the same clock and the model is left to the delete.
    ZAF::EventInjector::Click(*panel, ZAF::Point{300, 270});
    const std::string before = Snapshot();
    const std::int64_t ripple = loop.NowMs();
    area.AnimateRippleDelete(sequence->GetSelection());
    EXPECT_EQ(loop.NowMs() - ripple, 250);
    // The animation only draws. Removing the clip and closing the gap is the job of the delete
    // itself, so the project must read the same here.
    EXPECT_EQ(Snapshot(), before);
    // No nodes: still 50 steps of 5 ms, nothing drawn.
    const std::int64_t again = loop.NowMs();
    area.AnimateClipMoveFeedback({});
    EXPECT_EQ(loop.NowMs() - again, 250);
}

}  // namespace
