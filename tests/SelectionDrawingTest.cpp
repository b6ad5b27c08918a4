// A selected clip, transition or gap looks selected in its own row, video and audio alike, and
// stops looking so when a click on empty space clears the selection.
#include <gtest/gtest.h>
#include "ContentViewTestSupport.h"
#include "EditorController.h"
#include "TimelineColors.h"
#include "ZAF/EventInjector.h"

namespace contenttest {
namespace {

struct SelectionDrawing : AreaFixture, testing::Test {
    ZAF::Color Key(const char* key) const {
        const auto c = Vantrel::ResolveTimelineColorID(ZAF::GDIObjectID(std::string("colors.timeline.") + key));
        return ZAF::Color{c.red, c.green, c.blue, 255};
    }
    // Paints only what the click invalidated.
    void Update() { ZAF::SubView::UpdateAllWindows(); }
};

TEST_F(SelectionDrawing, SelectedItemsLookSelectedUntilAClickOnEmptySpace) {
    auto m = Generated("drawing.mp4", true, true);
    PlaceClip(m, TK::kMediaType_Video, 0, {Sec(1), Sec(5), Sec(0), Sec(4)});
    PlaceClip(m, TK::kMediaType_Video, 0, {Sec(8), Sec(12), Sec(0), Sec(4)});
    PlaceClip(m, TK::kMediaType_Audio, 0, {Sec(1), Sec(5), Sec(0), Sec(4)});
    Show(900, 500, 0.02);
    auto* video = Content(TK::kMediaType_Video, 0);
    auto* audio = Content(TK::kMediaType_Audio, 0);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(audio, nullptr);
    const int L = video->GetLabelBandHeight();
    // Colours are read in the label band's first row, clear of the label and the band's badge;
    // clicks land on the label (the badge opens its chooser instead of selecting).
    const ZAF::Point videoBody{video->XOfTime(Sec(1)) + 170, 1};
    const ZAF::Point audioBody{audio->XOfTime(Sec(1)) + 170, 1};
    const ZAF::Point videoLabel{video->XOfTime(Sec(1)) + 10, L / 2};
    const ZAF::Point audioLabel{audio->XOfTime(Sec(1)) + 10, L / 2};
    const ZAF::Point inGap{video->XOfTime(Sec(6.5)), L + 10};
    const ZAF::Color gapNormal = PixelAt(video, inGap);
    ASSERT_EQ(PixelAt(video, videoBody), Key("VideoNormalTop"));
    const ZAF::Color audioNormal = PixelAt(audio, audioBody);

    ZAF::EventInjector::Click(*video, videoLabel);
    Update();
    EXPECT_EQ(PixelAt(video, videoBody), Key("VideoSelectedTop"));
    ZAF::EventInjector::Click(*audio, audioLabel, ZAF::kMouseButtonLeft, ZAF::kModifierShift);
    Update();
    EXPECT_EQ(PixelAt(video, videoBody), Key("VideoSelectedTop")) << "Shift keeps the video clip";
    const ZAF::Color audioSelected = PixelAt(audio, audioBody);
    EXPECT_NE(audioSelected, audioNormal);
    window->Redraw();
    EXPECT_EQ(PixelAt(audio, audioBody), audioSelected) << "what the click redrew is what a full paint shows";

    // A gap: the clips look normal again and the gap inverted.
    ZAF::EventInjector::Click(*video, inGap);
    Update();
    EXPECT_EQ(PixelAt(video, videoBody), Key("VideoNormalTop"));
    EXPECT_EQ(PixelAt(audio, audioBody), audioNormal);
    const ZAF::Color gapSelected = PixelAt(video, inGap);
    EXPECT_EQ(gapSelected, (ZAF::Color{static_cast<std::uint8_t>(255 - gapNormal.r), static_cast<std::uint8_t>(255 - gapNormal.g),
                                       static_cast<std::uint8_t>(255 - gapNormal.b), 255}));

    // Empty space below the rows clears everything.
    ZAF::EventInjector::Click(*video, videoLabel);
    Update();
    ASSERT_EQ(PixelAt(video, videoBody), Key("VideoSelectedTop"));
    auto& stack = *area->GetVideoTrackTypeViewArea();
    ZAF::EventInjector::Click(stack, ZAF::Point{400, stack.GetSize().height - 3});
    Update();
    EXPECT_EQ(PixelAt(video, videoBody), Key("VideoNormalTop"));
    EXPECT_EQ(PixelAt(video, inGap), gapNormal);
}

}  // namespace
}  // namespace contenttest
