/*
 * Checks a full set of clip attributes and then takes the clip's present set as the undo copy. The
 * set is swapped as a whole, so one bad value refuses all of it and leaves the clip unchanged.
 */
#include "TK/SetClipAttributesAction.h"
#include <cmath>

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetClipAttributesAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                                         const ClipAttributes& attributes) {
    return qorcore::classref::InterfaceRef<IAction>(new SetClipAttributesAction(clip, attributes));
}

// Covers the base value and each keyframe's value and ease speeds; keyframe times are not looked
// at.
static bool Finite(double value, const std::vector<RL::Keyframe>& keyframes) {
    if (!std::isfinite(value)) return false;
    for (const auto& k : keyframes)
        if (!std::isfinite(k.value) || !std::isfinite(k.easeInSpeed) || !std::isfinite(k.easeOutSpeed)) return false;
    return true;
}

static bool Finite(const ClipParameter& p) { return Finite(p.value, p.keyframes); }

static bool Valid(const ClipEffectList& effects) {
    for (const auto& e : effects) {
        // A kept effect of another tool has no values to edit.
        if (e.matchName.empty() || (e.IsKept() && !e.params.empty())) return false;
        for (const auto& p : e.params)
            if (!Finite(p.value, p.keyframes)) return false;
    }
    return true;
}

static bool Valid(const BestScenesSectionList& sections) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Written as a negated less-than, so a section with start equal to end is refused too.
        if (!(sections[i].start < sections[i].end)) return false;
        // Comparing neighbours is enough for strictly rising ids: 1, 2, 5 passes, while 1, 2, 2
        // fails at the third section.
        if (i > 0 && !(sections[i - 1].id < sections[i].id)) return false;
    }
    return true;
}

bool SetClipAttributesAction::Prepare() {
    if (!mClip || !Finite(mNew.opacity) || !Finite(mNew.volume) || !Finite(mNew.timeRemapping) || mNew.audioStreamIndex < 0) return false;
    // The finite test is needed beside the range test, because a NaN gain compares false with the
    // limit and would pass. Gains of exactly plus or minus kMaxClipGain are accepted.
    if (!std::isfinite(mNew.gain) || std::fabs(mNew.gain) > kMaxClipGain || mNew.rotation < 0 || mNew.rotation > 3 ||
        mNew.fieldProcessing < kFieldProcessing_None || mNew.fieldProcessing > kFieldProcessing_FlickerRemoval)
        return false;
    if (!Valid(mNew.effects) || !Valid(mNew.sections)) return false;
    mOld = mClip->GetAttributes();
    return true;
}

}  // namespace TK
