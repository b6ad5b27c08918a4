/*
 * Edits the effect list of clips. Each edit copies a clip's attributes, changes the copy and
 * queues it in a compound action, which Execute hands to the sequence, so no function here writes
 * to a clip directly. The mask sits in the same list as the other effects and is told apart by its
 * match name alone, so IsMask decides what each edit touches. Clips that need no change are left
 * out before queuing, which lets an empty compound stand for "nothing to do".
 */
#include "QV/ClipEffectActions.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "QV/ExecuteAction.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/ITrackItemGroup.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/Track.h"
#include "qorcore/utility/Localizer.h"

namespace QV {

using qorcore::classref::InterfaceRef;

namespace {

// Null for an item of another class, so callers test the result before they use it.
TK::ClipTrackItem* ClipOf(const InterfaceRef<TK::ITrackItem>& item) { return dynamic_cast<TK::ClipTrackItem*>(item.Get()); }

bool IsMask(const TK::ClipEffect& effect) { return effect.matchName == kEffectsMaskMatchName; }

// A clip that is on no track counts as locked, so the edits leave it alone too.
bool OnLockedTrack(const TK::ClipTrackItem& clip) {
    const TK::Track* track = clip.GetTrackObject();
    return !track || track->IsLocked();
}

// A selection that is null or offers no group interface gives an empty list, and the callers'
// loops then simply do not run.
TK::TrackItemList ClipsOf(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    return group ? group->GetItemsOfType(TK::kTrackItemType_Clip) : TK::TrackItemList{};
}

TK::ClipEffect MaskEffect(const MaskRect& r) {
    return TK::ClipEffect{u"Effects Mask", kEffectsMaskMatchName, {{"left", r.left}, {"top", r.top}, {"right", r.right}, {"bottom", r.bottom}}};
}

// Tests for an empty compound first, so an edit that queued nothing adds no undo step and answers
// false.
bool Execute(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ICompoundAction>& compound, const char* id) {
    if (compound->IsEmpty()) return false;
    return ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), id, compound->GetName());
}

// Takes a whole attribute set, so callers start from a copy of the clip's current one; otherwise
// the settings they do not mean to change would be replaced as well.
void AddAttributes(const InterfaceRef<TK::ICompoundAction>& compound, TK::ClipTrackItem* clip, const TK::ClipAttributes& a) {
    compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), a));
}

}  // namespace

// The edges must differ, not just be in order: 0, 0, 100, 100 passes, while left 50 with right 50
// fails.
bool MaskRect::IsValid() const {
    for (double v : {left, top, right, bottom})
        if (!std::isfinite(v) || v < 0.0 || v > 100.0) return false;
    return left < right && top < bottom;
}

bool HasNonIntrinsicVisibleEffect(const InterfaceRef<TK::ITrackItem>& item) {
    const TK::ClipTrackItem* clip = ClipOf(item);
    if (!clip) return false;
    const auto& effects = clip->GetAttributes().effects;
    return std::any_of(effects.begin(), effects.end(), [](const TK::ClipEffect& e) { return !IsMask(e); });
}

bool SequenceActions::ClearTrackItemEffects(const InterfaceRef<TK::ISequence>& sequence,
                                            const InterfaceRef<TK::ITrackItemSelection>& selection, bool, bool, bool video,
                                            bool audio, bool, bool) {
    if (!sequence) return false;
    const auto compound =
        TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVClearEffectsActionName=Delete Effects"));
    for (const auto& item : ClipsOf(selection)) {
        TK::ClipTrackItem* clip = ClipOf(item);
        // Video clips follow the video flag and audio clips the audio flag; an item of another
        // media type gives false and is skipped.
        const bool kind = item->GetMediaType() == TK::kMediaType_Video ? video : item->GetMediaType() == TK::kMediaType_Audio && audio;
        // A clip that carries only a mask is skipped here, so it cannot make the compound
        // non-empty with a change that alters nothing.
        if (!clip || !kind || OnLockedTrack(*clip) || !HasNonIntrinsicVisibleEffect(item)) continue;
        TK::ClipAttributes a = clip->GetAttributes();
        std::erase_if(a.effects, [](const TK::ClipEffect& e) { return !IsMask(e); });
        AddAttributes(compound, clip, a);
    }
    return Execute(sequence, compound, "QV.ClearEffects");
}

// Reads the first mask in the list. An edge the effect has no parameter for keeps the value the
// caller passed in, and rect stays untouched when there is no mask.
bool EffectsMasks::GetMask(const InterfaceRef<TK::ITrackItem>& item, MaskRect& rect) {
    const TK::ClipTrackItem* clip = ClipOf(item);
    if (!clip) return false;
    for (const auto& e : clip->GetAttributes().effects) {
        if (!IsMask(e)) continue;
        for (const auto& p : e.params) {
            if (p.name == "left") rect.left = p.value;
            else if (p.name == "top") rect.top = p.value;
            else if (p.name == "right") rect.right = p.value;
            else if (p.name == "bottom") rect.bottom = p.value;
        }
        return true;
    }
    return false;
}

bool EffectsMasks::IsEffectsMaskedSelection(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    MaskRect rect;
    for (const auto& item : ClipsOf(selection))
        if (GetMask(item, rect)) return true;
    return false;
}

bool EffectsMasks::CreateMask(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    TK::ClipTrackItem* clip = ClipOf(item);
    MaskRect rect;
    // The clip test stands before the media type is read, so an item that is no clip ends the
    // chain first. The rectangle is only scratch space for GetMask, whose answer keeps a second
    // mask from being added.
    if (!sequence || !clip || item->GetMediaType() != TK::kMediaType_Video || OnLockedTrack(*clip) || GetMask(item, rect)) return false;
    TK::ClipAttributes a = clip->GetAttributes();
    a.effects.push_back(MaskEffect(MaskRect{}));
    const auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVCreateMaskActionName=Create Effects Mask"));
    AddAttributes(compound, clip, a);
    return Execute(sequence, compound, "QV.CreateMask");
}

bool EffectsMasks::SetMask(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item, const MaskRect& rect) {
    TK::ClipTrackItem* clip = ClipOf(item);
    MaskRect old;
    // GetMask has to run before the comparison because it fills old. Setting the rectangle the
    // mask already has stops here, without an undo step.
    if (!sequence || !clip || !rect.IsValid() || OnLockedTrack(*clip) || !GetMask(item, old) || old == rect) return false;
    TK::ClipAttributes a = clip->GetAttributes();
    // Rebuilds the mask effect whole, in its old place in the list, so the order of the effects
    // stays the same.
    for (auto& e : a.effects)
        if (IsMask(e)) e = MaskEffect(rect);
    const auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVEditMaskActionName=Edit Effects Mask"));
    AddAttributes(compound, clip, a);
    return Execute(sequence, compound, "QV.EditMask");
}

bool EffectsMasks::RemoveMasks(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection) {
    if (!sequence) return false;
    const auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveMaskActionName=Remove Effects Mask"));
    for (const auto& item : ClipsOf(selection)) {
        TK::ClipTrackItem* clip = ClipOf(item);
        MaskRect rect;
        if (!clip || OnLockedTrack(*clip) || !GetMask(item, rect)) continue;
        TK::ClipAttributes a = clip->GetAttributes();
        // Erases every mask in the list, not just the first one that GetMask reads.
        std::erase_if(a.effects, IsMask);
        AddAttributes(compound, clip, a);
    }
    return Execute(sequence, compound, "QV.RemoveMask");
}

}  // namespace QV
