#pragma once
#include <cstdint>
#include <optional>
#include "TK/TKTypes.h"
#include "qorcore/messaging/Message.h"

namespace Vantrel {

// Broadcast by a track header on its stack's own station at the end of an edge drag with Shift:
// every expanded track of the dragged row's media type changes its height by the delta.
class ChangeExpandedTracksHeightMessage : public qorcore::messaging::MessageImpl<ChangeExpandedTracksHeightMessage> {
public:
    explicit ChangeExpandedTracksHeightMessage(std::int32_t delta) : mDelta(delta) {}
    ChangeExpandedTracksHeightMessage(std::int32_t delta, const TK::MediaType& mediaType)
        : mDelta(delta), mMediaType(mediaType) {}

    // New height minus old height of the dragged row.
    std::int32_t GetDelta() const noexcept { return mDelta; }
    // The media type of the dragged row's track; without one the stack's own media type is meant.
    const std::optional<TK::MediaType>& GetMediaType() const noexcept { return mMediaType; }

private:
    std::int32_t mDelta = 0;
    std::optional<TK::MediaType> mMediaType;
};

}  // namespace Vantrel
