#pragma once
// What the ruler and the thin strips under it (the render-status bar and the beat-marker track)
// share: their colours, stations, pixel arithmetic and refresh-state rule.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "TK/INotification.h"
#include "TimelineColors.h"
#include "ZAF/Color.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel::strips {

// A timeline colour, fully opaque.
inline ZAF::Color Opaque(std::int32_t id) {
    const auto c = GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

// The station of a model object; one without INotification is an empty-reference error.
inline qorcore::utility::ImmutableString StationOf(const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& object) {
    qorcore::classref::InterfaceRef<TK::INotification> n(object);
    if (!n) throw qorcore::classref::NullInterfaceException();
    return n->GetStationName();
}

// One pixel's time in whole ticks; kTime_Max for a zoom with no pixels a second.
inline qormediatypes::TickTime PixelSpan(double timePerPixel) {
    const double perSecond = 1.0 / timePerPixel;
    if (perSecond == 0.0 || !std::isfinite(perSecond)) return qormediatypes::kTime_Max;
    return qormediatypes::TickTime(static_cast<std::int64_t>(static_cast<double>(qormediatypes::TickTime::kTicksPerSecond) / perSecond));
}

// The whole pixel spans in t (floored).
inline std::int64_t WholeSpans(qormediatypes::TickTime t, qormediatypes::TickTime span) {
    const std::int64_t s = std::max<std::int64_t>(1, span.GetTicks());
    std::int64_t q = t.GetTicks() / s;
    if (t.GetTicks() % s != 0 && t.GetTicks() < 0) --q;
    return q;
}

// A state of 4 takes only 1; a state of 3 refuses 2. Answers the state before.
inline std::uint32_t ApplyRefreshState(std::uint32_t& stored, std::uint32_t state) {
    const std::uint32_t before = stored;
    if ((before == 4 && state != 1) || (before == 3 && state == 2)) return before;
    stored = state;
    return before;
}

}  // namespace Vantrel::strips
