/*
 * Converts between rational times and ticks in whole-number arithmetic, 128 bits wide. ExactRate
 * turns a rate into a fraction p / q first; ToTicks then computes value x ticks per second x q / p
 * and gives nothing if a remainder is left. WholeFrames goes the other way and uses ExactRate to
 * check the frame rate.
 */
#include "QV/OtioTime.h"
#include <cmath>
#include "HostPolicy.h"

namespace QV {

using qormediatypes::TickTime;

namespace {
constexpr std::int64_t kT = TickTime::kTicksPerSecond;
using i128 = __int128;

std::optional<TickTime> Exact(i128 numerator, i128 denominator) {
    if (denominator == 0 || numerator % denominator != 0) return std::nullopt;
    const i128 ticks = numerator / denominator;
    if (ticks > qormediatypes::kTime_Max.GetTicks() || ticks < qormediatypes::kTime_Min.GetTicks()) return std::nullopt;
    return TickTime(static_cast<std::int64_t>(ticks));
}
}  // namespace

std::optional<OtioTime::Rate> OtioTime::ExactRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0.0 || rate > 1e12) return std::nullopt;
    const double whole = std::round(rate);
    // Whole rates go first: 1000 is also 1001 x 1000 / 1001 and would otherwise come out as
    // 1001000 / 1001.
    if (std::fabs(rate - whole) <= 1e-9 * std::max(1.0, rate) && whole >= 1.0) return Rate{static_cast<std::int64_t>(whole), 1};
    // For 23.976 this gives 24; 24000 / 1001 is 23.976024 and close enough, so the result is 24000
    // / 1001.
    const double kWhole = std::round(rate * 1001.0 / 1000.0);
    if (kWhole >= 1.0 && std::fabs(rate - kWhole * 1000.0 / 1001.0) <= host::policy::kNtscRateTolerance) return Rate{static_cast<std::int64_t>(kWhole) * 1000, 1001};
    return std::nullopt;
}

std::optional<TickTime> OtioTime::ToTicks(std::int64_t value, const Rate& rate) {
    return Exact(static_cast<i128>(value) * kT * rate.q, static_cast<i128>(rate.p));
}

std::optional<TickTime> OtioTime::ToTicks(double value, const Rate& rate) {
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return std::nullopt;
    double scaled = value;
    std::int64_t scale = 1;
    // Doubling is exact, so 0.75 becomes 3 with scale 4. A value such as 0.1 is still not whole
    // after 40 doublings and is refused.
    while (scaled != std::floor(scaled)) {
        if (scale >= (std::int64_t(1) << 40)) return std::nullopt;
        scaled *= 2.0;
        scale *= 2;
        if (std::fabs(scaled) > 9.0e15) return std::nullopt;
    }
    return Exact(static_cast<i128>(static_cast<std::int64_t>(scaled)) * kT * rate.q, static_cast<i128>(rate.p) * scale);
}

double OtioTime::RateOf(const qormediatypes::FrameRate& frameRate) {
    const std::int64_t d = frameRate.GetTicksPerFrame();
    if (d <= 0) return 0.0;
    if (kT % d == 0) return static_cast<double>(kT / d);
    return static_cast<double>(kT) / static_cast<double>(d);
}

std::optional<std::int64_t> OtioTime::WholeFrames(TickTime t, const qormediatypes::FrameRate& frameRate) {
    const std::int64_t d = frameRate.GetTicksPerFrame();
    if (d <= 0 || t.GetTicks() % d != 0) return std::nullopt;
    // The frame rate must read back as the same exact rate.
    auto rate = ExactRate(RateOf(frameRate));
    // Compares ticks per second / d with p / q by cross products, so a rate that is only close is
    // refused.
    if (!rate || static_cast<i128>(kT) * rate->q != static_cast<i128>(d) * rate->p) return std::nullopt;
    return t.GetTicks() / d;
}

}  // namespace QV
