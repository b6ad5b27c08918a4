/*
 * Lays out and paints a box with a heading, lines of text and two buttons, and turns clicks on the
 * buttons into handler calls. Show measures the current texts, works out a rectangle in the corner
 * of the target window and gives it to the WorkflowOverlay that hosts the view. The setters store
 * their value and go through Refresh, so a visible window is measured and placed again at once.
 * Painting and hit testing use the same button rectangles, derived from the view's size.
 */
#include "LD/InfoWindow.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "LD/WorkflowOverlay.h"
#include "ZAF/ColorManager.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/FontManager.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/OverlayStyle.h"
#include "ZAF/SubView.h"

namespace LD {

namespace {

constexpr int kMinWidth = 240;
constexpr int kMaxWidth = 420;
constexpr int kButtonWidth = 64;
constexpr int kMargin = 12;
using namespace ZAF::overlaystyle;

// Two line feeds in a row give an empty line between them, and an empty text gives one empty line,
// so Show reserves the height of at least one line.
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(u'\n', from);
        lines.push_back(text.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
        if (at == std::u16string::npos) break;
        from = at + 1;
    }
    return lines;
}

}  // namespace

class InfoWindow::View : public ZAF::SubView {
public:
    explicit View(InfoWindow& owner) : mOwner(owner) {}
    void PaintSelf(ZAF::DC& dc) override {
        const ZAF::Rect all = ZAF::Rect::FromXYWH(0, 0, GetSize().width, GetSize().height);
        dc.FillRect(all, kFill);
        const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
        dc.FrameRect(all, ZAF::Color{c.red, c.green, c.blue, 255}, 2);
        const ZAF::Font heading = HeadingFont();
        const ZAF::Font text = TextFont();
        int y = kPadding;
        dc.DrawText(heading, ZAF::Point{kPadding, y}, mOwner.mHeading, kInk);
        // This gap of 4 and the line heights must match the sum in Show, or the text would run
        // into the buttons.
        y += LineHeight(heading) + 4;
        for (const std::u16string& line : Lines(mOwner.mText)) {
            dc.DrawText(text, ZAF::Point{kPadding, y}, line, kInk);
            y += LineHeight(text);
        }
        DrawButton(dc, mOwner.BackButtonRect(), u"Back", mOwner.mBackEnabled);
        if (mOwner.mNextVisible) DrawButton(dc, mOwner.NextButtonRect(), u"Next", mOwner.mNextEnabled);
    }
    // The visible flag is tested as well as the enabled one, because a hidden Next button still
    // has a rectangle.
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) override {
        // The handlers may hide this window: copy before calling.
        if (mOwner.mNextVisible && mOwner.mNextEnabled && mOwner.NextButtonRect().Contains(p)) {
            if (auto next = mOwner.mOnNext) next();
        } else if (mOwner.mBackEnabled && mOwner.BackButtonRect().Contains(p)) {
            if (auto back = mOwner.mOnBack) back();
        }
        return true;
    }

private:
    InfoWindow& mOwner;
};

InfoWindow::InfoWindow() : mOverlay(std::make_unique<WorkflowOverlay>(std::make_unique<View>(*this))) {}

InfoWindow::~InfoWindow() = default;

void InfoWindow::SetHeading(const std::u16string& heading) {
    mHeading = heading;
    Refresh();
}
void InfoWindow::SetText(const std::u16string& text) {
    mText = text;
    Refresh();
}
void InfoWindow::EnableBackButton(bool enabled) {
    mBackEnabled = enabled;
    Refresh();
}
void InfoWindow::SetNextButtonState(bool enabled, bool visible) {
    mNextEnabled = enabled;
    mNextVisible = visible;
    Refresh();
}

void InfoWindow::Reset() {
    mHeading.clear();
    mText.clear();
    mBackEnabled = mNextEnabled = mNextVisible = false;
    Refresh();
}

void InfoWindow::SetHandlers(std::function<void()> next, std::function<void()> back) {
    mOnNext = std::move(next);
    mOnBack = std::move(back);
}

void InfoWindow::Show(const ZAF::Point& screenPoint) {
    mAnchor = screenPoint;
    const ZAF::Font heading = HeadingFont();
    const ZAF::Font text = TextFont();
    int width = static_cast<int>(std::ceil(heading.StringWidth(mHeading)));
    const std::vector<std::u16string> lines = Lines(mText);
    for (const auto& line : lines) width = std::max(width, static_cast<int>(std::ceil(text.StringWidth(line))));
    width = std::clamp(width + 2 * kPadding, kMinWidth, kMaxWidth);
    const int height = kPadding + LineHeight(heading) + 4 + LineHeight(text) * static_cast<int>(lines.size()) + kPadding +
                       kButtonHeight + kPadding;
    // The bottom right corner of the window, above its scroll bar.
    const ZAF::Rect window = WorkflowOverlay::WindowRectAt(screenPoint);
    // With a window whose right edge is at 1000, the box ends at 1000 - 12 - 16 = 972. Without a
    // window area, it starts at the given point.
    const int right = window.Width() > 0 ? window.right - kMargin - 16 : screenPoint.x + width;
    const int bottom = window.Height() > 0 ? window.bottom - kMargin - 16 : screenPoint.y + height;
    // When the box is taller than the room above its bottom edge, it starts at the window's top,
    // which keeps the heading in view.
    mOverlay->Place(ZAF::Rect::FromXYWH(right - width, std::max(window.top, bottom - height), width, height));
}

void InfoWindow::Hide() { mOverlay->Remove(); }

bool InfoWindow::IsShown() const { return mOverlay->IsPlaced(); }

// Show measures anew and picks the window by the stored anchor. While hidden, changes wait for the
// next Show.
void InfoWindow::Refresh() {
    if (IsShown()) Show(mAnchor);
}

// In the view's own coordinates, counted back from its bottom right corner. Without a placed view
// there is no size to count from, so the screen getters test IsShown first.
ZAF::Rect InfoWindow::NextButtonRect() const {
    const ZAF::Size size = mOverlay->IsPlaced() ? mOverlay->View().GetSize() : ZAF::Size{};
    return ZAF::Rect::FromXYWH(size.width - kPadding - kButtonWidth, size.height - kPadding - kButtonHeight, kButtonWidth,
                               kButtonHeight);
}

ZAF::Rect InfoWindow::BackButtonRect() const {
    const ZAF::Rect next = NextButtonRect();
    return ZAF::Rect::FromXYWH(next.left - kPadding - kButtonWidth, next.top, kButtonWidth, kButtonHeight);
}

ZAF::Rect InfoWindow::GetScreenBounds() const {
    if (!IsShown()) return ZAF::Rect{};
    const auto& view = mOverlay->View();
    return view.ClientToScreen(view.ClientRect());
}

ZAF::Rect InfoWindow::GetNextButtonScreenRect() const {
    if (!IsShown()) return ZAF::Rect{};
    return mOverlay->View().ClientToScreen(NextButtonRect());
}

ZAF::Rect InfoWindow::GetBackButtonScreenRect() const {
    if (!IsShown()) return ZAF::Rect{};
    return mOverlay->View().ClientToScreen(BackButtonRect());
}

}  // namespace LD
