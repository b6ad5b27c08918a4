// The content view's mouse input: it decides nothing and hands every event to the controller.
#include "EditorController.h"
#include "TrackContentView.h"
#include "TrackView.h"

namespace Vantrel {

namespace {
EditorController* ControllerOf(const TrackContentView& view) {
    return view.GetTrackView() != nullptr ? view.GetTrackView()->GetEditorController() : nullptr;
}
}  // namespace

bool TrackContentView::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    EditorController* controller = ControllerOf(*this);
    return controller != nullptr && controller->LeftButtonDown(p, mods, this);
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
