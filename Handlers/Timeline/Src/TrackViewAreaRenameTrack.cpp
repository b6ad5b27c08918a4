#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "ZAF/Command.h"

namespace Vantrel {

namespace {
bool IsRenameTrack(ZAF::CommandID id) { return id == ZAF::FourCC("RnVT") || id == ZAF::FourCC("RnAT"); }
}  // namespace

bool TrackViewArea::FindRenameTrackStatus(ZAF::CommandID id, bool& enabled) const {
    if (!IsRenameTrack(id)) return false;
    enabled = true;
    return true;
}

// Both ids go to the video stack, which holds every row of the normal view.
bool TrackViewArea::ObeyRenameTrack(ZAF::CommandID id) {
    if (!IsRenameTrack(id)) return false;
    mVideoStack.RenameContextMenuTrack();
    return true;
}

}  // namespace Vantrel
