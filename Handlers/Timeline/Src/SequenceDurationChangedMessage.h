#pragma once
#include "qorcore/messaging/Message.h"

namespace Vantrel {

// Posted on the current project's station when a timeline view's padded end time changed.
class SequenceDurationChangedMessage : public qorcore::messaging::MessageImpl<SequenceDurationChangedMessage> {};

}  // namespace Vantrel
