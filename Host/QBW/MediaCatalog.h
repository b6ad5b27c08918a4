#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "TK/IProperties.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QBW {

// The integer property of a master clip that holds its catalog id.
inline constexpr const char* kPropertyKey_MediaID = "QBW.MediaID";
// The catalog's entries in its property set: the count, and the path of each id 1..count.
inline constexpr const char* kPropertyKey_CatalogCount = "QBW.Catalog.Count";
inline constexpr const char* kPropertyKey_CatalogPathPrefix = "QBW.Catalog.";

// The host's media catalog: an id for each media file, and which id each master clip carries
// (-1: none). The entries live in a property set (the project's, so they are saved and read
// back with it) and each clip's id in the clip's own properties. Paths compare as this file
// system does: the same file, else the exact text.
class HOST_API MediaCatalog {
public:
    using MasterClipRef = qorcore::classref::InterfaceRef<TK::IMasterClip>;
    using StoreRef = qorcore::classref::InterfaceRef<TK::IProperties>;

    // A catalog of its own, kept in memory.
    MediaCatalog();
    // The catalog kept in the property set.
    explicit MediaCatalog(StoreRef store);

    // The id of the path, a new one when the path is not catalogued yet; -1 for an empty path
    // or a store that refuses the entry.
    std::int64_t Add(const std::string& path);
    // The id of a catalogued path; false when there is none.
    bool LookUp(const std::string& path, std::int64_t& id) const;
    // Whether the id is a catalogued entry.
    bool Check(std::int64_t id) const;
    // The file path of the id; empty when there is none.
    std::string GetFilePath(std::int64_t id) const;
    // The master clip's catalog id, -1 when it carries none; and setting it (a read-only
    // property is left as it is and the read-only warning posted).
    std::int64_t GetMediaID(const MasterClipRef& master) const;
    void SetMediaID(const MasterClipRef& master, std::int64_t id);
    // Adds the master clip's media to the catalog and gives the clip its id.
    void AddMasterClip(const MasterClipRef& master);
    // Forgets every entry.
    void Reset();

    static bool SamePath(const std::string& a, const std::string& b);

private:
    StoreRef Store() const;
    std::int32_t Count() const;

    StoreRef mStore;
    // The process-wide catalog follows the open project (its own store while none is open).
    bool mFollowsProject = false;
    friend HOST_API MediaCatalog* GetQBWManager();
};

// The process-wide catalog: the open project's (QV::GetProject), else one of its own.
HOST_API MediaCatalog* GetQBWManager();

}  // namespace QBW
