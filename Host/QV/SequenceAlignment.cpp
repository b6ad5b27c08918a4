/*
 * Keeps two edit settings as properties of the sequence, reached through its TK::IProperties
 * interface, so no state is held here. A sequence that yields no such interface reads as 0 and
 * false, and a write to it is dropped.
 */
#include "QV/SequenceAlignment.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"

namespace QV::SequenceActions {

std::uint32_t GetFrameAlignment(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    qorcore::classref::InterfaceRef<TK::IProperties> properties(sequence);
    if (!properties) return 0;
    const std::int32_t v = TK::GetPropertyValue<std::int32_t>(properties, kFrameAlignmentKey, 0);
    // A stored negative counts as 0; the cast alone would turn -1 into 4294967295.
    return v < 0 ? 0u : static_cast<std::uint32_t>(v);
}

bool GetWorkBarAdjustedValue(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    qorcore::classref::InterfaceRef<TK::IProperties> properties(sequence);
    return properties && TK::GetPropertyValue<bool>(properties, kWorkBarAdjustedKey, false);
}

}  // namespace QV::SequenceActions

namespace QV::SequenceActions {

void SetWorkBarAdjustedValue(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    qorcore::classref::InterfaceRef<TK::IProperties> properties(sequence);
    // Once the flag is true the write is skipped, so repeated calls do not set the property again.
    if (!properties || GetWorkBarAdjustedValue(sequence)) return;
    TK::SetPropertyValue<bool>(properties, kWorkBarAdjustedKey, true, true);
}

}  // namespace QV::SequenceActions
