#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "TK/IComponentParam.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

struct BandPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const BandPoint&) const = default;
};
struct BandRect {
    std::int64_t x = 0, y = 0, width = 0, height = 0;
};

// The y of a value in a band of that range: bottom − trunc((v − min) × h / (max − min)), the
// middle for an empty range.
HOST_API std::int32_t ValueToBandY(double value, double minimum, double maximum, const BandRect& band);

// The polyline of the parameter between two parameter times across the rectangle's pixel
// columns (left and right edges included), the values mapped by the parameter's range.
HOST_API std::vector<BandPoint> CreateKeyframeSegment(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                                      qormediatypes::TickTime start, qormediatypes::TickTime end, const BandRect& rect);
// The same for the speed of a speed parameter (its value's rate of change, × scale), mapped by
// the given range.
HOST_API std::vector<BandPoint> CreateVelocitySegment(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                                      qormediatypes::TickTime start, qormediatypes::TickTime end, double minimum,
                                                      double maximum, const BandRect& rect, double scale);
// The speed at a parameter time (forward side).
HOST_API double GetVelocityAt(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param, qormediatypes::TickTime t,
                              double scale);
// The smallest and largest speed between two parameter times, sampled every step.
HOST_API double GetMinimumVelocity(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param, qormediatypes::TickTime start,
                                   qormediatypes::TickTime end, qormediatypes::TickTime step, double scale);
HOST_API double GetMaximumVelocity(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param, qormediatypes::TickTime start,
                                   qormediatypes::TickTime end, qormediatypes::TickTime step, double scale);
// The y and the speed of the speed band at a parameter time.
HOST_API void GetVelocityYValue(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param, qormediatypes::TickTime t,
                                double minimum, double maximum, const BandRect& rect, double scale, std::int32_t& y, double& value);

}  // namespace QV
