#pragma once
#include "QV/EditOccurringMessages.h"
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

namespace QV {

// A best-scenes section's edge is dragged: the drag's record (its time: the edge's item time)
// and a value (0), at the start, each step and the end, on the sequence's station.
struct ParewaySectionStartEndChangeOccuringMessage : qorcore::messaging::MessageImpl<ParewaySectionStartEndChangeOccuringMessage> {
    ParewaySectionStartEndChangeOccuringMessage(EditOccurringInfo i, std::uint32_t v) : info(std::move(i)), value(v) {}
    EditOccurringInfo info;
    std::uint32_t value;
};

}  // namespace QV
