/*
 * Slips the media of the selected clips: QueryEdit constrains the drag offset and CommitEdit
 * applies a time, each through a temporary TLSequenceEditor, and both return false without a
 * sequence.
 */
#include "SlipEditor.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

SlipEditor::SlipEditor() : ItemEditor(ZAF::Cursor::kSlip) {}

bool SlipEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& /*snapTolerance*/,
                           std::uint32_t /*snapKindMask*/, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    const bool accepted = TLSequenceEditor(std::move(sequence)).QuerySlip(mSelection, offset, frameAlignmentMode, &feedback, &result);
    // Slipping does not snap, so the set is emptied whatever the query answered; marks left in it
    // by an earlier call would otherwise stay.
    snapSet.Clear();
    return accepted;
}

bool SlipEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    return TLSequenceEditor(std::move(sequence)).SlipItems(mSelection, result, frameAlignmentMode);
}

void SlipEditor::BroadcastEditOccurring(const EditOccurringInfo& info) { BroadcastOnSequence(QV::SlipEditOccurringMessage(info)); }

}  // namespace Vantrel
