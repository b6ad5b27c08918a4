#include "RUV/ContextualControlLauncher.h"

namespace RUV {

namespace {

struct LauncherState {
    std::vector<ContextualControlLauncher::Launch> launches;
    std::string lastAnswer;
    bool available = false;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

bool Record(ContextualControlLauncher::Launch launch) {
    LauncherState& state = State();
    state.launches.push_back(std::move(launch));
    state.lastAnswer = state.available ? "opened" : "not available";
    return state.available;
}

}  // namespace

bool ContextualControlLauncher::LaunchTransitionsContextualControl(
    ZAF::Commander* target, const ZAF::Point& screenPoint, const qorcore::classref::InterfaceRef<TK::ITransitionTrackItem>& transition) {
    return Record({Kind::Transitions, target, screenPoint, qorcore::classref::InterfaceRef<TK::ITrackItem>(transition), false});
}

bool ContextualControlLauncher::LaunchScoreContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag) {
    return Record({Kind::Score, target, screenPoint, item, flag});
}

bool ContextualControlLauncher::LaunchRemixContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag) {
    return Record({Kind::Remix, target, screenPoint, item, flag});
}

ZAF::SubView* ContextualControlLauncher::GetContextualControlsView(std::int32_t /*type*/) { return nullptr; }
void ContextualControlLauncher::SaveAndClosePanel(std::int32_t /*type*/) {}
void ContextualControlLauncher::CloseScoreContextualControl() {}
void ContextualControlLauncher::CloseContextualControlPopups(bool, bool) {}

const std::vector<ContextualControlLauncher::Launch>& ContextualControlLauncher::GetLaunches() { return State().launches; }
const std::string& ContextualControlLauncher::GetLastAnswer() { return State().lastAnswer; }
void ContextualControlLauncher::SetAvailable(bool available) { State().available = available; }

void ContextualControlLauncher::Reset() {
    LauncherState& state = State();
    state.launches.clear();
    state.lastAnswer.clear();
    state.available = false;
}

}  // namespace RUV
