// The track headers in a shown timeline view: layout, edge drags, targeting, renaming, mute,
// solo, hide and the display styles, each checked from the model (with undo where it changes).
#include <gtest/gtest.h>
#include <cmath>
#include "AudioTrackHeaderView.h"
#include "EditorController.h"
#include "MenuCommandIDs.h"
#include "ModuleExports.h"
#include "ResourceModule.h"
#include "ZAF/CommandID.h"
#include "QV/SequenceTrackActions.h"
#include "QV/TrackMuteControl.h"
#include "TK/Project.h"
#include "TK/UndoJournal.h"
#include "TimelineFonts.h"
#include "TimelineViewTestSupport.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackContentView.h"
#include "VideoTrackHeaderView.h"
#include "ZAF/EventInjector.h"
#include "ZAF/MenuUtils.h"
#include "ZUN/ApplicationType.h"

namespace {

using modeltest::ExpectConsistent;
using qorcore::classref::InterfaceRef;
using Vantrel::AudioTrackHeaderView;
using Vantrel::TrackView;
using Vantrel::VideoTrackHeaderView;
using ZAF::EventInjector;
using ZAF::Point;
using ZAF::Rect;

// Each test sets up the model first and calls Show() afterwards, so the headers are built from the
// state the test needs. Tests act through injected events or ObeyCommand(), run the UI loop where
// the views must catch up, then compare the header with the model. Headers are fetched through
// Row() on each call rather than kept in the fixture, because a new layout may replace them.
class TrackHeaders : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ZUN::SetApplicationType(5);
        // The queue of menu answers is shared by the whole process. It is emptied here and again
        // in TearDown(), so an answer one test did not use cannot reply to a menu of the next.
        ZAF::MenuAnswers::Clear();
        // The menu files name these commands.
        Vantrel::RegisterMenuCommandIDs();
        // The panel's images and menus, as the module entry provides them.
        if (!Vantrel::GetResourceModule()) {
            // Runs for the first test only: the module stays set for the process, and TearDown()
            // leaves it in place, so later tests find it and skip this.
            ZAF::Module::Ref module;
            ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
            Vantrel::SetResourceModule(module);
        }
    }
    // Puts back the process-wide state before the base class takes its part down. The command IDs
    // are registered anew by each SetUp(), and the mute control switch must return to true because
    // one test turns it off.
    void TearDown() override {
        ZAF::MenuAnswers::Clear();
        ZAF::ClearCommandIDs();
        QV::SetTrackMuteControlsOffered(true);
        ViewTest::TearDown();
    }
    // Rows expanded before the view is made: video 0 and audio 0.
    void Show(float scale = 1.0f, bool expandFirstRows = true) {
        // Set before MakeShown(), so the view is laid out at this scale from the start. Every call
        // sets it, so a scale of 1.5 from an earlier round does not carry over.
        ZAF::SetViewScaleFactor(scale);
        if (expandFirstRows) {
            // Written to the tracks directly, as there are no rows yet to expand. The tests that
            // count undo steps from zero rely on this write adding none.
            for (const auto& track : {model.sequence->GetTrack(TK::kMediaType_Video, 0), model.sequence->GetTrack(TK::kMediaType_Audio, 0)})
                TK::SetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(track), "TL.SQTrackExpanded", 1, true);
        }
        MakeShown(900, 500);
        // Lets work posted while the view was being made finish before a test reads any bounds.
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }
    // One stack holds the rows of both media types, so audio rows are looked up here too in spite
    // of the getter's name.
    Vantrel::TrackTypeViewArea& Stack() { return *view->GetTrackViewArea()->GetVideoTrackTypeViewArea(); }
    // The kind is 1 for video and 2 for audio, and the index counts within the kind: Row(2, 0) is
    // the first audio track, not the third row.
    TrackView* Row(std::uint32_t kind, int index) { return Stack().FindTrackView(kind, index); }
    // Goes through the header's real type to reach the audio-only controls. The reference lasts
    // only as long as the row's header, so take it again after anything that lays the rows out
    // anew.
    AudioTrackHeaderView& AudioHeader(int i) { return *dynamic_cast<AudioTrackHeaderView*>(Row(2, i)->GetHeaderView()); }
    VideoTrackHeaderView& VideoHeader(int i) { return *dynamic_cast<VideoTrackHeaderView*>(Row(1, i)->GetHeaderView()); }
    TK::Track& AudioTrack(int i) { return model.Track(TK::kMediaType_Audio, i); }
    TK::Track& VideoTrack(int i) { return model.Track(TK::kMediaType_Video, i); }
    TK::UndoJournal& Journal() { return model.project->GetUndoJournal(); }
    // The point is in the button's own coordinates. The loop runs afterwards so that a button's
    // toggled state, which follows the model, is up to date when the test reads it.
    void ClickButton(ZAF::ThemeButton& button) {
        EventInjector::Click(button, Point{3, 3});
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }
    // Checks the model before, after undo and after redo, and ends in the state it began with, so
    // callers can go on and count steps as before. It needs at least one step to undo. A failed
    // ASSERT here leaves this helper only, not the calling test.
    void ExpectUndoRedoConsistent() {
        ExpectConsistent(model.project);
        ASSERT_TRUE(Journal().Undo());
        ExpectConsistent(model.project);
        ASSERT_TRUE(Journal().Redo());
        ExpectConsistent(model.project);
    }
};

}  // namespace

// Each round of shortening makes the whole text one unit shorter and ends it in three dots:
// ABCDEFG (7 units) becomes ABC..., AB..., then A... at 4 units, where it stops whether it fits or
// not. That is also why ABCD is not touched: a shortened form would be no shorter.
TEST(HeaderNames, ANameThatNeverFitsKeepsItsFirstUnit) {
    // A plain TEST has no fixture to load the panel's resources, and the timeline font is needed
    // for measuring.
    EnsurePanelResourcesInTests();
    const ZAF::Font font = Vantrel::GetTimelineFont(2);
    const int wide = 1000;
    struct Case {
        const char16_t* name;
        int width;
        const char16_t* drawn;
    };
    const Case cases[] = {
        {u"Video 1", wide, u"Video 1"},   // fits: unchanged
        {u"ABCDEFG", 1, u"A..."},         // three rounds (6, 5, 4 units), still too wide
        {u"ABCD", 1, u"ABCD"},            // four units or fewer stay as they are
        {u"ABCDE", 1, u"A..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vantrel::TrackHeaderView::ShortenedName(c.name, font, c.width), Utf16String(c.drawn));
    // A width between the first and the second shortening takes the first.
    const Utf16String first = u"Holiday footage";
    // Rounded up, because the width is passed in whole pixels. Rounded down, it could be a
    // fraction too narrow for this very text, and a further round would give "Holiday fo..."
    // instead.
    const int w = static_cast<int>(std::ceil(font.StringWidth(Utf16String(u"Holiday foo..."))));
    EXPECT_EQ(Vantrel::TrackHeaderView::ShortenedName(first, font, w), u"Holiday foo...");
    // A font taller than the rectangle leaves it as it is.
    const Rect flat = Rect::FromXYWH(3, 4, 80, 2);
    EXPECT_EQ(Vantrel::TrackHeaderView::CentredNameRect(flat, font), flat);
    // The font height is cut to whole pixels before halving the rest: a height of 13.6 would give
    // (40 - 13) / 2 = 13.
    EXPECT_EQ(Vantrel::TrackHeaderView::CentredNameRect(Rect::FromXYWH(0, 0, 80, 40), font).top,
              (40 - static_cast<int>(font.Height())) / 2);
}

// At scale 1 the mute button ends at 22 + 23 = 45 and the name starts 8 further on, at 53; the
// navigator's buttons follow on from there at 53, 53 + 15 = 68 and 68 + 13 = 81. At 1.5 the gap is
// still 8 (31 + 35 + 8 = 74), and a 15 becomes 23 in the mute button's height but 22 in the
// previous button's width, so the second case is not the first one times a single factor.
TEST_F(TrackHeaders, ControlsAreLaidOutAtTheViewScale) {
    struct Case {
        float scale;
        Rect mute, name, previous, addRemove, next;
        int defaultWidth;
    };
    // Triangle at (6s, 8s), 11s square; mute 23s × 15s beside it; name 8 further right; the
    // navigator under the triangle.
    const Case cases[] = {
        {1.0f, Rect::FromXYWH(22, 7, 23, 15), Rect::FromXYWH(53, 5, 146 - 14 - 53, 17), Rect::FromXYWH(53, 27, 15, 14),
         Rect::FromXYWH(68, 27, 13, 14), Rect::FromXYWH(81, 27, 15, 14), 50},
        {1.5f, Rect::FromXYWH(31, 11, 35, 23), Rect::FromXYWH(74, 7, 219 - 19 - 74, 26), Rect::FromXYWH(74, 41, 22, 21),
         Rect::FromXYWH(96, 41, 20, 21), Rect::FromXYWH(116, 41, 22, 21), 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Show(c.scale);
        // An ASSERT, because the name's width is worked out from the header's: 146 - 14 - 53 = 79.
        // The header itself scales exactly, 146 × 1.5 = 219.
        ASSERT_EQ(view->GetCurrentHeaderWidth(), c.scale == 1.0f ? 146 : 219);
        AudioTrackHeaderView& audio = AudioHeader(0);
        EXPECT_EQ(audio.GetMuteButton().GetBounds(), c.mute);
        EXPECT_EQ(audio.GetNameRect(), c.name);
        EXPECT_EQ(audio.GetPreviousKeyframeButton().GetBounds(), c.previous);
        EXPECT_EQ(audio.GetAddRemoveKeyframeButton().GetBounds(), c.addRemove);
        EXPECT_EQ(audio.GetNextKeyframeButton().GetBounds(), c.next);
        EXPECT_TRUE(audio.GetPreviousKeyframeButton().IsShown()) << "shown on an expanded row";
        // Show() expands only the first row of each media type, so audio 1 is the collapsed one.
        EXPECT_FALSE(AudioHeader(1).GetPreviousKeyframeButton().IsShown()) << "hidden on a collapsed row";
        // The video header puts its hide button where the audio header has mute.
        EXPECT_EQ(VideoHeader(0).GetHideButton().GetBounds(), c.mute);
        EXPECT_EQ(VideoHeader(0).GetNameRect(), c.name);
        // This is not the width the view opens with: at scale 1 it is 50 against 146, the same 50
        // that a width drag stops at.
        EXPECT_EQ(Vantrel::TrackHeaderView::GetDefaultWidth(), c.defaultWidth);
        // Both are dropped so that the next round's Show() builds them from nothing at the other
        // scale. The header reference taken above is no longer valid after this.
        view.reset();
        window.reset();
    }
}

// The mute button keeps its place and size but is disabled, so the name and the navigator stay at
// the same left edge of 53 as in headers that offer mute.
TEST_F(TrackHeaders, AHeaderWithoutAMuteControlKeepsItsLayoutAndMutesNothing) {
    QV::SetTrackMuteControlsOffered(false);
    Show();
    AudioTrackHeaderView& audio = AudioHeader(0);
    EXPECT_FALSE(audio.HasMuteControl());
    EXPECT_EQ(audio.GetMuteButton().GetBounds(), Rect::FromXYWH(22, 7, 23, 15));
    EXPECT_EQ(audio.GetNameRect().left, 53);
    EXPECT_EQ(audio.GetPreviousKeyframeButton().GetBounds().left, 53);
    EXPECT_FALSE(audio.GetMuteButton().IsWindowEnabled());
    // The command still counts as handled, so true is expected, yet the track stays unmuted and no
    // undo step is made.
    EXPECT_TRUE(audio.ObeyCommand(ZAF::Command(AudioTrackHeaderView::kMuteCommand)));
    EXPECT_FALSE(AudioTrack(0).IsMuted());
    EXPECT_EQ(Journal().GetUndoCount(), 0u);
}

TEST_F(TrackHeaders, EdgeZonesStartTheDragsTheyShould) {
    Show();
    struct Case {
        const char* what;
        std::uint32_t kind;
        Point at;  // from the header's top right corner: x counts back from the right edge
        bool width, height;
    };
    const Case cases[] = {
        {"right three columns", 2, {3, 20}, true, false},
        {"fourth column from the right", 2, {4, 20}, false, false},
        {"top five rows of an expanded row", 2, {60, 4}, false, true},
        {"sixth row", 2, {60, 5}, false, false},
        {"the corner is the width's", 2, {1, 1}, true, false},
        {"top rows of a collapsed row", 1, {60, 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Audio row 0 was expanded by Show(), while video row 1 is collapsed. That difference is
        // what the last case needs, since only an expanded row starts a height drag from its top.
        auto* header = dynamic_cast<Vantrel::TrackHeaderViewCommon*>(Row(c.kind, c.kind == 2 ? 0 : 1)->GetHeaderView());
        ASSERT_NE(header, nullptr);
        // With a header 146 wide, counting back 3 gives column 143, the first of the last three
        // columns (143 to 145), and counting back 4 gives 142, just outside the zone.
        const Point p{header->GetSize().width - c.at.x, c.at.y};
        EventInjector::MouseDown(*header, p);
        EXPECT_EQ(header->IsWidthDragging(), c.width);
        EXPECT_EQ(header->IsHeightDragging(), c.height);
        // The tracking line stands for either drag, so it must be on exactly when one of them has
        // begun, and gone after the release.
        EXPECT_EQ(view->GetTrackViewArea()->IsTrackingLineActive(), c.width || c.height);
        EventInjector::MouseUp(*header, p);
        EXPECT_FALSE(view->GetTrackViewArea()->IsTrackingLineActive());
    }
    // A hover over the right edge shows the splitter; over the top of a collapsed row nothing.
    Vantrel::TrackHeaderView* collapsed = Row(1, 1)->GetHeaderView();
    EventInjector::MouseMove(*collapsed, Point{60, 2});
    EXPECT_EQ(dynamic_cast<Vantrel::TrackHeaderViewCommon*>(collapsed)->GetChosenCursor(),
              view->GetTrackViewArea()->GetEditorController()->GetToolManager().GetCursorForCode(100));
}

TEST_F(TrackHeaders, WidthAndHeightDragsAreClampedToTheirLimits) {
    Show();
    struct WidthCase {
        int dx;
        std::int32_t width;
    };
    // Dragging the edge by d asks for old width - 1 + d, between 50 and 246.
    for (const WidthCase& c : {WidthCase{30, 146 - 1 + 30}, WidthCase{900, 246}, WidthCase{-900, 50}}) {
        // A new width lays the rows out anew: the header is looked up each time.
        auto& header = AudioHeader(0);
        // The last column, 145 at the usual width, which lies in the width zone. The width asked
        // for equals the mouse's x in the header: 145 + 30 = 175 is taken as it is, 145 + 900 =
        // 1045 is held to 246, and 145 - 900 = -755 is raised to 50.
        const int edge = header.GetSize().width - 1;
        EventInjector::MouseDown(header, Point{edge, 20});
        EventInjector::MouseMove(header, Point{edge + c.dx, 20});
        // Read while the button is still down, because the release takes the tracking line away.
        const Rect band = view->GetTrackViewArea()->TrackingLineRect();
        EventInjector::MouseUp(header, Point{edge + c.dx, 20});
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        EXPECT_EQ(view->GetCurrentHeaderWidth(), c.width) << c.dx;
        EXPECT_EQ(band.Width(), 5);
        // Back to the default for the next case.
        view->AdjustHeaderWidth(146);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }
    ASSERT_EQ(AudioHeader(0).GetSize().width, 146);

    // The top edge: the row's expanded height, 60 to 560.
    const auto track = Row(2, 0)->GetTrack();
    // Dragging up makes the row taller, so a negative dy adds height. The order matters, as each
    // case starts from the height the one before left: down to the limit of 60, then 60 + 10 = 70,
    // then up to the limit of 560.
    for (const auto& [dy, height] : {std::pair{900, 60}, std::pair{-10, 70}, std::pair{-900, 560}}) {
        auto& h = AudioHeader(0);
        const std::int32_t before = Stack().GetExpandedTrackHeight(track);
        // The press is at y 0, so the y of the later move is the distance dragged.
        EventInjector::MouseDown(h, Point{60, 0});
        EventInjector::MouseMove(h, Point{60, dy});
        EventInjector::MouseUp(h, Point{60, dy});
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        EXPECT_EQ(Stack().GetExpandedTrackHeight(track), dy == -10 ? before + 10 : height) << dy;
    }
}

TEST_F(TrackHeaders, ShiftOnAHeightDragChangesTheExpandedTracksOfTheHeadersMediaType) {
    // Audio 1 expanded too; video 0 is expanded and must stay as it is.
    TK::SetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(model.sequence->GetTrack(TK::kMediaType_Audio, 1)),
                                       "TL.SQTrackExpanded", 1, true);
    Show();
    const auto a0 = Row(2, 0)->GetTrack(), a1 = Row(2, 1)->GetTrack(), a2 = Row(2, 2)->GetTrack(), v0 = Row(1, 0)->GetTrack();
    // One starting height serves for audio 0, audio 1 and video 0 below, which holds only while
    // all three expanded rows begin equally tall.
    const std::int32_t expanded = Stack().GetExpandedTrackHeight(a0), collapsed = Stack().GetCollapsedTrackHeight(a2);
    auto& header = AudioHeader(0);
    EventInjector::MouseDown(header, Point{60, 1}, ZAF::kMouseButtonLeft, ZAF::kModifierShift);
    // From y 1 to y -19 is 20 pixels up, hence the 20 added to both expanded audio rows. Shift is
    // passed with every event of the drag.
    EventInjector::MouseMove(header, Point{60, -19}, ZAF::kModifierShift);
    EventInjector::MouseUp(header, Point{60, -19}, ZAF::kMouseButtonLeft, ZAF::kModifierShift);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_EQ(Stack().GetExpandedTrackHeight(a0), expanded + 20);
    EXPECT_EQ(Stack().GetExpandedTrackHeight(a1), expanded + 20);
    EXPECT_EQ(Stack().GetCollapsedTrackHeight(a2), collapsed) << "collapsed rows keep their height";
    EXPECT_EQ(Stack().GetExpandedTrackHeight(v0), expanded) << "video rows keep theirs";
}

TEST_F(TrackHeaders, AClickTargetsAnUnlockedTrackButNotOnTheNavigator) {
    Show();
    auto click = [&](TrackView* row, Point p) {
        EventInjector::Click(*row->GetHeaderView(), p);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    };
    TrackView* v1 = Row(1, 1);
    // Read rather than assumed, because a click switches the state over: the test only asks that
    // it changed, and that row and model agree on the result.
    const bool before = v1->IsTargeted();
    click(v1, Point{70, 25});
    EXPECT_NE(v1->IsTargeted(), before);
    EXPECT_EQ(VideoTrack(1).IsTargeted(), v1->IsTargeted());
    // Targeting is exclusive within a media type, but only a click that turned it on has others to
    // switch off, so the check is tied to that outcome.
    if (v1->IsTargeted()) {
        for (int i : {0, 2}) EXPECT_FALSE(VideoTrack(i).IsTargeted()) << "the others of the kind are untargeted";
    }
    ExpectConsistent(model.project);

    // The add/remove button's place takes no target click, even while the button is disabled.
    TrackView* a0 = Row(2, 0);
    const bool a0Before = a0->IsTargeted();
    const Rect addRemove = AudioHeader(0).GetAddRemoveKeyframeButton().GetBounds();
    EXPECT_FALSE(AudioHeader(0).GetAddRemoveKeyframeButton().IsWindowEnabled());
    // The click is given to the header and not to the button, so it is the header that has to
    // leave this rectangle out. One pixel in from the corner keeps the point inside it.
    click(a0, Point{addRemove.left + 1, addRemove.top + 1});
    EXPECT_EQ(a0->IsTargeted(), a0Before);

    // A locked track is not targeted.
    TrackView* v2 = Row(1, 2);
    ASSERT_TRUE(QV::SequenceActions::LockTrack(v2->GetTrack(), true));
    const bool v2Before = v2->IsTargeted();
    click(v2, Point{70, 25});
    EXPECT_EQ(v2->IsTargeted(), v2Before);

    // The master row (kind 4) takes no target click.
    for (TrackView* row : Stack().GetTrackViews()) {
        if (row->GetKind() != Vantrel::TrackTypeViewArea::kKindMaster) continue;
        const bool m = row->IsTargeted();
        click(row, Point{70, 10});
        EXPECT_EQ(row->IsTargeted(), m);
    }
}

TEST_F(TrackHeaders, RenamingThroughTheContextMenuTakesValidNamesOnly) {
    Show();
    struct Case {
        const char* typed;
        std::uint32_t commitKey;  // Return, or Escape to abandon
        const char16_t* name;     // the name afterwards
    };
    // The cases share one track and run in order: the second and third expect the name that the
    // first one set. The last typed name has 26 + 26 + 10 = 62 units, and the 50 that are kept end
    // at the second X (26 + 24).
    const Case cases[] = {
        {"Interviews", 0x0D, u"Interviews"},
        {"   ", 0x0D, u"Interviews"},                   // only blanks: the old name stays
        {"Dropped", 0x1B, u"Interviews"},               // Escape abandons
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0x0D,
         u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWX"},  // held to 50 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto& header = AudioHeader(1);
        // The answer has to be waiting before the click, because the menu takes it as it opens.
        ZAF::MenuAnswers::Push("Rename Track");
        EventInjector::MouseDown(header, Point{70, 20}, ZAF::kMouseButtonRight);
        EventInjector::MouseUp(header, Point{70, 20}, ZAF::kMouseButtonRight);
        EXPECT_FALSE(ZAF::MenuAnswers::TakeProblem());
        ASSERT_FALSE(ZAF::MenuAnswers::ShownMenus().empty());
        EXPECT_EQ(ZAF::MenuAnswers::ShownMenus().back(), "kResTLAudioTrackHeaderContextMenu");
        ASSERT_TRUE(header.IsEditingName());
        EXPECT_EQ(header.GetNameEditor().GetText(), AudioTrack(1).GetName()) << "starts from the name, all selected";
        // The typed text must replace the old name. Without the selection it would be added to
        // that name instead.
        EXPECT_TRUE(header.GetNameEditor().HasSelection());
        // No view is named here, so the text and the key after it reach the editor only because it
        // took the focus when the command ran.
        EventInjector::TextInput(qorcore::utility::Utf8ToUtf16(c.typed));
        EventInjector::KeyDown(c.commitKey);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        EXPECT_FALSE(header.IsEditingName());
        EXPECT_FALSE(header.GetNameEditor().IsShown());
        EXPECT_EQ(AudioTrack(1).GetName(), Utf16String(c.name));
        EXPECT_FALSE(Row(2, 1)->IsContextMenuTarget());
    }
    // Of the four cases only the first and the last change the name; the blank one and the
    // abandoned one must leave no step behind.
    EXPECT_EQ(Journal().GetUndoCount(), 2u) << "one step per accepted name";
    ASSERT_TRUE(Journal().Undo());
    EXPECT_EQ(AudioTrack(1).GetName(), u"Interviews");
    ExpectUndoRedoConsistent();
    // The video header's menu renames its own track.
    ZAF::MenuAnswers::Push("'RnVT'");
    // The release alone opens the menu, and the answer here is a quoted code instead of the item's
    // text.
    EventInjector::MouseUp(VideoHeader(2), Point{70, 10}, ZAF::kMouseButtonRight);
    ASSERT_TRUE(VideoHeader(2).IsEditingName());
    EventInjector::KeyDown(0x08);  // the selected name goes
    EventInjector::TextInput(u"Titles");
    EventInjector::KeyDown(0x0D);
    // Read without running the loop first: the name is in the model as soon as Return has been
    // handled.
    EXPECT_EQ(VideoTrack(2).GetName(), u"Titles");
}

TEST_F(TrackHeaders, MuteSoloAndTheMuteThatAnotherTracksSoloImplies) {
    Show();
    auto& a0 = AudioHeader(0);
    auto& a1 = AudioHeader(1);
    ClickButton(a0.GetMuteButton());
    EXPECT_TRUE(AudioTrack(0).IsMuted());
    EXPECT_TRUE(a0.GetMuteButton().IsToggled());
    ExpectUndoRedoConsistent();
    // The helper above ended with a redo, so the track is muted again and this undo takes the mute
    // back for good.
    ASSERT_TRUE(Journal().Undo());
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_FALSE(a0.GetMuteButton().IsToggled()) << "the button follows the model's undo";

    // Audio 1 soloed: audio 0 is silenced by it and shows as muted without being muted.
    EXPECT_TRUE(a1.ObeyCommand(ZAF::Command(AudioTrackHeaderView::kSoloCommand)));
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_TRUE(AudioTrack(1).IsSolo());
    // The implied mute is a state of the header worked out from the other tracks' solo; the button
    // shows it just like a real mute, while the soloed track's own button stays up.
    EXPECT_TRUE(a0.IsImplicitlyMuted());
    EXPECT_TRUE(a0.GetMuteButton().IsToggled());
    EXPECT_FALSE(a1.GetMuteButton().IsToggled());
    // Clicking mute there solos audio 0 with audio 1 instead: it becomes audible.
    ClickButton(a0.GetMuteButton());
    EXPECT_FALSE(AudioTrack(0).IsMuted());
    EXPECT_TRUE(AudioTrack(0).IsSolo());
    EXPECT_FALSE(a0.IsImplicitlyMuted());
    EXPECT_FALSE(a0.GetMuteButton().IsToggled());
    // Audio 2 is the only track left without solo, so it alone is still silenced.
    EXPECT_TRUE(AudioHeader(2).IsImplicitlyMuted());
    ExpectUndoRedoConsistent();
    // Undoing both solos brings every mute button back.
    ASSERT_TRUE(Journal().Undo());
    ASSERT_TRUE(Journal().Undo());
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AudioHeader(i).GetMuteButton().IsToggled()) << i;
}

// Hiding has no flag of its own in the model: it is the video track's mute. The tooltip names what
// the next click would do, so it changes from Hide to Show once the track is hidden.
TEST_F(TrackHeaders, HideVideoMutesTheTrackAsOneStep) {
    Show();
    auto& v1 = VideoHeader(1);
    EXPECT_EQ(v1.GetHideButton().GetToolTipText(), u"Hide Video:\nExport without Video");
    ClickButton(v1.GetHideButton());
    EXPECT_TRUE(VideoTrack(1).IsMuted());
    EXPECT_TRUE(v1.IsHidden());
    EXPECT_EQ(v1.GetHideButton().GetToolTipText(), u"Show Video:\nExport with Video");
    EXPECT_EQ(Journal().GetUndoCount(), 1u);
    ExpectUndoRedoConsistent();
    ASSERT_TRUE(Journal().Undo());
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_FALSE(v1.IsHidden());
    EXPECT_FALSE(v1.GetHideButton().IsToggled());
}

TEST_F(TrackHeaders, DisplayStyleCommandsWriteTheStyleAndReportIt) {
    Show();
    // Built without a stored style: audio 2 (half waveform), video 0 (first and last).
    std::int32_t stored = -5;
    // The fallback is -1 because 0 is a real style; with 0 a missing value could not be told from
    // a stored one.
    stored = TK::GetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(Row(2, 0)->GetTrack()),
                                                "TL.SQTrackAudioDisplayStyle", -1);
    EXPECT_EQ(stored, 2) << "written when the header was built";
    EXPECT_EQ(Row(2, 0)->GetDisplayStyle(), 2);
    EXPECT_EQ(Row(1, 0)->GetDisplayStyle(), 0);
    struct Case {
        std::uint32_t kind;
        ZAF::CommandID command;
        std::int32_t style;
        const char* key;
    };
    // Styles do not follow the order of the command numbers: 5197, 5198 and 5199 give 1, 2 and 0.
    // Both kinds use the same small numbers but keep them under separate keys.
    const Case cases[] = {
        {2, 5197, 1, "TL.SQTrackAudioDisplayStyle"}, {2, 5198, 2, "TL.SQTrackAudioDisplayStyle"},
        {2, 5199, 0, "TL.SQTrackAudioDisplayStyle"}, {1, 5225, 2, "TL.SQTrackVideoDisplayStyle"},
        {1, 5226, 3, "TL.SQTrackVideoDisplayStyle"}, {1, 5227, 0, "TL.SQTrackVideoDisplayStyle"},
        {1, 5228, 1, "TL.SQTrackVideoDisplayStyle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Vantrel::TrackHeaderView* header = Row(c.kind, 0)->GetHeaderView();
        EXPECT_TRUE(header->ObeyCommand(ZAF::Command(c.command)));
        EXPECT_EQ(Row(c.kind, 0)->GetDisplayStyle(), c.style);
        EXPECT_EQ(TK::GetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(Row(c.kind, 0)->GetTrack()), c.key, -1),
                  c.style);
        // The commands of one kind behave as a group of which exactly one is checked: after 5198,
        // for instance, 5197 and 5199 must report unchecked though still enabled. The other kind's
        // commands are passed over, as they belong to the other header.
        for (const Case& other : cases) {
            if (other.kind != c.kind) continue;
            // Started as false, so a lookup that leaves them unset fails the check on enabled.
            bool enabled = false, checked = false;
            ZAF::MenuMark mark = ZAF::MenuMark::kNone;
            std::wstring text;
            ASSERT_TRUE(header->FindCommandStatus(other.command, enabled, checked, mark, text));
            EXPECT_TRUE(enabled);
            EXPECT_EQ(checked, other.command == c.command) << other.command;
        }
    }
    // Chosen from the header's context menu, the style command is carried out too.
    ZAF::MenuAnswers::Push("Show No Waveform");
    EventInjector::MouseUp(AudioHeader(0), Point{70, 20}, ZAF::kMouseButtonRight);
    EXPECT_EQ(Row(2, 0)->GetDisplayStyle(), 1);
    EXPECT_EQ(Journal().GetUndoCount(), 0u) << "view settings are no edits";
}

namespace {
using TrackAreaContextMenus = TrackHeaders;
}

// The suite name is an alias of TrackHeaders, so these tests get the same fixture and helpers but
// are listed under a name of their own.
TEST_F(TrackAreaContextMenus, ARightClickOpensTheMenuOfWhatItHits) {
    // The two clips leave a gap from second 4 to second 6, so 3, 5 and 20 fall on a clip, in the
    // gap and past the end.
    model.Place(TK::kMediaType_Video, 0, modeltest::Sec(2), modeltest::Sec(4));
    model.Place(TK::kMediaType_Video, 0, modeltest::Sec(6), modeltest::Sec(8));
    Show();
    auto rightClickAt = [&](double seconds) {
        Vantrel::TrackContentView* content = Row(1, 0)->GetContentView();
        // Turns a time into a column of the content view, with the scale asked for at each click:
        // at 0.25 seconds per pixel, second 3 would be column 12.
        const int x = static_cast<int>(seconds / Stack().GetTimePerPixel());
        ZAF::MenuAnswers::Push("none");
        EventInjector::MouseDown(*content, Point{x, 10}, ZAF::kMouseButtonRight);
        EventInjector::MouseUp(*content, Point{x, 10}, ZAF::kMouseButtonRight);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        const auto shown = ZAF::MenuAnswers::ShownMenus();
        // The list was copied just before, so clearing does not touch what is returned. Without
        // it, the locked track's click would report the menu of an earlier click, and its own
        // unused answer would stay queued.
        ZAF::MenuAnswers::Clear();
        return shown.empty() ? std::string() : shown.back();
    };
    EXPECT_EQ(rightClickAt(3), "kResTLVideoClipContextMenu");
    EXPECT_EQ(rightClickAt(5), "kResTLEmptyClipContextMenu") << "a gap between clips";
    EXPECT_EQ(rightClickAt(20), "kResTLFlyoutMenu") << "past the last clip";
    ASSERT_TRUE(QV::SequenceActions::LockTrack(Row(1, 0)->GetTrack(), true));
    EXPECT_EQ(rightClickAt(3), "") << "no menu on a locked track";
}
