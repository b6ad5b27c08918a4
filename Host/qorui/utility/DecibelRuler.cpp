/*
 * Converts between fader positions and pixels with one linear formula and draws a dB scale from
 * it. GetTicks sends the fixed dB values through the translator and keeps those whose position
 * lies within the value range; Draw paints these ticks and fits labels beside them. Ticks are
 * worked out anew at each Draw, so a changed range shows at the next one.
 */
#include "qorui/utility/DecibelRuler.h"
#include <cmath>
#include <cstdio>
#include "ZAF/DC.h"

namespace qorui::utility {

namespace {

// Round dB values of the scale, from the top down: labelled ones and the ticks between.
constexpr double kMajorDb[] = {6, 3, 0, -3, -6, -10, -20, -30, -40, -60, -80};
constexpr double kMinorDb[] = {-1, -2, -4, -5, -8, -15, -25, -35, -50, -70};

const ZAF::Color kTickColor{10, 10, 10, 255};

}  // namespace

// mFont reads the size from mDescription, not from the moved-from parameter. This works because
// mDescription is declared before mFont and so is initialised first.
DecibelRuler::DecibelRuler(Description description)
    : mDescription(std::move(description)), mFont(ZAF::Font().GetFamily(), mDescription.fontSize) {}

void DecibelRuler::SetPixelRange(int first, int second) { mDescription.pixelRange = {first, second}; }

void DecibelRuler::SetValueRange(double first, double second) { mDescription.valueRange = {first, second}; }

int DecibelRuler::GetPixelFromValue(double value) const {
    const auto [v1, v2] = mDescription.valueRange;
    const auto [p1, p2] = mDescription.pixelRange;
    if (v1 == v2 || !std::isfinite(value)) return p1;
    return p1 + static_cast<int>(std::lround((value - v1) / (v2 - v1) * (p2 - p1)));
}

double DecibelRuler::GetValueFromPixel(int pixel) const {
    const auto [v1, v2] = mDescription.valueRange;
    const auto [p1, p2] = mDescription.pixelRange;
    if (p1 == p2) return v1;
    return v1 + static_cast<double>(pixel - p1) / (p2 - p1) * (v2 - v1);
}

std::vector<DecibelRuler::Tick> DecibelRuler::GetTicks() const {
    std::vector<Tick> ticks;
    if (!mDescription.translator) return ticks;
    const auto& law = *mDescription.translator;
    const auto [v1, v2] = mDescription.valueRange;
    const double lo = std::min(v1, v2), hi = std::max(v1, v2);
    auto add = [&](double db, bool major) {
        const double position = law.GetNormalizedValue(db);
        // The small margin keeps a tick whose position misses a range end only by floating-point
        // rounding.
        if (position < lo - 1e-9 || position > hi + 1e-9) return;
        ticks.push_back(Tick{db, major, GetPixelFromValue(position)});
    };
    // Majors go first, from the highest dB down: Draw gives firstLabel to the first of them and
    // checks overlap only against the label drawn before.
    for (double db : kMajorDb) add(db, true);
    for (double db : kMinorDb) add(db, false);
    return ticks;
}

void DecibelRuler::Draw(ZAF::DC& dc, const ZAF::Rect& column) const {
    const std::vector<Tick> ticks = GetTicks();
    const int textHeight = static_cast<int>(std::ceil(mFont.Height()));
    int lastLabelBottom = -1000000;
    bool first = true;
    for (const Tick& t : ticks) {
        const auto extent = t.major ? mDescription.majorTickExtent : mDescription.minorTickExtent;
        // The pixel is used without adding column.top, so the pixel range must already be in the
        // DC's vertical coordinates.
        const int y = t.pixel;
        dc.FillRect(ZAF::Rect{column.left + extent.first, y, column.left + extent.second, y + 1}, kTickColor);
        if (!t.major) continue;
        Utf16String text;
        if (first) {
            text = mDescription.firstLabel;
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%g", t.db);
            text = qorcore::utility::Utf8ToUtf16(buffer);
        }
        // Cleared even if the label turns out empty or does not fit, so firstLabel never moves on
        // to a later tick.
        first = false;
        if (text.empty()) continue;
        const int x = column.left + mDescription.majorTickExtent.second + 1;
        const int width = static_cast<int>(std::ceil(mFont.StringWidth(text)));
        const int top = y - textHeight / 2;
        // Labels that do not fit beside the ticks, or would overlap the one above, are left out.
        if (mDescription.hideTruncatedStrings && x + width > column.right) continue;
        // With a text height of 12, a label at pixel 40 covers 34 to 46, so the next one needs
        // pixel 52 or more.
        if (top < lastLabelBottom) continue;
        dc.DrawText(mFont, ZAF::Point{x, top}, text, kTickColor);
        lastLabelBottom = top + textHeight;
    }
    if (!mDescription.secondLabel.empty()) {
        const int x = column.left + mDescription.majorTickExtent.second + 1;
        const int bottom = std::max(mDescription.pixelRange.first, mDescription.pixelRange.second);
        const int width = static_cast<int>(std::ceil(mFont.StringWidth(mDescription.secondLabel)));
        // The unit gives way to the last label: one at pixel 100 with height 12 ends at 106, past
        // the unit's top at 102, so the unit is left out.
        if (!mDescription.hideTruncatedStrings || x + width <= column.right)
            if (bottom + 2 >= lastLabelBottom) dc.DrawText(mFont, ZAF::Point{x, bottom + 2}, mDescription.secondLabel, kTickColor);
    }
}

}  // namespace qorui::utility
