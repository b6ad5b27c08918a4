/*
 * Turns screen points, keys and text into calls on the views' handlers. A button or move goes to
 * one view picked by MouseTarget, while wheel, pinch, keys and text climb the parents until a
 * handler returns true. Drags from outside and drags started by a view share one DragSession, and
 * both move between views through Retarget. While a view's own drag runs, MouseMoveAt, the left
 * release in Button and Escape in KeyDown steer that drag instead of reaching the usual handlers.
 */
#include "ZAF/EventInjector.h"
#include "ZAF/ActiveView.h"
#include "ZAF/DataObject.h"
#include "ZAF/Cursor.h"
#include "ZAF/MousePosition.h"
#include "ZAF/SubView.h"
#include "ZAF/WindowImpl.h"
#include "qorui/utility/ModKeys.h"

namespace ZAF {

namespace {

enum class ButtonEvent { kDown, kUp, kDouble };

// The view a mouse event goes to: the capture, else the view under the pointer; none while a
// guided workflow keeps input from that view.
SubView* MouseTarget(const Point& screen) {
    // The capture wins before either input check, so its holder gets the event wherever the
    // pointer is.
    if (SubView* c = SubView::GetCapture()) return c;
    SubView* v = EventInjector::ViewAt(screen);
    return v && v->TakesInput() && ActiveView::AcceptsInput(v) ? v : nullptr;
}

// Climbs from the mouse target until a view sets a cursor; when none does, the cursor becomes
// kInvalid, so the last view's cursor does not linger.
void UpdateCursor(const Point& screen) {
    SubView* v = MouseTarget(screen);
    for (; v; v = v->GetParent())
        if (v->SetCursorSelf()) return;
    Cursor::Set(Cursor::kInvalid);
}

// Must run before a handler is called, so that one reading the process-wide modifiers or pointer
// position sees this event's values and not the last one's.
void Prepare(const Point& screen, KeyModifiers mods) {
    qorui::utility::SetCurrentModKeys(mods);
    SetGlobalMousePosition(screen);
}

bool Button(const Point& screen, MouseButtons button, KeyModifiers mods, ButtonEvent event) {
    // During a view's drag, releasing the left button drops what is dragged.
    if (event == ButtonEvent::kUp && button == kMouseButtonLeft && EventInjector::IsSourceDragging()) {
        // The usual update of the held buttons further down is skipped on this path, so the left
        // bit is cleared here, before the drop handlers run. Other held buttons keep their bits.
        qorui::utility::SetCurrentMouseButtons(
            static_cast<MouseButtons>(qorui::utility::GetCurrentMouseButtons() & ~kMouseButtonLeft));
        EventInjector::DropAt(screen, mods);
        UpdateCursor(screen);
        return true;
    }
    Prepare(screen, mods);
    MouseButtons held = qorui::utility::GetCurrentMouseButtons();
    // Down and double click set the button's bit, up clears it: with left and right held,
    // releasing right leaves left. This comes before the target is looked up, so the held state is
    // kept even when no view gets the event.
    held = event == ButtonEvent::kUp ? static_cast<MouseButtons>(held & ~button) : static_cast<MouseButtons>(held | button);
    qorui::utility::SetCurrentMouseButtons(held);
    SubView* v = MouseTarget(screen);
    // Views have handlers for the left and the right button only; the middle one is only held.
    if (!v || (button != kMouseButtonLeft && button != kMouseButtonRight)) return false;
    const Point p = v->ScreenToClient(screen);
    bool handled = false;
    const bool right = button == kMouseButtonRight;
    switch (event) {
        case ButtonEvent::kDown: handled = right ? v->RightButtonDownSelf(p, mods) : v->LeftButtonDownSelf(p, mods); break;
        case ButtonEvent::kUp: handled = right ? v->RightButtonUpSelf(p, mods) : v->LeftButtonUpSelf(p, mods); break;
        case ButtonEvent::kDouble:
            handled = right ? v->RightButtonDoubleClickSelf(p, mods) : v->LeftButtonDoubleClickSelf(p, mods);
            break;
    }
    // The target is looked up afresh, because the handler may have changed the capture or the
    // views under the pointer.
    UpdateCursor(screen);
    return handled;
}

// Wheel-like events go to the view under the pointer, then up until one takes them.
template <typename Fn>
bool Bubble(const Point& screen, KeyModifiers mods, Fn fn) {
    Prepare(screen, mods);
    // Uses ViewAt and not MouseTarget, so a capture does not attract wheel or pinch events. The
    // input checks below are made once, on this view; the parents reached by the loop are not
    // asked.
    SubView* at = EventInjector::ViewAt(screen);
    if (!ActiveView::AcceptsInput(at) || (at && !at->TakesInput())) return false;
    // The screen point is converted again for each view, since every handler expects its own
    // client coordinates.
    for (SubView* v = at; v; v = v->GetParent())
        if (fn(*v, v->ScreenToClient(screen))) return true;
    return false;
}

}  // namespace

SubView* EventInjector::ViewAt(const Point& screen) {
    const auto windows = SubView::GetTopLevelWindows();
    // Goes from the last window to the first, so where two overlap the later one in the list wins.
    // A shown window whose HitTest finds nothing lets the search continue below it.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        SubView* w = *it;
        if (!w->IsShown()) continue;
        if (SubView* hit = w->HitTest(w->ScreenToClient(screen))) return hit;
    }
    return nullptr;
}

bool EventInjector::MouseDownAt(const Point& s, MouseButtons b, KeyModifiers m) { return Button(s, b, m, ButtonEvent::kDown); }
bool EventInjector::MouseUpAt(const Point& s, MouseButtons b, KeyModifiers m) { return Button(s, b, m, ButtonEvent::kUp); }
bool EventInjector::DoubleClickAt(const Point& s, MouseButtons b, KeyModifiers m) {
    return Button(s, b, m, ButtonEvent::kDouble);
}

bool EventInjector::MouseMoveAt(const Point& screen, KeyModifiers mods) {
    // During a view's drag the pointer drags it.
    if (IsSourceDragging()) {
        // The move counts as handled even when no view under the pointer wants the drag.
        DragOverAt(screen, mods);
        return true;
    }
    Prepare(screen, mods);
    SubView* v = MouseTarget(screen);
    // With no target this passes null, so the hover ends when the pointer leaves the views or
    // input is withheld.
    SubView::SetHovered(v);
    const bool handled = v && v->MouseMoveSelf(v->ScreenToClient(screen), mods);
    // A drag that the move started shows the cursor of its drop target.
    if (!IsSourceDragging()) UpdateCursor(screen);
    return handled;
}

bool EventInjector::WheelAt(const Point& screen, int delta, KeyModifiers mods) {
    return Bubble(screen, mods, [&](SubView& v, const Point& p) { return v.MouseWheelSelf(p, mods, delta); });
}

bool EventInjector::HorizontalWheelAt(const Point& screen, int delta, KeyModifiers mods) {
    return Bubble(screen, mods, [&](SubView& v, const Point& p) { return v.HorizontalScrollSelf(p, mods, delta); });
}

bool EventInjector::PinchAt(const Point& screen, float magnification, KeyModifiers mods) {
    // The point only selects the views here; the handler receives the magnification alone.
    return Bubble(screen, mods, [&](SubView& v, const Point&) { return v.GestureMagnifySelf(magnification); });
}

namespace {

// The one running drag. Non-null data is what marks a drag as running; target may be null
// meanwhile, when no view under the pointer wants drops. The target is a plain pointer that keeps
// no view alive, hence ForgetDropTarget.
struct DragSession {
    std::shared_ptr<DataObject> data;
    SubView* target = nullptr;
    // Set for a drag that a view started; runs once when it ends.
    std::function<void(bool)> finished;
    bool fromSource = false;
};

DragSession& Drag() {
    static DragSession session;
    return session;
}

SubView* DropTargetAt(const Point& screen) {
    // A child that does not want drag events is passed over in favour of its nearest ancestor that
    // does.
    for (SubView* v = EventInjector::ViewAt(screen); v; v = v->GetParent())
        if (v->GetWantsDragAndDropEvents()) return v;
    return nullptr;
}

// Moves the drag onto the view under the point: leave the old one, enter the new one.
SubView* Retarget(const Point& screen, KeyModifiers mods, bool& entered) {
    DragSession& drag = Drag();
    SubView* target = DropTargetAt(screen);
    // Tells the caller that the target has just had DragEnterSelf for this very point, so
    // DragOverAt does not also send DragOverSelf.
    entered = false;
    if (target != drag.target) {
        if (drag.target) drag.target->DragLeaveSelf();
        drag.target = target;
        if (target) {
            // Dereferences the session's data, so callers must have set or checked it before
            // calling Retarget.
            target->DragEnterSelf(*drag.data, mods, target->ScreenToClient(screen));
            entered = true;
        }
    }
    return drag.target;
}

// Ends a view's drag: its source hears whether a view took the drop.
void Finish(std::function<void(bool)> finished, bool dropped) {
    if (finished) finished(dropped);
}

}  // namespace

void EventInjector::BeginSourceDrag(const Point& screen, std::shared_ptr<DataObject> data, KeyModifiers mods,
                                    std::function<void(bool)> finished) {
    // The running drag ends first, even when the new data is null: its target gets DragLeaveSelf
    // and its callback hears false. Otherwise the assignments below would overwrite a callback
    // that never ran.
    if (Drag().data) DragLeave();
    if (!data) return;
    Prepare(screen, mods);
    Drag().data = std::move(data);
    Drag().finished = std::move(finished);
    Drag().fromSource = true;
    bool entered = false;
    Retarget(screen, mods, entered);
}

bool EventInjector::IsSourceDragging() { return Drag().data && Drag().fromSource; }

void EventInjector::DragEnterAt(const Point& screen, std::shared_ptr<DataObject> data, KeyModifiers mods) {
    if (Drag().data) DragLeave();
    if (!data) return;
    Prepare(screen, mods);
    // fromSource is not touched: DragLeave and DropAt both clear it, so it is false here and the
    // mouse handlers leave this drag alone.
    Drag().data = std::move(data);
    bool entered = false;
    Retarget(screen, mods, entered);
}

void EventInjector::DragOverAt(const Point& screen, KeyModifiers mods) {
    if (!Drag().data) return;
    Prepare(screen, mods);
    bool entered = false;
    SubView* target = Retarget(screen, mods, entered);
    // Moving from view A to view B gives A DragLeaveSelf and B DragEnterSelf; only the next move
    // within B gives DragOverSelf.
    if (target && !entered) target->DragOverSelf(*Drag().data, mods, target->ScreenToClient(screen));
}

void EventInjector::DragLeave() {
    DragSession& drag = Drag();
    SubView* target = drag.target;
    drag.target = nullptr;
    // The target and the callback are taken out of the session before any handler runs, so a
    // handler that calls DragLeave again cannot make the callback run twice.
    std::function<void(bool)> finished = std::move(drag.finished);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    drag.finished = nullptr;
    drag.fromSource = false;
    if (target) target->DragLeaveSelf();
    // Cleared before the callback runs, so a new drag started from within the callback is not
    // wiped out.
    drag.data.reset();
    Finish(std::move(finished), false);
}

bool EventInjector::DropAt(const Point& screen, KeyModifiers mods) {
    if (!Drag().data) return false;
    Prepare(screen, mods);
    bool entered = false;
    // A drop on a view the drag had not reached yet still gives it DragEnterSelf before DropSelf.
    SubView* target = Retarget(screen, mods, entered);
    DragSession& drag = Drag();
    // This reference keeps the data alive for DropSelf once the session has been emptied.
    const std::shared_ptr<DataObject> data = drag.data;
    std::function<void(bool)> finished = std::move(drag.finished);
    drag.finished = nullptr;
    drag.fromSource = false;
    drag.target = nullptr;
    drag.data.reset();
    // The session is already empty here, so IsDragging is false inside DropSelf and the handler
    // can begin another drag. The view that gets the drop hears no DragLeaveSelf.
    const bool dropped = target && target->DropSelf(*data, mods, target->ScreenToClient(screen));
    Finish(std::move(finished), dropped);
    return dropped;
}

bool EventInjector::IsDragging() { return static_cast<bool>(Drag().data); }
SubView* EventInjector::GetDropTarget() { return Drag().target; }

void EventInjector::ForgetDropTarget(SubView* view) {
    // No DragLeaveSelf is sent to the departing view. The drag itself goes on, and the next move
    // or drop finds a new target.
    if (Drag().target == view) Drag().target = nullptr;
}

bool EventInjector::MouseDown(SubView& r, const Point& p, MouseButtons b, KeyModifiers m) {
    return MouseDownAt(r.ClientToScreen(p), b, m);
}
bool EventInjector::MouseUp(SubView& r, const Point& p, MouseButtons b, KeyModifiers m) {
    return MouseUpAt(r.ClientToScreen(p), b, m);
}
bool EventInjector::DoubleClick(SubView& r, const Point& p, MouseButtons b, KeyModifiers m) {
    return DoubleClickAt(r.ClientToScreen(p), b, m);
}
bool EventInjector::Click(SubView& r, const Point& p, MouseButtons b, KeyModifiers m) {
    // Converted once, so the release lands on the same screen point even if the down handler moves
    // the view.
    const Point s = r.ClientToScreen(p);
    const bool handled = MouseDownAt(s, b, m);
    MouseUpAt(s, b, m);
    return handled;
}
bool EventInjector::MouseMove(SubView& r, const Point& p, KeyModifiers m) { return MouseMoveAt(r.ClientToScreen(p), m); }
bool EventInjector::Wheel(SubView& r, const Point& p, int d, KeyModifiers m) { return WheelAt(r.ClientToScreen(p), d, m); }
bool EventInjector::HorizontalWheel(SubView& r, const Point& p, int d, KeyModifiers m) {
    return HorizontalWheelAt(r.ClientToScreen(p), d, m);
}
bool EventInjector::Pinch(SubView& r, const Point& p, float mag, KeyModifiers m) {
    return PinchAt(r.ClientToScreen(p), mag, m);
}

bool EventInjector::KeyDown(std::uint32_t key, KeyModifiers mods) {
    qorui::utility::SetCurrentModKeys(mods);
    // Escape cancels a view's drag.
    if (key == 0x1B && IsSourceDragging()) {
        // The source's callback hears false, and the focused view does not see this key press.
        DragLeave();
        return true;
    }
    // Only the focused view is checked, not the parents that the loop climbs to. Without a focus
    // the loop has nothing to visit and the answer is false.
    if (!ActiveView::AcceptsInput(SubView::GetFocus()) || (SubView::GetFocus() && !SubView::GetFocus()->TakesInput())) return false;
    for (SubView* v = SubView::GetFocus(); v; v = v->GetParent())
        if (v->KeyDownSelf(key, mods)) return true;
    return false;
}

bool EventInjector::KeyUp(std::uint32_t key, KeyModifiers mods) {
    // Key releases have no drag case, so the release of an Escape that cancelled a drag still goes
    // to the focused view.
    qorui::utility::SetCurrentModKeys(mods);
    if (!ActiveView::AcceptsInput(SubView::GetFocus()) || (SubView::GetFocus() && !SubView::GetFocus()->TakesInput())) return false;
    for (SubView* v = SubView::GetFocus(); v; v = v->GetParent())
        if (v->KeyUpSelf(key, mods)) return true;
    return false;
}

bool EventInjector::TextInput(const Utf16String& text) {
    // Empty text reaches no handler. Unlike the key calls, this one leaves the current modifier
    // keys as they are.
    if (text.empty()) return false;
    if (!ActiveView::AcceptsInput(SubView::GetFocus()) || (SubView::GetFocus() && !SubView::GetFocus()->TakesInput())) return false;
    for (SubView* v = SubView::GetFocus(); v; v = v->GetParent())
        if (v->TextInputSelf(text)) return true;
    return false;
}

bool EventInjector::FireTimer(SubView& view, std::uint32_t id) {
    // An id that is not set on the view gives false and no tick.
    if (!view.HasTimer(id)) return false;
    return view.TimerNotifySelf(id);
}

void EventInjector::Close(WindowImpl& window) {
    // A window that is not created is left alone, so OnClose does not run for it.
    if (window.IsCreated()) window.OnClose();
}

void EventInjector::Activate(WindowImpl& window) {
    if (window.IsCreated()) window.ActivateSelf();
}

}  // namespace ZAF
