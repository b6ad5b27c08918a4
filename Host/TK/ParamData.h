#pragma once
#include <vector>
#include "RL/Keyframe.h"

namespace TK {

// What a parameter stores: its value without keyframes and its keyframes, ordered by position
// (parameter time), no two at one position.
struct ParamData {
    double value = 0.0;
    std::vector<RL::Keyframe> keyframes;
    bool operator==(const ParamData&) const = default;
};

}  // namespace TK
