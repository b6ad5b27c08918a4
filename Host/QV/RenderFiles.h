#pragma once
// The render (preview) files of the back end: the two folders the preferences name for them,
// the project's own files there, and the deletion of them. Only recognised render files
// (host::policy::kRenderFileExtension) and the folders that held them are ever deleted, never
// through a link; everything else in a folder stays.
#include <filesystem>
#include "HostExport.h"
#include "TK/IProject.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::RenderFiles {

// Path kinds of the preferences: the video and the audio render folder.
inline constexpr int kVideoRenderFolder = 3;
inline constexpr int kAudioRenderFolder = 4;

// The folder of a path kind (empty when none is set); the host and tests set them.
HOST_API std::filesystem::path GetFolder(int kind);
HOST_API void SetFolder(int kind, const std::filesystem::path& folder);

// A project's render files lie in a folder named after it inside each render folder.
HOST_API bool HasPreviewFiles(const qorcore::classref::InterfaceRef<TK::IProject>& project);
// Deletes them; answers how many files went.
HOST_API std::size_t DeletePreviewFiles(const qorcore::classref::InterfaceRef<TK::IProject>& project);
// Whether a directory (not a link) holds anything at all.
HOST_API bool HoldsAnything(const std::filesystem::path& directory);
// Deletes the render files inside the directory and in the real folders under it, then those
// folders that held render files and are empty now; the directory itself stays. Answers how
// many files went.
HOST_API std::size_t EmptyRenderRoot(const std::filesystem::path& directory);

}  // namespace QV::RenderFiles
