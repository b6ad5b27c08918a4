// The out-of-sync badge of linked clips: when it shows, what it reads, where it lies.
#include <gtest/gtest.h>

#include <cmath>

#include "ContentViewTestSupport.h"
#include "QV/ExecuteAction.h"
#include "QV/SequenceSync.h"
#include "SyncIndicator.h"
#include "TK/SetClipTimingAction.h"
#include "ZAF/ScaleFactor.h"

namespace {

using namespace contenttest;
using Vantrel::SyncIndicator;
using Vantrel::TrackContentView;

// Two clips at the same time with the same link, in sync until a test moves one of them. Each test
// reads the badge through the content view of the clip's row.
struct SyncBadges : AreaFixture, testing::Test {
    SyncBadges() {
        video = Place(TK::kMediaType_Video, 0, Sec(10), Sec(20), Sec(2));
        audio = Place(TK::kMediaType_Audio, 0, Sec(10), Sec(20), Sec(2));
        video->SetLinkAndGroup(1, 0);
        audio->SetLinkAndGroup(1, 0);
        Show(1200, 300, 0.02);
    }
    // Moves the audio later by d (earlier when negative), keeping its media.
    void ShiftAudio(TickTime d) {
        // Only start and end move; the media part of the timing is kept, and that is what puts the
        // pair out of sync by exactly d.
        auto t = audio->GetTiming();
        t.start = t.start + d;
        t.end = t.end + d;
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipTimingAction::Create(audio, t)));
    }
    // The default area is 400 pixels wide, enough that labels are not cut.
    TrackContentView::SyncBadge BadgeOf(const InterfaceRef<TK::ClipTrackItem>& clip, ZAF::Rect rect = ZAF::Rect::FromXYWH(0, 0, 400, 16)) {
        TrackContentView* view = Content(clip->GetMediaType(), 0);
        TrackContentView::SyncBadge badge;
        view->ComputeSyncIndicator(rect, InterfaceRef<TK::ITrackItem>(clip), badge);
        return badge;
    }
    std::string LabelOf(const InterfaceRef<TK::ClipTrackItem>& clip) {
        const auto badge = BadgeOf(clip);
        // A clip in sync is recognised by a badge without width.
        if (badge.rect.Width() < 1) return "none";
        SyncIndicator indicator(InterfaceRef<TK::ITrackItem>(clip), badge.isAnchor, nullptr, badge.rect, badge.offset, badge.timeDisplay,
                                badge.frameRate);
        Utf16String text;
        EXPECT_TRUE(indicator.BuildLabel(text));
        return qorcore::utility::Utf16ToUtf8(text);
    }
    TickTime Frames(std::int64_t n) const { return sequence->GetVideoFrameRate().FramesToTime(n); }
    // Half an audio frame is the smallest offset that shows a badge.
    TickTime HalfAudioFrame() const { return TickTime(sequence->GetAudioFrameRate().FrameDuration().GetTicks() / 2); }

    InterfaceRef<TK::ClipTrackItem> video, audio;
};

// Moves the audio by each shift and reads both badges. The two always show the same distance with
// opposite signs, as each tells how far its own clip is out. 42 frames read "1:12", a second of 30
// frames and 12 more, while 5 frames read just "5".
TEST_F(SyncBadges, LabelsTellHowFarEachClipIsOut) {
    struct Case {
        const char* name;
        TickTime shift;
        const char* audioLabel;
        const char* videoLabel;
    };
    // At exactly this offset the badge shows, with no digits after the colon; one tick less and it
    // is gone.
    const TickTime half = HalfAudioFrame();
    const Case cases[] = {
        {"in sync", TickTime(0), "none", "none"},
        {"audio 5 frames late", Frames(5), "+5", "-5"},
        {"audio a second and 12 frames early", TickTime(0) - Frames(42), "-1:12", "+1:12"},
        {"half an audio frame", half, "+0:", "-0:"},
        {"a tick under half an audio frame", half - TickTime(1), "none", "none"},
        {"100 samples: audio units", sequence->GetAudioFrameRate().FramesToTime(100), "+0:100", "-0:100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShiftAudio(c.shift);
        // Asked for the video against the audio, so a late audio gives a negative offset.
        EXPECT_EQ(QV::SequenceActions::GetSyncOffset(InterfaceRef<TK::ITrackItem>(video), InterfaceRef<TK::ITrackItem>(audio)),
                  TickTime(0) - c.shift);
        EXPECT_EQ(LabelOf(audio), c.audioLabel);
        EXPECT_EQ(LabelOf(video), c.videoLabel);
        // The rows share one pair of clips, so the shift is taken back to let the next row start
        // in sync.
        ShiftAudio(TickTime(0) - c.shift);
        modeltest::ExpectConsistent(project);
    }
}

TEST_F(SyncBadges, TheAnchorOfALargerGroupShowsPlusMinus) {
    // A third clip under the same link id; still in sync, it brings up no badge.
    auto second = Place(TK::kMediaType_Audio, 1, Sec(10), Sec(20), Sec(2));
    second->SetLinkAndGroup(1, 0);
    EXPECT_EQ(LabelOf(video), "none");
    auto t = second->GetTiming();
    t.start = t.start + Frames(3);
    t.end = t.end + Frames(3);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipTimingAction::Create(second, t)));
    // The video now has one partner that is in sync and one that is 3 frames late, so no single
    // number fits and the sign alone is shown.
    EXPECT_EQ(LabelOf(video), "+/-");
    EXPECT_EQ(LabelOf(second), "+3");
    // Measured against the anchor and not against the clip that moved, so it stays without a
    // badge.
    EXPECT_EQ(LabelOf(audio), "none");
}

TEST_F(SyncBadges, ABadgeIsCutAtItsAreaAndCentredInATallRow) {
    ShiftAudio(Frames(5));
    const auto wide = BadgeOf(audio, ZAF::Rect::FromXYWH(10, 0, 400, 16));
    ASSERT_GT(wide.rect.Width(), 6);
    const auto narrow = BadgeOf(audio, ZAF::Rect::FromXYWH(10, 0, 5, 16));
    // The area begins at 10 and is 5 wide, so the badge ends at 15 although its label needs more.
    EXPECT_EQ(narrow.rect.right, 15);
    // A badge is 16 pixels high before scaling, so the row below is built from the scaled height
    // to hold at any scale factor.
    const std::int32_t h = static_cast<std::int32_t>(std::lround(ZAF::GetScaleFactor() * 16.0f));
    // A collapsed row taller than a badge: centred, the odd pixel above.
    SyncIndicator tall(InterfaceRef<TK::ITrackItem>(audio), false, nullptr, ZAF::Rect::FromXYWH(0, 0, 300, h + 5), wide.offset,
                       wide.timeDisplay, wide.frameRate);
    ZAF::Rect b;
    tall.GetBounds(b);
    // The row has 5 pixels to spare: 3 go above the badge and 2 below.
    EXPECT_EQ(b.top, 3);
    EXPECT_EQ(b.Height(), h);
    // A click does nothing but note the point.
    EXPECT_FALSE(tall.MouseDown(0, ZAF::Point{7, 9}, ZAF::kModifierShift, Seq()));
    EXPECT_EQ(tall.GetClickPoint().x, 7);
}

}  // namespace
