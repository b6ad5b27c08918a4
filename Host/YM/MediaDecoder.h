#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"
#include "XW/WavReader.h"
#include "qormediatypes/TickTime.h"

namespace YM {

// What a media file holds, as its container and streams tell.
struct MediaProbe {
    bool hasVideo = false;
    bool hasAudio = false;
    int videoStreams = 0;
    int audioStreams = 0;
    qormediatypes::TickTime videoDuration = qormediatypes::kTime_Zero;
    qormediatypes::TickTime audioDuration = qormediatypes::kTime_Zero;
    // Of the first video stream: its frame size and the ticks of one frame (0 when unknown).
    int width = 0;
    int height = 0;
    std::int64_t frameTicks = 0;
    // Of the first audio stream.
    int sampleRate = 0;
    int channels = 0;
    // A single picture (an image file) rather than moving video.
    bool still = false;
};

// Media files read with FFmpeg's libraries: any container and codec they know. Every call opens
// the file itself, so calls may run on any thread at once. A file that is missing, truncated or
// corrupt is refused with a reason, never read past what it holds.
class HOST_API MediaDecoder {
public:
    static bool Probe(const std::string& path, MediaProbe& probe, std::string& reason);
    // The picture showing at a media time (from the start of the file), fitted into width x
    // height on black, as straight 0xAARRGGBB words row by row.
    static bool DecodeFrame(const std::string& path, qormediatypes::TickTime time, int width, int height,
                            std::vector<std::uint32_t>& pixels, std::string& reason);
    // The sound of the first audio stream as 16-bit samples per channel at the given rate.
    static bool DecodeAudio(const std::string& path, int rate, XW::PcmAudio& audio, std::string& reason);
};

}  // namespace YM
