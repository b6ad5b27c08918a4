#pragma once
#include "qorcore/utility/ImmutableString.h"

namespace QV {

// The track property (32-bit integer, 0 or 1) that marks a track shy: hidden from the track
// stack while it holds no items.
inline const qorcore::utility::ImmutableString kPropTrackShy{"QV.TrackShy"};

}  // namespace QV
