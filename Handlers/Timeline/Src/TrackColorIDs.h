#pragma once
#include <cstdint>
#include "ZAF/Color.h"

namespace Vantrel {

// Timeline colour ids used by the track area's own painting.
inline constexpr std::int32_t kColorTrackDividerDark = 5001;
inline constexpr std::int32_t kColorTrackDividerNormal = 5002;
inline constexpr std::int32_t kColorTrackHeaderNormalBack = 5011;
inline constexpr std::int32_t kColorTrackContentNormalBack = 5012;
inline constexpr std::int32_t kColorInOutBackFilter = 5027;
inline constexpr std::int32_t kColorTrackHeaderText = 5036;
inline constexpr std::int32_t kColorTrackBottomEdge = 5042;
inline constexpr std::int32_t kColorTrackHeaderTopEdge = 5043;

// The colour of a timeline colour id, ready to draw.
ZAF::Color TrackColor(std::int32_t colorID);
// The colour of a colour key of the colour manager.
ZAF::Color TrackColorForKey(const char* key);

}  // namespace Vantrel
