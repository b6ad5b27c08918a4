#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "HostExport.h"
#include "ZAF/Commander.h"
#include "ZAF/DC.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Rect.h"

namespace ZAF {

class DataObject;

class DCSurface;

// A view: a rectangle of a window that draws itself and takes input. Views form a tree;
// a view without a parent is a top-level window, whose bounds are in screen coordinates
// and which keeps the one retained surface (ARGB32) that it and all its descendants draw
// on.
//
// Life cycle: constructed (with its parent, not yet created) → Create (the parent must be
// created; FinishCreateSelf follows) → shown, sized, painted, given input → Destroy
// (DestroySelf first, then the created children are destroyed, timers killed, focus and
// capture given up) → deleted. The owner deletes its views; deleting a created view
// destroys it first (without DestroySelf: the derived part is already gone, so destroy
// views explicitly where DestroySelf matters). A child leaves its parent's list when
// deleted.
//
// Geometry: GetBounds is in the parent's client coordinates; the client rectangle is
// (0, 0, width, height) in the view's own coordinates. Children paint in list order
// (later children on top) and hit tests take the topmost.
//
// Painting: invalidation collects an update rectangle on the top-level window and posts a
// paint to the UI loop (so a test runs it with RunPending / RunUntilIdle; Update and
// Redraw paint at once). A paint walks the tree: for each shown view that meets the update rectangle,
// PaintSelf, then its children, then AddendumPaintSelf, then PaintHighlight while the
// paint highlight is on; each gets a DC in the view's coordinates clipped to the view's
// visible part of the update rectangle. A double-buffered view and its subtree paint into
// an offscreen (GetOffscreenSelf, or one the view keeps while its size stays) whose updated
// part starts as a copy of the surface and is copied back.
//
// Input (see EventInjector): mouse buttons and moves go to the view holding the capture,
// else to the topmost shown view under the pointer, and are not passed on. Wheel,
// scroll and pinch events go to the view under the pointer and then up the parents until
// one answers true; keys go to the focused view and then up. After each mouse event the
// view under the pointer (or the capture) is asked SetCursorSelf, then its parents, until
// one answers true; when none does the cursor becomes Cursor::kInvalid.
//
// Timers: per-view ids on the UI loop's clock; each tick calls TimerNotifySelf(id).
class HOST_API SubView : public Commander {
public:
    explicit SubView(SubView* parent = nullptr);
    ~SubView() override;

    // ---- tree
    SubView* GetParent() const noexcept { return mParent; }
    const std::vector<SubView*>& GetChildren() const noexcept { return mChildren; }
    // The top-level window of this view (itself when it has no parent).
    SubView* GetTopLevel();
    const SubView* GetTopLevel() const;
    bool IsTopLevel() const noexcept { return mParent == nullptr; }
    const std::string& GetName() const noexcept { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // Moves the view under another parent (before it is created).
    bool SetParent(SubView* parent);

    // ---- life cycle
    // Creates the view at bounds (parent coordinates), visible or hidden. False when it
    // is created already or its parent is not created.
    bool Create(const Rect& bounds, bool visible = true);
    bool IsCreated() const noexcept { return mCreated; }
    void Destroy();
    virtual void FinishCreateSelf(const Rect& /*bounds*/) {}
    virtual void DestroySelf() {}

    // ---- visibility
    virtual void Show(bool show = true);
    virtual void Hide();
    // The view's own flag.
    bool IsVisible() const noexcept { return mVisible; }
    // Created and visible, with every ancestor too.
    bool IsShown() const;

    // ---- geometry
    Rect GetBounds() const noexcept { return mBounds; }
    Size GetSize() const noexcept { return mBounds.GetSize(); }
    // (0, 0, width, height); with inParent true, the same rectangle in the parent's
    // coordinates (the bounds).
    Rect ClientRect(bool inParent = false) const;
    // Moves and sizes the view. When created and changed: SetBoundsSelf, and SetSizeSelf
    // when the size changed; the old and the new area are invalidated.
    void SetBounds(const Rect& bounds);
    void SetPositionAndSize(const Rect& bounds) { SetBounds(bounds); }
    void SetPosition(const Point& position);
    virtual void SetSize(const Size& size);
    virtual void SetBoundsSelf(const Rect& /*bounds*/) {}
    virtual void SetSizeSelf(const Size& /*size*/) {}

    Point ClientToScreen(const Point& p) const;
    Point ScreenToClient(const Point& p) const;
    Rect ClientToScreen(const Rect& r) const;
    Rect ScreenToClient(const Rect& r) const;
    // A point of this view in the client coordinates of its top-level window.
    Point ClientToWindow(const Point& p) const;
    // The part of the view that its ancestors leave visible, in top-level client coordinates.
    Rect VisibleRectInWindow() const;

    // The deepest shown descendant (or this view) under a client point; null outside.
    SubView* HitTest(const Point& p);
    // A disabled view (or one inside a disabled view) takes no mouse or key input.
    void Enable(bool enabled) { mInputEnabled = enabled; }
    bool IsEnabled() const noexcept { return mInputEnabled; }
    bool TakesInput() const;
    // A view transparent to the mouse (and its children) is never hit: the pointer reaches
    // what lies under it.
    void SetTransparentToMouse(bool transparent) noexcept { mTransparentToMouse = transparent; }

    // ---- painting
    void Invalidate();
    void InvalidateRect(const Rect& rect);
    // Invalidates the whole view and paints its window now.
    void Redraw();
    // Paints what is invalid in this view's window now (nothing when nothing is).
    void Update();
    // Before PaintSelf: the view's background (nothing by default).
    virtual void EraseBackgroundSelf(DC& /*dc*/) {}
    virtual void PaintSelf(DC& /*dc*/) {}
    virtual void AddendumPaintSelf(DC& /*dc*/) {}
    virtual void PaintHighlight(DC& /*dc*/) {}
    virtual void SetPaintHighlight(bool on);
    bool GetPaintHighlight() const noexcept { return mPaintHighlight; }
    void SetDoubleBuffered(bool on) { mDoubleBuffered = on; }
    bool IsDoubleBuffered() const noexcept { return mDoubleBuffered; }
    // The view's own offscreen for double buffering; null: a temporary one is used.
    virtual DC* GetOffscreenSelf() { return nullptr; }
    // A DC straight onto the window surface in this view's coordinates, clipped to its
    // visible part; empty when the view is not created.
    DC GetDC();
    // The refresh state (the framework's numbers 0 to 4), stored for the view's own use.
    virtual std::uint32_t RefreshState() const { return mRefreshState; }
    // Stores the state and answers the previous one.
    virtual std::uint32_t SetRefreshState(std::uint32_t state);

    // ---- focus and capture
    void SetFocus();
    bool HasFocus() const;
    static SubView* GetFocus();
    // True while the view exists (a handle to hold where a pointer to it may outlive it).
    std::weak_ptr<bool> GetAliveFlag() const { return mAlive; }
    virtual void SetFocusSelf() {}
    virtual void KillFocusSelf() {}
    void CaptureMouse();
    void ReleaseMouse();
    bool HasMouseCapture() const;
    static SubView* GetCapture();
    // The view that took the last mouse move; the one it replaces is told MouseLeaveSelf.
    static void SetHovered(SubView* view);
    static SubView* GetHovered();

    // ---- timers
    // Starts (or restarts) the view's timer id, ticking every intervalMs; works while the
    // view is created.
    bool SetTimer(std::uint32_t id, std::uint32_t intervalMs);
    void KillTimer(std::uint32_t id);
    bool HasTimer(std::uint32_t id) const;
    virtual bool TimerNotifySelf(std::uint32_t /*id*/) { return false; }

    // ---- input handlers: points in the view's client coordinates; true when handled.
    virtual bool LeftButtonDownSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool LeftButtonUpSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool LeftButtonDoubleClickSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool RightButtonDownSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool RightButtonUpSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool RightButtonDoubleClickSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool MouseMoveSelf(const Point& /*p*/, const KeyModifiers& /*mods*/) { return false; }
    // The pointer moved on to another view (or the view was hidden under it).
    virtual void MouseLeaveSelf() {}
    // The vertical wheel; by default handled as a vertical scroll.
    virtual bool MouseWheelSelf(const Point& p, const KeyModifiers& mods, int delta) {
        return VerticalScrollSelf(p, mods, delta);
    }
    virtual bool VerticalScrollSelf(const Point& /*p*/, const KeyModifiers& /*mods*/, int /*delta*/) { return false; }
    // The horizontal wheel or scroll gesture.
    virtual bool HorizontalScrollSelf(const Point& /*p*/, const KeyModifiers& /*mods*/, int /*delta*/) { return false; }
    // A pinch: positive magnification zooms in.
    virtual bool GestureMagnifySelf(float /*magnification*/) { return false; }
    virtual bool WantsPanEvents() { return false; }
    // Keys are virtual-key codes (Win/Win.h names the modifier ones).
    virtual bool KeyDownSelf(std::uint32_t /*key*/, const KeyModifiers& /*mods*/) { return false; }
    virtual bool KeyUpSelf(std::uint32_t /*key*/, const KeyModifiers& /*mods*/) { return false; }
    // Typed text, after the keys went through the keyboard layout.
    virtual bool TextInputSelf(const Utf16String& /*text*/) { return false; }
    // Sets the cursor (Cursor::Set) and answers true, or answers false to leave it to the parent.
    virtual bool SetCursorSelf() { return false; }
    // Drag and drop: a drag goes to the nearest view under the pointer, or one of its parents,
    // that wants drag-and-drop events. Points are client coordinates; the answers are the
    // view's (0 for the defaults).
    virtual std::int32_t DragEnterSelf(DataObject& /*data*/, const KeyModifiers& /*mods*/, const Point& /*p*/) { return 0; }
    virtual std::int32_t DragOverSelf(DataObject& /*data*/, const KeyModifiers& /*mods*/, const Point& /*p*/) { return 0; }
    virtual void DragLeaveSelf() {}
    // True when the drop was taken.
    virtual bool DropSelf(DataObject& /*data*/, const KeyModifiers& /*mods*/, const Point& /*p*/) { return false; }
    void WantsDragAndDropEvents(bool wants) { mWantsDragAndDrop = wants; }
    bool GetWantsDragAndDropEvents() const noexcept { return mWantsDragAndDrop; }
    // Whether the view takes right clicks while a guided workflow restricts input (recorded for
    // the workflow, which asks it).
    void WantsRightClickEvents(bool wants) { mWantsRightClicks = wants; }
    bool GetWantsRightClickEvents() const noexcept { return mWantsRightClicks; }

    // The retained surface of this view's top-level window (null before it is created).
    std::shared_ptr<DCSurface> GetWindowSurface() const;
    // The update rectangle collected on this view's window, in its client coordinates.
    Rect GetPendingUpdateRect() const;
    // Created top-level windows, bottom first.
    static std::vector<SubView*> GetTopLevelWindows();
    // Paints every window that has something invalid.
    static void UpdateAllWindows();

protected:
    Commander* DefaultSuperCommander() const override { return mParent; }

private:
    void DestroyTree(bool callSelf);
    void PaintTree(const std::shared_ptr<DCSurface>& target, const Point& offset, const Rect& clip, bool inOffscreen);
    void AddUpdateRect(const Rect& windowRect);
    void EnsureSurface();

    SubView* mParent = nullptr;
    std::vector<SubView*> mChildren;
    std::string mName;
    Rect mBounds;
    bool mCreated = false;
    bool mVisible = false;
    bool mPaintHighlight = false;
    bool mTransparentToMouse = false;
    bool mInputEnabled = true;
    bool mDoubleBuffered = false;
    bool mWantsDragAndDrop = false;
    bool mWantsRightClicks = true;
    std::uint32_t mRefreshState = 0;
    std::map<std::uint32_t, std::uint64_t> mTimers;  // view timer id → loop timer id
    DC mKeptOffscreen;  // a double-buffered view's offscreen when it has none of its own
    // Top-level only.
    std::shared_ptr<DCSurface> mSurface;
    Rect mUpdateRect;
    bool mPaintPosted = false;
    std::shared_ptr<bool> mAlive;  // cleared on deletion; guards posted paints
};

}  // namespace ZAF
