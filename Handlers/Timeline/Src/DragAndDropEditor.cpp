#include "DragAndDropEditor.h"
#include "ZUN/ApplicationType.h"

namespace Vantrel {

bool DragAndDropEditor::IsInsertMode(ZAF::KeyModifiers mods) const {
    const bool ctrl = (mods & ZAF::kModifierControl) != 0;
    switch (ZUN::GetApplicationType()) {
        case 4: return !ctrl;
        case 5: return ctrl;
        default: return false;
    }
}

void DragAndDropEditor::SetDragOrigin(qormediatypes::TickTime time, std::int32_t trackIndex, const TK::MediaType& mediaType) {
    mOriginTime = time;
    mOriginTrackIndex = trackIndex;
    mOriginMediaType = mediaType;
}

bool DragAndDropEditor::GetDraggedClipSelection(SelectionRef& selection) const {
    if (mDragKind != 1) return false;
    selection = mDraggedSelection;
    return true;
}

void DragAndDropEditor::EndDragGroup() { mDraggedSelection.Reset(); }

}  // namespace Vantrel
