// TrackViewAreaCommander: the dispatch and status of the clip option, clip media and clip
// dialog commands.
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"

namespace Vantrel {

bool TrackViewAreaCommander::ObeyClipOption(const ZAF::Command& command, bool& handled) {
    switch (command.GetID()) {
        case 5193: case 5194: handled = ReplaceClip(command); return true;
        default: return false;
    }
}

bool TrackViewAreaCommander::FindClipOptionStatus(ZAF::CommandID id, bool& enabled, bool&) {
    switch (id) {
        case 5193: case 5194:
            // Set only when a replacement is offered.
            if (CanReplaceClip(id)) enabled = true;
            return true;
        default: return false;
    }
}

}  // namespace Vantrel
