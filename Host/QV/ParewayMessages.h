#pragma once
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace QV::Pareway {

// The station of the best-scenes sections service.
inline const qorcore::utility::ImmutableString kStation_Pareway{"qv.pareway"};

// The best-scenes mode was switched on or off.
struct ParewayModeChanged : qorcore::messaging::MessageImpl<ParewayModeChanged> {};
// Every item's sections must be drawn again.
struct ParewaySectionsInvalidated : qorcore::messaging::MessageImpl<ParewaySectionsInvalidated> {};
// The sections of one item changed.
struct ParewaySectionsChanged : qorcore::messaging::MessageImpl<ParewaySectionsChanged> {
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
};

}  // namespace QV::Pareway
