// The edit feedback of the track area (snap lines and snap images drawn straight onto the
// window and erased by putting back the pixels saved under them), the tool tip child and the
// playhead drag's hover time.
#include <algorithm>
#include <memory>
#include <vector>
#include "EditFeedbackState.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/Sequence.h"
#include "ResourceModule.h"
#include "TK/ITrackGroup.h"
#include "TimelineTooltip.h"
#include "TimelineView.h"
#include "TrackAreaTimeScale.h"
#include "TrackColorIDs.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/Bitmap.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The kind bits of a snap record and how they are drawn.
constexpr std::uint32_t kMaskSnapLine = 215;
constexpr std::uint32_t kMaskRowImages = 20;
constexpr std::uint32_t kMaskTopImage = 194;
constexpr std::uint32_t kMaskImagePair = 1;
constexpr std::int32_t kEditLineColor = 5033;

}  // namespace

ZAF::Bitmap EditFeedbackState::Image(const char* name) {
    return ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString(name));
}

namespace {

// Saves the pixels of rect (window coordinates of dc) into target.
void CopyToOffscreen(const ZAF::DC& source, const ZAF::Rect& rect, ZAF::DC& target) {
    if (!target.IsImageValid()) target = ZAF::DC(rect.Width(), rect.Height(), static_cast<int>(ZAF::GetScaleFactor()));
    if (!target.IsImageValid()) {
        target = ZAF::DC();
        return;
    }
    target.BitBlt(ZAF::Rect::FromXYWH(0, 0, rect.Width(), rect.Height()), source, rect.TopLeft(), 1.0f);
}

void ResetOffscreen(ZAF::DC& image) {
    if (image.IsImageValid()) image = ZAF::DC();
}

}  // namespace

const QV::EdgeSnapInfoSet& TrackViewArea::GetEditFeedback() const noexcept { return mFeedback->editFeedback; }

bool TrackViewArea::FeedbackColumn(TickTime time, std::int32_t& x) const {
    const std::int64_t d = TrackAreaTimeScale::PixelDuration(mTimePerPixel);
    if (d <= 0) return false;
    const auto frames = [d](TickTime t) {
        const std::int64_t q = t.GetTicks() / d;
        return t.GetTicks() % d != 0 && t.GetTicks() < 0 ? q - 1 : q;
    };
    const std::int64_t c = frames(time) - frames(mViewStart);
    const std::int64_t clamped = std::clamp<std::int64_t>(c, -TrackAreaTimeScale::kPixelClamp, TrackAreaTimeScale::kPixelClamp);
    x = static_cast<std::int32_t>(mHeaderWidth) + static_cast<std::int32_t>(clamped);
    return true;
}

namespace {

// What the drawings share: the window DC, the clip region's edges and the client rectangle.
struct FeedbackCanvas {
    ZAF::DC dc;
    ZAF::Rect client;
    std::int32_t left = 0;
    std::int32_t right = 0;
};

void Restore(FeedbackCanvas& canvas, ZAF::DC& patch, const ZAF::Rect& rect, bool& ctiRepaintPending) {
    if (patch.IsImageValid()) {
        canvas.dc.BitBlt(rect, patch, ZAF::Point{0, 0}, 1.0f);
        if (!canvas.dc.IsImageValid()) ctiRepaintPending = true;
    }
    ResetOffscreen(patch);
}

}  // namespace

void TrackViewArea::PaintEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool paint) {
    if (feedback.empty()) return;
    EditFeedbackState& f = *mFeedback;
    f.LoadImages();
    QV::EdgeSnapInfoSet lineSet, rowSet, topSet, pairSet;
    feedback.GetEdgeSnapInfos(kMaskSnapLine, lineSet);
    feedback.GetEdgeSnapInfos(kMaskRowImages, rowSet);
    feedback.GetEdgeSnapInfos(kMaskTopImage, topSet);
    feedback.GetEdgeSnapInfos(kMaskImagePair, pairSet);

    FeedbackCanvas canvas;
    canvas.dc = GetDC();
    canvas.client = ClientRect();
    canvas.left = canvas.client.left + static_cast<std::int32_t>(mHeaderWidth);
    canvas.right = canvas.client.left + canvas.client.Width() - ScrollBarWidth();
    const auto visible = [&](std::int32_t x, std::int32_t w) { return x + w > canvas.left && x <= canvas.right; };

    auto snapLine = [&](const QV::EdgeSnapInfo& record) {
        f.snapAligned = record.IsAligned();
        std::int32_t x = 0;
        if (!FeedbackColumn(record.GetTime(), x)) return;
        f.snapLineColumn = x;
        const ZAF::Rect rect = ZAF::Rect::FromXYWH(x, canvas.client.top, 1, canvas.client.Height());
        if (!visible(x, 1)) return;
        if (paint) {
            CopyToOffscreen(canvas.dc, rect, f.snapLinePatch);
            canvas.dc.FillRect(rect, f.snapAligned ? ZAF::Color{0, 0, 0, 255} : TrackColor(kEditLineColor));
        } else {
            Restore(canvas, f.snapLinePatch, rect, mCTIRepaintPending);
        }
    };
    auto topImage = [&](const QV::EdgeSnapInfo& record) {
        std::int32_t x = 0;
        if (!FeedbackColumn(record.GetTime(), x)) return;
        const ZAF::Size size{f.topSnap.Width(), f.topSnap.Height()};
        const ZAF::Rect rect = ZAF::Rect::FromXYWH(x - size.width / 2, canvas.client.top, size.width, size.height);
        if (size.width <= 0 || !visible(rect.left, size.width)) return;
        if (paint) {
            CopyToOffscreen(canvas.dc, rect, f.topSnapPatch);
            canvas.dc.DrawImage(f.snapAligned ? f.topSnap : f.topSnapNonAligned, rect.TopLeft(), 1.0f);
        } else {
            Restore(canvas, f.topSnapPatch, rect, mCTIRepaintPending);
        }
    };
    auto imagePair = [&](const QV::EdgeSnapInfo& record) {
        std::int32_t x = 0;
        if (!FeedbackColumn(record.GetTime(), x)) return;
        const ZAF::Size ts{f.pairTop.Width(), f.pairTop.Height()};
        const ZAF::Size bs{f.pairBottom.Width(), f.pairBottom.Height()};
        const ZAF::Rect top = ZAF::Rect::FromXYWH(x - ts.width / 2, canvas.client.top, ts.width, ts.height);
        const ZAF::Rect bottom =
            ZAF::Rect::FromXYWH(x - bs.width / 2, canvas.client.top + canvas.client.Height() - bs.height, bs.width, bs.height);
        if (ts.width <= 0 || !visible(top.left, ts.width)) return;
        if (paint) {
            CopyToOffscreen(canvas.dc, top, f.snapClipTopPatch);
            canvas.dc.DrawImage(f.snapAligned ? f.pairTop : f.pairTopNonAligned, top.TopLeft(), 1.0f);
            CopyToOffscreen(canvas.dc, bottom, f.snapClipBottomPatch);
            canvas.dc.DrawImage(f.snapAligned ? f.pairBottom : f.pairBottomNonAligned, bottom.TopLeft(), 1.0f);
        } else {
            Restore(canvas, f.snapClipBottomPatch, bottom, mCTIRepaintPending);
            Restore(canvas, f.snapClipTopPatch, top, mCTIRepaintPending);
        }
    };
    auto rowImages = [&]() {
        if (!mSequence) return;
        const ZAF::DC::State state = canvas.dc.GetState();
        ZAF::Rect stackRect = mVideoStack.GetBoundsInTrackViewArea();
        canvas.dc.SetClipBox(ZAF::Rect::FromXYWH(stackRect.left, stackRect.top, stackRect.Width() - ScrollBarWidth(),
                                                 stackRect.Height()));
        const InterfaceRef<TK::ITrackGroup> group = mSequence->GetTrackGroup(TK::kMediaType_Video);
        if (!group) throw qorcore::classref::NullInterfaceException();
        for (std::int32_t i = group->GetTrackCount() - 1; i >= 0; --i) {
            TrackView* row = mVideoStack.FindTrackViewForTrack(group->GetTrack(i));
            if (row == nullptr) continue;
            QV::EdgeSnapInfoSet records;
            rowSet.GetEdgeSnapInfos(row->GetTrackIndex(), TK::kMediaType_Video, records);
            if (records.empty()) continue;
            const std::uint32_t kind = records.First().GetKind();
            if (kind != 4 && kind != 16) continue;
            std::int32_t x = 0;
            if (!FeedbackColumn(records.First().GetTime(), x)) continue;
            // The row in area coordinates, from its window's place.
            const ZAF::Rect bounds = row->GetBounds();
            const ZAF::Point origin = row->ClientToScreen(ZAF::Point{0, 0}) - ClientToScreen(ZAF::Point{0, 0});
            const ZAF::Rect r = ZAF::Rect::FromXYWH(origin.x + static_cast<std::int32_t>(row->GetHeaderWidth()), origin.y,
                                                    bounds.Width() - static_cast<std::int32_t>(row->GetHeaderWidth()),
                                                    bounds.Height());
            const ZAF::Bitmap& image = kind == 4 ? (f.snapAligned ? f.rowSnap : f.rowSnapNonAligned) : f.rowMarker;
            const ZAF::Bitmap& sizing = kind == 4 ? f.rowSnap : f.rowMarker;
            const ZAF::Size size{sizing.Width(), sizing.Height()};
            const std::int32_t ix = x - size.width / 2;
            const std::int32_t iy = kind == 4 ? r.top + 1 : r.top - 1 + r.Height() - size.height;
            const ZAF::Rect rect = ZAF::Rect::FromXYWH(ix, iy, size.width, size.height);
            if (size.width <= 0 || !(ix + size.width > r.left && ix <= r.left + r.Width())) continue;
            if (paint) {
                auto patch = std::make_shared<BackgroundPatch>(size.width, size.height);
                patch->rect = rect;
                CopyToOffscreen(canvas.dc, rect, patch->image);
                f.rowMarkerPatches.push_back(patch);
                canvas.dc.DrawImage(image, rect.TopLeft(), 1.0f);
            } else {
                const auto it = std::find_if(f.rowMarkerPatches.begin(), f.rowMarkerPatches.end(),
                                             [&](const std::shared_ptr<BackgroundPatch>& p) { return p->rect == rect; });
                if (it == f.rowMarkerPatches.end()) continue;
                Restore(canvas, (*it)->image, rect, mCTIRepaintPending);
                f.rowMarkerPatches.erase(it);
            }
        }
        canvas.dc.RestoreState(state);
    };

    if (paint) {
        if (!lineSet.empty()) snapLine(lineSet.First());
        if (!rowSet.empty()) rowImages();
        if (!topSet.empty()) topImage(topSet.First());
        if (!pairSet.empty()) imagePair(pairSet.First());
    } else {
        if (!pairSet.empty()) imagePair(pairSet.First());
        if (!topSet.empty()) topImage(topSet.First());
        if (!rowSet.empty()) rowImages();
        if (!lineSet.empty()) snapLine(lineSet.First());
    }
}

void TrackViewArea::SetEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool repaintCTI) {
    EditFeedbackState& f = *mFeedback;
    if (!f.editFeedback.empty()) PaintEditFeedback(f.editFeedback, false);
    if (&feedback != &f.editFeedback) f.editFeedback = feedback;
    if (!f.editFeedback.empty()) PaintEditFeedback(f.editFeedback, true);
    if (repaintCTI && mCTIRepaintPending) {
        InvalidateCTI();
        mCTIRepaintPending = false;
    }
}

void TrackViewArea::ClearEditFeedback() {
    EditFeedbackState& f = *mFeedback;
    f.hoverFeedback.Clear();
    if (!f.editFeedback.empty()) PaintEditFeedback(f.editFeedback, false);
    f.editFeedback = f.hoverFeedback;
    if (mTimelineView) mTimelineView->LeaveScrubMode();
}

void TrackViewArea::DisplaySnapFeedbackAtTime(TickTime time, bool paint) {
    QV::EdgeSnapInfoSet one;
    one.Add(QV::EdgeSnapInfo(1, time));
    PaintEditFeedback(one, paint);
    if (!paint) RedrawCTILine(1);
}

// ---- the tool tip child

void TrackViewArea::ActivateToolTip(const ZAF::Point& point, TrackContentView* /*view*/, Utf16String text, bool keepOpen) {
    if (mTimelineTooltipShown || mHoverTooltipShown) return;
    mTooltip->SetTooltipText(text);
    mTooltip->SetKeepOpen(keepOpen);
    const ZAF::Rect client = ClientRect();
    if (keepOpen) {
        mTooltip->SetTooltipLocation(point);
        mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(client.left, client.top, 1, 1));
    } else {
        mTooltip->SetTooltipLocation(ZAF::Point{point.x - 1, point.y - 1});
        mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(point.x - 1, point.y - 1, 2, 2));
    }
    mTooltip->Show();
    mTooltip->ShowTooltip(true);
    mTimelineTooltipShown = true;
}

void TrackViewArea::UpdateToolTipText(Utf16String text) {
    if (mTimelineTooltipShown) mTooltip->SetTooltipText(text);
}

void TrackViewArea::ClearToolTip(bool force) {
    // The clip-info hover window has its own owner; only its flag lives here.
    if (mHoverTooltipShown) mHoverTooltipShown = false;
    if (!mTimelineTooltipShown) return;
    if (!force && mTooltip->IsKeepOpen()) return;
    mTooltip->ShowTooltip(false);
    mTooltip->Hide();
    const ZAF::Rect client = ClientRect();
    mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(client.left, client.top, 1, 1));
    mTimelineTooltipShown = false;
}

// ---- the playhead drag

void TrackViewArea::ShowHoverTime(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* /*view*/) {
    if (!mSequence) return;
    TickTime t = mViewStart + TrackAreaTimeScale::PixelsToTime(p.x, mTimePerPixel);
    if (t < TickTime(0)) t = TickTime(0);
    t = (mVideoStack.GetAudioFrameAlignment() != 0 ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate()).AlignToFrame(t);
    EditFeedbackState& f = *mFeedback;
    f.hoverFeedback.Clear();
    SetEditFeedback(f.hoverFeedback, false);
    const float span = static_cast<float>(GetSize().width - ScrollBarWidth() - static_cast<std::int32_t>(mHeaderWidth));
    const TickTime visibleEnd = mViewStart + TrackAreaTimeScale::PixelsToTime(span, mTimePerPixel);
    if ((mods & ZAF::kModifierShift) == 0) {
        if (mViewStart <= t && t < visibleEnd && mTimelineView) mTimelineView->SetPlayerPosition(t);
        return;
    }
    const TickTime tolerance = TrackAreaTimeScale::PixelsToTime(kSnapTolerance0, mTimePerPixel);
    QV::EdgeSnapInfoSet found;
    const TickTime s = QV::Sequence(mSequence).GetTimeBarAreaSnappingInfo(t, 1, tolerance, mSnappingFlags, found);
    QV::EdgeSnapInfoSet shown;
    found.GetEdgeSnapInfos(214, shown);
    if (mViewStart <= s && s < visibleEnd && mTimelineView) mTimelineView->SetPlayerPosition(s);
    f.hoverFeedback = shown;
    SetEditFeedback(f.hoverFeedback, false);
}

}  // namespace Vantrel
