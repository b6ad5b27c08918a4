/*
 * Exercises section editing in best-scenes mode on one clip with two marked sections, partly by
 * calling the editor directly and partly by sending mouse events through the area's controller.
 * The clip starts at sequence time 10, so item time 8 lies at sequence time 18; pointer positions
 * are built from sequence times, while section ranges are read back in item time. The fixture
 * turns the mode on before it opens the area, and lets go of the shared manager and editor after
 * each test. Results are read from the sections, the model's clips, painted pixels and recorded
 * messages.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "EditorController.h"
#include "PanelResources.h"
#include "ParewayEditor.h"
#include "ResourceModule.h"
#include "TrackContentView.h"
#include <cstdio>
#include "QV/EditOccurringMessages.h"
#include "QV/ExecuteAction.h"
#include "QV/ParewayManager.h"
#include "QV/OpenTrackItemSelection.h"
#include "QV/ParewayMessages.h"
#include "TK/INotification.h"
#include "TrackAreaTestSupport.h"
#include "ZAF/MousePosition.h"
#include "ZAF/ToolTip.h"
#include "qorcore/messaging/Messaging.h"

using namespace trackareatest;

namespace {

// Rounds to the nearest tick instead of truncating, so a decimal fraction does not land one tick
// short.
qormediatypes::TickTime Secs(double s) { return qormediatypes::TickTime(static_cast<std::int64_t>(std::llround(s * qormediatypes::TickTime::kTicksPerSecond))); }

// Records the section-edge messages on the sequence's station.
struct PhaseRecorder : qorcore::messaging::Listener {
    std::vector<std::pair<std::uint32_t, double>> seen;  // phase, item time
    // The cast gives null for other message types, so only section-edge changes are kept, in order
    // of arrival.
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        if (const auto* change = qorcore::messaging::MessageCast<QV::ParewaySectionStartEndChangeOccuringMessage>(m))
            seen.emplace_back(change->info.phase, change->info.offset.GetSeconds());
    }
};

// A clip on video 1 at [10, 30) with sections at item times [2, 4) and [8, 12), the second
// without a reason; best-scenes mode on.
class BestScenesEditor : public TrackAreaFixture {
protected:
    void SetUp() override {
        TrackAreaFixture::SetUp();
        clip = model.Place(TK::kMediaType_Video, 0, Secs(10), Secs(30));
        // These are item times: on the sequence the sections lie at [12, 14) and [18, 22), leaving
        // a gap from 14 to 18 that the tests use as "outside a section".
        ASSERT_TRUE(manager->MarkSections(Item(), {{Secs(2), Secs(4), u"Shaky"}, {Secs(8), Secs(12), u""}}));
        manager->SetParewayMode(true);
        OpenArea(400);
        area->SetVisibleTimeRange(qormediatypes::TickTime(0), 0.1, false);
        RunLoop();
        // The stack and content view are borrowed from the open area and looked up only after the
        // loop has run; the fixture does not own them.
        stack = area->GetVideoTrackTypeViewArea();
        view = stack->FindTrackView(1, 0)->GetContentView();
        const InterfaceRef<TK::INotification> notification(Sequence());
        qorcore::messaging::AddListener(notification->GetStationName(), &phases);
    }
    // The manager and the editor are reached through static accessors, so they are shut down and
    // released here, while the base fixture's objects still exist.
    void TearDown() override {
        manager->Shutdown();
        Vantrel::ParewayEditor::ReleaseInstance();
        TrackAreaFixture::TearDown();
    }
    InterfaceRef<TK::ITrackItem> Item() const { return InterfaceRef<TK::ITrackItem>(clip); }
    // The content-view x of a sequence time.
    int X(double seconds) const {
        // Measured from the view's current start and zoom, so a position must be computed again if
        // either changes.
        return static_cast<int>(std::lround((Secs(seconds) - stack->GetViewStartTime()).GetSeconds() / stack->GetTimePerPixel()));
    }
    // Counts in the container's own order: 0 is [2, 4) and 1 is [8, 12). It asks the manager
    // afresh on each call, so a check after an edit or an undo sees the current section. The index
    // must be below the number of sections, because the iterator is not checked against the end.
    QV::Pareway::SectionRef Section(std::uint32_t n) const {
        auto sections = manager->GetTrimmableSections(Item());
        auto it = sections.begin();
        std::advance(it, n);
        return it->second;
    }
    // Gives the section's start and end in item seconds. EXPECT is used because ASSERT needs a
    // function that returns void.
    static std::pair<double, double> Range(const QV::Pareway::SectionRef& s) {
        qormediatypes::TickTime a, b;
        EXPECT_TRUE(s->GetSectionsStartEnd(a, b));
        return {a.GetSeconds(), b.GetSeconds()};
    }

    QV::Pareway::ParewayManager* manager = QV::Pareway::GetParewayManagerInstance();
    InterfaceRef<TK::ClipTrackItem> clip;
    Vantrel::TrackTypeViewArea* stack = nullptr;
    Vantrel::TrackContentView* view = nullptr;
    PhaseRecorder phases;
};

}  // namespace

TEST_F(BestScenesEditor, AnEdgeDragIsHeldInItsValidRangeAndCommitsWhatItShowed) {
    const auto editor = Vantrel::ParewayEditor::GetInstance();
    // Starts at 2, the value the editor reports when no edge is hovered, so the 0 expected below
    // must have been written by the call.
    std::uint32_t edge = 2;
    QV::Pareway::SectionRef section;
    const ZAF::Point atStart{X(18), 20};
    ASSERT_TRUE(editor->IsNearSectionEdge(atStart, stack, Item(), edge, section));
    EXPECT_EQ(edge, 0u);
    EXPECT_EQ(Range(section), (std::pair<double, double>{8, 12}));
    // Sequence 16 is item time 6, two seconds from the nearest edge on either side.
    EXPECT_FALSE(editor->IsNearSectionEdge(ZAF::Point{X(16), 20}, stack, Item(), edge, section));

    // The hover names the item, section and edge; the drag that begins next is given only a point
    // and a view.
    editor->SetHoverSectionEdge(true, Item(), Section(1), 0);
    ASSERT_TRUE(editor->BeginSectionEdgeDrag(atStart, 0, view, {}));
    // Dragged far before the previous section: held at its end (item time 4, sequence 14).
    editor->DragSectionEdge(ZAF::Point{X(1), 20}, 0, view);
    // The limit is in sequence time: the previous section ends at item time 4, and the clip starts
    // at 10.
    EXPECT_EQ(editor->GetValidMinimum(), Secs(14));
    // A second move even further left must not push the edge past the limit.
    editor->DragSectionEdge(ZAF::Point{X(0), 20}, 0, view);
    editor->EndSectionEdgeDrag(view);
    EXPECT_EQ(Range(Section(1)), (std::pair<double, double>{4, 12}));
    ASSERT_EQ(phases.seen.size(), 4u);
    EXPECT_EQ(phases.seen[0].first, QV::kEditPhase_Start);
    // The message carries the held edge in item time, 4, not the pointer's position or sequence
    // time 14.
    EXPECT_EQ(phases.seen[1], (std::pair<std::uint32_t, double>{QV::kEditPhase_Move, 4}));
    // The last phase is Cancel although the range checked above was kept, so a listener cannot
    // read it as the edit being rolled back.
    EXPECT_EQ(phases.seen[3].first, QV::kEditPhase_Cancel);
    // The drag is over: no edge, no range until the next hover.
    EXPECT_EQ(editor->GetHoverEdgeType(), 2u);
    EXPECT_EQ(editor->GetValidMinimum(), qormediatypes::kTime_Invalid);
    // One undo restores the whole drag, however many moves it had.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(model.project)));
    EXPECT_EQ(Range(Section(1)), (std::pair<double, double>{8, 12}));
}

TEST_F(BestScenesEditor, ClickSelectsASectionTheTipNamesItAndTheSelectedAreTrimmedAway) {
    const auto editor = Vantrel::ParewayEditor::GetInstance();
    EXPECT_TRUE(editor->IsPointInSection(ZAF::Point{X(20), 20}, stack, Item()));
    EXPECT_FALSE(editor->IsPointInSection(ZAF::Point{X(16), 20}, stack, Item()));
    Utf16String heading, text;
    // Sequence 20 is item time 10, in the section marked without a reason, so a general text
    // appears; sequence 13 is item time 3, in the one marked "Shaky".
    editor->GetSectionTooltipText(Item(), view, ZAF::Point{X(20), 20}, heading, text);
    EXPECT_EQ(text, u"Parewayming:Bad Quality Section");
    editor->GetSectionTooltipText(Item(), view, ZAF::Point{X(13), 20}, heading, text);
    EXPECT_EQ(text, u"Shaky");

    const auto selection = TK::TrackItemSelectionFactory::CreateSelection();
    selection->AddItem(Item());
    // Having the clip in the selection is not enough: none of its sections is selected yet.
    EXPECT_FALSE(editor->TrimSelectedSections(selection));
    ASSERT_TRUE(editor->SelectSectionAtPoint(ZAF::Point{X(20), 20}, view, Item()));
    EXPECT_TRUE(Section(1)->IsSectionSelected());
    EXPECT_FALSE(Section(0)->IsSectionSelected());
    ASSERT_TRUE(editor->TrimSelectedSections(selection));
    // The 4 s of the section are gone from video 1: [10,18) then [18,26).
    std::vector<std::pair<double, double>> spans;
    for (const auto& [start, c] : model.Track(TK::kMediaType_Video, 0).Clips())
        spans.emplace_back(c->GetStart().GetSeconds(), c->GetEnd().GetSeconds());
    // The clip is split at 18, and the remainder, once [22, 30), moves 4 s earlier to close the
    // gap.
    EXPECT_EQ(spans, (std::vector<std::pair<double, double>>{{10, 18}, {18, 26}}));
    // The split, the removal and the shift are undone as one step, leaving a single clip.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(model.project)));
    EXPECT_EQ(model.Track(TK::kMediaType_Video, 0).Clips().size(), 1u);
    // Out of best-scenes mode nothing is trimmed.
    manager->SetParewayMode(false);
    EXPECT_FALSE(editor->TrimSelectedSections(selection));
}

TEST_F(BestScenesEditor, TheSectionUnderThePointerIsOutlinedUntilItIsLeftOrSelected) {
    const auto editor = Vantrel::ParewayEditor::GetInstance();
    // Repaints first, then samples one pixel 10 below the view's top. The point is converted
    // because the DC belongs to the window, not the view, and the colour must match exactly.
    const auto outlined = [&](int x) {
        window->Redraw();
        const ZAF::Color c = window->GetDC().GetPixel(view->ClientToWindow(ZAF::Point{x, view->ClientRect().top + 10}));
        return c.r == 255 && c.g == 221 && c.b == 0;
    };
    EXPECT_FALSE(outlined(X(18)));
    editor->UpdateHoverSections(ZAF::Point{X(20), 20}, stack, 0, view);
    // Compares object identity, as the two references were obtained separately.
    EXPECT_TRUE(qorcore::classref::IsSameObject(editor->GetHoverItem(), Item()));
    EXPECT_EQ(editor->GetHoverOutline().left, X(18));
    EXPECT_EQ(editor->GetHoverOutline().right, X(22));
    EXPECT_TRUE(outlined(X(18))) << "the outline is painted with the clip";
    EXPECT_FALSE(outlined(X(13))) << "only the section under the pointer";
    editor->UpdateHoverSections(ZAF::Point{X(21), 20}, stack, 0, view);
    EXPECT_EQ(editor->GetHoverOutline().left, X(18));
    // Between the sections: none.
    editor->UpdateHoverSections(ZAF::Point{X(16), 20}, stack, 0, view);
    EXPECT_FALSE(editor->GetHoverItem());
    EXPECT_FALSE(outlined(X(18)));
    // A selected section is not outlined.
    editor->SelectSectionAtPoint(ZAF::Point{X(20), 20}, view, Item());
    editor->UpdateHoverSections(ZAF::Point{X(20), 20}, stack, 0, view);
    EXPECT_FALSE(editor->GetHoverItem());
    // The other section is still unselected, so hovering it gives an outline again, starting at
    // sequence 12.
    editor->UpdateHoverSections(ZAF::Point{X(13), 20}, stack, 0, view);
    EXPECT_EQ(editor->GetHoverOutline().left, X(12));
    // Out of best-scenes mode the hover does nothing and paints none.
    manager->SetParewayMode(false);
    // No pointer update is sent after the mode change, so the repaint alone must leave out the
    // outline just reported at this x.
    EXPECT_FALSE(outlined(X(12)));
}

TEST_F(BestScenesEditor, APressOnASectionsEdgeDragsItWithoutTogglingItsSelection) {
    // With the panel's images, as in the program: the clip's rubber band can be hit.
    const PanelResourcesInScope panelResources;
    Vantrel::EditorController& controller = *area->GetEditorController();
    // Onto the start edge of [8,12) (sequence 18) low in the row, away from the rubber band, then
    // pressed and dragged 1 s earlier.
    const int y = view->ClientRect().bottom - 4;
    const ZAF::Point edge{X(18), y};
    // The move has to come before the press: it sets the hovered edge that the press then grabs.
    controller.MouseMove(edge, 0, view, nullptr);
    ASSERT_TRUE(Vantrel::ParewayEditor::GetInstance()->IsHoveringSectionEdge());
    controller.LeftButtonDown(edge, 0, view);
    EXPECT_FALSE(Section(1)->IsSectionSelected()) << "the press grabs the edge";
    controller.MouseMove(ZAF::Point{X(17), y}, 0, view, nullptr);
    controller.LeftButtonUp(ZAF::Point{X(17), y}, 0, view);
    // Moving from sequence 18 to 17 takes the start from item time 8 to 7; the end stays at 12.
    EXPECT_EQ(Range(Section(1)), (std::pair<double, double>{7, 12}));
    EXPECT_FALSE(Section(1)->IsSectionSelected());
    // A click inside the section, away from its edges, still selects it, and again deselects it.
    for (const bool selected : {true, false}) {
        // Item time 10, which is 3 s from the moved start and 2 s from the end, so the press
        // cannot be taken for an edge grab.
        const ZAF::Point inside{X(20), y};
        controller.MouseMove(inside, 0, view, nullptr);
        EXPECT_FALSE(Vantrel::ParewayEditor::GetInstance()->IsHoveringSectionEdge());
        controller.LeftButtonDown(inside, 0, view);
        controller.LeftButtonUp(inside, 0, view);
        // The second pass depends on the first: the same click selects, then deselects.
        EXPECT_EQ(Section(1)->IsSectionSelected(), selected);
    }
}

TEST_F(BestScenesEditor, ARestOnASectionShowsItsReasonAndADoubleClickThereOpensNothing) {
    // Places the global pointer, then advances the loop's clock. Calling it twice with the same
    // time makes a move followed by a rest: the tip is expected after 200 + 1000 ms.
    const auto restAt = [&](double seconds, std::uint32_t ms) {
        ZAF::SetGlobalMousePosition(view->ClientToScreen(ZAF::Point{X(seconds), 20}));
        qorcore::loop::UILoop::Instance().Advance(ms);
    };
    restAt(20, 200);
    restAt(20, 1000);
    EXPECT_NE(ZAF::ToolTip::ShownText().find(u"Parewayming:Bad Quality Section"), Utf16String::npos) << "the section's reason";
    EXPECT_FALSE(area->IsTimelineTooltipShown()) << "instead of the clip's information";
    restAt(16, 200);
    EXPECT_EQ(ZAF::ToolTip::ShownText(), u"") << "a move takes it away";
    restAt(16, 1000);
    EXPECT_TRUE(area->IsTimelineTooltipShown()) << "outside the sections the clip's information";
    area->ClearToolTip(true);

    // A double click inside a section goes to the best-scenes manager and opens nothing; out of
    // best-scenes mode the same double click opens the clip.
    QV::ResetTrackItemOpenings();
    Vantrel::EditorController& controller = *area->GetEditorController();
    std::vector<std::size_t> opened;
    for (const bool mode : {true, false}) {
        manager->SetParewayMode(mode);
        const ZAF::Point p{X(20), 20};
        // A double click arrives as press, release, double click, release, so the ordinary click
        // handling runs first here too.
        controller.LeftButtonDown(p, 0, view);
        controller.LeftButtonUp(p, 0, view);
        controller.LeftButtonDoubleClick(p, 0, view);
        controller.LeftButtonUp(p, 0, view);
        opened.push_back(QV::GetTrackItemOpenings().size());
    }
    // The count is not reset between passes: 0 after the pass with the mode on, then 1 after the
    // pass with it off.
    EXPECT_EQ(opened, (std::vector<std::size_t>{0, 1}));
    QV::ResetTrackItemOpenings();
}
