#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include "HostExport.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// Times of the interchange format are rational (a value at a rate, in units per second); the
// model's are ticks. A rate converts exactly when it is whole (24, 25, 48000...) or of the
// NTSC family k x 1000 / 1001, written exactly or to within 0.001 (23.976, 29.97, 59.94 as
// other tools write them). A value converts when it makes a whole number of ticks at that rate;
// anything else is an error, never a rounding.
class HOST_API OtioTime {
public:
    // An exact rate p / q units per second.
    struct Rate {
        std::int64_t p = 0;
        std::int64_t q = 1;
    };
    // The exact rate of a rate number; nothing when it is not positive or not of a family
    // above.
    static std::optional<Rate> ExactRate(double rate);
    // Ticks of an integral value at a rate; nothing when not whole or out of range.
    static std::optional<qormediatypes::TickTime> ToTicks(std::int64_t value, const Rate& rate);
    // Ticks of a fractional value (exact binary fraction) at a rate.
    static std::optional<qormediatypes::TickTime> ToTicks(double value, const Rate& rate);

    // The rate number for a frame rate (24, 29.97002997..., 48000...).
    static double RateOf(const qormediatypes::FrameRate& frameRate);
    // The value for ticks at a frame rate when it is a whole number of frames.
    static std::optional<std::int64_t> WholeFrames(qormediatypes::TickTime t, const qormediatypes::FrameRate& frameRate);
};

}  // namespace QV
