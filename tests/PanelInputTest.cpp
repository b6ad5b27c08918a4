// Mouse input in a whole panel: the tools chosen on the panel reach the rows of its timeline
// view, and the zoom tool changes the view's scale through its notifier.
#include "ModelTestSupport.h"
#include "PanelTestSupport.h"
#include "TK/IClipTrack.h"
#include "TimelineView.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/EventInjector.h"
#include "qorui/utility/ModKeys.h"

namespace {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Opens a panel on a sequence with one video clip, ready for injected mouse events. The view
// reference keeps the panel in use, while the panel member is a plain pointer to that view's
// window and owns nothing.
struct PanelInput : paneltest::PanelFixture {
    InterfaceRef<ORV::IORVView> view;
    Vantrel::TimelineHandler* panel = nullptr;
    InterfaceRef<TK::MasterClip> media;

    void SetUp() override {
        PanelFixture::SetUp();
        // Creates the sequences, so it must run before the clip is inserted into the first one.
        MakeProject();
        TK::MasterClipInfo info;
        info.name = u"walk";
        info.mediaPath = "walk.mp4";
        info.hasVideo = true;
        info.videoDuration = Sec(120);
        media = TK::MasterClip::Create(info);
        project->AddMasterClip(media);
        // The clip covers the first 60 seconds of the sequence and uses the first 60 of 120
        // seconds of media.
        auto clip = TK::ClipTrackItem::Create(media, TK::kMediaType_Video, TK::ClipTiming{Sec(0), Sec(60), Sec(0), Sec(60)});
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on the clip being there.
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(
                                          InterfaceRef<TK::Track>(first->GetTrackObject(TK::kMediaType_Video, 0)), clip)));
        panel = OpenPanel(view, 900, 400);
        ASSERT_NE(panel, nullptr);
        panel->OnSequenceOpened(InterfaceRef<TK::ISequence>(first));
        // Lets the work queued by opening the panel and the sequence finish before a test looks at
        // rows or scale.
        loop.RunPending();
    }
    void TearDown() override {
        // The reference is dropped before the base class destroys the workspace that made the
        // view.
        view.Reset();
        PanelFixture::TearDown();
        // The Alt-click of the zoom tool leaves Alt held otherwise.
        qorui::utility::ResetInputState();
    }
    Vantrel::TimelineView& TimelineView() { return *panel->GetCurrentTimelineView(); }
    // Gives the content of the first video row, or null when there is no such row; the tests check
    // for null before they click.
    Vantrel::TrackContentView* VideoRow() {
        Vantrel::TrackView* row = TimelineView().GetTrackViewArea()->GetVideoTrackTypeViewArea()->FindTrackView(
            Vantrel::TrackTypeViewArea::kKindVideo, 0);
        return row ? row->GetContentView() : nullptr;
    }
    // Counts in the model and not in the view, so it shows whether a click really edited the
    // sequence.
    std::size_t ClipCount() const {
        return InterfaceRef<TK::IClipTrack>(first->GetTrack(TK::kMediaType_Video, 0))->GetClipCount();
    }
};

TEST_F(PanelInput, TheRazorChosenOnThePanelSplitsTheClickedClip) {
    Vantrel::TrackContentView* row = VideoRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsShown());
    panel->SetTool(700);
    // Read before the click, so that the expected cut is worked out from the scale the user would
    // have seen.
    const double secondsPerPixel = TimelineView().GetCurrentTimePerPixel();
    ASSERT_GT(secondsPerPixel, 0.0);
    const int x = 40;
    ZAF::EventInjector::Click(*row, ZAF::Point{x, 5});
    ASSERT_EQ(ClipCount(), 2u);
    const auto clips = InterfaceRef<TK::IClipTrack>(first->GetTrack(TK::kMediaType_Video, 0))->GetClips();
    // The clicked time is the left edge of the view plus the distance in pixels times the scale.
    // At 0.25 seconds per pixel, for instance, pixel 40 lies 10 seconds after the edge.
    const TickTime clicked = TimelineView().GetVisibleBaseTime() + TickTime::FromSeconds(x * secondsPerPixel);
    // The cut falls on a frame boundary, so the raw clicked time would not compare equal in
    // general.
    EXPECT_EQ(clips[0]->GetEnd(), first->GetVideoFrameRate().AlignToFrame(clicked));
    EXPECT_EQ(clips[1]->GetStart(), clips[0]->GetEnd());
}

TEST_F(PanelInput, AZoomClickHalvesTheViewsScale) {
    Vantrel::TrackContentView* row = VideoRow();
    ASSERT_NE(row, nullptr);
    panel->SetTool(800);
    const double before = TimelineView().GetCurrentTimePerPixel();
    ZAF::EventInjector::Click(*row, ZAF::Point{200, 5});
    EXPECT_DOUBLE_EQ(TimelineView().GetCurrentTimePerPixel(), before * 0.5);
    // With Alt the same tool zooms out, which doubles the halved scale and brings back the
    // starting value.
    ZAF::EventInjector::Click(*row, ZAF::Point{200, 5}, ZAF::kMouseButtonLeft, ZAF::kModifierAlt);
    EXPECT_DOUBLE_EQ(TimelineView().GetCurrentTimePerPixel(), before);
    // The clip is still whole, so the clicks went to the zoom tool and did not edit the track.
    EXPECT_EQ(ClipCount(), 1u);
}

}  // namespace
