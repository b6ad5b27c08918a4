#include "EditorController.h"
#include "ControlPointEditor.h"
#include "DragAndDropEditor.h"
#include "SelectionEditor.h"
#include "TimelineToolManager.h"

namespace Vantrel {

EditorController::EditorController(TrackViewArea* area)
    : mArea(area),
      mToolManager(std::make_unique<TimelineToolManager>()),
      mSelectionEditor(std::make_unique<SelectionEditor>(this)),
      mControlPointEditor(std::make_unique<ControlPointEditor>()),
      mDragAndDropEditor(std::make_unique<DragAndDropEditor>(this)) {}

EditorController::~EditorController() = default;

// The gestures reach the tools once the tools exist; until then a press starts nothing.
bool EditorController::LeftButtonDown(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*) { return false; }
bool EditorController::LeftButtonUp(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*) { return false; }
bool EditorController::LeftButtonDoubleClick(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*) { return false; }
bool EditorController::RightButtonDown(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*) { return false; }
bool EditorController::RightButtonUp(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*) { return false; }
bool EditorController::MouseMove(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*, DragDataSource*) { return false; }

}  // namespace Vantrel
