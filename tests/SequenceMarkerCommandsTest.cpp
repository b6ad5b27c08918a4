// The sequence marker commands of the timeline view: add at the frame-aligned playhead, go to
// the next and previous one, clear one or all; each change one undo step.
#include "CommandTestSupport.h"
#include "QV/MarkerActions.h"
#include "RUV/SequenceMarkers.h"
#include "TK/IMarkers.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"

namespace commandtest {
namespace {

// Sends marker commands by their four-character id to a shown sequence holding one video clip from
// 0 to 10 s. Dialogs, message boxes and menus take their answers from queues, so a test has to
// queue an answer before it sends the command that asks.
class SequenceMarkerCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(10));
        MakeShown();
        // The answers and the lists of what was shown are static and outlive a test, so they are
        // emptied both before and after each one; a leftover answer would otherwise reach the next
        // test's dialog.
        ZAF::MessageBoxAnswers::Reset();
        ZAF::DialogAnswers::Reset();
        ZAF::MenuAnswers::Clear();
    }
    void TearDown() override {
        ZAF::MessageBoxAnswers::Reset();
        ZAF::DialogAnswers::Reset();
        ZAF::MenuAnswers::Clear();
        CommandTest::TearDown();
    }
    // Disc markers have a collection of their own, apart from the one Markers() returns, so the
    // two counts never mix.
    InterfaceRef<TK::IMarkers> Disc() const {
        return InterfaceRef<TK::IDVDMarkerOwner>(InterfaceRef<TK::ISequence>(model.sequence))->GetDVDMarkers();
    }
    // Counts everything shown since the last reset, which here means since SetUp.
    static std::size_t Boxes() { return ZAF::MessageBoxAnswers::Shown().size(); }
    static std::size_t Dialogs() { return ZAF::DialogAnswers::Shown().size(); }
    // Queues an accepted dialog with its field values in order, such as name and then comment for
    // the marker editor. A cancelled dialog is queued with MessageBoxAnswers::PushAnswer(false,
    // false) instead.
    static void Ok(std::vector<std::string> values) { ZAF::PushAnswer(ZAF::QueuedAnswer{true, 0, true, false, "", std::move(values)}); }
    RUV::Player& Player() { return *view->GetSequencePlayer(); }
    // A stop takes the engine a moment.
    void Settle() {
        // Gives up without a word after 50 rounds, 1000 in loop time, so a test that depends on
        // the stop has to check IsStopped() itself.
        for (int i = 0; i < 50 && !Player().IsStopped(); ++i) qorcore::loop::UILoop::Instance().Advance(20);
    }
    InterfaceRef<TK::IMarkers> Markers() const {
        return InterfaceRef<TK::IMarkerOwner>(InterfaceRef<TK::ISequence>(model.sequence))->GetMarkers();
    }
    // The sequence markers as pairs of ticks and name, which the tests can compare whole. Beat
    // markers are left out, being of another kind.
    std::vector<std::pair<std::int64_t, Utf16String>> Listed() const {
        std::vector<std::pair<std::int64_t, Utf16String>> out;
        for (const auto& m : Markers()->GetMarkersOfKind(TK::MarkerKind::kSequence)) out.emplace_back(m->GetTime().GetTicks(), m->GetName());
        return out;
    }
};

}  // namespace

TEST_F(SequenceMarkerCommands, AddsAtTheFrameAlignedPlayheadOncePerFrame) {
    const std::size_t steps0 = Steps();
    // A third of the way into frame 30, so the marker is expected at the frame's start and not at
    // the playhead.
    const TickTime between = Frames(30) + Frames(1) / 3;
    SetPlayhead(between);
    ASSERT_TRUE(Obey(FourCC("SSMU")));
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::int64_t, Utf16String>>{{Frames(30).GetTicks(), u""}}));
    EXPECT_EQ(Steps(), steps0 + 1);
    // Inside the same frame, and on the frame itself, no second marker comes.
    ASSERT_TRUE(Obey(FourCC("SSMU")));
    SetPlayhead(Frames(30));
    // The command still counts as obeyed, but neither the list nor the undo steps grow.
    ASSERT_TRUE(Obey(FourCC("SSMX")));
    EXPECT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Steps(), steps0 + 1);
    // Numbered ones take the lowest free number.
    for (int f : {40, 50}) {
        SetPlayhead(Frames(f));
        ASSERT_TRUE(Obey(FourCC("SSMX")));
    }
    // Frames 40 and 50 got "1" and "2"; the marker at frame 30 has an empty name and uses up no
    // number, so 3 is the next free one.
    EXPECT_EQ(Listed().back().second, u"2");
    EXPECT_EQ(RUV::SequenceMarkers::NextFreeNumber(Markers()), 3);
    // Takes back only the marker at frame 50, as each add is a step of its own: 3 markers, then 2,
    // then 3 again.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Listed().size(), 2u);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(SequenceMarkerCommands, GoToIsStrictAndClearTakesOneOrAll) {
    for (int f : {10, 20, 30}) {
        SetPlayhead(Frames(f));
        ASSERT_TRUE(Obey(FourCC("SSMU")));
    }
    struct Step {
        ZAF::CommandID id;
        std::int64_t from, to;  // frames
    };
    const Step steps[] = {
        {FourCC("GSMX"), 10, 20},  // a marker at the start is not next
        {FourCC("GSMX"), 25, 30},
        {FourCC("GSMX"), 30, 30},  // none after: nothing moves
        {FourCC("GSMP"), 20, 10},
        {FourCC("GSMP"), 10, 10},
    };
    for (const Step& s : steps) {
        // Each row places the playhead itself, so no row depends on where the one before it ended.
        SetPlayhead(Frames(s.from));
        ASSERT_TRUE(Obey(s.id));
        // With nothing to go to, the command is still obeyed and the playhead keeps its place.
        EXPECT_EQ(Playhead(), Frames(s.to)) << s.id << " from " << s.from;
    }
    const std::size_t steps0 = Steps();
    SetPlayhead(Frames(20));
    ASSERT_TRUE(Obey(FourCC("CSMC")));
    EXPECT_EQ(Listed().size(), 2u);
    SetPlayhead(Frames(21));
    ASSERT_TRUE(Obey(FourCC("CSMC")));  // no marker there: nothing
    // One step for the marker at frame 20 and none for the try at frame 21.
    EXPECT_EQ(Steps(), steps0 + 1);
    ASSERT_TRUE(Obey(FourCC("CSMA")));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Steps(), steps0 + 2) << "clearing all is one step";
    // Brings back the two markers that the last command took, not the one at frame 20, whose
    // removal is an earlier step.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(SequenceMarkerCommands, AnAddOnAMarkerEditsItWhileStoppedAndDoesNothingWhilePlaying) {
    SetPlayhead(Frames(10));
    ASSERT_TRUE(Obey(FourCC("SSMU")));
    const std::size_t steps0 = Steps();
    Player().StartPlayback();
    ASSERT_FALSE(Player().IsStopped());
    // Obeyed without effect: an answer need not be queued, because nothing may ask for one.
    ASSERT_TRUE(Obey(FourCC("SSMU")));
    EXPECT_EQ(Dialogs(), 0u) << "no editor while playing";
    Player().StopPlayback();
    // The editor opens only when the player has stopped, so the stop has to be complete before the
    // next add.
    Settle();
    // Playback may have moved the playhead off the marker, and the add edits only a marker it
    // stands on.
    SetPlayhead(Frames(10));
    Ok({"Intro", "the first scene"});
    ASSERT_TRUE(Obey(FourCC("SSMX")));
    ASSERT_EQ(Dialogs(), 1u);
    const auto marker = QV::MarkerActions::GetMarker(Markers(), Frames(10));
    EXPECT_EQ(marker->GetName(), u"Intro");
    EXPECT_EQ(marker->GetComment(), u"the first scene");
    EXPECT_EQ(Listed().size(), 1u);
    // The name and the comment change together in one step.
    EXPECT_EQ(Steps(), steps0 + 1);
    // Cancelled, the editor changes nothing.
    ZAF::MessageBoxAnswers::PushAnswer(false, false);
    ASSERT_TRUE(Obey(FourCC("EdSM")));
    EXPECT_EQ(Steps(), steps0 + 1);
    // The cancelled editor left no step, so this undoes the accepted edit. The marker itself
    // stays, with the empty name it was added with.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(QV::MarkerActions::GetMarker(Markers(), Frames(10))->GetName(), u"");
}

// Frames 5 and 12 get the numbers 5 and 2. Frame 8 asks for 5 again, frame 9 gives no number and
// frame 11 cancels, so those three leave the list as it was.
TEST_F(SequenceMarkerCommands, NumberedMarkersAskANumberAndAreVisitedAndClearedFromTheirList) {
    struct Case {
        std::int64_t frame;
        const char* answer;  // null: cancel
        bool added;
    };
    // A number in use is refused with a message; so is one that is not a number.
    for (const Case& c : {Case{5, "5", true}, Case{8, "5", false}, Case{9, "x", false}, Case{11, nullptr, false}, Case{12, "2", true}}) {
        SCOPED_TRACE(c.frame);
        const std::size_t before = Listed().size();
        SetPlayhead(Frames(c.frame));
        if (c.answer) Ok({c.answer});
        else ZAF::MessageBoxAnswers::PushAnswer(false, false);
        // A refused number brings up a message after the dialog, so its answer is queued second. A
        // cancel is refused silently and needs only one answer.
        if (c.answer && !c.added) ZAF::MessageBoxAnswers::PushAnswer(true, false);
        ASSERT_TRUE(Obey(FourCC("SSMN")));
        EXPECT_EQ(Listed().size(), before + (c.added ? 1 : 0));
        // Shown() still holds the boxes of earlier rows, so this checks all of them so far: none
        // may have come up without a queued answer.
        for (const auto& box : ZAF::MessageBoxAnswers::Shown()) EXPECT_TRUE(box.answered);
        for (const auto& dialog : ZAF::DialogAnswers::Shown()) EXPECT_TRUE(dialog.answered);
    }
    SetPlayhead(Frames(0));
    // The menu entry is picked by the marker's number, not by its position in the list.
    ZAF::MenuAnswers::Push("5");
    ASSERT_TRUE(Obey(FourCC("GSMN")));
    EXPECT_EQ(Playhead(), Frames(5));
    // No entry is picked, so both markers remain.
    ZAF::MenuAnswers::Push("none");
    ASSERT_TRUE(Obey(FourCC("CSMN")));
    EXPECT_EQ(Listed().size(), 2u);
    ZAF::MenuAnswers::Push("2");
    ASSERT_TRUE(Obey(FourCC("CSMN")));
    // Number 2 at frame 12 is gone and number 5 at frame 5 is left.
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::int64_t, Utf16String>>{{Frames(5).GetTicks(), u"5"}}));
}

TEST_F(SequenceMarkerCommands, DiscMarkersStopAt99AndACancelledEditorTakesTheNewOneBack) {
    // 98 held: one more comes; 99 held: the message and nothing.
    for (int f = 1; f <= 98; ++f) ASSERT_TRUE(RUV::SequenceMarkers::AddDVDMarker(Disc(), Frames(100 + f), TK::MarkerKind::kDiscScene));
    // The 98 markers lie on frames 101 to 198, so frames 20 and 30 are free and only the count can
    // stop an add.
    SetPlayhead(Frames(20));
    EXPECT_TRUE(Enabled(FourCC("SSDM")));
    ASSERT_TRUE(Obey(FourCC("SSDM")));
    EXPECT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 99u);
    SetPlayhead(Frames(30));
    ZAF::MessageBoxAnswers::PushAnswer(true, false);
    ASSERT_TRUE(Obey(FourCC("SMDM")));
    EXPECT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 99u);
    // The 99th marker came without a message; only the refused one brought it up.
    EXPECT_EQ(Boxes(), 1u);
    ASSERT_TRUE(Obey(FourCC("CDMA")));
    EXPECT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 0u);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 99u);
    // Empties the collection again after the undo, so that the counts below start from 0.
    ASSERT_TRUE(Obey(FourCC("CDMA")));

    // 'StDM' while playing stops the player, adds, and opens the editor; cancelled, no marker.
    Player().StartPlayback();
    SetPlayhead(Frames(40));
    // Cancels the editor that opens once the marker is in, which has to take the marker out again.
    ZAF::MessageBoxAnswers::PushAnswer(false, false);
    ASSERT_TRUE(Obey(FourCC("StDM")));
    Settle();
    EXPECT_TRUE(Player().IsStopped());
    EXPECT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 0u);
    // The playhead is set again because playback ran in between, and the marker is looked up at
    // frame 40 below.
    SetPlayhead(Frames(40));
    Ok({"Chapter"});
    ASSERT_TRUE(Obey(FourCC("StDM")));
    ASSERT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 1u);
    EXPECT_EQ(QV::DVDMarkerActions::GetMarker(Disc(), Frames(40))->GetName(), u"Chapter");
    SetPlayhead(Frames(0));
    ASSERT_TRUE(Obey(FourCC("GDMN")));
    EXPECT_EQ(Playhead(), Frames(40));
    ASSERT_TRUE(Obey(FourCC("CDMC")));
    EXPECT_EQ(QV::DVDMarkerActions::GetNumberOfMarkers(Disc()), 0u);
}

TEST_F(SequenceMarkerCommands, AutoGeneratedDiscMarkersSitAtTheCutsOfTheVideoTracks) {
    model.Place(TK::kMediaType_Video, 0, Sec(10), Sec(12));
    model.Place(TK::kMediaType_Video, 1, Sec(3), Sec(4));
    const std::size_t steps0 = Steps();
    ASSERT_TRUE(Obey(FourCC("AGDM")));
    std::vector<std::int64_t> times;
    for (const auto& m : QV::DVDMarkerActions::GetMarkers(Disc())) times.push_back(m->GetTime().GetTicks());
    // With clips at 0 to 10 s, 10 to 12 s and, on the second track, 3 to 4 s, markers come at 3
    // and 10 s. The start of the sequence gets none, nor do the ends at 4 and 12 s.
    EXPECT_EQ(times, (std::vector<std::int64_t>{Sec(3).GetTicks(), Sec(10).GetTicks()}));
    EXPECT_EQ(Steps(), steps0 + 1);
    ASSERT_TRUE(Obey(FourCC("AGDM")));
    EXPECT_EQ(Steps(), steps0 + 1) << "nothing more to add";
}

TEST_F(SequenceMarkerCommands, BeatMarkersAddAtTheFrameTheyAreTestedAt) {
    const TickTime between = Frames(30) + Frames(1) / 3;
    SetPlayhead(between);
    ASSERT_TRUE(Obey(FourCC("SBMC")));
    // Sent twice with the playhead inside frame 30. The check for an existing beat has to use the
    // aligned time that the add uses; an exact look at the raw playhead would miss the first one
    // and add a second.
    ASSERT_TRUE(Obey(FourCC("SBMC")));
    auto beats = QV::MarkerActions::GetBeatMarkers(Markers());
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0]->GetTime(), Frames(30));
    // A beat marker is one frame long.
    EXPECT_EQ(beats[0]->GetDuration(), Frames(1));
    SetPlayhead(Frames(0));
    ASSERT_TRUE(Obey(FourCC("GBMN")));
    EXPECT_EQ(Playhead(), Frames(30));
    ASSERT_TRUE(Obey(FourCC("CBMA")));
    EXPECT_TRUE(QV::MarkerActions::GetBeatMarkers(Markers()).empty());
}

}  // namespace commandtest
