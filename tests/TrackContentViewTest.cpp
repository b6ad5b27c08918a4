// The content views: the pixel grid, item rectangles, transition hits, clip colours and
// labels, and what a painted row shows at computed places.
#include "ScratchFile.h"
#include <gtest/gtest.h>
#include <set>
#include "ContentPixelGrid.h"
#include "ContentViewTestSupport.h"
#include "QV/ClipKinds.h"
#include "ParewayEditor.h"
#include "QV/MarkerActions.h"
#include "QV/ParewayManager.h"
#include "QV/SequencePointActions.h"
#include "TrackScrollBar.h"
#include "LD/LodestepManager.h"
#include "ZAF/MousePosition.h"
#include "qorui/utility/ModKeys.h"
#include "QV/MediaMessages.h"
#include "TrackHeaderView.h"
#include "qorcore/messaging/Messaging.h"
#include <tuple>
#include "QV/ProjectFileReader.h"
#include "TK/IChildClip.h"
#include "TK/ClipMediaServices.h"
#include "TK/InsertTransitionAction.h"
#include "TK/RemoveClipAction.h"
#include "TK/TransitionTrackItem.h"
#include "TimelineColors.h"

namespace {

using namespace contenttest;

// XOf floors both the time and the origin to whole pixels and subtracts the results. The origin of
// 1.005 s lies in pixel 100 and 1.01 s in pixel 101, so the distance is 1, although the times are
// only half a pixel apart. This keeps an item's edges on a fixed grid however the view is
// scrolled.
TEST(ContentPixelGrid, TimesLandOnWholePixelsAndBack) {
    const double spp = 0.01;  // 2540160000 ticks a pixel
    const Vantrel::ContentPixelGrid grid(Sec(1.005), spp);
    EXPECT_EQ(grid.TicksPerPixel(), 2540160000);
    EXPECT_EQ(grid.XOf(Sec(1.005)), 0);
    EXPECT_EQ(grid.XOf(Sec(1.01)), 1) << "both times are floored to pixels before they are subtracted";
    EXPECT_EQ(grid.XOf(Sec(2)), 100);
    EXPECT_EQ(grid.XOf(Sec(0)), -100);
    // TimeAt adds whole pixels to the exact origin, not to the floored one: 100 pixels are one
    // second, which gives 2.005 s. XOf of that time floors to 200 - 100 and so returns 100 again.
    EXPECT_EQ(grid.TimeAt(100), Sec(1.005) + TickTime(254016000000));
    EXPECT_EQ(grid.TimeAt(0), Sec(1.005));
    // Every time maps to 0 while the scale is unset.
    const Vantrel::ContentPixelGrid unset(Sec(3), 0.0);
    // With no scale one pixel spans the longest possible time, so the division in XOf needs no
    // special case for zero. TimeAt returns the origin whatever the pixel.
    EXPECT_EQ(unset.TicksPerPixel(), qormediatypes::kTime_Max.GetTicks());
    EXPECT_EQ(unset.XOf(Sec(50)), 0);
    EXPECT_EQ(unset.TimeAt(40), Sec(3));
    EXPECT_EQ(Vantrel::ContentPixelGrid::ClampToX(1000000001), 1000000000);
    EXPECT_EQ(Vantrel::ContentPixelGrid::ClampToX(-1000000001), -1000000000);
    // One pixel is about 254 ticks here, so the pixel number of the longest time is far beyond a
    // 32-bit integer. It must be clamped before it is narrowed.
    EXPECT_EQ(Vantrel::ContentPixelGrid(TickTime(0), 1e-9).XOf(qormediatypes::kTime_Max), 1000000000) << "no overflow";
}

// Adds two helpers to the shared area fixture: one places transitions through the model's action,
// the other turns a colour key into a value that can be compared with a pixel.
struct ContentViewTest : AreaFixture, testing::Test {
    // A transition of the track over [start, end) with the cut at cut.
    void PlaceTransition(int track, TickTime start, TickTime end, TickTime cut) {
        // The assertions in this helper return only from the helper. When placing fails the test
        // is marked as failed but still runs on.
        auto t = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Dissolve", TK::TransitionTiming{start, end, cut});
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertTransitionAction::Create(InterfaceRef<TK::Track>(&Track(TK::kMediaType_Video, track)), t)));
    }
    // The alpha is set to 255 because pixels read back from the surface are compared as opaque
    // colours.
    ZAF::Color Key(const ZAF::GDIObjectID& key) const {
        const auto c = Vantrel::ResolveTimelineColorID(key);
        return ZAF::Color{c.red, c.green, c.blue, 255};
    }
};

// At 50 pixels a second the clips lie at 50 to 150, 150 to 250 and 400 to 500. The transition over
// the cut covers 125 to 175, and the one at the start of the lone clip 400 to 425.
TEST_F(ContentViewTest, ItemRectanglesAndTransitionHitsOnThePixelGrid) {
    auto m = Generated("hits.mp4", true, false);
    auto a = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(1), Sec(3), Sec(0), Sec(2)});
    PlaceClip(m, TK::kMediaType_Video, 0, {Sec(3), Sec(5), Sec(2), Sec(4)});
    PlaceTransition(0, Sec(2.5), Sec(3.5), Sec(3));
    auto lone = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(8), Sec(10), Sec(0), Sec(2)});
    PlaceTransition(0, Sec(8), Sec(8.5), Sec(8));  // only a clip after it: its start is free
    Show(800, 400, 0.02);  // 50 pixels a second
    auto* view = Content(TK::kMediaType_Video, 0);
    ASSERT_NE(view, nullptr);

    ZAF::Rect r;
    // The rectangle passed in supplies only the top and height; left and width come from the
    // item's time span. The return value is the width, here two seconds or 100 pixels.
    EXPECT_EQ(view->GetItemRect(ZAF::Rect::FromXYWH(0, 4, 10, 30), InterfaceRef<TK::ITrackItem>(a), r), 100);
    EXPECT_EQ(r, ZAF::Rect::FromXYWH(50, 4, 100, 30));
    EXPECT_EQ(view->XOfTime(Sec(3)), 150);
    EXPECT_EQ(view->TimeAtX(150), Sec(3));

    const int L = view->GetLabelBandHeight();
    InterfaceRef<TK::ITrackItem> hit;
    // Starts as true so that the first hit shows the call clearing it, and not merely leaving it
    // alone.
    bool nearFree = true;
    ASSERT_TRUE(view->HitTestTransition({150, 5}, {}, hit, nearFree));
    EXPECT_EQ(hit->GetType(), TK::kTrackItemType_Transition);
    EXPECT_FALSE(nearFree) << "clips on both sides";
    EXPECT_FALSE(view->HitTestTransition({150, L}, {}, hit, nearFree)) << "below the label band of an expanded row";
    // The last row of the label band still hits, while the row at L does not. In an expanded row a
    // transition can be picked only in that band.
    EXPECT_TRUE(view->HitTestTransition({150, L - 1}, {}, hit, nearFree));
    // The free edge is at 400, where no clip precedes the transition. At 403 the point counts as
    // near it; at 410 it is still on the transition but no longer near the edge.
    EXPECT_TRUE(view->HitTestTransition({403, 2}, {}, hit, nearFree));
    EXPECT_TRUE(nearFree) << "3 pixels right of a free start";
    EXPECT_TRUE(view->HitTestTransition({410, 2}, {}, hit, nearFree));
    EXPECT_FALSE(nearFree) << "10 pixels in";
    EXPECT_FALSE(view->HitTestTransition({200, 2}, {}, hit, nearFree)) << "over a clip, no transition";
    // The view now starts at -1 s, so x = 10 is -0.8 s. Times before zero must not hit anything.
    view->SetVisibleTimeRange(TickTime(0) - Sec(1), 0.02, false, false);
    EXPECT_FALSE(view->HitTestTransition({10, 2}, {}, hit, nearFree)) << "a point before time zero";
    (void)lone;
}

// One clip per case is placed, and all are painted in a single window, first unselected and then
// selected. Disabled clips have the same colour in both states, and an automatic movie keeps the
// video colours even on an audio track.
TEST_F(ContentViewTest, EachKindOfClipIsDrawnInItsColoursNormalAndSelected) {
    struct Case {
        QV::ClipContentType type;
        const TK::MediaType* media;
        bool disabled;
        const char* normal;
        const char* selected;
    };
    const Case cases[] = {
        {QV::ClipContentType::kMedia, &TK::kMediaType_Video, false, "VideoNormalTop", "VideoSelectedTop"},
        {QV::ClipContentType::kMedia, &TK::kMediaType_Audio, false, "AudioNormal", "AudioSelected"},
        {QV::ClipContentType::kMedia, &TK::kMediaType_Video, true, "DisabledVideoTrackItem", "DisabledVideoTrackItem"},
        {QV::ClipContentType::kMedia, &TK::kMediaType_Audio, true, "DisabledAudioTrackItem", "DisabledAudioTrackItem"},
        {QV::ClipContentType::kTitle, &TK::kMediaType_Video, false, "TitleNormalTop", "TitleSelectedTop"},
        {QV::ClipContentType::kRichTitle, &TK::kMediaType_Video, false, "RichTitleNormalTop", "RichTitleSelectedTop"},
        {QV::ClipContentType::kCollage, &TK::kMediaType_Video, false, "ZEVideoNormalTop", "ZEVideoSelectedTop"},
        {QV::ClipContentType::kCollage, &TK::kMediaType_Audio, false, "ZEAudioNormalTop", "ZEAudioSelectedTop"},
        {QV::ClipContentType::kAutomaticMovie, &TK::kMediaType_Audio, false, "ZEVideoNormalTop", "ZEVideoSelectedTop"},
        {QV::ClipContentType::kScore, &TK::kMediaType_Audio, false, "ScoreTrackItemNormalTop", "ScoreTrackItemSelectedTop"},
        {QV::ClipContentType::kRemix, &TK::kMediaType_Audio, false, "RemixTrackItemNormalTop", "RemixTrackItemSelectedTop"},
    };
    // Each kind gets a slot of two seconds (100 pixels) on the first track of its type; the
    // probe is the middle of its label band, clear of the frame and the name.
    std::vector<InterfaceRef<TK::ClipTrackItem>> clips;
    // Case i occupies the second that starts at 2 * i, followed by an empty second. The last of
    // the eleven ends at 21 s, or 1050 pixels, within the 1300 pixels shown.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TK::MasterClipInfo info;
        info.name = u"k";
        info.mediaPath = "kind.mp4";
        info.hasVideo = info.hasAudio = true;
        info.videoDuration = info.audioDuration = Sec(10);
        info.contentType = static_cast<std::int32_t>(c.type);
        const TickTime at = Sec(2 * static_cast<double>(i));
        auto clip = PlaceClip(TK::MasterClip::Create(info), *c.media, 0, {at, at + Sec(1), Sec(0), Sec(1)});
        ASSERT_TRUE(clip);
        auto attributes = clip->GetAttributes();
        // The attributes are edited as a copy, so the flag reaches the clip only through
        // SetAttributes.
        attributes.disabled = c.disabled;
        clip->SetAttributes(attributes);
        clips.push_back(clip);
    }
    Show(1300, 400, 0.02);
    // Unselected has to come first: the second pass adds every clip to the selection and nothing
    // removes them again.
    for (bool selected : {false, true}) {
        if (selected) {
            auto selection = Seq()->GetSelection();
            for (const auto& clip : clips) selection->AddItem(InterfaceRef<TK::ITrackItem>(clip));
        }
        Settle();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            auto* view = Content(*c.media, 0);
            ASSERT_NE(view, nullptr);
            // Half a second into the clip, 25 pixels from either end.
            const int x = view->XOfTime(Sec(2 * static_cast<double>(i) + 0.5));
            const char* key = selected ? c.selected : c.normal;
            EXPECT_EQ(PixelAt(view, {x, 1}), Key(std::string("colors.timeline.") + key))
                << key << (selected ? " (selected)" : "");
        }
    }
    // The label text colour is the top colour mixed 60 % toward white.
    auto m = Generated("label.mp4", true, false);
    auto clip = PlaceClip(m, TK::kMediaType_Video, 1, {Sec(0), Sec(1), Sec(0), Sec(1)});
    const auto top = Vantrel::ResolveTimelineColorID(ZAF::GDIObjectID("colors.timeline.VideoNormalTop"));
    const auto text = Content(TK::kMediaType_Video, 0)->GetLabelTextColor(InterfaceRef<TK::ITrackItem>(clip), false);
    // Each channel is rounded to the nearest integer by adding 0.5 before the cast cuts the
    // fraction off. A channel of 100, for example, becomes 40 + 153 = 193.
    EXPECT_EQ(text.red, static_cast<unsigned char>(top.red * 0.4 + 255 * 0.6 + 0.5));
}

// The clip lies at 1 s to 5 s and uses media 0 s to 4 s, while the nested content ends at 2 s. The
// tail therefore begins at 3 s on the timeline, pixel 150, and runs to pixel 250.
TEST_F(ContentViewTest, ANestedSequenceClipPastItsContentShowsStripesThere) {
    TK::MasterClipInfo info;
    info.name = u"nested";
    info.hasVideo = true;
    info.videoDuration = Sec(4);
    info.contentType = static_cast<std::int32_t>(QV::ClipContentType::kNestedSequence);
    info.nestedContentEnd = Sec(2);  // the clip reaches 2 s past what the nested sequence holds
    auto clip = PlaceClip(TK::MasterClip::Create(info), TK::kMediaType_Video, 0, {Sec(1), Sec(5), Sec(0), Sec(4)});
    Show(600, 300, 0.02);
    auto* view = Content(TK::kMediaType_Video, 0);
    ASSERT_NE(view, nullptr);
    // On a cleared view: the tail is drawn from 3 s (2 s into the clip) to its end, nothing before.
    ZAF::DC dc = view->GetDC();
    const ZAF::Rect client = view->ClientRect();
    // A colour that serves as a marker: a pixel that no longer has it was drawn by the call under
    // test.
    const ZAF::Color clear{1, 2, 3, 255};
    dc.FillRect(client, clear);
    ZAF::Rect itemRect;
    view->GetItemRect(client, InterfaceRef<TK::ITrackItem>(clip), itemRect);
    view->DrawNestedSequenceTail(dc, client, itemRect, InterfaceRef<TK::ITrackItem>(clip), false);
    // Six pixels below the label band, so the row of pixels examined lies in the clip's body.
    const int y = view->GetLabelBandHeight() + 6;
    // Counts the drawn pixels of one pixel row between two times. The end is exclusive, so
    // neighbouring ranges share no column.
    auto changed = [&](double from, double to) {
        int n = 0;
        for (int x = view->XOfTime(Sec(from)); x < view->XOfTime(Sec(to)); ++x) n += dc.GetPixel({x, y}) == clear ? 0 : 1;
        return n;
    };
    EXPECT_EQ(changed(1, 3), 0) << "the content is left as it is";
    EXPECT_EQ(changed(3, 5), view->XOfTime(Sec(5)) - view->XOfTime(Sec(3))) << "past it: the body with stripes";
    // The colours are packed into 24 bits to be kept in a set. A plain fill would leave a single
    // entry; stripes leave at least two.
    std::set<std::uint32_t> seen;
    for (int x = view->XOfTime(Sec(3)); x < view->XOfTime(Sec(5)); ++x) {
        const ZAF::Color c = dc.GetPixel({x, y});
        seen.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
    }
    EXPECT_GT(seen.size(), 1u) << "striped";
    // A clip that ends inside its content has no tail.
    dc.FillRect(client, clear);
    TK::MasterClipInfo whole = info;
    whole.nestedContentEnd = Sec(4);
    // This clip is not placed on a track. It has the same timing as the first one, so the
    // rectangle computed above fits it too, and only the end of the nested content differs.
    auto inside = TK::ClipTrackItem::Create(TK::MasterClip::Create(whole), TK::kMediaType_Video, {Sec(1), Sec(5), Sec(0), Sec(4)});
    view->DrawNestedSequenceTail(dc, client, itemRect, InterfaceRef<TK::ITrackItem>(inside), false);
    EXPECT_EQ(changed(1, 5), 0);
}

// A nested-sequence clip shows the markers inside it with the nested marker image, only those
// in the part of it the clip uses, before the clip's own markers.
TEST_F(ContentViewTest, ANestedSequenceClipShowsTheMarkersInsideIt) {
    TK::MasterClipInfo info;
    info.name = u"nested";
    info.hasVideo = true;
    info.videoDuration = Sec(6);
    info.contentType = static_cast<std::int32_t>(QV::ClipContentType::kNestedSequence);
    info.nestedContentEnd = Sec(6);
    for (double t : {0.5, 2.0, 5.5}) info.nestedMarkers.push_back(TK::MarkerInfo{TK::MarkerKind::kSequence, Sec(t), TickTime(0), u"", u""});
    // Media 1 s to 5 s at [1 s, 5 s): the markers at 0.5 s and 5.5 s are trimmed away.
    auto clip = PlaceClip(TK::MasterClip::Create(info), TK::kMediaType_Video, 0, {Sec(1), Sec(5), Sec(1), Sec(5)});
    Show(600, 300, 0.02);
    auto* view = Content(TK::kMediaType_Video, 0);
    ASSERT_NE(view, nullptr);
    ZAF::DC dc = view->GetDC();
    const ZAF::Rect client = view->ClientRect();
    const ZAF::Color clear{1, 2, 3, 255};
    // Returns the columns in which anything was drawn. The inner loop stops at the first changed
    // pixel, so each column appears once and in ascending order; front and back are then the edges
    // of the drawn area.
    auto drawn = [&] {
        dc.FillRect(client, clear);
        view->DrawClipMarkers(dc, InterfaceRef<TK::ITrackItem>(clip), client, 0);
        std::vector<int> columns;
        for (int x = client.left; x < client.right; ++x)
            for (int y = client.top; y < client.bottom; ++y)
                if (dc.GetPixel({x, y}) != clear) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    const std::vector<int> inner = drawn();
    ASSERT_FALSE(inner.empty());
    // 2 s into the media plays at 2 s: one image centred there.
    const int at = view->XOfTime(Sec(2));
    // One image centred on the marker starts half its width to the left. Had either of the trimmed
    // markers been drawn, the first or the last column would lie outside these bounds.
    EXPECT_EQ(inner.front(), at - Vantrel::TrackContentView::MarkerImageWidth() / 2);
    EXPECT_LE(inner.back(), at + Vantrel::TrackContentView::MarkerImageWidth() / 2);
    // The clip's own marker at the same media time uses the other image, drawn over it.
    ASSERT_TRUE(QV::MarkerActions::AddMarker(InterfaceRef<TK::IMarkers>(&clip->GetMarkersObject()), TK::MarkerKind::kSequence, Sec(2)));
    dc.FillRect(client, clear);
    // The two sets are drawn one at a time on a cleared view and compared at the same pixel. Drawn
    // together, the later image would cover the earlier one and the difference would not show.
    view->DrawMarkerSet(true, clip->GetMasterClipObject()->GetNestedMarkers(), dc, InterfaceRef<TK::ITrackItem>(clip), client, 0);
    const ZAF::Color nestedPixel = dc.GetPixel({at, client.bottom - 4});
    dc.FillRect(client, clear);
    view->DrawMarkerSet(false, InterfaceRef<TK::IMarkers>(&clip->GetMarkersObject()), dc, InterfaceRef<TK::ITrackItem>(clip), client, 0);
    EXPECT_NE(dc.GetPixel({at, client.bottom - 4}), nestedPixel);
}

// The suffix is the speed in percent with at most two decimals and no trailing zeros. It is left
// out at normal speed, but a reversed clip has one even at 100 %, with a minus sign.
TEST_F(ContentViewTest, LabelsCarrySpeedAndLinkSuffixes) {
    Show(400, 300, 0.02);
    auto* view = Content(TK::kMediaType_Video, 0);
    ASSERT_NE(view, nullptr);
    auto m = Generated("speed.mp4", true, true);
    struct Case {
        double speed;
        bool reversed;
        const char16_t* suffix;
    };
    // The 0.29 case guards the rounding: in binary floating point 0.29 * 100 is slightly below 29,
    // so cutting off the decimals instead of rounding would show 28.99.
    for (const Case& c : {Case{1.0, false, u""}, Case{1.5, false, u" [150%]"}, Case{0.3333, false, u" [33.33%]"},
                          Case{1.055, false, u" [105.5%]"}, Case{1.0, true, u" [-100%]"}, Case{0.29, false, u" [29%]"}}) {
        TK::ClipTiming timing{Sec(0), Sec(1), Sec(0), Sec(1)};
        timing.speed = c.speed;
        timing.reversed = c.reversed;
        // The clip is on no track, so the suffix has to come from the item's own timing.
        auto clip = TK::ClipTrackItem::Create(m, TK::kMediaType_Video, timing);
        EXPECT_EQ(view->GetSpeedSuffix(InterfaceRef<TK::ITrackItem>(clip)), Utf16String(c.suffix)) << c.speed;
    }
    EXPECT_EQ(view->GetLinkedAudioSuffix(), u" [A]");
    EXPECT_EQ(view->GetLinkedVideoSuffix(), u" [V]");
}

// Goes through state that reaches the view from elsewhere: broadcasts on fixed stations, the
// header's display style, the area's suspend mode and the highlight counter.
TEST_F(ContentViewTest, ImagesFlagsAndTheHighlightCount) {
    auto m = Generated("flags.mp4", true, false);
    PlaceClip(m, TK::kMediaType_Video, 0, {Sec(1), Sec(5), Sec(0), Sec(4)});
    Show(600, 300, 0.02);
    auto* view = Content(TK::kMediaType_Video, 0);
    auto* row = Row(TK::kMediaType_Video, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEditorController(), row->GetEditorController());
    TickTime fd;
    // The rate is returned as the duration of one frame of the sequence, not as frames per second.
    EXPECT_EQ(view->GetVideoFrameRate(fd), sequence->GetVideoFrameRate().FrameDuration());

    // Relinking progress and memory reclaim arrive as messages.
    for (auto [done, total, expected] : {std::tuple{5u, 10u, false}, std::tuple{10u, 10u, true}, std::tuple{0u, 0u, true}}) {
        QV::MediaRelinkingProgress progress;
        progress.done = done;
        progress.total = total;
        qorcore::messaging::BroadcastMessage(QV::kStation_MediaRelinking, progress);
        EXPECT_EQ(view->IsRelinkingDone(), expected) << done << "/" << total;
    }
    // Clears out what painting in Show may have requested, so that the count read after the next
    // redraw belongs to that redraw alone.
    Vantrel::ShutdownMediaRequests();
    QV::ReleaseReclaimAppMemoryMessage reclaim;
    reclaim.pending = true;
    qorcore::messaging::BroadcastMessage(QV::kStation_MemoryReclaimer, reclaim);
    EXPECT_TRUE(view->IsMemoryReclaimPending());
    window->Redraw();
    EXPECT_EQ(Vantrel::GetMediaRequestCounts().waiting, 0u) << "no thumbnails are asked for while memory is reclaimed";
    reclaim.pending = false;
    qorcore::messaging::BroadcastMessage(QV::kStation_MemoryReclaimer, reclaim);
    // The same redraw with the flag cleared does queue requests, which shows that the zero above
    // came from the reclaim state and not from a view with nothing to load.
    window->Redraw();
    EXPECT_GT(Vantrel::GetMediaRequestCounts().waiting, 0u);

    // Thumbnails by the header's display style.
    for (auto [style, count] : {std::pair{0, 2u}, std::pair{1, 1u}, std::pair{2, 0u}, std::pair{3, 100000u}, std::pair{7, 1u}}) {
        row->GetHeaderView()->SetDisplayStyle(style);
        EXPECT_EQ(view->GetThumbnailCount(), count) << style;
    }
    // Suspending frames overrides the style: style 3 now gives a single thumbnail.
    area->SetSuspendFramesMode(true);
    row->GetHeaderView()->SetDisplayStyle(3);
    EXPECT_EQ(view->GetThumbnailCount(), 1u);

    // The highlight pass counts 0 to 11 and starts again.
    view->SetPaintHighlight(true);
    EXPECT_EQ(view->GetHighlightPhase(), 0u);
    ZAF::DC dc = view->GetDC();
    // The counter is advanced after each paint and wrapped only at the start of the next. It can
    // therefore be read as 12 after the twelfth paint, and the thirteenth draws phase 0 and leaves
    // 1.
    for (int i = 0; i < 12; ++i) view->PaintHighlight(dc);
    EXPECT_EQ(view->GetHighlightPhase(), 12u);
    view->PaintHighlight(dc);
    EXPECT_EQ(view->GetHighlightPhase(), 1u);
}

// The clip fills 0 to 500 pixels, and the layout is called directly with a band one pixel inside
// its edges. The arguments after the item are the greatest number of thumbnails and the visible
// range in pixels.
TEST_F(ContentViewTest, ThumbnailLayoutByDisplayStyle) {
    auto m = Generated("layout.mp4", true, false);
    auto clip = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(0), Sec(10), Sec(0), Sec(10)});
    Show(600, 300, 0.02);
    auto* view = dynamic_cast<Vantrel::VideoTrackContentView*>(Content(TK::kMediaType_Video, 0));
    ASSERT_NE(view, nullptr);
    const InterfaceRef<TK::ITrackItem> item(clip);
    EXPECT_EQ(view->ThumbnailWidth(10), 40) << "at least 40 pixels";
    // The factor is set on the row and read by its content view: 40 pixels of height times 1.35
    // give 54. For a band of 10 pixels, tested before, the minimum of 40 decides.
    Row(TK::kMediaType_Video, 0)->SetFrameAspectRatio(1.35, false);
    EXPECT_EQ(view->ThumbnailWidth(40), 54) << "the row's height factor times the band height";
    const ZAF::Rect band{1, 16, 499, 56};
    const auto all = view->LayOutThumbnails(band, item, 100000, 0, 600);
    // Thumbnails 54 wide with a one-pixel gap start at 1, 56, 111 and so on up to 496. The tenth
    // still starts before the band ends at 499, so it is kept although only three pixels of it
    // fit.
    ASSERT_EQ(all.size(), 10u);  // every 55 pixels from the left edge
    EXPECT_EQ(all[1].rect.left, 56);
    // The time is measured from the clip's left edge at 0, not from the band's at 1: 56 pixels
    // times 0.02 s.
    EXPECT_EQ(all[1].time, Sec(1.12)) << "56 pixels into the clip";
    // The three start at 166, 221 and 276. The one before them ends at 165 and the one after
    // starts at 331, both outside 200 to 300.
    EXPECT_EQ(view->LayOutThumbnails(band, item, 100000, 200, 300).size(), 3u) << "only those that meet the visible part";
    const auto two = view->LayOutThumbnails(band, item, 2, 0, 600);
    ASSERT_EQ(two.size(), 2u);
    // With two thumbnails the second is placed against the right end of the band and is marked as
    // anchored there, which also affects which frame is requested for it.
    EXPECT_EQ(two[1].rect.right, band.right);
    EXPECT_FALSE(two[1].leftAnchored);
    EXPECT_EQ(view->LayOutThumbnails(band, item, 0, 0, 600).size(), 0u);
    // Stepping alone would start a second thumbnail at 56, before the band ends at 79. A band that
    // cannot hold two beside each other gets just one.
    EXPECT_EQ(view->LayOutThumbnails(ZAF::Rect{1, 16, 79, 56}, item, 100000, 0, 600).size(), 1u) << "a narrow band shows one";
}

// At 50 pixels a second the video clips cover 50 to 250 and 250 to 450, the transition 225 to 275,
// and the playhead is at 350. The row is read once before media has been delivered and once after.
TEST_F(ContentViewTest, APaintedRowShowsBodiesTransitionsThumbnailsWaveformsAndThePlayhead) {
    auto m = Generated("paint.mp4", true, true);
    auto a = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(1), Sec(5), Sec(0), Sec(4)});
    PlaceClip(m, TK::kMediaType_Video, 0, {Sec(5), Sec(9), Sec(4), Sec(8)});
    PlaceTransition(0, Sec(4.5), Sec(5.5), Sec(5));
    PlaceClip(m, TK::kMediaType_Audio, 0, {Sec(1), Sec(5), Sec(0), Sec(4)});
    Show(900, 500, 0.02);
    area->SetCTITime(Sec(7));
    window->Redraw();
    auto* video = Content(TK::kMediaType_Video, 0);
    auto* audio = Content(TK::kMediaType_Audio, 0);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(audio, nullptr);
    const int L = video->GetLabelBandHeight();
    const int x1 = video->XOfTime(Sec(1));

    // The body of the first clip in its label band, right of its frame.
    EXPECT_EQ(PixelAt(video, {x1 + 60, L / 2}), Key("colors.timeline.VideoNormalTop"));
    // The transition over the cut, away from its icon and outline.
    EXPECT_EQ(PixelAt(video, {video->XOfTime(Sec(4.6)), L / 2}), (ZAF::Color{104, 172, 172, 255}));
    // The playhead line over the rows, at its column, and not beside it.
    const ZAF::Point onLine{area->GetCTIColumn(), 0};
    // The playhead is drawn by the area over its rows, so it is read from the window's surface.
    // The column is converted from area to window coordinates, and the height below from those of
    // each row.
    const ZAF::Point lineInWindow = area->ClientToWindow(onLine);
    for (auto* row : {video, audio}) {
        const int y = row->ClientToWindow({0, L + 5}).y;
        EXPECT_EQ(window->GetDC().GetPixel({lineInWindow.x, y}), (ZAF::Color{255, 32, 32, 255}));
        // The next column must not have the line's colour, so the line is not wider than one pixel
        // on that side.
        EXPECT_NE(window->GetDC().GetPixel({lineInWindow.x + 1, y}), (ZAF::Color{255, 32, 32, 255}));
    }

    // Thumbnails and waveforms arrive through the loop and are painted then.
    const ZAF::Point inThumbnail{x1 + 1 + 20, L + 20};
    Settle();
    const auto source = TK::GetVideoClip(InterfaceRef<TK::IClip>(a));
    // Packed with red in bits 16 to 23, green in 8 to 15 and blue in the lowest eight; the casts
    // to 8 bits below cut out each channel.
    const std::uint32_t rgb = source->GetPlaceholderColor();
    EXPECT_EQ(PixelAt(video, inThumbnail), (ZAF::Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                                        static_cast<std::uint8_t>(rgb), 255}))
        << "the middle of the first thumbnail is the generated frame's colour";
    // Counts the pixels that differ from the band's colour in one column, a second into the audio
    // clip. The two lowest rows are left out, and more than three are required, so a single line
    // across the band does not pass for a waveform.
    int waveformPixels = 0;
    const ZAF::Color band = Key("colors.timeline.AudioNormal");
    const int h = audio->GetSize().height;
    for (int y = L; y < h - 2; ++y)
        if (PixelAt(audio, {x1 + 50, y}) != band) ++waveformPixels;
    EXPECT_GT(waveformPixels, 3) << "a waveform column differs from the band";
    // Once the loop has settled nothing may be queued or running. A repaint that kept asking for
    // media it already has would show up here.
    EXPECT_EQ(Vantrel::GetMediaRequestCounts().waiting + Vantrel::GetMediaRequestCounts().inFlight, 0u);
    EXPECT_TRUE(window->GetDC().WritePNGFile(testsupport::ScratchFile("content-view-paint.png")));
}

// A thumbnail that arrives is drawn at once at its place of the clip's band, under the clip's
// best-scenes sections, just as the repaint draws it; nothing else of the clip is drawn again.
TEST_F(ContentViewTest, AnArrivingThumbnailIsDrawnAtOnceUnderTheBestScenesSections) {
    auto m = Generated("sections.mp4", true, false);
    const InterfaceRef<TK::ITrackItem> clip(PlaceClip(m, TK::kMediaType_Video, 0, {Sec(1), Sec(9), Sec(0), Sec(8)}));
    QV::Pareway::ParewayManager& manager = *QV::Pareway::GetParewayManagerInstance();
    // The manager and the editor are shared by the whole process. A destructor undoes their state
    // also when a failed assertion leaves the test early, so later tests do not start in this
    // mode.
    struct Cleanup {
        QV::Pareway::ParewayManager& manager;
        ~Cleanup() {
            manager.Shutdown();
            Vantrel::ParewayEditor::ReleaseInstance();
        }
    } cleanup{manager};
    // Section times count from the start of the clip, which is at 1 s: the sections appear at 1.2
    // to 1.4 s and at 1.6 to 1.8 s.
    ASSERT_TRUE(manager.MarkSections(clip, {{Sec(0.2), Sec(0.4), u"Shaky"}, {Sec(0.6), Sec(0.8), u""}}));
    // std::next picks the second section, so one is selected and one is not, and the two looks can
    // be compared.
    ASSERT_TRUE(manager.SetSectionSelected(clip, std::next(manager.GetTrimmableSections(clip).begin())->second, true));
    manager.SetParewayMode(true);
    Show(900, 500, 0.02);  // painted, with the thumbnails that arrived meanwhile
    auto* video = dynamic_cast<Vantrel::VideoTrackContentView*>(Content(TK::kMediaType_Video, 0));
    ASSERT_NE(video, nullptr);
    const int L = video->GetLabelBandHeight();
    const int y = L + 10;
    // The first thumbnail arrives once more (the renderer has it) over a row marked all over.
    ZAF::Rect r;
    video->GetItemRect(video->ClientRect(), clip, r);
    // The band and the thumbnail count must match those used for painting. Another width, time or
    // anchoring would be a different request, and the renderer would not have that frame ready.
    const auto slots = video->LayOutThumbnails(ZAF::Rect{r.left + 1, r.top + L, r.right - 1, r.bottom - 1}, clip,
                                               video->GetThumbnailCount(), 0, video->ClientRect().right);
    ASSERT_FALSE(slots.empty());
    const auto& first = slots.front();
    const auto width = static_cast<std::uint32_t>(first.rect.Width()), height = static_cast<std::uint32_t>(first.rect.Height());
    InterfaceRef<qorcore::classref::Unknown> delivered;
    // Ready means that the frame is handed back in this call through delivered. Any other result
    // would leave nothing to pass on, so the test stops here.
    ASSERT_EQ(Vantrel::RequestThumbnailFrames(Seq(), video, clip, first.time, video->GetTimePerPixel(), width, height, first.leftAnchored,
                                              delivered),
              Vantrel::kMediaRequest_Ready);
    const ZAF::Color marked{255, 0, 255, 255};
    video->GetDC().FillRect(video->ClientRect(), marked);
    video->OnThumbnailFrameReady(clip, first.time, width, height, first.leftAnchored, delivered);
    // An empty update rectangle shows that the view drew straight to the surface and did not just
    // invalidate the area for later.
    EXPECT_TRUE(window->GetPendingUpdateRect().IsEmpty()) << "nothing waits for a repaint";
    // The three points are at x = 55, 65 and 85. The first thumbnail starts at 51 and is at least
    // 40 pixels wide, so all of them lie within it: beside the sections, in the first section and
    // in the selected one.
    const ZAF::Point plain{video->XOfTime(Sec(1.1)), y}, section{video->XOfTime(Sec(1.3)), y}, selected{video->XOfTime(Sec(1.7)), y};
    const ZAF::Color frame = PixelAt(video, plain), shaded = PixelAt(video, section), picked = PixelAt(video, selected);
    const std::uint32_t rgb = TK::GetVideoClip(InterfaceRef<TK::IClip>(clip))->GetPlaceholderColor();
    EXPECT_EQ(frame, (ZAF::Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
                                 255}));
    EXPECT_NE(shaded, frame);
    EXPECT_NE(picked, shaded) << "a selected section looks apart";
    EXPECT_EQ(PixelAt(video, {section.x, L / 2}), marked) << "the label band is not drawn again";
    // The right edge of the rectangle is exclusive, so this is the first column past the
    // thumbnail.
    EXPECT_EQ(PixelAt(video, {first.rect.right, y}), marked) << "nor the band beyond the thumbnail";

    window->Redraw();
    EXPECT_EQ(PixelAt(video, plain), frame);
    EXPECT_EQ(PixelAt(video, section), shaded) << "as the repaint draws it";
    EXPECT_EQ(PixelAt(video, selected), picked);
}

// Zoomed out, clips narrower than a pixel and the gaps between them are one run in the row's
// narrow-item colour, while a clip wide enough keeps its own look; the run follows the model
// when clips under it go and come back.
TEST_F(ContentViewTest, ZoomedOutNarrowClipsAreOneRunThatFollowsEdits) {
    auto m = Generated("zoomed-out.mp4", true, false);
    std::vector<InterfaceRef<TK::ClipTrackItem>> narrow;
    for (int i = 0; i < 200; ++i) {
        // The step is multiplied in whole ticks, so no rounding error builds up over the 200
        // positions.
        const TickTime at = Sec(1) + TickTime(i * Sec(0.015).GetTicks());
        narrow.push_back(PlaceClip(m, TK::kMediaType_Video, 0, {at, at + Sec(0.01), Sec(0), Sec(0.01)}));
    }
    PlaceClip(m, TK::kMediaType_Video, 0, {Sec(5), Sec(9), Sec(0), Sec(4)});
    Show(900, 500, 0.05);  // 20 pixels a second: each narrow clip is a fifth of a pixel
    auto* video = Content(TK::kMediaType_Video, 0);
    ASSERT_NE(video, nullptr);
    const int y = video->GetLabelBandHeight() / 2;
    const auto rgb = [](int id) {
        const auto c = Vantrel::GetTimelineColor(id);
        return ZAF::Color{c.red, c.green, c.blue, 255};
    };
    const ZAF::Color run = rgb(5001), empty = rgb(5012);
    // Collects the distinct colours of a range of columns. Comparing the set with a single colour
    // checks every column at once, so one gap or one stray clip edge is enough to fail.
    const auto columns = [&](double from, double to) {
        std::set<std::tuple<int, int, int>> seen;
        for (int x = video->XOfTime(Sec(from)); x < video->XOfTime(Sec(to)); ++x) {
            const ZAF::Color c = PixelAt(video, {x, y});
            seen.emplace(c.r, c.g, c.b);
        }
        return seen;
    };
    const std::set<std::tuple<int, int, int>> onlyRun{{run.r, run.g, run.b}}, onlyEmpty{{empty.r, empty.g, empty.b}};
    window->Redraw();
    // The range stops just short of 4 s because the last narrow clip ends at 3.995 s.
    EXPECT_EQ(columns(1, 3.99), onlyRun) << "every column under the narrow clips is the run";
    EXPECT_EQ(columns(4.1, 4.9), onlyEmpty);
    EXPECT_EQ(PixelAt(video, {video->XOfTime(Sec(6)), y}), Key("colors.timeline.VideoNormalTop")) << "the wide clip keeps its look";

    const InterfaceRef<TK::IExecutor> executor(project);
    int removed = 0;
    // Takes out the 67 clips that start from 2.005 s to 2.995 s. The vector holds references, so
    // the clip objects live on after they have left the track.
    for (const auto& clip : narrow)
        if (clip->GetStart() >= Sec(2) && clip->GetStart() < Sec(3)) {
            ASSERT_TRUE(QV::ExecuteAction(executor, TK::RemoveClipAction::Create(clip)));
            ++removed;
        }
    window->Redraw();
    // The ranges keep a small distance from 2 s and 3 s, where a column can lie between the run
    // and the gap.
    EXPECT_EQ(columns(1, 1.95), onlyRun);
    EXPECT_EQ(columns(2.1, 2.95), onlyEmpty) << "the gap left by the removed clips shows";
    EXPECT_EQ(columns(3.05, 3.99), onlyRun);
    // Each removal was executed as its own action, so it takes one undo per clip to bring them all
    // back.
    for (int i = 0; i < removed; ++i) ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    window->Redraw();
    EXPECT_EQ(columns(1, 3.99), onlyRun) << "after undo the run is whole again";
}

}  // namespace

namespace {

using namespace contenttest;

// The media folder is a setting of the whole process. It is saved when the fixture is constructed,
// before the test body changes it, and restored in the destructor, which also runs after a failed
// assertion.
struct SampleProjectView : AreaFixture, testing::Test {
    std::string savedFolder = TK::GetMediaFolder();
    ~SampleProjectView() override { TK::SetMediaFolder(savedFolder); }
};

TEST_F(SampleProjectView, ShowsClipsWithStillsAndWaveformsOfTheMediaBesideTheProject) {
    const std::string folder = std::string(TIMELINE_SOURCE_DIR) + "/samples";
    TK::SetMediaFolder(folder);
    auto read = QV::ProjectFileReader::ReadFile(folder + "/lake-holiday.otio");
    ASSERT_TRUE(read.Ok());
    InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
    ASSERT_TRUE(sequence);
    // Expands every track through its property before the area is bound, so the rows are built at
    // the height that has room for thumbnails and waveforms below the label band.
    for (const auto& type : {TK::kMediaType_Video, TK::kMediaType_Audio})
        for (int i = 0; i < sequence->GetTrackGroup(type)->GetTrackCount(); ++i)
            TK::SetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(sequence->GetTrack(type, i)), Vantrel::kPropTrackExpanded, 1,
                                               false);
    window = std::make_unique<ZAF::WindowImpl>(nullptr);
    window->Create(ZAF::Rect::FromXYWH(0, 0, 1000, 600));
    area = std::make_unique<Vantrel::TrackViewArea>(window.get());
    area->Create(ZAF::Rect::FromXYWH(0, 0, 1000, 600));
    area->SetSequence(sequence);
    // 25 pixels a second, so the window shows the first 40 seconds.
    area->SetVisibleTimeRange(TickTime(0), 0.04, true);
    area->SetCTITime(Sec(6));
    Settle();
    Settle();
    EXPECT_TRUE(window->GetDC().WritePNGFile(testsupport::ScratchFile("sample-project.png")));

    // The title still is decoded: the middle of its first thumbnail is the title's own pixel.
    InterfaceRef<TK::ITrackItem> title;
    // Stops at the first video track that has a clip with "Title" in its name. The inner loop has
    // no exit, so of several such clips on that track the last one is used.
    for (int i = 0; i < sequence->GetVideoTrackGroup()->GetTrackCount() && !title; ++i)
        for (const auto& clip : InterfaceRef<TK::IClipTrack>(sequence->GetTrack(TK::kMediaType_Video, i))->GetClips())
            if (InterfaceRef<TK::IChildClip>(clip)->GetName().find(u"Title") != Utf16String::npos) title = clip;
    ASSERT_TRUE(title);
    auto* view = Content(TK::kMediaType_Video, title->GetTrackIndex());
    ASSERT_NE(view, nullptr);
    // The placeholder is the colour of a generated frame. A pixel that differs from it shows that
    // the still itself was loaded.
    const auto placeholder = TK::GetVideoClip(InterfaceRef<TK::IClip>(title))->GetPlaceholderColor();
    const ZAF::Point inThumb{view->XOfTime(title->GetStart()) + 25, view->GetLabelBandHeight() + 20};
    const ZAF::Color pixel = PixelAt(view, inThumb);
    EXPECT_NE(pixel, (ZAF::Color{static_cast<std::uint8_t>(placeholder >> 16), static_cast<std::uint8_t>(placeholder >> 8),
                                 static_cast<std::uint8_t>(placeholder), 255}));
    EXPECT_GT(pixel.b, pixel.r) << "the blue sky of the summer title";
}

}  // namespace

namespace {

using namespace contenttest;

// Mouse buttons, pointer position and the workflow manager are state shared by all tests, so the
// destructor resets them even after a failed assertion. The manager can be null if it was not made
// available, hence the check.
struct SplitClipButton : AreaFixture, testing::Test {
    ~SplitClipButton() override {
        qorui::utility::SetCurrentMouseButtons(ZAF::kMouseButtonNone);
        ZAF::SetGlobalMousePosition({-1000, -1000});
        if (auto* manager = LD::LodestepManager::Instance()) {
            manager->SetActive(false);
            manager->SetWorkflowStepID(0);
        }
    }
};

TEST_F(SplitClipButton, ShowsItsStateUnderThePointerAndPulsesInTheWorkflow) {
    Show(600, 300, 0.02);
    area->SetCTITime(Sec(4));
    ZAF::Rect r;
    // The button's place follows the playhead: the rectangle is computed from the current column,
    // 4 s or pixel 200.
    area->GetSplitClipIconRect(r, area->GetCTIColumn());
    // A point near the button's top left corner, converted to window coordinates because the pixel
    // is read from the window's surface.
    const ZAF::Point face = area->ClientToWindow(ZAF::Point{r.left + 3, r.top + 2});
    // Each read repaints first. The test changes the mouse state without sending a mouse message,
    // so the new look can only come from painting again.
    const auto paintedFace = [&] {
        window->Redraw();
        return window->GetDC().GetPixel(face);
    };
    ZAF::SetGlobalMousePosition(area->ClientToScreen(ZAF::Point{r.left + 8, r.top + 8}));
    qorui::utility::SetCurrentMouseButtons(ZAF::kMouseButtonLeft);
    EXPECT_EQ(paintedFace(), (ZAF::Color{200, 60, 60, 255})) << "pressed";
    // The pointer stays where it is; releasing the button alone changes the look from pressed to
    // hovered.
    qorui::utility::SetCurrentMouseButtons(ZAF::kMouseButtonNone);
    EXPECT_EQ(paintedFace(), (ZAF::Color{95, 95, 95, 255})) << "under the pointer";
    ZAF::SetGlobalMousePosition(area->ClientToScreen(ZAF::Point{5, 5}));
    const ZAF::Color normal = paintedFace();
    // Blending with what lies underneath means the pixel has neither the plain face colour nor the
    // hover colour, so the test excludes both and names no exact value.
    EXPECT_NE(normal, (ZAF::Color{70, 70, 70, 255})) << "the normal image is drawn at 0.6 over the rows";
    EXPECT_NE(normal, (ZAF::Color{95, 95, 95, 255}));

    // Availability is switched on before the instance is fetched, since Instance can return null.
    LD::LodestepManager::SetAvailable(true);
    auto* manager = LD::LodestepManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->SetActive(true);
    manager->SetWorkflowStepID(1156);
    area->SetPaintHighlight(true);
    ZAF::DC dc = area->GetDC();
    ASSERT_EQ(area->GetLodestepFramePhase(), 0u);
    // Calls the overlay's paint directly so that each call counts as exactly one frame. As with
    // the rows' highlight, the phase may read 12 and wraps on the next paint.
    for (int i = 0; i < 12; ++i) area->PaintCTIOverlay(dc);
    EXPECT_EQ(area->GetLodestepFramePhase(), 12u) << "twelve paints, twelve phases";
    area->PaintCTIOverlay(dc);
    EXPECT_EQ(area->GetLodestepFramePhase(), 1u) << "and the pulse starts again";
    // With another workflow step the overlay is still painted, but the phase must stand still.
    manager->SetWorkflowStepID(1);
    const std::uint32_t held = area->GetLodestepFramePhase();
    area->PaintCTIOverlay(dc);
    EXPECT_EQ(area->GetLodestepFramePhase(), held) << "other steps draw no frame";
}

}  // namespace

namespace {

using namespace contenttest;

struct InOutDivider : AreaFixture, testing::Test {};

// Reads the divider as a list of coloured parts for one row. Marking needs all three: an in/out
// range, a targeted row and a range that overlaps the visible time.
TEST_F(InOutDivider, ATargetedRowMarksTheInOutRangeOnItsDivider) {
    Show(600, 300, 0.02);  // 50 pixels a second, header width 0
    auto* row = Row(TK::kMediaType_Video, 1);
    auto* view = row->GetContentView();
    std::vector<Vantrel::TrackViewArea::DividerPart> parts;
    std::int32_t y = 0;
    // The divider ends where the scroll bar begins.
    const std::int32_t right = area->GetSize().width - Vantrel::TrackScrollBar::GetDefaultSize();
    using Parts = std::vector<std::tuple<int, int, int>>;
    // Fetches the parts afresh and turns them into tuples, which can be compared as a whole. The
    // vector is reused from call to call, so the area has to replace its content and not append to
    // it.
    const auto got = [&] {
        EXPECT_TRUE(area->GetInOutDivider(view, parts, y));
        Parts out;
        for (const auto& p : parts) out.emplace_back(p.left, p.right, p.colorID);
        return out;
    };
    row->SetTargeted(false);
    EXPECT_EQ(got(), (Parts{{0, right, 5001}})) << "a sequence without an in point marks nothing";
    ASSERT_TRUE(QV::SequenceActions::SetInOutPoint(Seq(), Sec(2), Sec(4)));
    EXPECT_EQ(got(), (Parts{{0, right, 5001}})) << "an untargeted row marks nothing";
    row->SetTargeted(true);
    ASSERT_TRUE(row->IsTargeted());
    // 2 s and 4 s are pixels 100 and 200. The parts join without gap or overlap and together cover
    // the full width, with 5028 only in the middle.
    EXPECT_EQ(got(), (Parts{{0, 100, 5001}, {100, 200, 5028}, {200, right, 5001}}));
    // The height is given in the area's coordinates and is the last pixel row of the content view.
    // Subtracting the two window positions converts it without relying on where the row is placed.
    EXPECT_EQ(y, view->ClientToWindow({0, view->GetSize().height - 1}).y - area->ClientToWindow({0, 0}).y);
    // Scrolled past the out point: the whole divider is plain.
    area->SetVisibleTimeRange(Sec(10), 0.02, true);
    EXPECT_EQ(got(), (Parts{{0, right, 5001}}));
    // The painted row shows the marked part on its last row.
    area->SetVisibleTimeRange(TickTime(0), 0.02, true);
    window->Redraw();
    const auto c = Vantrel::GetTimelineColor(5028);
    // Pixel 150 is 3 s, the middle of the marked part.
    EXPECT_EQ(PixelAt(view, {150, view->GetSize().height - 1}), (ZAF::Color{c.red, c.green, c.blue, 255}));
}

}  // namespace
