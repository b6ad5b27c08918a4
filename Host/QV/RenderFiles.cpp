/*
 * Finds, counts and deletes render files under the folders set for each path kind. The folder map
 * is shared by the whole process, and a project's place is worked out from it at each call.
 * Counting and deleting walk the tree with the same two tests, IsRenderFile and IsRealDirectory,
 * so they agree on what belongs to a render. File system errors are not thrown from these walks:
 * an unreadable entry or folder is passed over.
 */
#include "QV/RenderFiles.h"
#include <map>
#include "HostPolicy.h"
#include "qorcore/utility/Utf16String.h"

namespace fs = std::filesystem;

namespace QV::RenderFiles {

namespace {

std::map<int, fs::path>& Folders() {
    static std::map<int, fs::path> folders;
    return folders;
}

bool IsRealDirectory(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a directory answers false and is never
    // entered. A missing or empty path answers false too.
    const fs::file_status s = fs::symlink_status(p, ec);
    return !ec && fs::is_directory(s);
}

bool IsRenderFile(const fs::directory_entry& entry) {
    std::error_code ec;
    const fs::file_status s = entry.symlink_status(ec);
    return !ec && fs::is_regular_file(s) && entry.path().extension() == host::policy::kRenderFileExtension;
}

// Deletes the render files of a real directory and of the real folders below it; a folder
// below that held some and is left empty goes too. Answers the files deleted.
std::size_t Clean(const fs::path& directory) {
    std::size_t removed = 0;
    std::error_code ec;
    // The entries are listed before anything is deleted, since it is unspecified whether a running
    // directory_iterator notices removals.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
    for (const auto& entry : entries) {
        if (IsRenderFile(entry)) {
            if (fs::remove(entry.path(), ec)) ++removed;
        } else if (IsRealDirectory(entry.path())) {
            const std::size_t below = Clean(entry.path());
            removed += below;
            // A folder that held two render files and nothing else gives below = 2 and is removed;
            // one that was already empty gives 0 and stays.
            if (below > 0 && !HoldsAnything(entry.path())) fs::remove(entry.path(), ec);
        }
    }
    return removed;
}

fs::path ProjectFolder(int kind, const qorcore::classref::InterfaceRef<TK::IProject>& project) {
    const fs::path folder = GetFolder(kind);
    // Without this check an unset folder would make the name a path relative to the working
    // directory. The empty path returned instead fails IsRealDirectory, so callers find nothing.
    if (folder.empty() || !project) return {};
    const std::string name = qorcore::utility::Utf16ToUtf8(project->GetName());
    // A project name is a folder name only: nothing that climbs out of the render folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
    return folder / name;
}

std::size_t CountRenderFiles(const fs::path& directory) {
    if (!IsRealDirectory(directory)) return 0;
    std::size_t count = 0;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsRenderFile(*it)) ++count;
        else if (IsRealDirectory(it->path())) count += CountRenderFiles(it->path());
    }
    return count;
}

}  // namespace

fs::path GetFolder(int kind) {
    // Looked up with find, since operator[] would add an empty entry for an unknown kind.
    auto it = Folders().find(kind);
    return it == Folders().end() ? fs::path() : it->second;
}

void SetFolder(int kind, const fs::path& folder) {
    if (folder.empty()) Folders().erase(kind);
    else Folders()[kind] = folder;
}

bool HasPreviewFiles(const qorcore::classref::InterfaceRef<TK::IProject>& project) {
    for (int kind : {kVideoRenderFolder, kAudioRenderFolder}) {
        if (CountRenderFiles(ProjectFolder(kind, project)) > 0) return true;
    }
    return false;
}

std::size_t DeletePreviewFiles(const qorcore::classref::InterfaceRef<TK::IProject>& project) {
    std::size_t removed = 0;
    for (int kind : {kVideoRenderFolder, kAudioRenderFolder}) {
        const fs::path folder = ProjectFolder(kind, project);
        if (!IsRealDirectory(folder)) continue;
        const std::size_t here = Clean(folder);
        removed += here;
        std::error_code ec;
        // The project's own folder goes only if this call deleted files from it and nothing else
        // is left.
        if (here > 0 && !HoldsAnything(folder)) fs::remove(folder, ec);
    }
    return removed;
}

bool HoldsAnything(const fs::path& directory) {
    if (!IsRealDirectory(directory)) return false;
    std::error_code ec;
    // A directory that can't be opened compares equal to the end and counts as empty. The removals
    // that follow such an answer use fs::remove, which refuses a directory that still has content.
    return fs::directory_iterator(directory, ec) != fs::directory_iterator();
}

std::size_t EmptyRenderRoot(const fs::path& directory) {
    if (!IsRealDirectory(directory)) return 0;
    return Clean(directory);
}

}  // namespace QV::RenderFiles
