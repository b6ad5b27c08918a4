#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

// The sequence property that says what edits align to: 0 video frames, non-zero audio units.
inline constexpr const char* kFrameAlignmentKey = "QV.FrameAlignment";
// The sequence property set once the user has moved the work area.
inline constexpr const char* kWorkBarAdjustedKey = "QV.WorkBarAdjusted";

// What the sequence's edits align to (0 without a sequence or without the property).
HOST_API std::uint32_t GetFrameAlignment(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
// Whether the user has moved the sequence's work area.
HOST_API bool GetWorkBarAdjustedValue(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
// Notes that the user has moved the work area, so it no longer follows the sequence's length.
HOST_API void SetWorkBarAdjustedValue(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace QV::SequenceActions
