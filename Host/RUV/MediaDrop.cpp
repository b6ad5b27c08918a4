/*
 * Turns dropped file paths into master clips of the active sequence's project. The import runs in
 * two passes: the first finds or builds a clip for each path, and the second adds the new ones to
 * the project, so a failure in the first pass returns before anything was added.
 */
#include "RUV/MediaDrop.h"
#include "QV/ActiveProject.h"
#include "TK/ISequence.h"
#include "TK/Project.h"
#include "YM/MediaImport.h"

namespace RUV {

using qorcore::classref::InterfaceRef;

std::vector<std::string> GetAllPossiblePaths(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& path : paths)
        if (!path.empty()) out.push_back(path);
    return out;
}

std::vector<InterfaceRef<TK::IMasterClip>> ImportMediaAndProvideMasterClip(const ZAF::DataObject& /*data*/,
                                                                          const std::vector<std::string>& paths,
                                                                          std::string& reason) {
    reason.clear();
    const InterfaceRef<TK::ISequence> sequence = QV::GetActiveSequence();
    auto* project = sequence ? dynamic_cast<TK::Project*>(sequence->GetProject().Get()) : nullptr;
    if (!project) {
        reason = "there is no project to import into";
        return {};
    }
    if (paths.empty()) {
        reason = "no file was dropped";
        return {};
    }
    // Every file is read first; the project takes them only when all can be imported.
    std::vector<InterfaceRef<TK::MasterClip>> made;
    std::vector<bool> known;
    for (const std::string& path : paths) {
        InterfaceRef<TK::MasterClip> existing;
        // The probe is built even for a file the project already has, because the match compares
        // the media path the probe reports, not the dropped text. An offline clip does not match,
        // so its file gets a new clip.
        const InterfaceRef<TK::MasterClip> probe = YM::MediaImport::MakeMasterClip(path, reason);
        if (!probe) return {};
        for (const InterfaceRef<TK::MasterClip>& m : project->MasterClips())
            if (m->GetMediaPath() == probe->GetMediaPath() && !m->IsOffline()) existing = m;
        // Runs parallel to made: with a.mov in the project and a.mov, b.mov dropped, known is
        // {true, false}, so just b.mov is added while both are returned in drop order.
        known.push_back(static_cast<bool>(existing));
        made.push_back(existing ? existing : probe);
    }
    std::vector<InterfaceRef<TK::IMasterClip>> clips;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!known[i]) project->AddMasterClip(made[i]);
        clips.emplace_back(made[i]);
    }
    return clips;
}

std::string DownloadNotAvailableText() { return "online and catalog items are not available here"; }

}  // namespace RUV
