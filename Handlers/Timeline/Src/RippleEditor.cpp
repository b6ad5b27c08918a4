/*
 * Serves the ripple drag: the query and the commit each build a temporary TLSequenceEditor on the
 * current sequence and answer false without one. The commit also collects actions that cancel
 * stabilizers and passes them along with the trim.
 */
#include "RippleEditor.h"
#include "TLSequenceEditor.h"
#include "QV/StabilizerEffect.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

RippleEditor::RippleEditor() : EdgeEditor(ZAF::Cursor::kRippleHead, ZAF::Cursor::kRippleTail) {}

bool RippleEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    // These four flags, including the application type test, match the ones CommitEdit passes, so
    // the queried trim and the committed one are of the same kind.
    return TLSequenceEditor(std::move(sequence))
        .QueryTrim(mSelection, mEdge, offset, true, ZUN::GetApplicationType() == 4, false, false, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool RippleEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence) return false;
    // The stabilizer of each selected video clip is cancelled in the trim's own undo step, and
    // only when the trim is made.
    std::vector<TLSequenceEditor::ActionRef> cancels;
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(mSelection);
    if (!group) throw qorcore::classref::NullInterfaceException();
    // The loop has to run before the sequence is moved into the editor below, since it still needs
    // the reference. Gaps and transitions are skipped, and a clip for which no cancel action is
    // created adds nothing.
    for (const auto& item : group->GetItemsOfMediaType(TK::kMediaType_Video))
        if (item && item->GetType() == TK::kTrackItemType_Clip)
            if (auto cancel = QV::Utilities::CreateCancelStabilizerAction(sequence, item)) cancels.push_back(cancel);
    return TLSequenceEditor(std::move(sequence))
        .TrimItems(mSelection, mEdge, result, true, ZUN::GetApplicationType() == 4, false, false, frameAlignmentMode, cancels);
}

void RippleEditor::BroadcastEditOccurring(const EditOccurringInfo& info) { BroadcastEdgeMessage<QV::RippleEditOccurringMessage>(info); }

}  // namespace Vantrel
