#pragma once
#include "HostExport.h"

namespace ZAF {

class DC;

// A view that paints its window's background itself.
class HOST_API PaintWindowBackground {
public:
    virtual ~PaintWindowBackground() = default;
    virtual void PaintBackground(DC& dc) = 0;
};

}  // namespace ZAF
