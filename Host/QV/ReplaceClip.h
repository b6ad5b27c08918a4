#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Where the replacement of a clip comes from: the media catalog application, or the media
// window of the project.
inline constexpr std::int32_t kReplaceClipClient_MossaryId = 1;
inline constexpr std::int32_t kReplaceClipClient_MediaWindowId = 2;

// A source of replacement media: the master clip it offers now (none when nothing is chosen).
class IReplaceClipClient {
public:
    virtual ~IReplaceClipClient() = default;
    virtual qorcore::classref::InterfaceRef<TK::IMasterClip> GetReplacementMasterClip() const = 0;
};

// The host registers its sources (not owned; null takes one away). Without a registration the
// source has no client.
HOST_API void SetReplaceClipClient(std::int32_t id, IReplaceClipClient* client);
HOST_API IReplaceClipClient* GetReplaceClipClient(std::int32_t id);

// Whether the master clip holds less media than the item plays (a still never does).
HOST_API bool IsReplacementShorter(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item,
                                   const qorcore::classref::InterfaceRef<TK::IMasterClip>& master);

// Whether ReplaceClip would change something: the selection's clips (and their linked clips) on
// unlocked tracks include one of a media type that the master clip offers.
HOST_API bool QueryReplaceClip(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                               const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                               const qorcore::classref::InterfaceRef<TK::IMasterClip>& master);

// The selected clips and their linked clips of the media types the master clip offers play it
// instead, from its first media time, keeping their place, speed, direction, parameters and
// effects; the others are left as they are. A clip longer than the new media ends where the
// media ends and the rest of its place is left empty (black, silent); a transition at its end
// goes with that part. One undo step; false, nothing changed, when nothing could be replaced.
// The flag is the host's and is kept for the callers that pass it.
HOST_API bool ReplaceClip(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                          const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                          const qorcore::classref::InterfaceRef<TK::IMasterClip>& master, bool flag);

}  // namespace QV
