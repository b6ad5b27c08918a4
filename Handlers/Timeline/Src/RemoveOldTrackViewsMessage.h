#pragma once
#include "qorcore/messaging/Message.h"

namespace Vantrel {

// Posted by a track stack when it queued rows for removal; removes the queued rows when it arrives.
class RemoveOldTrackViewsMessage : public qorcore::messaging::MessageImpl<RemoveOldTrackViewsMessage> {};

}  // namespace Vantrel
