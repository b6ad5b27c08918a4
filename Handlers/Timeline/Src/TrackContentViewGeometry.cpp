// Geometry and hit tests of the content view.
#include "TK/IClipTrack.h"
#include "TK/ITransitionTrackItem.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

// Turns item times into pixel columns, finds the transition under a point, and offers the badge
// operations on the view's own client rectangle. GetItemRect puts both edges on the same pixel
// grid, so items that meet in time also meet on screen, and an item shorter than a pixel can come
// out with width 0, which callers must expect. HitTestTransition works by time across and by
// pixels down. The methods ending in At only add ClientRect() and pass the result on.
std::int32_t TrackContentView::GetItemRect(const ZAF::Rect& bounds, ItemRef item, ZAF::Rect& out) const {
    const ContentPixelGrid grid = Grid();
    const std::int64_t origin = grid.PixelIndex(mViewStart);
    const std::int32_t x = TimeToX(grid.PixelIndex(item->GetStart()) - origin);
    const std::int32_t right = TimeToX(grid.PixelIndex(item->GetEnd()) - origin);
    out = ZAF::Rect{x, bounds.top, right, bounds.bottom};
    return right - x;
}

// Rely on item and nearFreeEdge only when the result is true: the edge flag is written before the
// height test, the item after it.
bool TrackContentView::HitTestTransition(const ZAF::Point& p, ZAF::KeyModifiers /*mods*/, ItemRef& item, bool& nearFreeEdge) {
    if (!mRow || RowRefusesClipEdits()) return false;
    TrackTypeViewArea* stack = mRow->GetTrackTypeViewArea();
    if (!stack) return false;
    const double spp = stack->GetTimePerPixel();
    const TickTime t = ContentPixelGrid(stack->GetViewStartTime(), spp).TimeAt(p.x);
    const InterfaceRef<TK::IClipTrack> clipTrack(mRow->GetTrack());
    if (!clipTrack || t < qormediatypes::kTime_Zero) return false;
    const ItemRef transition = clipTrack->GetTransitionAt(t);
    if (!transition || transition->GetType() != TK::kTrackItemType_Transition) return false;
    nearFreeEdge = false;
    if (const InterfaceRef<TK::ITransitionTrackItem> info(transition); info) {
        const bool following = static_cast<bool>(info->GetTrailingClip());
        const bool preceding = static_cast<bool>(info->GetLeadingClip());
        // A free edge is the side without a clip; with clips on both sides or on neither the flag
        // stays false. If five pixels span half a second, a transition from 10 s to 12 s with only
        // a trailing clip is near its edge from 10 s to 10.5 s, and with only a leading clip from
        // 11.5 s up to, but not including, 12 s.
        const TickTime fivePixels = ContentPixelGrid::PixelsToTicks(5.0, spp);
        const TickTime start = transition->GetStart();
        const TickTime end = transition->GetEnd();
        if (following && !preceding) nearFreeEdge = start <= t && t <= start + fivePixels;
        if (preceding && !following) nearFreeEdge = end - fivePixels <= t && t < end;
    }
    // On an expanded row only the label band shows the transition, so a point below it misses; a
    // collapsed row reacts over its full height.
    const std::int32_t bandHeight = IsRowExpanded() ? mLabelBand : mRow->GetLayoutRect().Height();
    if (p.y < 0 || p.y >= bandHeight) return false;
    item = transition;
    return true;
}

// What the editor controller calls: the badges' operations on the view's client rectangle.
bool TrackContentView::HitTestSyncIndicatorAt(ItemRef item, const ZAF::Point& p) { return HitTestSyncIndicator(ClientRect(), item, p); }
bool TrackContentView::ClickSyncIndicatorAt(ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods) {
    return ClickSyncIndicator(ClientRect(), item, p, mods);
}
bool TrackContentView::HitTestEffectsBadgeAt(ItemRef item, const ZAF::Point& p) { return HitTestEffectsBadge(ClientRect(), item, p); }
bool TrackContentView::ClickEffectsBadgeAt(ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods) {
    return ClickEffectsBadge(ClientRect(), item, p, mods);
}
bool TrackContentView::ClickTrackEffectsBadgeAt(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    return ClickTrackEffectsBadge(ClientRect(), p, mods);
}

}  // namespace Vantrel
