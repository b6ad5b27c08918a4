#pragma once
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// On a sequence's station: the target state of one of its tracks changed.
struct SequenceTargetTrackChangedMessage : qorcore::messaging::MessageImpl<SequenceTargetTrackChangedMessage> {
    qorcore::classref::InterfaceRef<TK::ITrack> track;
};

// On a sequence's station: another view asks the timeline to select one item of the sequence.
struct SelectClipInSequenceMessage : qorcore::messaging::MessageImpl<SelectClipInSequenceMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
};

}  // namespace QV
