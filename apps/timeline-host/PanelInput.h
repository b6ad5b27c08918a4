#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace timelinehost {

// Where the host's input goes: the script runner and the window both drive the panel through
// this, so a script replays exactly what a user's hand does in the window.
// Points are in panel coordinates; modifiers are the byte 0x02 Shift, 0x04 Ctrl, 0x10 Alt.
class PanelInput {
public:
    enum class Button { Left, Right };
    virtual ~PanelInput() = default;
    virtual void MouseDown(int x, int y, Button button, std::uint8_t modifiers, int clicks) = 0;
    virtual void MouseMove(int x, int y, std::uint8_t modifiers) = 0;
    virtual void MouseUp(int x, int y, Button button, std::uint8_t modifiers) = 0;
    // Wheel steps, positive away from the user (vertical) or to the right (horizontal).
    virtual void Wheel(int x, int y, int steps, std::uint8_t modifiers) = 0;
    virtual void HorizontalWheel(int x, int y, int steps, std::uint8_t modifiers) = 0;
    // A pinch: positive magnification zooms in (the framework's gesture value).
    virtual void Pinch(int x, int y, double magnification, std::uint8_t modifiers) = 0;
    virtual void KeyDown(std::uint32_t keyCode, std::uint8_t modifiers) = 0;
    virtual void KeyUp(std::uint32_t keyCode, std::uint8_t modifiers) = 0;
    // Typed text (UTF-8), as the keyboard layout produced it.
    virtual void TextInput(const std::string& text) = 0;
    virtual void Resize(int width, int height) = 0;
    // Files dragged from the desktop and dropped at the point (absolute paths, UTF-8).
    virtual void DropFiles(int x, int y, const std::vector<std::string>& files, std::uint8_t modifiers) = 0;
};

}  // namespace timelinehost
