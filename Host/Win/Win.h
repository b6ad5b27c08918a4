#pragma once
#include <cstdint>
#include "HostExport.h"

// The few Windows calls the panel makes, answered by the host's own settings.

inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;
inline constexpr int VK_MBUTTON = 0x04;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXMAXIMIZED = 61;
inline constexpr int SM_CYMAXIMIZED = 62;

// The high bit (0x8000) is set while the key or button is down; the modifier keys and mouse
// buttons are qorui's current ones.
HOST_API std::int16_t GetAsyncKeyState(int virtualKey);
// The value set for the index (Win::SetSystemMetric), else the host's default, else 0.
HOST_API int GetSystemMetrics(int index);
// The UI loop's Sleep: under the test clock it only moves the clock.
HOST_API void Sleep(std::uint32_t milliseconds);
// To the debug trace.
HOST_API void OutputDebugStringA(const char* text);
HOST_API void OutputDebugStringW(const wchar_t* text);

namespace Win {
HOST_API void SetSystemMetric(int index, int value);
HOST_API void ResetSystemMetrics();
}  // namespace Win
