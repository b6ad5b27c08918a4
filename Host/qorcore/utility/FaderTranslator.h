#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace qorcore::utility {

// The law of a volume fader: a position in [0, 1] (1 at the top) and a gain. With the unity
// position u, the range r (dB) and exponent e = ln(10^(−r/20)) / ln((2u − 1) / u), the linear
// gain at position p is (p / u)^e: 0 dB lies exactly at u, −r dB at 2u − 1. The conversions are
// exact inverses of each other.
template <class T>
class FaderTranslator {
public:
    // The unity position is kept in [0.51, 0.9], the range in [3, 96] dB.
    FaderTranslator(T unityPosition, T rangeDb)
        : mUnity(std::clamp(unityPosition, static_cast<T>(0.51f), static_cast<T>(0.9f))),
          mRange(std::clamp(rangeDb, static_cast<T>(3.0), static_cast<T>(96.0))),
          mExponent(std::log(std::pow(static_cast<T>(10), -mRange / 20)) / std::log((2 * mUnity - 1) / mUnity)) {}

    T GetUnityPosition() const noexcept { return mUnity; }
    T GetRange() const noexcept { return mRange; }
    T GetExponent() const noexcept { return mExponent; }
    // The position of 0 dB.
    T GetZeroPosition() const noexcept { return mUnity; }

    // Linear gain at a position (0 at the bottom).
    T GetGain(T position) const { return position <= 0 ? 0 : std::pow(position / mUnity, mExponent); }
    // The position of a linear gain (0 for silence).
    T GetPositionOfGain(T gain) const { return gain <= 0 ? 0 : mUnity * std::pow(gain, 1 / mExponent); }
    // dB at a position: 20 log10 of the gain; −infinity at 0.
    T GetDecibelValue(T position) const {
        if (position <= 0) return -std::numeric_limits<T>::infinity();
        return 20 * mExponent * std::log10(position / mUnity);
    }
    // The position of a dB value; exactly the unity position at 0 dB.
    T GetNormalizedValue(T db) const {
        if (db == 0) return mUnity;
        return mUnity * std::pow(static_cast<T>(10), db / (20 * mExponent));
    }

private:
    T mUnity;
    T mRange;
    T mExponent;
};

// Linear gain and dB.
inline double GainToDecibels(double gain) { return 20.0 * std::log10(gain); }
inline double DecibelsToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace qorcore::utility
