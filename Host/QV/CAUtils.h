#pragma once
#include <vector>
#include "HostExport.h"
#include "QV/ParewayManager.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::CAUtils {

// The host's content analysis for best scenes. Its rule, on each video clip of ordinary media in
// the selection: the clip's frames are taken in blocks of five seconds from its start, and the
// first two seconds of every whole block become a section ("Steady"); a clip shorter than five
// seconds gets none (one undo step a clip). A clip that has sections already (analysed before,
// or read so from the project file) keeps them as they are, edits included. Answers whether any
// clip has sections afterwards.
// The rule's sections for one clip, in item times (none for a clip it does not apply to).
HOST_API std::vector<Pareway::SectionMark> FindBestScenes(const Pareway::ItemRef& item);

HOST_API bool DoContentAnalysisForTrackItems(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                             bool flag);

}  // namespace QV::CAUtils
