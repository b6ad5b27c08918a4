#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// The sequences of the current project, in the project's order; none without a project.
HOST_API std::vector<qorcore::classref::InterfaceRef<TK::ISequence>> GetAllSequences();

}  // namespace QV
