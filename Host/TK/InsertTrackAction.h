/*
 * Declares an action that keeps the sequence, index and track from creation on, so that applying
 * and reverting work on the same place.
 */
#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Sequence.h"

namespace TK {

// Puts a new, empty track into a track group of a sequence at index (0 ... count).
class HOST_API InsertTrackAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Sequence>& sequence,
                                                           std::int32_t index, const qorcore::classref::InterfaceRef<Track>& track);

protected:
    // Also refuses a track that already belongs to a sequence or whose role is not kNormal.
    bool Prepare() override;
    void Apply() override;
    void Revert() override;

private:
    InsertTrackAction(const qorcore::classref::InterfaceRef<Sequence>& s, std::int32_t index,
                      const qorcore::classref::InterfaceRef<Track>& track)
        : mSequence(s), mIndex(index), mTrack(track) {}
    qorcore::classref::InterfaceRef<Sequence> mSequence;
    std::int32_t mIndex;
    // Held here so that the track stays alive after Revert takes it out.
    qorcore::classref::InterfaceRef<Track> mTrack;
};

}  // namespace TK
