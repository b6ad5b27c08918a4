/*
 * Drives small trees of recording views through creation, painting, injected input, focus and
 * timers, then compares the shared log and the process-wide state with exact expectations. The
 * tree fixture creates parents before children, lets the first paint run and clears the log, so
 * its tests start from silence. Expected coordinates follow from the positions given there, each
 * relative to the parent. Painting and timers advance when the test runs the loop, which makes the
 * order and times of the log lines repeatable.
 */
#include <gtest/gtest.h>
#include "Win/Win.h"
#include "ZAF/EventInjector.h"
#include "ZAF/MousePosition.h"
#include "ZAFTestViews.h"

using namespace zaftest;
using ZAF::Point;
using ZAF::Rect;

namespace {

// A window at (100, 50) on the screen, 400 × 300, holding A (with B inside) and C, which
// overlaps A and lies above it.
class ViewTree : public ZAFFixture {
protected:
    void SetUp() override {
        ZAFFixture::SetUp();
        // In window coordinates A covers 10..210 by 20..120, B 15..65 by 25..65 and C 150..250 by
        // 60..160, right and bottom edges excluded. A and C therefore share 150..210 by 60..120,
        // and C does not touch B. Most expectations below rest on these numbers.
        ASSERT_TRUE(w.Create(Rect::FromXYWH(100, 50, 400, 300)));
        ASSERT_TRUE(a.Create(Rect::FromXYWH(10, 20, 200, 100)));
        ASSERT_TRUE(b.Create(Rect::FromXYWH(5, 5, 50, 40)));
        ASSERT_TRUE(c.Create(Rect::FromXYWH(150, 60, 100, 100)));
        // Creation leaves a first paint pending. Running it now and clearing the log keeps
        // creation and paint lines out of the tests.
        RunLoop();
        log.clear();
    }
    void TearDown() override {
        w.Destroy();
        ZAFFixture::TearDown();
    }
    // The order matters: each view needs its parent's address, C comes after A to lie on top, and
    // members are destroyed in reverse, children before parents.
    RecordingView w{nullptr, "W", log};
    RecordingView a{&w, "A", log};
    RecordingView b{&a, "B", log};
    RecordingView c{&w, "C", log};
};

}  // namespace

TEST_F(ZAFFixture, CreationNeedsACreatedParentAndDestructionRunsParentFirst) {
    RecordingView w(nullptr, "W", log);
    RecordingView a(&w, "A", log);
    RecordingView b(&a, "B", log);
    EXPECT_FALSE(a.Create(Rect::FromXYWH(0, 0, 10, 10)));  // the parent is not created
    ASSERT_TRUE(w.Create(Rect::FromXYWH(0, 0, 100, 100)));
    // The earlier refusal does no lasting harm: the same view can be created once its parent
    // exists. Refused calls leave no line in the log.
    ASSERT_TRUE(a.Create(Rect::FromXYWH(1, 2, 30, 40)));
    EXPECT_FALSE(a.Create(Rect::FromXYWH(1, 2, 30, 40)));  // once only
    // The false creates the view hidden, so it is created without being shown.
    ASSERT_TRUE(b.Create(Rect::FromXYWH(0, 0, 5, 5), false));
    EXPECT_FALSE(b.IsShown());
    w.Destroy();
    // A second Destroy does nothing; each view logs "destroy" just once.
    w.Destroy();
    EXPECT_EQ(log, (Log{"W: create 0,0,100x100", "A: create 1,2,30x40", "B: create 0,0,5x5", "W: destroy", "A: destroy",
                        "B: destroy"}));
    EXPECT_FALSE(a.IsCreated());
    EXPECT_FALSE(b.IsCreated());
    EXPECT_TRUE(ZAF::SubView::GetTopLevelWindows().empty());
    // A view deleted before its children leaves them parentless.
    auto* parent = new RecordingView(nullptr, "P", log);
    // Outlives its parent on purpose. Its parent pointer has to be cleared, or its own destructor
    // would later reach into freed memory.
    RecordingView orphan(parent, "O", log);
    delete parent;
    EXPECT_EQ(orphan.GetParent(), nullptr);
}

TEST_F(ZAFFixture, DestroySelfMayDeleteAChild) {
    struct Owner : RecordingView {
        using RecordingView::RecordingView;
        // Runs before the framework destroys the children, and removes one from the list that is
        // about to be walked. The walk must cope with that and still reach the sibling.
        void DestroySelf() override {
            child->Destroy();
            delete child;
            child = nullptr;
        }
        RecordingView* child = nullptr;
    };
    Owner owner(nullptr, "W", log);
    owner.child = new RecordingView(&owner, "K", log);
    RecordingView other(&owner, "L", log);
    owner.Create(Rect::FromXYWH(0, 0, 50, 50));
    owner.child->Create(Rect::FromXYWH(0, 0, 10, 10));
    other.Create(Rect::FromXYWH(10, 0, 10, 10));
    owner.Destroy();
    EXPECT_EQ(owner.child, nullptr);
    EXPECT_FALSE(other.IsCreated());
    // Deleting K unlinked it, while L was destroyed but stays linked to its parent.
    EXPECT_TRUE(owner.GetChildren().size() == 1);
}

TEST_F(ViewTree, CoordinatesConvertBetweenClientWindowAndScreen) {
    struct Row {
        ZAF::SubView* view;
        Rect bounds;       // in the parent
        Point screenOrigin;
        Point windowOrigin;
    };
    // Origins add up along the parents: B is at 100+10+5 = 115 and 50+20+5 = 75 on the screen, and
    // at (15, 25) in the window.
    const Row rows[] = {
        {&w, Rect::FromXYWH(100, 50, 400, 300), {100, 50}, {0, 0}},
        {&a, Rect::FromXYWH(10, 20, 200, 100), {110, 70}, {10, 20}},
        {&b, Rect::FromXYWH(5, 5, 50, 40), {115, 75}, {15, 25}},
        {&c, Rect::FromXYWH(150, 60, 100, 100), {250, 110}, {150, 60}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.view == &w ? "W" : r.view == &a ? "A" : r.view == &b ? "B" : "C");
        EXPECT_EQ(r.view->GetBounds(), r.bounds);
        // With true the rectangle is in the parent's coordinates; without it, the rectangle starts
        // at (0, 0).
        EXPECT_EQ(r.view->ClientRect(true), r.bounds);
        EXPECT_EQ(r.view->ClientRect(), Rect::FromXYWH(0, 0, r.bounds.Width(), r.bounds.Height()));
        EXPECT_EQ(r.view->ClientToScreen(Point{3, 4}), (r.screenOrigin + Point{3, 4}));
        // Points outside the view convert as well: -1 is one to the left of its edge.
        EXPECT_EQ(r.view->ScreenToClient(r.screenOrigin + Point{-1, 7}), (Point{-1, 7}));
        EXPECT_EQ(r.view->ClientToWindow(Point{0, 0}), r.windowOrigin);
        EXPECT_EQ(r.view->ClientToScreen(Rect::FromXYWH(1, 1, 2, 2)), Rect::FromXYWH(1, 1, 2, 2).Offset(r.screenOrigin));
    }
    // B's visible part is cut by nothing; a child sticking out of A is cut at A's edge.
    EXPECT_EQ(b.VisibleRectInWindow(), Rect::FromXYWH(15, 25, 50, 40));
    b.SetBounds(Rect::FromXYWH(180, 90, 50, 40));
    // B would span 190..240 by 110..150 in the window, but A ends at 210 and 120. Rect takes left,
    // top, right, bottom.
    EXPECT_EQ(b.VisibleRectInWindow(), Rect(190, 110, 210, 120));
}

TEST_F(ViewTree, BoundsChangesNotifyOnlyWhatChanged) {
    // A move alone gives one notice, a resize gives bounds and then size, and setting equal bounds
    // gives none.
    a.SetPosition(Point{12, 20});
    EXPECT_EQ(log, (Log{"A: bounds"}));
    log.clear();
    a.SetSize(ZAF::Size{210, 100});
    EXPECT_EQ(log, (Log{"A: bounds", "A: size 210x100"}));
    log.clear();
    a.SetBounds(a.GetBounds());
    EXPECT_TRUE(log.empty());
    // A top-level window's surface follows its size.
    w.SetSize(ZAF::Size{500, 320});
    EXPECT_EQ(w.GetWindowSurface()->Width(), 500);
    EXPECT_EQ(w.GetWindowSurface()->Height(), 320);
}

TEST_F(ViewTree, PaintRunsOnTheLoopInTreeOrderAndOnlyWhereInvalid) {
    w.Invalidate();
    w.Invalidate();
    EXPECT_TRUE(log.empty());  // nothing paints before the loop runs
    RunLoop();
    // Two invalidations merge into one pass. Each view paints before its children and adds its
    // addendum after them, so the window's addendum closes the pass.
    EXPECT_EQ(log, (Log{"W: paint", "A: paint", "B: paint", "B: addendum", "A: addendum", "C: paint", "C: addendum",
                        "W: addendum"}));
    log.clear();
    // The area is (15, 25) to (25, 35) in the window. The views beneath it, W and A, must repaint
    // to rebuild the background; C does not meet it and is skipped.
    b.InvalidateRect(Rect::FromXYWH(0, 0, 10, 10));
    RunLoop();
    EXPECT_EQ(log, (Log{"W: paint", "A: paint", "B: paint", "B: addendum", "A: addendum", "W: addendum"}));
    log.clear();
    // A hidden view paints nothing; hiding repaints the area it covered.
    c.Hide();
    RunLoop();
    // C covered parts of W and A but none of B, so B stays out of the repaint.
    EXPECT_EQ(log, (Log{"W: paint", "A: paint", "A: addendum", "W: addendum"}));
    log.clear();
    c.InvalidateRect(c.ClientRect());
    RunLoop();
    EXPECT_TRUE(log.empty());
    // The paint highlight comes last, while it is on.
    c.Show();
    c.SetPaintHighlight(true);
    RunLoop();
    // The highlight follows the view's own addendum, not the whole pass, so the window's addendum
    // is still the last line.
    EXPECT_EQ(log.back(), "W: addendum");
    EXPECT_NE(std::find(log.begin(), log.end(), "C: highlight"), log.end());
    log.clear();
    b.SetPaintHighlight(true);
    // Switching the highlight on has marked B for painting. Update paints what is pending and no
    // more, which is why the second call below logs nothing.
    b.Update();  // at once, without the loop
    EXPECT_EQ(log, (Log{"W: paint", "A: paint", "B: paint", "B: addendum", "B: highlight", "A: addendum", "W: addendum"}));
    log.clear();
    b.Update();  // nothing left to paint
    EXPECT_TRUE(log.empty());
    c.SetPaintHighlight(false);
    // Drains any paint left over from switching the highlight off, so that the next list comes
    // from Redraw alone.
    RunLoop();
    log.clear();
    c.Redraw();  // the whole of C now: C overlaps A but not B
    EXPECT_EQ(log, (Log{"W: paint", "A: paint", "A: addendum", "C: paint", "C: addendum", "W: addendum"}));
}

TEST_F(ViewTree, TheLaterWindowLiesOnTopOfTheEarlierOne) {
    RecordingView w2(nullptr, "W2", log);
    w2.Create(Rect::FromXYWH(150, 60, 50, 50));
    log.clear();
    // (60, 20) in W is (160, 70) on the screen, which is (10, 10) in W2. The window passed in
    // gives the coordinates, not the receiver.
    ZAF::EventInjector::Click(w, Point{60, 20});
    EXPECT_EQ(log, (Log{"W2: ldown 10,10 m0", "W2: lup 10,10 m0"}));
    EXPECT_EQ(ZAF::EventInjector::ViewAt(Point{100 + 60, 50 + 20}), &w2);
    w2.Hide();
    // With W2 hidden the point falls to A: y 20 is A's first row, while B starts at 25.
    EXPECT_EQ(ZAF::EventInjector::ViewAt(Point{100 + 60, 50 + 20}), &a);
    w2.Destroy();
}

TEST_F(ViewTree, MouseEventsGoToTheTopmostViewUnderThePointerOrTheCapture) {
    struct Case {
        Point inWindow;
        std::string expect;
    };
    // Points are relative to W, and the view logs them in its own coordinates: (20, 30) less B's
    // origin (15, 25) is (5, 5). (399, 299) is the last point inside the window.
    const Case cases[] = {
        {{20, 30}, "B: ldown 5,5 m2"},      // B inside A
        {{14, 24}, "A: ldown 4,4 m2"},      // A, just outside B
        {{160, 70}, "C: ldown 10,10 m2"},   // where A and C overlap, C is on top
        {{300, 250}, "W: ldown 300,250 m2"},
        {{399, 299}, "W: ldown 399,299 m2"},
    };
    for (const Case& k : cases) {
        log.clear();
        EXPECT_TRUE(ZAF::EventInjector::MouseDown(w, k.inWindow, ZAF::kMouseButtonLeft, ZAF::kModifierShift));
        // Releases the button so that the next row starts with none held.
        ZAF::EventInjector::MouseUp(w, k.inWindow, ZAF::kMouseButtonLeft, ZAF::kModifierShift);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], k.expect);
    }
    // Outside every window nothing receives it.
    log.clear();
    // x 400 is one past the last column, because the right edge is excluded.
    EXPECT_FALSE(ZAF::EventInjector::MouseDown(w, Point{400, 10}));
    EXPECT_TRUE(log.empty());
    ZAF::EventInjector::MouseUp(w, Point{400, 10});

    // While B holds the capture, moves anywhere reach B in B's coordinates.
    log.clear();
    b.CaptureMouse();
    // 300-15 = 285 and 250-25 = 225, though the point is far outside B. Control is 4 and Alt 16,
    // hence m20.
    ZAF::EventInjector::MouseMove(w, Point{300, 250}, ZAF::kModifierControl | ZAF::kModifierAlt);
    EXPECT_EQ(log, (Log{"B: move 285,225 m20"}));
    b.ReleaseMouse();
    log.clear();
    ZAF::EventInjector::MouseMove(w, Point{300, 250});
    EXPECT_EQ(log, (Log{"W: move 300,250 m0"}));
    // A hidden view is not hit.
    c.Hide();
    log.clear();
    // With C hidden the point reaches A beneath it, at 160-10 and 70-20.
    ZAF::EventInjector::DoubleClick(w, Point{160, 70});
    EXPECT_EQ(log, (Log{"A: ldbl 150,50 m0"}));
}

TEST_F(ViewTree, InjectionKeepsModifiersButtonsAndPointerAsProcessSettings) {
    ZAF::EventInjector::MouseDown(w, Point{20, 30}, ZAF::kMouseButtonRight, ZAF::kModifierControl);
    EXPECT_EQ(qorui::utility::GetCurrentModKeys(), ZAF::kModifierControl);
    EXPECT_EQ(qorui::utility::GetCurrentMouseButtons(), ZAF::kMouseButtonRight);
    // The pointer is kept in screen coordinates: 100+20 and 50+30.
    EXPECT_EQ(ZAF::GetGlobalMousePosition(), (Point{120, 80}));
    // The high bit of GetAsyncKeyState means the key is down now, so injected input also shows
    // through the Win32 call.
    EXPECT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
    EXPECT_NE(GetAsyncKeyState(VK_RBUTTON) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(log, (Log{"B: rdown 5,5 m4"}));
    ZAF::EventInjector::MouseUp(w, Point{20, 30}, ZAF::kMouseButtonRight, ZAF::kModifierNone);
    EXPECT_EQ(qorui::utility::GetCurrentMouseButtons(), ZAF::kMouseButtonNone);
    EXPECT_EQ(GetAsyncKeyState(VK_RBUTTON), 0);
}

TEST_F(ViewTree, WheelPinchAndKeysBubbleUpUntilTaken) {
    // B is asked first and declines, A takes the event, and W hears nothing. Each view gets the
    // point in its own coordinates.
    a.mTakesWheel = true;
    EXPECT_TRUE(ZAF::EventInjector::Wheel(w, Point{20, 30}, -120));
    EXPECT_EQ(log, (Log{"B: vscroll 5,5 -120", "A: vscroll 10,10 -120"}));
    log.clear();
    // C's parent is W, so A's setting plays no part; nobody takes the event and the result is
    // false.
    EXPECT_FALSE(ZAF::EventInjector::HorizontalWheel(w, Point{160, 70}, 3));
    EXPECT_EQ(log, (Log{"C: hscroll 10,10 3", "W: hscroll 160,70 3"}));
    log.clear();
    EXPECT_TRUE(ZAF::EventInjector::Pinch(w, Point{20, 30}, 0.5f));
    EXPECT_EQ(log, (Log{"B: pinch 0.50", "A: pinch 0.50"}));

    log.clear();
    // Keys start at the focused view, wherever the pointer is.
    EXPECT_FALSE(ZAF::EventInjector::KeyDown(65));  // no focus: nobody
    EXPECT_TRUE(log.empty());
    b.SetFocus();
    w.mTakesKeys = true;
    // Taking the focus logs lines too; they are cleared so that only the key's path remains.
    log.clear();
    EXPECT_TRUE(ZAF::EventInjector::KeyDown(65, ZAF::kModifierShift));
    EXPECT_EQ(log, (Log{"B: keydown 65 m2", "A: keydown 65 m2", "W: keydown 65 m2"}));
}

TEST_F(ViewTree, FocusMovesWithNoticesAndLeavesDestroyedOrHiddenViews) {
    b.SetFocus();
    // The view becomes the command target before it hears of the focus.
    EXPECT_EQ(log, (Log{"B: on duty", "B: focus"}));
    EXPECT_TRUE(b.HasFocus());
    EXPECT_EQ(ZAF::Commander::GetTarget(), &b);
    log.clear();
    c.SetFocus();
    EXPECT_EQ(log, (Log{"B: unfocus", "C: on duty", "C: focus"}));
    c.Hide();
    // Hiding the focused view leaves no focus at all; it does not pass to the parent.
    EXPECT_EQ(ZAF::SubView::GetFocus(), nullptr);
    c.Show();
    c.SetFocus();
    c.CaptureMouse();
    c.Destroy();
    // Focus, capture and command target must all let go of a destroyed view, or later input would
    // be sent to it.
    EXPECT_EQ(ZAF::SubView::GetFocus(), nullptr);
    EXPECT_EQ(ZAF::SubView::GetCapture(), nullptr);
    EXPECT_EQ(ZAF::Commander::GetTarget(), nullptr);
}

TEST_F(ViewTree, CursorIsSetByTheInnermostViewThatWantsTo) {
    a.mCursor = ZAF::Cursor::kSlide;
    ZAF::EventInjector::MouseMove(w, Point{20, 30});  // over B, which leaves it to A
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kSlide);
    b.mCursor = ZAF::Cursor::kTrimHead;
    ZAF::EventInjector::MouseMove(w, Point{21, 30});
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kTrimHead);
    ZAF::EventInjector::MouseMove(w, Point{300, 250});  // no view sets one
    // The cursor is cleared rather than left as the last view set it.
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kInvalid);
}

TEST_F(ViewTree, TimersTickOnTheLoopClockUntilKilledOrDestroyed) {
    auto& loop = qorcore::loop::UILoop::Instance();
    ASSERT_TRUE(b.SetTimer(7, 100));
    ASSERT_TRUE(c.SetTimer(1, 250));
    // One long advance stops at each due time in order, so C's tick at 250 falls between B's at
    // 200 and 300, each stamped with its own time.
    loop.Advance(300);
    EXPECT_EQ(log, (Log{"B: timer 7 @100", "B: timer 7 @200", "C: timer 1 @250", "B: timer 7 @300"}));
    log.clear();
    // Counts from now, 300, so the ticks come at 350 and 400. C's next tick is due at 500 and
    // stays out of this list.
    b.SetTimer(7, 50);  // restarting replaces the old period
    loop.Advance(100);
    EXPECT_EQ(log, (Log{"B: timer 7 @350", "B: timer 7 @400"}));
    log.clear();
    b.KillTimer(7);
    // Fires a timer by hand, ahead of its period, but just when the view has it: B's was killed,
    // so this is refused, while C's fires at clock 400.
    EXPECT_FALSE(ZAF::EventInjector::FireTimer(b, 7));
    EXPECT_TRUE(ZAF::EventInjector::FireTimer(c, 1));
    c.Destroy();
    EXPECT_FALSE(c.HasTimer(1));
    // Four periods of C's old timer pass without a tick, since destroying the view removed it.
    loop.Advance(1000);
    EXPECT_EQ(Matching(log, "C: "), (Log{"C: timer 1 @400", "C: destroy"}));
    EXPECT_EQ(loop.ActiveTimerCount(), 0u);
    RecordingView uncreated(nullptr, "U", log);
    // A view that was not created cannot hold a timer.
    EXPECT_FALSE(uncreated.SetTimer(1, 10));
}

TEST_F(ZAFFixture, ScaleFactorAndSystemMetricsAreSettable) {
    EXPECT_FLOAT_EQ(ZAF::GetViewScaleFactor(), 1.0f);
    ZAF::SetViewScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(ZAF::GetViewScaleFactor(), 1.5f);
    EXPECT_EQ(static_cast<int>(90 * ZAF::GetViewScaleFactor()), 135);
    Win::SetSystemMetric(SM_CXMAXIMIZED, 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXIMIZED), 1280);
    // The metrics are process-wide and the fixture does not restore them, so the test has to do it
    // itself.
    Win::ResetSystemMetrics();
    EXPECT_GT(GetSystemMetrics(SM_CXMAXIMIZED), 0);
    const auto before = qorcore::loop::UILoop::Instance().NowMs();
    Sleep(30);  // the test clock moves; nothing waits
    EXPECT_EQ(qorcore::loop::UILoop::Instance().NowMs(), before + 30);
}
