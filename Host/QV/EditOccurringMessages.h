#pragma once
// The messages that announce a drag edit while it runs: a start, every accepted step and the
// end (phase 0, 1 and 2), broadcast synchronously on the sequence's station (TK::INotification).
#include <cstdint>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// The record every edit-occurring message carries (80 bytes, the references counted).
struct EditOccurringInfo {
    std::uint32_t phase = 0;  // 0 start, 1 move, 2 cancel
    std::uint32_t reserved0 = 0;
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    qorcore::classref::InterfaceRef<TK::ITrackItemSelection> selection;
    TK::MediaType mediaType{};  // of the row under the pointer; all zero without one
    std::uint64_t trackIndex = 0;
    qormediatypes::TickTime offset{0};  // the accepted offset of a move; zero otherwise
    std::uint32_t frameAlignmentMode = 0;
    std::uint32_t reserved1 = 0;
    qormediatypes::TickTime viewStart{0};
    double secondsPerPixel = 0.0;
};
static_assert(sizeof(EditOccurringInfo) == 80, "the record's layout is shared with the message readers");

inline constexpr std::uint32_t kEditPhase_Start = 0;
inline constexpr std::uint32_t kEditPhase_Move = 1;
inline constexpr std::uint32_t kEditPhase_Cancel = 2;

// Edge edits carry the dragged edge (0 head, 1 tail) after the record.
template <class Derived>
struct EdgeEditOccurringMessage : qorcore::messaging::MessageImpl<Derived> {
    EdgeEditOccurringMessage(EditOccurringInfo i, std::uint32_t e) : info(std::move(i)), edge(e) {}
    EditOccurringInfo info;
    std::uint32_t edge;
};

struct TrimEditOccurringMessage : EdgeEditOccurringMessage<TrimEditOccurringMessage> {
    using EdgeEditOccurringMessage::EdgeEditOccurringMessage;
};
struct RippleEditOccurringMessage : EdgeEditOccurringMessage<RippleEditOccurringMessage> {
    using EdgeEditOccurringMessage::EdgeEditOccurringMessage;
};
struct RollEditOccurringMessage : EdgeEditOccurringMessage<RollEditOccurringMessage> {
    using EdgeEditOccurringMessage::EdgeEditOccurringMessage;
};
struct RateStretchEditOccurringMessage : EdgeEditOccurringMessage<RateStretchEditOccurringMessage> {
    using EdgeEditOccurringMessage::EdgeEditOccurringMessage;
};

struct SlideEditOccurringMessage : qorcore::messaging::MessageImpl<SlideEditOccurringMessage> {
    explicit SlideEditOccurringMessage(EditOccurringInfo i) : info(std::move(i)) {}
    EditOccurringInfo info;
};
struct SlipEditOccurringMessage : qorcore::messaging::MessageImpl<SlipEditOccurringMessage> {
    explicit SlipEditOccurringMessage(EditOccurringInfo i) : info(std::move(i)) {}
    EditOccurringInfo info;
};
// A move; the transition slide sends it with the values 0 and 1.
struct MoveEditOccurringMessage : qorcore::messaging::MessageImpl<MoveEditOccurringMessage> {
    MoveEditOccurringMessage(EditOccurringInfo i, std::uint32_t a, std::uint32_t b) : info(std::move(i)), value1(a), value2(b) {}
    EditOccurringInfo info;
    std::uint32_t value1;
    std::uint32_t value2;
};

}  // namespace QV
