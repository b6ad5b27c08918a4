#pragma once
#include "EditorController.h"

namespace Vantrel {

// The editor controller of the audio-only view: the controller's gestures, except that the
// right release shows the context menu in every application mode and the double click follows
// the audio view's rules (no title hand-over, collages and made movies open nothing).
class AudioEditorController : public EditorController {
public:
    using EditorController::EditorController;
    ~AudioEditorController() override;

    bool LeftButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) override;
    bool LeftButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) override;
    bool LeftButtonDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) override;
    bool RightButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) override;
    bool RightButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) override;
    bool MouseMove(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, DragDataSource* source) override;
    void UpdateHoverStatus(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) override;
    void ClearResumePlayback() override { EditorController::ClearResumePlayback(); }
    bool IsDragging() const override { return EditorController::IsDragging(); }
    bool IsDraggingCTI() const override { return EditorController::IsDraggingCTI(); }
    void AbortDrag() override { EditorController::AbortDrag(); }
    void SetEdgeEditingEnabled(bool enabled) override { EditorController::SetEdgeEditingEnabled(enabled); }
    TrackContentView* GetPressContentView() const override { return EditorController::GetPressContentView(); }
};

}  // namespace Vantrel
