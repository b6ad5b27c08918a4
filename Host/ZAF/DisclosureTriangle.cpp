/*
 * Shows a small triangle, pointing down when open and right when closed, that a click flips. A
 * press captures the mouse, and the release toggles only inside the view. Changes go through
 * SetState, which repaints and, if asked, broadcasts on the station that lives as long as the
 * view.
 */
#include "ZAF/DisclosureTriangle.h"
#include <cmath>
#include "HostPolicy.h"
#include "ZAF/ControlMessages.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/utility/Localizer.h"

namespace ZAF {

DisclosureTriangle::DisclosureTriangle(SubView* parent)
    : SubView(parent), mStation(qorcore::messaging::RegisterUniqueStation("zaf.triangle")) {}

DisclosureTriangle::~DisclosureTriangle() { qorcore::messaging::DisposeStation(mStation); }

Size DisclosureTriangle::DefaultSize() {
    // At scale 1.5 the side is 16.5, rounded to 17.
    const int side = static_cast<int>(std::lround(11 * GetViewScaleFactor()));
    return Size{side, side};
}

bool DisclosureTriangle::CreateTriangle(const Point& at) {
    return Create(Rect::FromPointSize(at, DefaultSize()), true);
}

void DisclosureTriangle::SetState(bool open, bool notify) {
    // Setting the current state again sends no message, so a listener may echo the value back
    // without a loop.
    if (mOpen == open) return;
    mOpen = open;
    Invalidate();
    if (notify) {
        DisclosureTriangleStateChangedMessage m;
        m.open = open;
        qorcore::messaging::BroadcastMessage(mStation, m);
    }
}

Utf16String DisclosureTriangle::GetToolTipText() const {
    return mToolTip.empty() ? Utf16String() : qorcore::utility::Localize(mToolTip);
}

void DisclosureTriangle::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    if (mBack.a != 0) dc.FillRect(c, mBack);
    const Color ink = PolicyColor(host::policy::kMenuTextColor);
    const int w = c.Width(), h = c.Height();
    if (mOpen) {
        // In an 11 by 11 view the corners are (1, 2), (10, 2) and (5, 8).
        dc.FillPolygon({Point{1, h / 4}, Point{w - 1, h / 4}, Point{w / 2, h * 3 / 4}}, ink);
    } else {
        dc.FillPolygon({Point{w / 4, 1}, Point{w * 3 / 4, h / 2}, Point{w / 4, h - 1}}, ink);
    }
}

bool DisclosureTriangle::LeftButtonDownSelf(const Point&, const KeyModifiers&) {
    mPressed = true;
    CaptureMouse();
    return true;
}

bool DisclosureTriangle::LeftButtonUpSelf(const Point& p, const KeyModifiers&) {
    if (!mPressed) return true;
    // Press and capture end before SetState broadcasts, so listeners run with the click already
    // over.
    mPressed = false;
    ReleaseMouse();
    if (ClientRect().Contains(p)) SetState(!mOpen, true);
    return true;
}

}  // namespace ZAF
