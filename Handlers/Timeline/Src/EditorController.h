#pragma once
#include <cstdint>
#include <memory>
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"

namespace Vantrel {

class ControlPointEditor;
class DragAndDropEditor;
class SelectionEditor;
class TimelineToolManager;
class TrackContentView;
class TrackViewArea;

// The drag data source of a view (drag and drop between views).
class DragDataSource;

// Turns the mouse gestures of a track area into tool actions, through its tool manager,
// selection editor, keyframe editor and drag-and-drop editor. The track area owns one.
//
// Points are in the content view's coordinates when a content view is given, else in the track
// area's with x measured from the header's right edge.
class EditorController {
public:
    explicit EditorController(TrackViewArea* area);
    virtual ~EditorController();
    EditorController(const EditorController&) = delete;
    EditorController& operator=(const EditorController&) = delete;

    virtual bool LeftButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool LeftButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool LeftButtonDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool RightButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool RightButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool MouseMove(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, DragDataSource* source);

    // True while mouse tracking has started and a tool edit runs.
    virtual bool IsEditing() const { return false; }
    // True while a tool edit runs with tool 160 (dragging the current time in the tracks).
    virtual bool IsEditingWithTool160() const { return false; }
    // The tool of the edit that runs (meaningful while IsEditing).
    virtual std::int32_t GetEditingTool() const { return 0; }
    // Enables or disables the rate-stretch, ripple, rolling, trim and transition-trim tools.
    virtual void SetEdgeEditorsEnabled(bool enabled) { mEdgeEditorsEnabled = enabled; }
    bool AreEdgeEditorsEnabled() const noexcept { return mEdgeEditorsEnabled; }

    TrackViewArea* GetTrackViewArea() const noexcept { return mArea; }
    TimelineToolManager& GetToolManager() noexcept { return *mToolManager; }
    SelectionEditor& GetSelectionEditor() noexcept { return *mSelectionEditor; }
    ControlPointEditor& GetControlPointEditor() noexcept { return *mControlPointEditor; }
    DragAndDropEditor& GetDragAndDropEditor() noexcept { return *mDragAndDropEditor; }

private:
    TrackViewArea* mArea;
    std::unique_ptr<TimelineToolManager> mToolManager;
    std::unique_ptr<SelectionEditor> mSelectionEditor;
    std::unique_ptr<ControlPointEditor> mControlPointEditor;
    std::unique_ptr<DragAndDropEditor> mDragAndDropEditor;
    bool mEdgeEditorsEnabled = true;
};

}  // namespace Vantrel
