#include "ZAF/ScrollBar.h"
#include <algorithm>
#include "HostPolicy.h"
#include "ZAF/DC.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ScrollMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace ZAF {

ScrollBar::ScrollBar(SubView* parent, bool horizontal, std::uint32_t controlID)
    : SubView(parent),
      mHorizontal(horizontal),
      mControlID(controlID),
      mStation(qorcore::messaging::RegisterUniqueStation("zaf.scrollbar")) {}

ScrollBar::~ScrollBar() { qorcore::messaging::DisposeStation(mStation); }

int ScrollBar::GetDefaultSize() {
    return static_cast<int>(host::policy::kScrollBarDefaultSize * GetViewScaleFactor());
}

void ScrollBar::SetScrollParameters(std::int32_t minimum, std::int32_t maximum, std::int32_t page, std::int32_t line) {
    mMinimum = minimum;
    mMaximum = std::max(minimum, maximum);
    mPage = std::max(0, page);
    mLine = std::max(1, line);
    ++mParameterCount;
    mPosition = ClampPosition(mPosition);
    Invalidate();
}

std::int32_t ScrollBar::ClampPosition(std::int64_t position) const {
    const std::int64_t last = std::max<std::int64_t>(mMinimum, static_cast<std::int64_t>(mMaximum) - mPage);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(position, mMinimum, last));
}

void ScrollBar::SetScrollBarPosition(std::int32_t position, bool redraw) {
    mPosition = ClampPosition(position);
    if (redraw) Invalidate();
}

void ScrollBar::Enable(bool enabled) {
    mEnabled = enabled;
    Invalidate();
}

int ScrollBar::TrackLength() const {
    const Rect c = ClientRect();
    return mHorizontal ? c.Width() : c.Height();
}

Rect ScrollBar::GetThumbRect() const {
    const Rect c = ClientRect();
    const int track = TrackLength();
    const std::int64_t span = static_cast<std::int64_t>(mMaximum) - mMinimum;
    if (!mEnabled || track <= 0 || span <= 0) return Rect{};
    const int minThumb = std::min(track, std::max(8, GetDefaultSize() / 2));
    const int thumb = std::clamp(static_cast<int>(static_cast<double>(track) * mPage / span), minThumb, track);
    const std::int64_t last = std::max<std::int64_t>(1, span - mPage);
    const int travel = track - thumb;
    const int offset = static_cast<int>(static_cast<double>(travel) * (mPosition - mMinimum) / last);
    const int start = std::clamp(offset, 0, travel);
    return mHorizontal ? Rect{start, c.top, start + thumb, c.bottom} : Rect{c.left, start, c.right, start + thumb};
}

void ScrollBar::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    dc.FillRect(c, PolicyColor(host::policy::kScrollBarTrackColor));
    const Rect thumb = GetThumbRect();
    if (!thumb.IsEmpty()) {
        const int inset = std::max(1, GetDefaultSize() / 5);
        const Rect body = mHorizontal ? Rect{thumb.left, thumb.top + inset, thumb.right, thumb.bottom - inset}
                                      : Rect{thumb.left + inset, thumb.top, thumb.right - inset, thumb.bottom};
        dc.FillRect(body, PolicyColor(host::policy::kScrollBarThumbColor));
    }
}

void ScrollBar::UserMove(std::int32_t position, std::int32_t event) {
    mPosition = ClampPosition(position);
    Invalidate();
    if (mHorizontal) {
        ScrollHorizontalMessage m;
        m.event = event;
        m.position = mPosition;
        qorcore::messaging::BroadcastMessage(mStation, m);
    } else {
        ScrollVerticalMessage m;
        m.event = event;
        m.position = mPosition;
        qorcore::messaging::BroadcastMessage(mStation, m);
    }
}

bool ScrollBar::LeftButtonDownSelf(const Point& p, const KeyModifiers&) {
    if (!mEnabled) return true;
    const Rect thumb = GetThumbRect();
    if (thumb.IsEmpty()) return true;
    const int at = mHorizontal ? p.x : p.y;
    const int start = mHorizontal ? thumb.left : thumb.top;
    const int end = mHorizontal ? thumb.right : thumb.bottom;
    if (at < start) {
        UserMove(static_cast<std::int32_t>(std::max<std::int64_t>(mMinimum, static_cast<std::int64_t>(mPosition) - mPage)),
                 kScrollEvent_PageBack);
    } else if (at >= end) {
        UserMove(static_cast<std::int32_t>(std::min<std::int64_t>(mMaximum, static_cast<std::int64_t>(mPosition) + mPage)),
                 kScrollEvent_PageForward);
    } else {
        mDragging = true;
        mDragOffset = at - start;
        CaptureMouse();
    }
    return true;
}

bool ScrollBar::MouseMoveSelf(const Point& p, const KeyModifiers&) {
    if (!mDragging) return false;
    const Rect thumb = GetThumbRect();
    const int thumbLength = mHorizontal ? thumb.Width() : thumb.Height();
    const int travel = TrackLength() - thumbLength;
    const std::int64_t last = std::max<std::int64_t>(0, static_cast<std::int64_t>(mMaximum) - mPage - mMinimum);
    const int at = (mHorizontal ? p.x : p.y) - mDragOffset;
    const std::int64_t position =
        travel > 0 ? mMinimum + static_cast<std::int64_t>(static_cast<double>(std::clamp(at, 0, travel)) * last / travel)
                   : mMinimum;
    UserMove(static_cast<std::int32_t>(position), kScrollEvent_ThumbTrack);
    return true;
}

bool ScrollBar::LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) {
    if (!mDragging) return false;
    MouseMoveSelf(p, mods);
    mDragging = false;
    ReleaseMouse();
    UserMove(mPosition, kScrollEvent_ThumbPosition);
    return true;
}

}  // namespace ZAF
