#include "RUV/ContextualControlLauncher.h"
#include <memory>
#include "RUV/RemixContextualControlsView.h"
#include "RUV/ScoreContextualControlsView.h"
#include "RUV/TransitionsContextualControlsView.h"

namespace RUV {

namespace {

constexpr std::int32_t kTransitionsPanel = 1;
constexpr std::int32_t kScorePanel = 4;
// The remix panel's type: one the panel does not ask for by number.
constexpr std::int32_t kRemixPanel = 5;

struct LauncherState {
    std::vector<ContextualControlLauncher::Launch> launches;
    std::string lastAnswer;
    std::unique_ptr<ZAF::ScreenOverlay> transitions;
    std::unique_ptr<ZAF::ScreenOverlay> score;
    std::unique_ptr<ZAF::ScreenOverlay> remix;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

std::unique_ptr<ZAF::ScreenOverlay>* OverlayOf(std::int32_t type) {
    LauncherState& state = State();
    return type == kTransitionsPanel ? &state.transitions : type == kScorePanel ? &state.score : type == kRemixPanel ? &state.remix : nullptr;
}

ContextualControlsView& PanelOf(std::int32_t type) {
    std::unique_ptr<ZAF::ScreenOverlay>& overlay = *OverlayOf(type);
    if (!overlay)
        overlay = type == kScorePanel   ? ContextualControlsView::MakeOverlay<ScoreContextualControlsView>()
                  : type == kRemixPanel ? ContextualControlsView::MakeOverlay<RemixContextualControlsView>()
                                        : ContextualControlsView::MakeOverlay<TransitionsContextualControlsView>();
    return static_cast<ContextualControlsView&>(overlay->View());
}

bool Answer(bool opened) {
    State().lastAnswer = opened ? "opened" : "not available";
    return opened;
}

// One panel at a time: opening one closes the others.
bool Open(std::int32_t type, const ContextualControlLauncher::Launch& launch) {
    State().launches.push_back(launch);
    for (const std::int32_t other : {kTransitionsPanel, kScorePanel, kRemixPanel})
        if (*OverlayOf(other)) PanelOf(other).ClosePanel();
    return Answer(PanelOf(type).Open(launch.item, launch.screenPoint));
}

}  // namespace

bool ContextualControlLauncher::LaunchTransitionsContextualControl(
    ZAF::Commander* target, const ZAF::Point& screenPoint, const qorcore::classref::InterfaceRef<TK::ITransitionTrackItem>& transition) {
    return Open(kTransitionsPanel, {Kind::Transitions, target, screenPoint, qorcore::classref::InterfaceRef<TK::ITrackItem>(transition), false});
}

bool ContextualControlLauncher::LaunchScoreContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag) {
    return Open(kScorePanel, {Kind::Score, target, screenPoint, item, flag});
}

bool ContextualControlLauncher::LaunchRemixContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag) {
    return Open(kRemixPanel, {Kind::Remix, target, screenPoint, item, flag});
}

ContextualControlsView* ContextualControlLauncher::GetPanel(std::int32_t type) {
    std::unique_ptr<ZAF::ScreenOverlay>* overlay = OverlayOf(type);
    if (!overlay || !*overlay) return nullptr;
    auto& panel = static_cast<ContextualControlsView&>((*overlay)->View());
    return panel.IsOpen() ? &panel : nullptr;
}

ZAF::SubView* ContextualControlLauncher::GetContextualControlsView(std::int32_t type) { return GetPanel(type); }

void ContextualControlLauncher::SaveAndClosePanel(std::int32_t type) {
    if (ContextualControlsView* panel = GetPanel(type)) panel->SaveAndClosePanel();
}

void ContextualControlLauncher::CloseScoreContextualControl() {
    if (ContextualControlsView* panel = GetPanel(kScorePanel)) panel->ClosePanel();
}

void ContextualControlLauncher::CloseContextualControlPopups(bool, bool) {
    for (const std::int32_t type : {kTransitionsPanel, kScorePanel, kRemixPanel})
        if (ContextualControlsView* panel = GetPanel(type)) panel->ClosePanel();
}

const std::vector<ContextualControlLauncher::Launch>& ContextualControlLauncher::GetLaunches() { return State().launches; }
const std::string& ContextualControlLauncher::GetLastAnswer() { return State().lastAnswer; }

void ContextualControlLauncher::Reset() {
    LauncherState& state = State();
    state.launches.clear();
    state.lastAnswer.clear();
    state.transitions.reset();
    state.score.reset();
    state.remix.reset();
}

}  // namespace RUV
