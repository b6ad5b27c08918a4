// The rubber band: what it covers across video and audio rows, with the start modifiers, the
// selection before it, locked rows, and how items leave and enter as the corner moves.
#include "SelectionTestSupport.h"

namespace selectiontest {
namespace {

constexpr ZAF::KeyModifiers kShift = ZAF::kModifierShift;
constexpr ZAF::KeyModifiers kAlt = ZAF::kModifierAlt;
// The tables below store the addresses of these two, so they have to be objects that outlive every
// table and not temporaries.
const TK::MediaType V = TK::kMediaType_Video;
const TK::MediaType A = TK::kMediaType_Audio;

using Marquee = SelectionFixture;

struct Place {
    const TK::MediaType* type;
    int row;
    double seconds;
    int y;
};
struct Corner {
    Place at;
    std::set<std::string> selected;  // after this step
};

// Each row starts a band, moves its corner through the steps and releases it, on one fixture
// shared by all rows. In the first row the band runs from 1 s on video row 1 to 6 s on video row
// 0: it touches V0, V1 and the transition T1 (5 to 7 s), and A0 comes along only as the linked
// partner of V0.
TEST_F(Marquee, TheBandSelectsWhatItCovers) {
    struct Case {
        const char* what;
        std::set<std::string> before;
        ZAF::KeyModifiers mods;
        // A row index to lock for this case; -1 locks nothing.
        int lockedAudio;
        int lockedVideo;
        Place start;
        // Needs at least one step, since the check after the release reads the last one.
        std::vector<Corner> steps;
    };
    // In the shrinking row the second corner stays on video row 1, so V0 and A0 leave, and the
    // third ends at 4 s, before V1 and T1 begin at 5 s. In the last row V1 leaves with the band
    // although Shift had kept it, while V0 and A0, which the band never touched, stay.
    const Case cases[] = {
        {"two video rows, transitions and links", {"G2"}, 0, -1, -1, {&V, 1, 1, 5}, {{{&V, 0, 6, 5}, {"V0", "A0", "V1", "T1"}}}},
        {"an audio row brings the video partner", {}, 0, -1, -1, {&A, 0, 1, 5}, {{{&A, 0, 3, 20}, {"V0", "A0"}}}},
        {"Alt at the start leaves partners out", {}, kAlt, -1, -1, {&A, 0, 1, 5}, {{{&A, 0, 3, 20}, {"A0"}}}},
        {"the mirror selects the same", {}, 0, -1, -1, {&A, 0, 3, 20}, {{{&A, 0, 1, 5}, {"V0", "A0"}}}},
        {"a group across the stacks", {}, 0, -1, -1, {&A, 1, 32, 5}, {{{&A, 1, 33, 20}, {"G1", "G2"}}}},
        {"video and audio rows at once", {}, 0, -1, -1, {&V, 2, 31, 5}, {{{&A, 2, 55, 5}, {"G2", "G1", "A2"}}}},
        {"Alt: only the rows under the band", {}, kAlt, -1, -1, {&V, 2, 31, 5}, {{{&A, 2, 55, 5}, {"G2", "A2"}}}},
        {"no width covers nothing", {"V1"}, 0, -1, -1, {&A, 0, 3, 5}, {{{&A, 0, 3, 20}, {}}}},
        {"no height covers nothing", {"V1"}, 0, -1, -1, {&A, 0, 1, 5}, {{{&A, 0, 3, 5}, {}}}},
        {"Shift keeps the selection before", {"G2", "G1"}, kShift, -1, -1, {&V, 1, 8, 5}, {{{&V, 1, 9, 20}, {"G2", "G1", "V1"}}}},
        {"a locked row is never covered", {}, 0, -1, 1, {&V, 1, 1, 5}, {{{&V, 0, 6, 5}, {"V0", "A0"}}}},
        {"a partner on a locked row stays out", {}, 0, 0, -1, {&V, 0, 1, 5}, {{{&V, 0, 3, 20}, {"V0"}}}},
        {"items leave as the band shrinks", {}, 0, -1, -1, {&V, 1, 1, 5},
         {{{&V, 0, 6, 5}, {"V0", "A0", "V1", "T1"}}, {{&V, 1, 6, 20}, {"V1", "T1"}}, {{&V, 1, 4, 20}, {}}}},
        {"a covered item of the Shift selection is the band's from then on", {"V1", "V0", "A0"}, kShift, -1, -1,
         {&V, 2, 8, 5},
         {{{&V, 1, 9, 20}, {"V1", "V0", "A0"}}, {{&V, 2, 9, 20}, {"V0", "A0"}}, {{&V, 1, 9, 20}, {"V1", "V0", "A0"}},
          {{&V, 2, 9, 10}, {"V0", "A0"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor().ClearAllSelections();
        Select(c.before);
        if (c.lockedAudio >= 0) Lock(A, c.lockedAudio, true);
        if (c.lockedVideo >= 0) Lock(V, c.lockedVideo, true);
        // Made after the selection is set up, so those messages are not counted, and anew for each
        // row, so every count starts at 0.
        AnnouncementCounter counter(Sequence());
        area->StartSelectionMarquee(AreaPoint(*c.start.type, c.start.row, c.start.seconds, c.start.y), c.mods, 101);
        ASSERT_TRUE(area->IsMarqueeActive());
        // Checked before the first move: the start alone drops the old selection.
        if ((c.mods & kShift) == 0) {
            EXPECT_TRUE(Selected().empty()) << "without Shift the band starts afresh";
        }
        for (const Corner& s : c.steps) {
            // The modifiers are 0 here even in the Shift and Alt rows, so what was held at the
            // start has to last for the whole band.
            area->ContinueSelectionMarquee(AreaPoint(*s.at.type, s.at.row, s.at.seconds, s.at.y), 0, 101);
            EXPECT_EQ(Selected(), s.selected) << s.at.seconds;
        }
        EXPECT_EQ(counter.selectionChanged, 0) << "the steps announce nothing";
        // The release point is far from the last corner, yet the selection must still be that of
        // the last step.
        area->EndSelectionMarquee(ZAF::Point{0, 0}, 0, 101);
        EXPECT_EQ(counter.selectionChanged, 1) << "the release announces once";
        EXPECT_EQ(Selected(), c.steps.back().selected);
        // The sequence lives on into the next row, which expects its tracks unlocked.
        if (c.lockedAudio >= 0) Lock(A, c.lockedAudio, false);
        if (c.lockedVideo >= 0) Lock(V, c.lockedVideo, false);
    }
}

TEST_F(Marquee, TheControllerStartsTheBandInEmptySpaceAndAKeyframeBandLeavesClipsAlone) {
    Select({"V1"});
    // The keyframe band (its own editor takes it) never touches the clip selection.
    area->StartSelectionMarquee(AreaPoint(V, 1, 1, 5), 0, 1103);
    // This band reaches over V0 and V1. The only difference in kind from the table's bands is the
    // last argument, 1103 in place of 101, and V1 alone has to stay selected.
    area->ContinueSelectionMarquee(AreaPoint(V, 0, 30, 5), 0, 1103);
    area->EndSelectionMarquee(ZAF::Point{0, 0}, 0, 1103);
    EXPECT_EQ(Selected(), (std::set<std::string>{"V1"}));
    // A press on the gap before the lone clip and a drag over the linked pair.
    Vantrel::TrackContentView* view = Content(V, 1);
    // 3 s on video row 1 is empty, as V1 begins at 5 s.
    const ZAF::Point press = At(view, Sec(3));
    controller().LeftButtonDown(press, 0, view);
    // Ten pixels are one second, so the band spans 3 to 4 s and misses V1; the 60 pixels down
    // bring it to the linked pair.
    controller().MouseMove(ZAF::Point{press.x + 10, press.y + 60}, 0, view, nullptr);
    EXPECT_TRUE(area->IsMarqueeActive());
    controller().LeftButtonUp(ZAF::Point{press.x + 10, press.y + 60}, 0, view);
    EXPECT_FALSE(area->IsMarqueeActive());
    EXPECT_EQ(Selected(), (std::set<std::string>{"V0", "A0"}));
    ItemRef gap;
    editor().GetSelectedEmptyItem(gap);
    EXPECT_FALSE(gap) << "the pressed gap is not selected after a band";
}

}  // namespace
}  // namespace selectiontest
