#pragma once
#include "HostExport.h"
#include "RL/IVideoFrame.h"
#include "ZAF/DC.h"
#include "ZAF/Rect.h"

namespace ZAF {

// Draws rendered video frames.
class HOST_API VideoFrameBlit {
public:
    // The part src of the frame, scaled into dest of the DC. The field type and the flag are
    // reserved (0 and false); opacity as for images. Nothing for an empty frame or rectangle.
    static void BlitFrame(const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame, const Rect& src, DC& dc,
                          const Rect& dest, int fieldType, bool flag, float opacity);
};

}  // namespace ZAF
