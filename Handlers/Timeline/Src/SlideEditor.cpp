/*
 * Slides the selected clips through a TLSequenceEditor built afresh for each call: QueryEdit turns
 * a drag offset into a snapped and constrained time, and CommitEdit applies such a time to the
 * same selection. Both return false without a sequence.
 */
#include "SlideEditor.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

SlideEditor::SlideEditor() : ItemEditor(ZAF::Cursor::kSlide) {}

bool SlideEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                            std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    // The reference is moved into a temporary editor that lives for this statement only, so
    // sequence must not be used afterwards.
    return TLSequenceEditor(std::move(sequence))
        .QuerySlide(mSelection, offset, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool SlideEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    return TLSequenceEditor(std::move(sequence)).SlideItems(mSelection, result, frameAlignmentMode);
}

void SlideEditor::BroadcastEditOccurring(const EditOccurringInfo& info) { BroadcastOnSequence(QV::SlideEditOccurringMessage(info)); }

}  // namespace Vantrel
