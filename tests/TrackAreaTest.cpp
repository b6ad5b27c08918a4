// The track area: time scale, snapping, refresh states, current-time geometry, binding, and the
// rows as they appear on the window surface.
#include <cmath>
#include <limits>
#include "QV/ProjectFileReader.h"
#include "QV/SequencePointActions.h"
#include "QV/SequenceTrackActions.h"
#include "QV/SequenceTargetMessages.h"
#include "RUV/Player.h"
#include "RUV/PlayerRecordEnableStateChanged.h"
#include "YM/PlayerMessages.h"
#include "TK/INotification.h"
#include "TrackAreaTestSupport.h"
#include "TrackAreaTimeScale.h"
#include "TrackColorIDs.h"
#include "TrackContentView.h"
#include "TrackHeaderView.h"
#include "TrackViewProperties.h"

namespace trackareatest {
namespace {

using qormediatypes::TickTime;
using Vantrel::TrackAreaTimeScale;

// One second in ticks, the unit that model times are counted in. At 0.125 seconds a pixel one
// pixel is kTicks / 8 ticks, so the cases can state their spans as pixel counts times kTicks / 8.
constexpr std::int64_t kTicks = TickTime::kTicksPerSecond;

// Each row gives a scale in seconds per pixel and a span, with the ticks one pixel covers and the
// pixels the span covers. A scale that is zero, negative, infinite or not a number yields 0 for
// both. With a usable scale the pixel count is floored: at 0.125, three seconds are 24 pixels, one
// tick short of a pixel is 0, and one tick before zero is -1.
TEST(TrackAreaTimeScale, ConversionsNeverDivideByZero) {
    struct Case {
        const char* name;
        double spp;
        std::int64_t span;
        std::int64_t pixelDuration;
        std::int32_t pixels;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"an eighth of a second", 0.125, 3 * kTicks, kTicks / 8, 24},
        {"a part pixel counts down", 0.125, kTicks / 8 - 1, kTicks / 8, 0},
        {"negative spans round down", 0.125, -1, kTicks / 8, -1},
        {"no scale yet", 0.0, 3 * kTicks, 0, 0},
        {"negative scale", -1.0, 3 * kTicks, 0, 0},
        {"not a number", nan, 3 * kTicks, 0, 0},
        {"infinite", inf, 3 * kTicks, 0, 0},
        {"finer than a tick: one tick a pixel, clamped", 1e-15, 3 * kTicks, 1, 1000000000},
        {"clamped below", 1e-15, -3 * kTicks, 1, -1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrackAreaTimeScale::PixelDuration(c.spp), c.pixelDuration);
        EXPECT_EQ(TrackAreaTimeScale::TimeToPixels(TickTime(c.span), c.spp), c.pixels);
    }
    // The inverse conversion: 8 pixels at 0.125 seconds each are one second. An unusable scale
    // gives time zero, and a product too large for a tick count stops at kTime_Max instead of
    // wrapping round.
    EXPECT_EQ(TrackAreaTimeScale::PixelsToTime(8, 0.125), TickTime(kTicks));
    EXPECT_EQ(TrackAreaTimeScale::PixelsToTime(8, nan), TickTime(0));
    EXPECT_EQ(TrackAreaTimeScale::PixelsToTime(1e300, 600.0), qormediatypes::kTime_Max);
}

using TrackArea = TrackAreaFixture;

// The tolerance is a fixed number of pixels per kind, turned into time at the current scale: 12
// pixels for kind 0, 8 for kind 1 and none for kind 2. At 0.125 seconds a pixel, kind 0 therefore
// reaches 1.5 seconds. With snapping off, or a scale of zero, it is zero.
TEST_F(TrackArea, SnapToleranceIsThePixelToleranceAtTheCurrentScale) {
    struct Case {
        bool snapping;
        double spp;
        std::uint32_t kind;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {true, 0.125, 0, 12 * kTicks / 8}, {true, 0.125, 1, 8 * kTicks / 8}, {true, 0.125, 2, 0},
        {false, 0.125, 0, 0},              {false, 0.125, 1, 0},             {true, 0.0, 0, 0},
    };
    // The area has no parent window and is never created, so snapping and the visible range must
    // work on plain state alone. One area serves all the cases, which is why each sets both the
    // snapping flag and the scale.
    Vantrel::TrackViewArea area(nullptr, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.snapping << " " << c.spp << " " << c.kind);
        area.SetSnapping(c.snapping);
        area.SetVisibleTimeRange(TickTime(0), c.spp, false);
        EXPECT_EQ(area.GetSnapTolerance(c.kind), TickTime(c.ticks));
    }
    // Read after the last case, which left snapping on.
    EXPECT_EQ(area.GetSnappingFlags(), 255u);
}

// Each case puts the area in one state, requests another and checks both the returned value and
// the state that results. State 3 refuses 2 but still accepts 0, and state 2 can rise to 3.
TEST_F(TrackArea, RefreshStateRules) {
    struct Case {
        std::uint32_t from;
        std::uint32_t request;
        std::uint32_t result;
    };
    // A full refresh is not downgraded; a locked state takes only 1.
    const Case cases[] = {{3, 2, 3}, {4, 3, 4}, {4, 2, 4}, {4, 1, 1}, {0, 2, 2}, {2, 3, 3}, {3, 0, 0}, {1, 4, 4}};
    Vantrel::TrackViewArea area(nullptr, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.request);
        // State 1 is the way out of the locked state 4. Without this step the area would stay at 4
        // after the second case, and the starting state of the cases that follow could not be set.
        area.SetRefreshState(1);
        area.SetRefreshState(c.from);
        ASSERT_EQ(area.RefreshState(), c.from);
        // The call returns the state from before the request, also when the request is refused:
        // from 4, a request for 3 returns 4 and leaves 4.
        EXPECT_EQ(area.SetRefreshState(c.request), c.from);
        EXPECT_EQ(area.RefreshState(), c.result);
    }
    area.SetRefreshState(1);
    area.SetRefreshState(4);
    // An ordinary refresh request goes by the same rule and does not release the lock.
    area.RequestRefresh();
    EXPECT_EQ(area.RefreshState(), 4u);
}

// The position is the header width plus the pixels from the start of the view to the current time.
// It is reported also when the time is out of view, so callers must ask IsCTIVisible separately.
TEST_F(TrackArea, CurrentTimeGeometry) {
    OpenArea(300);
    // The width left for time: the scroll bar and the row headers take their share of the window
    // first.
    const int visibleWidth = kWidth - Vantrel::TrackScrollBar::GetDefaultSize() - kHeaderWidth;
    // The view starts at 10 seconds with 8 pixels a second. A current time of 9 seconds is then 8
    // pixels left of the header's edge, at 112. One tick past the far end is already invisible,
    // though flooring keeps it on the same pixel as the end itself.
    area->SetVisibleTimeRange(TickTime(10 * kTicks), 0.125, false);
    struct Case {
        std::int64_t cti;
        bool visible;
        int x;
    };
    const Case cases[] = {
        {10 * kTicks, true, kHeaderWidth},
        {10 * kTicks + visibleWidth * kTicks / 8, true, kHeaderWidth + visibleWidth},  // the far end counts
        {10 * kTicks + visibleWidth * kTicks / 8 + 1, false, kHeaderWidth + visibleWidth},
        {9 * kTicks, false, kHeaderWidth - 8},
    };
    for (const Case& c : cases) {
        area->SetCTITime(TickTime(c.cti));
        EXPECT_EQ(area->IsCTIVisible(), c.visible);
        EXPECT_EQ(area->GetCTIPosition(), c.x);
    }
    // A time far beyond the view clamps at a thousand million pixels.
    area->SetVisibleTimeRange(TickTime(0), 1.0 / 1200.0, false);
    area->SetCTITime(qormediatypes::kTime_Max);
    // The clamp applies to the distance in pixels, and the header width is added afterwards, so
    // the result may exceed the limit by that width.
    EXPECT_EQ(area->GetCTIPosition(), kHeaderWidth + 1000000000);
    // Before the first range nothing is invalidated and no tolerance exists.
    Vantrel::TrackViewArea fresh(nullptr, false);
    // A scale of 0.0 stands for a range that has not been set. The snap tolerance below relies on
    // it and stays zero even with snapping on.
    EXPECT_EQ(fresh.GetTimePerPixel(), 0.0);
    fresh.SetSnapping(true);
    EXPECT_EQ(fresh.GetSnapTolerance(0), TickTime(0));
}

// The return value tells whether the point completed a range: the first gives false, the second
// true. A third point is refused and leaves the stored range alone, so the start stays 20 and not
// 5. The points came as 50 and then 20, yet are read back in ascending order.
TEST_F(TrackArea, TimeRangePointsAreStoredInOrder) {
    Vantrel::TrackViewArea area(nullptr, false);
    EXPECT_FALSE(area.AddTimeRangePoint(TickTime(50)));
    EXPECT_TRUE(area.AddTimeRangePoint(TickTime(20)));
    EXPECT_FALSE(area.AddTimeRangePoint(TickTime(5)));
    TickTime start;
    TickTime end;
    area.GetTimeRange(start, end);
    EXPECT_EQ(start, TickTime(20));
    EXPECT_EQ(end, TickTime(50));
}

// OpenArea has already bound the sequence, so the test looks at what binding left behind: a
// divider position of 0.5 in the sequence's properties and the area as a listener on the
// sequence's station.
TEST_F(TrackArea, BindingWritesTheDividerPositionAndListensOnTheSequence) {
    OpenArea(300);
    InterfaceRef<TK::IProperties> props(Sequence());
    TK::SerializeableValue<float> divider;
    ASSERT_TRUE(props->GetValue(Vantrel::kPropAVDividerPosition, divider));
    EXPECT_FLOAT_EQ(divider.GetValue(), 0.5f);
    // The station name is kept so that the same station can be asked again once the area has let
    // go of the sequence.
    const auto station = InterfaceRef<TK::INotification>(Sequence())->GetStationName();
    EXPECT_TRUE(qorcore::messaging::IsListening(station, area.get()));
    // Unbinding leaves the station and every row.
    area->SetSequence({});
    EXPECT_FALSE(qorcore::messaging::IsListening(station, area.get()));
    EXPECT_TRUE(Stack().GetTrackViews().empty());
    EXPECT_EQ(Stack().GetTotalHeight(), 0);
}

// Messages are broadcast on the player's and the sequence's stations, and the effects are read
// from the area, its rows and the player. The steps build on each other: the update counts add up
// over the whole test.
TEST_F(TrackArea, PlayerAndSequenceMessages) {
    OpenArea(600);
    ASSERT_TRUE(area->GetPlayer());
    // Taken while the area still has its player. After ReleasePlayer there is no player left to
    // ask for its station.
    const auto playerStation = area->GetPlayer()->GetStationID();
    const auto sequenceStation = InterfaceRef<TK::INotification>(Sequence())->GetStationName();
    auto* v0Header = Stack().FindTrackView(1, 0)->GetHeaderView();
    auto* v1Header = Stack().FindTrackView(1, 1)->GetHeaderView();
    YM::PlayerPositionChangedMessage moved;
    moved.kind = 5;
    // Before the first visible range the keyframe buttons are left alone.
    qorcore::messaging::BroadcastMessage(playerStation, moved);
    EXPECT_EQ(v0Header->GetKeyframeButtonUpdateCount(), 0);
    area->SetVisibleTimeRange(TickTime(0), 0.125, false);
    qorcore::messaging::BroadcastMessage(playerStation, moved);
    moved.kind = 4;
    qorcore::messaging::BroadcastMessage(playerStation, moved);
    EXPECT_EQ(v0Header->GetKeyframeButtonUpdateCount(), 1);  // expanded rows only, kind 5 only
    EXPECT_EQ(v1Header->GetKeyframeButtonUpdateCount(), 0);

    qorcore::messaging::BroadcastMessage(playerStation, YM::PlayerIsPlayingMessage());
    EXPECT_TRUE(area->IsPlayerPlaying());
    qorcore::messaging::BroadcastMessage(playerStation, YM::PlayerIsStoppedMessage());
    EXPECT_FALSE(area->IsPlayerPlaying());
    // The area's update, and the header's own: it follows the player's station too.
    EXPECT_EQ(v0Header->GetKeyframeButtonUpdateCount(), 3);

    RUV::PlayerRecordEnableStateChanged record;
    record.recordEnabled = true;
    qorcore::messaging::BroadcastMessage(playerStation, record);
    EXPECT_TRUE(area->GetPlayer()->IsRecordEnabled());

    // A selection request for another sequence is ignored; one for the bound sequence selects.
    auto clip = model.Place(TK::kMediaType_Video, 0, modeltest::Sec(2), modeltest::Sec(5));
    auto other = model.project->AddSequence(TK::SequenceLayout{u"Sequence 2"});
    QV::SelectClipInSequenceMessage select;
    // The same message is sent twice with only the sequence changed, so the different outcomes can
    // come from nothing but the comparison with the bound sequence.
    select.sequence = InterfaceRef<TK::ISequence>(other);
    select.item = InterfaceRef<TK::ITrackItem>(clip);
    qorcore::messaging::BroadcastMessage(sequenceStation, select);
    EXPECT_FALSE(area->HasAnySelection());
    select.sequence = Sequence();
    qorcore::messaging::BroadcastMessage(sequenceStation, select);
    EXPECT_TRUE(area->HasAnySelection());

    // The target message reaches the audio row, which lives in the video stack.
    QV::SequenceActions::SetTargeted(Audio(0), true);
    QV::SequenceTargetTrackChangedMessage target;
    target.track = Audio(0);
    qorcore::messaging::BroadcastMessage(sequenceStation, target);
    EXPECT_TRUE(Stack().FindTrackView(2, 0)->IsTargeted());

    // Releasing the player leaves its station.
    area->ReleasePlayer();
    EXPECT_FALSE(area->GetPlayer());
    EXPECT_FALSE(qorcore::messaging::IsListening(playerStation, area.get()));
}

// The reverse of the order in OpenArea, which creates the area before binding. Binding without a
// window must keep the sequence but build no rows; Create then builds all ten, without the loop
// having to run.
TEST_F(TrackArea, ASequenceBoundBeforeTheWindowGetsItsRowsWithTheWindow) {
    window = std::make_unique<ZAF::SubView>(nullptr);
    window->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, 600));
    area = std::make_unique<Vantrel::TrackViewArea>(window.get(), false);
    area->SetHeaderWidth(kHeaderWidth);
    area->SetSequence(Sequence());
    EXPECT_TRUE(Stack().GetTrackViews().empty());
    area->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, 600));
    EXPECT_EQ(Stack().GetTrackViews().size(), 10u);
}

// Selecting an item does not record a range by itself; UpdateDeletedRange takes it from the
// selection. Until then the getter returns false and leaves the caller's variables untouched,
// which is why start is filled with 7 beforehand.
TEST_F(TrackArea, ADeletedRangeIsOnlyThereOnceRecorded) {
    OpenArea(300);
    TickTime start(7);
    TickTime end(9);
    EXPECT_FALSE(area->GetDeletedRange(start, end));
    EXPECT_EQ(start, TickTime(7));
    auto clip = model.Place(TK::kMediaType_Video, 0, modeltest::Sec(2), modeltest::Sec(5));
    Sequence()->GetSelection()->AddItem(InterfaceRef<TK::ITrackItem>(clip));
    area->UpdateDeletedRange();
    ASSERT_TRUE(area->GetDeletedRange(start, end));
    EXPECT_EQ(start, modeltest::Sec(2));
    EXPECT_EQ(end, modeltest::Sec(5));
    // The selection becomes the in/out range.
    area->SetInOutPoints();
    EXPECT_EQ(QV::SequenceActions::GetInPoint(Sequence()), modeltest::Sec(2));
    EXPECT_EQ(QV::SequenceActions::GetOutPoint(Sequence()), modeltest::Sec(5));
}

// Video row 0 is expanded, hence the height of 56. Header and content are placed in the row's own
// coordinates and meet without a gap at the header width; the content takes what remains of the
// row beside the scroll bar.
TEST_F(TrackArea, RowsSplitIntoHeaderAndContentAtTheHeaderWidth) {
    OpenArea(600);
    Vantrel::TrackView* row = Stack().FindTrackView(1, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetHeaderView()->GetBounds(), ZAF::Rect::FromXYWH(0, 0, kHeaderWidth, 56));
    const int rowWidth = kWidth - Vantrel::TrackScrollBar::GetDefaultSize();
    EXPECT_EQ(row->GetContentView()->GetBounds(), ZAF::Rect::FromXYWH(kHeaderWidth, 0, rowWidth - kHeaderWidth, 56));
    // A new header width reaches rows that already exist at once: the bounds are read without
    // running the loop.
    area->SetHeaderWidth(200);
    EXPECT_EQ(row->GetHeaderView()->GetBounds().Width(), 200);
    EXPECT_EQ(row->GetContentView()->GetBounds().left, 200);
}

// Colours are read back from the window's surface after a full redraw, so this covers layout and
// painting together: each row's place, its split at the header width and the divider between track
// pairs.
TEST_F(TrackArea, TheWindowShowsOneRowPerTrackWithHeaderAndTrackColours) {
    OpenArea(600);
    window->Redraw();
    ZAF::DC surface = window->GetDC();
    const ZAF::Color header = Vantrel::TrackColor(Vantrel::kColorTrackHeaderNormalBack);
    const ZAF::Color content = Vantrel::TrackColor(Vantrel::kColorTrackContentNormalBack);
    const ZAF::Color divider = Vantrel::TrackColor(Vantrel::kColorTrackDividerDark);
    // If the two backgrounds were equal, the pixel checks on either side of the header's edge
    // could not tell header from content.
    ASSERT_NE(header, content);
    const auto rows = Stack().GetTrackViews();
    ASSERT_EQ(rows.size(), 10u);  // 3 video, 5 audio, submix, master
    // The rows come bottom-up, so each top must be less than the one before. The window height is
    // the bound for the lowest row.
    int lastTop = 600;
    for (Vantrel::TrackView* row : rows) {
        const ZAF::Rect b = row->GetBounds();
        SCOPED_TRACE(::testing::Message() << "row at " << b.top);
        EXPECT_LT(b.top, lastTop);  // video above audio: bottom-up order
        lastTop = b.top;
        // Below the name, above the lower edge.
        const int middle = b.bottom - 4;
        EXPECT_EQ(surface.GetPixel(ZAF::Point{kHeaderWidth / 2, middle}), header);
        // Column 117 still has the header colour and column 120 is the first with the content
        // colour, which pins the split to the header width.
        EXPECT_EQ(surface.GetPixel(ZAF::Point{kHeaderWidth - 3, middle}), header);
        EXPECT_EQ(surface.GetPixel(ZAF::Point{kHeaderWidth, middle}), content);
        EXPECT_EQ(surface.GetPixel(ZAF::Point{kWidth / 2, middle}), content);
    }
    // The gap above video 0 is the dark divider; the video row sits directly above its audio row.
    const ZAF::Rect v0 = Stack().FindTrackView(1, 0)->GetBounds();
    // From the top down the order here is audio 1, one divider pixel, video 0, audio 0. The bottom
    // of a rectangle is exclusive, so the gap pixel lies exactly at a1.bottom.
    const ZAF::Rect a1 = Stack().FindTrackView(2, 1)->GetBounds();
    EXPECT_EQ(a1.bottom + 1, v0.top);
    EXPECT_EQ(surface.GetPixel(ZAF::Point{kWidth / 2, a1.bottom}), divider);
    EXPECT_EQ(Stack().FindTrackView(2, 0)->GetBounds().top, v0.bottom);
    // Above the content the empty strip shows the header and content backgrounds.
    EXPECT_EQ(surface.GetPixel(ZAF::Point{kHeaderWidth / 2, 100}), header);
    EXPECT_EQ(surface.GetPixel(ZAF::Point{kWidth / 2, 100}), content);
    EXPECT_TRUE(area->GetTracksPainted(TK::kMediaType_Video));
}

// The area is assembled here and not with OpenArea, which binds the fixture's own sequence and
// opens at a width and height for it. Row counts are derived from each file's tracks, so no number
// per project is kept in the test.
TEST_F(TrackArea, EverySampleProjectShowsOneRowPerTrack) {
    for (const char* name : {"lake-holiday.otio", "birthday-party.otio", "garden-walk.otio"}) {
        SCOPED_TRACE(name);
        auto read = QV::ProjectFileReader::ReadFile(std::string(TIMELINE_SOURCE_DIR) + "/samples/" + name);
        ASSERT_TRUE(read.Ok());
        InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
        ASSERT_TRUE(sequence);
        window = std::make_unique<ZAF::SubView>(nullptr);
        window->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, 1200));
        area = std::make_unique<Vantrel::TrackViewArea>(window.get(), false);
        area->SetHeaderWidth(kHeaderWidth);
        area->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, 1200));
        area->SetSequence(sequence);
        window->Redraw();
        const int videoCount = sequence->GetVideoTrackGroup()->GetTrackCount();
        const int audioCount = sequence->GetAudioTrackGroup()->GetTrackCount();
        // The submix and master rows exist only if the sequence has those tracks.
        const int mixRows = (sequence->GetSubmixTrack() ? 1 : 0) + (sequence->GetMasterTrack() ? 1 : 0);
        const auto rows = Stack().GetTrackViews();
        EXPECT_EQ(static_cast<int>(rows.size()), videoCount + audioCount + mixRows);
        ZAF::DC surface = window->GetDC();
        int videoRowsAboveAudio = 0;
        for (Vantrel::TrackView* row : rows) {
            const ZAF::Rect b = row->GetBounds();
            const int middle = b.bottom - 4;
            EXPECT_EQ(surface.GetPixel(ZAF::Point{kHeaderWidth - 3, middle}), Vantrel::TrackColor(Vantrel::kColorTrackHeaderNormalBack));
            EXPECT_EQ(surface.GetPixel(ZAF::Point{kHeaderWidth, middle}), Vantrel::TrackColor(Vantrel::kColorTrackContentNormalBack));
            if (row->GetKind() == 1) {
                // Each video row stands above the audio row of its index.
                if (Vantrel::TrackView* audio = Stack().FindTrackView(2, static_cast<std::int32_t>(row->GetTrackIndex())))
                    videoRowsAboveAudio += b.top < audio->GetBounds().top ? 1 : 0;
            }
        }
        // The last two audio tracks have no video row above them, so they are left out of the
        // pairs. With 3 video and 5 audio tracks, min(3, 5 - 2) gives 3 pairs.
        EXPECT_EQ(videoRowsAboveAudio, std::min(videoCount, audioCount - 2));
        // The area keeps a raw pointer to its window. It has to go before the next pass replaces
        // the window, and before the project that was read in this pass goes out of scope.
        CloseArea();
    }
}

}  // namespace
}  // namespace trackareatest
