// One update of the master meter: 30 ms of 20 stereo 48 kHz audio tracks mixed (each sample times
// its clip's volume, its track's fader and the master volume), then the level and peak of each
// channel. Aim: under 1 ms. The sound is decoded into the cache before the timing starts.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include "QV/ExecuteAction.h"
#include "TK/AudioMixer.h"
#include "TK/InsertClipAction.h"
#include "TK/Project.h"
#include "XW/DecodedAudioCache.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;
constexpr int kTracks = 20;
constexpr std::uint32_t kFrames = 48000 * 10;

// Ten seconds of a stereo 48 kHz tone.
void WriteStereoWav(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + kFrames * 4);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(48000);
    u32(192000);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(kFrames * 4);
    for (std::uint32_t i = 0; i < kFrames; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(i * 0.13));
        out.write(reinterpret_cast<const char*>(&v), 2);
        out.write(reinterpret_cast<const char*>(&v), 2);
    }
}

void BM_MasterMeterUpdate20StereoTracks(benchmark::State& state) {
    const auto path = (std::filesystem::temp_directory_path() / ("timeline-bench-" + std::to_string(::getpid()) + "-meter.wav")).string();
    WriteStereoWav(path);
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
    for (int t = 0; t < kTracks; ++t) {
        auto clip = TK::ClipTrackItem::Create(media, TK::kMediaType_Audio, TK::ClipTiming{TickTime(0), TickTime(10 * kSecond), TickTime(0), TickTime(10 * kSecond)});
        QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                          TK::InsertClipAction::Create(InterfaceRef<TK::Track>(sequence->GetTrackObject(TK::kMediaType_Audio, t)), clip));
    }
    XW::DecodedAudioCache& cache = XW::DecodedAudioCache::Instance();
    cache.Clear();
    TK::AudioMixer::Prefetch(*sequence, TickTime(0), TickTime(10 * kSecond));
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    cache.TakeArrivals();
    TK::AudioMixer::Prefetch(*sequence, TickTime(0), TickTime(10 * kSecond));
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    cache.TakeArrivals();
    std::filesystem::remove(path);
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
                sum += s * s;
                peaks[c] = std::max(peaks[c], s * s);
            }
            levels[c] = static_cast<float>(sum / frames);
        }
        benchmark::DoNotOptimize(levels);
        benchmark::DoNotOptimize(peaks);
        at += frames * (kSecond / 48000);
        if (at > 9 * kSecond) at = kSecond;
    }
    state.counters["target_ms"] = 1.0;
    cache.Clear();
}
BENCHMARK(BM_MasterMeterUpdate20StereoTracks)->Unit(benchmark::kMicrosecond);

}  // namespace
