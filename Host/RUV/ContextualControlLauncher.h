#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/ITrackItem.h"
#include "TK/ITransitionTrackItem.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"

namespace ZAF {
class Commander;
class SubView;
}  // namespace ZAF

namespace RUV {

class ContextualControlsView;

// The small pop-up controls that open beside an item of the timeline: the transitions panel
// (a transition's duration) and the score panel (a score's length), views drawn over the
// panels (RUV/ContextualControlsView.h). This host has no remix control: that launch is
// answered false, "not available". Every launch is recorded, with its answer.
class HOST_API ContextualControlLauncher {
public:
    enum class Kind { Transitions, Score, Remix };
    struct Launch {
        Kind kind = Kind::Transitions;
        ZAF::Commander* target = nullptr;
        ZAF::Point screenPoint{0, 0};
        qorcore::classref::InterfaceRef<TK::ITrackItem> item;
        bool flag = false;
    };

    static bool LaunchTransitionsContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                                   const qorcore::classref::InterfaceRef<TK::ITransitionTrackItem>& transition);
    static bool LaunchScoreContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag);
    static bool LaunchRemixContextualControl(ZAF::Commander* target, const ZAF::Point& screenPoint,
                                             const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool flag);
    // The view of the open controls of a type (1 transitions, 4 score); null when none is open.
    static ZAF::SubView* GetContextualControlsView(std::int32_t type);
    // The open controls of the type keep what they show and close.
    static void SaveAndClosePanel(std::int32_t type);
    static void CloseScoreContextualControl();
    // Closes every open control (the two flags are the host's).
    static void CloseContextualControlPopups(bool first, bool second);

    // The open panel of a type (1 transitions, 4 score), null when none is open.
    static ContextualControlsView* GetPanel(std::int32_t type);

    // What was asked, in order, and the answer to the last launch ("opened", "not available").
    static const std::vector<Launch>& GetLaunches();
    static const std::string& GetLastAnswer();
    // Forgets the launches and closes the panels (tests, program exit).
    static void Reset();
};

}  // namespace RUV
