#pragma once
#include <cstdint>
#include "MediaRequestView.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "XW/IAudioWaveformBuffer.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// One thumbnail request of the media request cache.
struct ThumbnailInfo {
    std::uint32_t requestNumber = 0;  // 0 while waiting
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    MediaRequestView* view = nullptr;  // not owned
    qorcore::classref::InterfaceRef<TK::ITrackItem> trackItem;
    qormediatypes::TickTime time;        // offset from the item's start
    qormediatypes::TickTime sourceTime;  // media time to render
    double secondsPerPixel = 0.0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool leftAnchored = false;
    std::uint32_t renderRequestID = 0;
    // The track whose waiting-media counter this request raised.
    qorcore::classref::InterfaceRef<TK::ITrack> counterTrack;
};

// One waveform request of the media request cache.
struct WaveformInfo {
    std::uint32_t requestNumber = 0;
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    MediaRequestView* view = nullptr;  // not owned
    qorcore::classref::InterfaceRef<TK::ITrackItem> trackItem;
    qormediatypes::TickTime time;
    qormediatypes::TickTime sourceStart;
    double secondsPerPixel = 0.0;
    std::uint32_t entryCount = 0;
    qorcore::classref::InterfaceRef<XW::IAudioWaveformBuffer> waveform;
    qorcore::classref::InterfaceRef<TK::ITrack> counterTrack;
};

}  // namespace Vantrel
