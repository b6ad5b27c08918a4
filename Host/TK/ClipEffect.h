#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "RL/Keyframe.h"
#include "TK/TKTypes.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// One parameter of a clip's effect: its name, its value and its keyframes (in the clip's
// parameter time, ordered, as a clip parameter keeps them).
struct ClipEffectParam {
    std::string name;
    double value = 0.0;
    std::vector<RL::Keyframe> keyframes{};
    bool operator==(const ClipEffectParam&) const = default;
};

// One effect on a clip: its display name, the name it is matched by, and its parameter values
// in their order. A clip applies its effects in list order.
struct ClipEffect {
    Utf16String name;
    std::string matchName;
    std::vector<ClipEffectParam> params;
    // An effect of another tool that nothing here applies or edits: what its project file held
    // of it (packed by the project file code), written back as it was. It has no parameters.
    // Empty for the effects this editor applies.
    std::vector<std::uint8_t> kept{};
    bool IsKept() const noexcept { return !kept.empty(); }
    bool operator==(const ClipEffect&) const = default;
};

using ClipEffectList = std::vector<ClipEffect>;

// A best-scenes section of a video clip: a stretch the analysis proposes to trim away, in the
// clip's media time (so trims of the clip keep it on its frames). Ids are unique per clip.
struct BestScenesSection {
    std::uint32_t id = 0;
    TickTime start;
    TickTime end;
    bool selected = false;
    Utf16String reason;
    bool operator==(const BestScenesSection&) const = default;
};

using BestScenesSectionList = std::vector<BestScenesSection>;

}  // namespace TK
