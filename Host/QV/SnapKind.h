#pragma once
// The kinds of snap point that the snap queries report in an EdgeSnapInfo. A kind is a bit;
// a snap-kind mask selects the kinds that take part (a point takes part when its kind shares
// a bit with the mask; 255 selects every kind).
//
// What each bit stands for, and how the track area draws it:
//   1   the edit line (the sequence's player position)   snap line and a pair of images
//   2   a sequence or disc marker                        snap line and the top image
//   4   an edge (start or end) of a track item           snap line and an image on its row
//   8   the zero point of the sequence                    not drawn
//   16  a marker of a clip, on its row                    snap line and a marker image on its row
//   32  a beat marker                                     not drawn
//   64  the in or the out point                           snap line and the top image
//   128 the start or the end of the work area             snap line and the top image
//
// The time-bar snap query takes the kind of the dragged ruler edge: points of that kind are
// not targets (a dragged in point never snaps to the in or out point).
#include <cstdint>

namespace QV {

inline constexpr std::uint32_t kSnapKind_EditLine = 1;
inline constexpr std::uint32_t kSnapKind_Marker = 2;
inline constexpr std::uint32_t kSnapKind_ItemEdge = 4;
inline constexpr std::uint32_t kSnapKind_Zero = 8;
inline constexpr std::uint32_t kSnapKind_ClipMarker = 16;
inline constexpr std::uint32_t kSnapKind_BeatMarker = 32;
inline constexpr std::uint32_t kSnapKind_InOut = 64;
inline constexpr std::uint32_t kSnapKind_WorkArea = 128;
inline constexpr std::uint32_t kSnapKind_All = 255;

}  // namespace QV
