// The drag-edit tools through the editor controller on a small project: a press, moves on the
// UI loop's test clock and a release, checked from the model after the release and after undo
// and redo; the announcements of one drag; the edge hit test; the offset tool tip; the snap line
// on screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "EditTestSupport.h"
#include "InputTestSupport.h"
#include "QV/EditOccurringMessages.h"
#include "QV/ExecuteAction.h"
#include "TK/INotification.h"
#include "TK/TransitionTrackItem.h"
#include "EdgeEditor.h"
#include "SlideEditor.h"
#include "SlideTransitionEditor.h"
#include "SlipEditor.h"
#include "TLSequenceEditor.h"
#include "TimelineTooltip.h"
#include "TrimEditor.h"
#include "FWK/Analytics.h"
#include "TrackScrollBar.h"
#include "QV/SnapKind.h"
#include "ZAF/MousePosition.h"
#include "ZAF/PersistentToolTip.h"
#include "qorcore/messaging/Messaging.h"

namespace inputtest {
namespace {

using Vantrel::TrackContentView;

// Video 1 holds `single` [5, 20) (media from 0: no head handle) and `next` [20, 30) (media from
// 10 s); video 0 holds the linked clip [2, 12) and `after` [12, 22) with a dissolve [11, 13) on
// their cut. 10 pixels are one second.
class DragTools : public InputFixture {
protected:
    // The base fixture must run first, as it makes the model these items go into. The media
    // in-point of 10 s gives next 10 s of material before its head, which the roll and slip cases
    // use up.
    void SetUp() override {
        InputFixture::SetUp();
        next = model.Place(TK::kMediaType_Video, 1, Sec(20), Sec(30), Sec(10));
        after = model.Place(TK::kMediaType_Video, 0, Sec(12), Sec(22), Sec(10));
        dissolve = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Dissolve",
                                                   TK::TransitionTiming{Sec(11), Sec(13), Sec(12)});
        model.Track(TK::kMediaType_Video, 0).InsertTransition(dissolve);
        // Building the project must not count as an edit: the tests read CanUndo as a sign that
        // the drag changed something, and one Undo has to leave nothing more to undo.
        model.project->GetUndoJournal().Clear();
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }

    // Presses at x0 of the row, moves in two steps to x1 (one frame of the test clock apart) and
    // releases there.
    void Drag(std::uint32_t tool, TrackContentView* view, int x0, int x1, ZAF::KeyModifiers mods = 0, int y = 5) {
        // The x values are columns of the track view, and the edit follows the distance x1 - x0,
        // not x1 itself: 295 to 325 is +3 s. The middle step goes to the mean column, so 195 to -5
        // stops at 95 on its way. The loop runs until idle last, so a caller can read the settled
        // model at once.
        auto& loop = qorcore::loop::UILoop::Instance();
        SetTool(tool);
        controller().MouseMove(ZAF::Point{x0, y}, mods, view, nullptr);
        controller().LeftButtonDown(ZAF::Point{x0, y}, mods, view);
        loop.Advance(16);
        controller().MouseMove(ZAF::Point{(x0 + x1) / 2, y}, mods, view, nullptr);
        loop.Advance(16);
        controller().MouseMove(ZAF::Point{x1, y}, mods, view, nullptr);
        loop.Advance(16);
        controller().LeftButtonUp(ZAF::Point{x1, y}, mods, view);
        loop.RunUntilIdle();
    }

    // The places of every item (the selection, which the presses change, left out).
    std::string Snapshot() const {
        std::string text = edittest::SnapshotOf(*model.sequence);
        // Cuts out " selected", 9 characters with its space, until find answers npos. Left in, the
        // mark would make a drag that changed nothing look like an edit, because the press
        // selects.
        for (std::size_t at; (at = text.find(" selected")) != std::string::npos;) text.erase(at, 9);
        return text;
    }

    InterfaceRef<TK::ClipTrackItem> next, after;
    InterfaceRef<TK::TransitionTrackItem> dissolve;
};

// Where an item lies: start, end, media in (clips) or cut (transitions), speed; in seconds.
struct Place {
    double start, end, in, speed;
    // Compares the doubles exactly, with no tolerance, so an expected value must be the very
    // number GetSeconds gives.
    bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "[" << p.start << ", " << p.end << ") in " << p.in << " x" << p.speed;
}
Place PlaceOf(const InterfaceRef<TK::ClipTrackItem>& clip) {
    const auto& g = clip->GetTiming();
    return Place{g.start.GetSeconds(), g.end.GetSeconds(), g.inPoint.GetSeconds(), g.speed};
}
// The cut goes where a clip has its media in, and the speed is a fixed 1, so one table can expect
// clips and transitions alike.
Place PlaceOf(const InterfaceRef<TK::TransitionTrackItem>& transition) {
    const auto& g = transition->GetTiming();
    return Place{g.start.GetSeconds(), g.end.GetSeconds(), g.cut.GetSeconds(), 1.0};
}

// The cases share one project. Each either changes nothing or is undone at its end, so the next
// starts from the places SetUp made. For a changing case the order is drag, undo, redo, undo, with
// snapshots compared along the way.
TEST_F(DragTools, EachToolEditsTheModelOnceAndUndoAndRedoGiveBothStates) {
    enum Item { kSingle, kNext, kDissolve };
    struct Expect {
        Item item;
        Place place;
    };
    struct Case {
        const char* name;
        std::uint32_t tool;
        int track, x0, x1;
        std::vector<Expect> expect;  // empty: nothing changes
    };
    // One frame at 30 a second, the least length the trim leaves: dragging the tail of a 10 s clip
    // back by 14.5 s ends at 20 + 1/30 s.
    const double frame = 1.0 / 30.0;
    // Rolling 195 to 225 moves the cut 3 s: single ends at 23, and next starts at 23 with its
    // media in at 13. Rolling back 20 s stops at 10 s, where next's media in reaches 0. Stretching
    // the tail by 10 s spreads the same 10 s of media over 20, so the speed is 0.5. Slipping 2 s
    // changes the media in alone, 10 to 12. Moving the dissolve's start back from 11 by half a
    // second gives 10.5, with the cut left at 12.
    const Case cases[] = {
        {"trim tail", 100, 1, 295, 325, {{kNext, {20, 33, 10, 1}}}},
        {"trim head", 100, 1, 202, 222, {{kNext, {22, 30, 12, 1}}}},
        {"trim tail stops at the neighbour", 100, 1, 195, 215, {}},
        {"trim head has no handle", 100, 1, 52, 32, {}},
        {"trim tail keeps one frame", 100, 1, 295, 150, {{kNext, {20, 20 + frame, 10, 1}}}},
        {"ripple tail", 400, 1, 195, 215, {{kSingle, {5, 22, 0, 1}}, {kNext, {22, 32, 10, 1}}}},
        {"roll", 300, 1, 195, 225, {{kSingle, {5, 23, 0, 1}}, {kNext, {23, 30, 13, 1}}}},
        {"roll stops at the handle", 300, 1, 195, -5, {{kSingle, {5, 10, 0, 1}}, {kNext, {10, 30, 0, 1}}}},
        {"rate stretch", 140, 1, 295, 395, {{kNext, {20, 40, 10, 0.5}}}},
        {"slip", 500, 1, 250, 270, {{kNext, {20, 30, 12, 1}}}},
        {"slip stops at the media start", 500, 1, 250, 50, {{kNext, {20, 30, 0, 1}}}},
        {"slide", 600, 1, 250, 270, {{kSingle, {5, 22, 0, 1}}, {kNext, {22, 32, 10, 1}}}},
        {"transition trim", 100, 0, 112, 107, {{kDissolve, {10.5, 13, 12, 1}}}},
        {"transition slide", 100, 0, 120, 125, {{kDissolve, {11.5, 13.5, 12, 1}}}},
    };
    const InterfaceRef<TK::IProject> project(model.project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Snapshot();
        Drag(c.tool, Content(TK::kMediaType_Video, c.track), c.x0, c.x1);
        modeltest::ExpectConsistent(model.project);
        // PlaceOf reads the fixture's own references, so these checks also need the edit to change
        // the items in place and not swap in new ones.
        for (const Expect& e : c.expect)
            EXPECT_EQ(e.item == kSingle ? PlaceOf(single) : e.item == kNext ? PlaceOf(next) : PlaceOf(dissolve), e.place);
        // A drag constrained to nothing must not leave an undo step, not even an empty one, so
        // there is nothing to undo before the next case.
        if (c.expect.empty()) {
            EXPECT_EQ(Snapshot(), before);
            EXPECT_FALSE(QV::CanUndo(project));
            continue;
        }
        const std::string edited = Snapshot();
        ASSERT_TRUE(QV::Undo(project));
        EXPECT_FALSE(QV::CanUndo(project)) << "one undo step";
        EXPECT_EQ(Snapshot(), before);
        modeltest::ExpectConsistent(model.project);
        ASSERT_TRUE(QV::Redo(project));
        EXPECT_EQ(Snapshot(), edited);
        modeltest::ExpectConsistent(model.project);
        ASSERT_TRUE(QV::Undo(project));
        model.project->GetUndoJournal().Clear();
    }
}

// Records the roll announcements on the sequence's station with the model's state at each.
class RollRecorder : public qorcore::messaging::Listener {
public:
    // Phase 0 is the start, 1 a step and 2 the end; edge 1 is the tail. The flags are worked out
    // on arrival, so they show the model as it was at that moment and not after the drag.
    struct Record {
        std::uint32_t phase;
        double offset;
        std::uint32_t edge;
        bool committed;
        bool sameSequence;
        bool video;
        std::uint64_t trackIndex;
    };
    // The station name is taken from the sequence, so mSequence has to be set before the body
    // runs. The listener is registered by its address, and the destructor has to take it off the
    // same station before the object goes.
    RollRecorder(InterfaceRef<TK::ISequence> sequence, InterfaceRef<TK::ClipTrackItem> clip)
        : mSequence(std::move(sequence)), mClip(std::move(clip)) {
        mStation = InterfaceRef<TK::INotification>(mSequence)->GetStationName();
        qorcore::messaging::AddListener(mStation, this);
    }
    ~RollRecorder() override { qorcore::messaging::RemoveListener(mStation, this); }
    void ReceiveMessage(const qorcore::messaging::Message& message) override {
        const auto* roll = qorcore::messaging::MessageCast<QV::RollEditOccurringMessage>(message);
        if (!roll) return;
        const QV::EditOccurringInfo& i = roll->info;
        // The clip ends at 20 s until the roll is written to the model, so another end means that
        // the commit has happened.
        records.push_back(Record{i.phase, i.offset.GetSeconds(), roll->edge, mClip->GetEnd() != Sec(20),
                                 qorcore::classref::IsSameObject(i.sequence, mSequence), i.mediaType == TK::kMediaType_Video,
                                 i.trackIndex});
    }
    std::vector<Record> records;

private:
    InterfaceRef<TK::ISequence> mSequence;
    InterfaceRef<TK::ClipTrackItem> mClip;
    qorcore::utility::ImmutableString mStation;
};

TEST_F(DragTools, ADragAnnouncesItsStartTheConstrainedStepsAndItsEndAfterTheCommit) {
    RollRecorder recorder(Sequence(), single);
    // Rolling the cut at 20 s back by 15 s and then 20 s: next's media reaches back only 10 s.
    Drag(300, Content(TK::kMediaType_Video, 1), 195, -5);
    // One start, one step for each of the two moves with the button down, and one end; the hover
    // move before the press announces nothing.
    ASSERT_EQ(recorder.records.size(), 4u);
    const RollRecorder::Record& start = recorder.records[0];
    EXPECT_EQ(start.phase, 0u);
    EXPECT_EQ(start.offset, 0.0);
    // The steps ask for 10 s back at column 95 and 20 s back at column -5. Both come out as -10,
    // since next has its media in at 10 s and cannot go below 0. The model stays unedited through
    // both.
    for (int i : {1, 2}) {
        EXPECT_EQ(recorder.records[i].phase, 1u);
        EXPECT_EQ(recorder.records[i].offset, -10.0) << "the constrained offset, not the pointer's";
        EXPECT_FALSE(recorder.records[i].committed);
        EXPECT_TRUE(recorder.records[i].video);
        EXPECT_EQ(recorder.records[i].trackIndex, 1u);
    }
    const RollRecorder::Record& end = recorder.records[3];
    EXPECT_EQ(end.phase, 2u);
    EXPECT_TRUE(end.committed) << "the end follows the commit";
    EXPECT_FALSE(end.video) << "the end names no row";
    for (const auto& r : recorder.records) {
        EXPECT_EQ(r.edge, 1u);
        EXPECT_TRUE(r.sameSequence);
    }
}

TEST_F(DragTools, TheEdgeUnderThePointer) {
    // Video 2: two clips 1 s apart, a clip of 14 pixels and one of 16.
    model.Place(TK::kMediaType_Video, 2, Sec(2), Sec(4));
    model.Place(TK::kMediaType_Video, 2, Sec(5), Sec(7));
    // Multiplied before dividing, so that whole ticks keep the fraction: 1.4 s is 14 columns, [80,
    // 94), and the clip after it takes 1.6 s, [100, 116).
    model.Place(TK::kMediaType_Video, 2, Sec(8), TickTime(Sec(9).GetTicks() + Sec(1).GetTicks() * 4 / 10));
    model.Place(TK::kMediaType_Video, 2, Sec(10), TickTime(Sec(11).GetTicks() + Sec(1).GetTicks() * 6 / 10));
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    Vantrel::EdgeEditor* trim = Vantrel::TrimEditor::GetInstance();
    // The two clips touch at 20 s, so as a selection they are one run whose inner edges meet at
    // column 200.
    const auto both = edittest::EditFixture::Sel(single, next);
    // The grab zone reaches 7 columns into a clip: 207 still gives the head of the clip that
    // starts at 200, 208 does not. In a gap the edge has to be close: 303 is 3 past the tail at
    // 300, while 320 is too far. At 45, equally far from the tail at 40 and the head at 50, the
    // tail wins. Edge 0 is a head and 1 a tail.
    struct Case {
        const char* name;
        int track, x;
        ZAF::KeyModifiers mods;
        bool withBoth;
        int edge;  // -1: none
    } cases[] = {
        {"exactly on a start is its head", 1, 200, 0, false, 0},
        {"the last pixel before an end is its tail", 1, 199, 0, false, 1},
        {"7 pixels into a clip", 1, 207, 0, false, 0},
        {"8 pixels into a clip", 1, 208, 0, false, -1},
        {"the middle of a clip", 1, 250, 0, false, -1},
        {"a gap near a tail", 1, 303, 0, false, 1},
        {"a gap far from every edge", 1, 320, 0, false, -1},
        {"a gap near a head", 0, 15, 0, false, 0},
        {"a gap halfway between two clips: the earlier tail", 2, 45, 0, false, 1},
        {"a clip of two grab zones and a pixel offers none", 2, 81, 0, false, -1},
        {"a clip a pixel longer does", 2, 101, 0, false, 0},
        {"an inner edge of a selected run", 1, 202, 0, true, -1},
        {"Shift offers it", 1, 202, ZAF::kModifierShift, true, 0},
        {"the run's outer edge", 1, 295, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackContentView* view = Content(TK::kMediaType_Video, c.track);
        // The editor keeps the edge it found and GetEdge reads it back, so it is asked after a hit
        // alone. Without withBoth the selection handed over is null.
        const bool found = trim->HitTestEdge(ZAF::Point{c.x, 5}, c.mods, view, c.withBoth ? both : InterfaceRef<TK::ITrackItemSelection>());
        EXPECT_EQ(found ? static_cast<int>(trim->GetEdge()) : -1, c.edge);
    }
    // A locked track and switched-off edge tools offer nothing.
    trim->SetEnabled(false);
    EXPECT_FALSE(trim->HitTestEdge(ZAF::Point{200, 5}, 0, Content(TK::kMediaType_Video, 1), {}));
    // The editor is one object shared by the tests, so it must be switched on again; otherwise the
    // locked-track check below would pass for the wrong reason.
    trim->SetEnabled(true);
    TK::TrackState state = model.Track(TK::kMediaType_Video, 1).GetState();
    state.locked = true;
    model.Track(TK::kMediaType_Video, 1).SetState(state);
    EXPECT_FALSE(trim->HitTestEdge(ZAF::Point{200, 5}, 0, Content(TK::kMediaType_Video, 1), {}));
}

TEST_F(DragTools, TheOffsetTipIsSignedTimecode) {
    const qormediatypes::FrameRate rate = model.sequence->GetVideoFrameRate();
    const int display = static_cast<int>(TK::ProjectSettings{}.videoTimeDisplay);
    EXPECT_EQ(Vantrel::Editor::OffsetText(TickTime(0), rate, display), u"+00:00:00:00");
    EXPECT_EQ(Vantrel::Editor::OffsetText(TickTime(0) - Sec(2), rate, display), u"-00:00:02:00");
    // During a drag the tip follows the pointer, and reads "+" and zero back at the start.
    TrackContentView* view = Content(TK::kMediaType_Video, 1);
    SetTool(100);
    controller().LeftButtonDown(ZAF::Point{295, 5}, 0, view);
    // 20 columns left of the press is 2 s back. The text gives the offset from the press, not the
    // pointer's own time.
    controller().MouseMove(ZAF::Point{275, 5}, 0, view, nullptr);
    ASSERT_TRUE(area->IsTimelineTooltipShown());
    EXPECT_EQ(area->GetTooltip().GetTooltipText(), u"-00:00:02:00");
    EXPECT_TRUE(area->GetTooltip().GetToolTip().IsCreated());
    controller().MouseMove(ZAF::Point{295, 5}, 0, view, nullptr);
    EXPECT_EQ(area->GetTooltip().GetTooltipText(), u"+00:00:00:00");
    area->ClearToolTip(false);
    EXPECT_TRUE(area->IsTimelineTooltipShown()) << "the drag's tip stays up through ordinary clears";
    controller().LeftButtonUp(ZAF::Point{295, 5}, 0, view);
    EXPECT_FALSE(area->IsTimelineTooltipShown());
    EXPECT_FALSE(area->GetTooltip().GetToolTip().IsCreated());
}

TEST_F(DragTools, TheSnapLineShowsDuringASnappedDragAndGoesAtTheRelease) {
    area->SetSnapping(true);
    ZAF::SubView::UpdateAllWindows();
    TrackContentView* view = Content(TK::kMediaType_Video, 1);
    // The tail of next dragged to 22.3 s snaps to the end of `after` (22 s): area column 320.
    // Below the snap image that marks the row.
    const ZAF::Point probe{kHeaderWidth + 220, Row(TK::kMediaType_Video, 0)->GetBounds().top + 15};
    const ZAF::Color background = area->GetDC().GetPixel(probe);
    // The snap line is black, so a black background would let the later checks pass with no line
    // drawn.
    ASSERT_NE(background, (ZAF::Color{0, 0, 0, 255}));
    SetTool(100);
    controller().LeftButtonDown(ZAF::Point{295, 5}, 0, view);
    controller().MouseMove(ZAF::Point{260, 5}, 0, view, nullptr);
    // From the press this is 72 columns, or 7.2 s, to the left: alone it would put the tail at
    // 22.8 s. The snap takes it the rest of the way to 22 s, which the model shows after the
    // release.
    controller().MouseMove(ZAF::Point{223, 5}, 0, view, nullptr);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_EQ(area->GetDC().GetPixel(probe), (ZAF::Color{0, 0, 0, 255}));
    EXPECT_FALSE(area->GetEditFeedback().empty());
    // A full repaint of the rows during the drag keeps the line on top.
    area->RequestRefresh();
    ZAF::SubView::UpdateAllWindows();
    EXPECT_EQ(area->GetDC().GetPixel(probe), (ZAF::Color{0, 0, 0, 255}));
    controller().LeftButtonUp(ZAF::Point{223, 5}, 0, view);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_EQ(PlaceOf(next), (Place{20, 22, 10, 1}));
    EXPECT_TRUE(area->GetEditFeedback().empty());
    EXPECT_EQ(area->GetDC().GetPixel(probe), background);
}

TEST_F(DragTools, ADragTheModelRefusesThroughoutLeavesNothingBehind) {
    // A click selects `single` first, so the picture before the drag shows it selected.
    TrackContentView* view = Content(TK::kMediaType_Video, 1);
    controller().LeftButtonDown(ZAF::Point{52, 5}, 0, view);
    controller().LeftButtonUp(ZAF::Point{52, 5}, 0, view);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    // Painted in full once the click has settled, so that the picture taken here differs from the
    // later one by nothing but what the drag leaves behind.
    area->RequestRefresh();
    ZAF::SubView::UpdateAllWindows();
    const std::vector<std::uint32_t> pixelsBefore = area->GetDC().ReadPixels(ZAF::Rect::FromXYWH(0, 0, 800, 400));
    const std::string before = Snapshot();
    // The head of `single` has no media before it: every step is constrained to nothing.
    Drag(100, view, 52, 12);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(QV::CanUndo(InterfaceRef<TK::IProject>(model.project)));
    Vantrel::EditorController::SelectionRef selection;
    controller().GetCurrentSelection(selection);
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    ASSERT_EQ(group->GetItemCount(), 1u) << "the pressed clip stays selected alone";
    EXPECT_TRUE(qorcore::classref::IsSameObject(group->GetItems().front(), single));
    EXPECT_TRUE(area->GetEditFeedback().empty());
    EXPECT_FALSE(area->IsTimelineTooltipShown());
    ZAF::SubView::UpdateAllWindows();
    EXPECT_EQ(area->GetDC().ReadPixels(ZAF::Rect::FromXYWH(0, 0, 800, 400)), pixelsBefore);
}

// Hovers with no button down, on video 1, where single covers columns 50 to 199 and next 200 to
// 299. So 198 is a tail beside the cut, 203 a head, and 304 and 350 lie in the gap behind next.
// The tool is set anew for each case, and the cursor is read after a single move.
TEST_F(DragTools, TheHoverCursorShowsWhatAPressThereWouldDo) {
    struct Case {
        const char* name;
        std::uint32_t tool;
        int track, x;
        ZAF::KeyModifiers mods;
        ZAF::Cursor::ID cursor;
    } cases[] = {
        {"pointer on a tail", 100, 1, 297, 0, ZAF::Cursor::kTrimTail},
        {"pointer on a head", 100, 1, 203, 0, ZAF::Cursor::kTrimHead},
        {"pointer on a gap beside a tail", 100, 1, 304, 0, ZAF::Cursor::kTrimTail},
        {"pointer with Ctrl on an edge ripples", 100, 1, 297, ZAF::kModifierControl, ZAF::Cursor::kRippleTail},
        {"pointer on a body", 100, 1, 250, 0, ZAF::Cursor::kInvalid},
        {"ripple on an edge", 400, 1, 297, 0, ZAF::Cursor::kRippleTail},
        {"ripple on a body is not allowed", 400, 1, 250, 0, ZAF::Cursor::kRippleNA},
        {"rolling on a cut", 300, 1, 198, 0, ZAF::Cursor::kRoll},
        {"rate stretch on a head", 140, 1, 203, 0, ZAF::Cursor::kRateHead},
        {"slip on a body", 500, 1, 250, 0, ZAF::Cursor::kSlip},
        {"slip on a gap is not allowed", 500, 1, 350, 0, ZAF::Cursor::kSlipNA},
        {"slide on a body", 600, 1, 250, 0, ZAF::Cursor::kSlide},
        {"razor on a clip", 700, 1, 250, 0, ZAF::Cursor::kTalvenRazor},
        {"razor with Shift cuts every track", 700, 1, 250, ZAF::kModifierShift, ZAF::Cursor::kMultiRazor},
        {"razor on a gap", 700, 1, 350, 0, ZAF::Cursor::kRazorNA},
        {"zoom", 800, 1, 250, 0, ZAF::Cursor::kTLZoomIn},
        {"zoom with Alt zooms out", 800, 1, 250, ZAF::kModifierAlt, ZAF::Cursor::kTLZoomOut},
        {"hand", 900, 1, 250, 0, ZAF::Cursor::kHand},
        {"track select", 200, 1, 250, 0, ZAF::Cursor::kSelectRight},
        {"track select with Shift takes one track", 200, 1, 250, ZAF::kModifierShift, ZAF::Cursor::kMultiSelectRight},
        {"pen on a clip", 1100, 1, 250, 0, ZAF::Cursor::kPen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTool(c.tool);
        controller().MouseMove(ZAF::Point{c.x, 5}, c.mods, Content(TK::kMediaType_Video, c.track), nullptr);
        EXPECT_EQ(controller().GetCurrentCursor(), c.cursor);
    }
}

TEST_F(DragTools, AnEditPastTheEdgeScrollsEveryTickExceptWithTheSlipTool) {
    const int scrollBar = Vantrel::TrackScrollBar::GetDefaultSize();
    const int innerRight = 800 - scrollBar - 5;  // the last column of the inner region, plus one
    // The scroll is 6 columns for each column past the inner edge, so 2 past gives 12. The
    // overshoot is capped at the scroll-bar size before it is multiplied, which gives the value
    // for 40 past.
    struct Case {
        std::uint32_t tool;
        int pressX;
        int overshoot;
        int expectedPixels;  // 0: no scroll
    } cases[] = {
        {100, 295, 40, 6 * scrollBar},  // far past the edge: capped at the scroll-bar size
        {100, 295, 2, 12},
        {500, 250, 40, 0},
    };
    auto& loop = qorcore::loop::UILoop::Instance();
    TrackContentView* view = Content(TK::kMediaType_Video, 1);
    const int rowY = Row(TK::kMediaType_Video, 1)->GetBounds().top + 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overshoot);
        range.calls = 0;
        SetTool(c.tool);
        controller().LeftButtonDown(ZAF::Point{c.pressX, 5}, 0, view);
        controller().MouseMove(ZAF::Point{c.pressX + 10, 5}, 0, view, nullptr);
        ASSERT_TRUE(area->IsMouseOperationInProgress());
        // No further mouse move is sent: the tick has to look up the pointer's screen position by
        // itself, so the place is set globally.
        ZAF::SetGlobalMousePosition(area->ClientToScreen(ZAF::Point{innerRight + c.overshoot, rowY}));
        loop.Advance(200);
        EXPECT_EQ(range.calls, c.expectedPixels != 0 ? 1 : 0);
        if (c.expectedPixels != 0) {
            // At 0.1 s a column, 12 columns ask for a start of 1.2 s. This counts from zero in the
            // second case too, so a request made in one case must not carry over to the next.
            EXPECT_EQ(range.lastStart, Sec(0.1 * c.expectedPixels));
        }
        // The abort comes before the button goes up, so the release has no edit to commit and the
        // next case finds the tail of next near column 295 again.
        controller().AbortDrag();
        controller().LeftButtonUp(ZAF::Point{c.pressX + 10, 5}, 0, view);
    }
}

TEST_F(DragTools, AMarqueeKeepsItsTimesWhenTheZoomChanges) {
    // From 10 s to 20 s at 0.1 s a pixel behind the 100-pixel header.
    area->StartMarquee(ZAF::Point{200, 30}, 0);
    area->ContinueMarquee(ZAF::Point{300, 60});
    // The view now starts at 5 s with 0.05 s a column. The anchor's 10 s lies 5 s in: 100 columns
    // past the header, which is 200 again by coincidence. The other corner's 20 s lies 15 s in:
    // 300 columns, so 400. The heights do not change.
    area->SetVisibleTimeRange(Sec(5), 0.05, true);
    EXPECT_EQ(area->GetMarqueeAnchor(), (ZAF::Point{200, 30}));
    EXPECT_EQ(area->GetMarqueeCurrent(), (ZAF::Point{400, 60}));
    area->EndMarquee();
}

TEST_F(DragTools, FeedbackAtZeroSecondsPerPixelDrawsNothing) {
    // A column comes from a time divided by the seconds per pixel; with 0 there is none, so the
    // marks below must leave the picture as it is.
    area->SetVisibleTimeRange(TickTime(0), 0.0, false);
    ZAF::SubView::UpdateAllWindows();
    const auto before = area->GetDC().ReadPixels(ZAF::Rect::FromXYWH(0, 0, 800, 400));
    QV::EdgeSnapInfoSet marks;
    marks.Add(QV::EdgeSnapInfo(QV::kSnapKind_EditLine, Sec(3)));
    marks.Add(QV::EdgeSnapInfo(QV::kSnapKind_ItemEdge, Sec(4), TK::kMediaType_Video, 1, true));
    area->SetEditFeedback(marks, false);
    EXPECT_EQ(area->GetDC().ReadPixels(ZAF::Rect::FromXYWH(0, 0, 800, 400)), before);
    area->ClearEditFeedback();
    EXPECT_EQ(area->GetDC().ReadPixels(ZAF::Rect::FromXYWH(0, 0, 800, 400)), before);
}

TEST_F(DragTools, APressOnTheToolTipViewReachesTheTrackAreaAtTheSamePlace) {
    // The razor cuts `next` at 25 s through the tool tip view lying over its row.
    const ZAF::Rect row = Row(TK::kMediaType_Video, 1)->GetBounds();
    Vantrel::TimelineTooltip& tip = area->GetTooltip();
    // Column 250 of the row is 25 s, the middle of next. The press below is at the tip view's own
    // (0, 0), so a cut there shows that the point was carried over to the area's place.
    tip.SetPositionAndSize(ZAF::Rect::FromXYWH(kHeaderWidth + 250, row.top + 5, 2, 2));
    SetTool(700);
    tip.LeftButtonDownSelf(ZAF::Point{0, 0}, 0);
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1).size(), 3u);
    EXPECT_FALSE(tip.MouseMoveSelf(ZAF::Point{0, 0}, 0)) << "moves pass only while a tip is up";
}

TEST_F(DragTools, TheToolTipViewShowsItsTextAtItsNextShowingUnlessKeptOpen) {
    Vantrel::TimelineTooltip& tip = area->GetTooltip();
    const ZAF::PersistentToolTip& window = tip.GetToolTip();
    // The line break makes the window multi-line; the text "four" further down has none and turns
    // it off again.
    tip.SetTooltipText(u"one\ntwo");
    tip.SetTooltipLocation(ZAF::Point{150, 40});
    tip.ShowTooltip(true);
    EXPECT_TRUE(window.IsCreated());
    EXPECT_TRUE(window.IsMultiLine());
    EXPECT_EQ(window.GetLocation(), area->ClientToScreen(ZAF::Point{150, 40}));
    // Shown without keep-open: a new text or place waits for the next showing.
    tip.SetTooltipText(u"three");
    tip.SetTooltipLocation(ZAF::Point{300, 40});
    // Showing a tip that is already up changes nothing: it has to be hidden first, as below, for
    // the new text and place to arrive.
    tip.ShowTooltip(true);
    EXPECT_EQ(window.GetText(), u"one\ntwo");
    tip.ShowTooltip(false);
    EXPECT_FALSE(window.IsCreated());
    tip.ShowTooltip(true);
    EXPECT_EQ(window.GetText(), u"three");
    EXPECT_EQ(window.GetLocation(), area->ClientToScreen(ZAF::Point{300, 40}));
    // Kept open: a text goes to the window at once and sets multi-line by its own marker.
    tip.SetKeepOpen(true);
    tip.SetTooltipText(u"four");
    EXPECT_EQ(window.GetText(), u"four");
    EXPECT_FALSE(window.IsMultiLine());
    tip.ShowTooltip(false);
}

TEST_F(DragTools, EveryToolIsOneObject) {
    EXPECT_EQ(Vantrel::TrimEditor::GetInstance(), Vantrel::TrimEditor::GetInstance());
    EXPECT_EQ(Vantrel::SlideTransitionEditor::GetInstance(), Vantrel::SlideTransitionEditor::GetInstance());
    // The pointers are of two types, so both go through void* to compare the bare addresses.
    EXPECT_NE(static_cast<void*>(Vantrel::SlideEditor::GetInstance()), static_cast<void*>(Vantrel::SlipEditor::GetInstance()));
}

TEST_F(DragTools, AMoveThroughTheGatewayStaysOnTheVideoTracksAndLogsTheTrackChange) {
    using Vantrel::TLSequenceEditor;
    const auto selection = edittest::EditFixture::Sel(next);
    // Forgets what was recorded before, so the last event read further down comes from this move.
    FWK::ClearRecordedEvents();
    // Five tracks up from video 1 of three: the clip lands on the top track.
    EXPECT_TRUE(TLSequenceEditor(Sequence()).MoveItems(Sequence(), selection, TickTime(0), 5, nullptr, false, false, false, false,
                                                       false, 0));
    // From index 1 there is one track above, index 2, so the 5 asked for comes down to 1.
    EXPECT_EQ(next->GetTrackIndex(), 2);
    const auto events = FWK::RecordedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().group, "Rearranging");
    EXPECT_EQ(events.back().values, (std::vector<std::pair<std::string, std::string>>{{"TrackChanged", "true"}}));
    // Far below the first track: refused by the model, never taken for a move to the top.
    const std::string before = Snapshot();
    TLSequenceEditor(Sequence()).MoveItems(Sequence(), selection, TickTime(0), -7, nullptr, false, false, false, false, false, 0);
    EXPECT_EQ(Snapshot(), before);
    // The move query reports the model's refusal with its code and the constrained time.
    QV::EdgeSnapInfoSet snaps;
    TickTime result;
    // Both dropped and code start at the opposite of what is expected, so the checks show that the
    // query wrote them.
    bool dropped = true;
    std::int32_t code = 0;
    EXPECT_FALSE(TLSequenceEditor(Sequence()).QueryMoveSnap(selection, Sec(1), -7, nullptr, false, false, false, 0, TickTime(0), 255,
                                                            false, snaps, nullptr, &result, &dropped, &code));
    EXPECT_NE(code, 0);
    EXPECT_FALSE(dropped);
    modeltest::ExpectConsistent(model.project);
}

// The largest offset for video is tracks - extent, with extent counted from the first track
// through the highest item: 3 - 2 = 1, so 2 comes down to 1. The values are signed and must be
// compared as such: taken as unsigned, -5 would be huge and come out as 1.
TEST(MoveTrackOffset, AVideoSelectionStaysBelowTheTopTrackAndANegativeOffsetIsNotClamped) {
    using Vantrel::TLSequenceEditor;
    struct Case {
        std::int64_t offset;
        bool hasVideo;
        std::int64_t extent, tracks, expected;
    } cases[] = {
        {2, true, 2, 3, 1},    // the top item would land past the last track
        {1, true, 2, 3, 1},    // lands exactly on the last track
        {-5, true, 2, 3, -5},  // more negative than the extent: kept, never taken for a huge offset
        {9, false, 2, 3, 9},   // no video items: never clamped
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLSequenceEditor::ClampVideoTrackOffset(c.offset, c.hasVideo, c.extent, c.tracks), c.expected) << c.offset;
}

}  // namespace
}  // namespace inputtest
