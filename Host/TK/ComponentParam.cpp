/*
 * Answers a parameter's values and keyframes, and turns edits of it into undoable actions. Data()
 * reads from the owner's slot, or from the parameter's own copy when it has no slot. A control
 * edit runs in two steps: SetCurrentValue holds a live value without touching the model, and
 * EndChange writes it through an action that the owner sequence executes. Stored units are used
 * throughout except in the control methods, which convert through ToDisplay and FromDisplay. The
 * look-ups for neighbouring keyframes rely on the ascending order that Normalized establishes.
 */
#include "TK/ComponentParam.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "RL/KeyframeCurve.h"
#include "TK/ChangeNotifier.h"
#include "TK/IExecutor.h"
#include "TK/ParamMessages.h"
#include "YM/PlaybackEngine.h"
#include "qorcore/messaging/Messaging.h"

namespace TK {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::TickTime;

InterfaceRef<ComponentParam> ComponentParam::Create(const ParamInfo& info, std::unique_ptr<ParamSlot> slot) {
    return InterfaceRef<ComponentParam>(new ComponentParam(info, std::move(slot)));
}

// The data is kept as given; CopyWith is the way to a copy with normalized data.
InterfaceRef<ComponentParam> ComponentParam::CreateCopy(const ParamInfo& info, const ParamData& data) {
    InterfaceRef<ComponentParam> p(new ComponentParam(info, nullptr));
    p->mCopy = data;
    return p;
}

ComponentParam::~ComponentParam() {
    // A station exists only if GetStationName was called, so there may be nothing to dispose of.
    if (!mStation.empty()) qorcore::messaging::DisposeStation(mStation);
}

double ComponentParam::GetValueAt(TickTime t) const {
    const ParamData& d = Data();
    return RL::KeyframeCurve(d.keyframes).ValueAt(t, d.value);
}

std::vector<RL::Keyframe> ComponentParam::GetKeyframes(TickTime start, TickTime end) const {
    std::vector<RL::Keyframe> out;
    for (const RL::Keyframe& k : Data().keyframes)
        if (k.position >= start && k.position <= end) out.push_back(k);
    return out;
}

// When no keyframe lies exactly at the time, out is left untouched.
bool ComponentParam::GetKeyframe(TickTime at, RL::Keyframe& out) const {
    for (const RL::Keyframe& k : Data().keyframes) {
        if (k.position == at) {
            out = k;
            return true;
        }
    }
    return false;
}

TickTime ComponentParam::FindNearestKeyframe(TickTime t, TickTime tolerance) const {
    TickTime best = kTime_Invalid;
    std::int64_t bestDistance = 0;
    for (const RL::Keyframe& k : Data().keyframes) {
        const std::int64_t d = std::llabs(k.position.GetTicks() - t.GetTicks());
        if (d > tolerance.GetTicks()) continue;
        // Only a strictly smaller distance replaces the best, so a tie keeps the first one found:
        // for keyframes at 100 and 110, a time of 105 and a tolerance of 5, the answer is 100.
        if (best == kTime_Invalid || d < bestDistance) {
            best = k.position;
            bestDistance = d;
        }
    }
    return best;
}

TickTime ComponentParam::GetPreviousKeyframe(TickTime t) const {
    TickTime found = kTime_Invalid;
    for (const RL::Keyframe& k : Data().keyframes)
        if (k.position < t) found = k.position;
    return found;
}

TickTime ComponentParam::GetNextKeyframe(TickTime t) const {
    for (const RL::Keyframe& k : Data().keyframes)
        if (k.position > t) return k.position;
    return kTime_Invalid;
}

qorcore::utility::ImmutableString ComponentParam::GetStationName() const {
    // Registered on the first request; until then NoteChanged has no one to tell and returns
    // early.
    if (mStation.empty()) mStation = qorcore::messaging::RegisterUniqueStation("tk.param");
    return mStation;
}

// An invalid time means there is no owner sequence; callers then use the static value instead of
// the keyframes.
TickTime ComponentParam::GetCurrentTime() const {
    const InterfaceRef<ISequence> sequence = mSlot ? mSlot->OwnerSequence() : InterfaceRef<ISequence>();
    if (!sequence) return kTime_Invalid;
    // Every player of the sequence shares its engine; without one the playhead has not moved.
    if (auto engine = YM::PlaybackEngine::Find(sequence.Identity())) return engine->GetCurrentTime();
    return TickTime(0);
}

double ComponentParam::GetCurrentValue() const {
    if (mLive) return ToDisplay(*mLive);
    const TickTime t = GetCurrentTime();
    return ToDisplay(t == kTime_Invalid ? Data().value : GetValueAt(t));
}

void ComponentParam::SetCurrentValue(const RL::ParamValue<double>& value) {
    if (!std::isfinite(value.value)) return;
    const double lo = std::min(mInfo.minimum, mInfo.maximum);
    const double hi = std::max(mInfo.minimum, mInfo.maximum);
    // The value is clamped in stored units: with a range of 0 to 100 and a scale of 1, a written
    // 130 is held as 100.
    const double stored = std::clamp(FromDisplay(value.value), lo, hi);
    if (!std::isfinite(stored)) return;
    const TickTime t = GetCurrentTime();
    // Writing back what the model holds at the playhead opens no change.
    if (!mLive && stored == (t == kTime_Invalid ? Data().value : GetValueAt(t))) return;
    mLive = stored;
    // EndChange writes at this time, even if the playhead has moved on since.
    mLiveTime = t;
}

bool ComponentParam::EndChange() {
    if (!mLive) return false;
    const double value = *mLive;
    const TickTime t = mLiveTime;
    // The live value is cleared before anything can fail, so the change is closed on every path
    // below.
    mLive.reset();
    mLiveTime = kTime_Invalid;
    const InterfaceRef<IExecutor> executor(mSlot ? mSlot->OwnerSequence() : InterfaceRef<ISequence>());
    if (!executor) return false;
    ParamData data = Data();
    if (data.keyframes.empty() || t == kTime_Invalid) {
        data.value = value;
    } else {
        // With keyframes the value goes to a keyframe at the playhead, a new one taking the
        // interpolation of the keyframe before it.
        auto at = std::find_if(data.keyframes.begin(), data.keyframes.end(), [&](const RL::Keyframe& k) { return k.position >= t; });
        if (at != data.keyframes.end() && at->position == t) {
            at->value = value;
        } else {
            // Before the first keyframe there is none to copy from, so the first one serves. With
            // keyframes at 10 and 20 and a playhead at 15, the new one copies that at 10 and goes
            // in between.
            RL::Keyframe k = at == data.keyframes.begin() ? *at : *(at - 1);
            k.position = t;
            k.value = value;
            data.keyframes.insert(at, k);
        }
    }
    // Compared in normalized form, so that an edit which changes nothing leaves no undo step.
    if (Normalized(data) == Data()) return false;
    const InterfaceRef<IAction> action = CreateSetDataAction(data);
    return action && executor->ExecuteAction(action, "TK.ParamChange", mInfo.name, true);
}

Utf16String ComponentParam::GetDisplayText(double shown) const {
    char buffer[64];
    // Whole numbers round halves away from zero, 2.5 to 3; others keep six significant digits,
    // 12.345678 becoming 12.3457.
    if (mInfo.kind == kParamKind_Int) std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(std::lround(shown)));
    else std::snprintf(buffer, sizeof buffer, "%.6g", shown);
    return qorcore::utility::Utf8ToUtf16(buffer);
}

ParamData ComponentParam::Normalized(ParamData data) const {
    // The bounds are ordered first because std::clamp requires the lower one not to exceed the
    // upper.
    const double lo = std::min(mInfo.minimum, mInfo.maximum);
    const double hi = std::max(mInfo.minimum, mInfo.maximum);
    // The time-remapping parameter holds media seconds: no range applies to it.
    const bool ranged = mInfo.kind != kParamKind_TimeRemapping && mInfo.kind != kParamKind_Velocity;
    auto clamp = [&](double v) { return ranged ? std::clamp(v, lo, hi) : v; };
    data.value = clamp(data.value);
    for (RL::Keyframe& k : data.keyframes) k.value = clamp(k.value);
    // The sort must be stable: keyframes at one position keep the order they were written in,
    // which the merging below depends on. Positions 20 (a), 10 (b), 20 (c) end as 10 (b), 20 (c).
    std::stable_sort(data.keyframes.begin(), data.keyframes.end(),
                     [](const RL::Keyframe& a, const RL::Keyframe& b) { return a.position < b.position; });
    // Of keyframes at one position the last one written stays.
    std::vector<RL::Keyframe> unique;
    for (const RL::Keyframe& k : data.keyframes) {
        if (!unique.empty() && unique.back().position == k.position) unique.back() = k;
        else unique.push_back(k);
    }
    data.keyframes = std::move(unique);
    return data;
}

InterfaceRef<IAction> ComponentParam::CreateSetDataAction(ParamData data) const {
    if (!mSlot) return {};
    // Checked before normalizing, since clamping would turn an infinity into a bound and let a NaN
    // through. One bad number rejects the whole data.
    if (!std::isfinite(data.value)) return {};
    for (const RL::Keyframe& k : data.keyframes)
        if (!std::isfinite(k.value) || !std::isfinite(k.easeInSpeed) || !std::isfinite(k.easeOutSpeed)) return {};
    return mSlot->Write(Normalized(std::move(data)));
}

InterfaceRef<ComponentParam> ComponentParam::CopyWith(const ParamData& data) const {
    return CreateCopy(mInfo, Normalized(data));
}

void ComponentParam::NoteChanged() {
    if (mStation.empty()) return;
    auto msg = std::make_unique<ParamChangedMessage>();
    msg->param = InterfaceRef<IComponentParam>(static_cast<IComponentParam*>(this));
    ChangeNotifier::Instance().Note(mStation, static_cast<IComponentParam*>(this), std::move(msg));
}

void ComponentParam::Detach() {
    if (!mSlot) return;
    // The data must be read before the slot goes, because Data() answers from the copy afterwards.
    // From then on CreateSetDataAction gives no action.
    mCopy = mSlot->Read();
    mSlot.reset();
}

ComponentParam* AsComponentParam(const InterfaceRef<IComponentParam>& param) {
    // The cast gives null both for an empty reference and for another implementation of the
    // interface.
    return dynamic_cast<ComponentParam*>(param.Get());
}

}  // namespace TK
