#pragma once
#include "Editor.h"

namespace Vantrel {

// A tool that drags whole items (slide, slip, transition slide): one fixed cursor wherever the
// pointer is, and no status text.
class ItemEditor : public Editor {
public:
    explicit ItemEditor(ZAF::Cursor::ID cursor) noexcept : mCursor(cursor) {}
    ZAF::Cursor::ID GetCursorAndStatus(const ZAF::Point& /*point*/, ZAF::KeyModifiers /*modifiers*/, TrackContentView* /*view*/,
                                      SelectionRef /*selection*/) override {
        return mCursor;
    }

private:
    ZAF::Cursor::ID mCursor;
};

}  // namespace Vantrel
