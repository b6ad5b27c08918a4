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
    // A beat marker: a small upright bar with a head.
    kBeatMarkerImage,
    // The zoom slider: its thumb (normal, under the pointer, dragged), its track (left end,
    // centre tile, right end) and the zoom-out and zoom-in buttons (normal, rollover, dimmed).
    kZoomSliderThumbNormalImage,
    kZoomSliderThumbRolloverImage,
    kZoomSliderThumbSlidingImage,
    kSliderLightBackgroundLeftBitmap,
    kSliderLightBackgroundCtrBitmap,
    kSliderLightBackgroundRightBitmap,
    kZoomOutButtonNormalBitmap,
    kZoomOutButtonRolloverBitmap,
    kZoomOutButtonDimmedBitmap,
    kZoomInButtonNormalBitmap,
    kZoomInButtonRolloverBitmap,
    kZoomInButtonDimmedBitmap,
};
// The names the panel's code uses for some of them.
inline constexpr BitmapID kBeatMarkerImage = BitmapID::kBeatMarkerImage;
inline constexpr BitmapID kZoomSliderThumbNormalImage = BitmapID::kZoomSliderThumbNormalImage;
inline constexpr BitmapID kZoomSliderThumbRolloverImage = BitmapID::kZoomSliderThumbRolloverImage;
inline constexpr BitmapID kZoomSliderThumbSlidingImage = BitmapID::kZoomSliderThumbSlidingImage;
inline constexpr BitmapID kSliderLightBackgroundLeftBitmap = BitmapID::kSliderLightBackgroundLeftBitmap;
inline constexpr BitmapID kSliderLightBackgroundCtrBitmap = BitmapID::kSliderLightBackgroundCtrBitmap;
inline constexpr BitmapID kSliderLightBackgroundRightBitmap = BitmapID::kSliderLightBackgroundRightBitmap;

class HOST_API BitmapDB {
public:
    // The image at the current view scale (drawn once per scale).
    static Bitmap Get(BitmapID id);
};

}  // namespace ZAF
