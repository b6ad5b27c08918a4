#pragma once
// The answers of the edit queries and of the actions that report one (moves, removals, added
// items and transitions). 0 is success; every other value names why the edit was refused,
// except kEditResult_PartlyLocked, which a removal reports when it goes ahead without the
// items that lie on locked tracks. A refused edit changes nothing.
#include <cstdint>

namespace QV {

using EditResult = std::int32_t;

inline constexpr EditResult kEditResult_OK = 0;
// The selection holds no item that the edit can take.
inline constexpr EditResult kEditResult_NothingToEdit = 1;
// Every item that the edit would change lies on a locked track, or a target track is locked.
inline constexpr EditResult kEditResult_TrackLocked = 2;
// A target track does not exist (a track offset past the first or the last track).
inline constexpr EditResult kEditResult_NoSuchTrack = 3;
// The edit would put an item before zero.
inline constexpr EditResult kEditResult_BeforeZero = 4;
// The edit would cover part of a transition, which cannot be cut.
inline constexpr EditResult kEditResult_HitsTransition = 5;
// There is no cut between two items near the time asked about.
inline constexpr EditResult kEditResult_NoEditPoint = 6;
// The edit would leave a piece of a clip shorter than a frame (a cut too near a clip's edge).
inline constexpr EditResult kEditResult_PieceTooShort = 7;
// The removal goes ahead, but leaves the items that lie on locked tracks.
inline constexpr EditResult kEditResult_PartlyLocked = 11;
// A transition does not fit: the clips beside the cut lack the media it needs, or a transition
// already covers the place. (0xA00F0007 read as a signed 32-bit value.)
inline constexpr EditResult kEditResult_TransitionDoesNotFit = static_cast<EditResult>(0xA00F0007u);

}  // namespace QV
