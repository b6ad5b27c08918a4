/*
 * Holds one chosen clip of the open project, which import, name lookup or a popup menu can change.
 * The clip list is fetched from the project again on each call, so only the chosen clip's address
 * is kept between calls. ShowList turns a list position into a command id, and the two command
 * handlers turn that id back into a position.
 */
#include "MediaList.h"

#include "HostError.h"
#include "QV/ActiveProject.h"
#include "TK/ModelAccess.h"
#include "YM/MediaImport.h"
#include "ZAF/Menu.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/SubView.h"
#include "qorcore/utility/Utf16String.h"

namespace timelinehost {

namespace {

using qorcore::classref::InterfaceRef;

// The list's items: one command id a piece of media, in the project's order.
constexpr ZAF::CommandID kFirstItem = 0x4D4C0000;  // 'ML' and the index
constexpr std::size_t kMaxItems = 0xFFFF;

std::vector<InterfaceRef<TK::IMasterClip>> ProjectMedia() {
    auto project = QV::GetProject();
    return project ? project->GetMasterClips() : std::vector<InterfaceRef<TK::IMasterClip>>{};
}

}  // namespace

MediaList::MediaList() { QV::SetReplaceClipClient(QV::kReplaceClipClient_MediaWindowId, &mClient); }

MediaList::~MediaList() {
    // A client that someone else has registered since is left in place; clearing our own keeps the
    // registry from pointing into a destroyed object.
    if (QV::GetReplaceClipClient(QV::kReplaceClipClient_MediaWindowId) == &mClient)
        QV::SetReplaceClipClient(QV::kReplaceClipClient_MediaWindowId, nullptr);
}

void MediaList::Import(const std::string& path) {
    TK::Project* project = TK::AsProjectObject(QV::GetProject());
    if (!project) throw HostError("no project is open to import into");
    std::string reason;
    auto clip = YM::MediaImport::Import(*project, path, reason);
    if (!clip) throw HostError(reason);
    // Reached only on success, so a failed import leaves the earlier choice standing.
    mSelected = clip.Get();
}

void MediaList::Select(const std::string& name) {
    const Utf16String wanted = qorcore::utility::Utf8ToUtf16(name);
    // With duplicate names the first in project order wins.
    for (const auto& m : ProjectMedia())
        if (m->GetName() == wanted) {
            mSelected = m.Get();
            return;
        }
    throw HostError("the project has no media named '" + name + "'");
}

// mSelected is compared but not dereferenced, so a clip that has left the project simply gives an
// empty reference.
InterfaceRef<TK::IMasterClip> MediaList::Selected() const {
    for (const auto& m : ProjectMedia())
        if (m.Get() == mSelected) return m;
    return {};
}

void MediaList::ShowList(ZAF::SubView& over) {
    const auto media = ProjectMedia();
    auto menu = ZAF::MenuUtils::CreatePopupMenu();
    for (std::size_t i = 0; i < media.size() && i < kMaxItems; ++i)
        menu->AppendItem(kFirstItem + static_cast<ZAF::CommandID>(i), qorcore::utility::Utf16ToUtf8(media[i]->GetName()));
    if (menu->GetItemCount() == 0) return;
    ZAF::MenuUtils::TrackPopupMenu(menu, ZAF::Point{8, 8}, &over, true);
}

bool MediaList::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark&, std::wstring&) {
    if (id < kFirstItem || id >= kFirstItem + kMaxItems) return false;
    const auto media = ProjectMedia();
    const std::size_t index = id - kFirstItem;
    enabled = index < media.size();
    checked = enabled && media[index].Get() == mSelected;
    return true;
}

bool MediaList::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    if (id < kFirstItem || id >= kFirstItem + kMaxItems) return false;
    const auto media = ProjectMedia();
    // If the list has shrunk since the menu opened, the choice stays and the command still counts
    // as handled: with 3 clips, id 0x4D4C0005 gives index 5 and changes nothing.
    if (id - kFirstItem < media.size()) mSelected = media[id - kFirstItem].Get();
    return true;
}

}  // namespace timelinehost
