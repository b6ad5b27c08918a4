#include "MarkerButton.h"
#include "ResourceModule.h"
#include "TimelineView.h"
#include "TimelineViewSupport.h"
#include "ZoomSliderArea.h"

// The timeline view: the bottom row. Left of the scroll bar sit the marker button (a click sets
// a sequence marker at the playhead, or edits the one there) and the zoom slider with its zoom
// out and zoom in buttons.
namespace Vantrel {

using namespace timelineview;

namespace {

constexpr int kMarkerButtonWidth = 20;
constexpr int kZoomSliderAreaWidth = 140;

ZAF::Bitmap PanelImage(const char* name) {
    return ZAF::Bitmap::LoadBitmapW(GetResourceModule(), qorcore::utility::ImmutableString(name));
}

}  // namespace

void TimelineView::CreateBottomRow() {
    mZoomSliderArea = std::make_shared<ZoomSliderArea>(this, mZoomLimiter);
    mZoomSliderArea->SetNotifier(mNotifier.get());
    const int s = ZAF::ScrollBar::GetDefaultSize();
    mZoomSliderArea->Create(ZAF::Rect::FromXYWH(0, 0, Scaled(kZoomSliderAreaWidth), s));
    mZoomSliderArea->Show(true);

    mMarkerButton = std::make_shared<MarkerButton>(this, FourCC("SSMU"));
    ZAF::ThemeButton::Info info;
    info.normal = PanelImage("P_Marker_N.png");
    info.rollover = PanelImage("P_Marker_S.png");
    info.toolTip = "$$$/Handlers/Timeline/MarkerButtonTip=Set Sequence Marker";
    info.background = mZoomSliderArea.get();  // the row's one background colour
    info.autoCenterImage = true;
    mMarkerButton->CreateThemeButton(info, ZAF::Rect::FromXYWH(0, 0, 0, 0));
    mMarkerButton->SetRolloverBorder(ZAF::Color{47, 47, 47, 255}, 1);
    mMarkerButton->Show(true);
}

void TimelineView::DestroyBottomRow() {
    // The button first: the slider area paints its background.
    if (mMarkerButton) {
        mMarkerButton->Destroy();
        mMarkerButton.reset();
    }
    if (mZoomSliderArea) {
        mZoomSliderArea->Destroy();
        mZoomSliderArea.reset();
    }
}

ZAF::Rect TimelineView::LayOutBottomRow() {
    const ZAF::Rect c = ClientRect();
    const int s = ZAF::ScrollBar::GetDefaultSize();
    const int top = c.top + c.Height() - s;
    // A narrow view gives the scroll bar what is left, down to nothing.
    const int room = std::max(0, c.Width() - s);
    const int marker = std::min(Scaled(kMarkerButtonWidth), room);
    const int zoom = std::min(Scaled(kZoomSliderAreaWidth), room - marker);
    if (mMarkerButton) mMarkerButton->SetBounds(ZAF::Rect::FromXYWH(c.left, top, marker, s));
    if (mZoomSliderArea) {
        mZoomSliderArea->SetBounds(ZAF::Rect::FromXYWH(c.left + marker, top, zoom, s));
        mZoomSliderArea->Relayout();
        // Placing shows every control again; a disabled area keeps its buttons hidden.
        mZoomSliderArea->Enable(mZoomSliderArea->IsEnabled());
    }
    return ZAF::Rect::FromXYWH(c.left + marker + zoom, top, room - marker - zoom, s);
}

void TimelineView::BindZoomSlider(const InterfaceRef<TK::ISequence>& sequence) {
    if (!mZoomSliderArea) return;
    mZoomSliderArea->SetSequence(InterfaceRef<qorcore::classref::Unknown>(sequence));
    mZoomSliderArea->Enable(static_cast<bool>(sequence));
    UpdateZoomSlider();
}

void TimelineView::UpdateZoomSlider() {
    // The thumb being dragged is where the user holds it; the zoom follows it, not the reverse.
    if (!mZoomSliderArea || mZoomSliderArea->GetSlider().IsDragging() || !IsUsableZoom(mTimePerPixel)) return;
    mZoomSliderArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel);
}

}  // namespace Vantrel
