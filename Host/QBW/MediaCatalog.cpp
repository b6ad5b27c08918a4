#include "QBW/MediaCatalog.h"
#include <filesystem>
#include <system_error>

namespace QBW {

bool MediaCatalog::SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

std::int64_t MediaCatalog::Add(const std::string& path) {
    std::int64_t id = -1;
    if (LookUp(path, id)) return id;
    id = mNextID++;
    mPaths[id] = path;
    return id;
}

bool MediaCatalog::LookUp(const std::string& path, std::int64_t& id) const {
    for (const auto& [entry, stored] : mPaths) {
        if (SamePath(stored, path)) {
            id = entry;
            return true;
        }
    }
    return false;
}

bool MediaCatalog::Check(std::int64_t id) const { return mPaths.count(id) != 0; }

std::string MediaCatalog::GetFilePath(std::int64_t id) const {
    const auto it = mPaths.find(id);
    return it == mPaths.end() ? std::string() : it->second;
}

std::int64_t MediaCatalog::GetMediaID(const MasterClipRef& master) const {
    const auto it = mClipIDs.find(master.Get());
    return master && it != mClipIDs.end() ? it->second : -1;
}

void MediaCatalog::SetMediaID(const MasterClipRef& master, std::int64_t id) {
    if (master) mClipIDs[master.Get()] = id;
}

void MediaCatalog::AddMasterClip(const MasterClipRef& master) {
    if (!master || master->GetMediaPath().empty()) return;
    SetMediaID(master, Add(master->GetMediaPath()));
}

void MediaCatalog::Reset() { *this = MediaCatalog{}; }

MediaCatalog* GetQBWManager() {
    static MediaCatalog catalog;
    return &catalog;
}

}  // namespace QBW
