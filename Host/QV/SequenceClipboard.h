#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// The editing model's clipboard of sequence material, shared by every sequence of the process:
// either clips or one transition, never both. Clips are held as copies on no track, keeping
// their tracks, times, media timing, attributes and links, so what a cut removed can still be
// pasted. Nothing here changes a sequence; QV::Sequence's clipboard calls do that.
class HOST_API SequenceClipboard {
public:
    struct Transition {
        TK::MediaType mediaType;
        Utf16String name;
        qormediatypes::TickTime duration;
        double alignment = 0.5;
        // The transition's kept properties (its settings).
        TK::PropertyStore settings;
    };

    static SequenceClipboard& Instance();

    // Takes copies of the clips (items of kind clip; others are skipped). False, and the
    // clipboard unchanged, when there is no clip among them.
    bool SetClips(const TK::TrackItemList& items);
    void SetTransition(const Transition& transition);
    void Clear();

    bool HasClips() const noexcept { return !mClips.empty(); }
    const std::vector<qorcore::classref::InterfaceRef<TK::ClipTrackItem>>& Clips() const noexcept { return mClips; }
    bool HasTransition() const noexcept { return mHasTransition; }
    const Transition& GetTransition() const noexcept { return mTransition; }
    // The earliest start of the held clips.
    qormediatypes::TickTime GetStart() const noexcept { return mStart; }
    // New copies of the held clips on no track, at their times, linked among themselves as the
    // originals were, for one paste; tracks gives the track index each came from.
    struct PasteSet {
        qorcore::classref::InterfaceRef<TK::ITrackItemSelection> selection;
        std::map<const TK::ClipTrackItem*, std::int32_t> tracks;
    };
    PasteSet MakePasteSet() const;

    SequenceClipboard(const SequenceClipboard&) = delete;
    SequenceClipboard& operator=(const SequenceClipboard&) = delete;

private:
    SequenceClipboard() = default;
    std::vector<qorcore::classref::InterfaceRef<TK::ClipTrackItem>> mClips;
    std::vector<std::int32_t> mTrackIndexes;
    qormediatypes::TickTime mStart;
    Transition mTransition;
    bool mHasTransition = false;
};

}  // namespace QV
