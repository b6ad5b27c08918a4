/*
 * Shows framework cursors through SDL's system cursors, many ids sharing one shape. Follow
 * compares the current id with the last one it handled, maps it to a shape, and creates that
 * shape's SDL cursor on first use. The created cursors stay in a table indexed by shape until the
 * destructor frees them.
 */
#include "SdlCursors.h"

#include <SDL.h>

namespace timelinehost {

SdlCursors::SdlCursors() {
    // The table is indexed directly by SDL_SystemCursor values, so a different count in SDL must
    // stop the build.
    static_assert(SDL_NUM_SYSTEM_CURSORS == 12, "one slot per SDL system cursor");
}

SdlCursors::~SdlCursors() {
    for (SDL_Cursor* cursor : mCursors) {
        // Shapes that were not needed have left their slots null.
        if (cursor) SDL_FreeCursor(cursor);
    }
}

int SdlCursors::SystemCursorFor(ZAF::Cursor::ID id) {
    namespace c = ZAF::Cursor;
    switch (id) {
        case c::kInvalid:
        case c::kArrow:
            return SDL_SYSTEM_CURSOR_ARROW;
        case c::kNo:
        case c::kDirectSelectNo:
        case c::kNoTrimHead:
        case c::kNoTrimTail:
            return SDL_SYSTEM_CURSOR_NO;
        case c::kSplitterHorizontalBig:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case c::kSplitterVerticalBig:
        case c::kTrimHead:
        case c::kTrimTail:
        case c::kRippleHead:
        case c::kRippleTail:
        case c::kRateHead:
        case c::kRateTail:
        case c::kRoll:
        case c::kSlide:
        case c::kSlip:
        case c::kRemixClipHead:
        case c::kRearrangeLeft:
        case c::kRearrangeRight:
        case c::kSingleTransitionStart:
        case c::kSingleTransitionCenter:
        case c::kSingleTransitionEnd:
        case c::kDoubleTransitionStart:
        case c::kDoubleTransitionCenter:
        case c::kDoubleTransitionEnd:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case c::kZAFInsert:
        case c::kZAFOverlay:
        case c::kInsertLimitedShift:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case c::kHand:
            return SDL_SYSTEM_CURSOR_HAND;
        default:
            // The other tool cursors (zoom, razor, pen, selection variants) aim at a point.
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
    }
}

void SdlCursors::Follow() {
    const ZAF::Cursor::ID id = ZAF::Cursor::Current();
    if (id == mShown) return;
    mShown = id;
    const int shape = SystemCursorFor(id);
    // A reference to the slot, so a cursor created below is kept: kRoll and kSlip both map to
    // SIZEWE and use the same one.
    SDL_Cursor*& cursor = mCursors[static_cast<std::size_t>(shape)];
    if (!cursor) cursor = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(shape));
    if (cursor) SDL_SetCursor(cursor);
}

}  // namespace timelinehost
