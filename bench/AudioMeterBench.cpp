// One update of the master meter: 30 ms of 20 stereo 48 kHz audio tracks mixed (each sample times
// its clip's volume, its track's fader and the master volume), then the level and peak of each
// channel. Aim: under 1 ms. The sound is decoded into the cache before the timing starts.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include "QV/ExecuteAction.h"
#include "TK/AudioMixer.h"
#include "TK/InsertClipAction.h"
#include "TK/Project.h"
#include "XW/DecodedAudioCache.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"
#include "WavTestSupport.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;
constexpr int kTracks = 20;
constexpr std::uint32_t kFrames = testsupport::kWavRate * 10;

// Google Benchmark may call this function several times while it settles the iteration count, so
// each call builds its own project and cache contents; only the body of the state loop is timed.
void BM_MasterMeterUpdate20StereoTracks(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from writing the same file.
    const auto path = (std::filesystem::temp_directory_path() / ("timeline-bench-" + std::to_string(::getpid()) + "-meter.wav")).string();
    // Ten seconds of a stereo tone.
    testsupport::WriteWav(path, kFrames, [](std::uint32_t i) { return 8000.0 / 32768.0 * std::sin(i * 0.13); }, 2);
    auto project = TK::Project::Create(u"Bench", TK::ProjectSettings{});
    TK::SequenceLayout layout{u"Mix"};
    layout.audioTracks = kTracks;
    auto sequence = project->AddSequence(layout);
    TK::MasterClipInfo info;
    info.name = u"tone";
    info.mediaPath = path;
    info.hasAudio = true;
    info.audioDuration = TickTime(10 * kSecond);
    auto media = TK::MasterClip::Create(info);
    project->AddMasterClip(media);
    // Every track gets a clip over the whole 0 to 10 s, so a window anywhere in that range has all
    // 20 tracks to mix.
    for (int t = 0; t < kTracks; ++t) {
        auto clip = TK::ClipTrackItem::Create(media, TK::kMediaType_Audio, TK::ClipTiming{TickTime(0), TickTime(10 * kSecond), TickTime(0), TickTime(10 * kSecond)});
        QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                          TK::InsertClipAction::Create(InterfaceRef<TK::Track>(sequence->GetTrackObject(TK::kMediaType_Audio, t)), clip));
    }
    XW::DecodedAudioCache& cache = XW::DecodedAudioCache::Instance();
    cache.Clear();
    TK::AudioMixer::Prefetch(*sequence, TickTime(0), TickTime(10 * kSecond));
    // Prefetch leaves work to the pool, so the pool must be idle before the arrivals are taken,
    // and both must be done before the file is removed below.
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    cache.TakeArrivals();
    TK::AudioMixer::Prefetch(*sequence, TickTime(0), TickTime(10 * kSecond));
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    cache.TakeArrivals();
    std::filesystem::remove(path);
    // Without this check a failed decode could go unnoticed and the loop would time a mix without
    // the tone.
    if (!cache.FindBlock(path, 10)) return state.SkipWithError("the tone was not decoded");

    std::vector<std::vector<float>> mix;
    std::int64_t at = kSecond;
    const std::uint32_t frames = 1440;  // 30 ms
    for (auto _ : state) {
        TK::AudioMixer::Mix(*sequence, TickTime(at), frames, 2, mix);
        float levels[2] = {0, 0}, peaks[2] = {0, 0};
        for (int c = 0; c < 2; ++c) {
            double sum = 0;
            for (const float s : mix[c]) {
                // Level and peak both stay squared, with no root taken: a sample of 0.5 adds 0.25
                // to the sum and offers 0.25 as the peak.
                sum += s * s;
                peaks[c] = std::max(peaks[c], s * s);
            }
            levels[c] = static_cast<float>(sum / frames);
        }
        benchmark::DoNotOptimize(levels);
        benchmark::DoNotOptimize(peaks);
        at += frames * (kSecond / 48000);
        // Windows start between 1 s and 9 s, so the last one ends by 9.03 s, still inside the 10 s
        // clips.
        if (at > 9 * kSecond) at = kSecond;
    }
    // A fixed figure printed beside the result for comparison; nothing here enforces it.
    state.counters["target_ms"] = 1.0;
    // The cache is a shared instance and would otherwise carry this tone into later benchmarks.
    cache.Clear();
}
BENCHMARK(BM_MasterMeterUpdate20StereoTracks)->Unit(benchmark::kMicrosecond);

}  // namespace
