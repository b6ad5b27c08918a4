// The guided workflow's highlight of a row's clips: which clips a step frames, the frame of a
// linked clip reaching towards its partner, and the pulse of the frame.
#include <gtest/gtest.h>

#include "ContentViewTestSupport.h"
#include "LD/LodestepManager.h"
#include "ZAF/ColorManager.h"
#include "ZAF/GDIObjectID.h"

namespace {

using namespace contenttest;
using Vantrel::TrackContentView;

struct GuidedHighlight : AreaFixture, testing::Test {
    GuidedHighlight() {
        // 0.01 s per pixel: clips of 1 s are 100 pixels wide, from x 100, 200 and 400.
        black = PlaceClip(Generated("Black Video", true, false), TK::kMediaType_Video, 0, {Sec(2), Sec(3), Sec(0), Sec(1)});
        Show(800, 300, 0.01);
        LD::LodestepManager::Instance()->SetActive(true);
    }
    ~GuidedHighlight() override {
        LD::LodestepManager::Instance()->SetActive(false);
        LD::LodestepManager::Instance()->SetWorkflowStepID(0);
    }
    // The row's highlight shown at the step, painted once from its first phase.
    TrackContentView* Framed(const TK::MediaType& type, std::uint32_t step) {
        LD::LodestepManager::Instance()->SetWorkflowStepID(step);
        TrackContentView* view = Content(type, 0);
        view->SetPaintHighlight(false);
        view->SetPaintHighlight(true);
        Settle();
        return view;
    }
    bool FramedAt(TrackContentView* view, int x, int y) const {
        const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
        const ZAF::Color p = PixelAt(view, ZAF::Point{x, y});
        return p.r == c.red && p.g == c.green && p.b == c.blue;
    }
    void Select(std::initializer_list<InterfaceRef<TK::ClipTrackItem>> items) {
        auto selection = Seq()->GetSelection();
        selection->Clear();
        for (const auto& i : items) selection->AddItem(InterfaceRef<TK::ITrackItem>(i));
    }
    InterfaceRef<TK::ClipTrackItem> black;
};

TEST_F(GuidedHighlight, StepsFrameTheClipsTheyWorkOn) {
    auto first = Place(TK::kMediaType_Video, 0, Sec(1), Sec(2));
    TrackContentView* view = Framed(TK::kMediaType_Video, 1504);
    EXPECT_FALSE(FramedAt(view, 202, 30)) << "fewer than three clips: nothing";
    auto third = Place(TK::kMediaType_Video, 0, Sec(4), Sec(5));
    view = Framed(TK::kMediaType_Video, 1504);
    EXPECT_TRUE(FramedAt(view, 202, 30)) << "the black video";
    EXPECT_FALSE(FramedAt(view, 102, 30));
    EXPECT_FALSE(FramedAt(view, 402, 30));
    // The selection step: nothing without one, the clip of the same span with one.
    Select({});
    view = Framed(TK::kMediaType_Video, 1860);
    EXPECT_FALSE(FramedAt(view, 102, 30));
    Select({third});
    view = Framed(TK::kMediaType_Video, 1860);
    EXPECT_TRUE(FramedAt(view, 402, 30));
    EXPECT_FALSE(FramedAt(view, 102, 30));
    Select({first, third});
    view = Framed(TK::kMediaType_Video, 1860);
    EXPECT_TRUE(FramedAt(view, 102, 30));
    EXPECT_TRUE(FramedAt(view, 202, 30));
    // Another step frames every clip, but only while nothing is selected; the frame is 5 pixels thick.
    view = Framed(TK::kMediaType_Video, 1052);
    EXPECT_FALSE(FramedAt(view, 404, 30));
    Select({});
    view = Framed(TK::kMediaType_Video, 1052);
    EXPECT_TRUE(FramedAt(view, 404, 30));
    EXPECT_FALSE(FramedAt(view, 405, 30));
}

TEST_F(GuidedHighlight, ALinkedClipsFrameReachesTowardsItsPartner) {
    auto video = Place(TK::kMediaType_Video, 0, Sec(4), Sec(5));
    auto audio = Place(TK::kMediaType_Audio, 0, Sec(4), Sec(5));
    Place(TK::kMediaType_Audio, 0, Sec(6), Sec(7));
    video->SetLinkAndGroup(3, 0);
    audio->SetLinkAndGroup(3, 0);
    TrackContentView* v = Framed(TK::kMediaType_Video, 1052);
    TrackContentView* a = Framed(TK::kMediaType_Audio, 1052);
    Settle();
    const int bottom = v->ClientRect().Height() - 1;
    // The video frame's bottom strip lies 10 pixels below the row; only its sides show in it.
    EXPECT_TRUE(FramedAt(v, 402, bottom));
    EXPECT_FALSE(FramedAt(v, 450, bottom));
    EXPECT_FALSE(FramedAt(v, 450, bottom - 4)) << "the unlinked black video's frame closes in its row";
    EXPECT_TRUE(FramedAt(v, 250, bottom - 4));
    EXPECT_TRUE(FramedAt(a, 402, 0));
    EXPECT_FALSE(FramedAt(a, 450, 0)) << "the top strip is 10 pixels above the row";
    EXPECT_FALSE(FramedAt(a, 602, 10)) << "an audio clip without a partner is not framed";
}

TEST(GuidedHighlightPulse, RunsFullForFourPaintsDipsAndWraps) {
    const float expected[13] = {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.7f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (std::uint32_t phase = 0; phase < 13; ++phase) EXPECT_FLOAT_EQ(TrackContentView::HighlightOpacity(phase), expected[phase]) << phase;
}

}  // namespace
