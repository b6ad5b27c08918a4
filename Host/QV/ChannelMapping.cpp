/*
 * Assigns a channel layout to audio clips being dropped and converts sample frames to a layout.
 * The first function stores the layout in the clip's channelMap, with -1 for the file's own
 * channels; MapChannels does the arithmetic for one sample frame.
 */
#include "QV/ChannelMapping.h"
#include <algorithm>
#include "QV/EditContext.h"
#include "TK/IAudioTrack.h"
#include "TK/ITrackItemGroup.h"

using qorcore::classref::InterfaceRef;

namespace QV::SequenceUtils {

namespace {

constexpr float kMinus3dB = 0.70710678f;

// The layout's channels from stereo: the front pair, the rest silent.
void FromStereo(float left, float right, std::uint32_t outCount, float* out) {
    // outCount must not be 0: any count but 1 writes two channels. MapChannels returns before that
    // case.
    std::fill(out, out + outCount, 0.0f);
    if (outCount == 1) {
        out[0] = 0.5f * (left + right);
        return;
    }
    out[0] = left;
    out[1] = right;
}

}  // namespace

void MapTrackItemSelectionChannelWithTrack(const InterfaceRef<TK::ITrackItemSelection>& selection, std::int32_t channelType) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return;
    const std::int32_t map = TK::ChannelCountOfType(channelType) == 0 ? -1 : channelType;
    for (const auto& item : group->GetItemsOfMediaType(TK::kMediaType_Audio)) {
        TK::ClipTrackItem* clip = EditContext::AsClip(item);
        if (!clip || clip->GetTrackObject()) continue;
        TK::ClipAttributes attributes = clip->GetAttributes();
        const auto& master = clip->GetMasterClipObject();
        const std::int32_t own = master ? master->GetInfo().audioChannels : 0;
        // A stereo file on a stereo layout stores -1, while a mono file there stores the layout.
        attributes.channelMap = map >= 0 && own > 0 && TK::ChannelCountOfType(map) == static_cast<std::uint32_t>(own) ? -1 : map;
        clip->SetAttributes(attributes);
    }
}

std::uint32_t MapChannels(const float* in, std::uint32_t inCount, std::int32_t channelType, float* out) {
    const std::uint32_t outCount = TK::ChannelCountOfType(channelType);
    // Copies the input as it is, so out needs room for inCount channels here, not just for the
    // layout's.
    if (outCount == 0 || outCount == inCount || inCount == 0) {
        std::copy(in, in + inCount, out);
        return inCount;
    }
    if (inCount == 1) {
        FromStereo(in[0], in[0], outCount, out);
    } else if (inCount == 6 && outCount < 6) {
        // Channel 3, the LFE, is left out. The sum is not limited: L, C and Ls at 1.0 give about
        // 2.41.
        FromStereo(in[0] + kMinus3dB * (in[2] + in[4]), in[1] + kMinus3dB * (in[2] + in[5]), outCount, out);
    } else if (inCount >= 2 && outCount > inCount) {
        std::fill(out, out + outCount, 0.0f);
        std::copy(in, in + inCount, out);
    } else {
        // Narrower: the pair of the first two, or each channel folded onto the layout.
        if (outCount <= 2) {
            FromStereo(in[0], in[1], outCount, out);
        } else {
            std::fill(out, out + outCount, 0.0f);
            // Folding 8 channels onto 6 adds channels 6 and 7 to 0 and 1.
            for (std::uint32_t c = 0; c < inCount; ++c) out[c % outCount] += in[c];
        }
    }
    return outCount;
}

}  // namespace QV::SequenceUtils
