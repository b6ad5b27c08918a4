#pragma once
#include <algorithm>
#include "ZAF/Point.h"
#include "ZAF/Size.h"

namespace ZAF {

// A rectangle in integer pixels: left and top inside, right and bottom outside.
// A rectangle whose right is not beyond its left (or bottom beyond top) is empty.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromXYWH(int x, int y, int width, int height) noexcept {
        return Rect{x, y, x + width, y + height};
    }
    static constexpr Rect FromPointSize(const Point& p, const Size& s) noexcept {
        return FromXYWH(p.x, p.y, s.width, s.height);
    }

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr Point TopLeft() const noexcept { return {left, top}; }
    constexpr Size GetSize() const noexcept { return {Width(), Height()}; }
    constexpr bool IsEmpty() const noexcept { return right <= left || bottom <= top; }
    // Left and top inclusive, right and bottom exclusive.
    constexpr bool Contains(const Point& p) const noexcept {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr Rect Offset(int dx, int dy) const noexcept { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect Offset(const Point& d) const noexcept { return Offset(d.x, d.y); }
    // The common part; all zero when the two do not overlap.
    constexpr Rect Intersect(const Rect& o) const noexcept {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return r.IsEmpty() ? Rect{} : r;
    }
    // The smallest rectangle holding both; an empty side does not count.
    constexpr Rect Union(const Rect& o) const noexcept {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }

    constexpr bool operator==(const Rect&) const noexcept = default;
};

}  // namespace ZAF
