/*
 * Picks one of a keyframe's two codes by precedence.
 */
#include "QV/InterpolationModeUtilities.h"
#include "RL/Keyframe.h"

namespace QV::InterpolationModeUtilities {

std::uint32_t TKtoQVInterpolationMode(std::int32_t inCode, std::int32_t outCode) {
    // With speed codes on both sides the outgoing one wins: in 5, out 6 gives 6.
    if (outCode >= RL::kInterpolation_FreezeStart) return static_cast<std::uint32_t>(outCode);
    if (inCode >= RL::kInterpolation_FreezeStart) return static_cast<std::uint32_t>(inCode);
    // A negative outgoing code becomes linear.
    return static_cast<std::uint32_t>(outCode < 0 ? RL::kInterpolation_Linear : outCode);
}

}  // namespace QV::InterpolationModeUtilities
