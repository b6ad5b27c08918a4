/*
 * Decides whether a tools tip should be offered for a selection, broadcasts it to the workspace
 * and records that it was shown. The preference checks come first, so the selection's clips are
 * not examined once the tip has been marked as shown. The receiver answers through a flag in the
 * message, and the preferences change only if that flag was set.
 */
#include "ToolsTipOffer.h"
#include "ORV/ORVMessages.h"
#include "ORV/ToolsTip.h"
#include "TK/Backend.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IProperties.h"
#include "TK/ITrackItemGroup.h"
#include "TK/MasterClipUtils.h"
#include "TK/SetPropertyValue.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::utility::ImmutableString;

namespace {

constexpr std::int32_t kTipShowings = 3;

// One qualifying clip is enough: content other than video, or video that is not a still. An empty
// selection, one without clips, or one holding just stills gives false.
bool TipApplies(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return false;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        const InterfaceRef<TK::IClipTrackItem> clip(item);
        const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
        const InterfaceRef<TK::IMasterClip> master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
        if (TK::MasterClipUtils::GetContentType(master) != TK::MasterClipUtils::kContent_Video) return true;
        const auto video = TK::MasterClipUtils::GetVideoStream(master);
        if (!video || !video->still) return true;
    }
    return false;
}

}  // namespace

void OfferToolsTip(const ToolsTipText& text, const char* shownKey, const char* countKey,
                   const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::IProperties> prefs(TK::GetBackend());
    if ((prefs && TK::GetPropertyValue(prefs, ImmutableString(shownKey), false)) || !TipApplies(selection)) return;
    const std::int32_t count = prefs ? TK::GetPropertyValue(prefs, ImmutableString(countKey), std::int32_t(0)) : 0;
    // A count of 2 still offers the tip and is then stored as 3; a count of 3 stops here.
    if (count >= kTipShowings) return;
    bool shown = false;
    ORV::ShowToolsTipMessage tip;
    tip.tipID = text.id;
    tip.header = qorcore::utility::Localize(text.header);
    tip.body = qorcore::utility::Localize(text.body);
    tip.third = qorcore::utility::Localize(text.third);
    // Points at a local variable, so a receiver has to set it during the broadcast and must not
    // keep the pointer.
    tip.shown = &shown;
    tip.options[0] = tip.options[1] = tip.options[2] = 0x11;
    tip.time = 4500;
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(ORV::kStation_Workspace), tip);
    // Without a preference set the tip can still appear, but the showing is not recorded.
    if (!shown || !prefs) return;
    TK::SetPropertyValue(prefs, ImmutableString(shownKey), true, false);
    TK::SetPropertyValue(prefs, ImmutableString(countKey), count + 1, true);
}

}  // namespace Vantrel
