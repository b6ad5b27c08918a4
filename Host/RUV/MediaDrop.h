#pragma once
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "ZAF/DataObject.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// The host's side of media dropped on a panel.

// The paths of dropped files as the import takes them: each as given, empty ones left out.
// Folders are not opened: only regular files are imported.
HOST_API std::vector<std::string> GetAllPossiblePaths(const std::vector<std::string>& paths);

// The active project's master clips for the files: one it already has for a file, otherwise a
// new one, added to it. All or nothing: when any file cannot be imported the answer is empty,
// the project is left as it was, and the reason names the file.
HOST_API std::vector<qorcore::classref::InterfaceRef<TK::IMasterClip>> ImportMediaAndProvideMasterClip(
    const ZAF::DataObject& data, const std::vector<std::string>& paths, std::string& reason);

// What a drop of catalog, online or downloadable items says here: this host has no such source.
HOST_API std::string DownloadNotAvailableText();

}  // namespace RUV
