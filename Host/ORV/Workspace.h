#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "HostExport.h"
#include "LD/StepTarget.h"
#include "ORV/IORVView.h"
#include "ORV/ToolsTip.h"
#include "ZAF/Command.h"
#include "ZAF/Commander.h"
#include "ZAF/Rect.h"
#include "qorcore/classref/GUID.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"

namespace RUV {
class SceneView;
}

namespace ORV {

// The workspace: it creates views through the class factory, gives each a top-level window,
// and drives them through IORVView. It is the super-commander of its views, so the commands
// they do not take reach it (and end there). It listens on "orv.workspace" for views that
// closed and for the timeline's mode switches, and hands the guided workflow's steps to its
// views.
class HOST_API Workspace : public ZAF::Commander, public qorcore::messaging::Listener, public LD::StepTarget {
public:
    Workspace();
    // Destroys the windows of the views still open and releases them.
    ~Workspace() override;

    // A new view of the class, its super-commander set to the workspace, held by the workspace.
    // Empty when the class is unknown or the view cannot be made; LastError tells why.
    qorcore::classref::InterfaceRef<IORVView> CreateView(const qorcore::classref::GUID& classID,
                                                         const std::wstring& viewID);
    // Creates the view's window as a top-level window named name, shown, at bounds (screen
    // coordinates); an empty bounds takes the view's preferred size at (0, 0).
    bool OpenView(const qorcore::classref::InterfaceRef<IORVView>& view, const ZAF::Rect& bounds = {},
                  const std::string& name = "Timeline");
    // Resizes the view's window.
    bool SizeView(const qorcore::classref::InterfaceRef<IORVView>& view, const ZAF::Size& size);
    // Shows or hides the view's window, then tells the view (IORVView's window Show).
    bool ShowView(const qorcore::classref::InterfaceRef<IORVView>& view, bool show);
    // The user closes the view: its window's OnClose.
    bool CloseView(const qorcore::classref::InterfaceRef<IORVView>& view);
    // Destroys the view's window (when it has one) and releases the workspace's reference.
    void DestroyView(const qorcore::classref::InterfaceRef<IORVView>& view);
    // Paints the view's window and writes it to a PNG file.
    bool WriteScreenshot(const qorcore::classref::InterfaceRef<IORVView>& view, const std::string& path);

    // The views the workspace holds, in creation order.
    std::vector<qorcore::classref::InterfaceRef<IORVView>> GetViews() const;
    const std::string& LastError() const noexcept { return mLastError; }
    // The mode the timeline last announced (0 normal, 1 audio) and how many switches it announced.
    std::uint8_t GetTimelineMode() const noexcept { return mTimelineMode; }
    unsigned GetTimelineModeSwitchCount() const noexcept { return mModeSwitches; }
    // The commands that reached the workspace because no view took them, in order.
    const std::vector<ZAF::CommandID>& GetUnhandledCommands() const noexcept { return mUnhandled; }
    // The tips of the tools the workspace was asked to show.
    ToolsTipRecorder& GetToolsTips() noexcept { return mToolsTips; }

    // The end of the command chain: the host's own in and out point commands for the active
    // sequence at its playhead ('SSMI', 'SSMO' and the clearing ones); nothing else.
    bool ObeyCommand(const ZAF::Command& command) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;
    // The guided workflow's steps go to every view the workspace holds.
    void LodestepStepBegins(std::uint32_t stepID) override;
    void LodestepStepDone(std::uint32_t stepID, std::uint32_t completion) override;

private:
    bool ObeyInOutCommand(ZAF::CommandID id);
    struct Entry {
        qorcore::classref::InterfaceRef<IORVView> view;
        std::wstring viewID;
    };
    Entry* Find(const qorcore::classref::InterfaceRef<IORVView>& view);

    std::vector<Entry> mViews;
    std::string mLastError;
    std::uint8_t mTimelineMode = 0;
    unsigned mModeSwitches = 0;
    std::vector<ZAF::CommandID> mUnhandled;
    ToolsTipRecorder mToolsTips;
    // The scene view shown over the timeline's window while it is switched to it.
    std::unique_ptr<RUV::SceneView> mSceneView;

public:
    RUV::SceneView* GetSceneView() const noexcept { return mSceneView.get(); }
};

}  // namespace ORV
