#pragma once
#include "HostExport.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// The project the host has open and its active sequence (empty until set).
HOST_API qorcore::classref::InterfaceRef<TK::IProject> GetProject();
HOST_API qorcore::classref::InterfaceRef<TK::ISequence> GetActiveSequence();
// Sets the project; its first sequence becomes the active one. An empty reference closes it.
HOST_API void SetProject(const qorcore::classref::InterfaceRef<TK::IProject>& project);
HOST_API void SetActiveSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace QV
