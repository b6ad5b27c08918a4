#include "TLSequenceEditor.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

TLSequenceEditor::TLSequenceEditor(qorcore::classref::InterfaceRef<TK::ISequence> sequence) : mSequence(std::move(sequence)) {}

TLSequenceEditor::~TLSequenceEditor() = default;

bool TLSequenceEditor::Razor(const qormediatypes::TickTime& time, const TK::MediaType& mediaType, bool allTracks,
                             std::uint64_t trackIndex, bool linked, std::uint32_t frameAlignmentMode,
                             const qormediatypes::TickTime& snapTolerance, std::uint32_t snapKindMask) {
    if (!mSequence) throw qorcore::classref::NullInterfaceException();
    QV::EdgeSnapInfoSet snapped;
    const qormediatypes::TickTime cut = QV::Sequence(mSequence).GetRazorSnapInfo(time, snapTolerance, snapKindMask, snapped);
    return QV::SequenceActions::Razor(mSequence, cut, mediaType, allTracks, trackIndex, linked, frameAlignmentMode == 0);
}

}  // namespace Vantrel
