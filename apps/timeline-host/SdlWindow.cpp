/*
 * Opens an SDL window, turns its events into PanelInput calls and copies finished pixel images
 * into it. PumpEvents feeds HandleEvent, which translates keys and modifiers through KeyCode and
 * ModifierByte. Present keeps a copy of the panel's picture before Blit shows it; AskDialog draws
 * its form over that copy and runs its own event loop, so the panel gets no input until it
 * returns. TryOpen starts SDL and the destructor shuts it down.
 */
#include "SdlWindow.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ZAF/DialogForm.h"
#include "qorcore/utility/Utf16String.h"

namespace timelinehost {

std::unique_ptr<SdlWindow> SdlWindow::TryOpen(const std::string& title, int width, int height) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return nullptr;
    // The panel's pixels are copied to the window as they are: no GPU renderer is needed.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        // No SdlWindow exists yet whose destructor would shut SDL down, so the successful SDL_Init
        // is undone here.
        SDL_Quit();
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique; from here the object owns the
    // window.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

// Text input must be on for SDL_TEXTINPUT events to arrive; both the panel and the dialog take
// typed text from them.
SdlWindow::SdlWindow(SDL_Window* window) : mWindow(window) { SDL_StartTextInput(); }

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(mWindow);
    // This ends SDL as a whole, so no other user of SDL may outlive the window.
    SDL_Quit();
}

std::int32_t SdlWindow::AskBox(ZAF::MessageBoxRecord& box) {
    const std::string title = qorcore::utility::WideToUtf8(box.caption);
    const std::string message = qorcore::utility::WideToUtf8(box.text);
    // SDL's box has no check box: the do-not-show-again box is a third button.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {0, 3, "Yes, and do not ask again"},
    };
    // The count of 3 or 2 decides whether the last button in the array is shown, so the
    // do-not-ask-again button must stay last.
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_WARNING, mWindow, title.c_str(), message.c_str(), box.hasDoNotShow ? 3 : 2, buttons,
                                  nullptr};
    int chosen = 2;
    // A box that could not be shown counts as No.
    if (SDL_ShowMessageBox(&data, &chosen) != 0) chosen = 2;
    if (chosen == 3) box.doNotShow = true;
    // Buttons 1 and 3 both mean Yes; the framework then turns yes or no into the result that fits
    // the box's own button set.
    return ZAF::MessageBoxResultFor(box.buttons, chosen != 2);
}

namespace {

// When known comes back false, the returned Tab is only a filler and must not be pressed.
ZAF::DialogForm::Key FormKey(int sym, bool& known) {
    known = true;
    switch (sym) {
        case SDLK_TAB: return ZAF::DialogForm::Key::Tab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return ZAF::DialogForm::Key::Enter;
        case SDLK_ESCAPE: return ZAF::DialogForm::Key::Escape;
        case SDLK_BACKSPACE: return ZAF::DialogForm::Key::Backspace;
        case SDLK_DELETE: return ZAF::DialogForm::Key::Delete;
        case SDLK_LEFT: return ZAF::DialogForm::Key::Left;
        case SDLK_RIGHT: return ZAF::DialogForm::Key::Right;
        case SDLK_HOME: return ZAF::DialogForm::Key::Home;
        case SDLK_END: return ZAF::DialogForm::Key::End;
        default: known = false; return ZAF::DialogForm::Key::Tab;
    }
}

}  // namespace

// Redraws after each event it handles and ends when the form leaves its Open state. If
// SDL_WaitEvent fails first, the form is still not Accepted, so the answer is false. The edited
// fields are copied back only on acceptance.
bool SdlWindow::AskDialog(ZAF::DialogRecord& dialog) {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    ZAF::DialogForm form(dialog, width, height);
    // The dialog is drawn over the panel's last picture; its own loop runs until it is closed.
    auto show = [&] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        const int stride = cairo_image_surface_get_stride(surface);
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        // The window may have changed size since the last Present, so only the overlap is copied.
        // With a window 800 wide and a picture 640 wide, each row copies 640 * 4 = 2560 bytes; the
        // rest stays zero as Cairo created it.
        const int rows = std::min(height, mShownHeight), bytes = std::min(width, mShownWidth) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(data + static_cast<std::size_t>(y) * stride, mShown.data() + static_cast<std::size_t>(y) * mShownStride, bytes);
        // Cairo must be told that its pixels were written directly, or it may paint from stale
        // contents.
        cairo_surface_mark_dirty(surface);
        cairo_t* cr = cairo_create(surface);
        form.Paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        Blit(cairo_image_surface_get_data(surface), width, height, stride);
        cairo_surface_destroy(surface);
    };
    show();
    std::vector<SDL_Event> released;
    SDL_Event e;
    while (form.GetState() == ZAF::DialogForm::State::Open && SDL_WaitEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Closing the window cancels the dialog; the program then ends as it would.
                SDL_PushEvent(&e);
                form.PressKey(ZAF::DialogForm::Key::Escape);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    width = e.window.data1;
                    height = e.window.data2;
                    form.Resize(width, height);
                }
                break;
            case SDL_TEXTINPUT:
                form.TypeText(e.text.text);
                break;
            case SDL_KEYDOWN: {
                bool known = false;
                const ZAF::DialogForm::Key key = FormKey(e.key.keysym.sym, known);
                // Keys with a form meaning go first; the rest, apart from space, are left to
                // arrive as SDL_TEXTINPUT.
                if (known) form.PressKey(key, (e.key.keysym.mod & KMOD_SHIFT) != 0);
                // On a field the space arrives as typed text.
                else if (e.key.keysym.sym == SDLK_SPACE && form.GetFocus() >= form.Fields().size())
                    form.PressKey(ZAF::DialogForm::Key::Space);
                break;
            }
            case SDL_KEYUP: {
                // Keys let go while the dialog is open reach the panel once it closes.
                released.push_back(e);
                continue;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) form.Click(e.button.x, e.button.y);
                break;
            default:
                continue;
        }
        show();
    }
    // Pushed back only now: inside the loop, SDL_WaitEvent would hand the same event straight
    // back. They keep their order and reach the panel through the next PumpEvents.
    for (SDL_Event& up : released) SDL_PushEvent(&up);
    if (form.GetState() != ZAF::DialogForm::State::Accepted) return false;
    dialog.fields = form.Fields();
    return true;
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(mWindow, title.c_str()); }

void SdlWindow::SetClientSize(int width, int height) {
    int w = 0, h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    // A script replay calls this after every line, so a window that already fits is left alone.
    if (w != width || h != height) SDL_SetWindowSize(mWindow, width, height);
}

// The KMOD masks cover the left and right keys alike: left Ctrl with right Shift gives 0x04 | 0x02
// = 0x06.
std::uint8_t SdlWindow::ModifierByte(unsigned sdlModifiers) {
    std::uint8_t mods = 0;
    if (sdlModifiers & KMOD_SHIFT) mods |= 0x02;
    if (sdlModifiers & KMOD_CTRL) mods |= 0x04;
    if (sdlModifiers & KMOD_ALT) mods |= 0x10;
    return mods;
}

std::uint32_t SdlWindow::KeyCode(int key) {
    // SDL names letter keys by their lowercase character, while the codes use uppercase: SDLK_c
    // gives 'A' + 2 = 0x43. Digits need no change, and F5 gives 0x70 + 4 = 0x74.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + static_cast<std::uint32_t>(key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return 0x08;
        case SDLK_TAB: return 0x09;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
        case SDLK_ESCAPE: return 0x1B;
        case SDLK_SPACE: return 0x20;
        case SDLK_PAGEUP: return 0x21;
        case SDLK_PAGEDOWN: return 0x22;
        case SDLK_END: return 0x23;
        case SDLK_HOME: return 0x24;
        case SDLK_LEFT: return 0x25;
        case SDLK_UP: return 0x26;
        case SDLK_RIGHT: return 0x27;
        case SDLK_DOWN: return 0x28;
        case SDLK_INSERT: return 0x2D;
        case SDLK_DELETE: return 0x2E;
        case SDLK_EQUALS: case SDLK_PLUS: case SDLK_KP_PLUS: return 0xBB;
        case SDLK_COMMA: return 0xBC;
        case SDLK_MINUS: case SDLK_KP_MINUS: return 0xBD;
        case SDLK_PERIOD: return 0xBE;
        case SDLK_SLASH: return 0xBF;
        case SDLK_LEFTBRACKET: return 0xDB;
        case SDLK_BACKSLASH: return 0xDC;
        case SDLK_RIGHTBRACKET: return 0xDD;
        default: return 0;
    }
}

// Handles one event; open is only ever cleared here, so the caller sets it to true first. The
// event comes as a void pointer, which keeps SDL's event type out of the header.
void SdlWindow::HandleEvent(const void* raw, PanelInput& input, bool& open) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    const std::uint8_t mods = ModifierByte(SDL_GetModState());
    switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.Resize(e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            PanelInput::Button button;
            if (e.button.button == SDL_BUTTON_LEFT) button = PanelInput::Button::Left;
            else if (e.button.button == SDL_BUTTON_RIGHT) button = PanelInput::Button::Right;
            else break;
            if (e.type == SDL_MOUSEBUTTONDOWN) input.MouseDown(e.button.x, e.button.y, button, mods, e.button.clicks);
            else input.MouseUp(e.button.x, e.button.y, button, mods);
            break;
        }
        case SDL_MOUSEMOTION:
            input.MouseMove(e.motion.x, e.motion.y, mods);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports its amounts with the opposite sign, so they are turned back:
            // -2 becomes 2. One event may carry both axes, and each is passed on separately.
            const int sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            if (e.wheel.y != 0) input.Wheel(x, y, sign * e.wheel.y, mods);
            if (e.wheel.x != 0) input.HorizontalWheel(x, y, sign * e.wheel.x, mods);
            break;
        }
        case SDL_DROPBEGIN:
            mDroppedFiles.clear();
            break;
        case SDL_DROPFILE:
            if (e.drop.file != nullptr) {
                mDroppedFiles.emplace_back(e.drop.file);
                // SDL2 hands over ownership of the file name, so it is freed once copied.
                SDL_free(e.drop.file);
            }
            break;
        case SDL_DROPCOMPLETE: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // The files of one drop go to the panel in a single call, at the pointer's position on
            // completion.
            input.DropFiles(x, y, mDroppedFiles, mods);
            mDroppedFiles.clear();
            break;
        }
        case SDL_TEXTINPUT:
            input.TextInput(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::uint32_t code = KeyCode(e.key.keysym.sym);
            // Keys without a code are dropped here, though the characters they type still arrive
            // as SDL_TEXTINPUT.
            if (code == 0) break;
            // Key events carry the modifiers of their own moment, which are used instead of the
            // state read above.
            if (e.type == SDL_KEYDOWN) input.KeyDown(code, ModifierByte(e.key.keysym.mod));
            else input.KeyUp(code, ModifierByte(e.key.keysym.mod));
            break;
        }
        default:
            break;
    }
}

bool SdlWindow::PumpEvents(PanelInput& input, int waitMs) {
    bool open = true;
    SDL_Event event;
    // Only the first event is waited for; those already queued are then drained without waiting. A
    // timeout returns true, and a waitMs of 0 just polls. Once the window is closed, draining
    // stops and later events stay queued.
    if (SDL_WaitEventTimeout(&event, waitMs)) {
        HandleEvent(&event, input, open);
        while (open && SDL_PollEvent(&event)) HandleEvent(&event, input, open);
    }
    return open;
}

void SdlWindow::Present(const std::uint8_t* pixels, int width, int height, int stride) {
    // Kept, so that a dialog can be drawn over it.
    mShown.assign(pixels, pixels + static_cast<std::size_t>(stride) * height);
    mShownWidth = width;
    mShownHeight = height;
    mShownStride = stride;
    Blit(pixels, width, height, stride);
}

// Copies the image unscaled to the top left corner, clipped to the window. It leaves mShown alone,
// so each dialog redraw starts from the panel's picture and not from the previous dialog frame.
void SdlWindow::Blit(const std::uint8_t* pixels, int width, int height, int stride) {
    // Fetched anew each time, because resizing the window invalidates the earlier surface.
    SDL_Surface* target = SDL_GetWindowSurface(mWindow);
    if (!target) return;
    // This surface only wraps the caller's pixels, which must stay valid until it is freed below;
    // the cast satisfies SDL's signature, as the blit only reads them.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width, height, 32,
                                                             stride, SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    // A surface with an alpha channel blends by default; this makes the pixels replace what the
    // window held.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(mWindow);
}

}  // namespace timelinehost
