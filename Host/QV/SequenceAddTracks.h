#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ICompoundAction.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

// Adding tracks: the step that puts new, empty tracks into a sequence, and drops that land on
// new tracks (the tracks and the clips one undo step).
namespace QV::SequenceActions {

// The index a new track of the media type gets: a video track goes on top of the video tracks,
// an audio track above the regular audio tracks (narration and soundtrack stay after them).
HOST_API std::int32_t NewTrackIndex(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const TK::MediaType& mediaType);

// An action (not executed) that adds videoCount video tracks and audioCount audio tracks of the
// channel type (TK::AudioChannelType) at their NewTrackIndex places, named "Video N" and
// "Audio N" after their index. Empty when there is nothing to add or the sequence is not this
// model's.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateActionToAddTracks(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, std::int32_t videoCount, std::int32_t audioCount,
    std::int32_t audioChannelType);

// The channel type a new audio track for the selection's audio gets: 5.1 when its audio has
// six channels, mono for one, else stereo.
HOST_API std::int32_t GetNewTrackChannelType(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);

// The time offset AddItemsOnNewTracks would use for the proposed one: aligned down to a frame,
// raised so that no clip starts before zero. The model is not changed.
HOST_API qormediatypes::TickTime QueryAddItemsOnNewTracks(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                                          const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                                          qormediatypes::TickTime timeOffset, bool alignToVideoFrames);

// Adds the selected clips (clips on no track, or clips of the sequence to move) on new tracks at
// timeOffset: for each media type the selection holds, as many new tracks as it spans, the
// lowest of them taking the selection's lowest track of that type. The new tracks and the clips
// are one undo step (joined to the compound action when one is given); false and nothing
// changed when the model refuses. insert, limitToTargetTracks and alignToVideoFrames as for
// AddItems; clips of the sequence itself move onto the new tracks.
HOST_API bool AddItemsOnNewTracks(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                  const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                  qormediatypes::TickTime timeOffset, bool insert, bool limitToTargetTracks,
                                  bool alignToVideoFrames, const qorcore::classref::InterfaceRef<TK::ICompoundAction>& compound);

}  // namespace QV::SequenceActions
