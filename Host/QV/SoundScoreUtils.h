#pragma once
// Scores: background music that the program composes to a length. A score is a clip whose
// master clip is of the score kind (QV::ClipContentType::kScore); trimming it makes the score
// anew at the new length (RUV::TrimScore) instead of cutting it.
#include <cstdint>
#include "HostExport.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV::SoundScoreUtils {

using qormediatypes::TickTime;

// The shortest score.
inline constexpr TickTime kMinimumScoreDuration = TickTime(TickTime::kTicksPerSecond);

// Whether the selection holds score items, and how many.
HOST_API bool IsScorePresentInSelection(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                        std::int32_t& count);
// A copy of the selection without its score items.
HOST_API qorcore::classref::InterfaceRef<TK::ITrackItemSelection> RemoveScoreTrackItemFromSelection(
    const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// The trim delta of the selection's scores, held so each keeps the shortest score length, does
// not start before zero and (without ripple) does not run into its neighbours; the feedback
// group receives the scores at their new extents.
HOST_API TickTime QueryTrimItemsForScore(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                         std::uint32_t edge, TickTime delta,
                                         qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* feedback, bool ripple);
// The feedback group with the selection's scores added at their extents after a trim by result.
HOST_API void ConstructFeedbackGroupHavingScores(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                                 qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* feedback,
                                                 std::uint32_t edge, TickTime result);

}  // namespace QV::SoundScoreUtils
