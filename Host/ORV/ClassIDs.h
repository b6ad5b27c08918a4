#pragma once
#include "qorcore/classref/GUID.h"

namespace ORV {

// The workspace's class id of the timeline panel, under which the panel module registers its
// creator. Ours to choose: a fixed random value, so that no other class can collide with it.
inline constexpr qorcore::classref::GUID kTimelineClassID =
    qorcore::classref::MakeGUID(0x5B1D7A3E, 0x92C4, 0x4E8F, 0xA6D1'3C0F'77E2'94B5ull);

}  // namespace ORV
