/*
 * Turns a time range on a clip into a keyframed fade of its opacity or volume and runs gathered
 * fades as one step. Both public fade functions go through MakeFade, which checks the range, finds
 * the parameter, maps sequence times to parameter times and returns a FadeAction, or nothing when
 * there is nothing to do. The action computes its keyframes only when executed, from the
 * parameter's data at that moment, so an earlier fade in the same compound action is kept.
 */
#include "QV/ComponentChainActions.h"
#include <algorithm>
#include "QV/ExecuteAction.h"
#include "QV/KeyframeUtilities.h"
#include "RL/ITimeTransform.h"
#include "TK/ComponentParam.h"
#include "TK/IExecutor.h"
#include "qorcore/utility/Localizer.h"

namespace QV::ComponentChainActions {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The data of the parameter with the fade over the parameter times [from, to] (from is where
// the fade starts: bottom for a fade in, full for a fade out).
TK::ParamData FadedData(const TK::ComponentParam& param, TickTime from, TickTime to, bool fadeIn, double full) {
    // Works on a copy; the parameter itself changes only through the set-data action.
    TK::ParamData data = param.Data();
    // The mapped times can run backwards, so the range to clear is sorted while from and to keep
    // their roles.
    const TickTime lo = std::min(from, to);
    const TickTime hi = std::max(from, to);
    // Both ends are included, so a keyframe already at from or to is replaced rather than doubled.
    std::erase_if(data.keyframes, [&](const RL::Keyframe& k) { return k.position >= lo && k.position <= hi; });
    const double bottom = param.GetMinimum();
    RL::Keyframe first;
    first.position = from;
    first.value = fadeIn ? bottom : full;
    RL::Keyframe last;
    last.position = to;
    last.value = fadeIn ? full : bottom;
    data.keyframes.push_back(first);
    data.keyframes.push_back(last);
    return param.Normalized(data);
}

class FadeAction : public qorcore::classref::RefCounted<TK::IAction> {
public:
    FadeAction(InterfaceRef<TK::IComponentParam> param, TickTime from, TickTime to, bool fadeIn, double full)
        : mParam(std::move(param)), mFrom(from), mTo(to), mFadeIn(fadeIn), mFull(full) {}

    // Compares normalized data with the current data, which lets MakeFade drop a fade that is
    // already there.
    bool WouldChange() const {
        const TK::ComponentParam* p = TK::AsComponentParam(mParam);
        return p && FadedData(*p, mFrom, mTo, mFadeIn, mFull) != p->Data();
    }
    bool Execute() override {
        const TK::ComponentParam* p = TK::AsComponentParam(mParam);
        if (!p) return false;
        const TK::ParamData data = FadedData(*p, mFrom, mTo, mFadeIn, mFull);
        // Already so (an earlier fade of the same step made it): nothing to do, and no refusal.
        if (data == p->Data()) return true;
        // The inner action carries undo and redo. It stays null when nothing had to change, which
        // makes both of them do nothing.
        mInner = p->CreateSetDataAction(data);
        return mInner && mInner->Execute();
    }
    void Undo() override {
        if (mInner) mInner->Undo();
    }
    void Redo() override {
        if (mInner) mInner->Redo();
    }
    Utf16String GetName() const override { return {}; }

private:
    InterfaceRef<TK::IComponentParam> mParam;
    TickTime mFrom, mTo;
    bool mFadeIn;
    double mFull;
    InterfaceRef<TK::IAction> mInner;
};

InterfaceRef<TK::IAction> MakeFade(const std::shared_ptr<ComponentChain>& chain, TickTime start, TickTime end, bool fadeIn,
                                   bool video) {
    // An empty or reversed range gives no action.
    if (!chain || start >= end) return {};
    const InterfaceRef<TK::ITrackItem> item = chain->GetItem();
    const InterfaceRef<RL::ITimeTransform> transform(item);
    if (!item || !transform || start < item->GetStart() || end > item->GetEnd()) return {};
    InterfaceRef<TK::IComponentParam> param;
    std::shared_ptr<Component> component;
    const bool found = video ? chain->GetVideoTrackItemOpacityParameter(param, component)
                             : chain->GetAudioTrackItemVolumeParameter(param, component);
    if (!found || !TK::AsComponentParam(param)) return {};
    // Volume fades to 0 or to the parameter's maximum if that is lower: a maximum of 6 gives 0,
    // one of -3 gives -3.
    const double full = video ? param->GetMaximum() : std::min(0.0, param->GetMaximum());
    // The transform takes times relative to the clip's start: with a clip at 100, a fade over 100
    // to 130 maps 0 and 30.
    const TickTime from = transform->ForwardMap(start - item->GetStart(), true);
    const TickTime to = transform->ForwardMap(end - item->GetStart(), true);
    // Different sequence times can map to one parameter time, which leaves no room for two
    // keyframes.
    if (from == to) return {};
    auto* fade = new FadeAction(param, from, to, fadeIn, full);
    // The reference owns the new action, so the early return below also frees it.
    InterfaceRef<TK::IAction> action(fade);
    if (!fade->WouldChange()) return {};
    return action;
}

}  // namespace

InterfaceRef<TK::IAction> FadeVideoAction(const std::shared_ptr<ComponentChain>& chain, TickTime start, TickTime end, bool fadeIn) {
    return MakeFade(chain, start, end, fadeIn, true);
}

InterfaceRef<TK::IAction> FadeAudioAction(const std::shared_ptr<ComponentChain>& chain, TickTime start, TickTime end, bool fadeIn) {
    return MakeFade(chain, start, end, fadeIn, false);
}

bool ExecuteFadeActions(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ICompoundAction>& fades, bool, bool,
                        bool fadeIn) {
    // Without a gathered fade no step is executed.
    if (!sequence || !fades || fades->IsEmpty()) return false;
    const Utf16String name = qorcore::utility::Localize(fadeIn ? "$$$/Ambrel/QVFadeInActionName=Fade In"
                                                               : "$$$/Ambrel/QVFadeOutActionName=Fade Out");
    return ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(fades), "QV.Fade", name);
}

}  // namespace QV::ComponentChainActions
