/*
 * Turns mouse drags into a thumb position from 0 to mRange and tells listeners about it. A press
 * captures the mouse and then runs through the same path as a move; the message carries no value,
 * so receivers read it back with GetPositionAndRange. Painting uses the same 6-pixel offset as the
 * mouse calculation. The station lives from constructor to destructor, so listeners can join
 * before the control is created.
 */
#include "ZoomSlider.h"
#include <algorithm>
#include "TimelineColors.h"
#include "ZAF/BitmapDB.h"
#include "ZAF/DC.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

ZoomSlider::ZoomSlider(ZAF::SubView* parent)
    : ZAF::SubView(parent), mStation(qorcore::messaging::RegisterUniqueStation("timeline.zoomslider")) {}

ZoomSlider::~ZoomSlider() { qorcore::messaging::DisposeStation(mStation); }

void ZoomSlider::FinishCreateSelf(const ZAF::Rect& bounds) {
    mRange = bounds.Width() - kThumbWidth;
    mThumbImages = {ZAF::BitmapDB::Get(ZAF::kZoomSliderThumbNormalImage), ZAF::BitmapDB::Get(ZAF::kZoomSliderThumbRolloverImage),
                    ZAF::BitmapDB::Get(ZAF::kZoomSliderThumbSlidingImage)};
    mThumbWidth = mThumbImages[0].Width();
    mThumbHeight = mThumbImages[0].Height();
    mTrackImages = {ZAF::BitmapDB::Get(ZAF::kSliderLightBackgroundLeftBitmap), ZAF::BitmapDB::Get(ZAF::kSliderLightBackgroundCtrBitmap),
                    ZAF::BitmapDB::Get(ZAF::kSliderLightBackgroundRightBitmap)};
}

void ZoomSlider::SetBoundsSelf(const ZAF::Rect& bounds) { mRange = bounds.Width() - kThumbWidth; }

void ZoomSlider::SetPosition(std::int32_t position) {
    if (position == mPosition) return;
    mPosition = position;
    Invalidate();
}

void ZoomSlider::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect c = ClientRect();
    const auto back = GetTimelineColor(5005);
    dc.FillRect(c, ZAF::Color{back.red, back.green, back.blue, 255});
    if (mTrackImages.size() != 3 || mThumbImages.size() != 3) return;
    const int wl = mTrackImages[0].Width(), wc = mTrackImages[1].Width(), wr = mTrackImages[2].Width();
    const int yt = (c.Height() - mTrackImages[2].Height()) / 2 + c.top;
    dc.DrawImage(mTrackImages[0], ZAF::Point{6, yt});
    // The 12 leaves 6 pixels at each end. Tiles may overrun: with wl 4, wc 10 and span 25 they
    // start at 10, 20 and 30, the last ending at 40, and the right end, drawn afterwards at 35, is
    // painted over the excess.
    const int span = c.Width() - wr - wl - 12;
    int x = wl + 6;
    if (wc > 0) {
        for (; x < wl + 6 + span - wc; x += wc) dc.DrawImage(mTrackImages[1], ZAF::Point{x, yt});
        dc.DrawImage(mTrackImages[1], ZAF::Point{x, yt});
    }
    dc.DrawImage(mTrackImages[2], ZAF::Point{wl + 6 + span, yt});
    const ZAF::Bitmap& thumb = mThumbImages[mDragging ? 2 : (mRollover ? 1 : 0)];
    // Centres the image on mPosition + 6: a thumb 13 pixels wide has its left edge exactly at
    // mPosition.
    dc.DrawImage(thumb, ZAF::Point{mPosition + 6 - mThumbWidth / 2, c.top - (mThumbHeight - c.Height()) / 2});
}

bool ZoomSlider::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    if (!mEnabled) return true;
    mDragging = true;
    mRollover = false;
    // With a range of 0 or more no position equals -1, so the press itself is announced even if
    // the thumb stays put.
    mLastPosition = -1;
    CaptureMouse();
    MouseMoveSelf(p, mods);
    return true;
}

bool ZoomSlider::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    if (!mDragging) {
        if (!mRollover) {
            mRollover = true;
            Invalidate();
        }
        return true;
    }
    // A range below 0 (a slider narrower than its thumb) keeps the thumb at 0.
    const std::int32_t position = std::min(std::max(p.x - 6, 0), mRange);
    if (position == mLastPosition) return true;
    mLastPosition = position;
    if (position != mPosition && position >= 0 && position <= mRange) {
        mPosition = position;
        Invalidate();
    }
    // Sent after mPosition is stored, since listeners read the position from the slider.
    qorcore::messaging::BroadcastMessage(mStation, ZoomSliderChangedMessage());
    return true;
}

bool ZoomSlider::LeftButtonUpSelf(const ZAF::Point&, const ZAF::KeyModifiers&) {
    mDragging = false;
    mRollover = true;
    if (HasMouseCapture()) ReleaseMouse();
    Invalidate();
    return true;
}

void ZoomSlider::MouseLeaveSelf() {
    if (!mRollover) return;
    mRollover = false;
    Invalidate();
}

}  // namespace Vantrel
