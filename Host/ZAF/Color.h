#pragma once
#include <cstdint>

namespace ZAF {

// An RGBA colour, 8 bits a channel.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const noexcept = default;
    // The colour as 0x00BBGGRR (red in the lowest byte), the layout stored colour properties use.
    constexpr std::uint32_t ToBGR() const noexcept {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
    }
    static constexpr Color FromBGR(std::uint32_t v) noexcept {
        return Color{static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
                     static_cast<std::uint8_t>((v >> 16) & 0xFF), 255};
    }
};

// Shown for a colour that cannot be resolved.
inline constexpr Color kErrorColor{255, 0, 255, 255};

}  // namespace ZAF
