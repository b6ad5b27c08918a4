/*
 * Copies the selected keyframes of a parameter into mKeys, shifted so the first sits at 0, and
 * merges them into a parameter of the same names at a chosen time. Copy fills mKeys and the two
 * names together, and Paste lets PasteValid check the target against them before it changes
 * anything. The track and track item come only from their setters; Copy leaves them alone, so a
 * caller sets them itself.
 */
#include "QV/KeyframeSelectionEditor.h"
#include <algorithm>
#include "QV/KeyframeSelection.h"
#include "QV/KeyframeUtilities.h"

namespace QV {

namespace {
// Keyframes closer than this are one keyframe.
constexpr std::int64_t kSameKeyframeTicks = 254;
}  // namespace

// The members are written only after the last check has passed, so a refused copy keeps the
// earlier clipboard whole.
bool KeyframeSelectionEditor::Copy(const ComponentRef& component,
                                   const qorcore::classref::InterfaceRef<TK::IKeyframeSelection>& selection) {
    if (!component || !selection || selection->GetCount() == 0) return false;
    const ParamRef param = selection->GetParam();
    if (!param) return false;
    std::vector<RL::Keyframe> keys;
    for (const auto& k : ParamDataOf(param).keyframes) {
        if (selection->Contains(k.position)) keys.push_back(k);
    }
    if (keys.empty()) return false;
    // Taking the front key as the origin relies on the parameter's keyframes being in time order.
    // Keys at 1000 and 1500 are stored as 0 and 500.
    const TK::TickTime first = keys.front().position;
    for (auto& k : keys) k.position = k.position - first;
    mKeys = std::move(keys);
    mComponentMatchName = component->GetMatchName();
    mParamName = param->GetName();
    return true;
}

bool KeyframeSelectionEditor::Cut(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const ComponentRef& component,
                                  const qorcore::classref::InterfaceRef<TK::IKeyframeSelection>& selection) {
    // Copying comes first because the removal takes the keyframes away. If the removal then fails,
    // the clipboard still holds the new copy.
    if (!Copy(component, selection)) return false;
    return KeyframeSelection(sequence, selection).RemoveSelection();
}

bool KeyframeSelectionEditor::GetClipboardParameters(Utf16String& componentMatchName, Utf16String& paramName,
                                                     qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                                     qorcore::classref::InterfaceRef<TK::ITrackItem>& item) const {
    if (mKeys.empty()) return false;
    componentMatchName = mComponentMatchName;
    paramName = mParamName;
    track = mTrack;
    item = mItem;
    return true;
}

bool KeyframeSelectionEditor::PasteValid(const ComponentRef& component, const ParamRef& param, TK::TickTime paramTime) const {
    return !mKeys.empty() && component && param && paramTime >= TK::TickTime(0) && component->GetMatchName() == mComponentMatchName &&
           param->GetName() == mParamName;
}

bool KeyframeSelectionEditor::Paste(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const ComponentRef& component,
                                    const ParamRef& param, TK::TickTime paramTime) {
    if (!PasteValid(component, param, paramTime)) return false;
    TK::ParamData data = ParamDataOf(param);
    // Each key is taken by value, so mKeys stays relative and can be pasted again elsewhere.
    for (RL::Keyframe k : mKeys) {
        k.position = k.position + paramTime;
        // Both bounds are strict: for a key landing on 1000, an old one at 1253 is dropped and one
        // at 1254 stays.
        std::erase_if(data.keyframes, [&](const RL::Keyframe& old) {
            const std::int64_t d = (old.position - k.position).GetTicks();
            return d > -kSameKeyframeTicks && d < kSameKeyframeTicks;
        });
        data.keyframes.push_back(k);
    }
    std::sort(data.keyframes.begin(), data.keyframes.end(),
              [](const RL::Keyframe& a, const RL::Keyframe& b) { return a.position < b.position; });
    return CommitParamData(sequence, param, data);
}

void KeyframeSelectionEditor::Clear() {
    mKeys.clear();
    mComponentMatchName.clear();
    mParamName.clear();
    mTrack.Reset();
    mItem.Reset();
}

}  // namespace QV
