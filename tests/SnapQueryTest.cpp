#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/Sequence.h"
#include "QV/SequencePointActions.h"
#include "QV/SnapKind.h"
#include "TK/AddMarkerAction.h"

using namespace edittest;

namespace {
// V1: A [0,2) B [5,7)   A1: M [3,4)   marker at 8, in 10 out 12, playhead at 9.
struct Snaps : EditFixture {
    InterfaceRef<TK::ClipTrackItem> a, b, m;
    Snaps() {
        a = Clip(kVideo, 0, 0, 2);
        b = Clip(kVideo, 0, 5, 7);
        m = Clip(kAudio, 0, 3, 4);
        TK::MarkerInfo marker;
        marker.time = Sec(8);
        auto markers = sequence->GetMarkers();
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(markers),
                                      TK::AddMarkerAction::Create(InterfaceRef<TK::Markers>(&sequence->GetMarkersObject()), marker)));
        EXPECT_TRUE(QV::SequenceActions::SetInOutPoint(Seq(), Sec(10), Sec(12)));
        QV::SequenceActions::SetSequencePlayerPosition(Seq(), Sec(9));
    }
};
std::vector<std::uint32_t> Kinds(const QV::EdgeSnapInfoSet& set) {
    std::vector<std::uint32_t> k;
    for (const auto& r : set) k.push_back(r.GetKind());
    return k;
}
}  // namespace

TEST(SnapQuery, TrimSnapsTheEdgeToOtherItemsAndPoints) {
    struct SnapCase {
        const char* name;
        std::uint32_t edge;
        double delta, tolerance;
        std::uint32_t mask;
        double expected;
        std::vector<std::uint32_t> kinds;
    };
    // B's tail at 7 (+delta) and B's head at 5 (+delta).
    const SnapCase cases[] = {
        {"tail to the marker", 1, 0.9, 0.2, 255, 1.0, {QV::kSnapKind_Marker}},
        {"tail to the edit line", 1, 2.1, 0.2, 255, 2.0, {QV::kSnapKind_EditLine}},
        {"tail to the in point", 1, 2.95, 0.2, 255, 3.0, {QV::kSnapKind_InOut}},
        {"head to the audio clip's end", 0, -0.9, 0.2, 255, -1.0, {QV::kSnapKind_ItemEdge}},
        {"its own edges are no targets", 0, 0.05, 0.2, 255, 0.05, {}},
        {"tolerance zero never snaps", 1, 0.95, 0.0, 255, 0.95, {}},
        {"the mask leaves the marker out", 1, 0.9, 0.2, 255 & ~QV::kSnapKind_Marker, 0.9, {}},
        {"head to A's end", 0, -2.9, 0.2, QV::kSnapKind_ItemEdge, -3.0, {QV::kSnapKind_ItemEdge}},
    };
    for (const auto& tc : cases) {
        Snaps f;
        QV::Sequence snapper(f.Seq());
        QV::EdgeSnapInfoSet set;
        const TickTime got = snapper.GetTrimSnapInfo(f.Sel(f.b), tc.edge, Sec(tc.delta), false, false, true, false,
                                                     Sec(tc.tolerance), tc.mask, set);
        EXPECT_EQ(got, Sec(tc.delta) + (Sec(tc.expected) - Sec(tc.delta))) << tc.name;
        EXPECT_EQ(Kinds(set), tc.kinds) << tc.name;
    }
}

TEST(SnapQuery, MoveRazorAndRulerQueriesReportTheirPoints) {
    Snaps f;
    QV::Sequence snapper(f.Seq());
    QV::EdgeSnapInfoSet set;
    // A's end (2) moved by 0.9 lies 0.1 before the audio clip's start at 3.
    EXPECT_EQ(snapper.GetMoveSnapInfo(f.Sel(f.a), Sec(0.9), false, Sec(0.2), 255, f.sequence->GetVideoFrameRate(),
                                      f.sequence->GetAudioFrameRate(), 0, set),
              Sec(1));
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set.First().GetMediaType(), kAudio);
    EXPECT_EQ(set.First().GetTrackIndex(), 0u);
    EXPECT_TRUE(set.First().IsAligned());
    // An unsnapped move offset aligns down to a video frame.
    set.Clear();
    EXPECT_EQ(snapper.GetMoveSnapInfo(f.Sel(f.a), Frames(40) + TickTime(5), false, Sec(0.01), 255, f.sequence->GetVideoFrameRate(),
                                      f.sequence->GetAudioFrameRate(), 0, set),
              Frames(40));
    set.Clear();
    // A razor near several points: the nearest, with every point at that time in the set.
    EXPECT_EQ(snapper.GetRazorSnapInfo(Sec(4.05), Sec(0.2), 255, set), Sec(4));
    EXPECT_EQ(Kinds(set), std::vector<std::uint32_t>{QV::kSnapKind_ItemEdge});
    set.Clear();
    // A dragged in point does not snap to the in or out point, but to the playhead.
    EXPECT_EQ(snapper.GetTimeBarAreaSnappingInfo(Sec(9.9), QV::kSnapKind_InOut, Sec(1), 255, set), Sec(9));
    set.Clear();
    // The range form: the start of [11.9, 13.9) meets the out point at 12.
    EXPECT_EQ(snapper.GetTimeBarAreaSnappingInfo(Sec(11.9), Sec(13.9), QV::kSnapKind_WorkArea, Sec(0.2), 255, set), Sec(12));
    EXPECT_EQ(Kinds(set), std::vector<std::uint32_t>{QV::kSnapKind_InOut});
    set.Clear();
    EXPECT_EQ(snapper.GetFilesSnapInfo(Sec(0.1), 0, kVideo, Sec(0.2), 255, f.sequence->GetVideoFrameRate(),
                                       f.sequence->GetAudioFrameRate(), 0, set),
              Sec(0));
    // Zero is both an edge and the zero point; the set orders by track then kind at one time.
    EXPECT_EQ(Kinds(set), (std::vector<std::uint32_t>{QV::kSnapKind_ItemEdge, QV::kSnapKind_Zero}));
}
