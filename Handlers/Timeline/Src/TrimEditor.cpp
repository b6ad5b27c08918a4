/*
 * Answers an edge drag for the inherited selection and edge by handing both to a temporary
 * TLSequenceEditor, first to query a drag offset and later to commit a time.
 */
#include "TrimEditor.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

TrimEditor::TrimEditor() : EdgeEditor(ZAF::Cursor::kTrimHead, ZAF::Cursor::kTrimTail) {}

bool TrimEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    return TLSequenceEditor(std::move(sequence))
        .QueryTrim(mSelection, mEdge, offset, false, false, true, false, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool TrimEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    // The four flags repeat those of QueryEdit, so the commit performs the kind of trim the query
    // measured; change them together.
    return TLSequenceEditor(std::move(sequence)).TrimItems(mSelection, mEdge, result, false, false, true, false, frameAlignmentMode);
}

void TrimEditor::BroadcastEditOccurring(const EditOccurringInfo& info) { BroadcastEdgeMessage<QV::TrimEditOccurringMessage>(info); }

}  // namespace Vantrel
