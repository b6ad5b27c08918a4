#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "qormediatypes/TickTime.h"

namespace TK {

class Sequence;

// Mixes what a sequence's audible audio tracks play (mute and solo respected) into the master's
// channels: each sample times its clip's volume (with keyframes), its track's fader and the
// master volume. Sound comes from the decoded-audio cache; what has not been decoded yet is
// silence (and its decoding starts).
class HOST_API AudioMixer {
public:
    static constexpr std::uint32_t kMixRate = 48000;

    // frames samples per channel at kMixRate from start into out (one vector per channel).
    static void Mix(const Sequence& sequence, qormediatypes::TickTime start, std::uint32_t frames, std::uint32_t channels,
                    std::vector<std::vector<float>>& out);
    // Asks the cache for the blocks that [start, end) plays, so they are there when it is mixed.
    static void Prefetch(const Sequence& sequence, qormediatypes::TickTime start, qormediatypes::TickTime end);
};

}  // namespace TK
