/*
 * Slides one transition, the edit item, rather than the selection: QueryEdit constrains the drag
 * offset and CommitEdit applies a time, each through a short-lived TLSequenceEditor.
 */
#include "SlideTransitionEditor.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

SlideTransitionEditor::SlideTransitionEditor() : ItemEditor(ZAF::Cursor::kSlide) {}

bool SlideTransitionEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                                      std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback,
                                      TickTime& result) {
    SequenceRef sequence = GetSequence();
    // The item is tested here because QuerySlideTransition raises an exception for an item that
    // does not yield a transition.
    if (!sequence || !mEditItem) return false;
    return TLSequenceEditor(std::move(sequence))
        .QuerySlideTransition(mEditItem, offset, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool SlideTransitionEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence || !mEditItem) return false;
    return TLSequenceEditor(std::move(sequence)).SlideTransition(mEditItem, result, frameAlignmentMode);
}

void SlideTransitionEditor::BroadcastEditOccurring(const EditOccurringInfo& info) {
    // The drag is announced as a move edit, not with the message the clip slide tool sends.
    BroadcastOnSequence(QV::MoveEditOccurringMessage(info, 0, 1));
}

}  // namespace Vantrel
