#pragma once
#include <cstdint>
#include "TK/TKTypes.h"

namespace Vantrel {

// One track's part in the clip-move animation: which row, where its moving part begins (a
// column of the row's content view), how far it moves over the whole animation (negative:
// to the left, as clips closing a gap), the most pixels blitted per step (-1 for no limit),
// and which part moves (set: the part before the gap, as on the track a dropped group comes
// from).
struct ClipMoveUIFeedbackNode {
    TK::MediaType mediaType{};
    std::uint64_t trackIndex = 0;
    std::uint32_t startColumn = 0;
    std::int32_t distance = 0;
    std::int32_t widthLimit = -1;
    bool sourceFlag = false;
};

}  // namespace Vantrel
