#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace QV {

// Opens the selected track items in their own editors (a clip in the source monitor). This host
// has no such editors: the request is recorded and answered false, "not available".
HOST_API bool OpenTrackItemSelection(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                     const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                     const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool ctrl,
                                     const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& undoStack);

// The requests, in order (tests).
struct TrackItemOpening {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    std::size_t itemCount = 0;
    bool ctrl = false;
};
HOST_API const std::vector<TrackItemOpening>& GetTrackItemOpenings();
HOST_API void ResetTrackItemOpenings();

}  // namespace QV
