/*
 * Lowers the soundtrack's volume with keyframes wherever narration plays. PerformAutoDucking
 * gathers the narration's spans once, then lets DuckedData work out new volume data for each
 * soundtrack clip that has a volume parameter. The changes are collected in one compound action,
 * which is executed at the end. Spans are in sequence time and keyframes in the clip's parameter
 * time, with the clip's time transform leading from one to the other.
 */
#include "RUV/AutoDucking.h"
#include <algorithm>
#include <vector>
#include "QV/ComponentChain.h"
#include "QV/ExecuteAction.h"
#include "QV/KeyframeUtilities.h"
#include "RL/ITimeTransform.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/IExecutor.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr TickTime kRamp{127008000000};  // half a second
// Added to the level the clip already has, so its own volume changes survive under the narration
// at the keyframes written.
constexpr double kDuckDb = -15.0;

struct Span {
    TickTime start, end;
};

// The narration's stretches, in order, joined where less than two ramps lie between them.
std::vector<Span> NarrationSpans(const InterfaceRef<TK::IClipTrack>& narration) {
    std::vector<Span> spans;
    for (const auto& clip : narration->GetClips()) {
        const InterfaceRef<TK::IClipTrackItem> item(clip);
        // A clip that does not offer this interface counts as enabled.
        if (item && item->IsDisabled()) continue;
        // In a gap under one second the ramp up and the next ramp down would overlap. Clips at 0
        // to 4 and 4.8 to 7 seconds become one span from 0 to 7; a gap of exactly one second
        // stays.
        if (!spans.empty() && clip->GetStart() - spans.back().end < kRamp + kRamp)
            spans.back().end = std::max(spans.back().end, clip->GetEnd());
        else
            spans.push_back({clip->GetStart(), clip->GetEnd()});
    }
    return spans;
}

// The clip's volume data with the ducks of the spans that meet it; false when none does.
bool DuckedData(const InterfaceRef<TK::ITrackItem>& clip, const InterfaceRef<TK::IComponentParam>& volume,
                const std::vector<Span>& spans, TK::ParamData& data) {
    const InterfaceRef<RL::ITimeTransform> transform(clip);
    if (!transform) return false;
    const TickTime cs = clip->GetStart(), ce = clip->GetEnd();
    const auto paramTime = [&](TickTime t) { return transform->ForwardMap(t - cs, true); };
    data = QV::ParamDataOf(volume);
    // Kept to tell at the end whether the ducks changed anything.
    const TK::ParamData before = data;
    bool met = false;
    for (const Span& span : spans) {
        // Only the span itself counts, not its ramps: a clip that starts just where the narration
        // ends gets no keyframes.
        if (span.end <= cs || span.start >= ce) continue;
        met = true;
        // For a clip at 10 to 30 seconds and a span at 12 to 20, the outer times are 11.5 and 20.5
        // and the inner ones 12 and 20. All are cut off at the clip's edges.
        const TickTime outerStart = std::max(cs, span.start - kRamp), outerEnd = std::min(ce, span.end + kRamp);
        const TickTime innerStart = std::max(cs, span.start), innerEnd = std::min(ce, span.end);
        // The levels of the clip at the ramps' outer ends, as they were.
        const double levelIn = volume->GetValueAt(paramTime(outerStart));
        const double levelOut = volume->GetValueAt(paramTime(outerEnd));
        // On a reversed clip later sequence times map to earlier parameter times, so the two ends
        // need ordering.
        const TickTime lo = std::min(paramTime(outerStart), paramTime(outerEnd));
        const TickTime hi = std::max(paramTime(outerStart), paramTime(outerEnd));
        // Both ends are included, so when two spans lie exactly one second apart, the second
        // replaces the keyframe they share instead of doubling it.
        std::erase_if(data.keyframes, [&](const RL::Keyframe& k) { return k.position >= lo && k.position <= hi; });
        const auto key = [&](TickTime t, double value) {
            RL::Keyframe k;
            k.position = paramTime(t);
            k.value = std::max(volume->GetMinimum(), value);
            data.keyframes.push_back(k);
        };
        // When the span reaches past the clip's start, outer and inner time coincide and the clip
        // begins already lowered, without a ramp.
        if (outerStart < innerStart) key(outerStart, levelIn);
        // Levels are read from the parameter, not from the data being edited, so ducks of earlier
        // spans do not add up.
        key(innerStart, volume->GetValueAt(paramTime(innerStart)) + kDuckDb);
        key(innerEnd, volume->GetValueAt(paramTime(innerEnd)) + kDuckDb);
        if (innerEnd < outerEnd) key(outerEnd, levelOut);
    }
    if (!met) return false;
    // Two keyframes that fell on one time (a stretch as short as a tick): the later stays.
    std::stable_sort(data.keyframes.begin(), data.keyframes.end(),
                     [](const RL::Keyframe& a, const RL::Keyframe& b) { return a.position < b.position; });
    std::vector<RL::Keyframe> unique;
    for (const auto& k : data.keyframes) {
        if (!unique.empty() && unique.back().position == k.position) unique.back() = k;
        else unique.push_back(k);
    }
    data.keyframes = std::move(unique);
    return data != before;
}

}  // namespace

bool PerformAutoDucking(const InterfaceRef<TK::ISequence>& sequence) {
    if (!sequence) return false;
    const InterfaceRef<TK::IClipTrack> narration(sequence->GetNarrationTrack());
    const InterfaceRef<TK::IClipTrack> soundtrack(sequence->GetSoundtrackTrack());
    if (!narration || !soundtrack) return false;
    const std::vector<Span> spans = NarrationSpans(narration);
    if (spans.empty()) return false;
    const InterfaceRef<TK::ICompoundAction> compound =
        TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVAutoDuckingActionName=Auto Ducking"));
    for (const auto& clip : soundtrack->GetClips()) {
        const InterfaceRef<TK::IComponentOwner> owner(clip);
        if (!owner) continue;
        const auto chain = QV::ComponentChain::Create(owner->GetComponentChain(), clip, sequence);
        InterfaceRef<TK::IComponentParam> volume;
        std::shared_ptr<QV::Component> component;
        if (!chain || !chain->GetAudioTrackItemVolumeParameter(volume, component)) continue;
        TK::ParamData data;
        if (DuckedData(clip, volume, spans, data)) QV::CommitParamData(sequence, volume, data, compound);
    }
    // Without any collected change no action is executed.
    if (compound->IsEmpty()) return false;
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "RUV.AutoDucking",
                             compound->GetName());
}

}  // namespace RUV
