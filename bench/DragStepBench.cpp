// One step of a trim drag in the panel: a mouse move that queries the trim through the
// sequence-edit gateway, hands the snap marks and the would-be items to the track area, and
// repaints the dirty range of the rows. On timelines of 1,000, 10,000 and 100,000 clips over 20
// tracks, with snapping on; the step should stay well under a millisecond at 10,000 clips and
// grow no more than with the logarithm of the clip count (the complexity report prints the fit).
#include <benchmark/benchmark.h>
#include <memory>
#include "BenchTimeline.h"
#include "TimelineToolManager.h"
#include "EditorController.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrimEditor.h"
#include "ZAF/Application.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/loop/UILoop.h"

namespace {

using benchtimeline::kSecond;
using benchtimeline::Timeline;
using benchtimeline::TimelineOf;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

constexpr int kHeader = 100;
constexpr double kSecondsPerPixel = 0.05;

void BM_TrimDragStep(benchmark::State& state) {
    Timeline& t = TimelineOf(state.range(0));
    qorcore::loop::UILoop::Instance().Reset();
    ZAF::WULApplication::Instance().Reset();
    ZAF::WindowImpl window;
    if (!window.Create(ZAF::Rect::FromXYWH(0, 0, 1200, 600))) return state.SkipWithError("no window");
    auto area = std::make_unique<Vantrel::TrackViewArea>(&window, false);
    area->Create(ZAF::Rect::FromXYWH(0, 0, 1200, 600));
    area->SetHeaderWidth(kHeader);
    // The middle clip's tail 300 pixels into the view.
    const TickTime tail = t.middle->GetEnd();
    const TickTime viewStart = tail - TickTime(static_cast<std::int64_t>(300 * kSecondsPerPixel * kSecond));
    area->SetVisibleTimeRange(viewStart, kSecondsPerPixel, false);
    area->SetSequence(t.Seq());
    area->SetSnapping(true);
    ZAF::SubView::UpdateAllWindows();
    Vantrel::TrackView* row = area->GetVideoTrackTypeViewArea()->FindTrackView(Vantrel::TrackTypeViewArea::kKindVideo, 0);
    if (row == nullptr) return state.SkipWithError("the clip's row is not shown");
    Vantrel::TrackContentView* view = row->GetContentView();
    Vantrel::TrimEditor* trim = Vantrel::TrimEditor::GetInstance();
    const ZAF::Point press{298, 5};
    if (!trim->BeginEdit(area.get(), press, 0, view, t.Middle())) return state.SkipWithError("the trim did not start");
    int step = 0;
    for (auto _ : state) {
        // Back and forth within the clip's tail, a third of a second each way.
        trim->DragTo(ZAF::Point{press.x + ((++step % 2) != 0 ? -7 : 6), press.y}, 0, view);
        benchmark::DoNotOptimize(trim->GetFeedbackGroup());
    }
    trim->CancelEdit();
    area->Destroy();
    area.reset();
    window.Destroy();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TrimDragStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
