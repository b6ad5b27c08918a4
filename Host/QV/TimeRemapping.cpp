/*
 * Gives a video clip without speed keyframes a pair that spans its present media, then makes time
 * remapping the active component. The selection form looks for a single video clip and passes it
 * on. The component is activated only after the keyframes are committed, so a failed commit leaves
 * the active component alone.
 */
#include "QV/TimeRemapping.h"
#include "QV/ComponentChain.h"
#include "QV/KeyframeUtilities.h"
#include "RL/ITimeTransform.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"

namespace QV::TimeRemapping {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

bool TurnOn(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    if (!sequence || !item || item->GetType() != TK::kTrackItemType_Clip || !(item->GetMediaType() == TK::kMediaType_Video)) return false;
    const InterfaceRef<TK::IComponentOwner> owner(item);
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!owner || !clipItem) return false;
    const auto chain = ComponentChain::Create(owner->GetComponentChain(), item, sequence);
    InterfaceRef<TK::IComponentParam> param;
    std::shared_ptr<Component> component;
    if (!chain || !chain->GetTimeRemappingParameter(param, component)) return false;
    if (param->GetKeyframeCount() == 0) {
        const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
        const InterfaceRef<RL::ITimeTransform> transform(child ? child->GetClip() : InterfaceRef<TK::IClip>());
        if (!transform) return false;
        TickTime a = transform->ForwardMap(TickTime(0), true), b = transform->ForwardMap(item->GetEnd() - item->GetStart(), true);
        // A clip that plays backwards can map its end before its start; the swap keeps the
        // keyframes in rising order.
        if (b < a) std::swap(a, b);
        TK::ParamData data = ParamDataOf(param);
        for (TickTime t : {a, b}) {
            RL::Keyframe k;
            k.position = t;
            // Value and position are the same time, so the speed between the keyframes is 1: ends
            // mapped to 10 s and 14 s give the values 10 and 14.
            k.value = t.GetSeconds();
            k.kind = RL::kSpeedKeyframe_Plain;
            data.keyframes.push_back(k);
        }
        if (!CommitParamData(sequence, param, data)) return false;
    }
    chain->SetActiveUIComponent(u"TimeRemapping");
    return true;
}

bool TurnOnForSelection(const InterfaceRef<TK::ISequence>& sequence) {
    if (!sequence) return false;
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) return false;
    InterfaceRef<TK::ITrackItem> video;
    for (const auto& item : group->GetItems()) {
        if (!item || item->GetType() != TK::kTrackItemType_Clip || !(item->GetMediaType() == TK::kMediaType_Video)) continue;
        // With a second video clip there is no single target, and nothing is changed.
        if (video) return false;
        video = item;
    }
    // When no video clip was found this passes a null item, which TurnOn answers with false.
    return TurnOn(sequence, video);
}

}  // namespace QV::TimeRemapping
