#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// Announced on the panel station when clips start to be dragged out of a track area: the
// sequence they come from, the time, track and media type under the grab point, and the drag
// group's flags (bit 0 not insert, bit 1 extract). Every track area hears it, the source's too.
class NotifyDragGroupInfoMessage : public qorcore::messaging::MessageImpl<NotifyDragGroupInfoMessage> {
public:
    NotifyDragGroupInfoMessage(qorcore::classref::InterfaceRef<TK::ISequence> g, qormediatypes::TickTime t, std::uint32_t track,
                               TK::MediaType type, std::uint32_t f)
        : group(std::move(g)), time(t), trackIndex(track), mediaType(type), flags(f) {}
    qorcore::classref::InterfaceRef<TK::ISequence> group;
    qormediatypes::TickTime time;
    std::uint32_t trackIndex;
    TK::MediaType mediaType;
    std::uint32_t flags;
};

// Announced on the panel station when that drag has ended (dropped or cancelled).
class NotifyStopDragGroupMessage : public qorcore::messaging::MessageImpl<NotifyStopDragGroupMessage> {};

}  // namespace Vantrel
