#pragma once

namespace KEL {

// A colour of three components (red, green, blue) of type T.
template <class T>
struct ParamColor {
    T red{};
    T green{};
    T blue{};

    constexpr ParamColor() = default;
    constexpr ParamColor(T r, T g, T b) : red(r), green(g), blue(b) {}

    constexpr bool operator==(const ParamColor&) const = default;
};

}  // namespace KEL
