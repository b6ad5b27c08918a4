// Rubber bands, keyframe images and direction handles, painted and as inverted feedback.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "QV/KeyframeSegments.h"
#include "RL/KeyframeCurve.h"
#include "qorcore/utility/Contract.h"
#include "RUV/SequenceTimeLimits.h"
#include "TimelineColorMix.h"
#include "TimelineColors.h"
#include "TrackContentView.h"
#include "TrackView.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Min;
using qormediatypes::TickTime;

namespace {

// These are timeline colour IDs, not RGB values; GetTimelineColor resolves them each time
// something is painted.
constexpr std::int32_t kBandColor = 5010;
constexpr std::int32_t kBandShadowColor = 5047;
constexpr std::int32_t kHandleColor = 5034;
constexpr std::int32_t kHoldShadeColor = 5022;

// Alpha is forced to 255, so bands and markers cover what lies under them; only the hold shading
// builds its own translucent colour.
ZAF::Color Solid(std::int32_t id) {
    const auto c = GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

// Saves the DC's state and narrows its clip for a scope.
class ClipScope {
public:
    // The state is saved in the initializer list, before SetClipBox runs in the body, so the
    // destructor brings back the caller's clip and not the narrowed one.
    ClipScope(ZAF::DC& dc, const ZAF::Rect& clip) : mDC(dc), mState(dc.GetState()) { dc.SetClipBox(clip); }
    ~ClipScope() { mDC.RestoreState(mState); }

private:
    ZAF::DC& mDC;
    ZAF::DC::State mState;
};

}  // namespace

// Inverting the same pixels twice restores them, which is how feedback is removed again. The
// rectangle is cut to the client area and the DC's clip box, and an empty result is skipped.
void TrackContentView::InvertRectClipped(ZAF::DC& dc, const ZAF::Rect& rect) {
    const ZAF::Rect r = rect.Intersect(ClientRect()).Intersect(dc.GetClipBox());
    if (!r.IsEmpty()) dc.InvertRect(r);
}

void TrackContentView::DrawBitmapAt(ZAF::DC& dc, const ZAF::Point& p, const ZAF::Bitmap& bitmap) {
    if (dc.IsValid()) dc.DrawImage(bitmap, p, 1.0f);
}

// The band code reads its target from members such as mParam and mKeyItem instead of taking it as
// arguments. The target therefore has to be set before anything is drawn and cleared afterwards,
// and when it can't be set nothing is painted.
void TrackContentView::DrawItemKeyframes(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool thick) {
    if (!dc.IsValid() || !SetKeyframeTargetForItem(item)) return;
    const ZAF::Rect clip = rect.Intersect(mKeyframeAreaRect);
    const TickTime start = item->GetStart(), end = item->GetEnd();
    // While keyframes of this very item are being dragged, mEditedParam takes the place of the
    // target's param, so the band follows the edit in progress. Other items keep their own param.
    if (mEditorController && mEditorController->GetControlPointEditor().IsDraggingKeyframes() &&
        mEditorController->GetControlPointEditor().GetEditedTrackItem() == item && mEditedParam && !(mParam == mEditedParam))
        mParam = mEditedParam;
    std::vector<TickTime> times;
    GetKeyframeTimes(start, end, times);
    DrawKeyframedBand(dc, clip, times, start, end, kBandColor, thick, false);
    ClearKeyframeTarget();
}

// An empty ItemRef asks for the track itself as the target. The range then runs from zero to the
// maximum timecode, the same span that UpdateKeyframeArea uses when there is no key item.
void TrackContentView::DrawTrackKeyframes(ZAF::DC& dc, const ZAF::Rect& rect) {
    if (!dc.IsValid() || !SetKeyframeTargetForItem(ItemRef())) return;
    const ZAF::Rect clip = rect.Intersect(mKeyframeAreaRect);
    const TickTime end = TickTime::FromSeconds(RUV::kMaximumTimecodeValue);
    std::vector<TickTime> times;
    GetKeyframeTimes(TickTime(0), end, times);
    DrawKeyframedBand(dc, clip, times, TickTime(0), end, kBandColor, false, false);
    ClearKeyframeTarget();
}

// Expects times in ascending sequence time, because each piece of band runs from one entry to the
// next and DrawRubberBand ignores a piece whose start isn't before its end. A keyframe's image is
// drawn only after the band on both of its sides, so it lies on top. With start 0, times 10 and 20
// and end 30, the order is band 0-10, band 10-20, image 10, band 20-30, image 20.
void TrackContentView::DrawKeyframedBand(ZAF::DC& dc, const ZAF::Rect& rect, const std::vector<TickTime>& times, TickTime start,
                                         TickTime end, std::int32_t colorID, bool thick, bool inverted) {
    if (!dc.IsValid() || !mParam) return;
    ControlPointEditor* editor = mEditorController ? &mEditorController->GetControlPointEditor() : nullptr;
    const bool velocity = IsVelocityParam();
    const bool forward = !IsItemReversed();
    const bool speed = ParamKind() == 21;
    TickTime firstKey = kTime_Min, lastKey = kTime_Max;
    if (speed && mParam->GetKeyframeCount() > 0) {
        const auto all = mParam->GetKeyframes(kTime_Min, kTime_Max);
        firstKey = all.front().position;
        lastKey = all.back().position;
        if (!forward) std::swap(firstKey, lastKey);
        // The shading goes down before any line, handle or image, so those stay readable over it.
        // It takes its width from the paint rectangle but its height from the rubber band.
        DrawHoldSegments(dc, ZAF::Rect{rect.left, static_cast<int>(mRubberBandRect.y), rect.right,
                                       static_cast<int>(mRubberBandRect.y + mRubberBandRect.height)},
                         times);
    }
    // Without keyframes in range the band is one stroke over the whole span, with no handles or
    // images.
    if (times.empty()) {
        DrawRubberBand(dc, rect, start, end, colorID, thick, inverted);
        return;
    }
    // The editor stores its selection in param time while times holds sequence times, hence the
    // conversion.
    auto selected = [&](TickTime t) { return editor && editor->IsKeyframeSelected(this, mKeyItem, SequenceTimeToParamTime(t)); };
    // Normal painting may always show handles; only inverted feedback can suppress them.
    const bool handlesAllowed = !inverted || !mHideHandlesDuringFeedback;
    // Both tests compare param times with the outermost keyframes of the param itself, not with
    // the first and last entries of times, which may cover only a part of them. They are false for
    // every kind other than 21.
    auto isFirst = [&](TickTime t) { return speed && SequenceTimeToParamTime(t) == (forward ? firstKey : lastKey); };
    auto isLast = [&](TickTime t) { return speed && SequenceTimeToParamTime(t) == (forward ? lastKey : firstKey); };
    for (std::size_t i = 0; i < times.size(); ++i) {
        const TickTime t = times[i];
        const bool sel = selected(t);
        if (i == 0) {
            if (start < t) DrawRubberBand(dc, rect, start, t, colorID, thick, inverted);
            // DrawBezierHandles takes its direction in param terms. On screen this is the handle
            // on the left of the keyframe: the incoming one in a forward item, the outgoing one in
            // a reversed item, hence !forward.
            if (sel && handlesAllowed) DrawBezierHandles(dc, rect, t, !forward, velocity, kHandleColor, inverted);
            continue;
        }
        const TickTime p = times[i - 1];
        const bool psel = selected(p);
        DrawRubberBand(dc, rect, p, t, colorID, thick, inverted);
        // One selected end is enough to show the handles at both ends of the segment, since both
        // of them shape the curve between the two keyframes.
        if ((psel || sel) && handlesAllowed) {
            if (speed && !psel) DrawBezierHandles(dc, rect, p, !forward, velocity, kHandleColor, false);
            DrawBezierHandles(dc, rect, p, forward, velocity, kHandleColor, inverted);
            DrawBezierHandles(dc, rect, t, !forward, velocity, kHandleColor, inverted);
        }
        if (!isFirst(p)) DrawKeyframe(dc, rect, p, psel, inverted);
    }
    const TickTime l = times.back();
    // The stretch after the last keyframe has no following key to draw it in the loop, so it and
    // the last image are handled here.
    if (l < end) DrawRubberBand(dc, rect, l, end, colorID, thick, inverted);
    if (selected(l) && handlesAllowed && !speed) DrawBezierHandles(dc, rect, l, forward, velocity, kHandleColor, inverted);
    if (!isLast(l)) DrawKeyframe(dc, rect, l, selected(l), inverted);
}

// Paints straight away through a DC of its own, with the whole client area as the paint rectangle.
void TrackContentView::DrawKeyframedBandNow(const std::vector<TickTime>& times, TickTime start, TickTime end, std::int32_t colorID,
                                            bool thick) {
    ZAF::DC dc = GetDC();
    DrawKeyframedBand(dc, ClientRect(), times, start, end, colorID, thick, false);
}

// Works in two coordinate systems at once: pixels for the band rectangle and param time for the
// curve. Each time an edge is trimmed in pixels, the matching time must move by the same distance,
// or the curve would be squeezed or shifted against the keyframes. The inverted argument selects
// feedback drawing, whereas the member mInverted says that the param's values run upside down.
void TrackContentView::DrawRubberBand(ZAF::DC& dc, const ZAF::Rect& rect, TickTime start, TickTime end, std::int32_t colorID,
                                      bool thick, bool inverted) {
    if (!dc.IsValid() || !mComponentChain || !mParam || !(start < end)) return;
    double v0 = 0.0, v1 = 0.0;
    ZAF::Point p0, p1;
    if (!TimeToRubberBandPoint(start, v0, p0) || !TimeToRubberBandPoint(end, v1, p1)) return;
    std::int32_t rx = TimeToX(mRubberBandRect.x);
    std::int32_t rr = TimeToX(mRubberBandRect.x + mRubberBandRect.width);
    const std::int64_t ry = mRubberBandRect.y, rh = mRubberBandRect.height;
    // Drops a segment that lies wholly to the left or right of the band, and a band with negative
    // width.
    if (!(p0.x <= p1.x) || rr < rx || p0.x > rr || p1.x < rx) return;
    // A segment within one pixel column has no curve to sample, so it becomes a vertical stroke.
    // Points (40,12) and (40,30) give a rectangle 1 wide and 18 high starting at y 12.
    if (p0.x == p1.x || rr == rx) {
        if (!inverted) {
            dc.FillRect(ZAF::Rect::FromXYWH(p0.x, std::min(p0.y, p1.y), 1, std::abs(p1.y - p0.y)), Solid(colorID));
        } else {
            dc.InvertPolyline({p0, p1});
        }
        return;
    }
    TickTime ps = SequenceTimeToParamTime(start), pe = SequenceTimeToParamTime(end);
    // Remembers which way param time runs along the segment, so the check after trimming can tell
    // whether the two ends have crossed.
    const bool backward = pe < ps;
    auto ticks = [&](std::int64_t pixels) { return ContentPixelGrid::PixelsToTicks(static_cast<double>(pixels), mSecondsPerPixel); };
    // The time is moved before the pixel edge, because the distance is measured from the old edge.
    // With rx 100 and left 160, start advances by 60 pixels' worth of ticks and only then does rx
    // become 160.
    auto trim = [&](std::int32_t left, std::int32_t right) {
        if (rx < left) {
            start = start + ticks(left - std::max(rx, p0.x));
            rx = left;
            ps = SequenceTimeToParamTime(start);
        }
        if (rr > right) {
            end = end - ticks(rr - right);
            rr = right;
            pe = SequenceTimeToParamTime(end);
        }
    };
    // The band rectangle trimmed to the segment.
    if (rx < p0.x) rx = p0.x;
    else if (rx > p0.x) {
        // The segment begins left of the band, so its start time skips the hidden pixels: with
        // p0.x 20 and rx 50 that is 30 pixels' worth of ticks.
        start = start + ticks(rx - p0.x);
        ps = SequenceTimeToParamTime(start);
    }
    if (rr > p1.x) rr = p1.x;
    else if (p1.x > rr) {
        end = end - ticks(p1.x - rr);
        pe = SequenceTimeToParamTime(end);
    }
    // Converting pixels to ticks can make a very short piece collapse or turn round; such a piece
    // has nothing left to draw.
    if (ps == pe || (ps > pe) != backward || rr <= rx) return;
    const ZAF::Rect clip = rect.Intersect(mKeyframeAreaRect);
    // Cutting to the visible area before the points are made keeps the work in proportion to what
    // is on screen, even for a long segment at high zoom.
    trim(clip.left, clip.right);
    if (rr <= rx) return;
    QV::BandRect band{rx, ry, rr - rx, rh};
    std::vector<QV::BandPoint> points;
    // Kinds 6 and 21 are scaled by mMinValue and mMaxValue, so UpdateValueRange must have run for
    // the current view. A kind not listed gets a flat line at half height: with ry 20 and rh 40 it
    // lies at y 40.
    switch (ParamKind()) {
        case 1: case 2: case 3: case 4: case 8: case 17: points = QV::CreateKeyframeSegment(mParam, ps, pe, band); break;
        case 6:
        case 21: points = QV::CreateVelocitySegment(mParam, ps, pe, mMinValue, mMaxValue, band, 1.0); break;
        default: {
            const auto y = static_cast<std::int32_t>(ry + rh / 2);
            points = {QV::BandPoint{rx, y}, QV::BandPoint{rr, y}};
        }
    }
    if (points.size() < 2) return;
    // The model maps values with the band's range; the parameter's own range may differ
    // (speed bands), and the inverted band is mirrored.
    std::vector<ZAF::Point> line;
    line.reserve(points.size());
    for (const QV::BandPoint& bp : points) {
        std::int32_t y = bp.y;
        // Mirrors y within the band. With ry 20 and rh 40, a point at 25, five below the top,
        // moves to 55, five above the bottom.
        if (mInverted) y = static_cast<std::int32_t>(2 * ry - y + rh);
        line.push_back(ZAF::Point{bp.x, y});
    }
    ClipScope scope(dc, clip);
    // Feedback is a single polyline even for a thick band, so one more identical call takes it
    // away.
    if (inverted) {
        dc.InvertPolyline(line);
        return;
    }
    dc.DrawPolyline(line, Solid(colorID), 1);
    // The thick band is three strokes: two in the band colour and a shadow. The points are shifted
    // in place, so the second shift adds to the first and the shadow lies two pixels below the
    // original line.
    if (thick) {
        for (ZAF::Point& p : line) p.y += 1;
        dc.DrawPolyline(line, Solid(colorID), 1);
        for (ZAF::Point& p : line) p.y += 1;
        dc.DrawPolyline(line, Solid(kBandShadowColor), 1);
    }
}

void TrackContentView::DrawKeyframe(ZAF::DC& dc, const ZAF::Rect& rect, TickTime t, bool selected, bool inverted) {
    if (!dc.IsValid() || mKeyframeImageWidth < 1 || !mComponentChain || !mParam) return;
    double value = 0.0;
    ZAF::Point p;
    if (!TimeToRubberBandPoint(t, value, p)) return;
    // The mode matters here only for kind 21. Other kinds use 1, which selects the centred image
    // and no dotted line.
    const std::uint32_t mode = ParamKind() == 21 ? GetKeyframeInterpolationMode(t) : 1u;
    const std::int32_t w = mKeyframeImageWidth, h = mKeyframeImageHeight;
    const bool reversed = IsItemReversed();
    std::int32_t x, y;
    if (IsVelocityParam()) {
        // Mode 6 puts the image to the right of the keyframe and mode 7 to the left, swapped for a
        // reversed item. With p.x 100 and w 10 in a forward item, x is 100 for mode 6, 90 for mode
        // 7 and 95 otherwise.
        if ((mode == 6 && reversed) || (mode == 7 && !reversed)) x = p.x - w;
        else if ((mode == 6 && !reversed) || (mode == 7 && reversed)) x = p.x;
        else x = p.x - w / 2;
        // Velocity keyframes sit in a row at the top of the area instead of on the curve.
        // UpdateKeyframeArea moves the rubber band down by one image height to make room for that
        // row.
        y = mKeyframeAreaRect.top + (ParamKind() == 21 ? 0 : 1);
    } else {
        x = p.x - w / 2;
        y = p.y - h / 2;
    }
    const ZAF::Rect clip = rect.Intersect(mKeyframeAreaRect);
    if (x + w <= clip.left || x >= clip.right) return;
    ClipScope scope(dc, clip);
    if (inverted) {
        // Feedback inverts the image's box without its outer pixel on each side.
        InvertRectClipped(dc, ZAF::Rect::FromXYWH(x + 1, y + 1, w - 2, h - 2));
        return;
    }
    if (ParamKind() == 21 && mode == 5) {
        const std::int32_t cx = x + w / 2;
        ZAF::Color light;
        {
            Color blend;
            BlendRgb(blend, GetBlackColor(), Color{255, 255, 255}, 0.95);
            light = ZAF::Color{blend.red, blend.green, blend.blue, 255};
        }
        // Each step of four pixels draws a light dash and then a black one, so the line shows on
        // bright and dark backgrounds. From y 10 the first light dash runs 10 to 11 and the first
        // black one 12 to 13. The image is drawn afterwards and covers the top end.
        for (std::int32_t yy = y + 4; yy <= rect.bottom; yy += 4) {
            dc.DrawLine(ZAF::Point{cx, yy - 4}, ZAF::Point{cx, yy - 3}, light);
            dc.DrawLine(ZAF::Point{cx, yy - 2}, ZAF::Point{cx, yy - 1}, ZAF::Color{0, 0, 0, 255});
        }
    }
    const ZAF::Bitmap* bitmap = selected ? mSelectedKeyframeBitmap : mNormalKeyframeBitmap;
    if (bitmap) dc.DrawImage(*bitmap, ZAF::Point{x, y}, 1.0f);
}

void TrackContentView::DrawKeyframeNow(TickTime t, bool selected, bool inverted) {
    ZAF::DC dc = GetDC();
    DrawKeyframe(dc, ClientRect(), t, selected, inverted);
}

// Draws the handle on one side of a keyframe together with its connecting line. For kind 21 only
// keyframes with mode 6 have handles; a handle that has no point is skipped before the DC is
// touched.
void TrackContentView::DrawBezierHandles(ZAF::DC& dc, const ZAF::Rect& rect, TickTime t, bool outgoing, bool velocity,
                                         std::int32_t colorID, bool inverted) {
    if (!dc.IsValid()) return;
    const std::uint32_t mode = GetKeyframeInterpolationMode(t);
    if (ParamKind() == 21 && mode != 6) return;
    TickTime handleTime;
    double handleValue = 0.0, keyValue = 0.0;
    ZAF::Point h, k;
    if (!GetBezierHandlePoint(t, outgoing, velocity, handleTime, handleValue, h)) return;
    if (!TimeToRubberBandPoint(t, keyValue, k)) return;
    const ZAF::Rect clip = rect.Intersect(mKeyframeAreaRect);
    ClipScope scope(dc, clip);
    // Mode 4 keeps its markers but has no connecting line.
    const bool line = mode != 4;
    // This flag is passed on as the diamond argument of DrawHandleMarker, so modes 0 and 1 give
    // the large marker a diamond outline.
    const bool square = mode == 0 || mode == 1;
    const bool reversed = IsItemReversed();
    ZAF::Point a, b;
    if (velocity) {
        // A velocity handle is level, so the keyframe's end takes its height from the handle.
        k.y = h.y;
        if (ParamKind() == 21) {
            const TickTime p = SequenceTimeToParamTime(t);
            const TickTime next = mParam->GetNextKeyframe(p);
            if (next != qormediatypes::kTime_Invalid) {
                // For kind 21 the small marker moves to the middle of the segment that follows in
                // param time, at the height of the velocity there. Adding half the distance avoids
                // summing two large tick values: 100 and 300 give 100 + 200 / 2 = 200. Without a
                // next keyframe the marker stays at the keyframe.
                const TickTime mid(p.GetTicks() + (next.GetTicks() - p.GetTicks()) / 2);
                double v = 0.0;
                ZAF::Point m;
                TimeToRubberBandPoint(ParamTimeToSequenceTime(mid), v, m);
                std::int32_t y = 0;
                QV::GetVelocityYValue(mParam, mid, mMinValue, mMaxValue,
                                      QV::BandRect{mRubberBandRect.x, mRubberBandRect.y, mRubberBandRect.width, mRubberBandRect.height},
                                      1.0, y, v);
                k = ZAF::Point{m.x, y};
            }
        }
        DrawHandleMarker(dc, true, square, h, colorID, inverted);
        DrawHandleMarker(dc, false, square, k, colorID, inverted);
        if (ParamKind() == 21) {
            a = k;
            b = h;
        } else {
            // These offsets pull the line's ends in from the marker centres. For a forward item
            // with k.x 100, an outgoing handle at 140 gives a line from 102 to 138, and an
            // incoming one at 60 gives 63 to 99. The signs flip when reversed, because the handle
            // then lies on the other side.
            const int d = reversed ? -2 : 2;
            const int e = reversed ? -1 : 1, f = reversed ? -3 : 3;
            if (outgoing) {
                a = ZAF::Point{k.x + d, k.y};
                b = ZAF::Point{h.x - d, h.y};
            } else {
                a = ZAF::Point{h.x + f, h.y};
                b = ZAF::Point{k.x - e, k.y};
            }
        }
    } else {
        DrawDiamondMarker(dc, h, colorID, inverted);
        // A mostly horizontal line stops one pixel short of the handle's centre; a steeper one
        // keeps its full length, as a sideways shift would bend it visibly.
        int s = std::abs(k.y - h.y) <= std::abs(k.x - h.x) ? 1 : 0;
        if (reversed) s = -s;
        if (outgoing) {
            a = k;
            b = ZAF::Point{h.x - s, h.y};
        } else {
            a = ZAF::Point{h.x + s, h.y};
            b = k;
        }
    }
    if (!line) return;
    if (inverted) {
        if (SegmentIntersectsRect(a, b, clip)) dc.InvertPolyline({a, b});
    } else {
        dc.DrawLine(a, b, Solid(colorID));
    }
}

void TrackContentView::DrawBezierHandlesNow(TickTime t, bool outgoing, bool velocity, std::int32_t colorID, bool inverted) {
    ZAF::DC dc = GetDC();
    DrawBezierHandles(dc, ClientRect(), t, outgoing, velocity, colorID, inverted);
}

// The large marker is 5 by 5. The small one is 7 by 7 for kind 21 and 3 by 5 otherwise, and is
// always a rectangle, since diamond counts only for the large marker.
void TrackContentView::DrawHandleMarker(ZAF::DC& dc, bool large, bool diamond, const ZAF::Point& p, std::int32_t colorID,
                                        bool inverted) {
    int w, h;
    if (large) w = h = 5;
    else if (ParamKind() == 21) w = h = 7;
    else {
        w = 3;
        h = 5;
    }
    const int x0 = p.x - w / 2, y0 = p.y - h / 2;
    auto paint = [&](const ZAF::Rect& r) {
        if (inverted) InvertRectClipped(dc, r);
        else dc.FillRect(r, Solid(colorID));
    };
    if (!large || !diamond) {
        // The four sides share no pixel, because a corner inverted twice would vanish from the
        // feedback. The inset leaves the large marker's corners open.
        const int inset = large ? 1 : 0;
        paint(ZAF::Rect::FromXYWH(x0 + inset, y0, w - 2 * inset, 1));
        paint(ZAF::Rect::FromXYWH(x0 + inset, y0 + h - 1, w - 2 * inset, 1));
        paint(ZAF::Rect::FromXYWH(x0, y0 + 1, 1, h - 2));
        paint(ZAF::Rect::FromXYWH(x0 + w - 1, y0 + 1, 1, h - 2));
        return;
    }
    // A diamond outline: from the top and the bottom pixel one step out and one row in.
    std::vector<std::pair<int, int>> dots;
    // For h 5 and p.y 10 the rows run from 8 to 12: single dots at 8 and 12, pairs one step out at
    // 9 and 11, and the widest pair at 10.
    for (int i = 0; i <= h / 2; ++i) {
        dots.emplace_back(p.x - i, y0 + i);
        dots.emplace_back(p.x + i, y0 + i);
        dots.emplace_back(p.x - i, y0 + h - 1 - i);
        dots.emplace_back(p.x + i, y0 + h - 1 - i);
    }
    // The tips and the middle row are produced twice, and inverting a dot twice would erase it.
    // Sorting comes first because std::unique removes only neighbouring duplicates.
    std::sort(dots.begin(), dots.end());
    dots.erase(std::unique(dots.begin(), dots.end()), dots.end());
    for (const auto& [x, y] : dots) paint(ZAF::Rect::FromXYWH(x, y, 1, 1));
}

// Fills a diamond with rows of 5, 3, 3, 1 and 1 pixels. No two rows overlap, so each pixel is
// inverted just once.
void TrackContentView::DrawDiamondMarker(ZAF::DC& dc, const ZAF::Point& p, std::int32_t colorID, bool inverted) {
    auto row = [&](int y, int x0, int x1) {
        // The row's x1 is inclusive while the rectangle's right edge is not, hence the added 1.
        const ZAF::Rect r{x0, y, x1 + 1, y + 1};
        if (inverted) InvertRectClipped(dc, r);
        else dc.FillRect(r, Solid(colorID));
    };
    row(p.y, p.x - 2, p.x + 2);
    row(p.y - 1, p.x - 1, p.x + 1);
    row(p.y + 1, p.x - 1, p.x + 1);
    row(p.y - 2, p.x, p.x);
    row(p.y + 2, p.x, p.x);
}

// A colour ID other than 0 redraws the whole band with its keyframes; 0 draws only the images of
// keyframes from start to end, both included. The last argument is ignored.
void TrackContentView::DrawKeyframes(const std::vector<TickTime>& times, TickTime start, TickTime end, std::int32_t colorID, bool) {
    ZAF::DC dc = GetDC();
    if (!dc.IsValid()) return;
    if (colorID != 0) {
        DrawKeyframedBand(dc, ClientRect(), times, start, end, colorID, false, false);
        return;
    }
    ControlPointEditor* editor = mEditorController ? &mEditorController->GetControlPointEditor() : nullptr;
    for (TickTime t : times)
        if (t >= start && t <= end)
            DrawKeyframe(dc, ClientRect(), t, editor && editor->IsKeyframeSelected(this, mKeyItem, SequenceTimeToParamTime(t)), false);
}

void TrackContentView::RedrawItem(ItemRef item) {
    // Without an item the whole view is invalidated.
    if (item) InvalidateItem(item);
    else Invalidate();
}

void TrackContentView::RedrawTimeRange(TickTime start, TickTime end) {
    const std::int32_t x0 = XOfTime(start), x1 = XOfTime(end);
    const ZAF::Rect cr = ClientRect();
    // The right edge is exclusive, so 1 is added to include the pixel column of end itself.
    InvalidateRect(ZAF::Rect{std::max(cr.left, x0), cr.top, std::min(cr.right, x1 + 1), cr.bottom});
}

// Marks the stretches of a kind 21 param where the value stands still or falls as param time
// advances. mParam must be set before the call, as the contract demands.
void TrackContentView::DrawGuideTrack(ZAF::DC& dc, const ZAF::Rect& band) {
    QOR_CONTRACT(mParam != nullptr);
    if (ParamKind() != 21) return;
    dc.FillRect(ZAF::Rect::FromXYWH(band.left, band.top, band.Width(), 11), ZAF::Color{230, 230, 230, 255});
    std::vector<TickTime> times;
    GetKeyframeTimes(kTime_Min, kTime_Max, times);
    const bool reversed = IsItemReversed();
    for (TickTime k : times) {
        const TickTime p = SequenceTimeToParamTime(k);
        // The segment that starts at the keyframe (ends there for a reversed item).
        const TickTime other = reversed ? mParam->GetPreviousKeyframe(p) : mParam->GetNextKeyframe(p);
        if (other == qormediatypes::kTime_Invalid) continue;
        // Puts the two ends in param order for either direction, so the sign of v has one meaning:
        // values 2 at a and 0 at b, four seconds apart, give -0.5. Rising segments get no marks.
        const TickTime a = reversed ? other : p, b = reversed ? p : other;
        const double v = (mParam->GetValueAt(b) - mParam->GetValueAt(a)) / RL::SecondsBetween(a, b);
        if (v > 0.0) continue;
        const std::uint32_t mode = GetKeyframeInterpolationMode(k);
        if ((reversed && mode == 7) || (!reversed && mode == 6)) continue;
        double value = 0.0;
        ZAF::Point pa, pb;
        TimeToRubberBandPoint(ParamTimeToSequenceTime(reversed ? b : a), value, pa);
        TimeToRubberBandPoint(ParamTimeToSequenceTime(reversed ? a : b), value, pb);
        const int x1 = std::min(pa.x, pb.x);
        const int x2 = std::min(std::max(pa.x, pb.x), band.right);
        if (!(x1 + 8 < x2 - 8)) continue;
        const ZAF::Color mark{102, 102, 102, 255};
        // Marks are 8 pixels apart and keep 8 pixels clear of both ends: from 100 to 130 they fall
        // at 108 and 116. A constant value gets vertical ticks, a falling one arrowheads that
        // point left.
        for (int x = x1 + 8; x < x2 - 8; x += 8) {
            if (v == 0.0) {
                dc.DrawLine(ZAF::Point{x, band.top}, ZAF::Point{x, band.top + 10}, mark);
            } else {
                dc.DrawLine(ZAF::Point{x - 5, band.top + 5}, ZAF::Point{x, band.top}, mark);
                dc.DrawLine(ZAF::Point{x - 5, band.top + 5}, ZAF::Point{x, band.top + 10}, mark);
            }
        }
    }
}

// Shades the segment after each mode 6 keyframe that has a successor. It fills the full band
// height when either end is selected, and otherwise a strip 10 pixels high.
void TrackContentView::DrawHoldSegments(ZAF::DC& dc, const ZAF::Rect& band, const std::vector<TickTime>& times) {
    if (!mParam) return;
    ControlPointEditor* editor = mEditorController ? &mEditorController->GetControlPointEditor() : nullptr;
    const auto shade = GetTimelineColor(kHoldShadeColor);
    for (TickTime k : times) {
        if (GetKeyframeInterpolationMode(k) != 6) continue;
        const TickTime p = SequenceTimeToParamTime(k);
        const TickTime nextParam = mParam->GetNextKeyframe(p);
        if (nextParam == qormediatypes::kTime_Invalid) continue;
        const bool sel = editor && (editor->IsKeyframeSelected(this, mKeyItem, p) || editor->IsKeyframeSelected(this, mKeyItem, nextParam));
        double value = 0.0;
        ZAF::Point a, b;
        TimeToRubberBandPoint(k, value, a);
        TimeToRubberBandPoint(ParamTimeToSequenceTime(nextParam), value, b);
        const int h = sel ? band.Height() : 10;
        // In a reversed item the next param keyframe lies further left, so the left edge and the
        // width come from min and abs.
        dc.FillRect(ZAF::Rect::FromXYWH(std::min(a.x, b.x), band.top, std::abs(b.x - a.x), h),
                    ZAF::Color{shade.red, shade.green, shade.blue, 77});
    }
}

}  // namespace Vantrel
