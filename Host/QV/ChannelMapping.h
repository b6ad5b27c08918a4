#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

// Dropped sound takes the channel layout of the audio track it lands on.
namespace QV::SequenceUtils {

// Maps the selection's audio clips that lie on no track (clips being dropped) to the channel
// layout (TK::AudioChannelType); -1, or a layout their sound already has, leaves their sound as
// their files have it. Clips on tracks are not changed.
HOST_API void MapTrackItemSelectionChannelWithTrack(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                                    std::int32_t channelType);

// The sound of one sample frame of a clip in the layout it is mapped to: in holds inCount
// channels, out receives ChannelCountOfType(channelType) (or inCount for -1). Mono spreads to
// the front pair, stereo fills the front pair of wider layouts, 5.1 (L R C LFE Ls Rs) folds into
// stereo with the centre and surrounds at -3 dB, and a fold to mono averages the stereo pair.
HOST_API std::uint32_t MapChannels(const float* in, std::uint32_t inCount, std::int32_t channelType, float* out);

}  // namespace QV::SequenceUtils
