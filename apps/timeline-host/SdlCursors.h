#pragma once
#include <array>

#include "ZAF/Cursor.h"

struct SDL_Cursor;

namespace timelinehost {

// Shows the UI framework's current cursor on the real window: each framework cursor is drawn
// as the nearest of SDL's system cursors (arrow, not-allowed, left-right and up-down sizing,
// move, hand, crosshair).
class SdlCursors {
public:
    SdlCursors();
    ~SdlCursors();
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    // Shows the framework's cursor when it changed since the last call.
    void Follow();
    // SDL's system cursor (an SDL_SystemCursor value) for a framework cursor id.
    static int SystemCursorFor(ZAF::Cursor::ID id);

private:
    std::array<SDL_Cursor*, 12> mCursors{};
    ZAF::Cursor::ID mShown = -1;
};

}  // namespace timelinehost
