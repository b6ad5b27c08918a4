/*
 * Reads and edits the effect list of a clip. The cancelling action is built from a copy of the
 * clip's attributes with every stabilizer entry taken out, so building it leaves the clip as it
 * is.
 */
#include "QV/StabilizerEffect.h"
#include <algorithm>
#include "TK/ClipTrackItem.h"
#include "TK/ModelAccess.h"
#include "TK/SetClipAttributesAction.h"

namespace QV::Utilities {

using qorcore::classref::InterfaceRef;

InterfaceRef<TK::IAction> CreateCancelStabilizerAction(const InterfaceRef<TK::ISequence>& /*sequence*/,
                                                       const InterfaceRef<TK::ITrackItem>& item) {
    TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip || clip->GetMediaType() != TK::kMediaType_Video) return {};
    TK::ClipAttributes attributes = clip->GetAttributes();
    const auto removed = std::remove_if(attributes.effects.begin(), attributes.effects.end(),
                                        [](const TK::ClipEffect& e) { return e.matchName == kStabilizerMatchName; });
    // Nothing matched, so the empty reference tells the caller that there is no action to run.
    if (removed == attributes.effects.end()) return {};
    attributes.effects.erase(removed, attributes.effects.end());
    return TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes);
}

bool TrackItemHasEffectsApplied(const InterfaceRef<TK::ITrackItem>& item, const InterfaceRef<TK::ISequence>& /*sequence*/,
                                bool /*flag*/) {
    const TK::ClipTrackItem* clip = TK::AsClipObject(item);
    // The stabilizer counts here as well; an item that is no clip object gives false.
    return clip && !clip->GetAttributes().effects.empty();
}

}  // namespace QV::Utilities
