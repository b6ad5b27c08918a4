/*
 * Maps media file paths to integer ids, kept as a count and one path property per id in whichever
 * property set Store returns. Ids run from 1 to the count and new ones are added at the end.
 * Lookups walk the entries in order, so the lowest matching id wins. A clip carries its id in its
 * own properties, which Reset does not touch.
 */
#include "QBW/MediaCatalog.h"
#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>
#include "QV/ActiveProject.h"
#include "TK/PropertiesOwner.h"
#include "TK/SetPropertyValue.h"

namespace QBW {

using qorcore::classref::InterfaceRef;
using qorcore::utility::ImmutableString;

namespace {

// A property set of nobody's: the catalog of its own.
class CatalogStore : public TK::PropertiesOwner<> {
public:
    CatalogStore() : PropertiesOwner("qbw.catalog") {}
};

MediaCatalog::StoreRef NewStore() { return MediaCatalog::StoreRef(new CatalogStore()); }

// Id 12 gives "QBW.Catalog.12"; the count's key ends in a word, so no id can clash with it.
ImmutableString PathKey(std::int64_t id) { return ImmutableString(kPropertyKey_CatalogPathPrefix + std::to_string(id)); }

}  // namespace

MediaCatalog::MediaCatalog() : mStore(NewStore()) {}

MediaCatalog::MediaCatalog(StoreRef store) : mStore(store ? std::move(store) : NewStore()) {}

MediaCatalog::StoreRef MediaCatalog::Store() const {
    // Asked on each call, so the process-wide catalog changes its contents with the open project.
    if (mFollowsProject) {
        StoreRef project(QV::GetProject());
        if (project) return project;
    }
    return mStore;
}

std::int32_t MediaCatalog::Count() const {
    // A missing or negative count reads as 0, which makes the loops over 1..count do nothing.
    return std::max(TK::GetPropertyValue<std::int32_t>(Store(), ImmutableString(kPropertyKey_CatalogCount), 0), 0);
}

bool MediaCatalog::SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    // Matches two spellings of one existing file. When the file system reports an error the paths
    // count as different.
    return std::filesystem::equivalent(a, b, error) && !error;
}

std::int64_t MediaCatalog::Add(const std::string& path) {
    std::int64_t id = -1;
    if (path.empty()) return -1;
    if (LookUp(path, id)) return id;
    const StoreRef store = Store();
    const std::int32_t count = Count();
    // Stops before count + 1 would overflow.
    if (count == std::numeric_limits<std::int32_t>::max()) return -1;
    // The path is written before the count, which is what brings the entry into range; if the
    // count is refused, the path is taken back. With 3 entries the new path gets id 4 and the
    // count becomes 4.
    if (!TK::SetPropertyValue<std::string>(store, PathKey(count + 1), path, true)) return -1;
    if (!TK::SetPropertyValue<std::int32_t>(store, ImmutableString(kPropertyKey_CatalogCount), count + 1, true)) {
        store->RemoveProperty(PathKey(count + 1));
        return -1;
    }
    return count + 1;
}

bool MediaCatalog::LookUp(const std::string& path, std::int64_t& id) const {
    const std::int32_t count = Count();
    for (std::int32_t entry = 1; entry <= count; ++entry) {
        if (SamePath(GetFilePath(entry), path)) {
            id = entry;
            return true;
        }
    }
    return false;
}

bool MediaCatalog::Check(std::int64_t id) const { return id >= 1 && id <= Count() && Store()->HasProperty(PathKey(id)); }

std::string MediaCatalog::GetFilePath(std::int64_t id) const {
    if (id < 1 || id > Count()) return {};
    return TK::GetPropertyValue<std::string>(Store(), PathKey(id), std::string());
}

std::int64_t MediaCatalog::GetMediaID(const MasterClipRef& master) const {
    const InterfaceRef<TK::IProperties> properties(master);
    if (!properties) return -1;
    return TK::GetPropertyValue<std::int32_t>(properties, ImmutableString(kPropertyKey_MediaID), -1);
}

void MediaCatalog::SetMediaID(const MasterClipRef& master, std::int64_t id) {
    const InterfaceRef<TK::IProperties> properties(master);
    // The property is 32 bits wide, so a larger id is refused rather than cut short by the cast;
    // -1 is accepted and means no id.
    if (!properties || id < -1 || id > std::numeric_limits<std::int32_t>::max()) return;
    TK::SetPropertyValue<std::int32_t>(properties, ImmutableString(kPropertyKey_MediaID), static_cast<std::int32_t>(id), true);
}

void MediaCatalog::AddMasterClip(const MasterClipRef& master) {
    if (!master || master->GetMediaPath().empty()) return;
    const std::int64_t id = Add(master->GetMediaPath());
    if (id != -1) SetMediaID(master, id);
}

void MediaCatalog::Reset() {
    const StoreRef store = Store();
    // Read up front and removed last, because it tells which path keys there are.
    const std::int32_t count = Count();
    for (std::int32_t entry = 1; entry <= count; ++entry) store->RemoveProperty(PathKey(entry));
    store->RemoveProperty(ImmutableString(kPropertyKey_CatalogCount));
}

MediaCatalog* GetQBWManager() {
    // Built on the first call, with the flag set inside the initializer, so no caller gets the
    // catalog before it follows the project.
    static MediaCatalog catalog = [] {
        MediaCatalog c;
        c.mFollowsProject = true;
        return c;
    }();
    return &catalog;
}

}  // namespace QBW
