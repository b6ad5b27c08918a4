/*
 * Paints a plain track header and passes its changes on to the row's selection editor and the
 * track area. The stack pointer is a cached link taken from the row, and the invalidating methods
 * reach the track area through it, doing only the local part when a link is absent. PaintSelf
 * hands the name band to DrawTrackName, which centres the band, shortens the name to its width and
 * then draws it.
 */
#include "TrackHeaderView.h"
#include <algorithm>
#include "EditorController.h"
#include "SelectionEditor.h"
#include "TimelineFonts.h"
#include "TrackColorIDs.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

TrackHeaderView::TrackHeaderView(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track,
                                 TrackView* row, bool audioView)
    : ZAF::SubView(row), mStack(stack), mTrack(std::move(track)), mRow(row), mAudioView(audioView) {}

TrackHeaderView::~TrackHeaderView() = default;

std::int32_t TrackHeaderView::GetDefaultWidth() { return static_cast<std::int32_t>(50 * ZAF::GetViewScaleFactor()); }

void TrackHeaderView::RefreshTrackTypeViewArea() {
    // Without a row, the stack given to the constructor stays in use.
    if (mRow) mStack = mRow->GetTrackTypeViewArea();
}

void TrackHeaderView::NotifySelectionChanged() {
    if (mRow && mRow->GetEditorController()) mRow->GetEditorController()->GetSelectionEditor().NotifySelectionChanged();
}

void TrackHeaderView::InvalidateWithTrackArea() {
    Invalidate();
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RequestRefresh();
}

void TrackHeaderView::InvalidateRectWithTrackArea(const ZAF::Rect& rect) {
    InvalidateRect(rect);
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->SetRefreshState(3);
}

Utf16String TrackHeaderView::GetTrackName() const { return mTrack ? mTrack->GetName() : Utf16String(); }

Utf16String TrackHeaderView::ShortenedName(Utf16String name, const ZAF::Font& font, int width) {
    // For example, "Video 1" becomes "Vid...", then "Vi...", then "V...", where the length of 4
    // ends the loop even if the text is still too wide.
    while (font.StringWidth(name) > static_cast<float>(width) && name.size() >= 5) {
        name.resize(name.size() - 4);
        name += u"...";
    }
    return name;
}

ZAF::Rect TrackHeaderView::CentredNameRect(const ZAF::Rect& rect, const ZAF::Font& font) {
    // A rect 17 high and a font 12 high give an offset of 2 at top and bottom, leaving 13. A font
    // taller than the rect gives 0, so the rect never grows.
    const int offset = std::max(0, (rect.Height() - static_cast<int>(font.Height())) / 2);
    return ZAF::Rect{rect.left, rect.top + offset, rect.right, rect.bottom - offset};
}

void TrackHeaderView::DrawTrackName(ZAF::DC& dc, const ZAF::Rect& rect, const ZAF::Color& color) const {
    const ZAF::Font font = GetTimelineFont(2);
    const ZAF::Rect r = CentredNameRect(rect, font);
    if (r.IsEmpty()) return;
    dc.DrawString(font, r, ShortenedName(GetTrackName(), font, r.Width()), color, ZAF::TextAlign::kLeft,
                  ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kEnd);
}

void TrackHeaderView::DrawImage(ZAF::DC& dc, const ZAF::Rect& rect, const ZAF::Bitmap& image) const {
    dc.DrawImage(image, rect.TopLeft(), 1.0f);
}

void TrackHeaderView::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    // The background goes first because the edge lines are drawn over it.
    dc.FillRect(client, TrackColor(kColorTrackHeaderNormalBack));
    dc.FillRect(ZAF::Rect::FromXYWH(0, 0, client.Width(), 1), TrackColor(kColorTrackHeaderTopEdge));
    dc.FillRect(ZAF::Rect::FromXYWH(0, client.Height() - 1, client.Width(), 1), TrackColor(kColorTrackDividerNormal));
    // The name stays in a band at most 16 pixels high at the top, however tall the row is.
    DrawTrackName(dc, ZAF::Rect{client.left + 4, client.top + 1, client.right - 4, std::min(client.bottom - 1, client.top + 17)},
                  TrackColor(kColorTrackHeaderText));
}

}  // namespace Vantrel
