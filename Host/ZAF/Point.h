#pragma once

namespace ZAF {

// A point in integer pixels.
struct Point {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point&) const noexcept = default;
    constexpr Point operator+(const Point& o) const noexcept { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const noexcept { return {x - o.x, y - o.y}; }
};

}  // namespace ZAF
