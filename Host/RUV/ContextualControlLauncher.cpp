/*
 * Runs the two pop-up panels, for transitions and for scores, out of one shared static state. Open
 * serves both launches: it records the request, closes both panels and then opens the wanted one
 * for the item. Overlays are built when first needed and kept, open or closed, until Reset.
 * GetPanel builds nothing and finds only an open panel, so the closing calls that go through it do
 * nothing otherwise.
 */
#include "RUV/ContextualControlLauncher.h"
#include <memory>
#include "RUV/ScoreContextualControlsView.h"
#include "RUV/TransitionsContextualControlsView.h"

namespace RUV {

namespace {

constexpr std::int32_t kTransitionsPanel = 1;
constexpr std::int32_t kScorePanel = 4;

struct LauncherState {
    std::vector<ContextualControlLauncher::Launch> launches;
    std::string lastAnswer;
    std::unique_ptr<ZAF::ScreenOverlay> transitions;
    std::unique_ptr<ZAF::ScreenOverlay> score;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

// The flag must fit the slot passed in: it picks the class of view built when the slot is empty.
// The cast is unchecked and relies on the slots being filled only here.
ContextualControlsView& PanelOf(std::unique_ptr<ZAF::ScreenOverlay>& overlay, bool score) {
    if (!overlay)
        overlay = score ? ContextualControlsView::MakeOverlay<ScoreContextualControlsView>()
                        : ContextualControlsView::MakeOverlay<TransitionsContextualControlsView>();
    return static_cast<ContextualControlsView&>(overlay->View());
}

bool Answer(bool opened) {
    State().lastAnswer = opened ? "opened" : "not available";
    return opened;
}

// One panel at a time: opening one closes the other.
bool Open(bool score, const ContextualControlLauncher::Launch& launch) {
    LauncherState& state = State();
    // Recorded before the panel is tried, so a launch that fails is in the list as well.
    state.launches.push_back(launch);
    // Builds the other overlay if it is not there yet, so after one launch both exist and only
    // IsOpen tells which one shows.
    PanelOf(score ? state.transitions : state.score, !score).ClosePanel();
    ContextualControlsView& panel = PanelOf(score ? state.score : state.transitions, score);
    panel.ClosePanel();
    return Answer(panel.Open(launch.item, launch.screenPoint));
}

}  // namespace

bool ContextualControlLauncher::LaunchTransitionsContextualControl(
    ZAF::Commander* target, const ZAF::Point& screenPoint, const qorcore::classref::InterfaceRef<TK::ITransitionTrackItem>& transition) {
    return Open(false, {Kind::Transitions, target, screenPoint, qorcore::classref::InterfaceRef<TK::ITrackItem>(transition), false});
}

bool ContextualControlLauncher::LaunchScoreContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag) {
    return Open(true, {Kind::Score, target, screenPoint, item, flag});
}

bool ContextualControlLauncher::LaunchRemixContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag) {
    // Panels already open stay open, as this launch does not go through Open.
    State().launches.push_back({Kind::Remix, target, screenPoint, item, flag});
    return Answer(false);
}

// Null for an unknown type, for an overlay not yet built and for one that is closed.
ContextualControlsView* ContextualControlLauncher::GetPanel(std::int32_t type) {
    LauncherState& state = State();
    std::unique_ptr<ZAF::ScreenOverlay>* overlay = type == kTransitionsPanel ? &state.transitions
                                                   : type == kScorePanel      ? &state.score
                                                                              : nullptr;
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
    for (const std::int32_t type : {kTransitionsPanel, kScorePanel})
        if (ContextualControlsView* panel = GetPanel(type)) panel->ClosePanel();
}

// Refers to the live list, which the next launch extends and Reset empties; copy it to keep it.
const std::vector<ContextualControlLauncher::Launch>& ContextualControlLauncher::GetLaunches() { return State().launches; }
const std::string& ContextualControlLauncher::GetLastAnswer() { return State().lastAnswer; }

// Drops the overlays, so a pointer from GetPanel must not be kept past this call; the next
// transitions or score launch builds new ones.
void ContextualControlLauncher::Reset() {
    LauncherState& state = State();
    state.launches.clear();
    state.lastAnswer.clear();
    state.transitions.reset();
    state.score.reset();
}

}  // namespace RUV
