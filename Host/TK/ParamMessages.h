#pragma once
#include "HostExport.h"
#include "TK/IComponentParam.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace TK {

// On a parameter's station: its value or keyframes changed.
struct HOST_API ParamChangedMessage : qorcore::messaging::MessageImpl<ParamChangedMessage> {
    qorcore::classref::InterfaceRef<IComponentParam> param;
};

}  // namespace TK
