#include "TrackViewAreaCommander.h"

namespace Vantrel {

TrackViewAreaCommander::TrackViewAreaCommander(TrackViewArea* area, EditorController* controller)
    : mArea(area), mController(controller) {}

TrackViewAreaCommander::~TrackViewAreaCommander() = default;

bool TrackViewAreaCommander::FindCommandStatus(ZAF::CommandID, bool&, bool&, ZAF::MenuMark&, std::wstring&) {
    return false;
}

bool TrackViewAreaCommander::ObeyCommand(const ZAF::Command&) { return false; }

}  // namespace Vantrel
