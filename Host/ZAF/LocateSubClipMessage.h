#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace ZAF {

// Asks the timelines to show an item of a sequence (a sub-clip found elsewhere).
struct HOST_API LocateSubClipMessage : qorcore::messaging::MessageImpl<LocateSubClipMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
};

}  // namespace ZAF
