#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "MediaList.h"
#include "ORV/IORVView.h"
#include "ORV/Workspace.h"
#include "ScriptTarget.h"
#include "qorcore/classref/InterfaceRef.h"

namespace ZAF {
struct Point;
class DCSurface;
class SubView;
class WindowImpl;
}  // namespace ZAF

namespace timelinehost {

// The timeline panel as the host program holds it: the workspace creates it (through the class
// factory) on the current project and opens its window at the requested size; every input,
// command, tool choice and screenshot reaches it the way the host application delivers them
// (the UI framework's input layer, the command chain from the target, the tool palette's
// messages).
class PanelHost : public ScriptTarget {
public:
    // Needs the loaded module and an open project. Throws HostError when the panel cannot be made.
    PanelHost(int width, int height);
    ~PanelHost() override;
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;

    // The panel's top-level window: what receives input and what a screenshot shows.
    ZAF::SubView& Window() const;
    // Paints what is invalid; answers the window's surface to show.
    std::shared_ptr<ZAF::DCSurface> PaintedSurface();

    // PanelInput
    void MouseDown(int x, int y, Button button, std::uint8_t modifiers, int clicks) override;
    void MouseMove(int x, int y, std::uint8_t modifiers) override;
    void MouseUp(int x, int y, Button button, std::uint8_t modifiers) override;
    void Wheel(int x, int y, int steps, std::uint8_t modifiers) override;
    void HorizontalWheel(int x, int y, int steps, std::uint8_t modifiers) override;
    void Pinch(int x, int y, double magnification, std::uint8_t modifiers) override;
    void KeyDown(std::uint32_t keyCode, std::uint8_t modifiers) override;
    void KeyUp(std::uint32_t keyCode, std::uint8_t modifiers) override;
    void TextInput(const std::string& text) override;
    void Resize(int width, int height) override;
    void DropFiles(int x, int y, const std::vector<std::string>& files, std::uint8_t modifiers) override;
    // ScriptTarget
    void Command(std::uint32_t id) override;
    void SelectTool(std::uint32_t toolId) override;
    void Undo() override;
    void Redo() override;
    void Advance(std::uint32_t ms) override;
    void Screenshot(const std::string& path) override;
    std::vector<std::string> SelectedItemNames() const override;
    void DragEnter(DragKind kind, const std::string& what, int x, int y, std::uint8_t modifiers) override;
    void Drop(int x, int y, std::uint8_t modifiers) override;
    void Settle() override;
    void MediaImport(const std::string& path) override;
    void MediaSelect(const std::string& name) override;

private:
    void FocusViewAt(const ZAF::Point& p);
    // Carries out a key of the keymap that no view took; answers whether the key is bound.
    bool ObeyKeyBinding(std::uint32_t keyCode, std::uint8_t modifiers);
    // Sends a command down the chain; Blocked when the chain reports it disabled, Unhandled
    // when no view carried it out.
    enum class CommandResult { Done, Blocked, Unhandled };
    CommandResult SendCommand(std::uint32_t id);

    // Above the panel's window in the command chain, so it outlives the window.
    MediaList mMedia;
    ORV::Workspace mWorkspace;
    qorcore::classref::InterfaceRef<ORV::IORVView> mPanel;
    ZAF::WindowImpl* mWindow = nullptr;
};

}  // namespace timelinehost
