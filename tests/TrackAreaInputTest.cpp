// The track area's own mouse input: the content view under a point, the rubber bands, and the
// redraw of one item in its row.
#include "InputTestSupport.h"
#include "LD/LodestepManager.h"
#include "TrackScrollBar.h"

namespace inputtest {
namespace {

class TrackAreaInput : public InputFixture {};

TEST_F(TrackAreaInput, APointOverARowBecomesThatContentViewsPoint) {
    Vantrel::TrackView* row = Row(TK::kMediaType_Video, 0);
    const ZAF::Rect bounds = row->GetBounds();
    ZAF::Point p{kHeaderWidth + 50, bounds.top + 10};
    EXPECT_EQ(area->HitTestContentView(p), row->GetContentView());
    EXPECT_EQ(p, (ZAF::Point{50, 10}));
    // The last pixel of the time columns, and the first one under the scroll bar.
    const int right = 800 - Vantrel::TrackScrollBar::GetDefaultSize();
    ZAF::Point last{right - 1, bounds.top};
    EXPECT_EQ(area->HitTestContentView(last), row->GetContentView());
    for (ZAF::Point outside : {ZAF::Point{right, bounds.top + 10}, ZAF::Point{kHeaderWidth - 1, bounds.top + 10},
                               ZAF::Point{kHeaderWidth + 50, 2}}) {  // the header, the scroll bar, above the rows
        const ZAF::Point before = outside;
        EXPECT_EQ(area->HitTestContentView(outside), nullptr) << outside.x << "," << outside.y;
        EXPECT_EQ(outside, before);
    }
}

TEST_F(TrackAreaInput, TheAreasOwnPressesReachTheControllerWithTheViewUnderThem) {
    SetTool(700);
    const int top = Row(TK::kMediaType_Video, 1)->GetBounds().top;
    // In the header column: no view, so the razor has no clip to cut.
    area->LeftButtonDownSelf(ZAF::Point{50, top + 5}, 0);
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1).size(), 1u);
    area->LeftButtonDownSelf(ZAF::Point{kHeaderWidth + 100, top + 5}, 0);  // 10 s on video 1
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1).size(), 2u);
}

TEST_F(TrackAreaInput, TheZoomBandFollowsThePointerAndASelectionBandStartsOnlyWhenTheEditorTakesIt) {
    area->StartMarquee(ZAF::Point{150, 30}, ZAF::kModifierShift);
    area->StartMarquee(ZAF::Point{300, 60}, 0);  // ignored while one runs
    EXPECT_EQ(area->GetMarqueeAnchor(), (ZAF::Point{150, 30}));
    EXPECT_TRUE(area->IsMouseOperationInProgress());
    area->ContinueMarquee(ZAF::Point{260, 90});
    EXPECT_EQ(area->GetMarqueeCurrent(), (ZAF::Point{260, 90}));
    area->EndMarquee();
    EXPECT_FALSE(area->IsMarqueeActive());
    EXPECT_FALSE(area->IsMouseOperationInProgress());
    // The selection editor refuses a second band while its own runs.
    ASSERT_TRUE(controller().BeginMarquee(ZAF::Point{150, 30}, 0, 101));
    area->StartSelectionMarquee(ZAF::Point{150, 30}, 0, 101);
    EXPECT_FALSE(area->IsMarqueeActive());
    controller().EndMarquee(ZAF::Point{150, 30}, 0, 101);
    area->StartSelectionMarquee(ZAF::Point{150, 30}, 0, 101);
    EXPECT_TRUE(area->IsMarqueeActive());
    area->EndSelectionMarquee(ZAF::Point{150, 30}, 0, 101);
    EXPECT_FALSE(area->IsMarqueeActive());
}

TEST_F(TrackAreaInput, AnAudioItemIsRedrawnInItsAudioRow) {
    ZAF::SubView::UpdateAllWindows();
    ASSERT_TRUE(window.GetPendingUpdateRect().IsEmpty());
    area->RedrawTrackItem(TK::kMediaType_Audio, 0, InterfaceRef<TK::ITrackItem>(linkedAudio));
    const ZAF::Rect pending = window.GetPendingUpdateRect();
    const ZAF::Rect audioRow = Row(TK::kMediaType_Audio, 0)->GetBounds();
    EXPECT_FALSE(pending.IsEmpty());
    EXPECT_GE(pending.top, audioRow.top);
    EXPECT_LE(pending.bottom, audioRow.bottom);
}

TEST_F(TrackAreaInput, AClickOnARowEndsTheGuidedClickStepsHighlightOnly) {
    LD::LodestepManager& workflow = *LD::LodestepManager::Instance();
    Vantrel::TrackContentView* view = Content(TK::kMediaType_Video, 2);
    struct Case {
        bool active;
        std::uint32_t step;
        bool highlightAfter;
    };
    for (const Case c : {Case{true, 1860, false}, Case{true, 1861, true}, Case{false, 1860, true}}) {
        workflow.SetActive(c.active);
        workflow.SetWorkflowStepID(c.step);
        view->SetPaintHighlight(true);
        ZAF::EventInjector::Click(*view, ZAF::Point{300, 5});
        EXPECT_EQ(view->GetPaintHighlight(), c.highlightAfter) << c.step;
    }
    // Without the workflow service a click is an ordinary click: the highlight stays.
    LD::LodestepManager::SetAvailable(false);
    workflow.SetActive(true);
    workflow.SetWorkflowStepID(1860);
    view->SetPaintHighlight(true);
    ZAF::EventInjector::Click(*view, ZAF::Point{300, 5});
    EXPECT_TRUE(view->GetPaintHighlight());
    LD::LodestepManager::SetAvailable(true);
    workflow.SetActive(false);
    workflow.SetWorkflowStepID(0);
}

}  // namespace
}  // namespace inputtest
