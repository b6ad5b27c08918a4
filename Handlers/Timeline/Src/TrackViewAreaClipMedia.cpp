// TrackViewAreaCommander: commands that send the selected clip's media elsewhere or bring new
// media to it: replace from the media window or the catalog.
#include "QV/ReplaceClip.h"
#include "TK/IClipTrackItem.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/MessageBox.h"
#include "qorcore/utility/Localizer.h"
#include "qorcore/utility/Utf16String.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

std::wstring Text(const char* key) {
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

constexpr const char* kReplaceCaption = "$$$/Libraries/RUV/ReplaceClipString=Replace Clip";
constexpr const char* kShorterWarning =
    "$$$/Libraries/RUV/RUVReplaceWithShorterDurationClipWarning=The replacement clip is of shorter duration than the "
    "selected clip. After replacement, black frames will fill up the remaining portion.\n\nDo you want to Replace?";
// The question's buttons (yes and no) and its warning icon; this framework answers 1 for yes.
constexpr std::int32_t kYesNoButtons = 16, kWarningIcon = 16, kAnswerYes = 1;

std::int32_t ReplaceSource(ZAF::CommandID id) {
    return id == 5193 ? QV::kReplaceClipClient_MossaryId : QV::kReplaceClipClient_MediaWindowId;
}

}  // namespace

InterfaceRef<TK::IMasterClip> TrackViewAreaCommander::ReplacementFor(ZAF::CommandID id, ItemRef& item) const {
    SelectionRef group;
    if (!IsSingleClipSelection(item, group) || item->GetType() != TK::kTrackItemType_Clip) return {};
    QV::IReplaceClipClient* client = QV::GetReplaceClipClient(ReplaceSource(id));
    if (!client) return {};
    auto master = client->GetReplacementMasterClip();
    if (!master || !master->HasMediaType(item->GetMediaType())) return {};
    return master;
}

bool TrackViewAreaCommander::CanReplaceClip(ZAF::CommandID id) const {
    ItemRef item;
    auto master = ReplacementFor(id, item);
    SequenceRef sequence = mArea->GetSequence();
    return master && sequence && QV::QueryReplaceClip(sequence, sequence->GetSelection(), master);
}

bool TrackViewAreaCommander::ReplaceClip(const ZAF::Command& command) {
    SequenceRef sequence = mArea->GetSequence();
    ItemRef item;
    auto master = sequence ? ReplacementFor(command.GetID(), item) : InterfaceRef<TK::IMasterClip>{};
    if (!master) return true;
    if (QV::IsReplacementShorter(item, master) &&
        ZAF::MessageBoxW(Text(kShorterWarning), Text(kReplaceCaption), kYesNoButtons, kWarningIcon, 0) != kAnswerYes)
        return true;
    // The panel's own sequence, whichever sequence is active elsewhere.
    QV::ReplaceClip(sequence, sequence->GetSelection(), master, false);
    return true;
}

}  // namespace Vantrel
