#pragma once
#include <cstdint>
#include "TK/TKTypes.h"

namespace Vantrel {

// One track's part in the clip-move animation: where its rows shift and by how much.
struct ClipMoveUIFeedbackNode {
    TK::MediaType mediaType;
    std::int32_t trackIndex = 0;
    std::int32_t top = 0;
    std::int32_t height = 0;
    std::int32_t value = 0;
    bool flag = false;
};

}  // namespace Vantrel
