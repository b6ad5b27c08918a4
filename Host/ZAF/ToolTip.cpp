/*
 * Shows one box of text at a time as a child of the target view's top-level window. Show measures
 * the text, keeps the box inside the window and hands a new TipView to the static pointer in
 * Current; Hide destroys the view and empties that pointer, and ShownText reads through it. Show
 * and PaintSelf must use the same font, line splitting and margins, or the text no longer fits the
 * box.
 */
#include "ZAF/ToolTip.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "HostPolicy.h"
#include "ZAF/Font.h"
#include "ZAF/FontManager.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/SubView.h"

namespace ZAF {
namespace {

// The result has at least one line, even for empty text, and a final \n adds an empty one. A \r is
// dropped wherever it stands.
std::vector<Utf16String> Lines(const Utf16String& text) {
    std::vector<Utf16String> lines(1);
    for (char16_t c : text) {
        if (c == u'\n') lines.emplace_back();
        else if (c != u'\r') lines.back().push_back(c);
    }
    return lines;
}

class TipView : public SubView {
public:
    TipView(SubView* window, Utf16String text) : SubView(window), mText(std::move(text)) { SetName("tool tip"); }
    void PaintSelf(DC& dc) override {
        const Font font = FontManager::GetFont(GDIObjectID("fonts.kel.normal"));
        const Rect c = ClientRect();
        dc.FillRect(c, PolicyColor(host::policy::kMenuBackColor));
        dc.FrameRect(c, PolicyColor(host::policy::kMenuBorderColor));
        const int lineHeight = static_cast<int>(std::ceil(font.Height()));
        int y = 3;
        for (const Utf16String& line : Lines(mText)) {
            dc.DrawString(font, Rect{4, y, c.right - 4, y + lineHeight}, line, PolicyColor(host::policy::kMenuTextColor),
                          TextAlign::kLeft, TextVAlign::kCenter, TextTruncation::kNone);
            y += lineHeight;
        }
    }
    const Utf16String& Text() const { return mText; }

private:
    Utf16String mText;
};

std::unique_ptr<TipView>& Current() {
    static std::unique_ptr<TipView> tip;
    return tip;
}

}  // namespace

void ToolTip::Show(SubView& view, const Point& at, const Utf16String& text) {
    // Comes before the checks, so empty text or a view not yet created still takes down the old
    // tip.
    Hide();
    if (text.empty() || !view.IsCreated()) return;
    SubView* window = view.GetTopLevel();
    const Font font = FontManager::GetFont(GDIObjectID("fonts.kel.normal"));
    int width = 0;
    const auto lines = Lines(text);
    for (const Utf16String& line : lines) width = std::max(width, static_cast<int>(std::ceil(font.StringWidth(line))));
    // The 4 pixel margins that PaintSelf leaves at each side; the 6 in the height are its 3 above
    // and below.
    width += 8;
    const int height = static_cast<int>(std::ceil(font.Height())) * static_cast<int>(lines.size()) + 6;
    Point p = view.ClientToWindow(at) + Point{8, 16};
    const Size room = window->GetSize();
    // In a window 300 wide, a tip 100 wide at 250 moves to 200. The outer max wins, so a tip wider
    // than the window starts at 0 and is cut at the right.
    p.x = std::max(0, std::min(p.x, room.width - width));
    p.y = std::max(0, std::min(p.y, room.height - height));
    auto tip = std::make_unique<TipView>(window, text);
    tip->Create(Rect::FromXYWH(p.x, p.y, width, height), true);
    Current() = std::move(tip);
}

void ToolTip::Hide() {
    auto& tip = Current();
    if (!tip) return;
    if (tip->IsCreated()) {
        // Has to run while the view is still created, hence before Destroy.
        tip->Invalidate();
        tip->Destroy();
    }
    tip.reset();
}

Utf16String ToolTip::ShownText() { return Current() ? Current()->Text() : Utf16String(); }

}  // namespace ZAF
