#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PanelInput.h"

namespace timelinehost {

// What a script drives besides raw input: commands, tools, the test clock and screenshots.
class ScriptTarget : public PanelInput {
public:
    // Sends a command along the command chain from the target, as a menu or shortcut does.
    // Throws HostError when the command is disabled or no view carries it out.
    virtual void Command(std::uint32_t id) = 0;
    virtual void SelectTool(std::uint32_t toolId) = 0;
    // Takes back or redoes the newest step of the project's undo journal, as the host's Edit
    // menu does. Throws HostError when there is nothing to undo or redo.
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Moves the UI loop's clock forward, firing the timers that fall due.
    virtual void Advance(std::uint32_t ms) = 0;
    // Throws HostError when the file cannot be written.
    virtual void Screenshot(const std::string& path) = 0;
    // The items of the active sequence's selection, each as TRACK:NAME (V1:Walk, A2:Birdsong;
    // the track numbered from 1 as its header shows it), sorted.
    virtual std::vector<std::string> SelectedItemNames() const = 0;
    // A drag from outside the panel enters at the point: files, a transition or an effect by
    // name. The pointer's moves then drag it; Drop ends it (HostError when no view takes it).
    enum class DragKind { Files, Transition, Effect };
    virtual void DragEnter(DragKind kind, const std::string& what, int x, int y, std::uint8_t modifiers) = 0;
    virtual void Drop(int x, int y, std::uint8_t modifiers) = 0;
    // The media list: imports a file into the project and chooses it, or chooses the project's
    // media of a name; what replacing from the media window offers. Throw HostError with the reason.
    virtual void MediaImport(const std::string& path) = 0;
    virtual void MediaSelect(const std::string& name) = 0;
    // Runs the work the last step queued and repaints, as the real loop does between events.
    virtual void Settle() = 0;
};

}  // namespace timelinehost
