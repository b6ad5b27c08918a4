#pragma once
#include <utility>
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// Posted to the UI thread (flag false) on a property set's station in place of a write whose
// key is read-only.
struct HOST_API OverrideReadOnlyPropertyWarningMessage : qorcore::messaging::MessageImpl<OverrideReadOnlyPropertyWarningMessage> {
    qorcore::utility::ImmutableString key;
};

// Broadcast on the owner's station after properties changed: the (owner, key) pairs.
struct HOST_API PropertiesChangedMessage : qorcore::messaging::MessageImpl<PropertiesChangedMessage> {
    std::vector<std::pair<qorcore::classref::InterfaceRef<qorcore::classref::Unknown>, qorcore::utility::ImmutableString>> changes;
};

}  // namespace TK
