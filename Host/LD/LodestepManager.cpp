/*
 * Runs a workflow as a small state machine: Start calls Begin for the first step, Complete closes
 * the current step, and then either Begin opens the next one or End clears up. The Next button,
 * Cancel and the step messages lead to Complete, while Back lowers the index and calls Begin
 * directly. Targets and the observer may call back into the manager, so flags mark a begin or a
 * done that is still being handed out.
 */
#include "LD/LodestepManager.h"
#include <algorithm>
#include <memory>
#include "LD/LDMessages.h"
#include "ZAF/ActiveView.h"
#include "qorcore/messaging/Messaging.h"

namespace LD {

namespace {
bool gAvailable = true;

std::u16string Widen(const std::wstring& text) {
    std::u16string out;
    for (wchar_t c : text) out.push_back(static_cast<char16_t>(c));
    return out;
}

// The index counts from zero: index 0 of 5 gives "Step 1 of 5".
std::u16string StepText(std::size_t index, std::size_t count) {
    const std::string text = "Step " + std::to_string(index + 1) + " of " + std::to_string(count);
    return std::u16string(text.begin(), text.end());
}
}  // namespace

// The manager is made on the first Instance call, even while it is unavailable, and joins its
// station then.
struct ManagerHolder {
    static LodestepManager& Get() {
        static LodestepManager manager;
        return manager;
    }
};

LodestepManager::LodestepManager() {
    qorcore::messaging::AddListener(qorcore::messaging::StationName(kStation_Manager), this);
    mInfoWindow.SetHandlers([this] { Next(); }, [this] { Back(); });
}

LodestepManager* LodestepManager::Instance() {
    LodestepManager& manager = ManagerHolder::Get();
    return gAvailable ? &manager : nullptr;
}

void LodestepManager::SetAvailable(bool available) { gAvailable = available; }

bool LodestepManager::Start(const Workflow& workflow) {
    if (mActive || workflow.steps.empty()) return false;
    mWorkflow = workflow;
    mIndex = 0;
    mActive = true;
    ZAF::ActiveView::Reset();
    ZAF::ActiveView::SetRestricting(true);
    Begin();
    return true;
}

void LodestepManager::Begin() {
    const Workflow::Step& step = mWorkflow.steps[mIndex];
    mStep = step.id;
    mInfoPanelValue = 0;
    mInfoWindow.SetHeading(Widen(mWorkflow.name));
    mInfoWindow.SetText(step.text.empty() ? StepText(mIndex, mWorkflow.steps.size()) : step.text);
    mInfoWindow.EnableBackButton(mIndex > 0);
    mInfoWindow.SetNextButtonState(true, true);
    mInfoWindow.Show(ZAF::Point{0, 0});
    Record(Event{Event::Kind::kBegin, mStep, 0, false, false});
    mInBegin = true;
    // A target may add or remove targets while it is being told. The copy keeps the loop valid,
    // and the lookup skips a target removed meanwhile, whose pointer may no longer be valid. One
    // added during the loop is not told of this begin.
    const std::vector<StepTarget*> targets = mTargets;
    for (StepTarget* t : targets)
        if (std::find(mTargets.begin(), mTargets.end(), t) != mTargets.end()) t->LodestepStepBegins(mStep);
    mInBegin = false;
    // This comes after mInBegin is cleared, or Complete would put the done off again.
    if (mDonePending) {
        mDonePending = false;
        Complete(mPendingDone.completion, mPendingDone.fromMessage, mPendingDone.posted);
    }
}

void LodestepManager::Complete(std::uint32_t completion, bool fromMessage, bool posted) {
    if (!mActive || mInDone) return;
    if (mInBegin) {
        // The first done during a begin wins: if an action (0) is followed by Next (1), the step
        // completes with 0.
        if (!mDonePending) mPendingDone = Event{Event::Kind::kDone, mStep, completion, fromMessage, posted};
        mDonePending = true;
        return;
    }
    // Kept because a target can change mStep; the comparison below shows whether the workflow has
    // moved.
    const std::uint32_t step = mStep;
    mArrowWindow.HideArrowWindow();
    Record(Event{Event::Kind::kDone, step, completion, fromMessage, posted});
    mInDone = true;
    const std::vector<StepTarget*> targets = mTargets;
    for (StepTarget* t : targets)
        if (std::find(mTargets.begin(), mTargets.end(), t) != mTargets.end()) t->LodestepStepDone(step, completion);
    mInDone = false;
    if (!mActive || mStep != step) return;  // a target ended or moved the workflow itself
    if (completion == kCompletionCancelled || mIndex + 1 >= mWorkflow.steps.size()) {
        End();
        return;
    }
    ++mIndex;
    Begin();
}

bool LodestepManager::Next() {
    if (!mActive) return false;
    Complete(kCompletionByNext, false, false);
    return true;
}

bool LodestepManager::Back() {
    // Going back records no done for the step being left, only a new begin for the earlier one.
    if (!mActive || mIndex == 0 || mInBegin || mInDone) return false;
    mArrowWindow.HideArrowWindow();
    --mIndex;
    Begin();
    return true;
}

bool LodestepManager::Cancel() {
    if (!mActive) return false;
    Complete(kCompletionCancelled, false, false);
    // Complete puts the call off during a begin and drops it during a done, so a workflow that is
    // still active is ended here.
    if (mActive) End();
    return true;
}

void LodestepManager::End() {
    mActive = false;
    mStep = 0;
    mIndex = 0;
    mDonePending = false;
    mArrowWindow.HideArrowWindow();
    // Hidden before it is cleared, so that Reset does not lay out and place an empty window.
    mInfoWindow.Hide();
    mInfoWindow.Reset();
    ZAF::ActiveView::SetRestricting(false);
    ZAF::ActiveView::Reset();
}

void LodestepManager::Reset() {
    End();
    mWorkflow = Workflow{};
    mEvents.clear();
    mInfoPanelValue = 0;
    mInBegin = mInDone = false;
}

void LodestepManager::AddStepTarget(StepTarget* target) {
    if (target && std::find(mTargets.begin(), mTargets.end(), target) == mTargets.end()) mTargets.push_back(target);
}

void LodestepManager::RemoveStepTarget(StepTarget* target) {
    mTargets.erase(std::remove(mTargets.begin(), mTargets.end(), target), mTargets.end());
}

bool LodestepManager::WasStepDone(std::uint32_t step) const {
    return std::any_of(mEvents.begin(), mEvents.end(),
                       [&](const Event& e) { return e.kind == Event::Kind::kDone && e.step == step; });
}

void LodestepManager::Record(const Event& event) {
    // Stored before the observer runs, so the observer already finds the event in GetEvents.
    mEvents.push_back(event);
    if (mObserver) mObserver(event);
}

void LodestepManager::ReceiveMessage(const qorcore::messaging::Message& message) {
    const auto id = message.GetMessageID();
    if (id == LDStepDoneMessage::ID()) {
        Complete(kCompletionByAction, true, qorcore::messaging::IsDeliveringPostedMessage());
    } else if (id == LDDragNDropDoneMessage::ID()) {
        if (static_cast<const LDDragNDropDoneMessage&>(message).done != 0)
            Complete(kCompletionByAction, true, qorcore::messaging::IsDeliveringPostedMessage());
    } else if (id == LDUpdateInfoPanelMessage::ID()) {
        if (mActive) mInfoPanelValue = static_cast<const LDUpdateInfoPanelMessage&>(message).value;
    }
}

}  // namespace LD
