#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// What the media request cache needs of a view that asks for thumbnails and waveforms: the
// sequence and track it shows now, and the two calls that deliver what arrived. The content
// views are the cache's views; the base calls only release what they are given.
class MediaRequestView {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using UnknownRef = qorcore::classref::InterfaceRef<qorcore::classref::Unknown>;

    virtual ~MediaRequestView() = default;
    // The sequence the view shows now (empty when none).
    virtual qorcore::classref::InterfaceRef<TK::ISequence> GetRequestSequence() const = 0;
    // The track of the view's row (empty when none); it carries the waiting-media counter.
    virtual qorcore::classref::InterfaceRef<TK::ITrack> GetRequestTrack() const = 0;

    virtual void OnThumbnailFrameReady(ItemRef /*item*/, qormediatypes::TickTime /*time*/, std::uint32_t /*width*/,
                                       std::uint32_t /*height*/, bool /*leftAnchored*/, UnknownRef /*frame*/) {}
    virtual void OnWaveformReady(ItemRef /*item*/, qormediatypes::TickTime /*time*/, std::uint32_t /*entryCount*/,
                                 UnknownRef /*waveform*/) {}
};

}  // namespace Vantrel
