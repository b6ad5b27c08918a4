// The panel's paint and the model at scale, measured against what they must at least cost:
//   - a full repaint of the track area (1920x600, 20 rows of 10 clips) beside the floor, the same
//     rows, clip shapes, names and waveform lines drawn with Cairo and Pango directly, timed in
//     the same run; the ratio is printed;
//   - one frame zoomed out over four hours of 1,000 to 1,000,000 clips;
//   - reading and writing projects of 10,000 and 100,000 clips;
//   - the peak memory of a shown project of 10,000 and 100,000 clips after an edit, per clip;
//   - the longest UI-thread step while the thumbnails and waveforms of a 100-clip view arrive.
// scripts/bench-table.sh prints them as one table.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <malloc.h>
#include <pango/pangocairo.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include "QV/ExecuteAction.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequenceEditActions.h"
#include "ResourceModule.h"
#include "TK/ChangeNotifier.h"
#include "TK/MasterClip.h"
#include "TK/Project.h"
#include "TK/SetPropertyValue.h"
#include "TK/TrackItemSelection.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackViewProperties.h"
#include "YM/RenderFrame.h"
#include "ZAF/EmbeddedFile.h"
#include "ZAF/Module.h"
#include "ZAF/WindowImpl.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/loop/UILoop.h"

namespace Vantrel::resources {
extern const ZAF::EmbeddedFile kEmbeddedFiles[];
}

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;
constexpr int kWidth = 1920, kHeight = 600;
constexpr int kVideoTracks = 10, kAudioTracks = 8;  // with narration and soundtrack: 20 rows

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PreparePanel() {
    static bool done = false;
    if (done) return;
    done = true;
    qorcore::loop::UILoop::Instance().SetClockMode(qorcore::loop::UILoop::ClockMode::Test);
    ZAF::Module::Ref module;
    ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
    Vantrel::SetResourceModule(module);
    ZUN::SetApplicationType(5);
    YM::RegisterRenderFrameClass();
}

// A project of clips spread evenly over the normal tracks, each clip as long as given with a
// gap of a fifth of that after it; audio clips play a generated signal.
struct Scene {
    InterfaceRef<TK::Project> project;
    InterfaceRef<TK::Sequence> sequence;
    std::unique_ptr<ZAF::WindowImpl> window;
    std::unique_ptr<Vantrel::TrackViewArea> area;
    double secondsPerPixel = 0.0;

    Scene(std::int64_t clips, TickTime length) {
        project = TK::Project::Create(u"Bench", TK::ProjectSettings{});
        TK::SequenceLayout layout{u"Bench"};
        layout.videoTracks = kVideoTracks;
        layout.audioTracks = kAudioTracks;
        sequence = project->AddSequence(layout);
        TK::MasterClipInfo info;
        info.name = u"holiday";
        info.mediaPath = "holiday.mp4";
        info.hasVideo = info.hasAudio = true;
        info.videoDuration = info.audioDuration = TickTime(24 * 3600 * kSecond);
        auto media = TK::MasterClip::Create(info);
        project->AddMasterClip(media);
        TK::ChangeBatch batch;
        std::vector<TK::Track*> tracks;
        for (TK::Track* t : sequence->AllTracks())
            if (t->GetIndex() >= 0 && t->GetRole() == TK::TrackRole::kNormal) tracks.push_back(t);
        const std::int64_t perTrack = std::max<std::int64_t>(1, clips / static_cast<std::int64_t>(tracks.size()));
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            TickTime at(static_cast<std::int64_t>(k) * length.GetTicks() / 7);
            for (std::int64_t i = 0; i < perTrack; ++i) {
                const TickTime in(static_cast<std::int64_t>(i % 50) * 60 * kSecond);
                auto clip = TK::ClipTrackItem::Create(media, tracks[k]->GetMediaType(), TK::ClipTiming{at, at + length, in, in + length});
                auto attributes = clip->GetAttributes();
                attributes.name = u"Clip " + qorcore::utility::Utf8ToUtf16(std::to_string(i + 1));
                clip->SetAttributes(attributes);
                tracks[k]->InsertClip(clip);
                at += length + TickTime(length.GetTicks() / 5);
            }
        }
    }

    // A project as the host program opens it.
    explicit Scene(InterfaceRef<TK::Project> opened)
        : project(std::move(opened)), sequence(InterfaceRef<TK::Sequence>(project->GetSequenceObject(0))) {}

    // Shows the sequence from zero over the area's width at the scale given (0: all of it),
    // with the media it asks for arrived when settle is set, else still on its way.
    void Show(double spp, bool settle = true) {
        PreparePanel();
        for (TK::Track* t : sequence->AllTracks())
            TK::SetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(InterfaceRef<TK::Track>(t)), Vantrel::kPropTrackExpanded, 1,
                                               false);
        window = std::make_unique<ZAF::WindowImpl>(nullptr);
        window->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, kHeight));
        area = std::make_unique<Vantrel::TrackViewArea>(window.get());
        area->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, kHeight));
        area->SetSequence(InterfaceRef<TK::ISequence>(sequence));
        if (spp <= 0.0) spp = sequence->GetEndTime().GetSeconds() / (kWidth - 200);
        secondsPerPixel = spp;
        area->SetVisibleTimeRange(TickTime(0), spp, true);
        if (settle) Settle();
        else window->Redraw();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            qorcore::loop::UILoop::Instance().RunUntilIdle();
            window->Redraw();
        }
    }
    ~Scene() {
        area.reset();
        if (window) window->Destroy();
        window.reset();
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }
};

// The floor: the rows, clip shapes, names and waveform lines of the scene's view drawn by
// Cairo and Pango alone, with nothing cached between repaints but the font.
struct Floor {
    struct Box {
        double x, y, w, h;
        bool audio;
        std::string name;
    };
    std::vector<std::pair<double, double>> rows;  // top and height
    std::vector<Box> boxes;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    PangoFontDescription* font = pango_font_description_from_string("Sans 11px");

    explicit Floor(const Scene& scene) {
        const double header = 200.0;
        const int count = static_cast<int>(scene.sequence->AllTracks().size());
        const double rowHeight = static_cast<double>(kHeight) / count;
        int row = 0;
        for (const TK::Track* t : scene.sequence->AllTracks()) {
            const double top = row * rowHeight;
            rows.emplace_back(top, rowHeight - 1);
            for (const auto& [start, c] : t->Clips()) {
                const double x = header + start.GetSeconds() / scene.secondsPerPixel;
                const double w = (c->GetEnd() - start).GetSeconds() / scene.secondsPerPixel;
                if (x > kWidth) break;
                boxes.push_back({x, top + 1, w, rowHeight - 3, t->GetMediaType() == TK::kMediaType_Audio,
                                 qorcore::utility::Utf16ToUtf8(c->GetName())});
            }
            ++row;
        }
    }
    ~Floor() {
        pango_font_description_free(font);
        cairo_surface_destroy(surface);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    void Paint() {
        cairo_t* cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 0.16, 0.16, 0.16);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.22, 0.22, 0.22);
        for (const auto& [top, h] : rows) cairo_rectangle(cr, 0, top, kWidth, h);
        cairo_fill(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, font);
        for (const Box& b : boxes) {
            cairo_set_source_rgb(cr, b.audio ? 0.3 : 0.35, b.audio ? 0.5 : 0.4, b.audio ? 0.4 : 0.6);
            cairo_rectangle(cr, b.x, b.y, b.w, b.h);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
            cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
            cairo_stroke(cr);
            if (b.audio) {
                // Two channels, one line each, a point per pixel column.
                for (int ch = 0; ch < 2; ++ch) {
                    const double mid = b.y + b.h * (ch == 0 ? 0.3 : 0.7);
                    cairo_move_to(cr, b.x, mid);
                    for (int i = 0; i < static_cast<int>(b.w); ++i) cairo_line_to(cr, b.x + i, mid + std::sin(i * 0.3) * b.h * 0.15);
                    cairo_stroke(cr);
                }
            }
            cairo_save(cr);
            cairo_rectangle(cr, b.x, b.y, b.w, b.h);
            cairo_clip(cr);
            pango_layout_set_text(layout, b.name.c_str(), static_cast<int>(b.name.size()));
            cairo_move_to(cr, b.x + 4, b.y + 2);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
        }
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
};

// The full repaint of a 20-row view beside its floor, both timed in every iteration.
void BM_RepaintAgainstFloor(benchmark::State& state) {
    Scene scene(200, TickTime(15 * kSecond));
    scene.Show(0.1);
    Floor floor(scene);
    double panelMs = 0.0, floorMs = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.window->Redraw();
        auto t1 = Clock::now();
        floor.Paint();
        auto t2 = Clock::now();
        panelMs += Ms(t1 - t0);
        floorMs += Ms(t2 - t1);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["panel_ms"] = panelMs / n;
    state.counters["floor_ms"] = floorMs / n;
    state.counters["ratio"] = floorMs > 0.0 ? panelMs / floorMs : 0.0;
}
BENCHMARK(BM_RepaintAgainstFloor)->Unit(benchmark::kMillisecond);

// One frame over four hours of clips, the whole sequence in the view's width, while the media
// the view asked for is still on its way (a paint never waits for it).
void BM_ZoomedOutFrame(benchmark::State& state) {
    const std::int64_t clips = state.range(0);
    const std::int64_t perTrack = clips / 16;
    const TickTime length(4 * 3600 * kSecond / perTrack * 5 / 6);
    const auto t0 = Clock::now();
    Scene scene(clips, length);
    const auto t1 = Clock::now();
    scene.Show(0.0, false);
    const auto t2 = Clock::now();
    for (auto _ : state) scene.window->Redraw();
    state.counters["build_s"] = Ms(t1 - t0) / 1000.0;
    state.counters["first_show_s"] = Ms(t2 - t1) / 1000.0;
}
BENCHMARK(BM_ZoomedOutFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reading and writing a project file of the scene.
void BM_ReadProject(benchmark::State& state) {
    Scene scene(state.range(0), TickTime(4 * kSecond));
    const auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(scene.project));
    if (!text) return state.SkipWithError("the project was not written");
    for (auto _ : state) {
        auto read = QV::ProjectFileReader::ReadText(*text);
        if (!read.Ok()) return state.SkipWithError("the project was not read");
        benchmark::DoNotOptimize(read.project.Get());
    }
    state.counters["MB"] = static_cast<double>(text->size()) / 1e6;
}
BENCHMARK(BM_ReadProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriteProject(benchmark::State& state) {
    Scene scene(state.range(0), TickTime(4 * kSecond));
    for (auto _ : state) {
        auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(scene.project));
        if (!text) return state.SkipWithError("the project was not written");
        benchmark::DoNotOptimize(text->data());
    }
}
BENCHMARK(BM_WriteProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// kB from a line of /proc/self/status.
double StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size()));
    return 0.0;
}

// The peak resident memory of a shown project of N clips after a ripple over all tracks and
// its undo and redo, above the process before the project was made, per clip: the project
// built in memory, and the same project opened from its file as the host program opens it
// (what the file held is kept with the model to be written back). Measured in a child
// process, so that earlier benchmarks' memory does not count.
void PeakMemoryPerClip(benchmark::State& state, bool opened) {
    const std::int64_t clips = state.range(0);
    std::string path;
    if (opened) {
        char name[] = "/tmp/timeline-bench-XXXXXX.otio";
        const int fd = mkstemps(name, 5);
        if (fd < 0) return state.SkipWithError("no scratch file");
        close(fd);
        path = name;
        Scene scene(clips, TickTime(4 * kSecond));
        if (!QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(scene.project), path)) {
            unlink(path.c_str());
            return state.SkipWithError("the project was not written");
        }
    }
    double perClip = 0.0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // The parent's free heap goes back to the system, so that what the child takes is
            // counted as it is touched; and a child starts with its parent's peak: it starts
            // again from what is resident now.
            malloc_trim(0);
            if (std::ofstream clear("/proc/self/clear_refs"); clear) clear << "5";
            const double before = StatusKiB("VmRSS:");
            double answer = -1.0;
            {
                InterfaceRef<TK::Project> read;
                if (opened) read = QV::ProjectFileReader::ReadFile(path).project;
                std::unique_ptr<Scene> made = opened ? (read ? std::make_unique<Scene>(read) : nullptr)
                                                     : std::make_unique<Scene>(clips, TickTime(4 * kSecond));
                if (made) {
                    Scene& scene = *made;
                    scene.Show(0.05);
                    auto sel = TK::TrackItemSelectionFactory::CreateSelection();
                    const TK::Track* v1 = scene.sequence->GetTrackObject(TK::kMediaType_Video, 0);
                    sel->AddItem(InterfaceRef<TK::ITrackItem>(v1->Clips().begin()->second));
                    const InterfaceRef<TK::IProject> project(scene.project);
                    if (QV::SequenceActions::TrimItems(InterfaceRef<TK::ISequence>(scene.sequence), sel, 1, TickTime(-kSecond), true, true,
                                                       false, false, true, false, {}) &&
                        QV::Undo(project) && QV::Redo(project)) {
                        scene.Settle();
                        answer = (StatusKiB("VmHWM:") - before) * 1024.0 / static_cast<double>(clips);
                    }
                }
            }
            if (write(fds[1], &answer, sizeof answer) != sizeof answer) _exit(1);
            _exit(0);
        }
        close(fds[1]);
        double answer = -1.0;
        const bool got = read(fds[0], &answer, sizeof answer) == sizeof answer;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!got || answer < 0.0) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        perClip = answer;
    }
    if (!path.empty()) unlink(path.c_str());
    state.counters["bytes_per_clip"] = perClip;
}
void BM_PeakMemoryPerClip(benchmark::State& state) { PeakMemoryPerClip(state, false); }
void BM_PeakMemoryPerClipOpened(benchmark::State& state) { PeakMemoryPerClip(state, true); }
BENCHMARK(BM_PeakMemoryPerClip)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryPerClipOpened)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The thumbnails and waveforms of a zoomed-in view of 100 clips arrive through the UI loop;
// the longest single step of the loop is what a frame would wait for.
void BM_LongestUIStepWhileMediaArrives(benchmark::State& state) {
    double longest = 0.0;
    for (auto _ : state) {
        Scene scene(100, TickTime(2 * kSecond));
        PreparePanel();
        scene.Show(0.02);
        auto& loop = qorcore::loop::UILoop::Instance();
        // Scroll along the clips so new media is asked for, and run the loop a step at a time.
        for (int page = 1; page <= 5; ++page) {
            scene.area->SetVisibleTimeRange(TickTime(page * 30 * kSecond), scene.secondsPerPixel, true);
            for (int step = 0; step < 10000; ++step) {
                const auto t0 = Clock::now();
                const std::size_t ran = loop.RunPending() + loop.RunIdle();
                longest = std::max(longest, Ms(Clock::now() - t0));
                if (ran == 0) break;
            }
        }
    }
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_LongestUIStepWhileMediaArrives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
