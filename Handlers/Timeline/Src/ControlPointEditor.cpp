#include "ControlPointEditor.h"

namespace Vantrel {

void ControlPointEditor::DetachContentView(EditorController* /*controller*/, TrackContentView* view) {
    if (view == nullptr || view != mEditedView) return;
    ClearKeyframeSelection();
    mEditedView = nullptr;
}

}  // namespace Vantrel
