#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "LD/WorkflowWindows.h"

namespace LD {

// The guided workflow library: whether a workflow runs, and its step and name.
// Nothing runs a workflow here; tests and the host program set the state.
class HOST_API LodestepManager {
public:
    // The manager, or null when the library offers none (see SetAvailable).
    static LodestepManager* Instance();
    // Whether Instance yields the manager (tests).
    static void SetAvailable(bool available);

    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    std::uint32_t GetWorkflowStepID() const { return mStep; }
    void SetWorkflowStepID(std::uint32_t step) { mStep = step; }
    const std::wstring& GetCurrentWorkflowName() const { return mName; }
    void SetCurrentWorkflowName(std::wstring name) { mName = std::move(name); }
    InfoWindow* GetInfoWindow() { return &mInfoWindow; }
    ArrowWindowImpl* GetArrowWindow() { return &mArrowWindow; }

private:
    bool mActive = false;
    std::uint32_t mStep = 0;
    std::wstring mName;
    InfoWindow mInfoWindow;
    ArrowWindowImpl mArrowWindow;
};

}  // namespace LD
