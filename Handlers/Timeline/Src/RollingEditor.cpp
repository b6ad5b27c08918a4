/*
 * Serves the rolling drag by passing the selection and edge to TLSequenceEditor, with QueryRoll
 * during the drag and RollItems at the commit. Without a sequence both answer false. The two
 * cursor arguments are the same because a roll looks alike at a clip's head and tail.
 */
#include "RollingEditor.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

RollingEditor::RollingEditor() : EdgeEditor(ZAF::Cursor::kRoll, ZAF::Cursor::kRoll) {}

bool RollingEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                              std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    return TLSequenceEditor(std::move(sequence))
        .QueryRoll(mSelection, mEdge, offset, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool RollingEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    return TLSequenceEditor(std::move(sequence)).RollItems(mSelection, mEdge, result, frameAlignmentMode);
}

void RollingEditor::BroadcastEditOccurring(const EditOccurringInfo& info) { BroadcastEdgeMessage<QV::RollEditOccurringMessage>(info); }

}  // namespace Vantrel
