#pragma once
#include <cstdint>
#include "HostExport.h"

namespace LD {

// Who the workflow tells of its steps: the workspace, which hands them to its views.
class HOST_API StepTarget {
public:
    virtual ~StepTarget() = default;
    // A step begins.
    virtual void LodestepStepBegins(std::uint32_t stepID) = 0;
    // A step is done: completion 0 by the step's own action, 1 by Next, 2 cancelled.
    virtual void LodestepStepDone(std::uint32_t stepID, std::uint32_t completion) = 0;
};

}  // namespace LD
