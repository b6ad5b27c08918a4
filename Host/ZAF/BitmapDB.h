#pragma once
#include <cstdint>
#include "HostExport.h"
#include "ZAF/Bitmap.h"

namespace ZAF {

// The framework's own images, drawn by the framework itself (not carried by any module).
enum class BitmapID : std::uint8_t {
    kKeyPrevNavButtonNormalBitmap,
    kKeyPrevNavButtonRolloverBitmap,
    kKeyPrevNavButtonDimmedBitmap,
    kKeyCurrentNavButtonNormalBitmap,
    kKeyCurrentNavButtonRolloverBitmap,
    kKeyCurrentNavButtonDimmedBitmap,
    kKeyCurrentNavButtonSelectedBitmap,
    kKeyNextNavButtonNormalBitmap,
    kKeyNextNavButtonRolloverBitmap,
    kKeyNextNavButtonDimmedBitmap,
    kKeyNavAreaBackgroundNormalBitmap,
};

class HOST_API BitmapDB {
public:
    // The image at the current view scale (drawn once per scale).
    static Bitmap Get(BitmapID id);
};

}  // namespace ZAF
