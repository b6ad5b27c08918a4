#include "ZAF/SubView.h"
#include "ZAF/EventInjector.h"
#include "ZAF/ActiveView.h"
#include <algorithm>
#include "ZAF/DCSurface.h"
#include "qorcore/loop/UILoop.h"

namespace ZAF {

namespace {
SubView* sFocus = nullptr;
SubView* sCapture = nullptr;
SubView* sHovered = nullptr;

std::vector<SubView*>& TopLevels() {
    static auto* list = new std::vector<SubView*>();
    return *list;
}
}  // namespace

SubView::SubView(SubView* parent) : mParent(parent), mAlive(std::make_shared<bool>(true)) {
    if (mParent) mParent->mChildren.push_back(this);
}

SubView::~SubView() {
    *mAlive = false;
    ActiveView::RemoveActiveView(this);
    if (mCreated) DestroyTree(false);
    // Children outliving their parent become parentless, uncreated views.
    for (SubView* c : mChildren) c->mParent = nullptr;
    mChildren.clear();
    if (mParent) {
        auto& siblings = mParent->mChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (sFocus == this) sFocus = nullptr;
    if (sCapture == this) sCapture = nullptr;
    EventInjector::ForgetDropTarget(this);
    if (sHovered == this) sHovered = nullptr;
}

SubView* SubView::GetTopLevel() {
    SubView* v = this;
    while (v->mParent) v = v->mParent;
    return v;
}

const SubView* SubView::GetTopLevel() const {
    const SubView* v = this;
    while (v->mParent) v = v->mParent;
    return v;
}

bool SubView::SetParent(SubView* parent) {
    if (mCreated || parent == this) return false;
    for (SubView* p = parent; p; p = p->mParent)
        if (p == this) return false;  // no cycles
    if (mParent) {
        auto& siblings = mParent->mChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    mParent = parent;
    if (mParent) mParent->mChildren.push_back(this);
    return true;
}

// ---- life cycle

bool SubView::Create(const Rect& bounds, bool visible) {
    if (mCreated) return false;
    if (mParent && !mParent->mCreated) return false;
    mBounds = Rect::FromXYWH(bounds.left, bounds.top, std::max(0, bounds.Width()), std::max(0, bounds.Height()));
    mCreated = true;
    mVisible = visible;
    if (!mParent) {
        TopLevels().push_back(this);
        EnsureSurface();
    }
    Invalidate();
    FinishCreateSelf(mBounds);
    return true;
}

void SubView::Destroy() {
    if (mCreated) DestroyTree(true);
}

void SubView::DestroyTree(bool callSelf) {
    if (!mCreated) return;
    if (callSelf) DestroySelf();
    if (!mCreated) return;  // DestroySelf may have destroyed this view itself
    // Children the view did not destroy itself go with it.
    // A child's DestroySelf may delete siblings, so look the next one up each time.
    for (;;) {
        auto it = std::find_if(mChildren.begin(), mChildren.end(), [](SubView* c) { return c->mCreated; });
        if (it == mChildren.end()) break;
        (*it)->DestroyTree(true);
    }
    if (mParent && mParent->mCreated && mVisible) mParent->InvalidateRect(mBounds);
    for (auto& [id, loopId] : mTimers) qorcore::loop::UILoop::Instance().KillTimer(loopId);
    mTimers.clear();
    if (sFocus == this) {
        KillFocusSelf();
        sFocus = nullptr;
        if (Commander::GetTarget() == this) Commander::SetTarget(nullptr);
    }
    if (sCapture == this) sCapture = nullptr;
    mCreated = false;
    if (!mParent) {
        auto& tl = TopLevels();
        tl.erase(std::remove(tl.begin(), tl.end(), this), tl.end());
        if (mSurface) mSurface->Invalidate();  // DCs still holding it become invalid
        mSurface.reset();
        mUpdateRect = Rect{};
    }
}

// ---- visibility

void SubView::Show(bool show) {
    if (mVisible == show) return;
    if (!show) Invalidate();
    mVisible = show;
    if (show) Invalidate();
    if (!show && mCreated) {
        // Focus and capture do not stay in a hidden view.
        for (SubView* v = sFocus; v; v = v->mParent)
            if (v == this) {
                sFocus->KillFocusSelf();
                sFocus = nullptr;
                break;
            }
        for (SubView* v = sCapture; v; v = v->mParent)
            if (v == this) {
                sCapture = nullptr;
                break;
            }
    }
}

void SubView::Hide() { Show(false); }

bool SubView::IsShown() const {
    for (const SubView* v = this; v; v = v->mParent)
        if (!v->mCreated || !v->mVisible) return false;
    return true;
}

// ---- geometry

Rect SubView::ClientRect(bool inParent) const {
    return inParent ? mBounds : Rect::FromXYWH(0, 0, mBounds.Width(), mBounds.Height());
}

void SubView::SetBounds(const Rect& bounds) {
    const Rect b = Rect::FromXYWH(bounds.left, bounds.top, std::max(0, bounds.Width()), std::max(0, bounds.Height()));
    if (b == mBounds) return;
    const bool sizeChanged = b.GetSize() != mBounds.GetSize();
    if (!mCreated) {
        mBounds = b;
        return;
    }
    if (mParent && mVisible) mParent->InvalidateRect(mBounds);
    mBounds = b;
    if (!mParent && sizeChanged) EnsureSurface();
    Invalidate();
    SetBoundsSelf(mBounds);
    if (sizeChanged) SetSizeSelf(mBounds.GetSize());
}

void SubView::SetPosition(const Point& position) {
    SetBounds(Rect::FromPointSize(position, mBounds.GetSize()));
}

void SubView::SetSize(const Size& size) { SetBounds(Rect::FromPointSize(mBounds.TopLeft(), size)); }

Point SubView::ClientToWindow(const Point& p) const {
    Point r = p;
    for (const SubView* v = this; v->mParent; v = v->mParent) r = r + v->mBounds.TopLeft();
    return r;
}

Point SubView::ClientToScreen(const Point& p) const {
    Point r = p;
    for (const SubView* v = this; v; v = v->mParent) r = r + v->mBounds.TopLeft();
    return r;
}

Point SubView::ScreenToClient(const Point& p) const { return p - ClientToScreen(Point{0, 0}); }

Rect SubView::ClientToScreen(const Rect& r) const { return r.Offset(ClientToScreen(Point{0, 0})); }

Rect SubView::ScreenToClient(const Rect& r) const {
    const Point o = ClientToScreen(Point{0, 0});
    return r.Offset(-o.x, -o.y);
}

Rect SubView::VisibleRectInWindow() const {
    Rect r = ClientRect().Offset(ClientToWindow(Point{0, 0}));
    for (const SubView* v = mParent; v; v = v->mParent)
        r = r.Intersect(v->ClientRect().Offset(v->ClientToWindow(Point{0, 0})));
    return r;
}

bool SubView::TakesInput() const {
    for (const SubView* v = this; v; v = v->mParent)
        if (!v->mInputEnabled) return false;
    return true;
}

SubView* SubView::HitTest(const Point& p) {
    if (!mCreated || !mVisible || mTransparentToMouse || !ClientRect().Contains(p)) return nullptr;
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
        SubView* c = *it;
        if (SubView* hit = c->HitTest(p - c->mBounds.TopLeft())) return hit;
    }
    return this;
}

// ---- painting

void SubView::EnsureSurface() {
    const int w = std::max(1, mBounds.Width());
    const int h = std::max(1, mBounds.Height());
    if (mSurface && mSurface->Width() == w && mSurface->Height() == h) return;
    auto surface = std::make_shared<DCSurface>(w, h, 1.0);
    if (mSurface && mSurface->IsValid()) {
        // Keep what was drawn where it still fits; the rest is painted anew.
        DC to(surface, Point{}, Rect::FromXYWH(0, 0, w, h));
        DC from(mSurface, Point{}, Rect::FromXYWH(0, 0, mSurface->Width(), mSurface->Height()));
        to.BitBlt(Rect::FromXYWH(0, 0, std::min(w, mSurface->Width()), std::min(h, mSurface->Height())), from,
                  Point{});
        mSurface->Invalidate();
    }
    mSurface = surface;
}

void SubView::Invalidate() { InvalidateRect(ClientRect()); }

void SubView::InvalidateRect(const Rect& rect) {
    if (!IsShown()) return;  // a hidden view has nothing on the screen
    const Rect inWindow = rect.Offset(ClientToWindow(Point{0, 0})).Intersect(VisibleRectInWindow());
    if (inWindow.IsEmpty()) return;
    GetTopLevel()->AddUpdateRect(inWindow);
}

void SubView::AddUpdateRect(const Rect& windowRect) {
    if (!mCreated) return;
    mUpdateRect = mUpdateRect.Union(windowRect);
    if (mPaintPosted) return;
    mPaintPosted = true;
    std::weak_ptr<bool> alive = mAlive;
    qorcore::loop::UILoop::Instance().Post([this, alive] {
        auto a = alive.lock();
        if (!a || !*a) return;
        mPaintPosted = false;
        Update();
    });
}

Rect SubView::GetPendingUpdateRect() const { return GetTopLevel()->mUpdateRect; }

void SubView::Redraw() {
    Invalidate();
    Update();
}

void SubView::Update() {
    SubView* top = GetTopLevel();
    if (!top->mCreated || !top->mSurface) return;
    const Rect update = top->mUpdateRect.Intersect(top->ClientRect());
    top->mUpdateRect = Rect{};
    if (update.IsEmpty()) return;
    top->PaintTree(top->mSurface, Point{0, 0}, update, false);
}

void SubView::PaintTree(const std::shared_ptr<DCSurface>& target, const Point& offset, const Rect& clip,
                        bool inOffscreen) {
    if (!mCreated || !mVisible) return;
    const Rect area = Rect::FromPointSize(offset, mBounds.GetSize()).Intersect(clip);
    if (area.IsEmpty()) return;
    if (mDoubleBuffered && !inOffscreen) {
        const Size size = mBounds.GetSize();
        DC* off = GetOffscreenSelf();
        if (!off || !off->IsValid() || off->Width() < size.width || off->Height() < size.height) {
            if (!mKeptOffscreen.IsValid() || mKeptOffscreen.Width() != size.width || mKeptOffscreen.Height() != size.height)
                mKeptOffscreen = DC(size.width, size.height, 1.0);
            off = &mKeptOffscreen;
        }
        if (off->IsValid()) {
            DC window(target, Point{0, 0}, area);
            const Rect local = area.Offset(-offset.x, -offset.y);
            DC offFull(off->GetSurface(), Point{0, 0}, Rect::FromXYWH(0, 0, off->Width(), off->Height()));
            offFull.BitBlt(local, window, area.TopLeft());
            PaintTree(off->GetSurface(), Point{0, 0}, local, true);
            window.BitBlt(area, offFull, local.TopLeft());
            return;
        }
    }
    DC dc(target, offset, area);
    const DC::State state = dc.GetState();
    EraseBackgroundSelf(dc);
    dc.RestoreState(state);
    PaintSelf(dc);
    const std::vector<SubView*> children = mChildren;
    for (SubView* c : children) c->PaintTree(target, offset + c->mBounds.TopLeft(), area, inOffscreen);
    dc.RestoreState(state);
    AddendumPaintSelf(dc);
    if (mPaintHighlight) {
        dc.RestoreState(state);
        PaintHighlight(dc);
    }
}

void SubView::SetPaintHighlight(bool on) {
    if (mPaintHighlight == on) return;
    mPaintHighlight = on;
    Invalidate();
}

DC SubView::GetDC() {
    if (!mCreated) return DC();
    auto surface = GetTopLevel()->mSurface;
    if (!surface) return DC();
    return DC(surface, ClientToWindow(Point{0, 0}), VisibleRectInWindow());
}

std::shared_ptr<DCSurface> SubView::GetWindowSurface() const { return GetTopLevel()->mSurface; }

std::uint32_t SubView::SetRefreshState(std::uint32_t state) {
    const std::uint32_t previous = mRefreshState;
    mRefreshState = state;
    return previous;
}

std::vector<SubView*> SubView::GetTopLevelWindows() { return TopLevels(); }

void SubView::UpdateAllWindows() {
    for (SubView* w : GetTopLevelWindows()) w->Update();
}

// ---- focus and capture

void SubView::SetFocus() {
    if (!mCreated || sFocus == this) return;
    SubView* old = sFocus;
    sFocus = this;
    if (old) old->KillFocusSelf();
    if (sFocus != this) return;  // the old view moved the focus on
    Commander::SetTarget(this);
    SetFocusSelf();
}

bool SubView::HasFocus() const { return sFocus == this; }
SubView* SubView::GetFocus() { return sFocus; }

void SubView::CaptureMouse() {
    if (mCreated) sCapture = this;
}

void SubView::ReleaseMouse() {
    if (sCapture == this) sCapture = nullptr;
}

bool SubView::HasMouseCapture() const { return sCapture == this; }
SubView* SubView::GetCapture() { return sCapture; }

// ---- timers

bool SubView::SetTimer(std::uint32_t id, std::uint32_t intervalMs) {
    if (!mCreated) return false;
    auto& loop = qorcore::loop::UILoop::Instance();
    if (auto it = mTimers.find(id); it != mTimers.end()) loop.KillTimer(it->second);
    std::weak_ptr<bool> alive = mAlive;
    mTimers[id] = loop.SetTimer(intervalMs, [this, alive, id] {
        auto a = alive.lock();
        if (a && *a && mTimers.count(id)) TimerNotifySelf(id);
    });
    return true;
}

void SubView::KillTimer(std::uint32_t id) {
    auto it = mTimers.find(id);
    if (it == mTimers.end()) return;
    qorcore::loop::UILoop::Instance().KillTimer(it->second);
    mTimers.erase(it);
}

bool SubView::HasTimer(std::uint32_t id) const { return mTimers.count(id) != 0; }

void SubView::SetHovered(SubView* view) {
    if (sHovered == view) return;
    SubView* old = sHovered;
    sHovered = view;
    if (old) old->MouseLeaveSelf();
}

SubView* SubView::GetHovered() { return sHovered; }

}  // namespace ZAF
