#pragma once
#include "HostExport.h"

namespace ZAF {

// An image of the UI framework. A default-constructed bitmap is empty (no image); loading
// images from a resource module grows here.
class HOST_API Bitmap {
public:
    Bitmap() = default;
    bool IsEmpty() const noexcept { return mEmpty; }

private:
    bool mEmpty = true;
};

}  // namespace ZAF
