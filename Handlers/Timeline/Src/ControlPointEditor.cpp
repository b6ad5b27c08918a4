#include "ControlPointEditor.h"

namespace Vantrel {

bool ControlPointEditor::HitTestKeyframe(const ZAF::Point& /*point*/, ZAF::KeyModifiers /*modifiers*/,
                                         TrackContentView* /*view*/, KeyframeHit& hit) {
    hit = KeyframeHit{};
    return false;
}

void ControlPointEditor::ChangeInterpolation(qormediatypes::TickTime /*keyframeTime*/, std::uint32_t /*mode*/) {}

void ControlPointEditor::DetachContentView(EditorController* /*controller*/, TrackContentView* view) {
    if (view == nullptr || view != mEditedView) return;
    ClearKeyframeSelection();
    mEditedView = nullptr;
}

}  // namespace Vantrel
