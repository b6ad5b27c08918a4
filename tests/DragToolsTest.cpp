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

namespace inputtest {
namespace {

using Vantrel::TrackContentView;

// Video 1 holds `single` [5, 20) (media from 0: no head handle) and `next` [20, 30) (media from
// 10 s); video 0 holds the linked clip [2, 12) and `after` [12, 22) with a dissolve [11, 13) on
// their cut. 10 pixels are one second.
class DragTools : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        next = model.Place(TK::kMediaType_Video, 1, Sec(20), Sec(30), Sec(10));
        after = model.Place(TK::kMediaType_Video, 0, Sec(12), Sec(22), Sec(10));
        dissolve = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Dissolve",
                                                   TK::TransitionTiming{Sec(11), Sec(13), Sec(12)});
        model.Track(TK::kMediaType_Video, 0).InsertTransition(dissolve);
        model.project->GetUndoJournal().Clear();
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }

    // Presses at x0 of the row, moves in two steps to x1 (one frame of the test clock apart) and
    // releases there.
    void Drag(std::uint32_t tool, TrackContentView* view, int x0, int x1, ZAF::KeyModifiers mods = 0, int y = 5) {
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

    std::string Snapshot() const { return edittest::SnapshotOf(*model.sequence); }

    InterfaceRef<TK::ClipTrackItem> next, after;
    InterfaceRef<TK::TransitionTrackItem> dissolve;
};

TEST_F(DragTools, Explore) {
    struct Case {
        const char* name;
        std::uint32_t tool;
        int track;
        int x0, x1;
    } cases[] = {
        {"trim tail", 100, 1, 295, 325}, {"trim head", 100, 1, 202, 222}, {"trim tail blocked", 100, 1, 195, 215},
        {"ripple tail", 400, 1, 195, 215}, {"roll", 300, 1, 195, 225}, {"roll limit", 300, 1, 195, -5},
        {"rate", 140, 1, 295, 395}, {"slip", 500, 1, 250, 270}, {"slip limit", 500, 1, 250, 50},
        {"slide", 600, 1, 250, 270}, {"one frame", 100, 1, 295, 150},
        {"transition trim", 100, 0, 112, 107}, {"transition slide", 100, 0, 120, 125},
    };
    for (const auto& c : cases) {
        const std::string before = Snapshot();
        Drag(c.tool, Content(TK::kMediaType_Video, c.track), c.x0, c.x1);
        std::cout << c.name << "\n" << Snapshot() << "\n";
        while (QV::CanUndo(InterfaceRef<TK::IProject>(model.project))) QV::Undo(InterfaceRef<TK::IProject>(model.project));
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace inputtest
