// The clip-info tool tip: its texts, and when the area's tick shows and removes it.
#include <cmath>
#include <limits>
#include "KEL/Timecode.h"
#include "SelectionTestSupport.h"
#include "TK/SetClipAttributesAction.h"
#include "TimelineTooltip.h"
#include "ZAF/MousePosition.h"

namespace selectiontest {
namespace {

using Vantrel::TrackViewArea;

TEST(ClipInfoTexts, SpeedHoldAndGainTexts) {
    const struct {
        double speed;
        bool reversed;
        const char16_t* text;
    } speeds[] = {
        {1.0, false, u""},           {0.5, false, u" x 50.00%"},    {2.0, false, u" x 200.00%"},
        {1.15, false, u" x 115.00%"}, {1.055, false, u" x 105.50%"}, {0.0725, false, u" x 7.25%"},
        {1.0, true, u" x -100.00%"},  {0.5, true, u" x -50.00%"},
    };
    for (const auto& s : speeds) EXPECT_EQ(TrackViewArea::ClipSpeedText(s.speed, s.reversed), s.text) << s.speed;

    const struct {
        float gain;
        const char16_t* text;
    } gains[] = {
        {1.0f, u""},
        {1.0005f, u""},  // within a hundredth of a decibel
        {2.0f, u"Gain: +6.0 dB"},
        {0.5f, u"Gain: -6.0 dB"},
        {0.0f, u"Gain: -96.0 dB"},
        {1e-6f, u"Gain: -96.0 dB"},
        {std::numeric_limits<float>::quiet_NaN(), u""},
    };
    for (const auto& g : gains) EXPECT_EQ(TrackViewArea::ClipGainText(g.gain), g.text) << g.gain;

    EXPECT_EQ(TrackViewArea::FrameHoldText(1), u"Hold: In Point");
    EXPECT_EQ(TrackViewArea::FrameHoldText(2), u"Hold: Out Point");
    EXPECT_EQ(TrackViewArea::FrameHoldText(3), u"Hold: Marker 0");
    EXPECT_EQ(TrackViewArea::FrameHoldText(0), u"");
    EXPECT_EQ(TrackViewArea::FrameHoldText(4), u"");
}

class ClipInfoTooltip : public SelectionFixture {
protected:
    // Rests the pointer at a time of a row and lets the area's tick run for ms.
    void RestAt(const TK::MediaType& type, int row, double seconds, int y, std::uint32_t ms) {
        ZAF::SetGlobalMousePosition(area->ClientToScreen(AreaPoint(type, row, seconds, y)));
        qorcore::loop::UILoop::Instance().Advance(ms);
    }
    Utf16String Shown() { return area->IsTimelineTooltipShown() ? area->GetTooltip().GetTooltipText() : Utf16String(); }
    Utf16String Times(TickTime start, TickTime end) {
        const auto rate = model.sequence->GetVideoFrameRate();
        const int display = static_cast<int>(model.project->GetSettings().videoTimeDisplay);
        return u"Start: " + KEL::Timecode::ToText(start, rate, display) + u"\r\nEnd: " + KEL::Timecode::ToText(end, rate, display) +
               u"\r\nDuration: " + KEL::Timecode::ToText(end - start, rate, display);
    }
};

TEST_F(ClipInfoTooltip, ARestedPointerShowsTheItemsInformationUntilItMovesOrFiveSecondsPass) {
    RestAt(TK::kMediaType_Video, 1, 12, 30, 200);  // the first tick notes the place
    RestAt(TK::kMediaType_Video, 1, 12, 30, 800);
    EXPECT_FALSE(area->IsTimelineTooltipShown()) << "not before the rest time";
    RestAt(TK::kMediaType_Video, 1, 12, 30, 200);
    EXPECT_EQ(Shown(), u"beach\r\n" + Times(Sec(5), Sec(20)));
    RestAt(TK::kMediaType_Video, 1, 12, 30, 3800);
    EXPECT_TRUE(area->IsTimelineTooltipShown());
    RestAt(TK::kMediaType_Video, 1, 12, 30, 200);
    EXPECT_FALSE(area->IsTimelineTooltipShown()) << "removed at five seconds";

    // A move clears it and starts the rest again; a transition shows its name.
    RestAt(TK::kMediaType_Video, 1, 6.5, 5, 1200);
    EXPECT_EQ(Shown(), u"Dissolve\r\n" + Times(Sec(5), Sec(7)));
    RestAt(TK::kMediaType_Video, 1, 30, 30, 200);
    EXPECT_FALSE(area->IsTimelineTooltipShown());
    RestAt(TK::kMediaType_Video, 1, 30, 30, 1200);
    EXPECT_FALSE(area->IsTimelineTooltipShown()) << "a gap has nothing to show";

    // Speed and gain, straight after the name and on their own line.
    auto changed = lastAudio->GetAttributes();
    changed.volume.value = 20.0 * std::log10(0.5);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipAttributesAction::Create(lastAudio, changed)));
    RestAt(TK::kMediaType_Audio, 2, 55, 20, 1200);
    EXPECT_EQ(Shown(), u"beach\r\nGain: -6.0 dB\r\n" + Times(Sec(50), Sec(60)));

    // A held button or a mouse operation keeps it away.
    qorui::utility::SetCurrentMouseButtons(ZAF::kMouseButtonLeft);
    RestAt(TK::kMediaType_Video, 1, 14, 30, 1400);
    EXPECT_FALSE(area->IsTimelineTooltipShown());
    qorui::utility::SetCurrentMouseButtons(0);
}

}  // namespace
}  // namespace selectiontest
