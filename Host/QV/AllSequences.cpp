/*
 * Lists the sequences of the project that ActiveProject holds, by index and without empty
 * references, in a new vector on each call.
 */
#include "QV/AllSequences.h"
#include "QV/ActiveProject.h"

namespace QV {

std::vector<qorcore::classref::InterfaceRef<TK::ISequence>> GetAllSequences() {
    std::vector<qorcore::classref::InterfaceRef<TK::ISequence>> sequences;
    auto project = GetProject();
    if (!project) return sequences;
    for (std::int32_t i = 0; i < project->GetSequenceCount(); ++i)
        if (auto sequence = project->GetSequence(i)) sequences.push_back(sequence);
    return sequences;
}

}  // namespace QV
