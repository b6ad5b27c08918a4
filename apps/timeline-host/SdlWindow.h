#pragma once
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PanelInput.h"

struct SDL_Window;

namespace timelinehost {

// The host's real window (SDL2): passes the user's mouse, wheel, keyboard and resize events to
// the panel and shows the panel's surface.
class SdlWindow {
public:
    // Opens a resizable window when a display exists (DISPLAY set and SDL's video starts);
    // otherwise answers null.
    static std::unique_ptr<SdlWindow> TryOpen(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Waits up to waitMs for an event, then hands every waiting event to input. Answers false
    // once the user has closed the window.
    bool PumpEvents(PanelInput& input, int waitMs);
    // Copies an image of 32-bit pixels (ARGB, native byte order, as Cairo keeps them) into the
    // window and shows it.
    void Present(const std::uint8_t* pixels, int width, int height, int stride);
    void SetTitle(const std::string& title);
    // Sizes the window's client area (a script resized the panel).
    void SetClientSize(int width, int height);
    // Shows a message box and answers its result (ticking its do-not-show-again box when chosen).
    std::int32_t AskBox(ZAF::MessageBoxRecord& box);
    // Shows a dialog over the panel with its fields to edit (ZAF::DialogForm) and waits until it
    // is closed; true when it was accepted, the fields as the user left them.
    bool AskDialog(ZAF::DialogRecord& dialog);

    // The modifier byte (0x02 Shift, 0x04 Ctrl, 0x10 Alt) for SDL's key modifier state.
    static std::uint8_t ModifierByte(unsigned sdlModifiers);
    // The virtual-key code for an SDL key, 0 for keys the panel does not know.
    static std::uint32_t KeyCode(int sdlKey);

private:
    explicit SdlWindow(SDL_Window* window);
    void HandleEvent(const void* event, PanelInput& input, bool& open);
    void Blit(const std::uint8_t* pixels, int width, int height, int stride);
    SDL_Window* mWindow = nullptr;
    // The panel's picture last shown.
    std::vector<std::uint8_t> mShown;
    int mShownWidth = 0, mShownHeight = 0, mShownStride = 0;
    int mClicks = 0;
    // The files of a drop from the desktop, gathered until it completes.
    std::vector<std::string> mDroppedFiles;
};

}  // namespace timelinehost
