#pragma once
#include <cstdint>
#include "HostExport.h"
#include "QV/EdgeSnapInfoSet.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/FrameRate.h"

namespace TK {
class Sequence;
}

namespace QV {

// The snap queries of a sequence. Each moves the dragged times by the proposed value and, when
// one of them lies within the tolerance of a snap point (SnapTargets: other clips' edges, the
// edit line, markers, in and out, the work area, zero) whose kind shares a bit with the mask,
// moves them by the smallest shift that puts one on it (SnapSearch). It answers the snapped
// value and adds the points that the moved times then lie on to the set. A tolerance of zero
// never snaps and adds nothing. The model is not changed.
class HOST_API Sequence {
public:
    explicit Sequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

    // Dragged: the head (edge 0) or tail (edge 1) of each selected clip; answers the delta. The
    // four trim flags are those of the trim (they do not change where the edges are).
    TK::TickTime GetTrimSnapInfo(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge,
                                 TK::TickTime delta, bool ripple, bool syncAllTracks, bool stopAtNeighbour, bool rateStretch,
                                 TK::TickTime tolerance, std::uint32_t mask, EdgeSnapInfoSet& snapped) const;
    // Dragged: the cuts at the edge of each selected clip (the clips on both sides are left out
    // of the targets); answers the delta.
    TK::TickTime GetRollSnapInfo(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge,
                                 TK::TickTime delta, TK::TickTime tolerance, std::uint32_t mask, EdgeSnapInfoSet& snapped) const;
    // Dragged: both edges of each selected clip (its neighbours are left out); answers the delta.
    TK::TickTime GetSlideSnapInfo(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, TK::TickTime delta,
                                  TK::TickTime tolerance, std::uint32_t mask, EdgeSnapInfoSet& snapped) const;
    // Dragged: the starts of the selected clips (insert) or their starts and ends; answers the
    // time offset. An offset that did not snap aligns down to a frame (alignMode 1: audio
    // frames, otherwise video frames of the given rates).
    TK::TickTime GetMoveSnapInfo(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, TK::TickTime timeOffset,
                                 bool insert, TK::TickTime tolerance, std::uint32_t mask, const qormediatypes::FrameRate& videoRate,
                                 const qormediatypes::FrameRate& audioRate, std::uint32_t alignMode,
                                 EdgeSnapInfoSet& snapped) const;
    // Dragged: the drop time of files; answers the time (aligned like a move when unsnapped).
    TK::TickTime GetFilesSnapInfo(TK::TickTime dropTime, std::int64_t trackIndex, const TK::MediaType& mediaType,
                                  TK::TickTime tolerance, std::uint32_t mask, const qormediatypes::FrameRate& videoRate,
                                  const qormediatypes::FrameRate& audioRate, std::uint32_t alignMode,
                                  EdgeSnapInfoSet& snapped) const;
    // Dragged: the time of a cut; answers the time.
    TK::TickTime GetRazorSnapInfo(TK::TickTime time, TK::TickTime tolerance, std::uint32_t mask, EdgeSnapInfoSet& snapped) const;
    // Dragged: a ruler edge of kind snapKind (SnapKind.h); points of that kind are no targets.
    TK::TickTime GetTimeBarAreaSnappingInfo(TK::TickTime time, std::uint32_t snapKind, TK::TickTime tolerance, std::uint32_t mask,
                                            EdgeSnapInfoSet& snapped) const;
    // The range form: both ends are dragged together; answers the new start.
    TK::TickTime GetTimeBarAreaSnappingInfo(TK::TickTime start, TK::TickTime end, std::uint32_t snapKind, TK::TickTime tolerance,
                                            std::uint32_t mask, EdgeSnapInfoSet& snapped) const;

    // ---- the clipboard (SequenceClipboard) and clearing, on the sequence's own selection.
    // alignToVideoFrames: as the edits' flag (true aligns to video frames). Calls that answer a
    // count give the number of items copied or pasted, -1 when nothing was. Each change of the
    // sequence is one undoable step.
    bool CanCopyItems() const;
    std::int32_t CopyItems() const;
    bool CanCutItems(bool ripple, bool alignToVideoFrames) const;
    // Copies, then clears (with ripple, the gaps close).
    std::int32_t CutItems(const qorcore::classref::InterfaceRef<TK::IProject>& project, bool ripple, bool alignToVideoFrames);
    bool CanClearItems(bool ripple, bool alignToVideoFrames) const;
    bool ClearItems(const qorcore::classref::InterfaceRef<TK::IProject>& project, bool ripple, bool alignToVideoFrames);
    // The clipboard's clips land on the tracks they came from, the earliest at time: over what
    // lies there, or with insert shifting what lies at and after time. landsOnTracks: every
    // clip has its track here.
    bool CanPasteItems(TK::TickTime time, bool insert, bool alignToVideoFrames, bool& landsOnTracks,
                       const qorcore::classref::InterfaceRef<TK::IProject>& project) const;
    std::int32_t PasteItems(TK::TickTime time, bool insert, bool landsOnTracks, bool alignToVideoFrames,
                            const qorcore::classref::InterfaceRef<TK::IProject>& project);
    // A selection of exactly one transition and nothing else.
    bool CanCopyTransitionItem() const;
    std::int32_t CopyTransitionItem() const;
    bool CanCutTransitionItem() const;
    bool CutTransitionItem(bool alignToVideoFrames);
    // True when the clipboard holds a transition; mediaType receives its kind.
    bool CanPasteTransitionItem(TK::MediaType& mediaType) const;
    // The selected clips on unlocked tracks take the effects and the opacity (video) or volume
    // (audio) keyframes of the clipboard's first clip of their media type, the keyframes at the
    // same offsets from the clip's start, in one undoable step.
    bool CanPasteAttributes() const;
    bool PasteAttributes();

private:
    TK::Sequence* mSequence;
    qorcore::classref::InterfaceRef<TK::ISequence> mRef;
};

}  // namespace QV
