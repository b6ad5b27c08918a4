// The content view's mouse input: it decides nothing and hands every event to the controller.
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "TrackContentView.h"
#include "TrackView.h"

namespace Vantrel {

namespace {
// The guided-workflow step whose highlight a click on a row ends.
constexpr std::uint32_t kGuidedClickStep = 1860;

EditorController* ControllerOf(const TrackContentView& view) {
    return view.GetTrackView() != nullptr ? view.GetTrackView()->GetEditorController() : nullptr;
}
}  // namespace

bool TrackContentView::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    EditorController* controller = ControllerOf(*this);
    const bool handled = controller != nullptr && controller->LeftButtonDown(p, mods, this);
    // The guided step that asks for a click on a row is done with its highlight. Without the
    // workflow service there is no step.
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (workflow != nullptr && workflow->IsActive() && workflow->GetWorkflowStepID() == kGuidedClickStep) SetPaintHighlight(false);
    return handled;
}

bool TrackContentView::LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    EditorController* controller = ControllerOf(*this);
    return controller != nullptr && controller->LeftButtonUp(p, mods, this);
}

bool TrackContentView::LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    EditorController* controller = ControllerOf(*this);
    return controller != nullptr && controller->LeftButtonDoubleClick(p, mods, this);
}

bool TrackContentView::RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    EditorController* controller = ControllerOf(*this);
    return controller != nullptr && controller->RightButtonDown(p, mods, this);
}

bool TrackContentView::RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    EditorController* controller = ControllerOf(*this);
    return controller != nullptr && controller->RightButtonUp(p, mods, this);
}

bool TrackContentView::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    if (p == mLastMousePoint) return true;
    mLastMousePoint = p;
    EditorController* controller = ControllerOf(*this);
    return controller != nullptr && controller->MouseMove(p, mods, this, nullptr);
}

void TrackContentView::BeginMouseCapture() { CaptureMouse(); }

void TrackContentView::EndMouseCapture() {
    if (HasMouseCapture()) ReleaseMouse();
}

}  // namespace Vantrel
