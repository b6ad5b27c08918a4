#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "HostExport.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

class DataObject;
class SubView;
class WindowImpl;

// Input as the window system would deliver it, shared by the tests and the host program.
// Points are in the client coordinates of `relativeTo` (any view; converted to the screen)
// or, in the *At forms, screen coordinates. Each event first updates the process settings
// (modifier keys and mouse buttons in qorui, the global mouse position), then goes where
// SubView's routing rules send it: the capture, else the topmost shown view under the
// pointer. Each call answers whether a view handled the event. A mouse event is not passed
// on to the parent when the view does not handle it; the middle button only changes the
// buttons held.
class HOST_API EventInjector {
public:
    static bool MouseDown(SubView& relativeTo, const Point& p, MouseButtons button = kMouseButtonLeft,
                          KeyModifiers mods = kModifierNone);
    static bool MouseUp(SubView& relativeTo, const Point& p, MouseButtons button = kMouseButtonLeft,
                        KeyModifiers mods = kModifierNone);
    static bool DoubleClick(SubView& relativeTo, const Point& p, MouseButtons button = kMouseButtonLeft,
                            KeyModifiers mods = kModifierNone);
    // Down then up at the same point; true when the down was handled.
    static bool Click(SubView& relativeTo, const Point& p, MouseButtons button = kMouseButtonLeft,
                      KeyModifiers mods = kModifierNone);
    static bool MouseMove(SubView& relativeTo, const Point& p, KeyModifiers mods = kModifierNone);
    static bool Wheel(SubView& relativeTo, const Point& p, int delta, KeyModifiers mods = kModifierNone);
    static bool HorizontalWheel(SubView& relativeTo, const Point& p, int delta, KeyModifiers mods = kModifierNone);
    static bool Pinch(SubView& relativeTo, const Point& p, float magnification, KeyModifiers mods = kModifierNone);

    static bool MouseDownAt(const Point& screen, MouseButtons button, KeyModifiers mods);
    static bool MouseUpAt(const Point& screen, MouseButtons button, KeyModifiers mods);
    static bool DoubleClickAt(const Point& screen, MouseButtons button, KeyModifiers mods);
    static bool MouseMoveAt(const Point& screen, KeyModifiers mods);
    static bool WheelAt(const Point& screen, int delta, KeyModifiers mods);
    static bool HorizontalWheelAt(const Point& screen, int delta, KeyModifiers mods);
    static bool PinchAt(const Point& screen, float magnification, KeyModifiers mods);

    // Keys go to the focused view, then up its parents.
    static bool KeyDown(std::uint32_t key, KeyModifiers mods = kModifierNone);
    static bool KeyUp(std::uint32_t key, KeyModifiers mods = kModifierNone);
    // Typed text (what the keys produce, after the keyboard layout) to the focused view, then
    // up its parents.
    static bool TextInput(const Utf16String& text);

    // A drag from outside the views (files from the desktop, items of another panel): it enters
    // at a screen point with its data, moves, and ends with a drop or when it leaves. The view
    // it is over hears DragEnterSelf, DragOverSelf on each move, DragLeaveSelf when the pointer
    // leaves it, DropSelf at the drop. A new drag ends one that runs.
    static void DragEnterAt(const Point& screen, std::shared_ptr<DataObject> data, KeyModifiers mods);
    static void DragOverAt(const Point& screen, KeyModifiers mods);
    static void DragLeave();
    // True when a view took the drop.
    static bool DropAt(const Point& screen, KeyModifiers mods);
    // A drag that a view starts (DataSource::DoDragAndDrop): as one from outside, but the mouse
    // drives it: moves drag it, releasing the left button drops it, Escape cancels it.
    // `finished` runs once when it ends (dropped, cancelled, or replaced by a new drag), told
    // whether a view took the drop.
    static void BeginSourceDrag(const Point& screen, std::shared_ptr<DataObject> data, KeyModifiers mods,
                                std::function<void(bool)> finished);
    static bool IsDragging();
    // Whether the running drag was started by a view (BeginSourceDrag).
    static bool IsSourceDragging();
    // The drag's current view, or null; a view that goes away is forgotten.
    static SubView* GetDropTarget();
    static void ForgetDropTarget(SubView* view);

    // One tick of a view's timer now (the timer must be set); the UI loop's clock drives
    // the same path (UILoop::Advance).
    static bool FireTimer(SubView& view, std::uint32_t id);
    // The user closes a window: OnClose.
    static void Close(WindowImpl& window);
    // The window becomes active: ActivateSelf.
    static void Activate(WindowImpl& window);

    // The view that a screen point lands on (capture not considered); null when none.
    static SubView* ViewAt(const Point& screen);
};

}  // namespace ZAF
