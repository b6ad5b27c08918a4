#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/ParewayManager.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequenceEditActions.h"

using namespace edittest;

namespace {

// V1 [10,30) linked to A1 [10,30), media from 10 s; sections at item times [2,4), [8,12), [15,18).
struct Sections : EditFixture {
    InterfaceRef<TK::ClipTrackItem> video, audio, later;
    QV::Pareway::ParewayManager& manager = *QV::Pareway::GetParewayManagerInstance();
    Sections() {
        video = Clip(kVideo, 0, 10, 30);
        audio = Clip(kAudio, 0, 10, 30);
        Link({video, audio}, 3);
        later = Clip(kVideo, 0, 40, 44);
        EXPECT_TRUE(manager.MarkSections(Item(video), {{Sec(2), Sec(4), u"Shaky"}, {Sec(8), Sec(12), u""}, {Sec(15), Sec(18), u"Dark"}}));
    }
    ~Sections() { manager.Shutdown(); }
    static InterfaceRef<TK::ITrackItem> Item(const InterfaceRef<TK::ClipTrackItem>& c) { return InterfaceRef<TK::ITrackItem>(c); }
    QV::Pareway::SectionRef Section(std::uint32_t n) {
        auto map = manager.GetTrimmableSections(Item(video));
        auto it = map.begin();
        std::advance(it, n);
        return it->second;
    }
    static std::pair<double, double> Range(const QV::Pareway::SectionRef& s) {
        TickTime a, b;
        EXPECT_TRUE(s->GetSectionsStartEnd(a, b));
        return {a.GetSeconds(), b.GetSeconds()};
    }
};

}  // namespace

TEST(BestScenesSections, MarkedSectionsReadBackInItemTimesAndKeepTheirFramesThroughATrim) {
    Sections f;
    ASSERT_EQ(f.manager.GetTrimmableSections(Sections::Item(f.video)).size(), 3u);
    EXPECT_EQ(Sections::Range(f.Section(1)), (std::pair<double, double>{8, 12}));
    Utf16String heading, text;
    f.Section(2)->GetTrimmableReason(heading, text);
    EXPECT_EQ(text, u"Dark");
    EXPECT_FALSE(heading.empty());
    // Audio clips and clips of generated media have none.
    EXPECT_FALSE(f.manager.MarkSections(Sections::Item(f.audio), {{Sec(1), Sec(2), u""}}));
    // A head trim of 3 s moves the sections 3 s earlier in item time: they stay on their frames.
    ASSERT_TRUE(QV::SequenceActions::TrimItems(f.Seq(), Sections::Sel(f.video), 0, Sec(3), false, false, true, false, true, false, {}));
    EXPECT_EQ(Sections::Range(f.Section(1)), (std::pair<double, double>{5, 9}));
    // Trimming away the first section's frames leaves it out of the clip's sections.
    ASSERT_TRUE(QV::SequenceActions::TrimItems(f.Seq(), Sections::Sel(f.video), 0, Sec(1), false, false, true, false, true, false, {}));
    EXPECT_EQ(f.manager.GetTrimmableSections(Sections::Item(f.video)).size(), 2u);
}

TEST(BestScenesSections, EdgesMoveInsideTheirValidRangeAsOneStepEach) {
    struct Case {
        const char* name;
        std::uint32_t edge;
        double to;
        std::pair<double, double> expected;
    };
    // The middle section [8,12) lies between [2,4) and [15,18); frames are 1/30 s here or so.
    const Case cases[] = {
        {"start moved earlier", 0, 6, {6, 12}},
        {"start held at the previous section's end", 0, 1, {4, 12}},
        {"end held at the next section's start", 1, 20, {8, 15}},
        {"end moved earlier", 1, 10, {8, 10}},
    };
    for (const Case& tc : cases) {
        Sections f;
        const std::string before = f.Snapshot();
        const auto section = f.Section(1);
        ASSERT_TRUE(tc.edge == 0 ? f.manager.SetSectionStart(Sections::Item(f.video), section, Sec(tc.to))
                                 : f.manager.SetSectionEnd(Sections::Item(f.video), section, Sec(tc.to)))
            << tc.name;
        EXPECT_EQ(Sections::Range(section), tc.expected) << tc.name;
        f.ExpectUndoRestores(before, tc.name);
    }
    Sections f;
    TickTime low, high;
    ASSERT_TRUE(f.manager.GetValidRangeForSectionAdjustment(f.Section(0), 0, low, high));
    EXPECT_EQ(low, TickTime(0));
    EXPECT_LT(high, Sec(4));
    EXPECT_GT(high, Sec(3.9));
    // A start can never pass its end: the section keeps at least a frame.
    ASSERT_TRUE(f.manager.SetSectionStart(Sections::Item(f.video), f.Section(0), Sec(10)));
    const auto [start, end] = Sections::Range(f.Section(0));
    EXPECT_LT(start, end);
}

TEST(BestScenesSections, TrimmingTheSelectedSectionsCutsThemOutOfTheClipAndItsSound) {
    Sections f;
    // Selecting is no undo step, but the file keeps it.
    ASSERT_TRUE(f.manager.SetSectionSelected(Sections::Item(f.video), f.Section(1), true));
    EXPECT_TRUE(f.Section(1)->IsSectionSelected());
    EXPECT_FALSE(f.Section(0)->IsSectionSelected());
    const auto text = QV::ProjectFileWriter::WriteText(f.Project());
    ASSERT_TRUE(text);
    const auto back = QV::ProjectFileReader::ReadText(*text);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(SnapshotOf(*back.project->GetSequenceObject(0)), f.Snapshot());

    const std::string before = f.Snapshot();
    EXPECT_FALSE(f.manager.HasSelectedSections(Sections::Sel(f.later)));
    EXPECT_EQ(f.manager.TrimSelectedSections(f.Project(), Sections::Sel(f.later)), 1);
    ASSERT_TRUE(f.manager.HasSelectedSections(Sections::Sel(f.video)));
    ASSERT_EQ(f.manager.TrimSelectedSections(f.Project(), Sections::Sel(f.video)), 0);
    // V1: [10,18) then [18,26) from media 22 s; the later clip closes up by 4 s; A1 the same.
    for (const auto& type : {kVideo, kAudio}) {
        auto& track = f.Track(type, 0);
        std::vector<std::pair<double, double>> spans;
        for (const auto& [start, clip] : track.Clips())
            spans.emplace_back(clip->GetStart().GetSeconds(), clip->GetEnd().GetSeconds());
        const std::vector<std::pair<double, double>> expected =
            type == kVideo ? std::vector<std::pair<double, double>>{{10, 18}, {18, 26}, {36, 40}}
                           : std::vector<std::pair<double, double>>{{10, 18}, {18, 26}};
        EXPECT_EQ(spans, expected);
    }
    // The trimmed section is gone from both pieces; the others remain where their frames are.
    const auto first = f.Track(kVideo, 0).GetClipStartingAtOrAfter(Sec(10));
    const auto second = f.Track(kVideo, 0).GetClipStartingAtOrAfter(Sec(18));
    EXPECT_EQ(f.manager.GetTrimmableSections(first).size(), 1u);
    EXPECT_EQ(f.manager.GetTrimmableSections(second).size(), 1u);
    f.ExpectUndoRestores(before, "trim selected sections");
}
