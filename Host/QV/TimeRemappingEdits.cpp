/*
 * Computes edits of time remapping keyframes, whose values are media seconds, so the slope between
 * two keyframes is the speed. Each change function edits a copy of the parameter's data and moves
 * it to out only on success; a false result leaves out as it was. The feedback and the action of a
 * segment drag share SegmentSpeedChange, so both compute the same data for the same row.
 */
#include "QV/TimeRemappingEdits.h"
#include <algorithm>
#include <cmath>
#include "QV/KeyframeUtilities.h"
#include "RL/Keyframe.h"
#include "RL/KeyframeCurve.h"
#include "TK/ComponentParam.h"
#include "TK/CompoundAction.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"

namespace QV::TimeRemapping {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The speed doubles for every 50 pixels up and halves for every 50 down, so equal drags change it
// by equal factors.
constexpr double kPixelsPerDoubling = 50.0;
constexpr double kSlowest = 0.1;
constexpr double kFastest = 10.0;

// The index of the last keyframe at or before the time (the segment's start), or -1.
std::ptrdiff_t SegmentStart(const std::vector<RL::Keyframe>& keys, TickTime t) {
    std::ptrdiff_t found = -1;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].position <= t) found = static_cast<std::ptrdiff_t>(i);
    return found;
}

}  // namespace

// Whether every keyframe plays media the clip has.
static bool InsideMedia(const std::vector<RL::Keyframe>& keys, const InterfaceRef<TK::IClipTrackItem>& clip) {
    const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
    const InterfaceRef<TK::IClip> media = child ? child->GetClip() : InterfaceRef<TK::IClip>();
    if (!media) return true;
    const double first = media->GetMediaStart().GetSeconds(), last = media->GetMediaEnd().GetSeconds();
    // The slack of 1e-9 s lets a value meant to lie exactly on a media bound pass despite
    // rounding.
    return std::all_of(keys.begin(), keys.end(), [&](const RL::Keyframe& k) { return k.value >= first - 1e-9 && k.value <= last + 1e-9; });
}

// Changes the speed of the segment around paramTime by moving the values of the keyframes after
// it. With values 10 and 14 over 4 s and a drag of 50 pixels up, speed 1 becomes 2, the segment's
// end value becomes 10 + 2 * 4 = 18, and the later keyframes rise by 4 as well.
bool SegmentSpeedChange(const InterfaceRef<TK::IComponentParam>& param, const InterfaceRef<TK::IClipTrackItem>& clip, TickTime paramTime,
                        double upPixels, TK::ParamData& out, TickTime& segmentEnd) {
    if (!param || param->GetValueKind() != TK::kParamKind_TimeRemapping || !std::isfinite(upPixels)) return false;
    TK::ParamData data = ParamDataOf(param);
    auto& keys = data.keyframes;
    const std::ptrdiff_t i = SegmentStart(keys, paramTime);
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= keys.size()) return false;
    RL::Keyframe& a = keys[static_cast<std::size_t>(i)];
    const RL::Keyframe& b = keys[static_cast<std::size_t>(i) + 1];
    const double span = RL::SecondsBetween(a.position, b.position);
    if (span <= 0.0 || a.outCode == RL::kInterpolation_Hold || a.outCode == RL::kInterpolation_FreezeStart) return false;
    const double speed = (b.value - a.value) / span;
    // Scaling needs a forward speed: zero would stay zero before the clamp, and a backward speed
    // would be clamped to a forward one. The negated test refuses NaN too.
    if (!(speed > 0.0)) return false;
    const double newSpeed = std::clamp(speed * std::exp2(upPixels / kPixelsPerDoubling), kSlowest, kFastest);
    const double shift = (a.value + newSpeed * span) - b.value;
    if (shift == 0.0) return false;
    // The later values move by one shift while the positions stay, so the later segments keep
    // their speeds.
    for (std::size_t k = static_cast<std::size_t>(i) + 1; k < keys.size(); ++k) keys[k].value += shift;
    if (!InsideMedia(keys, clip)) return false;
    // Taken before data is moved out, because b refers to one of its keyframes.
    segmentEnd = b.position;
    out = std::move(data);
    return true;
}

bool ConstructConnectorFeedback(const InterfaceRef<TK::ISequence>& /*sequence*/, const InterfaceRef<TK::IComponentParam>& param,
                                TickTime paramTime, std::int32_t startY, std::int32_t currentY, const InterfaceRef<TK::IClipTrackItem>& clip,
                                InterfaceRef<TK::IComponentParam>& feedback, TickTime& time) {
    TK::ParamData data;
    // Rows count downwards, so start minus current is positive for an upward drag.
    if (!SegmentSpeedChange(param, clip, paramTime, static_cast<double>(startY - currentY), data, time)) return false;
    const TK::ComponentParam* p = TK::AsComponentParam(param);
    if (!p) return false;
    feedback = InterfaceRef<TK::IComponentParam>(p->CopyWith(data));
    return true;
}

InterfaceRef<TK::IAction> CreateMoveTimeRemappingSegmentAction(const InterfaceRef<TK::ISequence>& sequence,
                                                               const InterfaceRef<TK::IComponentParam>& param, TickTime paramTime,
                                                               std::int32_t startY, std::int32_t releaseY,
                                                               const InterfaceRef<TK::IClipTrackItem>& clip, TickTime& time) {
    TK::ParamData data;
    if (!SegmentSpeedChange(param, clip, paramTime, static_cast<double>(startY - releaseY), data, time)) return {};
    const auto compound = TK::CompoundAction::Create();
    if (!CommitParamData(sequence, param, data, InterfaceRef<TK::ICompoundAction>(compound))) return {};
    return InterfaceRef<TK::IAction>(compound);
}

// Opens a keyframe into a ramp, or changes the width of a ramp already open. The straight speed
// lines on both sides keep their slopes and are cut or extended to the new ends, which is why a
// keyframe is needed on either side.
bool SpeedRampChange(const InterfaceRef<TK::IComponentParam>& param, TickTime keyframe, TickTime halfWidth, TickTime frame,
                     TK::ParamData& out) {
    if (!param || param->GetValueKind() != TK::kParamKind_TimeRemapping || frame <= TickTime(0)) return false;
    TK::ParamData data = ParamDataOf(param);
    auto& keys = data.keyframes;
    std::ptrdiff_t i = -1;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k].position == keyframe) i = static_cast<std::ptrdiff_t>(k);
    if (i <= 0 || static_cast<std::size_t>(i) + 1 >= keys.size()) return false;
    std::size_t first = static_cast<std::size_t>(i), second = first;
    // An open keyframe: its two halves, whichever was grabbed.
    if (keys[first].kind == RL::kSpeedKeyframe_SecondHalf && first > 0 && keys[first - 1].kind == RL::kSpeedKeyframe_FirstHalf) --first;
    else if (keys[first].kind == RL::kSpeedKeyframe_FirstHalf && first + 1 < keys.size() &&
             keys[first + 1].kind == RL::kSpeedKeyframe_SecondHalf)
        ++second;
    if (first == 0 || second + 1 >= keys.size()) return false;
    const RL::Keyframe& before = keys[first - 1];
    const RL::Keyframe& after = keys[second + 1];
    const RL::Keyframe& a = keys[first];
    const RL::Keyframe& b = keys[second];
    // The speeds on either side of the keyframe or the ramp, and its middle on the straight lines.
    const double speedBefore = (a.value - before.value) / RL::SecondsBetween(before.position, a.position);
    const double speedAfter = (after.value - b.value) / RL::SecondsBetween(b.position, after.position);
    const TickTime middle((a.position.GetTicks() + b.position.GetTicks()) / 2);
    // halfWidth is added to half the present width: a ramp from 4 s to 6 s with 1 s more becomes 3
    // s to 7 s. A negative value narrows the ramp, and a result under one frame is refused.
    const TickTime width((b.position - a.position).GetTicks() / 2 + halfWidth.GetTicks());
    if (width < frame) return false;
    const TickTime start = middle - width, end = middle + width;
    if (start < before.position + frame || end > after.position - frame) return false;
    // Where the two straight speed lines meet the ramp's ends.
    RL::Keyframe opening = a, closing = b;
    opening.position = start;
    // With keyframes (0 s, 0), (4 s, 4) and (8 s, 12) the speeds are 1 and 2. A half width of 1 s
    // puts the opening at 3 s with value 3 and the closing at 5 s with value 6.
    opening.value = a.value + speedBefore * RL::SecondsBetween(a.position, start);
    opening.kind = RL::kSpeedKeyframe_FirstHalf;
    opening.outCode = RL::kInterpolation_RampStart;
    closing.position = end;
    closing.value = b.value + speedAfter * RL::SecondsBetween(b.position, end);
    closing.kind = RL::kSpeedKeyframe_SecondHalf;
    closing.inCode = RL::kInterpolation_RampEnd;
    // A keyframe opened for the first time hands its outer codes to the two halves; the halves of
    // an open ramp already carry their own.
    if (first == second) {
        opening.inCode = a.inCode;
        closing.outCode = a.outCode;
    }
    // The references before, after, a and b must not be used from here on, since the erase shifts
    // the elements; opening and closing are copies.
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.begin() + static_cast<std::ptrdiff_t>(second) + 1);
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(first), {opening, closing});
    if (data == ParamDataOf(param)) return false;
    out = std::move(data);
    return true;
}

// A slip changes which media plays at the keyframe and leaves its time alone. The other kinds
// insert keyframes after it, and the following segment then covers its media in less time, because
// the next keyframe stays where it is.
bool SpeedKeyframeDragChange(const InterfaceRef<TK::IComponentParam>& param, const InterfaceRef<TK::IClipTrackItem>& clip, TickTime keyframe,
                             TickTime delta, SpeedKeyframeDrag kind, TickTime frame, TK::ParamData& out) {
    if (!param || param->GetValueKind() != TK::kParamKind_TimeRemapping || delta == TickTime(0) || frame <= TickTime(0)) return false;
    TK::ParamData data = ParamDataOf(param);
    auto& keys = data.keyframes;
    std::size_t i = keys.size();
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k].position == keyframe) i = k;
    if (i == keys.size()) return false;
    if (kind == SpeedKeyframeDrag::kSlip) {
        keys[i].value += RL::SecondsBetween(TickTime(0), delta);
    } else {
        // The segment after the keyframe gives up the time.
        if (delta < TickTime(0) || i + 1 >= keys.size() || i == 0) return false;
        // A copy, because the freeze changes keys[i] and the insertion can move the storage.
        const RL::Keyframe k = keys[i];
        const TickTime used = kind == SpeedKeyframeDrag::kHoldFrame ? delta : TickTime(2 * delta.GetTicks());
        if (k.position + used > keys[i + 1].position - frame) return false;
        std::vector<RL::Keyframe> added;
        if (kind == SpeedKeyframeDrag::kHoldFrame) {
            // Holding (4 s, 4) for 1 s before (10 s, 10) adds (5 s, 4); the remaining 6 s of media
            // then play in 5 s.
            keys[i].outCode = RL::kInterpolation_FreezeStart;
            RL::Keyframe end = k;
            end.position = k.position + delta;
            end.inCode = RL::kInterpolation_Hold;
            end.outCode = RL::kInterpolation_Linear;
            end.kind = RL::kSpeedKeyframe_Plain;
            added.push_back(end);
        } else {
            // Backwards at the speed that led into the keyframe, then forwards again.
            const RL::Keyframe& before = keys[i - 1];
            const double speed = (k.value - before.value) / RL::SecondsBetween(before.position, k.position);
            if (!(speed > 0.0)) return false;
            RL::Keyframe turn = k, back = k;
            turn.position = k.position + delta;
            // For a keyframe (4 s, 4) reached at speed 1 and a delta of 1 s, the turn lies at (5
            // s, 3) and the return at (6 s, 4).
            turn.value = k.value - speed * RL::SecondsBetween(TickTime(0), delta);
            turn.inCode = turn.outCode = RL::kInterpolation_Linear;
            turn.kind = RL::kSpeedKeyframe_Plain;
            back.position = k.position + used;
            back.inCode = back.outCode = RL::kInterpolation_Linear;
            back.kind = RL::kSpeedKeyframe_Plain;
            added = {turn, back};
        }
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, added.begin(), added.end());
    }
    // The media test runs on the finished keyframes, because a slip or a turn can move a value
    // past the media's ends.
    if (!InsideMedia(keys, clip) || data == ParamDataOf(param)) return false;
    out = std::move(data);
    return true;
}

}  // namespace QV::TimeRemapping
