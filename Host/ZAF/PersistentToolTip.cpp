#include "ZAF/PersistentToolTip.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "ZAF/Color.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/SubView.h"

namespace ZAF {

namespace {

constexpr int kPadding = 3;
const Color kFill{255, 255, 225, 255};
const Color kFrame{90, 90, 90, 255};
const Color kInk{0, 0, 0, 255};

Font ToolTipFont() { return Font("Sans", 11.0f); }

std::vector<Utf16String> Lines(const Utf16String& text, bool multiLine) {
    std::vector<Utf16String> lines;
    if (!multiLine) {
        lines.push_back(text);
        return lines;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(PersistentToolTip::endOfLine, from);
        lines.push_back(text.substr(from, at == Utf16String::npos ? Utf16String::npos : at - from));
        if (at == Utf16String::npos) break;
        from = at + 1;
    }
    return lines;
}

}  // namespace

// The box: a child of the top-level window, last in its list so that it paints over the rest.
class PersistentToolTip::Box : public SubView {
public:
    Box(SubView* window, const PersistentToolTip& owner) : SubView(window), mOwner(owner) {}
    void PaintSelf(DC& dc) override {
        const Rect all = Rect::FromXYWH(0, 0, GetSize().width, GetSize().height);
        dc.FillRect(all, kFill);
        dc.FrameRect(all, kFrame);
        const Font font = ToolTipFont();
        const int lineHeight = static_cast<int>(std::ceil(font.Height()));
        int y = kPadding;
        for (const Utf16String& line : Lines(mOwner.GetText(), mOwner.IsMultiLine())) {
            dc.DrawText(font, Point{kPadding, y}, line, kInk);
            y += lineHeight;
        }
    }
private:
    const PersistentToolTip& mOwner;
};

PersistentToolTip::PersistentToolTip(SubView* parent) : mParent(parent) {}

PersistentToolTip::~PersistentToolTip() { Destroy(); }

bool PersistentToolTip::Create(SubView* view) {
    if (mBox) return true;
    SubView* host = view != nullptr ? view : mParent;
    if (host == nullptr || !host->IsCreated()) return false;
    SubView* window = host->GetTopLevel();
    mBox = std::make_unique<Box>(window, *this);
    Place();
    return true;
}

void PersistentToolTip::Destroy() {
    if (!mBox) return;
    mBox->Invalidate();
    mBox->Destroy();
    mBox.reset();
}

void PersistentToolTip::SetLocation(const Point& screenPoint) {
    mLocation = screenPoint;
    Place();
}

void PersistentToolTip::SetMultiLine(bool multiLine) {
    mMultiLine = multiLine;
    Place();
}

void PersistentToolTip::SetText(const Utf16String& text) {
    mText = text;
    Place();
}

void PersistentToolTip::Place() {
    if (!mBox) return;
    const Font font = ToolTipFont();
    float width = 0.0f;
    const std::vector<Utf16String> lines = Lines(mText, mMultiLine);
    for (const Utf16String& line : lines) width = std::max(width, font.StringWidth(line));
    const int w = static_cast<int>(std::ceil(width)) + 2 * kPadding;
    const int h = static_cast<int>(std::ceil(font.Height())) * static_cast<int>(lines.size()) + 2 * kPadding;
    SubView* window = mBox->GetParent();
    const Point at = window->ScreenToClient(mLocation);
    const Rect bounds = Rect::FromXYWH(at.x, at.y, w, h);
    if (!mBox->IsCreated()) {
        mBox->Create(bounds, true);
    } else {
        mBox->Invalidate();
        mBox->SetBounds(bounds);
    }
    mBox->Invalidate();
}

}  // namespace ZAF
