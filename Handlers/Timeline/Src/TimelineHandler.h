#pragma once
#include <cstdint>
#include <string>
#include "ORV/IORVView.h"
#include "qorcore/classref/Unknown.h"

namespace Vantrel {

class TimelineView;

// The timeline panel as the workspace sees it: counted through its ORV::IORVView, deleted
// when its last reference goes. It has no window yet, so the workspace calls that need one
// answer the interface's defaults.
class TimelineHandler : public qorcore::classref::RefCounted<ORV::IORVView> {
public:
    explicit TimelineHandler(ZAF::WindowImpl* parent = nullptr);

    // ORV::IORVView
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

    // The panel's mode (1: audio), snapping switch and command-target override.
    bool IsAudioMode() const noexcept { return mTimelineMode == 1; }
    void SetTimelineMode(std::int32_t mode) { mTimelineMode = mode; }
    void ToggleSnapping() { mSnapping = !mSnapping; }
    bool GetSnappingState() const noexcept { return mSnapping; }
    void SetCommandTarget(TimelineView* view) { mCommandTargetOverride = view; }
    TimelineView* GetCommandTargetOverride() const noexcept { return mCommandTargetOverride; }

protected:
    ~TimelineHandler() override;

private:
    std::int32_t mTimelineMode = 0;
    bool mSnapping = false;
    TimelineView* mCommandTargetOverride = nullptr;
};

}  // namespace Vantrel
