// The content view's out-of-sync badge: where it lies on a clip, what it shows, and its hits.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "QV/SequenceSync.h"
#include "SyncIndicator.h"
#include "TK/IClipTrackItem.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TimelineHandler.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

TickTime Magnitude(TickTime t) { return t < qormediatypes::kTime_Zero ? qormediatypes::kTime_Zero - t : t; }

}  // namespace

// The part of the item's rectangle left for the badge: transitions at either end are cut off, then
// one pixel on each side. An item from 100 to 200 whose head transition ends at 120 gives 121 to
// 199. If the item has no visible width, the rectangle comes back as GetItemRect left it.
ZAF::Rect TrackContentView::BadgeItemRect(const ZAF::Rect& viewRect, ItemRef item) {
    ZAF::Rect r;
    if (GetItemRect(viewRect, item, r) < 1) return r;
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (clipItem && (clipItem->GetHeadTransition() || clipItem->GetTailTransition())) {
        ZAF::Rect head, tail;
        ComputeTransitionRects(r, item, IsRowExpanded(), head, tail);
        if (head.Width() >= 1) r.left = head.right;
        if (tail.Width() > 0) r.right = tail.left;
    }
    return ZAF::Rect{r.left + 1, r.top, r.right - 1, r.bottom};
}

// Resets the badge first, so each early return leaves a default one, and fills it only at the very
// end. Callers test the badge's rect to learn whether there is anything to show or hit. A null
// item throws rather than giving an empty badge.
void TrackContentView::ComputeSyncIndicator(const ZAF::Rect& rect, ItemRef item, SyncBadge& badge) {
    badge = SyncBadge{};
    if (!item) throw qorcore::classref::NullInterfaceException();
    const InterfaceRef<TK::ISequence> sequence = mRow ? mRow->GetSequence() : InterfaceRef<TK::ISequence>();
    if (!sequence) return;
    const qormediatypes::FrameRate audioRate = sequence->GetAudioFrameRate();
    const qormediatypes::FrameRate videoRate = sequence->GetVideoFrameRate();
    // Half an audio frame in ticks, with the fraction dropped: a frame of 5 ticks gives 2. It is
    // both the threshold for showing the badge and the rounding step further down.
    const TickTime halfAudioFrame(static_cast<std::int64_t>(static_cast<double>(audioRate.FrameDuration().GetTicks()) / 2.0));
    std::int32_t number = 0;
    const InterfaceRef<TK::ITrackItemGroup> linked = GetLinkedItems(item, number);
    if (!linked) return;
    const TK::TrackItemList items = linked->GetItems();
    TickTime offset = qormediatypes::kTime_Zero;
    bool isAnchor = false;
    // With a single partner there is no anchor to choose: the offset is taken directly between the
    // two items, and a group holding only this item keeps a zero offset.
    if (items.size() < 3) {
        for (const auto& other : items)
            if (!qorcore::classref::IsSameObject(other, item)) {
                offset = QV::SequenceActions::GetSyncOffset(other, item);
                break;
            }
    } else {
        // The anchor: the first video item, else the audio item on the lowest track.
        ItemRef anchor;
        // List order decides between several video items. Among audio items the lowest track index
        // wins, and the strict comparison keeps the earlier one on a tie.
        for (const auto& i : items)
            if (i->GetMediaType() == TK::kMediaType_Video) {
                anchor = i;
                break;
            }
        if (!anchor)
            for (const auto& i : items)
                if (i->GetMediaType() == TK::kMediaType_Audio && (!anchor || i->GetTrackIndex() < anchor->GetTrackIndex())) anchor = i;
        if (anchor && qorcore::classref::IsSameObject(anchor, item)) {
            isAnchor = true;
            // The anchor stands for the whole group, so it takes the offset of largest size and
            // keeps its sign: offsets of 2, -5 and 5 give -5, since an equal size doesn't replace
            // the first.
            for (const auto& other : items)
                if (!qorcore::classref::IsSameObject(other, anchor)) {
                    const TickTime o = QV::SequenceActions::GetSyncOffset(anchor, other);
                    if (Magnitude(o) > Magnitude(offset)) offset = o;
                }
        } else if (anchor) {
            offset = QV::SequenceActions::GetSyncOffset(anchor, item);
        }
    }
    // Drops offsets too small to matter, and also groups where no anchor was found, whose offset
    // is still zero. With a half frame of 5 ticks, an offset of 4 is hidden and one of 5 is shown.
    if (offset == qormediatypes::kTime_Zero || Magnitude(offset) < halfAudioFrame) return;
    ZAF::Rect area = rect;
    // In an expanded row the badge is confined to the label band at the top of the clip.
    if (IsRowExpanded()) area.bottom = area.top + mLabelBand;
    InterfaceRef<TK::IProject> project = GetCurrentProject();
    if (!project) project = sequence->GetProject();
    const TK::ProjectSettings settings = project ? project->GetSettings() : TK::ProjectSettings{};
    std::int32_t timeDisplay = static_cast<std::int32_t>(settings.videoTimeDisplay);
    qormediatypes::FrameRate frameRate = videoRate;
    // An offset of exactly one video frame still counts in video units; only a shorter one
    // switches both the display format and the rate to audio.
    if (Magnitude(offset) < videoRate.FrameDuration()) {
        // Shorter than a frame: counted in audio units, rounded to the nearest.
        timeDisplay = static_cast<std::int32_t>(settings.audioTimeDisplay);
        frameRate = audioRate;
        const bool video = item->GetMediaType() == TK::kMediaType_Video;
        // Only a negative offset on video and a positive one on other items grow by half an audio
        // frame: with a half of 5 ticks, -7 on a video item becomes -12. The adjusted value is
        // what the badge stores, so later indicators built from the badge must not adjust it
        // again.
        if (video && offset < qormediatypes::kTime_Zero) offset = offset - halfAudioFrame;
        else if (!video && offset > qormediatypes::kTime_Zero) offset = offset + halfAudioFrame;
    }
    SyncIndicator indicator(item, isAnchor, this, area, offset, timeDisplay, frameRate);
    ZAF::Rect bounds;
    indicator.GetBounds(bounds);
    if (bounds.Width() < 1) return;
    // Cut at the item's right edge, which can leave no width at all; that is why the hit and click
    // code test the size again.
    bounds.right = std::min(bounds.right, rect.right);
    badge.rect = bounds;
    badge.offset = offset;
    badge.isAnchor = isAnchor;
    badge.timeDisplay = timeDisplay;
    badge.frameRate = frameRate;
}

// Recomputes the badge on each call, so the answer follows the current layout and offsets and no
// cached rectangle can go stale.
bool TrackContentView::HitTestSyncIndicator(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p) {
    if (IsTrackLocked() || RowRefusesClipEdits()) return false;
    SyncBadge badge;
    ComputeSyncIndicator(BadgeItemRect(viewRect, item), item, badge);
    return badge.rect.Width() >= 1 && badge.rect.Height() >= 1 && badge.rect.Contains(p);
}

bool TrackContentView::ClickSyncIndicator(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods) {
    SyncBadge badge;
    ComputeSyncIndicator(BadgeItemRect(viewRect, item), item, badge);
    if (badge.rect.Width() < 1 || badge.rect.Height() < 1 || !badge.rect.Contains(p) || !mRow) return false;
    // Rebuilt from the stored badge values, so the indicator that handles the click has the same
    // offset, units and anchor role as the one that was measured.
    SyncIndicator indicator(item, badge.isAnchor, this, badge.rect, badge.offset, badge.timeDisplay, badge.frameRate);
    // The badge's lower left corner, moved right by the header width because the row's coordinates
    // begin at its header while the badge's begin at the content. The row then turns it into a
    // screen point.
    const ZAF::Point local{badge.rect.left + static_cast<std::int32_t>(mRow->GetHeaderWidth()), badge.rect.bottom};
    return indicator.MouseDown(0, mRow->ClientToScreen(local), mods, mRow->GetSequence());
}

// Paints a badge that ComputeSyncIndicator has already filled; nothing is recalculated or checked
// here, so an empty badge should be sorted out by the caller.
void TrackContentView::PaintSyncIndicator(ZAF::DC& dc, ItemRef item, const SyncBadge& badge, bool inverted) {
    SyncIndicator indicator(item, badge.isAnchor, this, badge.rect, badge.offset, badge.timeDisplay, badge.frameRate);
    indicator.Paint(dc, badge.rect, inverted);
}

}  // namespace Vantrel
