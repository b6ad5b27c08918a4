/*
 * Checks how snap records are ordered and filtered, and how a search picks a snap from them. The
 * first two tests fill an EdgeSnapInfoSet out of order and read it back whole, by kind mask, and
 * by track with media type. The last test feeds SnapSearch from an in-memory target source: the
 * search is given its moving times, then Snap returns the adjusted offset and fills a set with the
 * targets it landed on.
 */
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "QV/EdgeSnapInfoSet.h"
#include "QV/SnapKind.h"
#include "QV/SnapSearch.h"
#include "TK/TKTypes.h"
#include "qorcore/utility/Contract.h"

using qormediatypes::TickTime;
using namespace QV;

TEST(EdgeSnapInfoSet, OrdersByTimeThenTrackThenKindThenMediaType) {
    EdgeSnapInfoSet set;
    set.Add(EdgeSnapInfo(kSnapKind_ItemEdge, TickTime(20), TK::kMediaType_Video, 0, true));
    set.Add(EdgeSnapInfo(kSnapKind_Marker, TickTime(10), TK::kMediaType_Video, 1, true));
    set.Add(EdgeSnapInfo(kSnapKind_ItemEdge, TickTime(10), TK::kMediaType_Audio, 1, true));
    set.Add(EdgeSnapInfo(kSnapKind_ItemEdge, TickTime(10), TK::kMediaType_Video, 1, true));
    set.Add(EdgeSnapInfo(kSnapKind_InOut, TickTime(10), TK::kMediaType_Video, 0, true));
    std::vector<std::pair<std::int64_t, std::uint32_t>> seen;
    for (const auto& r : set) seen.emplace_back(r.GetTime().GetTicks(), r.GetKind());
    // Two kind-4 records at 10 on track 1 differ only by media type; both are kept.
    ASSERT_EQ(set.size(), 5u);
    EXPECT_EQ(set.First().GetKind(), kSnapKind_InOut);  // track 0 comes first at time 10
    // The record at 20 was added first, so finding it last shows that the set sorts by time and
    // does not keep the order of insertion.
    EXPECT_EQ(seen.back(), (std::pair<std::int64_t, std::uint32_t>{20, kSnapKind_ItemEdge}));
    EXPECT_EQ(std::next(set.begin())->GetKind(), kSnapKind_Marker);  // kind 2 before kind 4 on track 1
}

TEST(EdgeSnapInfoSet, SubsetsByMaskAndByTrackRequireAnEmptyOutput) {
    EdgeSnapInfoSet set;
    set.Add(EdgeSnapInfo(4, TickTime(5), TK::kMediaType_Video, 2, true));
    set.Add(EdgeSnapInfo(16, TickTime(6), TK::kMediaType_Audio, 2, false));
    set.Add(EdgeSnapInfo(8, TickTime(7)));
    set.Add(EdgeSnapInfo(1, TickTime(8)));
    EdgeSnapInfoSet byMask;
    // The mask is matched bit by bit: 20 is 16 + 4, so the records of kind 4 and 16 pass and those
    // of kind 8 and 1 do not.
    set.GetEdgeSnapInfos(20u, byMask);
    EXPECT_EQ(byMask.size(), 2u);
    EdgeSnapInfoSet none;
    set.GetEdgeSnapInfos(64u, none);
    EXPECT_TRUE(none.empty());
    EdgeSnapInfoSet byTrack;
    set.GetEdgeSnapInfos(2u, TK::kMediaType_Audio, byTrack);
    ASSERT_EQ(byTrack.size(), 1u);
    EXPECT_EQ(byTrack.First().GetKind(), 16u);
    EXPECT_FALSE(byTrack.First().IsAligned());
    // The one-argument record is video track 0, aligned.
    EdgeSnapInfo plain(1, TickTime(3));
    EXPECT_EQ(plain.GetMediaType(), TK::kMediaType_Video);
    EXPECT_EQ(plain.GetTrackIndex(), 0u);
    EXPECT_TRUE(plain.IsAligned());
    // byMask and byTrack still hold the results of the calls above, so both overloads must refuse
    // them instead of appending or replacing.
    EXPECT_THROW(set.GetEdgeSnapInfos(4u, byMask), qorcore::utility::ContractException);
    EXPECT_THROW(set.GetEdgeSnapInfos(2u, TK::kMediaType_Video, byTrack), qorcore::utility::ContractException);
}

namespace {
// Targets held in a sorted map, listed by window as a sequence's edge index lists them.
struct Targets {
    std::multimap<std::int64_t, EdgeSnapInfo> points;
    int windows = 0;
    void Add(std::uint32_t kind, std::int64_t t) { points.emplace(t, EdgeSnapInfo(kind, TickTime(t))); }
    SnapSearch::TargetSource Source() {
        // The lambda keeps a pointer to this object, so the Targets must outlive every search that
        // uses the source.
        return [this](TickTime lo, TickTime hi, std::uint32_t mask, std::vector<EdgeSnapInfo>& out) {
            ++windows;
            for (auto it = points.lower_bound(lo.GetTicks()); it != points.end() && it->first <= hi.GetTicks(); ++it)
                if (it->second.GetKind() & mask) out.push_back(it->second);
        };
    }
};
}  // namespace

TEST(SnapSearch, TakesTheNearestTargetOfAnyMovingTimeWithinTheTolerance) {
    struct Case {
        const char* name;
        std::int64_t offset, tolerance;
        std::uint32_t mask;
        // The given offset plus the shift to the chosen target. Offset 8 puts 100 at 108, 5 short
        // of 113, which gives 13; offset 46 puts 200 at 246, 4 from both 242 and 250, which gives
        // 42.
        std::int64_t expected;
        // The number of records reported at the chosen time: 195 carries a marker and an edge, so
        // mask 255 reports 2 and a mask of one kind reports 1.
        std::size_t snapped;
    };
    // Moving times 100 and 200; targets at 113 (edge), 195 (marker and edge), 242 (edge), 250 (zero).
    const Case cases[] = {
        {"the nearer of two moving times wins", 0, 10, 255, -5, 2},
        {"outside the tolerance nothing snaps", 0, 4, 255, 0, 0},
        {"zero tolerance never snaps", -5, 0, 255, -5, 0},
        {"the mask filters the kinds", 0, 20, kSnapKind_Marker, -5, 1},
        {"an edge at a marker's time counts under its own kind", 0, 20, kSnapKind_ItemEdge, -5, 1},
        {"exactly at the tolerance still snaps", 8, 5, kSnapKind_ItemEdge, 13, 1},
        {"a tie goes to the earlier target", 46, 4, 255, 42, 1},
    };
    for (const auto& c : cases) {
        Targets targets;
        targets.Add(kSnapKind_ItemEdge, 113);
        targets.Add(kSnapKind_Marker, 195);
        targets.Add(kSnapKind_ItemEdge, 195);
        targets.Add(kSnapKind_Zero, 250);
        targets.Add(kSnapKind_ItemEdge, 242);
        SnapSearch search(targets.Source(), TickTime(c.tolerance), c.mask);
        search.AddMovingTime(TickTime(100));
        search.AddMovingTime(TickTime(200));
        EdgeSnapInfoSet set;
        EXPECT_EQ(search.Snap(TickTime(c.offset), set).GetTicks(), c.expected) << c.name;
        EXPECT_EQ(set.size(), c.snapped) << c.name;
        for (const auto& r : set) EXPECT_NE(r.GetKind() & c.mask, 0u) << c.name;
    }
}
