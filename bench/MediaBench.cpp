// The host's media services that a paint of a zoomed-out timeline leans on: the peaks of a
// minute of WAV sound and of the generated signal over a screen width, and a generated frame.
#include <benchmark/benchmark.h>
#include "XW/AudioWaveformGenerator.h"
#include "YM/RenderFrame.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

void BM_WavPeaksOverAScreen(benchmark::State& state) {
    InterfaceRef<XW::AudioWaveformGenerator> generator(
        new XW::AudioWaveformGenerator(std::string(TIMELINE_SOURCE_DIR) + "/samples/media/birdsong.wav", TickTime(0)));
    std::vector<std::vector<std::uint32_t>> channels;
    bool bars = false;
    for (auto _ : state) {
        generator->ComputePeaks(TickTime(0), TickTime::FromSeconds(60.0), static_cast<std::uint32_t>(state.range(0)), channels, bars);
        benchmark::DoNotOptimize(channels.data());
    }
}
BENCHMARK(BM_WavPeaksOverAScreen)->Arg(200)->Arg(2000);

void BM_GeneratedPeaksOverAScreen(benchmark::State& state) {
    InterfaceRef<XW::AudioWaveformGenerator> generator(new XW::AudioWaveformGenerator("bench.mp3", TickTime(0)));
    std::vector<std::vector<std::uint32_t>> channels;
    bool bars = false;
    for (auto _ : state) {
        generator->ComputePeaks(TickTime(0), TickTime::FromSeconds(60.0), static_cast<std::uint32_t>(state.range(0)), channels, bars);
        benchmark::DoNotOptimize(channels.data());
    }
}
BENCHMARK(BM_GeneratedPeaksOverAScreen)->Arg(200)->Arg(2000);

}  // namespace
