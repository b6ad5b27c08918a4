/*
 * Draws the clips of a video row and fills the lower band of expanded ones with thumbnail frames.
 * A paint lays out the slots, requests a frame for each and draws those that are ready. A frame
 * that comes later enters through OnThumbnailFrameReady, which has DrawSectionOverlay lay the
 * slots out again and repaint just the one that matches the request. Both paths must therefore use
 * the same band, layout and drawing order.
 */
#include "VideoTrackContentView.h"
#include <algorithm>
#include <cmath>
#include "MediaRequestCache.h"
#include "TimelineColors.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

VideoTrackContentView::~VideoTrackContentView() = default;

bool VideoTrackContentView::SetKeyframeTargetForItem(ItemRef item) {
    if (!item) return false;
    SetKeyframeBitmaps(&mKeyframeImages[0], &mKeyframeImages[1]);
    if (SetKeyframeTarget(item)) return true;
    // A failed bind drops the target altogether, whereas a null item returns earlier and leaves
    // the current one in place.
    ClearKeyframeTarget();
    return false;
}

bool VideoTrackContentView::ShowsClipKeyframes() const { return mRow && mRow->GetKeyframeStyle() == 0; }

std::int32_t VideoTrackContentView::ThumbnailWidth(std::int32_t bandHeight) const {
    const double factor = mRow ? mRow->GetFrameAspectRatio() : 1.35;
    // Adding 0.5 rounds to the nearest pixel. With the factor 1.35, a band 33 high gives 44.55 and
    // so 45, while one 20 high gives 27 and is raised to 40.
    return static_cast<std::int32_t>(std::max(40.0, factor * bandHeight) + 0.5);
}

std::vector<VideoTrackContentView::ThumbnailSlot> VideoTrackContentView::LayOutThumbnails(const ZAF::Rect& band, const ItemRef& item,
                                                                                          std::uint32_t count, int visibleLeft,
                                                                                          int visibleRight) const {
    std::vector<ThumbnailSlot> slots;
    if (count == 0 || band.Width() < 1 || band.Height() < 1) return slots;
    const std::int32_t w = ThumbnailWidth(band.Height());
    // ThumbnailBand starts one pixel inside the item, so this steps back to the item's own left
    // edge, where time offset 0 lies.
    const int itemLeft = band.left - 1;
    const TickTime duration = item->GetDuration();
    // The last time that still shows a picture is one frame before the end; a clip shorter than a
    // frame falls back to 0.
    const TickTime lastFrame = std::max(qormediatypes::kTime_Zero, duration - mVideoFrameDuration);
    const auto timeAt = [&](int x) { return std::clamp(ContentPixelGrid::PixelsToTicks(x - itemLeft, mSecondsPerPixel), qormediatypes::kTime_Zero, lastFrame); };
    const auto meets = [&](const ZAF::Rect& r) { return r.right > visibleLeft && r.left < visibleRight; };
    // Under 80 pixels at most the first thumbnail is laid out, even when all are asked for.
    const bool narrow = band.Width() < 80;
    if (count == 100000 && !narrow) {
        // Slots step from the band's start, not from the visible edge, so scrolling does not shift
        // their times. One pixel separates them and the last is cut: a band from 101 to 301 with w
        // 68 gives 101-169, 170-238 and 239-301.
        for (int x = band.left; x < band.right; x += w + 1) {
            const ZAF::Rect r{x, band.top, std::min(x + w, band.right), band.bottom};
            if (r.right <= visibleLeft) continue;
            if (r.left >= visibleRight) break;
            slots.push_back({r, timeAt(x), true});
        }
        return slots;
    }
    const ZAF::Rect first{band.left, band.top, std::min(band.left + w, band.right), band.bottom};
    if (meets(first)) slots.push_back({first, timeAt(band.left), true});
    // Any other count of 2 or more yields just the first and last. Both need full width and a
    // pixel between them, so w 68 takes a band of at least 137.
    if (count >= 2 && !narrow && band.Width() >= 2 * w + 1) {
        const ZAF::Rect last{band.right - w, band.top, band.right, band.bottom};
        if (meets(last)) slots.push_back({last, timeAt(band.right), false});
    }
    return slots;
}

void VideoTrackContentView::DrawClipItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    DrawClipBody(dc, client, itemRect, item, selected);
    DrawOverThumbnails(dc, client, itemRect, item, selected);
}

void VideoTrackContentView::DrawOverThumbnails(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item,
                                               bool selected) {
    DrawNestedSequenceTail(dc, client, itemRect, item, selected);
    DrawClipMarkers(dc, item, client.Intersect(itemRect), 0);
    DrawTrimmableSections(dc, item, itemRect);
    // The rubber band is drawn last so that it lies above the markers and sections.
    if (dc.IsValid() && mRow && IsRowExpanded() && !mRow->UsesKeyframeDisplay()) DrawItemKeyframes(dc, client.Intersect(itemRect), item, selected);
}

ZAF::Rect VideoTrackContentView::ThumbnailBand(const ZAF::Rect& itemRect) const {
    return ZAF::Rect{itemRect.left + 1, itemRect.top + mLabelBand, itemRect.right - 1, itemRect.bottom - 1};
}

ZAF::Color VideoTrackContentView::ThumbnailBandColor(const ItemRef& item, bool selected) {
    ZAF::GDIObjectID topKey, bottomKey;
    GetItemColors(item, selected, topKey, bottomKey);
    const Color bottom = bottomKey.IsEmpty() ? GetClipLabelColor(item) : ResolveTimelineColorID(bottomKey);
    // Full alpha is forced, whatever the source colour carries, so the fill hides what the band
    // showed before.
    return ZAF::Color{bottom.red, bottom.green, bottom.blue, 255};
}

void VideoTrackContentView::DrawClipBody(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    TrackContentView::DrawClipItem(dc, client, itemRect, item, selected);
    if (!dc.IsValid() || !IsRowExpanded() || !mRow) return;
    const ZAF::Rect band = ThumbnailBand(itemRect);
    const ZAF::Rect visible{std::max(band.left, client.left), band.top, std::min(band.right, client.right), band.bottom};
    if (visible.Width() < 1 || visible.Height() < 1) return;
    // Until its frames arrive the band shows the clip's colour.
    dc.FillRect(visible, ThumbnailBandColor(item, selected));
    // While memory is being reclaimed no frames are requested, and the band keeps its plain
    // colour.
    if (mMemoryReclaimPending) return;
    const std::uint32_t count = GetThumbnailCount();
    // The whole band is passed, with the client edges only choosing slots; a band cut to the view
    // would change slot times and widths.
    for (const ThumbnailSlot& slot : LayOutThumbnails(band, item, count, client.left, client.right)) {
        InterfaceRef<qorcore::classref::Unknown> frame;
        const std::int32_t answer =
            RequestThumbnailFrames(mRow->GetSequence(), this, item, slot.time, mSecondsPerPixel, static_cast<std::uint32_t>(slot.rect.Width()),
                                   static_cast<std::uint32_t>(slot.rect.Height()), slot.leftAnchored, frame);
        // Any other answer leaves the colour showing. The time, size and anchoring sent with the
        // request are what DrawSectionOverlay later compares.
        if (answer == kMediaRequest_Ready) DrawThumbnailInRect(dc, visible, slot.rect, frame);
    }
}

void VideoTrackContentView::DrawSectionOverlay(ItemRef item, InterfaceRef<qorcore::classref::Unknown> media) {
    if (!item || !mArrivingThumbnail || !IsCreated() || !IsShown() || !mRow || !IsRowExpanded() || mMemoryReclaimPending) return;
    const ZAF::Rect client = ClientRect();
    ZAF::Rect itemRect;
    if (GetItemRect(client, item, itemRect) <= 1) return;
    const ZAF::Rect band = ThumbnailBand(itemRect);
    const ZAF::Rect visible{std::max(band.left, client.left), band.top, std::min(band.right, client.right), band.bottom};
    const ArrivingThumbnail& arrived = *mArrivingThumbnail;
    const std::vector<ThumbnailSlot> slots = LayOutThumbnails(band, item, GetThumbnailCount(), client.left, client.right);
    // All four request values must agree exactly, so any change to how DrawClipBody sizes or times
    // its requests has to be mirrored here.
    const auto slot = std::find_if(slots.begin(), slots.end(), [&](const ThumbnailSlot& s) {
        return s.time == arrived.time && s.leftAnchored == arrived.leftAnchored &&
               s.rect.Width() == static_cast<std::int32_t>(arrived.width) && s.rect.Height() == static_cast<std::int32_t>(arrived.height);
    });
    // A clip that moved or a zoom that changed since the request: its paint asked anew.
    if (slot == slots.end()) return;
    const ZAF::Rect area = slot->rect.Intersect(visible);
    if (area.IsEmpty()) return;
    ZAF::DC dc = GetDC();
    if (!dc.IsValid()) return;
    // The thumbnail's place is drawn as the paint draws it: the band's colour, the frame, then
    // what lies over it (the nested tail, clip markers, the best-scenes sections, the rubber band).
    const bool selected = IsItemSelected(item);
    const ZAF::DC::State saved = dc.GetState();
    // DrawOverThumbnails works on the whole item, so the clip box confines it to this thumbnail;
    // otherwise it would paint a second time over neighbouring parts. A return added after this
    // point must restore the saved state first.
    dc.SetClipBox(dc.GetClipBox().Intersect(area));
    dc.FillRect(area, ThumbnailBandColor(item, selected));
    DrawThumbnailInRect(dc, area, slot->rect, std::move(media));
    DrawOverThumbnails(dc, client, itemRect, item, selected);
    dc.RestoreState(saved);
    // The playhead stays on top.
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RedrawCTILine(0);
}

void VideoTrackContentView::OnThumbnailFrameReady(ItemRef item, qormediatypes::TickTime time, std::uint32_t width, std::uint32_t height,
                                                  bool leftAnchored, UnknownRef frame) {
    // Drawn at once at its place; the renderer keeps the frame for the paints that follow.
    mArrivingThumbnail = ArrivingThumbnail{time, width, height, leftAnchored};
    DrawSectionOverlay(std::move(item), std::move(frame));
    mArrivingThumbnail.reset();
}

}  // namespace Vantrel
