// Project files of 10,000 clips (ten tracks of a thousand, with gaps, transitions and metadata
// as other tools write them): reading, and writing back. Reading aims at 200 ms on this machine
// class; the counter of_aim prints the measured time over that aim.
#include <benchmark/benchmark.h>
#include <string>
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"

using qorcore::classref::InterfaceRef;

namespace {

constexpr double kReadAimMs = 200.0;

// Values are frame counts at rate 25, so Time(50) stands for two seconds.
std::string Time(int value) { return R"({"OTIO_SCHEMA": "RationalTime.1", "rate": 25, "value": )" + std::to_string(value) + "}"; }
std::string Range(int start, int duration) {
    return R"({"OTIO_SCHEMA": "TimeRange.1", "start_time": )" + Time(start) + R"(, "duration": )" + Time(duration) + "}";
}

// Builds the JSON by plain concatenation, so separators are placed by hand: a track or clip writes
// its comma before itself unless it is the first, while a gap or transition writes its own after
// itself because a clip always follows it.
std::string ProjectOf(int tracks, int clipsPerTrack) {
    std::string text = R"({"OTIO_SCHEMA": "Timeline.1", "name": "bench", "global_start_time": )" + Time(0) +
                       R"(, "metadata": {"tool": {"version": 3}}, "tracks": {"OTIO_SCHEMA": "Stack.1", "children": [)";
    for (int t = 0; t < tracks; ++t) {
        text += std::string(t ? "," : "") + R"({"OTIO_SCHEMA": "Track.1", "name": "V)" + std::to_string(t + 1) +
                R"(", "kind": "Video", "children": [)";
        for (int c = 0; c < clipsPerTrack; ++c) {
            if (c) text += ",";
            if (c % 10 == 5) text += R"({"OTIO_SCHEMA": "Gap.1", "name": "gap", "source_range": )" + Range(0, 12) + "},";
            // Remainder 3 keeps the transition between two clips (clip 2 and clip 3 first), with
            // no gap beside it, as gaps come at remainder 5. Its 5-frame offsets fit in the 10
            // unused media frames before each clip's source range.
            if (c % 10 == 3)
                text += R"({"OTIO_SCHEMA": "Transition.1", "name": "dissolve", "transition_type": "SMPTE_Dissolve", "in_offset": )" +
                        Time(5) + R"(, "out_offset": )" + Time(5) + "},";
            const std::string name = "clip " + std::to_string(t) + "-" + std::to_string(c);
            text += R"({"OTIO_SCHEMA": "Clip.2", "name": ")" + name + R"(", "source_range": )" + Range(10, 50) +
                    R"(, "metadata": {"tool": {"take": )" + std::to_string(c) + R"(}}, "active_media_reference_key": "DEFAULT_MEDIA",
                    "media_references": {"DEFAULT_MEDIA": {"OTIO_SCHEMA": "ExternalReference.1", "target_url": "media/)" +
                    std::to_string(c % 40) + R"(.mov", "available_range": )" + Range(0, 500) + "}}}";
        }
        text += "]}";
    }
    return text + "]}}";
}

void BM_ReadProjectFile(benchmark::State& state) {
    // The argument is the total number of clips: 10000 gives ten tracks of 1000. The text is built
    // before the loop, so its cost is not timed.
    const std::string text = ProjectOf(10, static_cast<int>(state.range(0)) / 10);
    for (auto _ : state) {
        auto result = QV::ProjectFileReader::ReadText(text);
        if (!result.Ok()) return state.SkipWithError(result.error->Message().c_str());
        benchmark::DoNotOptimize(result.project.Get());
    }
    // The rate flag divides by the elapsed seconds and the invert flag turns the result over. Ten
    // iterations in 1 s give 10 * 200 / 1000 = 2, inverted 0.5: 100 ms a read, half the aim.
    state.counters["of_aim"] = benchmark::Counter(static_cast<double>(state.iterations()) * kReadAimMs / 1000.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadProjectFile)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteProjectFile(benchmark::State& state) {
    // Reading happens once, outside the timed loop, and each iteration writes the same project
    // again.
    auto read = QV::ProjectFileReader::ReadText(ProjectOf(10, static_cast<int>(state.range(0)) / 10));
    if (!read.Ok()) return state.SkipWithError(read.error->Message().c_str());
    for (auto _ : state) {
        auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(read.project));
        benchmark::DoNotOptimize(text->data());
    }
}
BENCHMARK(BM_WriteProjectFile)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
