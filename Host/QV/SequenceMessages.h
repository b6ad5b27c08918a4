#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The station of the sequence life cycle: opened, activated, closed.
inline constexpr const char* kStation_SequenceActivation = "qv.sequence.activation";
// The station on which a sub-clip is located in a sequence (ZAF::LocateSubClipMessage).
inline constexpr const char* kStation_LocateClip = "qv.locate.clip";

// A sequence was opened for editing.
struct HOST_API SequenceOpenedMessage : qorcore::messaging::MessageImpl<SequenceOpenedMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
};
// A sequence became the active one.
struct HOST_API SequenceActivatedMessage : qorcore::messaging::MessageImpl<SequenceActivatedMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
};
// A sequence was closed.
struct HOST_API SequenceClosedMessage : qorcore::messaging::MessageImpl<SequenceClosedMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
};

// The view of a sequence now shows it from start to end (a zoom to the whole sequence).
struct HOST_API ZoomToSequenceMessage : qorcore::messaging::MessageImpl<ZoomToSequenceMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    TK::TickTime start;
    TK::TickTime end;
};

}  // namespace QV
