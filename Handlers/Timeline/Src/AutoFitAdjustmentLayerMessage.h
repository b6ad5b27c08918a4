#pragma once
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace Vantrel {

// Posted on the current project's station: fit this adjustment layer to its sequence. The
// message holds its own reference to the track item (copies add one).
class AutoFitAdjustmentLayerMessage : public qorcore::messaging::MessageImpl<AutoFitAdjustmentLayerMessage> {
public:
    explicit AutoFitAdjustmentLayerMessage(qorcore::classref::InterfaceRef<TK::ITrackItem> item)
        : mTrackItem(std::move(item)) {}
    const qorcore::classref::InterfaceRef<TK::ITrackItem>& GetTrackItem() const noexcept { return mTrackItem; }

private:
    qorcore::classref::InterfaceRef<TK::ITrackItem> mTrackItem;
};

}  // namespace Vantrel
