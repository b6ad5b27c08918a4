/*
 * Edits the selected keyframes of one parameter by changing a copy of its data and then committing
 * that copy. Moves and handle drags each have one helper that computes the new data; the query
 * wraps the result in a feedback copy while the edit commits it, so both follow the same rules.
 * The selection identifies keyframes by time, so edits that shift or remove keyframes must also
 * update it, and do so only after they have succeeded.
 */
#include "QV/KeyframeSelection.h"
#include <algorithm>
#include <cmath>
#include "QV/ExecuteAction.h"
#include "QV/InterpolationModeUtilities.h"
#include "QV/KeyframeUtilities.h"
#include "RL/KeyframeCurve.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The delta that keeps every selected time (in order) inside the bounds.
std::int64_t ClampedDelta(const std::vector<TickTime>& times, TickTime delta, TickTime lower, TickTime upper) {
    std::int64_t d = delta.GetTicks();
    if (times.empty()) return d;
    // The last time limits movement to the right and the first limits it to the left, so the whole
    // group shifts by one amount and keeps its spacing. Times 100 and 200 with delta 500 and upper
    // bound 400 give 200. The lower bound is applied second and wins if the group is wider than
    // the bounds.
    d = std::min(d, upper.GetTicks() - times.back().GetTicks());
    d = std::max(d, lower.GetTicks() - times.front().GetTicks());
    return d;
}

}  // namespace

void KeyframeSelection::CleanUpSelection(const InterfaceRef<TK::IComponentParam>& param, const InterfaceRef<TK::IKeyframeSelection>& selection) {
    if (!selection) return;
    for (TickTime t : selection->GetTimes()) {
        RL::Keyframe k;
        // Without a parameter no keyframe can be found, so the selection ends up empty.
        if (!param || !param->GetKeyframe(t, k)) selection->Remove(t);
    }
}

bool KeyframeSelection::Moved(TickTime delta, double valueDelta, TickTime lower, TickTime upper, TK::ParamData& data) const {
    if (!mSelection || mSelection->GetCount() == 0) return false;
    InterfaceRef<TK::IComponentParam> param = mSelection->GetParam();
    data = ParamDataOf(param);
    std::vector<RL::Keyframe> stay, moved;
    // Both lists keep the order of the data, so the front and back of moved are its earliest and
    // latest keyframes as long as the data is in time order, which ClampedDelta needs.
    for (const RL::Keyframe& k : data.keyframes) (mSelection->Contains(k.position) ? moved : stay).push_back(k);
    if (moved.empty()) return false;
    const std::int64_t d = ClampedDelta({moved.front().position, moved.back().position}, delta, lower, upper);
    for (RL::Keyframe& k : moved) {
        k.position = TickTime(k.position.GetTicks() + d);
        k.value += valueDelta;
        // Only keyframes that stay can be hit: the moved ones all shift by the same amount and so
        // cannot meet each other. On a refusal data may be half changed, and callers must not use
        // it.
        for (const RL::Keyframe& s : stay)
            if (s.position == k.position) return false;
    }
    stay.insert(stay.end(), moved.begin(), moved.end());
    data.keyframes = std::move(stay);
    return true;
}

bool KeyframeSelection::QueryMoveParamSelection(TickTime anchor, TickTime delta, double valueDelta, TickTime lower, TickTime upper,
                                                std::uint8_t, bool, bool, InterfaceRef<TK::IComponentParam>& feedback,
                                                TickTime& newAnchor) const {
    TK::ParamData data;
    if (!Moved(delta, valueDelta, lower, upper, data)) return false;
    const TK::ComponentParam* p = TK::AsComponentParam(mSelection->GetParam());
    if (!p) return false;
    // Works out the shift again, from the selection's times instead of the keyframes. It equals
    // the one used in Moved as long as each selected time has a keyframe, which is what
    // CleanUpSelection provides for.
    const std::int64_t applied = ClampedDelta(mSelection->GetTimes(), delta, lower, upper);
    feedback = InterfaceRef<TK::IComponentParam>(p->CopyWith(data));
    newAnchor = TickTime(anchor.GetTicks() + applied);
    return true;
}

bool KeyframeSelection::MoveSelectionTimeAndValue(const InterfaceRef<TK::ICompoundAction>& compound, TickTime delta, double valueDelta,
                                                  TickTime lower, TickTime upper) {
    TK::ParamData data;
    if (!Moved(delta, valueDelta, lower, upper, data)) return false;
    InterfaceRef<TK::IComponentParam> param = mSelection->GetParam();
    // The old times are read before the edit, because the new selection is built from them once
    // the keyframes have moved.
    const std::vector<TickTime> times = mSelection->GetTimes();
    const std::int64_t d = ClampedDelta(times, delta, lower, upper);
    // A compound action handed in by the caller is executed here as well, so the caller must not
    // execute it again.
    InterfaceRef<TK::ICompoundAction> step = compound ? compound : TK::CompoundAction::Create();
    if (!CommitParamData(mSequence, param, data, step)) return false;
    if (!QV::ExecuteAction(InterfaceRef<TK::IExecutor>(mSequence), InterfaceRef<TK::IAction>(step), "QV.MoveKeyframes")) return false;
    // The selection is emptied before the new times go in, since old and new can overlap: 10 and
    // 20 shifted by 10 become 20 and 30.
    mSelection->Clear();
    for (TickTime t : times) mSelection->Add(TickTime(t.GetTicks() + d));
    return true;
}

bool KeyframeSelection::HandlesMoved(TickTime delta, double valueDelta, bool outgoing, TK::ParamData& data) const {
    if (!mSelection || mSelection->GetCount() == 0) return false;
    InterfaceRef<TK::IComponentParam> param = mSelection->GetParam();
    data = ParamDataOf(param);
    // The curve reads this untouched copy, so writing one keyframe's new speed into data does not
    // affect the handles read for the next.
    const std::vector<RL::Keyframe> before = data.keyframes;
    const RL::KeyframeCurve curve(before);
    bool any = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!mSelection->Contains(before[i].position)) continue;
        TickTime ht;
        double hv = 0.0;
        // Keyframes without a handle on this side are skipped. The neighbour lookup below relies
        // on that, as it reads index i + 1 or i - 1 without a check of its own.
        if (!(outgoing ? curve.OutHandle(i, ht, hv) : curve.InHandle(i, ht, hv))) continue;
        const RL::Keyframe& k = before[i];
        const TickTime neighbour = outgoing ? before[i + 1].position : before[i - 1].position;
        const double span = std::fabs(static_cast<double>(neighbour.GetTicks() - k.position.GetTicks()));
        double dist = std::fabs(static_cast<double>(ht.GetTicks() + delta.GetTicks() - k.position.GetTicks()));
        // The handle stays on its side, between 1 % of the span and the neighbour.
        const bool crossed = outgoing ? ht.GetTicks() + delta.GetTicks() <= k.position.GetTicks()
                                      : ht.GetTicks() + delta.GetTicks() >= k.position.GetTicks();
        // Influence is the handle's distance as a share of the span. With the keyframe at 0, its
        // neighbour at 1000 and the handle at 333, a delta of 200 gives 0.533. A delta of -400
        // puts the handle at -67, on the wrong side; fabs alone would make that 0.067, so the
        // crossed case is set to 0.01.
        const double influence = crossed ? 0.01 : std::clamp(dist / span, 0.01, 1.0);
        dist = influence * span;
        const double seconds = dist / static_cast<double>(TickTime::kTicksPerSecond);
        const double newValue = hv + valueDelta;
        // Speed is value change per second in the direction of time, so the incoming side
        // subtracts the other way round and a rising curve is positive on both sides. An outgoing
        // handle at value 16, half a second from a keyframe at 10, gives 12. The 0.01 minimum for
        // influence keeps the divisor above zero.
        double speed = (outgoing ? newValue - k.value : k.value - newValue) / seconds;
        RL::Keyframe& w = data.keyframes[i];
        // Only a keyframe that is continuous on both sides keeps its mode and passes the speed to
        // the opposite side; that side's influence stays as it was. Otherwise the dragged side
        // alone changes.
        const bool continuous = w.inCode == RL::kInterpolation_ContinuousBezier && w.outCode == RL::kInterpolation_ContinuousBezier;
        if (outgoing) {
            w.outCode = continuous ? RL::kInterpolation_ContinuousBezier : RL::kInterpolation_Bezier;
            w.easeOutSpeed = speed;
            w.easeOutInfluence = influence;
            if (continuous) w.easeInSpeed = speed;
        } else {
            w.inCode = continuous ? RL::kInterpolation_ContinuousBezier : RL::kInterpolation_Bezier;
            w.easeInSpeed = speed;
            w.easeInInfluence = influence;
            if (continuous) w.easeOutSpeed = speed;
        }
        any = true;
    }
    return any;
}

bool KeyframeSelection::QueryMove1dBezierHandles(TickTime delta, double valueDelta, bool outgoing,
                                                 InterfaceRef<TK::IComponentParam>& feedback) const {
    TK::ParamData data;
    if (!HandlesMoved(delta, valueDelta, outgoing, data)) return false;
    const TK::ComponentParam* p = TK::AsComponentParam(mSelection->GetParam());
    if (!p) return false;
    feedback = InterfaceRef<TK::IComponentParam>(p->CopyWith(data));
    return true;
}

bool KeyframeSelection::MoveSelection1dBezierHandles(TickTime delta, double valueDelta, bool outgoing) {
    TK::ParamData data;
    if (!HandlesMoved(delta, valueDelta, outgoing, data)) return false;
    // The keyframes stay at their times, so the selection remains valid and is left alone.
    return CommitParamData(mSequence, mSelection->GetParam(), data);
}

bool KeyframeSelection::RemoveSelection() {
    if (!mSelection || mSelection->GetCount() == 0) return false;
    TK::ParamData data = ParamDataOf(mSelection->GetParam());
    const std::size_t before = data.keyframes.size();
    std::erase_if(data.keyframes, [&](const RL::Keyframe& k) { return mSelection->Contains(k.position); });
    // If no selected time matched a keyframe, nothing is committed and the selection is kept.
    if (data.keyframes.size() == before) return false;
    if (!CommitParamData(mSequence, mSelection->GetParam(), data)) return false;
    mSelection->Clear();
    return true;
}

bool KeyframeSelection::SetKeyframeTemporalInterpolation(std::uint32_t mode) {
    if (!mSelection || mSelection->GetCount() == 0 || mode > RL::kInterpolation_AutoBezier) return false;
    TK::ParamData data = ParamDataOf(mSelection->GetParam());
    const std::vector<RL::Keyframe> before = data.keyframes;
    const RL::KeyframeCurve curve(before);
    const auto code = static_cast<std::int32_t>(mode);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!mSelection->Contains(before[i].position)) continue;
        RL::Keyframe& k = data.keyframes[i];
        if (mode == RL::kInterpolation_Bezier || mode == RL::kInterpolation_ContinuousBezier) {
            // The speeds come from the curve as it was before the edit, so a keyframe changed
            // earlier in the loop does not alter them. Continuous mode needs one speed for both
            // sides and takes the mean: 2 in and 6 out become 4.
            double in = curve.InSpeed(i), out = curve.OutSpeed(i);
            if (mode == RL::kInterpolation_ContinuousBezier) in = out = 0.5 * (in + out);
            // A side that already had Bezier handles keeps its influence; any other side starts
            // with a handle reaching a third of the way to the neighbour.
            if (k.inCode != RL::kInterpolation_Bezier && k.inCode != RL::kInterpolation_ContinuousBezier) {
                k.easeInInfluence = 1.0 / 3.0;
            }
            if (k.outCode != RL::kInterpolation_Bezier && k.outCode != RL::kInterpolation_ContinuousBezier) {
                k.easeOutInfluence = 1.0 / 3.0;
            }
            k.easeInSpeed = in;
            k.easeOutSpeed = out;
        }
        // For hold, linear and auto only the codes change, and the stored ease speeds and
        // influences remain in the data.
        k.inCode = code;
        k.outCode = code;
    }
    return CommitParamData(mSequence, mSelection->GetParam(), data);
}

bool KeyframeSelection::ApplyAutomaticEase(std::uint32_t kind) {
    if (!mSelection || mSelection->GetCount() == 0 || kind > 1) return false;
    TK::ParamData data = ParamDataOf(mSelection->GetParam());
    for (RL::Keyframe& k : data.keyframes) {
        if (!mSelection->Contains(k.position)) continue;
        // Just the chosen side is written. A keyframe that was continuous on both sides thereby
        // stops being so, and HandlesMoved no longer carries a speed across it.
        if (kind == 0) {
            k.inCode = RL::kInterpolation_Bezier;
            k.easeInSpeed = 0.0;
            k.easeInInfluence = 1.0 / 3.0;
        } else {
            k.outCode = RL::kInterpolation_Bezier;
            k.easeOutSpeed = 0.0;
            k.easeOutInfluence = 1.0 / 3.0;
        }
    }
    return CommitParamData(mSequence, mSelection->GetParam(), data);
}

bool KeyframeSelection::SupportsInterpolationMode(std::uint32_t capability) const {
    if (!mSelection || mSelection->GetCount() == 0) return false;
    InterfaceRef<TK::IComponentParam> param = mSelection->GetParam();
    if (!param) return false;
    const std::int32_t kind = param->GetValueKind();
    const bool speed = kind == TK::kParamKind_TimeRemapping || kind == TK::kParamKind_Velocity;
    // In effect on/off parameters accept only hold, the two speed kinds accept only linear, and
    // the remaining kinds accept all three codes. Unknown codes are refused.
    switch (capability) {
        case 0: return kind != TK::kParamKind_Bool;
        case 4: return !speed;
        case 5: return !speed && kind != TK::kParamKind_Bool;
        default: return false;
    }
}

bool KeyframeSelection::TemporalInterpolationModeMatches(std::uint32_t mode) const {
    if (!mSelection || mSelection->GetCount() == 0) return false;
    InterfaceRef<TK::IComponentParam> param = mSelection->GetParam();
    for (TickTime t : mSelection->GetTimes()) {
        RL::Keyframe k;
        if (!param->GetKeyframe(t, k)) return false;
        // The incoming and outgoing codes are first combined into one mode, so the comparison
        // covers both sides. An empty selection or a selected time without a keyframe gives false.
        if (InterpolationModeUtilities::TKtoQVInterpolationMode(k.inCode, k.outCode) != mode) return false;
    }
    return true;
}

bool KeyframeSelection::ExecuteMoveKeyframesAction(const InterfaceRef<TK::IAction>& action) {
    if (!action) return false;
    const bool done = QV::ExecuteAction(InterfaceRef<TK::IExecutor>(mSequence), action, "QV.MoveKeyframes");
    // The action does not tell this class where the keyframes went, so the old times are dropped
    // instead of shifted. If it fails, the selection stays.
    if (done && mSelection) mSelection->Clear();
    return done;
}

}  // namespace QV
