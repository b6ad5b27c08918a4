// Clip markers: the marker image at each marker of a clip that lies in its used media, with
// the marker's number under it.
#include <algorithm>
#include <cmath>
#include <sstream>
#include "QV/MarkerActions.h"
#include "RL/ITimeTransform.h"
#include "TK/IClip.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/IMarkers.h"
#include "TrackContentView.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

std::int32_t Scaled(double pixels) { return static_cast<std::int32_t>(std::lround(ZAF::GetScaleFactor() * pixels)); }

}  // namespace

std::int32_t TrackContentView::MarkerImageWidth() { return Scaled(10.0); }
std::int32_t TrackContentView::MarkerImageHeight() { return Scaled(14.0); }
std::int32_t TrackContentView::DigitHeight() { return Scaled(9.0); }

bool TrackContentView::HasText(const Utf16String& text) { return !text.empty(); }

void TrackContentView::DrawClipMarkers(ZAF::DC& dc, ItemRef item, const ZAF::Rect& rect, std::int32_t extra) {
    if (!dc.IsValid()) return;
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) return;
    const auto child = clipItem->GetChildClip();
    // A nested sequence's own markers first, then the clip's.
    const auto master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
    // The clip's own set is drawn after this one, so its images cover the nested ones where the
    // two overlap.
    if (const MarkersRef inner = master ? master->GetNestedMarkers() : MarkersRef(); inner && inner->GetMarkerCount() > 0)
        DrawMarkerSet(true, inner, dc, item, rect, extra);
    // The owner is empty when there is no child clip or its clip has no markers interface; the
    // nested markers drawn above stay in that case.
    const InterfaceRef<TK::IMarkerOwner> owner(child ? child->GetClip() : InterfaceRef<TK::IClip>());
    if (!owner) return;
    DrawMarkerSet(false, owner->GetMarkers(), dc, item, rect, extra);
}

void TrackContentView::DrawMarkerSet(bool nested, MarkersRef markers, ZAF::DC& dc, ItemRef item, const ZAF::Rect& rect, std::int32_t) {
    if (!dc.IsValid() || !item) return;
    const InterfaceRef<TK::IClip> clip(item);
    const InterfaceRef<RL::ITimeTransform> transform(item);
    // These exits, like the one for an empty box below, come before the DC state is saved, so
    // there is nothing to restore on them.
    if (!clip || !transform || QV::MarkerActions::GetNumberOfMarkers(markers) == 0) return;
    const ContentPixelGrid grid = Grid();
    const int itemLeft = grid.XOf(item->GetStart());
    const int itemRight = grid.XOf(item->GetEnd());
    ZAF::Rect box = rect;
    // Limits drawing to the part of the item inside rect: a rect from 100 to 300 and an item from
    // 150 to 400 give 150 to 300.
    box.left = std::max(box.left, itemLeft);
    box.right = std::min(box.right, itemRight);
    if (box.right <= box.left) return;
    const ZAF::DC::State saved = dc.GetState();
    // Intersecting keeps the clip box the caller had set; a marker image near the item's edge is
    // cut off there instead of running into its neighbour.
    dc.SetClipBox(dc.GetClipBox().Intersect(box));
    const ZAF::Bitmap& image = nested ? mNestedMarkerImage : mMarkerImage;
    const TickTime in = clip->GetInPoint();
    const TickTime out = clip->GetOutPoint();
    for (const auto& marker : QV::MarkerActions::GetMarkers(markers)) {
        // Marker times are in the clip's media time, the same scale as the in and out points. Both
        // ends count, so a marker exactly on the out point is drawn.
        const TickTime t = QV::MarkerActions::GetTime(marker);
        // Only the used media; through speed and reverse, where the playhead plays it.
        if (t < in || t > out) continue;
        // ReverseMap turns the media time into an offset within the item; adding the item's start
        // gives the sequence time that the grid can place.
        const TickTime s = item->GetStart() + transform->ReverseMap(t, false);
        // Centres the image on the marker's time: with an image 10 wide and the time at pixel 200,
        // x is 195.
        const int x = grid.XOf(s) - MarkerImageWidth() / 2;
        // Leaves one pixel free under the image: a rect with top 0 and height 40 and an image 14
        // high give y 25, so the image ends at 39.
        const int y = rect.top + rect.Height() - 1 - MarkerImageHeight();
        if (image.IsValid()) dc.DrawImage(image, ZAF::Rect::FromXYWH(x, y, MarkerImageWidth(), MarkerImageHeight()), 1.0f);
        const Utf16String name = marker->GetName();
        if (HasText(name)) DrawMarkerNumber(dc, name, x, rect.top + rect.Height());
    }
    dc.RestoreState(saved);
}

void TrackContentView::DrawMarkerNumber(ZAF::DC& dc, const Utf16String& text, std::int32_t x, std::int32_t bottom) {
    std::istringstream in(qorcore::utility::Utf16ToUtf8(text));
    // Reads a leading whole number from the name: "12 intro" gives 12. A name that doesn't start
    // with a number, or one too large for the type, fails to read and is shown as 0.
    long long number = 0;
    if (!(in >> number)) number = 0;
    // Only the digit images 0 to 9 exist: numbers outside 0 to 99 show none.
    if (number < 0 || number > 99) return;
    const int y = bottom - DigitHeight() - 1;
    auto digit = [&](long long d, int at) {
        const auto i = static_cast<std::size_t>(d);
        if (i < mDigitImages.size() && mDigitImages[i].IsValid()) dc.DrawImage(mDigitImages[i], ZAF::Point{at, y}, 1.0f);
    };
    // Spacing depends on the digit count: 7 goes at x + 3, while 42 puts its 2 at x + 5 and then
    // its 4 at x + 1, so the tens digit lies on top if the images overlap.
    if (number < 10) {
        digit(number, x + 3);
    } else {
        digit(number % 10, x + 5);
        digit(number / 10, x + 1);
    }
}

}  // namespace Vantrel
