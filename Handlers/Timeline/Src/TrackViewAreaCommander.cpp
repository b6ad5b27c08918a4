#include "TrackViewAreaCommander.h"

namespace Vantrel {

TrackViewAreaCommander::TrackViewAreaCommander(TrackViewArea* area, EditorController* controller)
    : mArea(area), mController(controller) {}

TrackViewAreaCommander::~TrackViewAreaCommander() = default;

bool TrackViewAreaCommander::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark&, std::wstring&) {
    if (IsInterpolationCommand(id)) {
        GetInterpolationStatus(id, enabled, checked);
        return true;
    }
    return false;
}

bool TrackViewAreaCommander::ObeyCommand(const ZAF::Command& command) {
    if (IsInterpolationCommand(command.GetID())) return SetKeyframeInterpolation(command);
    return false;
}

}  // namespace Vantrel
