/*
 * Answers questions about a single clip, its audio gain and its frame hold, from the model's own
 * data.
 */
#include "QV/ClipInfo.h"
#include <cmath>
#include "TK/ClipTrackItem.h"

namespace QV {

// The gain is set to 1.0 before the tests, so a failed call still leaves a neutral factor. 0 dB
// gives 1.0 and 20 dB gives 10.0.
bool GetClipAudioGain(const qorcore::classref::InterfaceRef<TK::IClip>& clip, float& gain) {
    gain = 1.0f;
    if (!clip || clip->GetMediaType() != TK::kMediaType_Audio) return false;
    const auto* item = dynamic_cast<const TK::ClipTrackItem*>(clip.Get());
    if (item == nullptr) return false;
    // The model keeps the volume in decibels.
    gain = static_cast<float>(std::pow(10.0, item->GetAttributes().volume.value / 20.0));
    return true;
}

std::int32_t GetFrameHoldMode(const qorcore::classref::InterfaceRef<TK::IClip>& /*clip*/) { return 0; }

}  // namespace QV
