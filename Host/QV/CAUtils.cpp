/*
 * Marks sections on video clips by a fixed time rule, without looking at the picture.
 * FindBestScenes derives the marks from one clip's length; DoContentAnalysisForTrackItems runs it
 * on the selected clips that have no sections yet and passes the marks to the ParewayManager,
 * which is also asked what a clip holds.
 */
#include "QV/CAUtils.h"
#include "QV/ParewayManager.h"
#include "TK/ITrackItemGroup.h"

namespace QV::CAUtils {

std::vector<Pareway::SectionMark> FindBestScenes(const Pareway::ItemRef& item) {
    std::vector<Pareway::SectionMark> marks;
    if (!item || item->GetType() != TK::kTrackItemType_Clip || item->GetMediaType() != TK::kMediaType_Video ||
        !Pareway::IsItemValidToPareway(item))
        return marks;
    constexpr std::int64_t kBlock = 5 * qormediatypes::TickTime::kTicksPerSecond;
    constexpr std::int64_t kSection = 2 * qormediatypes::TickTime::kTicksPerSecond;
    // Item times: from the clip's start.
    const std::int64_t length = item->GetEnd().GetTicks() - item->GetStart().GetTicks();
    // A clip of 12 seconds gets sections at 0 to 2 and 5 to 7 seconds; its last 2 seconds fill no
    // block.
    for (std::int64_t at = 0; at + kBlock <= length; at += kBlock)
        marks.push_back({qormediatypes::TickTime{at}, qormediatypes::TickTime{at + kSection}, u"Steady"});
    return marks;
}

bool DoContentAnalysisForTrackItems(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool) {
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(selection);
    Pareway::ParewayManager* manager = Pareway::GetParewayManagerInstance();
    if (!group || !manager) return false;
    bool any = false;
    for (const auto& item : group->GetItemsOfMediaType(TK::kMediaType_Video)) {
        if (item->GetType() != TK::kTrackItemType_Clip || !Pareway::IsItemValidToPareway(item)) continue;
        // A clip analysed before keeps its sections, and the user's changes to them.
        if (!manager->GetTrimmableSections(item).empty()) {
            any = true;
            continue;
        }
        const std::vector<Pareway::SectionMark> marks = FindBestScenes(item);
        if (marks.empty()) continue;
        manager->MarkSections(item, marks);
        // Asks the manager again, so marks that did not become sections do not count.
        any = any || !manager->GetTrimmableSections(item).empty();
    }
    return any;
}

}  // namespace QV::CAUtils
