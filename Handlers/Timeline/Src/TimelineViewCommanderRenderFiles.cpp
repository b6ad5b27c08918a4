// TimelineViewCommander: deleting render files.
#include "TimelineViewCommander.h"

namespace Vantrel {

bool TimelineViewCommander::RenderFilesExist() const { return false; }

bool TimelineViewCommander::DeleteProjectRenderFiles(const ZAF::Command&) { return false; }

bool TimelineViewCommander::DeleteAllRenderFiles(const ZAF::Command&) { return false; }

}  // namespace Vantrel
