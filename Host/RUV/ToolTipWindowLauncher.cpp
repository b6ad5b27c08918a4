/*
 * Shows one titled tip at a time and takes it down by a timer on the UI loop. The process-wide
 * launcher is made on first use and freed by Shutdown. A launch closes the tip before it, picks a
 * window to hang the new one on and starts the timer, whose callback ends in the same Close that a
 * caller or the destructor uses. The text, title, point and duration of the last launch stay
 * readable after the tip has closed.
 */
#include "RUV/ToolTipWindowLauncher.h"
#include "ZAF/PersistentToolTip.h"
#include "ZAF/SubView.h"
#include "qorcore/loop/UILoop.h"

namespace RUV {

namespace {
std::unique_ptr<ToolTipWindowLauncher>& Slot() {
    static std::unique_ptr<ToolTipWindowLauncher> launcher;
    return launcher;
}

// Falls back to the first shown window when none holds the point, and gives null when no window is
// shown.
ZAF::SubView* WindowAt(const ZAF::Point& screen) {
    ZAF::SubView* first = nullptr;
    for (ZAF::SubView* w : ZAF::SubView::GetTopLevelWindows()) {
        if (!w->IsShown()) continue;
        if (!first) first = w;
        if (w->ClientRect().Contains(w->ScreenToClient(screen))) return w;
    }
    return first;
}
}  // namespace

ToolTipWindowLauncher* ToolTipWindowLauncher::Instance() {
    if (!Slot()) Slot().reset(new ToolTipWindowLauncher());
    return Slot().get();
}

void ToolTipWindowLauncher::Shutdown() { Slot().reset(); }

ToolTipWindowLauncher::~ToolTipWindowLauncher() { Close(); }

void ToolTipWindowLauncher::LaunchToolTipWindow(ZAF::Commander*, const Utf16String& text, const Utf16String& title,
                                                const ZAF::Point& screenPoint, std::uint32_t milliseconds, std::int32_t,
                                                ZAF::Color, ZAF::Color, const std::string&, const ZAF::Rect&) {
    // Must come first: a timer left from the previous launch would close the new tip early.
    Close();
    ++mLaunches;
    mText = text;
    mTitle = title;
    mPoint = screenPoint;
    mDuration = milliseconds;
    ZAF::SubView* window = WindowAt(screenPoint);
    if (window) {
        mTip = std::make_unique<ZAF::PersistentToolTip>(window);
        mTip->SetMultiLine(true);
        mTip->SetText(title.empty() ? text : title + ZAF::PersistentToolTip::endOfLine + text);
        mTip->SetLocation(screenPoint);
        mTip->Create(window);
    }
    auto& loop = qorcore::loop::UILoop::Instance();
    // The callback holds a bare this, so Close in the destructor has to kill the timer before the
    // launcher goes. The timer also runs when no window was found and no tip was made.
    mTimer = loop.SetTimer(milliseconds, [this] { Close(); });
}

void ToolTipWindowLauncher::Close() {
    if (mTimer) qorcore::loop::UILoop::Instance().KillTimer(mTimer);
    mTimer = 0;
    mTip.reset();
}

bool ToolTipWindowLauncher::IsShown() const { return mTip && mTip->IsCreated(); }

}  // namespace RUV
