#pragma once

namespace Vantrel {

class EditorController;
class TrackContentView;

// Keyframe editing on the rubber bands of a content view.
class ControlPointEditor {
public:
    virtual ~ControlPointEditor() = default;
    virtual bool HasSelectedKeyframes() const { return false; }
    virtual bool IsDraggingKeyframes() const { return false; }
    virtual void ClearKeyframeSelection() { ++mSelectionClears; }
    // Forgets the content view when keyframe editing belongs to it.
    virtual void DetachContentView(EditorController* controller, TrackContentView* view);
    void SetEditedContentView(TrackContentView* view) { mEditedView = view; }
    TrackContentView* GetEditedContentView() const noexcept { return mEditedView; }
    int GetSelectionClearCount() const noexcept { return mSelectionClears; }

private:
    TrackContentView* mEditedView = nullptr;
    int mSelectionClears = 0;
};

}  // namespace Vantrel
