// QV::Sequence: pasting the attributes of the clipboard's clips onto the selected clips.
#include <algorithm>
#include "QV/ExecuteAction.h"
#include "QV/Sequence.h"
#include "QV/SequenceClipboard.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/ITrackItemGroup.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/Track.h"
#include "qorcore/utility/Localizer.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The first clipboard clip of the media type.
const TK::ClipTrackItem* SourceFor(const TK::MediaType& type) {
    for (const auto& clip : SequenceClipboard::Instance().Clips())
        if (clip->GetMediaType() == type) return clip.Get();
    // Null means the clipboard holds nothing for this type; Targets uses that to leave such clips
    // out.
    return nullptr;
}

// Collects the selected clips that can receive attributes: those on an unlocked track for whose
// media type the clipboard has a source. A null selection gives an empty list.
std::vector<TK::ClipTrackItem*> Targets(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    std::vector<TK::ClipTrackItem*> clips;
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return clips;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        auto* clip = dynamic_cast<TK::ClipTrackItem*>(item.Get());
        const TK::Track* track = clip ? clip->GetTrackObject() : nullptr;
        if (clip && track && !track->IsLocked() && SourceFor(clip->GetMediaType())) clips.push_back(clip);
    }
    return clips;
}

// The source's keyframes at the same offsets from the target's start as from the source's.
TK::ParamData Moved(const TK::ParamData& data, const TK::ClipTrackItem& from, const TK::ClipTrackItem& to) {
    TK::ParamData out = data;
    for (auto& k : out.keyframes) k.position = to.ForwardMap(from.ReverseMap(k.position, false), true);
    // The sort must come before the erase, because std::unique drops only neighbouring duplicates.
    // Mapped positions 30, 10, 10 become 10, 10, 30 and then 10, 30, leaving one keyframe for each
    // position.
    std::sort(out.keyframes.begin(), out.keyframes.end(), [](const RL::Keyframe& a, const RL::Keyframe& b) { return a.position < b.position; });
    out.keyframes.erase(std::unique(out.keyframes.begin(), out.keyframes.end(),
                                    [](const RL::Keyframe& a, const RL::Keyframe& b) { return a.position == b.position; }),
                        out.keyframes.end());
    return out;
}

}  // namespace

// True means there are targets, not that pasting will change them: PasteAttributes still answers
// false if each is its own source or already has the attributes.
bool Sequence::CanPasteAttributes() const { return !Targets(mRef->GetSelection()).empty(); }

bool Sequence::PasteAttributes() {
    const auto compound = TK::CompoundAction::Create(
        qorcore::utility::Localize("$$$/Ambrel/QVPasteAttributesActionName=Paste Attributes"));
    for (TK::ClipTrackItem* clip : Targets(mRef->GetSelection())) {
        // Not null here, since Targets kept only clips with a source.
        const TK::ClipTrackItem* source = SourceFor(clip->GetMediaType());
        if (source == clip) continue;
        // A copy, so the clip itself changes only when the compound runs.
        TK::ClipAttributes a = clip->GetAttributes();
        const TK::ClipAttributes& s = source->GetAttributes();
        // The source's effects replace the target's whole list; they are not appended to it.
        a.effects = s.effects;
        for (auto& effect : a.effects)
            for (auto& param : effect.params) param.keyframes = Moved({param.value, param.keyframes}, *source, *clip).keyframes;
        // Video clips take the opacity and all others the volume; the field not pasted keeps the
        // target's own value.
        if (clip->GetMediaType() == TK::kMediaType_Video) a.opacity = Moved(s.opacity, *source, *clip);
        else a.volume = Moved(s.volume, *source, *clip);
        // Clips that would not change add no action, so the emptiness test below can tell whether
        // there is anything to undo.
        if (a == clip->GetAttributes()) continue;
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), a));
    }
    if (compound->IsEmpty()) return false;
    return ExecuteAction(InterfaceRef<TK::IExecutor>(mRef), InterfaceRef<TK::IAction>(compound), "QV.PasteAttributes",
                         compound->GetName());
}

}  // namespace QV
