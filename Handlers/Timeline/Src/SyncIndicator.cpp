/*
 * Formats and draws a small badge from values fixed at construction. BuildLabel turns the offset
 * into text, GetBounds measures that text to size the badge, and Paint uses both, so a badge
 * without a label has empty bounds and draws nothing. The label is built anew on each call rather
 * than stored. Only MouseDown changes the object afterwards.
 */
#include "SyncIndicator.h"
#include <algorithm>
#include <cmath>
#include "KEL/Timecode.h"
#include "TimelineColors.h"
#include "TimelineFonts.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/utility/Localizer.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qormediatypes::TickTime;

namespace {

// The height follows the display scale, 24 pixels at a factor of 1.5, while the outline offsets in
// Paint are fixed pixel counts.
std::int32_t BadgeHeight() { return static_cast<std::int32_t>(std::lround(ZAF::GetScaleFactor() * 16.0f)); }

// The part of r inside the x range of clip; empty when nothing is left.
ZAF::Rect ClipX(ZAF::Rect r, const ZAF::Rect& clip) {
    // When the ranges do not overlap, right ends up left of left, so callers test for a width
    // below 1 rather than for zero.
    r.left = std::max(r.left, clip.left);
    r.right = std::min(r.right, clip.right);
    return r;
}

}  // namespace

SyncIndicator::SyncIndicator(qorcore::classref::InterfaceRef<TK::ITrackItem> item, bool isAnchor, TrackContentView* owner,
                             const ZAF::Rect& rect, TickTime offset, std::int32_t timeDisplay, qormediatypes::FrameRate frameRate)
    : mItem(std::move(item)), mIsAnchor(isAnchor), mOwner(owner), mRect(rect), mOffset(offset), mTimeDisplay(timeDisplay),
      mFrameRate(frameRate), mModifiers(qorui::utility::GetCurrentModKeys()) {}

SyncIndicator::~SyncIndicator() = default;

bool SyncIndicator::BuildLabel(Utf16String& text) const {
    text.clear();
    if (mIsAnchor) {
        text = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedAnchorString=+/-");
        return true;
    }
    if (mOffset == qormediatypes::kTime_Zero) return false;
    const TickTime magnitude = mOffset < qormediatypes::kTime_Zero ? qormediatypes::kTime_Zero - mOffset : mOffset;
    // The magnitude is formatted without a sign, which is added last, after the leading zeros are
    // gone.
    std::string s = KEL::Timecode::ToString(magnitude, mFrameRate, mTimeDisplay);
    if (s.empty()) return false;
    // From the first significant digit on.
    const std::size_t first = s.find_first_of("123456789");
    // "00:00:01:12" becomes "1:12". A text with no digit from 1 to 9 becomes empty.
    s = first == std::string::npos ? std::string() : s.substr(first);
    // These prefixes must follow the stripping, which would remove their zero again.
    if (mTimeDisplay == 200) s = "0:" + s;
    else if (mTimeDisplay == 201) s = "0." + s;
    // The sign is the reverse of the stored offset: a negative offset is shown with "+", a
    // positive one with "-".
    s = (mOffset < qormediatypes::kTime_Zero ? "+" : "-") + s;
    text = qorcore::utility::Utf8ToUtf16(s);
    return true;
}

void SyncIndicator::GetBounds(ZAF::Rect& bounds) const {
    bounds = ZAF::Rect{};
    Utf16String label;
    if (mRect.Width() < 1 || !BuildLabel(label)) return;
    // The extra 5 pixels are the ones Paint takes off again for its text rectangle. The label
    // alone sets the width, so the badge may be wider than mRect.
    const std::int32_t width = static_cast<std::int32_t>(std::ceil(GetTimelineFont(4).StringWidth(label))) + 5;
    const std::int32_t h = BadgeHeight();
    std::int32_t y = mRect.top, height = mRect.Height();
    if (height > h) {
        const std::int32_t excess = height - h;
        // An odd excess is rounded up: with a height of 31 and a badge of 16 the excess is 15, so
        // 8 pixels lie above and 7 below.
        y += (excess + excess % 2) / 2;
        height = h;
    }
    bounds = ZAF::Rect::FromXYWH(mRect.left, y, width, height);
}

void SyncIndicator::Paint(ZAF::DC& dc, const ZAF::Rect& clip, bool inverted) const {
    ZAF::Rect b;
    GetBounds(b);
    if (b.Width() < 1 || !dc.IsValid()) return;
    const auto color = [&](std::int32_t id) {
        const auto c = GetTimelineColor(id);
        return inverted ? ZAF::Color{static_cast<std::uint8_t>(255 - c.red), static_cast<std::uint8_t>(255 - c.green),
                                     static_cast<std::uint8_t>(255 - c.blue), 255}
                        : ZAF::Color{c.red, c.green, c.blue, 255};
    };
    const auto fill = [&](int x, int y, int w, int h, const ZAF::Color& c) {
        const ZAF::Rect r = ClipX(ZAF::Rect::FromXYWH(x, y, w, h), clip);
        if (r.Width() > 0 && r.Height() > 0) dc.FillRect(r, c);
    };
    const ZAF::Color back = color(5026), frame = color(5025), text = color(5024);
    const int x = b.left, y = b.top, w = b.Width(), h = b.Height();
    // The background goes first because the outline and the filled left corners are drawn over its
    // edges.
    fill(x + 1, y + 1, w - 2, h - 2, back);
    fill(x + 5, y, w - 7, 1, frame);
    fill(x + 5, y + h - 1, w - 7, 1, frame);
    fill(x + w - 2, y + 1, 2, 1, frame);
    fill(x + w - 2, y + h - 2, 2, 1, frame);
    fill(x + w - 1, y + 2, 1, h - 4, frame);
    // Fills the left corners with rows of 5, 4, 3 and 2 pixels, from the top and bottom edges
    // inwards. The left edge then covers the rows between them.
    for (int i = 0; i <= 3; ++i) {
        fill(x, y + i, 5 - i, 1, frame);
        fill(x, y + h - 1 - i, 5 - i, 1, frame);
    }
    fill(x, y + 4, 1, h - 8, frame);
    const ZAF::Rect textRect = ZAF::Rect::FromXYWH(x + 2, y + 1, w - 5, h - 2);
    if (textRect.Width() < 1) return;
    Utf16String label;
    if (BuildLabel(label)) DrawLabel(dc, textRect, clip, label, text);
}

void SyncIndicator::DrawLabel(ZAF::DC& dc, ZAF::Rect textRect, const ZAF::Rect& clip, const Utf16String& text, const ZAF::Color& color) const {
    const ZAF::Font font = GetTimelineFont(4);
    // The lower limit of 0 keeps a font taller than the rectangle from enlarging it.
    const int d = std::max(static_cast<int>((textRect.Height() - font.Height()) / 2), 0);
    textRect.top += d;
    textRect.bottom -= d;
    textRect = ClipX(textRect, clip);
    if (textRect.Width() < 1) return;
    dc.DrawString(font, textRect, text, color, ZAF::TextAlign::kLeft, ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kEnd, true,
                  ZAF::Color{10, 10, 10, 255}, 1.0f, 1.0f, 90);
}

bool SyncIndicator::MouseDown(std::int32_t, const ZAF::Point& screenPoint, ZAF::KeyModifiers modifiers,
                              qorcore::classref::InterfaceRef<TK::ISequence> sequence) {
    mClickPoint = screenPoint;
    mModifiers = modifiers;
    // The parameter is passed by value, so this drops only the call's own reference.
    sequence.Reset();
    return false;
}

}  // namespace Vantrel
