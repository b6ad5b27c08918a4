// TrackViewAreaCommander: commands that send the selected clip's media elsewhere or bring new
// media to it: reveal, edit original, the companion photo editor, replace.
#include "KEL/Language.h"
#include "QV/ReplaceClip.h"
#include "RUV/ClipRequestMessages.h"
#include "RUV/ExternalRequests.h"
#include "TK/ClipMediaServices.h"
#include "TK/IClipTrackItem.h"
#include "ZAF/Commander.h"
#include "qorcore/messaging/Messaging.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/MessageBox.h"
#include "qorcore/utility/Localizer.h"
#include "qorcore/utility/Utf16String.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

// Goes through UTF-8 because the localizer gives UTF-16 while the message boxes take wide strings.
std::wstring Text(const char* key) {
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

constexpr const char* kReplaceCaption = "$$$/Libraries/RUV/ReplaceClipString=Replace Clip";
constexpr const char* kShorterWarning =
    "$$$/Libraries/RUV/RUVReplaceWithShorterDurationClipWarning=The replacement clip is of shorter duration than the "
    "selected clip. After replacement, black frames will fill up the remaining portion.\n\nDo you want to Replace?";
// The question's warning icon.
constexpr std::int32_t kWarningIcon = 16;

// Any id other than 5193 falls to the media window, so a further source needs a case of its own.
std::int32_t ReplaceSource(ZAF::CommandID id) {
    return id == 5193 ? QV::kReplaceClipClient_MossaryId : QV::kReplaceClipClient_MediaWindowId;
}

constexpr const char* kPhotoEditorTitle = "$$$/Handlers/TimelineHandler/InstallPelloryTHeader=Install Pellory Talven";
constexpr const char* kPhotoEditorText =
    "$$$/Handlers/TimelineHandler/InstallJorraDesc=See how easy it is to create photos that wow your family and friends.\n\n"
    "Try Corvane Pellory Talven for free.";
// These serve as button results: the message box below is given them with its buttons, and its
// answer is compared with them. They must stay distinct.
constexpr std::int32_t kLearnMore = 1, kInstallFromDisc = 16384, kDownloadTrial = 32768;

}  // namespace

// Item is filled as a side result of the selection test and should be used only when a master clip
// comes back. Null means no single clip selection, an item that is no clip, or a clip without a
// master.
InterfaceRef<TK::IMasterClip> TrackViewAreaCommander::SelectedMasterClip(ItemRef& item) const {
    SelectionRef group;
    if (!IsSingleClipSelection(item, group, true)) return {};
    InterfaceRef<TK::IClipTrackItem> clip(item);
    return clip ? clip->GetChildClip()->GetMasterClip() : InterfaceRef<TK::IMasterClip>{};
}

// False means that no master clip was found. A clip whose media path is empty still brings up the
// panel and returns true, but nothing is located.
bool TrackViewAreaCommander::RevealInMossary() {
    ItemRef item;
    auto master = SelectedMasterClip(item);
    if (!master) return false;
    // Posted before the path is resolved, so the panel is asked for even when no file can be shown
    // in it.
    ZAF::PostCommand(RUV::kCommand_ShowMossary, false);
    // An empty media path is not handed to the resolver, and an empty result from the resolver is
    // caught by the next test.
    const std::string path = master->GetMediaPath().empty() ? std::string() : TK::ResolveMediaReference(master->GetMediaPath());
    if (!path.empty()) {
        RUV::LocateFileInMossaryMessage message;
        message.path = path;
        qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(RUV::kStation_MediaViewChangeRequest), message);
        // No catalog application runs beside this one: the request is kept and refused.
        RUV::ExternalRequests::Request("reveal in catalog", path);
    }
    return true;
}

// Returns true even without a master clip, unlike RevealInMossary. It passes on the master clip
// itself and needs no media path, so clips without a file can be located as well.
bool TrackViewAreaCommander::RevealInProject() {
    ItemRef item;
    if (auto master = SelectedMasterClip(item)) {
        RUV::LocateMasterClipMessage message;
        message.masterClip = master;
        qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(RUV::kStation_LocateClip), message);
    }
    return true;
}

// An empty string stands for each failure: no single clip, no master clip or no media path.
// Callers cannot tell these apart.
std::string TrackViewAreaCommander::SelectedMediaFile() const {
    ItemRef item;
    auto master = SelectedMasterClip(item);
    return master && !master->GetMediaPath().empty() ? TK::ResolveMediaReference(master->GetMediaPath()) : std::string();
}

bool TrackViewAreaCommander::EditOriginal() {
    const std::string path = SelectedMediaFile();
    // The path may be empty here; CanEditOriginal decides about that case too.
    if (RUV::CanEditOriginal(path)) RUV::EditOriginal(path);
    return true;
}

// With the editor installed the clip's file is opened in it; otherwise the user is offered three
// ways to learn about it or get it. Without a master clip neither happens.
bool TrackViewAreaCommander::EditInCompanionPhotoEditor() {
    ItemRef item;
    if (!SelectedMasterClip(item)) return true;
    if (RUV::EditInPelloryTalven::QueryPelloryTalvenInstalled()) {
        RUV::EditInPelloryTalven::Edit(SelectedMediaFile());
        return true;
    }
    const std::int32_t answer = ZAF::MessageBoxWithResults(
        Text(kPhotoEditorText), Text(kPhotoEditorTitle), 0, 0, 0,
        {{Text("$$$/Handlers/TimelineHandler/LearnMoreStr=Learn More"), kLearnMore},
         {Text("$$$/Handlers/TimelineHandler/InstallFromDVDStr=Install From DVD"), kInstallFromDisc},
         {Text("$$$/Handlers/TimelineHandler/DownloadTrialStr=Download Trial"), kDownloadTrial}});
    const std::string language = KEL::GetLanguageString();
    // An answer that matches none of the three buttons falls through all the tests and does
    // nothing.
    if (answer == kDownloadTrial) RUV::OpenWebPage(RUV::PhotoEditorTrialPage(language));
    else if (answer == kInstallFromDisc) RUV::EditInPelloryTalven::InstallPelloryFromDVD();
    else if (answer == kLearnMore) RUV::OpenWebPage(RUV::PhotoEditorInformationPage(language));
    return true;
}

// Shared by CanReplaceClip and ReplaceClip, so the menu state and the command judge the
// replacement by the same rules. Null covers each reason for not replacing, and item is filled for
// the caller's later checks.
InterfaceRef<TK::IMasterClip> TrackViewAreaCommander::ReplacementFor(ZAF::CommandID id, ItemRef& item) const {
    SelectionRef group;
    if (!IsSingleClipSelection(item, group) || item->GetType() != TK::kTrackItemType_Clip) return {};
    QV::IReplaceClipClient* client = QV::GetReplaceClipClient(ReplaceSource(id));
    if (!client) return {};
    auto master = client->GetReplacementMasterClip();
    // The new master must carry the media type of the selected item: a master with audio alone
    // cannot replace a video clip.
    if (!master || !master->HasMediaType(item->GetMediaType())) return {};
    return master;
}

bool TrackViewAreaCommander::CanReplaceClip(ZAF::CommandID id) const {
    ItemRef item;
    auto master = ReplacementFor(id, item);
    SequenceRef sequence = mArea->GetSequence();
    // Master and sequence are tested first, because the query reads the selection from the
    // sequence. This query is the one condition that ReplaceClip does not repeat.
    return master && sequence && QV::QueryReplaceClip(sequence, sequence->GetSelection(), master);
}

bool TrackViewAreaCommander::ReplaceClip(const ZAF::Command& command) {
    SequenceRef sequence = mArea->GetSequence();
    ItemRef item;
    // A missing sequence is turned into a null master, so the single test below covers both cases
    // and the sequence can be used after it.
    auto master = sequence ? ReplacementFor(command.GetID(), item) : InterfaceRef<TK::IMasterClip>{};
    if (!master) return true;
    // The question comes up only when the new clip is shorter. Any answer but Yes ends the command
    // with the old clip still in place.
    if (QV::IsReplacementShorter(item, master) &&
        ZAF::MessageBoxW(Text(kShorterWarning), Text(kReplaceCaption), ZAF::kMessageBoxYesNo, kWarningIcon, 0) !=
            ZAF::kMessageBoxResultYes)
        return true;
    // The panel's own sequence, whichever sequence is active elsewhere.
    QV::ReplaceClip(sequence, sequence->GetSelection(), master, false);
    return true;
}

}  // namespace Vantrel
