// A sample project in the whole timeline view: its clips with names, thumbnails of the title
// still, waveforms of its sounds, transitions and the playhead line.
#include "ScratchFile.h"
#include <gtest/gtest.h>
#include "ContentViewTestSupport.h"
#include "HostPolicy.h"
#include "QV/ActiveProject.h"
#include "QV/ProjectFileReader.h"
#include "TK/ClipMediaServices.h"
#include "TimelineView.h"
#include "TimelineViewTestSupport.h"

namespace {

// The test goes through global state: the media folder, the active project, the media requests and
// the UI loop. The view is built on the sequence read from the sample, the loop is run until the
// media is in, and then pixels of the window are read.
TEST(SampleTimelineView, ShowsTheSampleProjectWithItsMedia) {
    EnsurePanelResourcesInTests();
    const std::string folder = std::string(TIMELINE_SOURCE_DIR) + "/samples";
    // The media folder is one setting for the whole process, so the old value is kept and put back
    // at the end.
    const std::string savedFolder = TK::GetMediaFolder();
    TK::SetMediaFolder(folder);
    auto read = QV::ProjectFileReader::ReadFile(folder + "/lake-holiday.otio");
    ASSERT_TRUE(read.Ok());
    QV::SetProject(qorcore::classref::InterfaceRef<TK::IProject>(read.project));
    auto sequence = read.project->GetSequence(0);
    auto window = std::make_unique<ZAF::WindowImpl>();
    window->Create(ZAF::Rect::FromXYWH(0, 0, 1100, 640));
    auto view = std::make_unique<Vantrel::TimelineView>(nullptr, "timeline", 0);
    view->SetSequence(sequence);
    view->Create("TimelineView", window.get(), ZAF::Rect::FromXYWH(0, 0, 1100, 640), true, false);
    view->Show(true);
    // A redraw can ask for media that a later run of the loop delivers, so the two alternate. Each
    // round ends with a redraw, so the pixels read below show what the loop brought in before it.
    for (int i = 0; i < 3; ++i) {
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        window->Redraw();
    }
    // The ScratchFile is a temporary that dies at the end of this statement and takes the picture
    // with it; only the success of the writing is checked.
    EXPECT_TRUE(window->GetDC().WritePNGFile(testsupport::ScratchFile("sample-timeline-view.png")));
    // Every thumbnail and waveform asked for has arrived.
    const auto counts = Vantrel::GetMediaRequestCounts();
    // Zero open requests would also hold if nothing had been asked for, so the next check demands
    // that the counter has moved.
    EXPECT_EQ(counts.waiting + counts.inFlight + counts.waveforms, 0u);
    EXPECT_GT(counts.requestCounter, 0u);
    // The playhead line runs over the rows at its column.
    auto area = view->GetTrackViewArea();
    ASSERT_TRUE(area);
    // The column counts from the area's left edge, while the pixels are read from the window's
    // surface, hence the conversion.
    const ZAF::Point top = area->ClientToWindow(ZAF::Point{area->GetCTIColumn(), 0});
    const ZAF::Color line{255, 32, 32, 255};
    // Two heights are read, the middle and 20 pixels above the bottom, so a line that stops after
    // the upper rows fails.
    EXPECT_EQ(window->GetDC().GetPixel({top.x, top.y + area->GetSize().height / 2}), line);
    EXPECT_EQ(window->GetDC().GetPixel({top.x, top.y + area->GetSize().height - 20}), line);
    // The view goes before the window, whose raw pointer it was created with.
    view.reset();
    window.reset();
    Vantrel::ShutdownMediaRequests();
    QV::SetProject({});
    TK::SetMediaFolder(savedFolder);
    qorcore::loop::UILoop::Instance().Reset();
}

// Each sample opens in the host program's default window with its whole sequence in view.
TEST(SampleTimelineView, EverySampleOpensWithItsWholeSequenceInTheDefaultWindow) {
    EnsurePanelResourcesInTests();
    for (const char* file : {"lake-holiday.otio", "birthday-party.otio", "garden-walk.otio"}) {
        SCOPED_TRACE(file);
        auto read = QV::ProjectFileReader::ReadFile(std::string(TIMELINE_SOURCE_DIR) + "/samples/" + file);
        ASSERT_TRUE(read.Ok());
        QV::SetProject(qorcore::classref::InterfaceRef<TK::IProject>(read.project));
        auto sequence = read.project->GetSequence(0);
        const auto rect = ZAF::Rect::FromXYWH(0, 0, host::policy::kHostDefaultPanelWidth, host::policy::kHostDefaultPanelHeight);
        auto window = std::make_unique<ZAF::WindowImpl>();
        window->Create(rect);
        auto view = std::make_unique<Vantrel::TimelineView>(nullptr, "timeline", 0);
        view->SetSequence(sequence);
        view->Create("TimelineView", window.get(), rect, true, false);
        view->Show(true);
        const double seconds = sequence->GetEndTime().GetSeconds();
        // Time per pixel is in seconds here: a sequence of 60 seconds at 0.1 seconds per pixel
        // takes 600 pixels.
        const double pixels = seconds / view->GetCurrentTimePerPixel();
        // The fit has two bounds. With a content width of 1000 pixels, a sequence 501 to 1000
        // pixels wide passes.
        EXPECT_LE(pixels, view->GetContentWidth());
        EXPECT_GT(pixels, view->GetContentWidth() / 2) << "far more than the sequence is in view";
        // The width alone does not prove that the start is visible; the view must also begin at
        // time zero.
        EXPECT_EQ(view->GetVisibleBaseTime(), qormediatypes::kTime_Zero);
        view.reset();
        window.reset();
        QV::SetProject({});
        qorcore::loop::UILoop::Instance().Reset();
    }
}

}  // namespace
