#pragma once
#include <cstdint>
#include <map>
#include <string>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QBW {

// The host's media catalog: an id for each media file, and which id each master clip carries
// (-1: none). Paths compare as this file system does: the same file, else the exact text.
class HOST_API MediaCatalog {
public:
    using MasterClipRef = qorcore::classref::InterfaceRef<TK::IMasterClip>;
    // The id of the path, a new one when the path is not catalogued yet.
    std::int64_t Add(const std::string& path);
    // The id of a catalogued path; false when there is none.
    bool LookUp(const std::string& path, std::int64_t& id) const;
    // Whether the id is a catalogued entry.
    bool Check(std::int64_t id) const;
    // The file path of the id; empty when there is none.
    std::string GetFilePath(std::int64_t id) const;
    // The master clip's catalog id, -1 when it carries none; and setting it.
    std::int64_t GetMediaID(const MasterClipRef& master) const;
    void SetMediaID(const MasterClipRef& master, std::int64_t id);
    // Adds the master clip's media to the catalog and gives the clip its id.
    void AddMasterClip(const MasterClipRef& master);
    void Reset();

    static bool SamePath(const std::string& a, const std::string& b);

private:
    std::map<std::int64_t, std::string> mPaths;
    std::map<const void*, std::int64_t> mClipIDs;
    std::int64_t mNextID = 1;
};

// The process-wide catalog.
HOST_API MediaCatalog* GetQBWManager();

}  // namespace QBW
