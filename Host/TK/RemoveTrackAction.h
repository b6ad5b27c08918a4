#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Sequence.h"

namespace TK {

// Takes the empty track at index out of a track group. Refused when the track holds clips or
// transitions (remove them first), or for the narration and soundtrack tracks.
class HOST_API RemoveTrackAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Sequence>& sequence,
                                                           const MediaType& type, std::int32_t index);

protected:
    bool Prepare() override;
    void Apply() override;
    void Revert() override;

private:
    RemoveTrackAction(const qorcore::classref::InterfaceRef<Sequence>& s, const MediaType& type, std::int32_t index)
        : mSequence(s), mType(type), mIndex(index) {}
    qorcore::classref::InterfaceRef<Sequence> mSequence;
    MediaType mType;
    std::int32_t mIndex;
    qorcore::classref::InterfaceRef<Track> mTrack;
};

}  // namespace TK
