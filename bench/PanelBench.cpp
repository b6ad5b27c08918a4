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
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include "QV/ExecuteAction.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequenceEditActions.h"
#include "ResourceModule.h"
#include "TK/ChangeNotifier.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/MasterClip.h"
#include "TK/Project.h"
#include "TK/SetPropertyValue.h"
#include "TK/TrackItemSelection.h"
#include "ThreadCpuClock.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackViewProperties.h"
#include "VideoTrackContentView.h"
#include "YM/RenderFrame.h"
#include "ZAF/EmbeddedFile.h"
#include "ZAF/Module.h"
#include "ZAF/Screenshot.h"
#include "ZAF/WindowImpl.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"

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
constexpr const char* kOfflineMedia = "holiday.mp4";  // no such file

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

using benchclock::ThreadCpuMs;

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
// gap of a fifth of that after it. Their media has no file unless one is named: generated frames
// and signals. A named file that does not exist leaves the clips offline (no media work at all).
struct Scene {
    InterfaceRef<TK::Project> project;
    InterfaceRef<TK::Sequence> sequence;
    std::unique_ptr<ZAF::WindowImpl> window;
    std::unique_ptr<Vantrel::TrackViewArea> area;
    double secondsPerPixel = 0.0;

    Scene(std::int64_t clips, TickTime length, const char* mediaPath = "") {
        project = TK::Project::Create(u"Bench", TK::ProjectSettings{});
        TK::SequenceLayout layout{u"Bench"};
        layout.videoTracks = kVideoTracks;
        layout.audioTracks = kAudioTracks;
        sequence = project->AddSequence(layout);
        TK::MasterClipInfo info;
        info.name = u"holiday";
        info.mediaPath = mediaPath;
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

// The floor: what the panel's view shows, drawn by Cairo and Pango alone where the panel's own
// views place it: each row's background, each clip's body, label band, outline and name; a
// video clip's thumbnails (images the size the panel draws, made once, as the renderer keeps its
// frames); an audio clip's waveform, one filled path a channel of a bar a pixel column; the
// keyframe line over a clip; the clip's rubber-band badge (its parameter's name right-aligned over
// a shadow, and a small triangle). Nothing is cached between repaints but the fonts and the images.
struct Floor {
    struct Box {
        double x, y, w, h;
        double clipLeft, clipRight;  // the row's visible x range
        bool audio;
        std::string name;
        double band;  // label band height
        std::vector<std::pair<ZAF::Rect, cairo_surface_t*>> thumbnails;
        std::vector<std::vector<std::pair<double, double>>> lanes;  // audio: per channel, per column the bar's top and bottom
    };
    std::vector<ZAF::Rect> rows;
    std::vector<Box> boxes;
    std::map<std::pair<int, int>, cairo_surface_t*> images;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    PangoFontDescription* font = pango_font_description_from_string("Sans 11px");
    PangoFontDescription* badgeFont = pango_font_description_from_string("Sans Bold 10px");

    cairo_surface_t* Image(int w, int h) {
        auto& image = images[{w, h}];
        if (!image) {
            image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(image);
            cairo_set_source_rgb(cr, 0.4, 0.3, 0.5);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_move_to(cr, 2, h / 2.0);
            cairo_line_to(cr, w - 2, h / 2.0);
            cairo_stroke(cr);
            cairo_destroy(cr);
        }
        return image;
    }

    // The content views under a view, with their place in the window.
    static void ContentViews(ZAF::SubView* view, std::vector<Vantrel::TrackContentView*>& out) {
        if (auto* content = dynamic_cast<Vantrel::TrackContentView*>(view)) out.push_back(content);
        for (ZAF::SubView* child : view->GetChildren()) ContentViews(child, out);
    }

    explicit Floor(const Scene& scene) {
        std::vector<Vantrel::TrackContentView*> views;
        ContentViews(scene.area.get(), views);
        for (Vantrel::TrackContentView* view : views) {
            const ZAF::Rect visible = view->VisibleRectInWindow();
            if (visible.IsEmpty()) continue;
            rows.push_back(visible);
            const ZAF::Point origin = view->ClientToWindow(ZAF::Point{0, 0});
            const InterfaceRef<TK::IClipTrack> track(view->GetRequestTrack());
            if (!track) continue;
            const ZAF::Rect client = view->ClientRect();
            const auto* video = dynamic_cast<const Vantrel::VideoTrackContentView*>(view);
            const int band = view->GetLabelBandHeight();
            for (const auto& item : track->GetItems(view->TimeAtX(client.left), view->TimeAtX(client.right), false, false)) {
                ZAF::Rect r;
                view->GetItemRect(client, item, r);
                const ZAF::Rect inWindow = r.Offset(origin).Intersect(visible);
                if (inWindow.IsEmpty() || r.Width() < 2) continue;
                const InterfaceRef<TK::IClipTrackItem> clipItem(item);
                const auto child = clipItem ? clipItem->GetChildClip() : InterfaceRef<TK::IChildClip>();
                Box b{static_cast<double>(r.left + origin.x), static_cast<double>(r.top + origin.y), static_cast<double>(r.Width()),
                      static_cast<double>(r.Height()), static_cast<double>(visible.left), static_cast<double>(visible.right),
                      video == nullptr, child ? qorcore::utility::Utf16ToUtf8(child->GetName()) : std::string(), static_cast<double>(band), {}, {}};
                const ZAF::Rect body{r.left + 1, r.top + band, r.right - 1, r.bottom - 1};
                if (video) {
                    for (const auto& slot : video->LayOutThumbnails(body, item, 2, client.left, client.right))
                        b.thumbnails.emplace_back(slot.rect.Offset(origin), Image(slot.rect.Width(), slot.rect.Height()));
                } else {
                    const int lane = body.Height() / 2;
                    for (int ch = 0; ch < 2; ++ch) {
                        auto& bars = b.lanes.emplace_back();
                        const double mid = origin.y + body.top + lane * ch + lane / 2.0;
                        for (int i = 0; i < body.Width(); ++i) {
                            const double a = (0.3 + 0.6 * std::abs(std::sin(i * 0.05 + ch))) * lane / 2.0;
                            bars.emplace_back(std::floor(mid - a), std::ceil(mid + a));
                        }
                    }
                }
                boxes.push_back(std::move(b));
            }
        }
    }
    ~Floor() {
        for (auto& [size, image] : images) cairo_surface_destroy(image);
        pango_font_description_free(font);
        pango_font_description_free(badgeFont);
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
        for (const ZAF::Rect& r : rows) cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height() - 1);
        cairo_fill(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, font);
        PangoLayout* badgeLayout = pango_cairo_create_layout(cr);
        for (const Box& b : boxes) {
            cairo_save(cr);
            cairo_rectangle(cr, b.clipLeft, b.y, b.clipRight - b.clipLeft, b.h);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, b.audio ? 0.3 : 0.35, b.audio ? 0.5 : 0.4, b.audio ? 0.4 : 0.6);
            cairo_rectangle(cr, b.x, b.y, b.w, b.band);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, b.audio ? 0.25 : 0.3, b.audio ? 0.45 : 0.35, b.audio ? 0.35 : 0.55);
            cairo_rectangle(cr, b.x, b.y + b.band, b.w, b.h - b.band);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
            cairo_stroke(cr);
            for (const auto& [r, image] : b.thumbnails) {
                cairo_set_source_surface(cr, image, r.left, r.top);
                cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 0.15, 0.3, 0.2);
            for (const auto& bars : b.lanes) {
                for (std::size_t i = 0; i < bars.size(); ++i) cairo_rectangle(cr, b.x + 1 + i, bars[i].first, 1, bars[i].second - bars[i].first);
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.2);
            cairo_move_to(cr, b.x + 1, b.y + b.band + 0.5);
            cairo_line_to(cr, b.x + b.w - 1, b.y + b.band + 0.5);
            cairo_stroke(cr);
            cairo_rectangle(cr, b.x, b.y, b.w, b.band);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
            pango_layout_set_text(layout, b.name.c_str(), static_cast<int>(b.name.size()));
            cairo_move_to(cr, b.x + 4, b.y + 1);
            pango_cairo_show_layout(cr, layout);
            const char* badge = b.audio ? "Volume: Volume" : "Opacity: Opacity";
            pango_layout_set_font_description(badgeLayout, badgeFont);
            pango_layout_set_text(badgeLayout, badge, -1);
            int tw = 0, th = 0;
            pango_layout_get_pixel_size(badgeLayout, &tw, &th);
            const double bx = b.x + b.w - 10 - tw, by = b.y + (b.band - th) / 2;
            cairo_set_source_rgba(cr, 0.04, 0.04, 0.04, 0.9);
            cairo_move_to(cr, bx + 1, by + 1);
            pango_cairo_show_layout(cr, badgeLayout);
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_move_to(cr, bx, by);
            pango_cairo_show_layout(cr, badgeLayout);
            for (int row = 0; row < 3; ++row) cairo_rectangle(cr, b.x + b.w - 6 + row, b.y + 5 + row, 5 - 2 * row, 1);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        g_object_unref(badgeLayout);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
};

// The full repaint of a 20-row view beside its floor, both timed in every iteration, in the
// thread's CPU time (a shared machine taking the thread away counts for neither); the ratio in
// wall time is printed too.
void BM_RepaintAgainstFloor(benchmark::State& state) {
    Scene scene(200, TickTime(15 * kSecond));
    scene.Show(0.1);
    Floor floor(scene);
    double panelMs = 0.0, floorMs = 0.0, panelWallMs = 0.0, floorWallMs = 0.0;
    for (auto _ : state) {
        const double c0 = ThreadCpuMs();
        const auto t0 = Clock::now();
        scene.window->Redraw();
        const double c1 = ThreadCpuMs();
        const auto t1 = Clock::now();
        floor.Paint();
        const double c2 = ThreadCpuMs();
        const auto t2 = Clock::now();
        panelMs += c1 - c0;
        floorMs += c2 - c1;
        panelWallMs += Ms(t1 - t0);
        floorWallMs += Ms(t2 - t1);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["panel_ms"] = panelMs / n;
    state.counters["floor_ms"] = floorMs / n;
    state.counters["ratio"] = floorMs > 0.0 ? panelMs / floorMs : 0.0;
    state.counters["wall_ratio"] = floorWallMs > 0.0 ? panelWallMs / floorWallMs : 0.0;
    // TIMELINE_BENCH_PNG=DIR keeps both pictures, to compare what each draws.
    if (const char* dir = std::getenv("TIMELINE_BENCH_PNG")) {
        ZAF::WriteWindowPNG(*scene.area, std::string(dir) + "/repaint-panel.png");
        cairo_surface_write_to_png(floor.surface, (std::string(dir) + "/repaint-floor.png").c_str());
    }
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
    Scene scene(state.range(0), TickTime(4 * kSecond), kOfflineMedia);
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
    Scene scene(state.range(0), TickTime(4 * kSecond), kOfflineMedia);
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
        Scene scene(clips, TickTime(4 * kSecond), kOfflineMedia);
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
                // The child has no worker threads (fork copies this one only): its clips stay offline.
                InterfaceRef<TK::Project> read;
                if (opened) read = QV::ProjectFileReader::ReadFile(path).project;
                std::unique_ptr<Scene> made = opened ? (read ? std::make_unique<Scene>(read) : nullptr)
                                                     : std::make_unique<Scene>(clips, TickTime(4 * kSecond), kOfflineMedia);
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

// The thumbnails and waveforms of a zoomed-in view of 100 clips without files (generated frames
// and signals) are made while the view zooms in and out. The UI loop runs one task at a time, as
// the host's loop does: a frame (the task that paints) waits for every other task queued before
// it, so the longest such wait, over all the zoom steps, is what a frame waits for media. Steps
// are timed in the UI thread's own CPU time, so that a busy machine taking the thread away does
// not count; the longest wait in wall time, the longest frame itself and the longest zoom call
// are printed too.
void BM_LongestUIStepWhileMediaArrives(benchmark::State& state) {
    double longestWait = 0.0, longestWallWait = 0.0, longestFrame = 0.0, longestZoom = 0.0;
    std::size_t tasks = 0;
    for (auto _ : state) {
        Scene scene(100, TickTime(2 * kSecond));
        scene.Show(0.02, false);
        auto& loop = qorcore::loop::UILoop::Instance();
        auto& workers = qorcore::threads::WorkerPool::Instance();
        const auto drain = [&] {
            double waiting = 0.0, wallWaiting = 0.0;
            const auto ended = [&] {
                longestWait = std::max(longestWait, waiting);
                longestWallWait = std::max(longestWallWait, wallWaiting);
                waiting = wallWaiting = 0.0;
            };
            for (;;) {
                const bool paintDue = !scene.window->GetPendingUpdateRect().IsEmpty();
                const double c0 = ThreadCpuMs();
                const auto t0 = Clock::now();
                std::size_t ran = loop.RunPending(1);
                const bool idle = ran == 0;
                if (idle) ran = loop.RunIdle();
                const double ms = ThreadCpuMs() - c0;
                const double wallMs = Ms(Clock::now() - t0);
                tasks += idle ? 0 : 1;
                if (!idle && paintDue && scene.window->GetPendingUpdateRect().IsEmpty()) {
                    longestFrame = std::max(longestFrame, ms);
                    ended();
                    continue;
                }
                waiting += ms;
                wallWaiting += wallMs;
                if (idle) {
                    // Nothing queued: whatever ran waited for no frame; the loop sleeps until work arrives.
                    ended();
                    if (ran == 0 && !loop.HasPending() && workers.Outstanding() == 0) break;
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            }
        };
        drain();
        for (const double spp : {0.015, 0.01, 0.03, 0.05, 0.008, 0.02}) {
            const auto t0 = Clock::now();
            scene.area->SetVisibleTimeRange(TickTime(0), spp, true);
            longestZoom = std::max(longestZoom, Ms(Clock::now() - t0));
            drain();
        }
    }
    state.counters["longest_step_ms"] = longestWait;
    state.counters["longest_wall_step_ms"] = longestWallWait;
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["longest_zoom_call_ms"] = longestZoom;
    state.counters["tasks"] = static_cast<double>(tasks);
}
BENCHMARK(BM_LongestUIStepWhileMediaArrives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
