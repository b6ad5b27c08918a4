// Edit queries, snap queries, the razor and a ripple's commit, undo and redo on sequences of
// 1,000, 10,000 and 100,000 clips over 20 tracks. The queries should grow with the logarithm of
// the clip count, a ripple's commit with the clips it shifts: Google Benchmark's complexity
// report after each family prints the fitted growth.
#include <benchmark/benchmark.h>
#include "BenchTimeline.h"
#include "ThreadCpuClock.h"
#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include "QV/EdgeSnapInfoSet.h"
#include "QV/ExecuteAction.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "TK/ChangeNotifier.h"
#include "TK/ISequenceEditor.h"
#include "TK/MasterClip.h"
#include "TK/Project.h"
#include "TK/TrackItemSelection.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

using benchtimeline::kSecond;
using benchtimeline::Timeline;
using benchtimeline::TimelineOf;

void BM_TrimQuery(benchmark::State& state) {
    Timeline& t = TimelineOf(state.range(0));
    auto editor = InterfaceRef<TK::ISequenceEditor>(t.Seq());
    auto sel = t.Middle();
    std::int64_t i = 0;
    for (auto _ : state) {
        InterfaceRef<TK::ITrackItemGroup> feedback;
        const TickTime delta((++i % 2 ? 1 : -1) * kSecond / 3);
        benchmark::DoNotOptimize(editor->QueryTrimItems(sel, 1, delta, false, false, true, true, false, false,
                                                        TK::kMediaType_Video, &feedback));
    }
    state.SetComplexityN(state.range(0));
}

void BM_RippleTrimQuery(benchmark::State& state) {
    Timeline& t = TimelineOf(state.range(0));
    auto editor = InterfaceRef<TK::ISequenceEditor>(t.Seq());
    auto sel = t.Middle();
    for (auto _ : state) {
        InterfaceRef<TK::ITrackItemGroup> feedback;
        benchmark::DoNotOptimize(editor->QueryTrimItems(sel, 1, TickTime(-kSecond / 3), true, true, false, true, false, false,
                                                        TK::kMediaType_Video, &feedback));
    }
    state.SetComplexityN(state.range(0));
}

// A ripple trim of the middle clip over all tracks shifts half of every track. Which of commit,
// undo and redo is timed: the other steps bring the sequence back between iterations.
enum class RippleStep { kCommit, kUndo, kRedo };

bool RippleMiddle(Timeline& t) {
    return QV::SequenceActions::TrimItems(t.Seq(), t.Middle(), 1, TickTime(-kSecond / 3), true, true, false, false, true, false, {});
}

bool TakeStep(Timeline& t, RippleStep step) {
    const InterfaceRef<TK::IProject> project(t.project);
    switch (step) {
        case RippleStep::kCommit: return RippleMiddle(t);
        case RippleStep::kUndo: return QV::Undo(project);
        case RippleStep::kRedo: return QV::Redo(project);
    }
    return false;
}

void RippleStepBench(benchmark::State& state, RippleStep step) {
    Timeline& t = TimelineOf(state.range(0));
    const InterfaceRef<TK::IProject> project(t.project);
    const TickTime end = t.middle->GetEnd();
    for (auto _ : state) {
        if (step != RippleStep::kCommit) {
            state.PauseTiming();
            if (!RippleMiddle(t)) return state.SkipWithError("the ripple trim was refused");
            if (step == RippleStep::kRedo) QV::Undo(project);
            state.ResumeTiming();
        }
        const bool done = TakeStep(t, step);
        state.PauseTiming();
        if (!done) return state.SkipWithError("the step changed nothing");
        if (step != RippleStep::kUndo) QV::Undo(project);
        if (t.middle->GetEnd() != end) return state.SkipWithError("undo did not bring the clip back");
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// One ripple step at 10,000 and at 100,000 clips, both timed in every iteration (in the
// thread's CPU time), so that both figures of their ratio are taken under the same conditions
// of a shared machine. Each size is brought to the state the step above times it in before
// its step (for a commit: just after an undo of the same ripple); each figure is the median
// of its steps.
void RippleScalingBench(benchmark::State& state, RippleStep step) {
    Timeline* timelines[] = {&TimelineOf(10000), &TimelineOf(100000)};
    std::vector<double> ms[2];
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            Timeline& t = *timelines[k];
            const InterfaceRef<TK::IProject> project(t.project);
            const TickTime end = t.middle->GetEnd();
            if (!RippleMiddle(t)) return state.SkipWithError("the ripple trim was refused");
            if (step != RippleStep::kUndo) QV::Undo(project);
            const double c0 = benchclock::ThreadCpuMs();
            const bool done = TakeStep(t, step);
            ms[k].push_back(benchclock::ThreadCpuMs() - c0);
            if (!done) return state.SkipWithError("the step changed nothing");
            if (step != RippleStep::kUndo) QV::Undo(project);
            if (t.middle->GetEnd() != end) return state.SkipWithError("undo did not bring the clip back");
        }
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double small = median(ms[0]), large = median(ms[1]);
    state.counters["ms_10k"] = small;
    state.counters["ms_100k"] = large;
    state.counters["ratio"] = small > 0.0 ? large / small : 0.0;
}

void BM_RippleTrimCommit(benchmark::State& state) { RippleStepBench(state, RippleStep::kCommit); }
void BM_RippleTrimUndo(benchmark::State& state) { RippleStepBench(state, RippleStep::kUndo); }
void BM_RippleTrimRedo(benchmark::State& state) { RippleStepBench(state, RippleStep::kRedo); }
void BM_RippleScalingCommit(benchmark::State& state) { RippleScalingBench(state, RippleStep::kCommit); }
void BM_RippleScalingUndo(benchmark::State& state) { RippleScalingBench(state, RippleStep::kUndo); }
void BM_RippleScalingRedo(benchmark::State& state) { RippleScalingBench(state, RippleStep::kRedo); }

void BM_MoveQuery(benchmark::State& state) {
    Timeline& t = TimelineOf(state.range(0));
    auto editor = InterfaceRef<TK::ISequenceEditor>(t.Seq());
    auto sel = t.Middle();
    for (auto _ : state) {
        InterfaceRef<TK::ITrackItemGroup> feedback;
        TickTime offset(7 * kSecond);
        bool limit = false;
        benchmark::DoNotOptimize(
            editor->QueryMoveItems(sel, offset, 1, 1, false, false, TK::kMediaType_Video, false, limit, &feedback));
    }
    state.SetComplexityN(state.range(0));
}

void BM_SnapQuery(benchmark::State& state) {
    Timeline& t = TimelineOf(state.range(0));
    QV::Sequence snapper(t.Seq());
    auto sel = t.Middle();
    for (auto _ : state) {
        QV::EdgeSnapInfoSet set;
        benchmark::DoNotOptimize(snapper.GetMoveSnapInfo(sel, TickTime(7 * kSecond + 1234), false, TickTime(kSecond / 4), 255,
                                                         t.sequence->GetVideoFrameRate(), t.sequence->GetAudioFrameRate(), 0,
                                                         set));
    }
    state.SetComplexityN(state.range(0));
}

// The cut alone; its undo, untimed, keeps the sequence's size. Every cut is checked to have
// made its new clips.
std::size_t ClipCount(const Timeline& t) {
    std::size_t n = 0;
    for (const TK::Track* track : t.sequence->AllTracks()) n += track->GetClipCount();
    return n;
}

void BM_Razor(benchmark::State& state) {
    Timeline& t = TimelineOf(state.range(0));
    const InterfaceRef<TK::IProject> project(t.project);
    const TickTime at = t.middleStart + TickTime(kSecond);
    const bool allTracks = state.range(1) != 0;
    const std::size_t clips = ClipCount(t);
    for (auto _ : state) {
        const bool cut =
            QV::SequenceActions::Razor(t.Seq(), at, allTracks ? TK::kMediaType_Any : TK::kMediaType_Video, allTracks, 0, false, true);
        state.PauseTiming();
        if (!cut || ClipCount(t) <= clips) return state.SkipWithError("the razor cut nothing");
        QV::Undo(project);
        if (ClipCount(t) != clips) return state.SkipWithError("undo did not join the cut");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_TrimQuery)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oLogN);
BENCHMARK(BM_RippleTrimQuery)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oLogN);
BENCHMARK(BM_RippleTrimCommit)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_RippleTrimUndo)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_RippleTrimRedo)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_RippleScalingCommit)->MinTime(2.0);
BENCHMARK(BM_RippleScalingUndo)->MinTime(2.0);
BENCHMARK(BM_RippleScalingRedo)->MinTime(2.0);
BENCHMARK(BM_MoveQuery)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oLogN);
BENCHMARK(BM_SnapQuery)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oLogN);
BENCHMARK(BM_Razor)->Args({1000, 0})->Args({10000, 0})->Args({100000, 0})->Args({1000, 1})->Args({100000, 1});
