// The rubber-band badges of a content view: on each clip of an expanded row the component and
// parameter its band edits, and on a row showing the track's band the track's; a click opens
// the chooser. Also the band at the foot of the rows that show only the track's band.
#include <algorithm>
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "EffectsPopup.h"
#include "TimelineColorMix.h"
#include "TimelineColors.h"
#include "TimelineFonts.h"
#include "TK/ITrackItem.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {

// Works out where a clip's or a track's band label sits, and paints it, hit-tests it and opens its
// menu from that geometry. For a clip, ComputeEffectsBadge is the one source of the rectangle: the
// hit test, the click and the painting call it, so what is drawn is what reacts. For a track,
// TrackEffectsChooserArea gives the room and the popup's label narrows it. A clip badge needs a
// row that accepts clip edits and a track click needs one that refuses them, so the two never
// compete. After a choice the control point editor is detached first and the view redrawn second.
std::wstring Wide(const Utf16String& s) { return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(s)); }
ZAF::Color ToColor(const TrackContentView::Color& c) { return ZAF::Color{c.red, c.green, c.blue, 255}; }

}  // namespace

// The result is an empty pointer when the item has no component-owner interface or the view has no
// row; callers pass it to the popup as it is.
TrackContentView::ChainPtr TrackContentView::ItemChain(const ItemRef& item) const {
    const InterfaceRef<TK::IComponentOwner> owner(item);
    if (!owner || !mRow) return {};
    return QV::ComponentChain::Create(owner->GetComponentChain(), item, mRow->GetSequence());
}

// The track is both the owner of the components and the item of the chain, and no sequence goes
// in, unlike ItemChain.
TrackContentView::ChainPtr TrackContentView::TrackChain() const {
    if (!mRow) return {};
    const InterfaceRef<TK::IComponentOwner> owner(mRow->GetTrack());
    if (!owner) return {};
    return QV::ComponentChain::Create(owner->GetComponentChain(), mRow->GetTrack());
}

// Cuts the clip's label band down from the left: past the sync indicator, in by a margin, then
// past the clip's name. badgeRect is emptied first, so an early return means "no badge" and
// callers need only test its size. A null item throws instead.
void TrackContentView::ComputeEffectsBadge(const ZAF::Rect& rect, ItemRef item, ZAF::Rect& badgeRect) {
    badgeRect = ZAF::Rect{};
    if (!item) throw qorcore::classref::NullInterfaceException();
    if (!mRow || !IsRowExpanded() || RowRefusesClipEdits() || !ShowsClipKeyframes() || item->GetType() != TK::kTrackItemType_Clip) return;
    ZAF::Rect area = BadgeItemRect(rect, item);
    SyncBadge sync;
    ComputeSyncIndicator(area, item, sync);
    // Without an indicator its rectangle has no width and the badge may start at the item's own
    // left edge.
    if (sync.rect.Width() > 0) area.left = sync.rect.right;
    if (area.Width() <= 6) return;
    area = ZAF::Rect::FromXYWH(area.left + 3, area.top, area.Width() - 6, mLabelBand);
    // After the clip's label, 3 pixels on.
    const std::int32_t text = GetTimelineStringWidth(7, Wide(ClipLabelText(item)));
    // A badge area 100 pixels wide leaves a band of 94 after the margins. A 40-pixel name then
    // leaves 94 - 43 = 51 for the badge, while a name of 91 or more leaves none.
    if (text + 3 >= area.Width()) return;
    area.left += text + 3;
    // This popup is built only to measure: it gets the remaining room and answers with the
    // rectangle its label takes up.
    const EffectsPopup popup(nullptr, ItemChain(item), this, area);
    ZAF::Rect out;
    Utf16String label;
    popup.GetLabelText(out, label);
    if (out.Width() > 0) badgeRect = out;
}

bool TrackContentView::HitTestEffectsBadge(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p) {
    ZAF::Rect badge;
    ComputeEffectsBadge(viewRect, item, badge);
    return badge.Width() >= 1 && badge.Height() >= 1 && badge.Contains(p);
}

// Prefers the controller that LoadImages stored and falls back to the row's; with neither, nothing
// is detached.
void TrackContentView::ChoiceApplied() {
    EditorController* controller = mEditorController ? mEditorController : (mRow ? mRow->GetEditorController() : nullptr);
    if (controller) controller->GetControlPointEditor().DetachContentView(controller, this);
}

// True means that a choice was made. A click beside the badge and a menu that reports no choice
// both give false, and then nothing is detached or redrawn.
bool TrackContentView::ClickEffectsBadge(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods) {
    ZAF::Rect badge;
    ComputeEffectsBadge(viewRect, item, badge);
    if (badge.Width() < 1 || badge.Height() < 1 || !badge.Contains(p)) return false;
    EffectsPopup popup(nullptr, ItemChain(item), this, badge);
    if (!popup.ShowMenu(this, ZAF::Point{badge.left, badge.bottom}, mods)) return false;
    ChoiceApplied();
    // The clip is drawn at once through the view's own device context; the invalidation then has
    // the rest follow in the next paint.
    ZAF::DC dc = GetDC();
    DrawSingleItem(dc, ClientRect(), item, IsItemSelected(item));
    Invalidate();
    return true;
}

// Takes 3 pixels off each side, so a 200-pixel view gives 194. Callers check first that the view
// is wider than 6, otherwise the width would be zero or negative.
ZAF::Rect TrackContentView::TrackEffectsChooserArea(const ZAF::Rect& viewRect) const {
    return ZAF::Rect::FromXYWH(viewRect.left + 3, viewRect.top, viewRect.Width() - 6, mLabelBand);
}

bool TrackContentView::ClickTrackEffectsBadge(const ZAF::Rect& viewRect, const ZAF::Point& p, ZAF::KeyModifiers mods) {
    if (viewRect.Width() <= 6 || !mRow || !IsRowExpanded() || !RowRefusesClipEdits() || !ShowsTrackKeyframes()) return false;
    EffectsPopup popup(TrackChain(), this, TrackEffectsChooserArea(viewRect));
    ZAF::Rect badge;
    Utf16String label;
    popup.GetLabelText(badge, label);
    if (badge.Width() < 1 || badge.Height() < 1 || !badge.Contains(p)) return false;
    if (!popup.ShowMenu(this, ZAF::Point{badge.left, badge.bottom}, mods)) return false;
    ChoiceApplied();
    InvalidateWithTrackArea();
    return true;
}

void TrackContentView::PaintEffectsBadge(ZAF::DC& dc, const ZAF::Rect& viewRect, const ZAF::Rect& clip, ItemRef item, const Color& color) {
    ZAF::Rect badge;
    ComputeEffectsBadge(viewRect, item, badge);
    if (badge.Width() < 1) return;
    EffectsPopup(nullptr, ItemChain(item), this, badge).Paint(dc, clip, ToColor(color), 0);
}

void TrackContentView::DrawTrackEffectsChooser(ZAF::DC& dc, const ZAF::Rect& client) {
    if (client.Width() <= 6 || !ShowsTrackKeyframes()) return;
    const ZAF::Rect area = TrackEffectsChooserArea(client);
    const EffectsPopup popup(TrackChain(), this, area);
    ZAF::Rect label;
    Utf16String text;
    popup.GetLabelText(label, text);
    if (label.Width() <= 0) return;
    Color chooser;
    // Here the mixed colour is the background and the plain label colour the text.
    // DrawTrackEffectsBand does the reverse: plain band, mixed text.
    BlendRgb(chooser, GetTimelineColor(5017), Color(255, 255, 255), 0.35);
    // The background reaches 3 pixels past the label on both sides and down to the bottom of the
    // band, not just of the label.
    const ZAF::Rect back{label.left - 3, label.top, label.right + 3, area.bottom};
    dc.FillRect(back, ToColor(chooser));
    dc.FillRect(ZAF::Rect{back.left, back.top, back.right, back.top + 1}, ToColor(GetTimelineColor(5018)));
    popup.Paint(dc, client, ToColor(GetTimelineColor(5017)), 0);
}

// Paints from back to front: fills, label, keyframes, lock overlay. labelArea places the label
// while band bounds the painting, so the two may differ.
void TrackContentView::DrawTrackEffectsBand(ZAF::DC& dc, const ZAF::Rect& labelArea, const ZAF::Rect& band) {
    if (!dc.IsValid() || band.Width() <= 0 || !mRow) return;
    const Color label = GetTimelineColor(5017);
    const Color bevel = GetTimelineColor(5018);
    const Color back = GetTimelineColor(5012);
    Color chooser;
    BlendRgb(chooser, label, Color(255, 255, 255), 0.35);
    const bool expanded = IsRowExpanded();
    if (expanded) {
        dc.FillRect(ZAF::Rect::FromXYWH(band.left, band.top + 1, band.Width(), mLabelBand - 1), ToColor(label));
        dc.FillRect(ZAF::Rect::FromXYWH(band.left, band.top, band.Width(), 1), ToColor(bevel));
        // With a band 60 high and mLabelBand at 16, the bevel takes row 0, the label colour rows 1
        // to 15 and this fill rows 16 to 58. The last row stays unpainted, as it does on a
        // collapsed row.
        dc.FillRect(ZAF::Rect::FromXYWH(band.left, band.top + mLabelBand, band.Width(), band.Height() - 1 - mLabelBand), ToColor(back));
    } else {
        dc.FillRect(ZAF::Rect::FromXYWH(band.left, band.top, band.Width(), band.Height() - 1), ToColor(back));
    }
    if (expanded && labelArea.Width() > 6 && ShowsTrackKeyframes()) {
        const EffectsPopup popup(TrackChain(), this, ZAF::Rect::FromXYWH(labelArea.left + 3, labelArea.top, labelArea.Width() - 6, mLabelBand));
        popup.Paint(dc, band, ToColor(chooser), 0);
    }
    if (expanded) DrawTrackKeyframes(dc, band);
    // Comes last so that it covers the label and keyframes too; it spares the first and last rows.
    if (IsTrackLocked()) DrawLockedOverlay(dc, ZAF::Rect::FromXYWH(band.left, band.top + 1, band.Width(), band.Height() - 2));
}

}  // namespace Vantrel
