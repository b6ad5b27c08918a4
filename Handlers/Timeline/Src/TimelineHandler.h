#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "ORV/IORVView.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ProjectSettings.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

class MasterVolumeView;
class TimelineView;

// The project the editing model reports as current, or an empty reference.
qorcore::classref::InterfaceRef<TK::IProject> GetCurrentProject();

// The timeline panel: one top-level window, created through the class factory and driven by
// the workspace through ORV::IORVView. It owns the timeline view that fills it and, in the
// audio mode, the master volume view at its right; it keeps the mode, the tool, the snapping
// switch and the current sequence across timeline views, and routes the commands and messages
// that reach it while no view has the focus.
class TimelineHandler : public ZAF::WindowImpl, public ORV::IORVView, public qorcore::messaging::Listener {
public:
    // Timeline modes.
    static constexpr std::uint8_t kMode_Normal = 0;
    static constexpr std::uint8_t kMode_Audio = 1;

    // Throws qorcore::classref::NullInterfaceException when there is no current project or it
    // has no property set.
    explicit TimelineHandler(ZAF::SubView* parent = nullptr);
    ~TimelineHandler() override;

    // ---- the window part
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;
    void Show(bool show = true) override;
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetSizeSelf(const ZAF::Size& size) override;
    bool MouseWheelSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) override;
    bool HorizontalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) override;
    void OnClose() override;
    void EraseBackgroundSelf(ZAF::DC& dc) override;
    bool WantsPanEvents() override;

    // ---- Unknown and ORV::IORVView
    std::uint32_t AddRef() const noexcept override;
    std::uint32_t Release() const noexcept override;
    std::uint32_t RefCount() const noexcept override;
    // Answers ORV::IORVView (and the identity) only; null for any other interface.
    void* QueryInterfaceRaw(const qorcore::classref::GUID& iid) noexcept override;
    // The query with its result code: 0 and the interface, or 0xA00A0001 and null.
    std::uint32_t QueryInterface(const qorcore::classref::GUID& iid, void** out) noexcept;
    qorcore::classref::Unknown* CanonicalUnknown() noexcept override;
    void SetSuperCommander(ZAF::Commander* commander) override;
    ZAF::WindowImpl* GetWindow() noexcept override;
    bool IsFloating() const override;
    void OnWorkspaceActivated() override;
    ORV::ViewSize GetPreferredSize() const override;
    std::int32_t GetHelpTopic(std::wstring& topic) const override;
    void GetViewContext(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& context) const override;
    std::int32_t GetViewTitle(std::wstring& title) const override;
    void OnLodestepStep(std::int32_t stepID, std::int32_t value1, std::int32_t value2) override;
    void OnLodestepStepDone(std::int32_t stepID, std::int32_t value1, std::int32_t value2) override;
    void OnLodestepArrow(std::int32_t stepID) override;
    void OnWorkspaceLayoutChanged() override;

    // ---- the listener part
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

    // ---- the panel's own operations
    // A counted reference to the panel's identity, one reference added.
    virtual qorcore::classref::InterfaceRef<qorcore::classref::Unknown> GetInterfaceRef();
    virtual void ToggleSnapping();
    // Throws qorcore::classref::NullInterfaceException without a current project.
    virtual TK::ProjectSettings GetProjectSettings();
    virtual std::string GetShortcutContextNameCopy();
    // "timeline"
    virtual const std::string& GetShortcutContextName();

    bool IsAudioMode() const noexcept { return mTimelineMode == kMode_Audio; }
    // The view that takes the routed commands while set (a drag over it); null clears it.
    void SetCommandTarget(TimelineView* view) noexcept { mCommandTargetOverride = view; }

    bool HandleViewCommand(const ZAF::Command& command);
    void SetTool(std::uint32_t toolID);
    void SetSnappingState(bool snapping);
    void BroadcastSnappingState();
    void OnSequenceOpened(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void OnSequenceActivated(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void OnSequenceClosed(const qorcore::classref::InterfaceRef<TK::ISequence>& inSequence);
    void OnLocateSubClip(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                         const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
    // Switches between the normal (0) and the audio (1) mode. Answers false when the switch
    // was refused (the panel then stays in its old mode, whole).
    bool SwitchTimelineMode(std::uint8_t mode);

    // ---- state, for the panel's views
    std::uint8_t GetTimelineMode() const noexcept { return mTimelineMode; }
    std::uint32_t GetCurrentTool() const noexcept { return mCurrentTool; }
    bool GetSnappingState() const noexcept { return mSnapping; }
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetCurrentSequence() const noexcept { return mCurrentSequence; }
    const std::vector<qorcore::classref::InterfaceRef<TK::ISequence>>& GetKnownSequences() const noexcept {
        return mKnownSequences;
    }
    TimelineView* GetCurrentTimelineView() const noexcept { return mTimelineView.get(); }
    MasterVolumeView* GetMasterVolumeView() const noexcept { return mMasterVolumeView.get(); }
    const std::vector<TimelineView*>& GetTimelineViews() const noexcept { return mTimelineViews; }
    // The command target: the override, else the newest timeline view, else null.
    TimelineView* GetCommandTarget() const noexcept;
    const qorcore::messaging::StationName& GetOwnStation() const noexcept { return mOwnStation; }
    // The newest panel's station, on which the track areas exchange their drag-group messages.
    static qorcore::messaging::StationName GetPanelStation();
    // The master volume view's width: 90 design pixels, scaled and truncated.
    static int GetMasterVolumeWidth();
    // The master volume strip's width for the bound sequence's master track.
    int MasterStripWidth() const;
    // Where keys and commands start when no view has the focus: the track area of the command
    // target (or the view itself before it has one).
    ZAF::SubView* KeyboardHome() const;

private:
    enum class Variant { kWindowCreation, kModeSwitch };
    void ReadSnappingFromProject();
    void CreateTimelineViewForMode(const ZAF::Rect& rect, Variant variant,
                                   const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void CreateMasterVolumeView();
    void DeleteTimelineView();
    void DeleteMasterVolumeView();
    void StopPlayersAndWait();
    void LeaveSequenceStation(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

    mutable std::atomic<std::uint32_t> mRefCount{0};
    std::uint8_t mTimelineMode = kMode_Normal;
    std::vector<TimelineView*> mTimelineViews;  // the newest last; at most the current view
    bool mShuttingDown = false;
    std::uint32_t mCurrentTool = 100;
    bool mSnapping = true;
    qorcore::classref::InterfaceRef<TK::ISequence> mCurrentSequence;
    TimelineView* mCommandTargetOverride = nullptr;
    std::vector<qorcore::classref::InterfaceRef<TK::ISequence>> mKnownSequences;
    std::unique_ptr<TimelineView> mTimelineView;
    std::unique_ptr<MasterVolumeView> mMasterVolumeView;
    qorcore::messaging::StationName mOwnStation;
    // This panel's drag-group station (the process-wide one names the newest panel's).
    qorcore::messaging::StationName mPanelStation;
    // The sequence stations this panel joined.
    std::vector<qorcore::messaging::StationName> mSequenceStations;
};

}  // namespace Vantrel
