#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::ObjectTrackingHelper {

// The editing model's object tracking: which item is tracked while the mode is on. A change is
// announced with ObjectTrackingModeChangedMessage on kStation_ObjectTrackingActivation.
HOST_API void SetObjectTrackingMode(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool on, bool announce,
                                    bool second);
HOST_API bool IsObjectTrackingOn();
HOST_API qorcore::classref::InterfaceRef<TK::ITrackItem> GetTrackedItem();
HOST_API void Reset();

}  // namespace QV::ObjectTrackingHelper
