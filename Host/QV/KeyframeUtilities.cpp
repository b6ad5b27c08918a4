/*
 * Edits the keyframes of a parameter by copying its data, changing the copy and handing it back
 * whole. ParamDataOf makes the copy and CommitParamData turns it into an action, so nothing
 * reaches the parameter until the commit. MoveSegment and QueryMoveSegment share SegmentData,
 * which keeps the preview and the real edit the same.
 */
#include "QV/KeyframeUtilities.h"
#include <cstdlib>
#include "QV/ExecuteAction.h"
#include "TK/IExecutor.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::TickTime;

namespace {
constexpr TickTime kEpsilon{254};
}

TK::ParamData ParamDataOf(const InterfaceRef<TK::IComponentParam>& param) {
    const TK::ComponentParam* p = TK::AsComponentParam(param);
    return p ? p->Data() : TK::ParamData{};
}

bool CommitParamData(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::IComponentParam>& param,
                     const TK::ParamData& data, const InterfaceRef<TK::ICompoundAction>& compound) {
    const TK::ComponentParam* p = TK::AsComponentParam(param);
    if (!p || !sequence) return false;
    // Comparing the normalized form catches data that differs only in ways normalizing removes, so
    // an edit without effect makes no undo step.
    if (p->Normalized(data) == p->Data()) return false;
    InterfaceRef<TK::IAction> action = p->CreateSetDataAction(data);
    if (!action) return false;
    // True means only that the action was added here; the parameter changes when the caller runs
    // the compound.
    if (compound) {
        compound->AddAction(action);
        return true;
    }
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), action, "QV.Keyframes");
}

bool KeyframeUtilities::AddInterpolatedKeyframe(TickTime t) {
    if (!mParam || t == kTime_Invalid) return false;
    if (mParam->FindNearestKeyframe(t, kEpsilon) != kTime_Invalid) return false;
    TK::ParamData data = ParamDataOf(mParam);
    RL::Keyframe k;
    k.position = t;
    // The value is read from the parameter as it is before the new keyframe joins it.
    k.value = mParam->GetValueAt(t);
    if (mParam->GetValueKind() == TK::kParamKind_TimeRemapping) k.kind = RL::kSpeedKeyframe_Plain;
    data.keyframes.push_back(k);
    return CommitParamData(mSequence, mParam, data);
}

bool KeyframeUtilities::RemoveKeyframe(TickTime t) {
    if (!mParam) return false;
    TK::ParamData data = ParamDataOf(mParam);
    const auto before = data.keyframes.size();
    // The time must match exactly; the tolerance used when adding does not apply here.
    std::erase_if(data.keyframes, [&](const RL::Keyframe& k) { return k.position == t; });
    if (data.keyframes.size() == before) return false;
    return CommitParamData(mSequence, mParam, data);
}

bool KeyframeUtilities::SegmentData(TickTime t, double delta, TK::ParamData& data) const {
    if (!mParam) return false;
    data = ParamDataOf(mParam);
    if (data.keyframes.empty()) {
        data.value += delta;
        return true;
    }
    // Searching from one tick past t on each side keeps a keyframe at t itself within both
    // searches: for t = 500 they start at 501 and 499. The single test below then adds delta once,
    // even when prev and next are the same keyframe.
    const TickTime prev = mParam->GetPreviousKeyframe(TickTime(t.GetTicks() + 1));
    const TickTime next = mParam->GetNextKeyframe(TickTime(t.GetTicks() - 1));
    for (RL::Keyframe& k : data.keyframes)
        if (k.position == prev || k.position == next) k.value += delta;
    return true;
}

bool KeyframeUtilities::QueryMoveSegment(TickTime t, double delta, InterfaceRef<TK::IComponentParam>& feedback) const {
    TK::ParamData data;
    const TK::ComponentParam* p = TK::AsComponentParam(mParam);
    if (!p || !SegmentData(t, delta, data)) return false;
    // The preview is a separate parameter made from the changed data, and feedback is left
    // untouched on failure.
    feedback = InterfaceRef<TK::IComponentParam>(p->CopyWith(data));
    return true;
}

bool KeyframeUtilities::MoveSegment(TickTime t, double delta) {
    TK::ParamData data;
    if (!SegmentData(t, delta, data)) return false;
    return CommitParamData(mSequence, mParam, data);
}

}  // namespace QV
