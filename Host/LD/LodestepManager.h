#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "HostExport.h"
#include "LD/ArrowWindowImpl.h"
#include "LD/InfoWindow.h"
#include "LD/StepTarget.h"
#include "LD/Workflow.h"
#include "qorcore/messaging/Listener.h"

namespace LD {

// The guided workflow library: runs one workflow at a time, step by step. It listens on
// "ld.manager": an LDStepDoneMessage (broadcast, or posted to the UI thread), or an
// LDDragNDropDoneMessage that says done, completes the current step with completion 0 and
// begins the next. Next completes it with 1, Cancel with 2
// and ends the workflow. Each begin and done goes to the step targets (the workspace) and to the
// observer. While a workflow runs the framework's active views restrict input; the arrow and
// the info window are drawn over the panels.
class HOST_API LodestepManager : public qorcore::messaging::Listener {
public:
    static constexpr std::uint32_t kCompletionByAction = 0;
    static constexpr std::uint32_t kCompletionByNext = 1;
    static constexpr std::uint32_t kCompletionCancelled = 2;

    // A step's begin or done, as the observer and the record see it.
    struct Event {
        enum class Kind { kBegin, kDone };
        Kind kind = Kind::kBegin;
        std::uint32_t step = 0;
        std::uint32_t completion = 0;
        // A done that an LDStepDoneMessage brought: whether it was posted (else broadcast).
        bool fromMessage = false;
        bool posted = false;
    };

    // The manager, or null when the library offers none (see SetAvailable).
    static LodestepManager* Instance();
    // Whether Instance yields the manager (tests).
    static void SetAvailable(bool available);

    // Starts the workflow at its first step. False, and nothing changes, when a workflow runs
    // already or this one has no steps.
    bool Start(const Workflow& workflow);
    // Completes the current step with Next. False when no workflow runs.
    bool Next();
    // Begins the step before the current one again (Back). False at the first step.
    bool Back();
    // Cancels the workflow (its step is done with completion 2). False when none runs.
    bool Cancel();
    // Ends any workflow at once, telling nobody, and forgets the record (tests).
    void Reset();

    bool IsActive() const { return mActive; }
    std::uint32_t GetWorkflowStepID() const { return mStep; }
    const std::wstring& GetCurrentWorkflowName() const { return mWorkflow.name; }
    InfoWindow* GetInfoWindow() { return &mInfoWindow; }
    ArrowWindowImpl* GetArrowWindow() { return &mArrowWindow; }
    // The last value of an LDUpdateInfoPanelMessage during the current step (0 when none).
    std::uint32_t GetInfoPanelValue() const { return mInfoPanelValue; }

    // Puts the manager in a step without running a workflow (tests of one step's reaction).
    void SetActive(bool active) { mActive = active; }
    void SetWorkflowStepID(std::uint32_t step) { mStep = step; }
    void SetCurrentWorkflowName(std::wstring name) { mWorkflow.name = std::move(name); }

    void AddStepTarget(StepTarget* target);
    void RemoveStepTarget(StepTarget* target);
    void SetObserver(std::function<void(const Event&)> observer) { mObserver = std::move(observer); }
    // Every begin and done since the last Reset, in order.
    const std::vector<Event>& GetEvents() const { return mEvents; }
    // Whether the step was done (with any completion) since the last Reset.
    bool WasStepDone(std::uint32_t step) const;

    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    LodestepManager();
    friend struct ManagerHolder;
    void Begin();
    void Complete(std::uint32_t completion, bool fromMessage, bool posted);
    void End();
    void Record(const Event& event);

    bool mActive = false;
    std::uint32_t mStep = 0;
    std::size_t mIndex = 0;
    Workflow mWorkflow;
    std::uint32_t mInfoPanelValue = 0;
    // Re-entry: a done that arrives while a step begins waits until it has begun; one that
    // arrives while a done is handed out belongs to that same step and is dropped.
    bool mInBegin = false;
    bool mInDone = false;
    bool mDonePending = false;
    Event mPendingDone;
    std::vector<StepTarget*> mTargets;
    std::function<void(const Event&)> mObserver;
    std::vector<Event> mEvents;
    InfoWindow mInfoWindow;
    ArrowWindowImpl mArrowWindow;
};

}  // namespace LD
