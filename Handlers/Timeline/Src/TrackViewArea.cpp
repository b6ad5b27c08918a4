#include "TrackViewArea.h"
#include <cmath>
#include "TimelineView.h"
#include "TrackTypeViewArea.h"

namespace Vantrel {

TrackViewArea::TrackViewArea(TimelineView* parent, bool audioView)
    : ZAF::SubView(parent), mAudioView(audioView), mVideoStack(std::make_unique<TrackTypeViewArea>(this)) {}

TrackViewArea::~TrackViewArea() = default;

void TrackViewArea::SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    mSequence = sequence;
    Invalidate();
}

void TrackViewArea::ReleasePlayer() { mPlayer.reset(); }

qormediatypes::TickTime TrackViewArea::GetSnapTolerance(std::int32_t kind) const {
    if (!mSnapping || kind < 0 || kind > 1) return qormediatypes::kTime_Zero;
    return qormediatypes::TickTime::FromSeconds(mSnapTolerance[kind] * mTimePerPixel);
}

void TrackViewArea::SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool redraw, bool) {
    mViewStart = start;
    mTimePerPixel = secondsPerPixel;
    if (redraw) Invalidate();
}

void TrackViewArea::ScrollTracksVertically(std::int32_t) {}

void TrackViewArea::RefreshSelection() {}

void TrackViewArea::SetEditFeedback(const QV::EdgeSnapInfoSet&, bool) {}

void TrackViewArea::DrawInOutBackground() { Invalidate(); }

void TrackViewArea::ShowSplitClipIcon(bool show, bool) { mShowSplitClipIcon = show; }

void TrackViewArea::SetEditingEnabled(bool enabled, bool) { mEditingEnabled = enabled; }

void TrackViewArea::RequestRefresh() {
    SetRefreshState(3);
    Invalidate();
}

void TrackViewArea::InvalidateCTI() {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return;
    const double x = mHeaderWidth + (mCTITime - mViewStart).GetSeconds() / mTimePerPixel;
    if (x < -2.0 || x > GetSize().width + 2.0) return;
    const int column = static_cast<int>(x);
    InvalidateRect(ZAF::Rect{column - 1, 0, column + 2, GetSize().height});
}

bool TrackViewArea::IsCTIAtCenter() const {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return false;
    const double x = (mCTITime - mViewStart).GetSeconds() / mTimePerPixel;
    const double centre = (static_cast<double>(GetSize().width) - mHeaderWidth) / 2.0;
    return std::fabs(x - centre) < 1.0;
}

void TrackViewArea::ReceiveMessage(const qorcore::messaging::Message&) {}

}  // namespace Vantrel
