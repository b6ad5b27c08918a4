#pragma once
#include <cstdint>

namespace ZAF {

// The modifier keys held with an input event, one byte of flags.
using KeyModifiers = std::uint8_t;
inline constexpr KeyModifiers kModifierNone = 0x00;
inline constexpr KeyModifiers kModifierShift = 0x02;
inline constexpr KeyModifiers kModifierControl = 0x04;
inline constexpr KeyModifiers kModifierAlt = 0x10;

// The mouse buttons held, one byte of flags.
using MouseButtons = std::uint8_t;
inline constexpr MouseButtons kMouseButtonNone = 0x00;
inline constexpr MouseButtons kMouseButtonLeft = 0x01;
inline constexpr MouseButtons kMouseButtonRight = 0x02;
inline constexpr MouseButtons kMouseButtonMiddle = 0x04;

}  // namespace ZAF
