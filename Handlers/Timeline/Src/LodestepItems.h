#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "TK/ITrackItemGroup.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The items the guided workflow's steps count in: either every item of the sequence (clips and
// transitions, track by track, in time order) or its current clip selection (in the order it
// was made). Item n is the n-th video item, or past the video items the (n − v)-th audio item,
// v the number of video items; no index wraps.
class LodestepItems {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;

    // Every item of the sequence, or its current selection.
    LodestepItems(const SequenceRef& sequence, bool currentSelection);
    static LodestepItems All(const SequenceRef& sequence) { return LodestepItems(sequence, false); }

    const TK::TrackItemList& Video() const noexcept { return mVideo; }
    const TK::TrackItemList& Audio() const noexcept { return mAudio; }
    // Of kind 1 (clips), video first.
    TK::TrackItemList Clips() const;
    std::size_t Count() const noexcept { return mVideo.size() + mAudio.size(); }
    // Item n as above; empty when n lies past both lists.
    ItemRef At(std::uint32_t n) const;

private:
    TK::TrackItemList mVideo;
    TK::TrackItemList mAudio;
};

}  // namespace Vantrel
