#pragma once
#include <compare>
#include <cstdint>
#include <limits>
#include "HostExport.h"

namespace qormediatypes {

// A time or duration in ticks: 254016000000 ticks per second, which divides every common
// video and audio frame rate exactly.
class TickTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 254016000000LL;

    constexpr TickTime() noexcept = default;
    constexpr explicit TickTime(std::int64_t ticks) noexcept : mTicks(ticks) {}

    constexpr std::int64_t GetTicks() const noexcept { return mTicks; }
    constexpr double GetSeconds() const noexcept { return static_cast<double>(mTicks) / kTicksPerSecond; }
    // Truncates toward zero.
    static constexpr TickTime FromSeconds(double seconds) noexcept {
        return TickTime(static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
    }

    constexpr auto operator<=>(const TickTime&) const noexcept = default;

    constexpr TickTime operator+(TickTime o) const noexcept { return TickTime(mTicks + o.mTicks); }
    constexpr TickTime operator-(TickTime o) const noexcept { return TickTime(mTicks - o.mTicks); }
    constexpr TickTime operator-() const noexcept { return TickTime(-mTicks); }
    constexpr TickTime& operator+=(TickTime o) noexcept {
        mTicks += o.mTicks;
        return *this;
    }
    constexpr TickTime& operator-=(TickTime o) noexcept {
        mTicks -= o.mTicks;
        return *this;
    }
    constexpr TickTime operator*(std::int64_t k) const noexcept { return TickTime(mTicks * k); }
    // Multiplication by a double truncates toward zero.
    constexpr TickTime operator*(double k) const noexcept {
        return TickTime(static_cast<std::int64_t>(static_cast<double>(mTicks) * k));
    }
    // Whole quotient of two times, truncated toward zero.
    constexpr std::int64_t operator/(TickTime o) const noexcept { return mTicks / o.mTicks; }
    constexpr TickTime operator/(std::int64_t k) const noexcept { return TickTime(mTicks / k); }
    constexpr TickTime operator%(TickTime o) const noexcept { return TickTime(mTicks % o.mTicks); }

private:
    std::int64_t mTicks = 0;
};

inline constexpr TickTime operator*(std::int64_t k, TickTime t) noexcept { return t * k; }

inline constexpr TickTime kTime_Zero{0};
// The ends of the time line leave headroom so that sums of a few extreme times cannot overflow.
inline constexpr TickTime kTime_Max{std::numeric_limits<std::int64_t>::max() / 4};
inline constexpr TickTime kTime_Min{-(std::numeric_limits<std::int64_t>::max() / 4)};
inline constexpr TickTime kTime_Invalid{std::numeric_limits<std::int64_t>::min()};
inline constexpr TickTime kTime_OneSecond{TickTime::kTicksPerSecond};

}  // namespace qormediatypes
