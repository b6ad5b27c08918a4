#pragma once
#include <cstdint>
#include <string>
#include "TK/ISequence.h"
#include "ZAF/Command.h"
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

class TimelineView;

// The command handler of a timeline view: enablement and execution of the view's menu,
// context-menu and shortcut commands. It answers false at once for every id that is not one
// of its own.
class TimelineViewCommander {
public:
    explicit TimelineViewCommander(TimelineView* owner);
    virtual ~TimelineViewCommander();
    TimelineViewCommander(const TimelineViewCommander&) = delete;
    TimelineViewCommander& operator=(const TimelineViewCommander&) = delete;

    virtual bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                   std::wstring& text);
    virtual bool ObeyCommand(const ZAF::Command& command);

    // Whether the zoom changed since the zoom-to-sequence command last saved it.
    void SetZoomChanged(bool changed) { mZoomChanged = changed; }
    bool GetZoomChanged() const noexcept { return mZoomChanged; }

    // Obeys the navigation command of a kind, for the view's bound sequence only: 0 'ZmIn',
    // 1 'ZmOt', 2 'ZmSq', 3 'PrTE', 4 'NeTE', 5 'StpB', 6 'StpF', 7 'GoSS', 8 'GoSE', 11 'PvEd',
    // 12 'NxEd', 13 'StB5', 14 'StF5'; other kinds do nothing.
    void HandleNavigation(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, std::int32_t kind);

    TimelineView* GetOwner() const noexcept { return mOwner; }

private:
    void ZoomIn();
    void ZoomOut();

    TimelineView* mOwner;
    bool mZoomChanged = false;
};

}  // namespace Vantrel
