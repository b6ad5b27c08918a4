#pragma once
#include <string>
#include "ZAF/Command.h"

namespace Vantrel {

class EditorController;
class Notifier;
class TrackViewArea;

// The command handler of a track area; owned and deleted by the area.
class TrackViewAreaCommander {
public:
    TrackViewAreaCommander(TrackViewArea* area, EditorController* controller);
    virtual ~TrackViewAreaCommander();
    TrackViewAreaCommander(const TrackViewAreaCommander&) = delete;
    TrackViewAreaCommander& operator=(const TrackViewAreaCommander&) = delete;

    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // True when the handler handled the command; otherwise the area lets the framework answer.
    virtual bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                   std::wstring& text);
    virtual bool ObeyCommand(const ZAF::Command& command);

    // The keyframe interpolation menu (5201 to 5208) on the selected keyframes: the handler and
    // its status (nothing enabled or checked without selected keyframes).
    bool SetKeyframeInterpolation(const ZAF::Command& command);
    void GetInterpolationStatus(ZAF::CommandID id, bool& enabled, bool& checked) const;
    static bool IsInterpolationCommand(ZAF::CommandID id) { return id >= 5201 && id <= 5208; }

    TrackViewArea* GetTrackViewArea() const noexcept { return mArea; }
    EditorController* GetEditorController() const noexcept { return mController; }

private:
    TrackViewArea* mArea;
    EditorController* mController;
    Notifier* mNotifier = nullptr;
};

}  // namespace Vantrel
