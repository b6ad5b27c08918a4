/*
 * Answers a handful of Windows-style calls from the program's own state: key and button queries
 * from qorui's current modifiers and buttons, metrics from a locked table with policy defaults
 * behind it, sleeping from the UI loop and debug text from the trace. The metric table is shared
 * by the global GetSystemMetrics and the setters in the Win namespace.
 */
#include "Win/Win.h"
#include <map>
#include <mutex>
#include "HostPolicy.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/utility/DebugTrace.h"
#include "qorcore/utility/Utf16String.h"
#include "qorui/utility/ModKeys.h"

namespace {
std::mutex sMutex;
std::map<int, int> sMetrics;
}  // namespace

std::int16_t GetAsyncKeyState(int virtualKey) {
    const ZAF::KeyModifiers mods = qorui::utility::GetCurrentModKeys();
    const ZAF::MouseButtons buttons = qorui::utility::GetCurrentMouseButtons();
    bool down = false;
    switch (virtualKey) {
        case VK_SHIFT: down = mods & ZAF::kModifierShift; break;
        case VK_CONTROL: down = mods & ZAF::kModifierControl; break;
        case VK_MENU: down = mods & ZAF::kModifierAlt; break;
        case VK_LBUTTON: down = buttons & ZAF::kMouseButtonLeft; break;
        case VK_RBUTTON: down = buttons & ZAF::kMouseButtonRight; break;
        case VK_MBUTTON: down = buttons & ZAF::kMouseButtonMiddle; break;
        // Any other key, a letter for instance, reads as up.
        default: break;
    }
    // Only the high bit is reported, so the signed result is negative while the key is down; the
    // low bit stays 0.
    return down ? static_cast<std::int16_t>(0x8000) : 0;
}

int GetSystemMetrics(int index) {
    {
        std::lock_guard lock(sMutex);
        if (auto it = sMetrics.find(index); it != sMetrics.end()) return it->second;
    }
    switch (index) {
        case SM_CXMAXIMIZED: return host::policy::kMaximizedWindowWidth;
        case SM_CYMAXIMIZED: return host::policy::kMaximizedWindowHeight;
        default: return 0;
    }
}

void Sleep(std::uint32_t milliseconds) { qorcore::loop::UILoop::Instance().Sleep(milliseconds); }

void OutputDebugStringA(const char* text) {
    if (text) qorcore::utility::DebugTrace(text);
}

void OutputDebugStringW(const wchar_t* text) {
    // A null text is dropped before the conversion to UTF-8.
    if (text) qorcore::utility::DebugTrace(qorcore::utility::WideToUtf8(text));
}

namespace Win {
void SetSystemMetric(int index, int value) {
    std::lock_guard lock(sMutex);
    sMetrics[index] = value;
}
void ResetSystemMetrics() {
    std::lock_guard lock(sMutex);
    sMetrics.clear();
}
}  // namespace Win
