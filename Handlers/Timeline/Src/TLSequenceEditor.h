#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The door through which the panel edits a sequence: made on the stack over the sequence for
// one or two calls. Frame-alignment mode: the track stack's value; 1 aligns to the sequence's
// audio frames, any other value to its video frames.
class TLSequenceEditor {
public:
    explicit TLSequenceEditor(qorcore::classref::InterfaceRef<TK::ISequence> sequence);
    ~TLSequenceEditor();
    TLSequenceEditor(const TLSequenceEditor&) = delete;
    TLSequenceEditor& operator=(const TLSequenceEditor&) = delete;

    // Cuts at the time snapped to the sequence's snap points within the tolerance: every unlocked
    // track of the media type with allTracks (kMediaType_Any: both groups), else the clip at
    // the time on the track (with linked, its linked clips too). True when a cut was made.
    bool Razor(const qormediatypes::TickTime& time, const TK::MediaType& mediaType, bool allTracks, std::uint64_t trackIndex,
               bool linked, std::uint32_t frameAlignmentMode, const qormediatypes::TickTime& snapTolerance,
               std::uint32_t snapKindMask);

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

}  // namespace Vantrel
