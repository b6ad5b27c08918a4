#include "PanelHost.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "HostError.h"
#include "KeyMap.h"
#include "KeyNames.h"
#include "QV/ActiveProject.h"
#include "TK/UndoJournal.h"
#include "ORV/ClassIDs.h"
#include "ORV/ORVMessages.h"
#include "QV/ActiveProject.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITransitionTrackItem.h"
#include "LD/LodestepManager.h"
#include "RUV/ContextualControlLauncher.h"
#include "ZAF/ActiveView.h"
#include "ZAF/Command.h"
#include "ZAF/DataObject.h"
#include "ZAF/Commander.h"
#include "ZAF/DCSurface.h"
#include "RUV/FilterRegistry.h"
#include "YM/TransitionFactory.h"
#include "YM/TransitionModule.h"
#include "ZAF/EventInjector.h"
#include "qorcore/utility/Utf16String.h"
#include "ZAF/StatusBar.h"
#include "ZAF/SubView.h"
#include "ZAF/ToolMessaging.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

namespace timelinehost {

namespace {

ZAF::MouseButtons ButtonFlag(PanelInput::Button button) {
    return button == PanelInput::Button::Right ? ZAF::kMouseButtonRight : ZAF::kMouseButtonLeft;
}

// The tool palette's message for a tool id; false for a tool it has no message for.
bool BroadcastToolSelected(std::uint32_t toolId) {
    namespace tm = ZAF::ToolMessaging;
    const qorcore::messaging::StationName station(tm::kStation_Tool);
    auto send = [&](const qorcore::messaging::Message& m) {
        qorcore::messaging::BroadcastMessage(station, m);
        return true;
    };
    switch (toolId) {
        case 100: return send(tm::PointerToolSelectedMessage{});
        case 140: return send(tm::RateStretchToolSelectedMessage{});
        case 200: return send(tm::TrackSelectForwardToolSelectedMessage{});
        case 300: return send(tm::RollToolSelectedMessage{});
        case 400: return send(tm::RippleToolSelectedMessage{});
        case 500: return send(tm::SlipToolSelectedMessage{});
        case 600: return send(tm::SlideToolSelectedMessage{});
        case 700: return send(tm::RazorToolSelectedMessage{});
        case 800: return send(tm::ZoomToolSelectedMessage{});
        case 900: return send(tm::HandToolSelectedMessage{});
        case 1100: return send(tm::PenToolSelectedMessage{});
        default: return false;
    }
}

// The open project's undo journal; null without a project.
TK::UndoJournal* ProjectJournal() {
    auto project = QV::GetProject();
    return project ? &project->GetUndoJournal() : nullptr;
}

}  // namespace

PanelHost::PanelHost(int width, int height) {
    // Each step's begin and done of a guided workflow is printed as it happens.
    if (LD::LodestepManager* workflow = LD::LodestepManager::Instance()) {
        workflow->SetObserver([](const LD::LodestepManager::Event& e) {
            using Kind = LD::LodestepManager::Event::Kind;
            if (e.kind == Kind::kBegin) {
                std::printf("workflow step %u begins\n", e.step);
            } else {
                static const char* const kHow[] = {"by its action", "by Next", "cancelled"};
                std::printf("workflow step %u done %s%s\n", e.step, e.completion < 3 ? kHow[e.completion] : "",
                            e.fromMessage ? (e.posted ? " (posted)" : " (broadcast)") : "");
            }
            std::fflush(stdout);
        });
    }
    mPanel = mWorkspace.CreateView(ORV::kTimelineClassID, ORV::kTimelineViewID);
    if (!mPanel) throw HostError("cannot create the timeline panel: " + mWorkspace.LastError());
    if (!mWorkspace.OpenView(mPanel, ZAF::Rect::FromXYWH(0, 0, width, height))) {
        throw HostError("cannot create the timeline panel's window");
    }
    // Shown as the workspace shows a view it brings up: the panel lays its views out on first show.
    mWorkspace.ShowView(mPanel, true);
    mWindow = mPanel->GetWindow();
    // The media list answers at the top of the window's command chain.
    ZAF::Commander* top = mWindow;
    while (ZAF::Commander* up = top->GetSuperCommander()) top = up;
    top->SetSuperCommander(&mMedia);
    mWindow->SetFocus();
    Settle();
    // The panel opens with the keyboard focus in its middle, on the track rows, as after a click.
    const ZAF::Size size = mWindow->GetSize();
    FocusViewAt(ZAF::Point{size.width / 2, size.height / 2});
}

void PanelHost::FocusViewAt(const ZAF::Point& p) {
    ZAF::SubView* view = ZAF::EventInjector::ViewAt(mWindow->ClientToScreen(p));
    if (view && !view->HasFocus()) view->SetFocus();
}

PanelHost::~PanelHost() {
    // A workflow still running ends with the panel, its windows with it.
    if (LD::LodestepManager* workflow = LD::LodestepManager::Instance()) {
        workflow->SetObserver(nullptr);
        workflow->Reset();
    }
    // The pop-up panels close with the panel.
    RUV::ContextualControlLauncher::Reset();
    // Closing does not wait for the media still queued (frames and waveforms for a paint that
    // will not come): the panel is taken down at once and drops them.
    mWorkspace.DestroyView(mPanel);
    mPanel.Reset();
    qorcore::loop::UILoop::Instance().RunUntilIdle();
}

ZAF::SubView& PanelHost::Window() const { return *mWindow; }

std::shared_ptr<ZAF::DCSurface> PanelHost::PaintedSurface() {
    mWindow->Update();
    return mWindow->GetWindowSurface();
}

void PanelHost::MouseDown(int x, int y, Button button, std::uint8_t modifiers, int clicks) {
    // As a window system does, a press gives the keyboard focus to the view under it, so keys
    // and commands start there and go up its chain.
    FocusViewAt(ZAF::Point{x, y});
    if (clicks >= 2) ZAF::EventInjector::DoubleClick(*mWindow, ZAF::Point{x, y}, ButtonFlag(button), modifiers);
    else ZAF::EventInjector::MouseDown(*mWindow, ZAF::Point{x, y}, ButtonFlag(button), modifiers);
}

void PanelHost::MouseMove(int x, int y, std::uint8_t modifiers) {
    // While something is dragged in from outside, the pointer drags it.
    if (ZAF::EventInjector::IsDragging()) {
        ZAF::EventInjector::DragOverAt(mWindow->ClientToScreen(ZAF::Point{x, y}), modifiers);
        return;
    }
    ZAF::EventInjector::MouseMove(*mWindow, ZAF::Point{x, y}, modifiers);
}

void PanelHost::MouseUp(int x, int y, Button button, std::uint8_t modifiers) {
    ZAF::EventInjector::MouseUp(*mWindow, ZAF::Point{x, y}, ButtonFlag(button), modifiers);
}

// The framework's horizontal scroll counts steps towards earlier times (the content moves
// right), as a wheel turned away from the user does with Shift.
void PanelHost::Wheel(int x, int y, int steps, std::uint8_t modifiers) {
    if (modifiers & ZAF::kModifierShift) ZAF::EventInjector::HorizontalWheel(*mWindow, ZAF::Point{x, y}, steps, modifiers);
    else ZAF::EventInjector::Wheel(*mWindow, ZAF::Point{x, y}, steps, modifiers);
}

// A wheel or gesture to the right moves later in time, as the scroll bar's thumb moved right.
void PanelHost::HorizontalWheel(int x, int y, int steps, std::uint8_t modifiers) {
    ZAF::EventInjector::HorizontalWheel(*mWindow, ZAF::Point{x, y}, -steps, modifiers);
}

void PanelHost::Pinch(int x, int y, double magnification, std::uint8_t modifiers) {
    ZAF::EventInjector::Pinch(*mWindow, ZAF::Point{x, y}, static_cast<float>(magnification), modifiers);
}

void PanelHost::KeyDown(std::uint32_t keyCode, std::uint8_t modifiers) {
    if (ZAF::EventInjector::KeyDown(keyCode, modifiers)) return;
    // A guided workflow that keeps input from the focused view keeps its keys from the keymap too.
    if (!ZAF::ActiveView::AcceptsInput(ZAF::SubView::GetFocus())) return;
    ObeyKeyBinding(keyCode, modifiers);
}

bool PanelHost::ObeyKeyBinding(std::uint32_t keyCode, std::uint8_t modifiers) {
    const KeyBinding* binding = KeyMap::Find(keyCode, modifiers);
    if (!binding) return false;
    TK::UndoJournal* journal = ProjectJournal();
    switch (binding->action) {
        case KeyBinding::Action::Undo:
            if (journal) journal->Undo();
            break;
        case KeyBinding::Action::Redo:
            if (journal) journal->Redo();
            break;
        case KeyBinding::Action::Command:
            // A disabled command does nothing, as a menu item that is greyed out.
            SendCommand(binding->command);
            break;
        case KeyBinding::Action::Tool:
            SelectTool(binding->command);
            break;
        case KeyBinding::Action::MediaList:
            mMedia.ShowList(*mWindow);
            break;
    }
    return true;
}

void PanelHost::KeyUp(std::uint32_t keyCode, std::uint8_t modifiers) { ZAF::EventInjector::KeyUp(keyCode, modifiers); }

void PanelHost::TextInput(const std::string& text) {
    ZAF::EventInjector::TextInput(qorcore::utility::Utf8ToUtf16(text));
}

void PanelHost::Resize(int width, int height) { mWorkspace.SizeView(mPanel, ZAF::Size{width, height}); }

PanelHost::CommandResult PanelHost::SendCommand(std::uint32_t id) {
    ZAF::Commander* target = ZAF::Commander::GetTarget();
    if (!target) target = mWindow;
    bool enabled = false, checked = false;
    ZAF::MenuMark mark = ZAF::MenuMark::kNone;
    std::wstring text;
    // A command that the chain knows and reports disabled is not sent, as a menu would not
    // offer it.
    if (target->DispatchFindCommandStatus(id, enabled, checked, mark, text) && !enabled) return CommandResult::Blocked;
    // The workspace ends the chain and takes nothing: false means no view carried it out.
    return target->DispatchCommand(ZAF::Command(id)) ? CommandResult::Done : CommandResult::Unhandled;
}

void PanelHost::Command(std::uint32_t id) {
    switch (SendCommand(id)) {
        case CommandResult::Done:
            return;
        case CommandResult::Blocked:
            throw HostError("command " + KeyNames::CommandText(id) + " is disabled");
        case CommandResult::Unhandled:
            throw HostError("no view carried out command " + KeyNames::CommandText(id));
    }
}

void PanelHost::Undo() {
    TK::UndoJournal* journal = ProjectJournal();
    if (!journal || !journal->CanUndo()) throw HostError("there is nothing to undo");
    journal->Undo();
}

void PanelHost::Redo() {
    TK::UndoJournal* journal = ProjectJournal();
    if (!journal || !journal->CanRedo()) throw HostError("there is nothing to redo");
    journal->Redo();
}

void PanelHost::SelectTool(std::uint32_t toolId) {
    if (!BroadcastToolSelected(toolId)) throw HostError("no tool palette message selects tool " + std::to_string(toolId));
}

void PanelHost::Advance(std::uint32_t ms) { qorcore::loop::UILoop::Instance().Advance(ms); }

void PanelHost::Screenshot(const std::string& path) {
    Settle();
    if (!mWorkspace.WriteScreenshot(mPanel, path)) throw HostError("cannot write the screenshot '" + path + "'");
}

std::vector<std::string> PanelHost::SelectedItemNames() const {
    std::vector<std::string> names;
    const qorcore::classref::InterfaceRef<TK::ISequence> sequence = QV::GetActiveSequence();
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> selection(sequence ? sequence->GetSelection()
                                                                                  : qorcore::classref::InterfaceRef<TK::ITrackItemSelection>{});
    if (!selection) return names;
    for (const auto& item : selection->GetItems()) {
        std::u16string name;
        if (const qorcore::classref::InterfaceRef<TK::IClipTrackItem> clip(item); clip && clip->GetChildClip())
            name = clip->GetChildClip()->GetName();
        else if (const qorcore::classref::InterfaceRef<TK::ITransitionTrackItem> transition(item); transition)
            name = transition->GetTransitionName();
        const char track = item->GetMediaType() == TK::kMediaType_Video ? 'V' : 'A';
        names.push_back(track + std::to_string(item->GetTrackIndex() + 1) + ":" + qorcore::utility::Utf16ToUtf8(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void PanelHost::DragEnter(DragKind kind, const std::string& what, int x, int y, std::uint8_t modifiers) {
    auto data = std::make_shared<ZAF::DataObject>();
    switch (kind) {
        case DragKind::Files: {
            std::error_code error;
            const std::filesystem::path path = std::filesystem::absolute(std::filesystem::u8path(what), error);
            if (error) throw HostError("cannot drag '" + what + "': " + error.message());
            data->Set(ZAF::kDataTypeName_Files, std::vector<std::string>{path.string()});
            break;
        }
        case DragKind::Transition: {
            // A transition of the host's effect library, known by its name: its audio ones by
            // theirs, any other name is a video transition.
            const Utf16String name = qorcore::utility::Utf8ToUtf16(what);
            data->Set(ZAF::kDataTypeName_Transition,
                      ZAF::TransitionDragRecord{
                          qorcore::classref::InterfaceRef<qorcore::classref::Unknown>(YM::TransitionModule::Create(name)),
                          YM::IsAudioTransitionName(name) ? TK::kMediaType_Audio : TK::kMediaType_Video});
            break;
        }
        case DragKind::Effect: {
            // An effect, a preset or a movie look of the host's library, by name.
            const RUV::FilterRegistry& library = RUV::FilterRegistry::Instance();
            if (const auto module = library.FindFilter(what)) {
                data->Set(ZAF::kDataTypeName_FilterVector, std::vector{module});
            } else if (const auto preset = library.FindPreset(what)) {
                data->Set(ZAF::kDataTypeName_FilterPresetVector, std::vector{preset});
            } else if (const RUV::FilterPresetList look = library.FindMovieLook(what); !look.empty()) {
                data->Set(ZAF::kDataTypeName_MovieLooksFilterPreset, look);
                data->Set(ZAF::kDataTypeName_MovieLooksFilterName, qorcore::utility::Utf8ToUtf16(what));
            } else {
                throw HostError("there is no effect, preset or movie look named '" + what + "'");
            }
            break;
        }
    }
    ZAF::EventInjector::DragEnterAt(mWindow->ClientToScreen(ZAF::Point{x, y}), data, modifiers);
}

void PanelHost::Drop(int x, int y, std::uint8_t modifiers) {
    if (!ZAF::EventInjector::IsDragging()) throw HostError("nothing is being dragged");
    if (!ZAF::EventInjector::DropAt(mWindow->ClientToScreen(ZAF::Point{x, y}), modifiers)) {
        // The panel says why in its status text.
        const std::string why = qorcore::utility::Utf16ToUtf8(ZAF::StatusBar::GetText());
        throw HostError("the drop at " + std::to_string(x) + " " + std::to_string(y) + " was refused" +
                        (why.empty() ? std::string() : ": " + why));
    }
}

void PanelHost::DropFiles(int x, int y, const std::vector<std::string>& files, std::uint8_t modifiers) {
    if (files.empty()) return;
    auto data = std::make_shared<ZAF::DataObject>();
    data->Set(ZAF::kDataTypeName_Files, files);
    const ZAF::Point screen = mWindow->ClientToScreen(ZAF::Point{x, y});
    ZAF::EventInjector::DragEnterAt(screen, data, modifiers);
    ZAF::EventInjector::DropAt(screen, modifiers);
}

void PanelHost::MediaImport(const std::string& path) { mMedia.Import(path); }

void PanelHost::MediaSelect(const std::string& name) { mMedia.Select(name); }

void PanelHost::Settle() {
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    ZAF::SubView::UpdateAllWindows();
}

}  // namespace timelinehost
