#pragma once
#include <string>
#include <vector>

#include "ScriptReader.h"
#include "SdlCursors.h"

namespace timelinehost {

class PanelHost;
class SdlWindow;

// Shows the panel in the real window.
class WindowRunner {
public:
    WindowRunner(SdlWindow& window, PanelHost& panel);
    // The user's session: events from the window go to the panel, the UI loop runs on the real
    // clock (posted work, due timers, idle), and the window shows the panel's surface, until
    // the user closes the window.
    void RunInteractive();
    // Replays a script on the test clock, showing the panel after every line; the user's
    // input is ignored meanwhile, so the replay stays exact. Returns early when the user
    // closes the window.
    void RunScript(ScriptReader& script);

private:
    void Present();
    // One turn of the interactive loop; false once the window is closed.
    bool Step();
    bool mClosed = false;
    SdlWindow& mWindow;
    PanelHost& mPanel;
    SdlCursors mCursors;
};

}  // namespace timelinehost
