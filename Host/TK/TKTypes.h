#pragma once
// Basic types shared by the media back end's interfaces.
#include <cstdint>
#include "HostExport.h"
#include "qorcore/classref/GUID.h"
#include "qormediatypes/TickTime.h"

namespace TK {

using qorcore::classref::GUID;
using qormediatypes::TickTime;

// Media types are 16-byte ids.
using MediaType = GUID;
inline constexpr MediaType kMediaType_Video = qorcore::classref::MakeGUID(0x544B0001, 0x0001, 0x0001, 0x5649444556494445ull);
inline constexpr MediaType kMediaType_Audio = qorcore::classref::MakeGUID(0x544B0001, 0x0002, 0x0002, 0x4155444941554449ull);
inline constexpr MediaType kMediaType_Any = qorcore::classref::MakeGUID(0x544B0001, 0x00FF, 0x00FF, 0x414E59414E59414Eull);

// Kinds of track items, as the item type query reports them.
enum TrackItemType : std::int32_t {
    kTrackItemType_Empty = 0,  // a gap
    kTrackItemType_Clip = 1,
    kTrackItemType_Transition = 2,
};

// What a track is for. Normal tracks hold the user's clips; the narration and soundtrack tracks
// are audio tracks with a fixed role; the submix and master tracks carry no items.
enum class TrackRole : std::int32_t {
    kNormal = 0,
    kNarration = 1,
    kSoundtrack = 2,
    kSubmix = 3,
    kMaster = 4,
};

// Kinds of sequence markers. Sequence and beat markers live in the sequence's marker list,
// disc markers in its disc marker list.
enum class MarkerKind : std::int32_t {
    kSequence = 0,
    kBeat = 1,
    kDiscScene = 2,
    kDiscMainMenu = 3,
    kDiscStopPoint = 4,
};

inline bool IsDiscMarkerKind(MarkerKind k) noexcept {
    return k == MarkerKind::kDiscScene || k == MarkerKind::kDiscMainMenu || k == MarkerKind::kDiscStopPoint;
}

// A half-open time range [start, end).
struct TimeRange {
    TickTime start;
    TickTime end;
    constexpr TickTime Duration() const noexcept { return end - start; }
    constexpr bool operator==(const TimeRange&) const noexcept = default;
};

}  // namespace TK
