#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "QV/DeltaRange.h"
#include "TK/ClipTrackItem.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "TK/Sequence.h"
#include "TK/Track.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/FrameRate.h"

namespace QV {

// What every edit planner reads of the sequence: the model objects behind its interfaces,
// the frame that results align to, and the clips of a selection that an edit may change.
class HOST_API EditContext {
public:
    // The sequence must be a sequence of this model (NullInterfaceException otherwise).
    explicit EditContext(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

    TK::Sequence& GetSequence() const noexcept { return *mSequence; }
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequenceRef() const;
    // One frame of the sequence's audio rate for kMediaType_Audio, of its video rate otherwise.
    qormediatypes::FrameRate FrameRateFor(const TK::MediaType& alignType) const;
    static TK::MediaType AlignTypeFor(bool alignToVideoFrames) {
        return alignToVideoFrames ? TK::kMediaType_Video : TK::kMediaType_Audio;
    }

    static TK::ClipTrackItem* AsClip(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
    static TK::TransitionTrackItem* AsTransition(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
    static qorcore::classref::InterfaceRef<TK::ITrackItem> AsItem(TK::ClipTrackItem* clip);
    static qorcore::classref::InterfaceRef<TK::ITrackItem> AsItem(TK::TransitionTrackItem* transition);
    // The user's lock or an edit lock (EditLocks); no track counts as locked.
    static bool IsLocked(const TK::Track* track);

    // The clips of the selection that lie on tracks of this sequence, each once, in selection
    // order; with links, their linked clips follow. Clips on locked tracks are counted in
    // lockedCount and left out.
    std::vector<TK::ClipTrackItem*> EditableClips(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                                  bool withLinks, std::size_t* lockedCount = nullptr) const;
    // Clips and transitions of the selection on this sequence's unlocked tracks.
    std::vector<TK::TransitionTrackItem*> EditableTransitions(
        const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection) const;

    // The clip before and after a clip on its track (null at the ends).
    static TK::ClipTrackItem* PreviousClip(const TK::ClipTrackItem& clip);
    static TK::ClipTrackItem* NextClip(const TK::ClipTrackItem& clip);
    // The transition whose cut lies at t on the track, or null.
    static TK::TransitionTrackItem* TransitionAtCut(const TK::Track& track, TK::TickTime cut);

private:
    TK::Sequence* mSequence;
    qorcore::classref::InterfaceRef<TK::ISequence> mRef;
};

}  // namespace QV
