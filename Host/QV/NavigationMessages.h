#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The station on which the host asks the timeline to move within a sequence.
inline constexpr const char* kStation_SequenceNavigation = "qv.sequencenavigation";

// Asks the timeline of the sequence to navigate: kind 0 zoom in, 1 zoom out, 2 zoom to the
// sequence, 3 and 4 previous and next edit, 5 and 6 a frame back and forward, 7 and 8 the
// sequence start and end, 11 and 12 previous and next edit point, 13 and 14 five frames.
struct HOST_API NavigateSequenceMessage : qorcore::messaging::MessageImpl<NavigateSequenceMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    std::int32_t kind = 0;
};

// On a sequence's station: its zero point changed.
struct HOST_API SequenceZeroPointChangedMessage : qorcore::messaging::MessageImpl<SequenceZeroPointChangedMessage> {};

}  // namespace QV
