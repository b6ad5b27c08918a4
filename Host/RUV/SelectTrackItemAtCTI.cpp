/*
 * Replaces the active sequence's selection with the clip under the edit line. It looks through the
 * video tracks from the top down, then the audio tracks from the bottom up, and the first hit ends
 * the search.
 */
#include "RUV/SelectTrackItemAtCTI.h"
#include "QV/ActiveProject.h"
#include "QV/SequencePointActions.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemSelection.h"

namespace RUV {

bool SelectTrackItemAtCTI(std::uint32_t /*kind*/) {
    const auto sequence = QV::GetActiveSequence();
    if (!sequence) return false;
    const qormediatypes::TickTime at = QV::SequenceActions::GetEditLine(sequence);
    auto clipAt = [&](const TK::MediaType& type, bool highestFirst) -> qorcore::classref::InterfaceRef<TK::ITrackItem> {
        const auto group = sequence->GetTrackGroup(type);
        if (!group) return {};
        const std::int32_t n = group->GetTrackCount();
        for (std::int32_t k = 0; k < n; ++k) {
            const qorcore::classref::InterfaceRef<TK::IClipTrack> track(group->GetTrack(highestFirst ? n - 1 - k : k));
            if (!track) continue;
            // The query spans a single tick, and the test counts a clip's start but not its end:
            // at a cut at 10 s the clip that starts there is chosen, not the one that ends there.
            for (const auto& item : track->GetItems(at, at + qormediatypes::TickTime{1}, false, false))
                if (item->GetType() == TK::kTrackItemType_Clip && item->GetStart() <= at && at < item->GetEnd()) return item;
        }
        return {};
    };
    auto item = clipAt(TK::kMediaType_Video, true);
    if (!item) item = clipAt(TK::kMediaType_Audio, false);
    const auto selection = sequence->GetSelection();
    // Checked before Clear, so a miss leaves the old selection as it was.
    if (!item || !selection) return false;
    selection->Clear();
    selection->AddItem(item);
    return true;
}

}  // namespace RUV
