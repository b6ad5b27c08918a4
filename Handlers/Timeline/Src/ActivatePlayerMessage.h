#pragma once
#include "qorcore/messaging/Message.h"

namespace Vantrel {

// Posted by a timeline view to itself when it gains duty: on arrival its player becomes the
// active one.
class ActivatePlayerMessage : public qorcore::messaging::MessageImpl<ActivatePlayerMessage> {};

}  // namespace Vantrel
