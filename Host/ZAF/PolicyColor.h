#pragma once
#include <cstdint>
#include "ZAF/Color.h"

namespace ZAF {

// A host policy colour (0xRRGGBB), opaque.
constexpr Color PolicyColor(std::uint32_t rgb) noexcept {
    return Color{static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                 static_cast<std::uint8_t>(rgb & 0xFF), 255};
}

}  // namespace ZAF
