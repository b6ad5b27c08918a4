// The sequence marker commands of the timeline view: add at the frame-aligned playhead, go to
// the next and previous one, clear one or all; each change one undo step.
#include "CommandTestSupport.h"
#include "QV/MarkerActions.h"
#include "RUV/SequenceMarkers.h"
#include "TK/IMarkers.h"

namespace commandtest {
namespace {

class SequenceMarkerCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(10));
        MakeShown();
    }
    InterfaceRef<TK::IMarkers> Markers() const {
        return InterfaceRef<TK::IMarkerOwner>(InterfaceRef<TK::ISequence>(model.sequence))->GetMarkers();
    }
    std::vector<std::pair<std::int64_t, Utf16String>> Listed() const {
        std::vector<std::pair<std::int64_t, Utf16String>> out;
        for (const auto& m : Markers()->GetMarkersOfKind(TK::MarkerKind::kSequence)) out.emplace_back(m->GetTime().GetTicks(), m->GetName());
        return out;
    }
};

}  // namespace

TEST_F(SequenceMarkerCommands, AddsAtTheFrameAlignedPlayheadOncePerFrame) {
    const std::size_t steps0 = Steps();
    const TickTime between = Frames(30) + Frames(1) / 3;
    SetPlayhead(between);
    ASSERT_TRUE(Obey(FourCC("SSMU")));
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::int64_t, Utf16String>>{{Frames(30).GetTicks(), u""}}));
    EXPECT_EQ(Steps(), steps0 + 1);
    // Inside the same frame, and on the frame itself, no second marker comes.
    ASSERT_TRUE(Obey(FourCC("SSMU")));
    SetPlayhead(Frames(30));
    ASSERT_TRUE(Obey(FourCC("SSMX")));
    EXPECT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Steps(), steps0 + 1);
    // Numbered ones take the lowest free number.
    for (int f : {40, 50}) {
        SetPlayhead(Frames(f));
        ASSERT_TRUE(Obey(FourCC("SSMX")));
    }
    EXPECT_EQ(Listed().back().second, u"2");
    EXPECT_EQ(RUV::SequenceMarkers::NextFreeNumber(Markers()), 3);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Listed().size(), 2u);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(SequenceMarkerCommands, GoToIsStrictAndClearTakesOneOrAll) {
    for (int f : {10, 20, 30}) {
        SetPlayhead(Frames(f));
        ASSERT_TRUE(Obey(FourCC("SSMU")));
    }
    struct Step {
        ZAF::CommandID id;
        std::int64_t from, to;  // frames
    };
    const Step steps[] = {
        {FourCC("GSMX"), 10, 20},  // a marker at the start is not next
        {FourCC("GSMX"), 25, 30},
        {FourCC("GSMX"), 30, 30},  // none after: nothing moves
        {FourCC("GSMP"), 20, 10},
        {FourCC("GSMP"), 10, 10},
    };
    for (const Step& s : steps) {
        SetPlayhead(Frames(s.from));
        ASSERT_TRUE(Obey(s.id));
        EXPECT_EQ(Playhead(), Frames(s.to)) << s.id << " from " << s.from;
    }
    const std::size_t steps0 = Steps();
    SetPlayhead(Frames(20));
    ASSERT_TRUE(Obey(FourCC("CSMC")));
    EXPECT_EQ(Listed().size(), 2u);
    SetPlayhead(Frames(21));
    ASSERT_TRUE(Obey(FourCC("CSMC")));  // no marker there: nothing
    EXPECT_EQ(Steps(), steps0 + 1);
    ASSERT_TRUE(Obey(FourCC("CSMA")));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Steps(), steps0 + 2) << "clearing all is one step";
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Listed().size(), 2u);
}

}  // namespace commandtest
