#pragma once
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace QV {

// The station on which adjustment-layer events are broadcast.
inline const qorcore::utility::ImmutableString kStation_AdjustmentLayer{"qv.adjustmentlayer"};

namespace AdjustmentLayerUtils {
// An effect was applied on an adjustment-layer item.
struct OnEffectAppliedOnAdjustmentLayerMessage : qorcore::messaging::MessageImpl<OnEffectAppliedOnAdjustmentLayerMessage> {
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
};
}  // namespace AdjustmentLayerUtils

}  // namespace QV
