#include "Editor.h"

namespace Vantrel {

bool Editor::BeginEdit(TrackViewArea* /*area*/, const ZAF::Point& /*point*/, ZAF::KeyModifiers /*modifiers*/,
                       TrackContentView* /*view*/, SelectionRef /*selection*/) {
    return false;
}

void Editor::DragTo(const ZAF::Point& /*point*/, ZAF::KeyModifiers /*modifiers*/, TrackContentView* /*view*/) {}

void Editor::EndEdit(const ZAF::Point& /*point*/, ZAF::KeyModifiers /*modifiers*/, TrackContentView* /*view*/) {
    mEditing = false;
}

void Editor::CancelEdit() { mEditing = false; }

ZAF::Cursor::ID Editor::GetCursorAndStatus(const ZAF::Point& /*point*/, ZAF::KeyModifiers /*modifiers*/,
                                           TrackContentView* /*view*/, Utf16String& status) {
    status.clear();
    return ZAF::Cursor::kInvalid;
}

}  // namespace Vantrel
