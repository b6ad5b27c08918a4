// Clip markers from the track area's commands: set at the playhead on the selected clip and its
// linked clip (each at its own media time), next and previous inside the used media, clear at
// the playhead or all; each change one undo step. Times go through speed and reverse.
#include "CommandTestSupport.h"
#include "ModelSnapshot.h"
#include "QV/MarkerActions.h"
#include "TK/IMarkers.h"
#include "TK/SetClipTimingAction.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"

namespace commandtest {
namespace {

class ClipMarkerCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Video from media 2 s at [1 s, 6 s), its audio from media 3 s (linked), and a clip alone.
        video = model.Place(TK::kMediaType_Video, 0, Sec(1), Sec(6), Sec(2));
        audio = model.Place(TK::kMediaType_Audio, 0, Sec(1), Sec(6), Sec(3));
        video->SetLinkAndGroup(7, 0);
        audio->SetLinkAndGroup(7, 0);
        MakeShown();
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
    static void Answer(bool ok, std::vector<std::string> values = {}) {
        ZAF::PushAnswer(ZAF::QueuedAnswer{ok, 0, true, false, "", std::move(values)});
    }
    static std::vector<Utf16String> Names(const InterfaceRef<TK::ClipTrackItem>& clip) {
        std::vector<Utf16String> out;
        for (const auto& m : clip->GetMarkersObject().GetMarkers()) out.push_back(m->GetName());
        return out;
    }
    static std::vector<std::int64_t> Times(const InterfaceRef<TK::ClipTrackItem>& clip) {
        std::vector<std::int64_t> out;
        for (const auto& m : clip->GetMarkersObject().GetMarkers()) out.push_back(m->GetTime().GetTicks());
        return out;
    }
    static std::vector<std::int64_t> T(std::initializer_list<double> seconds) {
        std::vector<std::int64_t> out;
        for (double s : seconds) out.push_back(Sec(s).GetTicks());
        return out;
    }
    void SetAt(double seconds, ZAF::CommandID id = FourCC("SCMU")) {
        SetPlayhead(Sec(seconds));
        ASSERT_TRUE(Obey(id));
    }
    InterfaceRef<TK::ClipTrackItem> video, audio;
};

}  // namespace

TEST_F(ClipMarkerCommands, SetPutsOneMarkerOnEachLinkedClipAtItsOwnMediaTime) {
    Select({video});
    const std::string before = modeltest::DescribeSequence(*model.sequence);
    const std::size_t steps0 = Steps();
    SetPlayhead(Sec(2));
    EXPECT_TRUE(Enabled(FourCC("SCMU")));
    ASSERT_TRUE(Obey(FourCC("SCMU")));
    EXPECT_EQ(Times(video), T({3}));
    EXPECT_EQ(Times(audio), T({4}));
    EXPECT_EQ(Steps(), steps0 + 1);
    // No second marker there, from the status or from the command.
    EXPECT_FALSE(Enabled(FourCC("SCMU")));
    EXPECT_TRUE(Enabled(FourCC("CCMC")));
    ASSERT_TRUE(Obey(FourCC("SCMX")));
    EXPECT_EQ(Steps(), steps0 + 1);
    // Numbered markers take the lowest number free on both clips.
    SetAt(3, FourCC("SCMX"));
    EXPECT_EQ(video->GetMarkersObject().GetMarkers().back()->GetName(), u"1");
    EXPECT_EQ(audio->GetMarkersObject().GetMarkers().back()->GetName(), u"1");
    const std::string after = modeltest::DescribeSequence(*model.sequence);
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(modeltest::DescribeSequence(*model.sequence), before);
    ASSERT_TRUE(Redo());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(modeltest::DescribeSequence(*model.sequence), after);
}

TEST_F(ClipMarkerCommands, SetNeedsThePlayheadInsideTheUsedMedia) {
    Select({video});
    struct Case {
        double playhead;
        bool enabled;
    };
    // The used range holds both ends: [1 s, 6 s] in the sequence.
    for (const Case& c : {Case{0.5, false}, Case{1.0, true}, Case{6.0, true}, Case{6.5, false}}) {
        SCOPED_TRACE(c.playhead);
        SetPlayhead(Sec(c.playhead));
        EXPECT_EQ(Enabled(FourCC("SCMU")), c.enabled);
    }
    Select({});
    SetPlayhead(Sec(2));
    EXPECT_FALSE(Enabled(FourCC("SCMU")));
    ASSERT_TRUE(Obey(FourCC("SCMU")));
    EXPECT_TRUE(Times(video).empty());
}

TEST_F(ClipMarkerCommands, NextAndPreviousStayInsideTheUsedMediaAndTakeTheNearestOfTheGroup) {
    Select({video});
    for (double s : {2.0, 3.0, 5.0}) SetAt(s);
    // Trim the video's head to 2.5 s: its marker at 2 s lies in trimmed-away media.
    auto t = video->GetTiming();
    t.start = Sec(2.5);
    t.inPoint = Sec(3.5);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipTimingAction::Create(video, t)));
    struct Case {
        double playhead;
        ZAF::CommandID id;
        double expected;  // < 0: disabled
    };
    for (const Case& c : {Case{0.0, FourCC("GCMX"), 2.0}, Case{2.0, FourCC("GCMX"), 3.0}, Case{5.0, FourCC("GCMX"), -1},
                          Case{5.5, FourCC("GCMP"), 5.0}, Case{3.0, FourCC("GCMP"), 2.0}, Case{2.0, FourCC("GCMP"), -1}}) {
        SCOPED_TRACE(c.playhead);
        SetPlayhead(Sec(c.playhead));
        EXPECT_EQ(Enabled(c.id), c.expected >= 0);
        ASSERT_TRUE(Obey(c.id));
        EXPECT_EQ(Playhead(), Sec(c.expected >= 0 ? c.expected : c.playhead));
    }
}

TEST_F(ClipMarkerCommands, ClearAtThePlayheadAndClearAllAreOneStepForBothClips) {
    Select({audio});
    for (double s : {2.0, 4.0}) SetAt(s);
    const std::size_t steps0 = Steps();
    SetPlayhead(Sec(2));
    ASSERT_TRUE(Obey(FourCC("CCMC")));
    EXPECT_EQ(Times(video), T({5}));
    EXPECT_EQ(Times(audio), T({6}));
    EXPECT_EQ(Steps(), steps0 + 1);
    SetPlayhead(Sec(0.5));
    ASSERT_TRUE(Obey(FourCC("CCMC")));
    EXPECT_EQ(Steps(), steps0 + 1);
    EXPECT_TRUE(Enabled(FourCC("CCMA")));
    ASSERT_TRUE(Obey(FourCC("CCMA")));
    EXPECT_TRUE(Times(video).empty());
    EXPECT_TRUE(Times(audio).empty());
    EXPECT_EQ(Steps(), steps0 + 2);
    EXPECT_FALSE(Enabled(FourCC("CCMA")));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Times(video), T({5}));
}

TEST_F(ClipMarkerCommands, SpeedAndReverseMapThePlayheadAndBack) {
    struct Case {
        double speed;
        bool reversed;
        double media;  // where a marker set at 2 s lands
    };
    for (const Case& c : {Case{2.0, false, 4.0}, Case{1.0, true, 6.0}, Case{2.0, true, 10.0}}) {
        SCOPED_TRACE(c.speed + (c.reversed ? 10 : 0));
        auto t = video->GetTiming();
        t.speed = c.speed;
        t.reversed = c.reversed;
        t.outPoint = t.inPoint + TickTime(static_cast<std::int64_t>(Sec(5).GetTicks() * c.speed));
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipTimingAction::Create(video, t)));
        video->SetLinkAndGroup(0, 0);
        Select({video});
        SetAt(2);
        EXPECT_EQ(Times(video), T({c.media}));
        // Going back to it lands where it plays.
        SetPlayhead(Sec(0));
        ASSERT_TRUE(Obey(FourCC("GCMX")));
        EXPECT_EQ(Playhead(), Sec(2));
        ASSERT_TRUE(Obey(FourCC("CCMA")));
    }
}

// A number the user gives, a go-to and a clear from the numbered list, on a linked pair.
TEST_F(ClipMarkerCommands, NumberedMarkersAreSetVisitedAndClearedOnBothLinkedClips) {
    Select({video});
    EXPECT_FALSE(Enabled(FourCC("GCMN")));
    EXPECT_FALSE(Enabled(FourCC("CCMN")));
    SetPlayhead(Sec(2));
    ASSERT_TRUE(Enabled(FourCC("SCMN")));
    const std::size_t steps0 = Steps();
    Answer(true, {"7"});
    ASSERT_TRUE(Obey(FourCC("SCMN")));
    EXPECT_EQ(Names(video), std::vector<Utf16String>{u"7"});
    EXPECT_EQ(Times(audio), T({4}));
    EXPECT_EQ(Steps(), steps0 + 1);
    // A number in use on either clip, a non-number and a cancel add nothing.
    struct Case {
        bool ok;
        const char* text;
    };
    const Case refused[] = {{true, "7"}, {true, "x"}, {true, "0"}, {false, "3"}};
    SetPlayhead(Sec(4));
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        Answer(c.ok, {c.text});
        if (c.ok) ZAF::MessageBoxAnswers::PushAnswer(true, false);
        ASSERT_TRUE(Obey(FourCC("SCMN")));
        EXPECT_EQ(Steps(), steps0 + 1);
    }
    Answer(true, {"3"});
    ASSERT_TRUE(Obey(FourCC("SCMN")));
    EXPECT_EQ(Names(audio), (std::vector<Utf16String>{u"7", u"3"}));
    // The audio's "3" moved elsewhere: clearing by name still finds it.
    {
        const InterfaceRef<TK::IMarkers> list(InterfaceRef<TK::IMarkerOwner>(audio->GetClip())->GetMarkers());
        const auto three = QV::MarkerActions::GetMarkerByName(list, u"3");
        ASSERT_TRUE(QV::MarkerActions::SetMarkerTime(list, three, Sec(5.5), three->GetTime(), true));
    }
    ASSERT_TRUE(Enabled(FourCC("GCMN")));
    ZAF::MenuAnswers::Push("none");
    ASSERT_TRUE(Obey(FourCC("GCMN")));
    EXPECT_EQ(Playhead(), Sec(4)) << "a cancelled list leaves the playhead";
    ZAF::MenuAnswers::Push("7");
    ASSERT_TRUE(Obey(FourCC("GCMN")));
    EXPECT_EQ(Playhead(), Sec(2));
    ZAF::MenuAnswers::Push("none");
    ASSERT_TRUE(Obey(FourCC("CCMN")));
    EXPECT_EQ(Names(video).size(), 2u);
    ZAF::MenuAnswers::Push("3");
    const std::size_t steps1 = Steps();
    ASSERT_TRUE(Obey(FourCC("CCMN")));
    EXPECT_EQ(Names(video), std::vector<Utf16String>{u"7"});
    EXPECT_EQ(Names(audio), std::vector<Utf16String>{u"7"});
    EXPECT_EQ(Steps(), steps1 + 1);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Names(audio).size(), 2u);
}

}  // namespace commandtest
