/*
 * Serves the rate-stretch drag by handing its query and its commit to a temporary TLSequenceEditor
 * built on the current sequence. Both calls answer false when there is no sequence. The edge, the
 * selection and the message broadcasting come from EdgeEditor.
 */
#include "RateEditor.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

RateEditor::RateEditor() : EdgeEditor(ZAF::Cursor::kRateHead, ZAF::Cursor::kRateTail) { SetEnabled(true); }

bool RateEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    // The four flags here equal those CommitEdit passes to TrimItems; they must stay equal, or the
    // drag would be queried as one kind of trim and committed as another.
    return TLSequenceEditor(std::move(sequence))
        .QueryTrim(mSelection, mEdge, offset, false, false, true, true, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool RateEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    return TLSequenceEditor(std::move(sequence)).TrimItems(mSelection, mEdge, result, false, false, true, true, frameAlignmentMode);
}

void RateEditor::BroadcastEditOccurring(const EditOccurringInfo& info) { BroadcastEdgeMessage<QV::RateStretchEditOccurringMessage>(info); }

}  // namespace Vantrel
