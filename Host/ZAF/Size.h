#pragma once

namespace ZAF {

// A width and a height in integer pixels.
struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const noexcept = default;
};

}  // namespace ZAF
