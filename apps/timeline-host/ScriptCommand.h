#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace timelinehost {

// One line of an input script, read and checked (see ScriptParser for the line format).
struct ScriptCommand {
    enum class Kind {
        MouseDown,      // left button down at (x, y)
        MouseMove,      // pointer moves to (x, y), with whatever buttons are held
        MouseUp,        // left button up at (x, y)
        Click,          // left button down and up at (x, y)
        DoubleClick,    // a click, then the second press (a double click) and its release
        RightDown,
        RightUp,
        Wheel,          // vertical wheel steps (amount) at (x, y)
        HorizontalWheel,
        Pinch,          // pinch with a magnification at (x, y)
        KeyDown,
        KeyUp,
        Key,            // key down and up
        Command,        // a command by id
        Tool,           // selects a tool by id
        Undo,           // takes back the newest step of the undo journal
        Redo,
        Advance,        // moves the test clock forward by ms
        Resize,         // resizes the panel to (width, height)
        Screenshot,     // writes the panel as PNG to path
        Menu,           // the answer (text) to the menu that the line before opens
        Answer,         // queues the answer (amount: the box's result) of the next message box
        Type,           // types text into the view that has the keyboard focus
        ExpectSelection,  // the sequence's selection must be the items named in words
        DragFile,       // a file (path) dragged in from outside at (x, y)
        DragTransition, // a transition (text: its name) dragged in at (x, y)
        DragEffect,     // an effect (text: its name) dragged in at (x, y)
        Drop,           // the drag in progress dropped at (x, y)
        MediaImport,    // imports a file (path) into the project's media list and chooses it
        MediaSelect,    // chooses the media (text: its name) in the media list
        WorkflowStart,  // a guided workflow (text: its name, steps: its step ids) starts
        WorkflowNext,   // the workflow's Next
        WorkflowCancel, // the workflow is cancelled
        ExpectWorkflowDone,  // the workflow's step id must have been done
        TitleDuration,  // the title editor's duration (amount: whole seconds) for the selected title
        Control,        // a click on a button (text) of the open transitions, score or remix panel, amount times
    };

    Kind kind = Kind::MouseMove;
    int line = 0;                   // 1-based line in the script file
    int x = 0;
    int y = 0;
    std::uint8_t modifiers = 0;     // 0x02 Shift, 0x04 Ctrl, 0x10 Alt
    int amount = 0;                 // wheel steps, positive away from the user
    double magnification = 0.0;           // pinch magnification, positive zooms in
    std::uint32_t id = 0;           // command id, tool id or key code
    std::uint32_t ms = 0;
    int width = 0;
    int height = 0;
    std::string path;               // screenshot file
    std::string text;               // the key's name as written; a menu answer; typed text
    std::vector<std::string> words; // item names of an expectation; a dialog answer's values
    int meaning = 0;                // an answer: 1 yes or ok, -1 no or cancel, 0 a result or button
    bool doNotShow = false;         // an answer that ticks the box's do-not-show-again box
    std::vector<std::uint32_t> steps;  // a workflow's step ids
};

}  // namespace timelinehost
