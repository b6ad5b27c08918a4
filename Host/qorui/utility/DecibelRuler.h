#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "HostExport.h"
#include "ZAF/Font.h"
#include "ZAF/Rect.h"
#include "qorcore/utility/FaderTranslator.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {
class DC;
}

namespace qorui::utility {

// A decibel scale beside a fader: ticks at round dB values, placed at their fader positions
// through the fader law, and labels at the major ones. Pixels and positions convert linearly
// between the value range (position at the first pixel, position at the second) and the pixel
// range.
class HOST_API DecibelRuler {
public:
    struct Description {
        int style = 1;
        bool textNearTickStart = false;
        std::pair<int, int> majorTickExtent{0, 9};
        std::pair<int, int> minorTickExtent{0, 5};
        bool vertical = true;
        bool hideTruncatedStrings = true;
        float fontSize = 10.0f;
        // The first major tick's label in place of its number, and the unit shown below the scale.
        Utf16String firstLabel;
        Utf16String secondLabel;
        std::shared_ptr<const qorcore::utility::FaderTranslator<double>> translator;
        std::pair<double, double> valueRange{1.0, 0.0};
        std::pair<int, int> pixelRange{0, 100};
    };

    explicit DecibelRuler(Description description);

    void SetPixelRange(int first, int second);
    std::pair<int, int> GetPixelRange() const noexcept { return mDescription.pixelRange; }
    void SetValueRange(double first, double second);
    std::pair<double, double> GetValueRange() const noexcept { return mDescription.valueRange; }

    int GetPixelFromValue(double value) const;
    double GetValueFromPixel(int pixel) const;

    // The tick marks between the range's ends: dB values and whether each is major (labelled).
    struct Tick {
        double db;
        bool major;
        int pixel;
    };
    std::vector<Tick> GetTicks() const;

    // Draws the ticks and labels into the column (its left edge is where the ticks start).
    void Draw(ZAF::DC& dc, const ZAF::Rect& column) const;

private:
    Description mDescription;
    ZAF::Font mFont;
};

}  // namespace qorui::utility
