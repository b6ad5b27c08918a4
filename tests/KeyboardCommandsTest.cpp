// Nudge, slide and slip by one and five frames, split and trim at the playhead, and the track
// height shortcuts, checked from the model with undo.
#include "CommandTestSupport.h"
#include "QV/SequenceTrackActions.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"

namespace commandtest {
namespace {

using TK::kMediaType_Audio;
using TK::kMediaType_Video;

class KeyboardEdits : public CommandTest {
protected:
    InterfaceRef<TK::ClipTrackItem> a, b;
    // Video track 1: a [0, 2) s from media 0, b [3, 5) s from media 10 s (60 s of media).
    void SetUp() override {
        CommandTest::SetUp();
        a = model.Place(kMediaType_Video, 0, Sec(0), Sec(2));
        b = model.Place(kMediaType_Video, 0, Sec(3), Sec(5), Sec(10));
        MakeShown();
    }
};

TEST_F(KeyboardEdits, NudgeMovesByOneOrFiveFramesAndStopsAtTheSequenceStart) {
    struct Case {
        ZAF::CommandID id;
        std::int64_t frames;  // expected move of b's start
    };
    const Case cases[] = {{5150, 1}, {5151, 5}, {5148, -1}, {5149, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Select({b});
        const TickTime start = b->GetStart();
        ASSERT_TRUE(Enabled(c.id));
        ASSERT_TRUE(Obey(c.id));
        EXPECT_EQ(b->GetStart(), start + Frames(c.frames));
        EXPECT_EQ(b->GetDuration(), Sec(2));
        ASSERT_TRUE(Undo());
        EXPECT_EQ(b->GetStart(), start);
    }
    // a sits at zero: a nudge left is held there and makes no step.
    Select({a});
    const auto steps = Steps();
    ASSERT_TRUE(Obey(5149));
    EXPECT_EQ(a->GetStart(), Sec(0));
    EXPECT_EQ(Steps(), steps);
}

// With snapping on, the edge a clip touches lies within the snap tolerance of a one-frame step:
// the step must still move the clip away from it, not be snapped back to where it was.
TEST_F(KeyboardEdits, NudgeAwayFromATouchingNeighbourMovesWithSnappingOn) {
    auto c = model.Place(kMediaType_Video, 0, Sec(5), Sec(7), Sec(20));  // touches b's end
    model.Place(kMediaType_Video, 0, Sec(30), Sec(32));                  // keeps the sequence's end
    Area().SetSnapping(true);
    ASSERT_GT(Area().GetSnapTolerance(0), Frames(1));
    struct Case {
        InterfaceRef<TK::ClipTrackItem> clip;
        ZAF::CommandID id;
        std::int64_t frames;
    };
    const Case cases[] = {{b, 5148, -1}, {b, 5149, -5}, {c, 5150, 1}, {c, 5151, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        Select({k.clip});
        const TickTime start = k.clip->GetStart();
        ASSERT_TRUE(Obey(k.id));
        EXPECT_EQ(k.clip->GetStart(), start + Frames(k.frames));
        ASSERT_TRUE(Undo());
        EXPECT_EQ(k.clip->GetStart(), start);
    }
    // Towards the neighbour the step moves as it does with snapping off: over the neighbour's head.
    Select({b});
    ASSERT_TRUE(Obey(5150));
    EXPECT_EQ(b->GetStart(), Sec(3) + Frames(1));
    EXPECT_EQ(Clips(kMediaType_Video, 0)[2], Span(Sec(5) + Frames(1), Sec(7)));
    ASSERT_TRUE(Undo());
}

TEST_F(KeyboardEdits, SlipMovesTheMediaByFramesWithinWhatTheMediaHolds) {
    Select({b});
    ASSERT_TRUE(Obey(5159));
    EXPECT_EQ(b->GetInPoint(), Sec(10) + Frames(5));
    EXPECT_EQ(b->GetStart(), Sec(3));
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Obey(5156));
    EXPECT_EQ(b->GetInPoint(), Sec(10) - Frames(1));
    ASSERT_TRUE(Undo());
    // a plays from the media's start: there is no earlier media to slip to.
    Select({a});
    const auto steps = Steps();
    ASSERT_TRUE(Obey(5157));
    EXPECT_EQ(a->GetInPoint(), Sec(0));
    EXPECT_EQ(Steps(), steps);
}

TEST_F(KeyboardEdits, SlideMovesTheClipBetweenItsNeighbours) {
    auto c = model.Place(kMediaType_Video, 0, Sec(5), Sec(7), Sec(20));
    Select({b});
    ASSERT_TRUE(Obey(5153));
    EXPECT_EQ(b->GetStart(), Sec(3) - Frames(5));
    EXPECT_EQ(c->GetStart(), Sec(5) - Frames(5)) << "the next clip's head follows";
    ASSERT_TRUE(Undo());
    EXPECT_EQ(b->GetStart(), Sec(3));
}

TEST_F(KeyboardEdits, SplitAndTrimWorkAtThePlayhead) {
    Select({b});
    SetPlayhead(Sec(4));
    ASSERT_TRUE(Obey(FourCC("SpCl")));
    EXPECT_EQ(Clips(kMediaType_Video, 0), (std::vector{Span(Sec(0), Sec(2)), Span(Sec(3), Sec(4)), Span(Sec(4), Sec(5))}));
    ASSERT_TRUE(Undo());
    // Trims of the clip under the playhead on the targeted video track.
    QV::SequenceActions::SetTargeted(model.sequence->GetTrack(kMediaType_Video, 0), true);
    SetPlayhead(Sec(1));
    ASSERT_TRUE(Obey(FourCC("TOtP")));
    EXPECT_EQ(a->GetEnd(), Sec(1));
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Obey(FourCC("TInP")));
    EXPECT_EQ(a->GetStart(), Sec(1));
    EXPECT_EQ(a->GetEnd(), Sec(2));
}

TEST_F(KeyboardEdits, TrackHeightShortcutsChangeTheRowsOfTheirOwnKind) {
    model.Place(kMediaType_Audio, 0, Sec(0), Sec(2));
    Vantrel::TrackTypeViewArea& rows = *Area().GetVideoTrackTypeViewArea();
    auto video = model.sequence->GetTrack(kMediaType_Video, 0);
    auto audio = model.sequence->GetTrack(kMediaType_Audio, 0);
    // Expanded rows change; the test expands one of each kind.
    rows.FindTrackViewForTrack(video)->SetExpanded(true);
    rows.FindTrackViewForTrack(audio)->SetExpanded(true);
    rows.SetExpandedTrackHeight(video, 100);
    rows.SetExpandedTrackHeight(audio, 120);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    const std::int32_t v = rows.GetExpandedTrackHeight(video), au = rows.GetExpandedTrackHeight(audio);
    ASSERT_EQ(v, 100);
    ASSERT_EQ(au, 120);
    ASSERT_TRUE(Obey(5165));
    EXPECT_EQ(rows.GetExpandedTrackHeight(audio), au + 5);
    EXPECT_EQ(rows.GetExpandedTrackHeight(video), v);
    ASSERT_TRUE(Obey(5164));
    EXPECT_EQ(rows.GetExpandedTrackHeight(video), v - 5);
    EXPECT_EQ(rows.GetExpandedTrackHeight(audio), au + 5);
}

}  // namespace
}  // namespace commandtest
