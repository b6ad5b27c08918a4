#pragma once
#include <cstdint>
#include "HostExport.h"

namespace ZAF {

// Cursor ids. A view sets the cursor with Cursor::Set while it is asked (SetCursorSelf);
// the id in force is observable with Cursor::Current. kInvalid means the default arrow.
namespace Cursor {
using ID = std::int32_t;
inline constexpr ID kInvalid = 0;
inline constexpr ID kArrow = 1;
inline constexpr ID kNo = 2;
inline constexpr ID kDirectSelectNo = 3;
inline constexpr ID kSplitterVerticalBig = 4;
inline constexpr ID kSplitterHorizontalBig = 5;
inline constexpr ID kTrimHead = 6;
inline constexpr ID kTrimTail = 7;
inline constexpr ID kNoTrimHead = 8;
inline constexpr ID kNoTrimTail = 9;
inline constexpr ID kRippleHead = 10;
inline constexpr ID kRippleTail = 11;
inline constexpr ID kRateHead = 12;
inline constexpr ID kRateTail = 13;
inline constexpr ID kRoll = 14;
inline constexpr ID kSlide = 15;
inline constexpr ID kSlip = 16;
inline constexpr ID kRemixClipHead = 17;
inline constexpr ID kZAFInsert = 18;
inline constexpr ID kZAFOverlay = 19;
inline constexpr ID kInsertLimitedShift = 20;
inline constexpr ID kRearrangeLeft = 21;
inline constexpr ID kRearrangeRight = 22;
inline constexpr ID kSingleTransitionStart = 23;
inline constexpr ID kSingleTransitionCenter = 24;
inline constexpr ID kSingleTransitionEnd = 25;
inline constexpr ID kDoubleTransitionStart = 26;
inline constexpr ID kDoubleTransitionCenter = 27;
inline constexpr ID kDoubleTransitionEnd = 28;
inline constexpr ID kHand = 29;
inline constexpr ID kZoomIn = 30;
inline constexpr ID kZoomOut = 31;
// The timeline tools' cursors.
inline constexpr ID kDirectSelectAdd = 32;
inline constexpr ID kRubberbandMove = 33;
inline constexpr ID kTinyMarquee = 34;
inline constexpr ID kTalvenRazor = 35;
inline constexpr ID kMultiRazor = 36;
inline constexpr ID kLift = 37;
inline constexpr ID kExtract = 38;
inline constexpr ID kTLZoomIn = 39;
inline constexpr ID kTLZoomOut = 40;
inline constexpr ID kSelectRight = 41;
inline constexpr ID kMultiSelectRight = 42;
inline constexpr ID kSelectLeft = 43;
inline constexpr ID kMultiSelectLeft = 44;
inline constexpr ID kDirectControlPointSelect = 45;
inline constexpr ID kPen = 46;
inline constexpr ID kPenSelection = 47;
inline constexpr ID kPenAdd = 48;
inline constexpr ID kPenVerticalAdjust = 49;
inline constexpr ID kRateNA = 50;
inline constexpr ID kRazorNA = 51;
inline constexpr ID kRollNA = 52;
inline constexpr ID kSlideNA = 53;
inline constexpr ID kSlipNA = 54;
inline constexpr ID kRippleNA = 55;
inline constexpr ID kDirectionHandleSelection = 56;
inline constexpr ID kEditAnchor = 57;
// The busy cursor of an operation that keeps the user waiting.
inline constexpr ID kWait = 58;

HOST_API void Set(ID cursor);
HOST_API ID Current();
// How many times Set was called since the last Reset (lets a test see that a view set it).
HOST_API std::uint64_t SetCount();
HOST_API void Reset();
}  // namespace Cursor

}  // namespace ZAF
