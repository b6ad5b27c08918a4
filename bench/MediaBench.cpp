// The host's media services that a paint of a zoomed-out timeline leans on: the peaks of a
// minute of WAV sound and of the generated signal over a screen width, and a generated frame.
// The media is read before the timing starts; a sample file that is missing or not read as WAV
// fails the benchmark instead of timing the generated signal in its place.
#include <benchmark/benchmark.h>
#include <filesystem>
#include "XW/AudioWaveformGenerator.h"
#include "YM/RenderFrame.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

void BM_WavPeaksOverAScreen(benchmark::State& state) {
    const std::string path = std::string(TIMELINE_SOURCE_DIR) + "/samples/media/birdsong.wav";
    if (!std::filesystem::exists(path)) return state.SkipWithError(("missing sample " + path).c_str());
    InterfaceRef<XW::AudioWaveformGenerator> generator(new XW::AudioWaveformGenerator(path, TickTime(0)));
    std::vector<std::vector<std::uint32_t>> channels;
    bool bars = false;
    // Decoded here, once, like the generator does on its first request.
    if (!generator->ComputePeaks(TickTime(0), TickTime::FromSeconds(1.0), 1, channels, bars) || !generator->ReadsFile())
        return state.SkipWithError(("not read as WAV: " + path).c_str());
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
    generator->ComputePeaks(TickTime(0), TickTime::FromSeconds(1.0), 1, channels, bars);
    for (auto _ : state) {
        generator->ComputePeaks(TickTime(0), TickTime::FromSeconds(60.0), static_cast<std::uint32_t>(state.range(0)), channels, bars);
        benchmark::DoNotOptimize(channels.data());
    }
}
BENCHMARK(BM_GeneratedPeaksOverAScreen)->Arg(200)->Arg(2000);

class BenchClip : public qorcore::classref::RefCounted<TK::IVideoClip> {
public:
    std::string GetSourceReference() const override { return "bench.mp4"; }
    Utf16String GetClipName() const override { return u"Bench clip"; }
    bool IsStill() const override { return false; }
    qormediatypes::FrameRate GetFrameRate() const override { return qormediatypes::kFrameRate_Video25; }
    std::uint32_t GetPlaceholderColor() const override { return 0x4F6D8F; }
};

void BM_GeneratedThumbnailFrame(benchmark::State& state) {
    InterfaceRef<TK::IVideoClip> clip(new BenchClip());
    std::int64_t frame = 0;
    for (auto _ : state) {
        auto rendered = YM::RenderFrame::Render(clip, qormediatypes::kFrameRate_Video25.FramesToTime(frame++), 54, 40);
        benchmark::DoNotOptimize(rendered.Get());
    }
}
BENCHMARK(BM_GeneratedThumbnailFrame);

}  // namespace
