/*
 * Describes a still picture in a MasterClipInfo, makes a master clip from it and adds that to the
 * project's model before handing it to the caller.
 */
#include "QV/ProjectActions.h"
#include "HostPolicy.h"
#include "TK/MasterClip.h"
#include "TK/Project.h"

namespace QV::ProjectActions {

bool CreateSyntheticClip(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                         const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>&,
                         const qorcore::utility::Utf16String& name, const qorcore::utility::Utf16String& text,
                         const MediaParams&, std::vector<qorcore::classref::InterfaceRef<TK::IMasterClip>>* created,
                         const qorcore::utility::Utf16String&) {
    // A null pointer and an IProject that is not a TK::Project both cast to null, so either
    // returns false before anything is made.
    auto* model = dynamic_cast<TK::Project*>(project.Get());
    if (!model || name.empty()) return false;
    TK::MasterClipInfo info;
    info.name = name;
    // The path carries the text itself as UTF-8: "abc" gives "synthetic:abc".
    info.mediaPath = "synthetic:" + qorcore::utility::Utf16ToUtf8(text);
    info.hasVideo = true;
    info.still = true;
    info.videoDuration = qormediatypes::TickTime::FromSeconds(host::policy::kSyntheticClipSeconds);
    auto clip = TK::MasterClip::Create(info);
    model->AddMasterClip(clip);
    if (created) created->push_back(qorcore::classref::InterfaceRef<TK::IMasterClip>(clip));
    return true;
}

}  // namespace QV::ProjectActions
