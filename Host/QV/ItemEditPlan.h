#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "QV/EditResult.h"
#include "QV/PointerIndex.h"
#include "TK/ClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/Track.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Where a clip lies and what it plays; no track means on no track (removed). The track is not
// held: an edit's record names tracks that the sequence holds, or that the undo step which
// took a track away holds while the record can apply (steps apply in journal order).
struct ClipPlacement {
    TK::Track* track = nullptr;
    TK::ClipTiming timing;
    std::uint64_t linkID = 0;
    std::uint64_t groupID = 0;
    bool operator==(const ClipPlacement&) const = default;
};

struct TransitionPlacement {
    TK::Track* track = nullptr;
    TK::TransitionTiming timing;
    bool operator==(const TransitionPlacement&) const = default;
};

// What an edit would do: the constrained value that it settled on, its answer, and the place
// that each item it touches would have afterwards. The query of an edit reports this plan
// (value and feedback group); the commit executes exactly this plan as one undoable action.
class HOST_API ItemEditPlan {
public:
    // The plan holds each clip it names (TakenClips::held) until it executes or goes: a plan
    // may execute after other edits.
    struct ClipChange {
        TK::ClipTrackItem* clip;
        ClipPlacement after;
        // Shown in the feedback group of the query.
        bool shown = true;
    };
    struct TransitionChange {
        qorcore::classref::InterfaceRef<TK::TransitionTrackItem> transition;
        TransitionPlacement after;
        bool shown = true;
    };

    // The current place of a clip or transition.
    static ClipPlacement PlacementOf(const TK::ClipTrackItem& clip);
    static TransitionPlacement PlacementOf(const TK::TransitionTrackItem& transition);

    // Records the place a clip or transition would have; a second call for the same item
    // replaces the first.
    void SetClip(const qorcore::classref::InterfaceRef<TK::ClipTrackItem>& clip, const ClipPlacement& after, bool shown = true);
    void SetTransition(const qorcore::classref::InterfaceRef<TK::TransitionTrackItem>& transition,
                       const TransitionPlacement& after, bool shown = true);
    // SetClip for a clip that no earlier call named (a shift over a track that HoldsClipsOn
    // denies): no search.
    void AddClip(const qorcore::classref::InterfaceRef<TK::ClipTrackItem>& clip, const ClipPlacement& after, bool shown = true);
    // Whether a clip that is on track now has a recorded place.
    bool HoldsClipsOn(const TK::Track* track) const noexcept;
    // The place recorded for the clip, or null.
    const ClipPlacement* FindClip(const TK::ClipTrackItem* clip) const;
    const TransitionPlacement* FindTransition(const TK::TransitionTrackItem* transition) const;

    const std::vector<ClipChange>& Clips() const noexcept { return mClips; }
    const std::vector<TransitionChange>& Transitions() const noexcept { return mTransitions; }
    // Makes room for this many clips in all, ahead of a long run of SetClip.
    void ReserveClips(std::size_t count);
    // The recorded clip changes and, at the same places, the references that keep their clips.
    struct TakenClips {
        std::vector<ClipChange> changes;
        std::vector<qorcore::classref::InterfaceRef<TK::ClipTrackItem>> held;
    };
    // Moves the recorded changes out, leaving the plan without items.
    TakenClips TakeClips();
    std::vector<TransitionChange> TakeTransitions();
    // True when no item would change place.
    bool ChangesNothing() const;

    EditResult result = kEditResult_OK;
    TK::TickTime value{};

    // A group of stand-ins for the shown items at their new places (removed items are left
    // out); the gateway hands it to the view as the edit's feedback.
    qorcore::classref::InterfaceRef<TK::ITrackItemGroup> MakeFeedbackGroup() const;
    // Fills *group with MakeFeedbackGroup() when group is not null.
    void FillFeedback(qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* group) const;

private:
    std::vector<ClipChange> mClips;
    std::vector<qorcore::classref::InterfaceRef<TK::ClipTrackItem>> mHeld;
    std::vector<TransitionChange> mTransitions;
    // Clips are found by address through mClipIndex, which holds the first mIndexed of them
    // and takes in the others when a search needs them; the tracks the clips are on now are
    // noted, so that a search for a clip on any other track ends there.
    void IndexClips() const;
    void NoteTrack(const TK::Track* track);
    mutable PointerIndex mClipIndex;
    mutable std::size_t mIndexed = 0;
    std::vector<const TK::Track*> mClipTracks;
    PointerIndex mTransitionIndex;
};

}  // namespace QV
