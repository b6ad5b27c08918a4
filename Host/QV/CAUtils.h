#pragma once
#include "HostExport.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::CAUtils {

// The host's content analysis for best scenes. Its rule, on each video clip of ordinary media in
// the selection: the clip's frames are taken in blocks of five seconds from its start, and the
// first two seconds of every whole block become a section ("Steady"); a clip shorter than five
// seconds gets none. The sections replace the clip's own (one undo step a clip). Answers whether
// any clip has sections afterwards.
HOST_API bool DoContentAnalysisForTrackItems(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                             bool flag);

}  // namespace QV::CAUtils
