#pragma once
#include "HostExport.h"
#include "ZAF/Color.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/Rect.h"
#include "qorcore/utility/Utf16String.h"

// The look of the small windows drawn over the panels (the workflow's info window, the
// timeline's pop-up controls): a light fill, dark ink and grey push buttons.
namespace ZAF::overlaystyle {

inline constexpr Color kFill{250, 250, 246, 255};
inline constexpr Color kFrame{70, 70, 70, 255};
inline constexpr Color kInk{20, 20, 20, 255};
inline constexpr Color kDimInk{150, 150, 150, 255};
inline constexpr Color kButtonFill{228, 228, 228, 255};

// The inset of the content from the window's edges, and the height of a push button.
inline constexpr int kPadding = 8;
inline constexpr int kButtonHeight = 22;

HOST_API Font TextFont();
HOST_API Font HeadingFont();
HOST_API int LineHeight(const Font& font);
// A push button: its label centred, dim while disabled.
HOST_API void DrawButton(DC& dc, const Rect& r, const Utf16String& label, bool enabled);

}  // namespace ZAF::overlaystyle
