#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IClip.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// The linear gain of an audio clip (1.0 unchanged); false for a clip that is no audio clip.
HOST_API bool GetClipAudioGain(const qorcore::classref::InterfaceRef<TK::IClip>& clip, float& gain);
// The frame hold of a video clip: 0 none, 1 at its in point, 2 at its out point, 3 at its
// marker 0. This model keeps no frame holds, so every clip answers 0.
HOST_API std::int32_t GetFrameHoldMode(const qorcore::classref::InterfaceRef<TK::IClip>& clip);

}  // namespace QV
