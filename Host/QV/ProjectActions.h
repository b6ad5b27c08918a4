#pragma once
#include <vector>
#include "HostExport.h"
#include "QV/MediaParams.h"
#include "TK/IMasterClip.h"
#include "TK/IProject.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace QV::ProjectActions {

// Makes a synthetic clip (a still of the host's default length, media from nothing) named
// `name` in the project, its media described by `text`, with the project's media parameters.
// The root item is where the clip goes (this model keeps master clips in one list, so it only
// has to be the project or empty). The made master clip is appended to `created` when given;
// `lastText` is the host's and has no effect here. False (and nothing made) without a project
// or with an empty name.
HOST_API bool CreateSyntheticClip(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                  const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& rootItem,
                                  const qorcore::utility::Utf16String& name, const qorcore::utility::Utf16String& text,
                                  const MediaParams& params,
                                  std::vector<qorcore::classref::InterfaceRef<TK::IMasterClip>>* created,
                                  const qorcore::utility::Utf16String& lastText);

}  // namespace QV::ProjectActions
