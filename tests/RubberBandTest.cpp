// Rubber bands in the content views: which parameter a row shows, the mappings between times,
// pixels and values, the value texts, hit tests, keyframe edits and drags through the editor
// controller (checked in the model, with undo and redo), the interpolation commands and what a
// painted band looks like.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "FWK/Analytics.h"
#include "TimelineTooltip.h"
#include "ContentViewTestSupport.h"
#include "ModelSnapshot.h"
#include "EditorController.h"
#include "QV/KeyframeSegments.h"
#include "QV/KeyframeUtilities.h"
#include "QV/TimeRemappingEdits.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequencePointActions.h"
#include "TK/ComponentChain.h"
#include "TK/SetClipAttributesAction.h"
#include "ZAF/MenuUtils.h"
#include "TimelineColors.h"
#include "TrackHeaderView.h"
#include "TrackViewAreaCommander.h"
#include "qorui/utility/ModKeys.h"

namespace {

using namespace contenttest;
using qormediatypes::kTime_Invalid;
using Vantrel::TrackContentView;
using ItemRef = InterfaceRef<TK::ITrackItem>;

// Gives both sides of the keyframe the same interpolation code, so a test that reads outCode back
// knows inCode started out equal.
RL::Keyframe Key(double seconds, double value, std::int32_t code = RL::kInterpolation_Linear) {
    RL::Keyframe k;
    k.position = Sec(seconds);
    k.value = value;
    k.inCode = k.outCode = code;
    return k;
}

// A video clip [1 s, 5 s) with media from 1 s (parameter time = sequence time) and an audio
// clip below it, at 100 pixels a second.
modeltest::SnapshotOptions SnapshotWithoutSelection() {
    modeltest::SnapshotOptions o;
    // Leaves out what is selected, so two descriptions are equal when they differ in selection
    // alone. Clicks and drags change the selection, and undoing an edit need not bring it back.
    o.selection = false;
    return o;
}

// Because the clip's media starts at 1 s, just as the clip does, a keyframe at parameter time 3 s
// lies at 3 s in the sequence. At 100 px a second that is x = 300, which lets the tests below turn
// pixel offsets into times directly.
struct RubberBand : AreaFixture, testing::Test {
    InterfaceRef<TK::ClipTrackItem> video = Place(TK::kMediaType_Video, 0, Sec(1), Sec(5), Sec(1));
    InterfaceRef<TK::ClipTrackItem> audio = Place(TK::kMediaType_Audio, 0, Sec(1), Sec(5), Sec(1));

    void SetUp() override {
        // 0.01 is the seconds per pixel: 2 s lies at x = 200, and a 25 px move is a quarter of a
        // second.
        Show(900, 500, 0.01);
        // Placing the clips may leave steps behind. From here on, the undo count is that of the
        // test's own edits.
        project->GetUndoJournal().Clear();
    }
    // The modifier keys are set through a free function and outlast the fixture. A test that stops
    // early must not leave Ctrl or Shift held for the next one.
    void TearDown() override { qorui::utility::SetCurrentModKeys(0); }

    TrackContentView* View() const { return Content(TK::kMediaType_Video, 0); }
    Vantrel::EditorController& Controller() const { return *area->GetEditorController(); }
    // Looks for the first component with the match name and returns its first parameter, or an
    // empty reference if the chain has none. Callers that go on to use the result rely on the
    // component being there.
    InterfaceRef<TK::IComponentParam> ParamOf(const InterfaceRef<TK::ClipTrackItem>& clip, const char16_t* match) const {
        const auto chain = clip->GetComponentChain();
        for (std::size_t i = 0; i < chain->GetComponentCount(); ++i)
            if (chain->GetComponent(i)->GetMatchName() == match) return chain->GetComponent(i)->GetParam(0);
        return {};
    }
    InterfaceRef<TK::IComponentParam> Opacity() const { return ParamOf(video, u"Opacity"); }
    // A speed keyframe at seconds of the clip's parameter time, at media seconds.
    static RL::Keyframe Plain(double seconds, double mediaSeconds) {
        // The value of a speed keyframe is the media time, in seconds, that plays at its position.
        // Plain(1, 1) to Plain(3, 3) is therefore normal speed, Plain(3, 3) to Plain(5, 4) is half
        // speed, and two equal values freeze the picture.
        RL::Keyframe k = Key(seconds, mediaSeconds);
        k.kind = RL::kSpeedKeyframe_Plain;
        return k;
    }
    // Replaces the whole keyframe list through a normal commit, then clears the journal so that
    // the next edit is step 1. A failed ASSERT in here leaves just this helper: the journal is
    // then not cleared and the test runs on.
    void SetKeys(const InterfaceRef<TK::IComponentParam>& p, std::vector<RL::Keyframe> keys) {
        // Starts from the parameter's current data, so its static value is kept when the keyframes
        // are replaced.
        TK::ParamData d = QV::ParamDataOf(p);
        d.keyframes = std::move(keys);
        // Data that is already in place is not committed again, so setting the same keyframes
        // twice is no failure.
        if (!(d == QV::ParamDataOf(p))) {
            ASSERT_TRUE(QV::CommitParamData(Seq(), p, d));
        }
        project->GetUndoJournal().Clear();
        Settle();
    }
    // The band point of a sequence time on the video row.
    ZAF::Point PointAt(double seconds) {
        // The mapping works on the parameter bound to the row, so it stands between Prepare and
        // Release. The point follows the band as it is now: a point taken before a keyframe edit
        // may no longer lie on the line.
        ZAF::Point p;
        double v = 0.0;
        View()->PrepareRubberBandParam(ItemRef(video));
        View()->TimeToRubberBandPoint(Sec(seconds), v, p);
        View()->ReleaseRubberBandParam();
        return p;
    }
    TrackContentView::BandRect Band() {
        View()->PrepareRubberBandParam(ItemRef(video));
        const auto band = View()->GetRubberBandRect();
        View()->ReleaseRubberBandParam();
        return band;
    }
    void Select(const InterfaceRef<TK::ClipTrackItem>& clip) {
        Controller().GetSelectionEditor().SelectOnly(ItemRef(clip), 0);
        Settle();
    }
    // Presses, moves in steps (a frame of the test clock apart) and releases; the modifiers are
    // held from the first move on (a press with them would be a click of its own).
    // `beforeRelease` looks at the drag after its last move.
    void Drag(ZAF::Point from, std::vector<ZAF::Point> steps, ZAF::KeyModifiers mods = 0,
              const std::function<void()>& beforeRelease = {}) {
        // The steps must hold at least one point, since the release happens at steps.back(). The
        // first move, without a button, brings the pointer to the press point as a real mouse
        // would.
        auto& loop = qorcore::loop::UILoop::Instance();
        Controller().MouseMove(from, 0, View(), nullptr);
        Controller().LeftButtonDown(from, 0, View());
        qorui::utility::SetCurrentModKeys(mods);
        for (const ZAF::Point& p : steps) {
            loop.Advance(16);
            Controller().MouseMove(p, mods, View(), nullptr);
        }
        // The button is still down here, so this is the place to look at things that go away with
        // the release, such as the tooltip.
        if (beforeRelease) beforeRelease();
        loop.Advance(16);
        Controller().LeftButtonUp(steps.back(), mods, View());
        // Runs what the release has queued while the modifiers still count as held, and clears
        // them after that.
        loop.RunUntilIdle();
        qorui::utility::SetCurrentModKeys(0);
        modeltest::ExpectConsistent(project);
    }
    void Click(ZAF::Point p, ZAF::KeyModifiers mods = 0) {
        // Unlike in Drag, the modifiers are down before the press, because a Ctrl+click is told
        // from a plain click by the keys held at the press.
        qorui::utility::SetCurrentModKeys(mods);
        Controller().MouseMove(p, mods, View(), nullptr);
        Controller().LeftButtonDown(p, mods, View());
        Controller().LeftButtonUp(p, mods, View());
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        qorui::utility::SetCurrentModKeys(0);
    }
    std::vector<double> Values(const InterfaceRef<TK::IComponentParam>& p) const {
        std::vector<double> out;
        // Asks for the whole time range, so keyframes outside the clip would show up as well.
        // Times below uses the same range, so entry i of both lists belongs to the same keyframe.
        for (const RL::Keyframe& k : p->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max)) out.push_back(k.value);
        return out;
    }
    std::vector<TickTime> Times(const InterfaceRef<TK::IComponentParam>& p) const {
        std::vector<TickTime> out;
        for (const RL::Keyframe& k : p->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max)) out.push_back(k.position);
        return out;
    }
    // Ends with the edit in place again. A test that wants to see the state before the edit has to
    // undo once more after this call.
    void UndoRedoBack(const std::string& after) {
        const std::string edited = modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection());
        EXPECT_EQ(edited, after);
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
        ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(project)));
        EXPECT_EQ(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()), edited);
    }
};

TEST_F(RubberBand, TheRowsStyleChoosesTheParameter) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    // clipLevel says whether the row is asked about a clip or, with an empty item, about the track
    // itself. An empty expected parameter means that nothing may be bound.
    struct Case {
        const char* name;
        TK::MediaType type;
        std::int32_t style;
        bool expanded;
        bool clipLevel;
        InterfaceRef<TK::IComponentParam> expected;
    } cases[] = {
        {"video, style 1: opacity", TK::kMediaType_Video, 1, true, true, Opacity()},
        {"video, style 0: the active component", TK::kMediaType_Video, 0, true, true, Opacity()},
        {"video, style 2: none", TK::kMediaType_Video, 2, true, true, {}},
        {"audio, style 0: volume", TK::kMediaType_Audio, 0, true, true, ParamOf(audio, u"Volume")},
        {"audio, style 3 expanded: the track's fader",
         TK::kMediaType_Audio, 3, true, false,
         InterfaceRef<TK::IComponentOwner>(InterfaceRef<TK::ITrack>(&Track(TK::kMediaType_Audio, 0)))->GetComponentChain()->GetComponent(0)->GetParam(0)},
        {"audio, style 3 collapsed: clip level, and style 3 chooses nothing there", TK::kMediaType_Audio, 3, false, true, {}},
    };
    for (const Case& c : cases) {
        Vantrel::TrackView* row = Row(c.type, 0);
        row->GetHeaderView()->SetKeyframeStyle(c.style);
        // Sets the expansion just where it differs from the wanted state, since the cases share
        // their rows.
        if (row->IsExpanded() != c.expanded) row->SetExpanded(c.expanded);
        TrackContentView* view = row->GetContentView();
        const ItemRef item = c.clipLevel ? ItemRef(c.type == TK::kMediaType_Video ? video : audio) : ItemRef();
        const bool bound = view->SetKeyframeTargetForItem(item);
        EXPECT_EQ(bound, static_cast<bool>(c.expected)) << c.name;
        EXPECT_TRUE(view->GetBoundParam() == c.expected) << c.name;
        // Unbinds the parameter and puts style and expansion back, so the next case on the same
        // row starts from style 0 and expanded.
        view->ClearKeyframeTarget();
        row->GetHeaderView()->SetKeyframeStyle(0);
        if (!row->IsExpanded()) row->SetExpanded(true);
    }
    // The active component decides style 0: time remapping once it is made active.
    video->GetComponentChain()->SetActive(1, 0);
    // Component 1 of the chain is time remapping. The row's style is 0 again after the loop, so
    // the change of the active component alone switches the band from opacity to speed.
    ASSERT_TRUE(View()->SetKeyframeTargetForItem(ItemRef(video)));
    EXPECT_TRUE(View()->GetBoundParam() == speed);
    EXPECT_TRUE(View()->IsVelocityParam());
    View()->ClearKeyframeTarget();
}

TEST_F(RubberBand, AReversedClipsKeyframesComeInSequenceOrderAndItsBoundsAreOrdered) {
    // Reversed, the clip plays media time t at sequence time 6 - t: the keyframe at 2 s shows at 4
    // s and the one at 4 s shows at 2 s.
    TK::ClipTiming timing = video->GetTiming();
    timing.reversed = true;
    video->SetMediaTiming(timing);  // media 1..5 s played from 5 s back
    SetKeys(Opacity(), {Key(2, 10), Key(4, 90)});
    TrackContentView* view = View();
    ASSERT_TRUE(view->PrepareRubberBandParam(ItemRef(video)));
    std::vector<TickTime> times;
    view->GetKeyframeTimes(Sec(1), Sec(5), times);
    EXPECT_EQ(times, (std::vector<TickTime>{Sec(2), Sec(4)})) << "media 4 s plays at 2 s, media 2 s at 4 s";
    TickTime lo, hi;
    // Mapping the clip's start and end gives 5 s and then 1 s, so the two must be put in order
    // before they are used as a range.
    view->GetParamTimeRange(lo, hi);
    EXPECT_EQ(lo, Sec(1));
    EXPECT_EQ(hi, Sec(5));
    EXPECT_TRUE(view->IsItemReversed());
    view->ReleaseRubberBandParam();
    // A drag right moves the keyframe later in the sequence, earlier in media, and commits.
    Select(video);
    // The keyframe seen at 2 s is the one at media time 4 s. Moving it 50 px right puts it at 2.5
    // s in the sequence, which is 6 - 2.5 = 3.5 s in media.
    const ZAF::Point k = PointAt(2);
    Click(k);
    Drag(k, {ZAF::Point{k.x + 25, k.y}, ZAF::Point{k.x + 50, k.y}});
    EXPECT_EQ(Times(Opacity()), (std::vector<TickTime>{Sec(2), Sec(3.5)}));
}

TEST_F(RubberBand, ValuesMapToTheBandsHeight) {
    TrackContentView* view = View();
    ASSERT_TRUE(view->PrepareRubberBandParam(ItemRef(video)));
    const auto band = view->GetRubberBandRect();
    ASSERT_GT(band.height, 10);
    ZAF::Point p;
    double v = 0.0;
    // With no keyframes the band is flat at the static value, here an opacity of 100, so the time
    // decides x alone.
    ASSERT_TRUE(view->TimeToRubberBandPoint(Sec(2), v, p));
    EXPECT_EQ(v, 100.0);
    EXPECT_EQ(p.y, band.y) << "the maximum at the top";
    EXPECT_EQ(p.x, 200);
    double back = 0.0;
    view->YToRubberBandValue(ZAF::Point{0, static_cast<int>(band.y + band.height)}, back);
    EXPECT_EQ(back, 0.0);
    // An inverted parameter: its minimum at the top edge, its maximum at the bottom.
    TK::ParamInfo info = TK::OpacityParamInfo();
    info.inverted = true;
    TK::ParamData data;
    data.keyframes = {Key(1, 0), Key(3, 100)};
    // A parameter of its own, not part of the clip's chain, so the mappings can be tried with
    // other ranges while the model stays as it is.
    auto inverted = TK::ComponentParam::CreateCopy(info, data);
    ASSERT_TRUE(view->PrepareRubberBandParam(ItemRef(video)));
    // Puts the made-up parameter in place of the one just bound. The value range is then worked
    // out again, since points and values are mapped through it.
    view->SetRubberBandParam(nullptr, InterfaceRef<TK::IComponentParam>(inverted));
    view->UpdateValueRange();
    view->TimeToRubberBandPoint(Sec(1), v, p);
    EXPECT_EQ(p.y, band.y);
    view->TimeToRubberBandPoint(Sec(3), v, p);
    EXPECT_EQ(p.y, band.y + band.height);
    view->YToRubberBandValue(ZAF::Point{0, static_cast<int>(band.y)}, back);
    EXPECT_EQ(back, 0.0);
    // An empty range puts the band at mid height whatever the value; y gives 0.
    info = TK::ParamInfo{TK::kParamKind_Double, u"Flat", 5.0, 5.0, false, u""};
    auto flat = TK::ComponentParam::CreateCopy(info, data);
    // Minimum and maximum are both 5, so there is no span to divide by. The mapping has to choose
    // a fixed height and a fixed value here instead.
    view->SetRubberBandParam(nullptr, InterfaceRef<TK::IComponentParam>(flat));
    view->UpdateValueRange();
    view->TimeToRubberBandPoint(Sec(3), v, p);
    EXPECT_EQ(p.y, band.y + band.height - band.height / 2);
    view->YToRubberBandValue(ZAF::Point{0, 3}, back);
    EXPECT_EQ(back, 0.0);
    view->ReleaseRubberBandParam();
}

TEST_F(RubberBand, NavigationKeepsTwoEpsilonsFromTheKeyframeAtThePlayhead) {
    SetKeys(Opacity(), {Key(2, 10), Key(3, 50), Key(4, 90)});
    Select(video);
    // A keyframe up to 254 ticks from the playhead counts as being at it. At 300 ticks it is too
    // far off for that but still too near to be the previous one, so the step back goes to 2 s. At
    // 600 ticks it is the previous one.
    struct Case {
        TickTime playhead;
        bool atPlayhead, canAdd;
        TickTime previous, next;
    } cases[] = {
        {Sec(3), true, false, Sec(2), Sec(4)},
        {Sec(3) + TickTime(254), true, false, Sec(2), Sec(4)},
        {Sec(3) + TickTime(300), false, true, Sec(2), Sec(4)},
        {Sec(3) + TickTime(600), false, true, Sec(3), Sec(4)},
        {Sec(4.5), false, true, Sec(4), kTime_Invalid},
    };
    for (const Case& c : cases) {
        // The navigation takes no time argument: it works from the player's position, so that is
        // what each case sets.
        QV::SequenceActions::SetSequencePlayerPosition(Seq(), c.playhead);
        bool hasPrev = false, at = false, hasNext = false, canAdd = false;
        TickTime prev = kTime_Invalid, now, next = kTime_Invalid;
        ItemRef item;
        View()->GetKeyframeNavigation(hasPrev, at, hasNext, prev, now, next, item, canAdd);
        EXPECT_EQ(at, c.atPlayhead) << c.playhead.GetTicks();
        EXPECT_EQ(canAdd, c.canAdd) << c.playhead.GetTicks();
        // A time counts just when its flag is set. Without the flag, kTime_Invalid stands in, as
        // in the table's last row, where no keyframe follows 4.5 s.
        EXPECT_EQ(hasPrev ? prev : kTime_Invalid, c.previous) << c.playhead.GetTicks();
        EXPECT_EQ(hasNext ? next : kTime_Invalid, c.next) << c.playhead.GetTicks();
        EXPECT_TRUE(item == ItemRef(video));
    }
}

TEST_F(RubberBand, ValueTexts) {
    // An angle is split into whole turns and a rest: 390 = 1 x 360 + 30. At -30 no turn is
    // complete, so the turns are 0 and the sign goes with the degrees.
    struct Case {
        const char* name;
        TK::ParamInfo info;
        double value;
        std::u16string text;
    } cases[] = {
        {"an angle: turns, the prefix and one decimal", {TK::kParamKind_Angle, u"Angle", -3600, 3600, false, u"°"}, 390.0, u"1 x 30°"},
        {"a negative angle", {TK::kParamKind_Angle, u"Angle", -3600, 3600, false, u"°"}, -30.0, u"0 x -30°"},
        {"a double: two decimals and the unit", {TK::kParamKind_Double, u"Level", 0, 100, false, u"%"}, 1.23456, u"1.23%"},
        {"an int", {TK::kParamKind_Int, u"Count", 0, 100, false, u" px"}, 7.0, u"7 px"},
        {"a bool named by its component", {TK::kParamKind_Bool, u" ", 0, 1, false, u""}, 1.0, u"Opacity: On"},
        {"a named bool", {TK::kParamKind_Bool, u"Mute", 0, 1, false, u""}, 0.0, u"Mute: Off"},
    };
    TrackContentView* view = View();
    // The row is bound to opacity for the whole loop. The bool whose own name is blank takes its
    // text from that component, hence "Opacity: On".
    ASSERT_TRUE(view->PrepareRubberBandParam(ItemRef(video)));
    for (const Case& c : cases) {
        TK::ParamData data;
        // Sets the static value and no keyframes, so the time handed to GetKeyframeValueText below
        // makes no difference to the text.
        data.value = c.value;
        auto param = TK::ComponentParam::CreateCopy(c.info, data);
        std::u16string text;
        view->GetKeyframeValueText(text, InterfaceRef<TK::IComponentParam>(param), Sec(2));
        EXPECT_EQ(qorcore::utility::Utf16ToUtf8(text), qorcore::utility::Utf16ToUtf8(c.text)) << c.name;
    }
    view->ReleaseRubberBandParam();
}

TEST_F(RubberBand, HitTestsByPriority) {
    // The Bezier keyframe sits between two linear ones, so it has a curve on both sides.
    RL::Keyframe bezier = Key(3, 50, RL::kInterpolation_Bezier);
    bezier.easeInSpeed = bezier.easeOutSpeed = 40.0;
    SetKeys(Opacity(), {Key(2, 100), bezier, Key(4, 100)});
    Select(video);
    const ZAF::Point k2 = PointAt(2), k3 = PointAt(3);
    Click(k3);  // selects the Bezier keyframe: its handles count
    ASSERT_TRUE(Controller().HasSelectedKeyframes());
    ZAF::Point handle;
    {
        TickTime ht;
        double hv = 0.0;
        View()->PrepareRubberBandParam(ItemRef(video));
        // The first flag picks the side after the keyframe. The handle's place is asked of the
        // view, so the test needs no pixel numbers of its own for it.
        ASSERT_TRUE(View()->GetBezierHandlePoint(Sec(3), true, false, ht, hv, handle));
        View()->ReleaseRubberBandParam();
    }
    const ZAF::Point line = PointAt(2.3);
    // Where two targets could claim a point, the keyframe wins over its handles and over the line.
    // The same point 3 px below the line is a miss for tool 100 and a hit for tool 1100, so the
    // reach depends on the tool.
    struct Case {
        const char* name;
        ZAF::Point p;
        std::uint32_t tool;
        bool hit, onLine, onHandle;
        TickTime keyframe;
    } cases[] = {
        {"a keyframe", k2, 100, true, false, false, Sec(2)},
        {"the selected keyframe, not its handles", k3, 100, true, false, false, Sec(3)},
        {"a handle of the selected keyframe", handle, 100, true, false, true, Sec(3)},
        {"the band between keyframes", line, 100, true, true, false, Sec(2)},
        {"3 px beside the band: out for the selection tool", ZAF::Point{line.x, line.y + 3}, 100, false, false, false, Sec(2)},
        {"3 px beside the band: on it for the pen", ZAF::Point{line.x, line.y + 3}, 1100, true, true, false, Sec(2)},
        {"far below", ZAF::Point{line.x, line.y + 20}, 100, false, false, false, Sec(2)},
    };
    for (const Case& c : cases) {
        Controller().SetTool(c.tool);
        Vantrel::ControlPointEditor::KeyframeHit hit;
        EXPECT_EQ(Controller().HitTestKeyframe(c.p, 0, View(), hit), c.hit) << c.name;
        // After a miss the fields of the hit say nothing, so they are not looked at. The keyframe
        // times in the rows that expect a miss are just fillers.
        if (!c.hit) continue;
        EXPECT_EQ(hit.onConnectorLine, c.onLine) << c.name;
        EXPECT_EQ(hit.onHandleEnd, c.onHandle) << c.name;
        // On the line there is no single keyframe under the pointer, so the time is checked for
        // keyframes and handles alone.
        if (!c.onLine) {
            EXPECT_EQ(hit.keyframeTime, c.keyframe) << c.name;
        }
    }
    Controller().SetTool(100);
}

TEST(RubberBandGeometry, SegmentAgainstRectangle) {
    // The rectangle covers 10 to 20 both ways. The last segment lies on x + y = 9, well short of
    // the nearest corner, where x + y = 20. Its ends must not be mistaken for a crossing just
    // because the line runs near the corner.
    const ZAF::Rect r = ZAF::Rect::FromXYWH(10, 10, 10, 10);
    struct Case {
        ZAF::Point a, b;
        bool crosses;
    } cases[] = {
        {{0, 15}, {30, 15}, true},   // straight through
        {{12, 12}, {14, 14}, true},  // inside
        {{0, 0}, {30, 30}, true},    // the diagonal
        {{0, 0}, {5, 30}, false},    // left of it
        {{0, 25}, {30, 25}, false},  // below
        {{20, 0}, {20, 30}, true},   // on the right edge (edges count)
        {{0, 9}, {9, 0}, false},     // past the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vantrel::TrackContentView::SegmentIntersectsRect(c.a, c.b, r), c.crosses) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

TEST_F(RubberBand, CtrlClicksAddKeyframesAndADragMovesOneAsOneStep) {
    Select(video);
    const ZAF::Point a = PointAt(2), b = PointAt(3);
    Click(a, ZAF::kModifierControl);
    Click(b, ZAF::kModifierControl);
    ASSERT_EQ(Times(Opacity()), (std::vector<TickTime>{Sec(2), Sec(3)}));
    // One step for each click, which is the base for the count of 3 after the drag.
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 2u);
    const auto band = Band();
    Drag(b, {ZAF::Point{b.x, b.y + 10}, ZAF::Point{b.x, b.y + 20}});
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 3u) << "the drag is one step";
    EXPECT_EQ(Times(Opacity()), (std::vector<TickTime>{Sec(2), Sec(3)})) << "a vertical drag keeps the time";
    // y grows downwards and the band's height stands for 0 to 100, so with a height of 40 px a 20
    // px drag down would take 100 to 50.
    EXPECT_NEAR(Values(Opacity())[1], 100.0 - 20.0 * 100.0 / static_cast<double>(band.height), 1e-9);
    UndoRedoBack(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()));
    // The redo inside UndoRedoBack has put the drag back. This undo takes back the drag alone: the
    // two keyframes added by the clicks stay, both at 100.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_EQ(Values(Opacity()), (std::vector<double>{100.0, 100.0}));
}

TEST_F(RubberBand, DragsShowTheirTimeAndValueInATooltipAndLogTheirUse) {
    // Returns the first match among the recorded events, or "(none)" if the event or the key is
    // missing. The record is therefore cleared before each drag, or an event from an earlier one
    // would answer.
    auto eventValue = [](const char* name, const char* key) {
        for (const FWK::UsageEvent& e : FWK::RecordedEvents())
            if (e.name == name)
                for (const auto& [k, v] : e.values)
                    if (k == key) return v;
        return std::string("(none)");
    };
    SetKeys(Opacity(), {Key(3, 50)});
    Select(video);
    const ZAF::Point k = PointAt(3);
    Click(k);
    FWK::ClearRecordedEvents();
    Utf16String shown;
    // The text is copied while the button is down, since the release hides the tooltip. It is read
    // after the last move and so belongs to the final value.
    Drag(k, {ZAF::Point{k.x, k.y + 6}, ZAF::Point{k.x, k.y + 12}}, 0, [&] {
        EXPECT_TRUE(area->IsTimelineTooltipShown());
        shown = area->GetTooltip().GetTooltipText();
    });
    Utf16String value;
    // The expected text is made from the committed parameter after the release, so the tip and the
    // model have to agree on the value.
    View()->PrepareRubberBandParam(ItemRef(video));
    View()->GetKeyframeValueText(value, Opacity(), Sec(3));
    View()->ReleaseRubberBandParam();
    EXPECT_NE(shown.find(value), Utf16String::npos) << "the tip ends with the dragged value";
    EXPECT_FALSE(area->IsTimelineTooltipShown()) << "hidden at the release";
    EXPECT_EQ(eventValue("EditEffect", "Param Name"), "Opacity");
    EXPECT_EQ(eventValue("EditEffect", "Keyframing"), "true");
    EXPECT_EQ(eventValue("RubberBandUsed", "ComponentParameterName"), "(none)") << "only a line adjust moves the line";

    // A line adjust between two keyframes shows both neighbours' values and logs each move.
    SetKeys(Opacity(), {Key(2, 50), Key(4, 60)});
    Select(video);
    FWK::ClearRecordedEvents();
    // 3 s lies midway between the keyframes at 2 s and 4 s, so the press meets the line and not a
    // keyframe.
    const ZAF::Point line = PointAt(3);
    Drag(line, {ZAF::Point{line.x, line.y - 4}, ZAF::Point{line.x, line.y - 8}}, 0, [&] {
        EXPECT_TRUE(area->IsTimelineTooltipShown());
        shown = area->GetTooltip().GetTooltipText();
    });
    EXPECT_NE(shown.find(u"  "), Utf16String::npos) << "two values joined by two blanks";
    EXPECT_FALSE(area->IsTimelineTooltipShown());
    EXPECT_EQ(eventValue("RubberBandUsed", "ComponentParameterName"), "Opacity");
    EXPECT_EQ(eventValue("EditEffect", "Param Name"), "Opacity");
}

TEST_F(RubberBand, DragConstraints) {
    const auto band = Band();
    const double perPixel = 100.0 / static_cast<double>(band.height);
    // At 100 px a second, 30 px right gives 3.3 s. A drag of 400 px would reach 7 s or -1 s, so it
    // stops at the clip's bounds, 5 s and 1 s. With Ctrl, 10 px down lowers the value by 0.2
    // whatever the band's height, and with Alt, 10 px up gives exactly 52.
    struct Case {
        const char* name;
        ZAF::KeyModifiers mods;
        std::vector<ZAF::Point> moves;  // offsets from the keyframe at 3 s (value 50)
        TickTime time;
        double value;
    } cases[] = {
        {"free", 0, {{10, 4}, {30, 6}}, Sec(3.3), 50.0 - 6 * perPixel},
        {"Shift starts time-locked", ZAF::kModifierShift, {{5, 4}, {10, 6}}, Sec(3), 50.0 - 6 * perPixel},
        {"Shift past 20 px across locks the value", ZAF::kModifierShift, {{25, 2}, {40, 3}}, Sec(3.4), 50.0},
        {"Ctrl: fine steps, time locked", ZAF::kModifierControl, {{10, 5}, {20, 10}}, Sec(3), 50.0 - 0.2},
        {"Alt: whole steps", ZAF::kModifierAlt, {{0, -5}, {0, -10}}, Sec(3), 52.0},
        {"clamped at the item's end", 0, {{150, 0}, {400, 0}}, Sec(5), 50.0},
        {"clamped at the item's start", 0, {{-150, 0}, {-400, 0}}, Sec(1), 50.0},
    };
    for (const Case& c : cases) {
        // Each case starts again from one keyframe at 50 with an empty journal, so the count of 1
        // at the end belongs to this case alone.
        SetKeys(Opacity(), {Key(3, 50)});
        Select(video);
        const ZAF::Point k = PointAt(3);
        Click(k);
        std::vector<ZAF::Point> steps;
        // The offsets are measured from the keyframe's point, each from the start and not from the
        // step before. A positive y lowers the value.
        for (const ZAF::Point& d : c.moves) steps.push_back(ZAF::Point{k.x + d.x, k.y + d.y});
        Drag(k, steps, c.mods);
        ASSERT_EQ(Opacity()->GetKeyframeCount(), 1u) << c.name;
        EXPECT_EQ(Times(Opacity())[0], c.time) << c.name;
        EXPECT_NEAR(Values(Opacity())[0], c.value, 1e-9) << c.name;
        // Both moves and the release together make one step. The moves before the release must not
        // commit anything.
        EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 1u) << c.name;
        UndoRedoBack(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()));
    }
}

TEST_F(RubberBand, ALineAdjustKeepsBothNeighboursInRange) {
    SetKeys(Opacity(), {Key(2, 50), Key(4, 80)});
    Select(video);
    const ZAF::Point line = PointAt(3);
    // Both keyframes rise by the same amount, so the higher one sets the limit: 80 can go up by
    // 20, which brings 50 to 70. Clamping each on its own would take 50 further up and change the
    // slope of the line.
    Drag(line, {ZAF::Point{line.x, line.y - 20}, ZAF::Point{line.x, line.y - 60}});
    EXPECT_EQ(Values(Opacity()), (std::vector<double>{70.0, 100.0})) << "clamped where the upper keyframe meets the top";
    EXPECT_FALSE(Controller().HasSelectedKeyframes()) << "a line adjust leaves no selection";
    // At the top already, an upward adjust commits nothing.
    const std::size_t steps = project->GetUndoJournal().GetUndoCount();
    SetKeys(Opacity(), {});
    // Without keyframes the band shows the static value, 100, which is the top. There is no room
    // upwards, and a drag that changes nothing must leave no undo step.
    const ZAF::Point top = PointAt(3);
    Drag(top, {ZAF::Point{top.x, top.y - 5}, ZAF::Point{top.x, top.y - 9}});
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 0u);
    (void)steps;
    // Without keyframes a downward adjust moves the whole value.
    Drag(top, {ZAF::Point{top.x, top.y + 5}, ZAF::Point{top.x, top.y + 10}});
    // No keyframe was made by the drag: the static value itself has changed, by 10 px worth of the
    // band.
    EXPECT_NEAR(Opacity()->GetStaticValue(), 100.0 - 10.0 * 100.0 / static_cast<double>(Band().height), 1e-9);
}

TEST_F(RubberBand, AHandleDragChangesTheSpeedOnItsSide) {
    // All three values are 50, so the curve is level at first. A rise at 3.2 s can then come from
    // the dragged handle alone.
    RL::Keyframe bezier = Key(3, 50, RL::kInterpolation_Bezier);
    SetKeys(Opacity(), {Key(2, 50), bezier, Key(4, 50)});
    Select(video);
    // The click selects the keyframe, since handles take part in a hit test just for a selected
    // one.
    Click(PointAt(3));
    ZAF::Point handle;
    TickTime ht;
    double hv = 0.0;
    View()->PrepareRubberBandParam(ItemRef(video));
    ASSERT_TRUE(View()->GetBezierHandlePoint(Sec(3), true, false, ht, hv, handle));
    View()->ReleaseRubberBandParam();
    Drag(handle, {ZAF::Point{handle.x, handle.y - 5}, ZAF::Point{handle.x, handle.y - 10}});
    // Dragging the handle after the keyframe changes the outgoing speed. The keyframe's time,
    // value and incoming speed stay.
    RL::Keyframe k;
    ASSERT_TRUE(Opacity()->GetKeyframe(Sec(3), k));
    EXPECT_GT(k.easeOutSpeed, 0.0) << "pulled up: the curve rises after the keyframe";
    EXPECT_EQ(k.easeInSpeed, 0.0) << "the other side keeps its speed";
    EXPECT_GT(Opacity()->GetValueAt(Sec(3.2)), 50.0);
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 1u);
}

TEST_F(RubberBand, AddAndRemoveAtATimeAndUndoLeavesNoStaleSelection) {
    SetKeys(Opacity(), {Key(2, 40)});
    auto& editor = Controller().GetControlPointEditor();
    // 254 ticks from the keyframe at 2 s still counts as being on it, so there is no room for a
    // second one. At 255 ticks there is.
    EXPECT_FALSE(editor.AddKeyframeAtTime(View(), ItemRef(video), Sec(2) + TickTime(254)));
    EXPECT_TRUE(editor.AddKeyframeAtTime(View(), ItemRef(video), Sec(2) + TickTime(255)));
    // Removal reaches as far: 2 s + 509 ticks is 254 ticks from the keyframe just added, so that
    // one goes. The next call is 255 ticks from the keyframe at 2 s and finds nothing.
    EXPECT_TRUE(editor.RemoveKeyframeAtTime(View(), ItemRef(video), Sec(2) + TickTime(255 + 254)));
    EXPECT_FALSE(editor.RemoveKeyframeAtTime(View(), ItemRef(video), Sec(2) + TickTime(255)));
    EXPECT_EQ(Times(Opacity()), (std::vector<TickTime>{Sec(2)}));
    // Add one, select it, undo the add: the controller's selection drops it.
    Select(video);
    ASSERT_TRUE(editor.AddKeyframeAtTime(View(), ItemRef(video), Sec(3)));
    Click(PointAt(3));
    ASSERT_TRUE(editor.HasSelectedKeyframes());
    // The selection holds a keyframe that the undo takes out of the model. If it stayed selected,
    // later commands would work on a keyframe that is gone.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_FALSE(editor.HasSelectedKeyframes());
    // A locked track takes no keyframes.
    TK::TrackState state = Track(TK::kMediaType_Video, 0).GetState();
    state.locked = true;
    // Sets the state on the track directly and not through an action, so the lock itself adds no
    // undo step.
    Track(TK::kMediaType_Video, 0).SetState(state);
    EXPECT_FALSE(editor.AddKeyframeAtTime(View(), ItemRef(video), Sec(4)));
}

TEST_F(RubberBand, TheEndSpeedKeyframesStay) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    SetKeys(speed, {Plain(1, 1), Plain(3, 3), Plain(5, 5)});
    // The row is at style 0 and shows the active component, so time remapping has to be made
    // active before the band, and the editor with it, works on speed.
    video->GetComponentChain()->SetActive(1, 0);
    auto& editor = Controller().GetControlPointEditor();
    // The first and last speed keyframes fix which media plays at the clip's two ends, so the
    // editor refuses to take them out. The one between them is an ordinary keyframe and goes.
    EXPECT_FALSE(editor.RemoveKeyframeAtTime(View(), ItemRef(video), Sec(1)));
    EXPECT_FALSE(editor.RemoveKeyframeAtTime(View(), ItemRef(video), Sec(5)));
    EXPECT_TRUE(editor.RemoveKeyframeAtTime(View(), ItemRef(video), Sec(3)));
    EXPECT_EQ(Times(speed), (std::vector<TickTime>{Sec(1), Sec(5)}));
    // The ends are outside the keyframe range: never hit, never drawn.
    View()->PrepareRubberBandParam(ItemRef(video));
    // 1 s and 5 s are the clip's bounds. The range leaves both out, while any time between them,
    // such as 2 s, is inside.
    EXPECT_FALSE(View()->IsTimeInKeyframeRange(Sec(1)));
    EXPECT_TRUE(View()->IsTimeInKeyframeRange(Sec(2)));
    View()->ReleaseRubberBandParam();
}

TEST_F(RubberBand, ASpeedBandsBodyShowsTheSpeedLineAndMarksTheFrozenStretch) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    // Normal speed from 1 s to 2 s, frozen from 2 s to 4 s, normal again to 5 s.
    SetKeys(speed, {Plain(1, 0), Plain(2, 1), Plain(4, 1), Plain(5, 2)});
    video->GetComponentChain()->SetActive(1, 0);
    Settle();
    // Two colours far apart from each other and from the greys of the guide strip, so one pixel
    // tells which part of the body was painted there.
    const ZAF::Color upper{200, 10, 10, 255}, lower{10, 10, 200, 255};
    const Vantrel::TrackContentView::Color up{200, 10, 10}, low{10, 10, 200};
    ZAF::DC dc = View()->GetDC();
    ASSERT_TRUE(View()->PrepareRubberBandParam(ItemRef(video)));
    const auto bandRect = View()->GetRubberBandRect();
    ZAF::Rect geometry;
    double minimum = 0.0, maximum = 0.0;
    bool inverted = false;
    View()->GetRubberBandGeometry(geometry, minimum, maximum, inverted);
    // Finds the pixel of the speed line at a sequence time. The speed is looked up at the clip's
    // own time, hence the conversion, and it needs the bound parameter, so it has to be called
    // before the release below.
    auto speedLine = [&](double seconds) {
        std::int32_t y = 0;
        double v = 0.0;
        QV::GetVelocityYValue(speed, View()->SequenceTimeToParamTime(Sec(seconds)), minimum, maximum,
                              QV::BandRect{bandRect.x, bandRect.y, bandRect.width, bandRect.height}, 1.0, y, v);
        return ZAF::Point{View()->XOfTime(Sec(seconds)), y};
    };
    const ZAF::Point normal = speedLine(1.5), frozen = speedLine(3);
    // The body reaches above the band, so that the guide strip along its top lies clear of the line.
    const int bandTop = static_cast<int>(bandRect.y), bandBottom = static_cast<int>(bandRect.y + bandRect.height);
    const ZAF::Rect body{View()->XOfTime(Sec(1)), bandTop - 20, View()->XOfTime(Sec(5)), bandBottom};
    View()->DrawMusicItemBody(dc, body, up, low, false, TK::kMediaType_Video, false, false, false);
    View()->ReleaseRubberBandParam();
    // If both stretches had the same height, the pixel checks that follow could not tell a line
    // that follows the speed from a flat one.
    ASSERT_LT(normal.y, frozen.y) << "a frozen stretch lies lower on the band";
    const int x = normal.x, fx = frozen.x;
    // If the strip along the top reached down to the line, the pixel read just above the line
    // would be a strip pixel and prove nothing.
    ASSERT_GT(frozen.y - 1, body.top + 11) << "the frozen line lies below the guide strip";
    EXPECT_EQ(dc.GetPixel({x, body.bottom - 1}), lower) << "below the speed line";
    EXPECT_EQ(dc.GetPixel({fx + 3, frozen.y - 1}), upper) << "above the frozen line";
    EXPECT_EQ(dc.GetPixel({fx + 3, body.bottom - 1}), lower);
    // The guide strip along the top: light, with upright marks every 8 px over the freeze only.
    EXPECT_EQ(dc.GetPixel({x, body.top + 5}), (ZAF::Color{230, 230, 230, 255}));
    // The freeze from 2 s to 4 s is 200 px wide, room for 25 marks 8 px apart. The bound of 10
    // checks that there are marks all along it without fixing their exact places.
    int marks = 0;
    for (int mx = View()->XOfTime(Sec(2)); mx < View()->XOfTime(Sec(4)); ++mx)
        if (dc.GetPixel({mx, body.top + 5}) == (ZAF::Color{102, 102, 102, 255})) ++marks;
    EXPECT_GT(marks, 10);
    // The stretch before the freeze runs at normal speed, so not one column of it may carry the
    // colour of a mark.
    for (int mx = body.left; mx < View()->XOfTime(Sec(2)); ++mx)
        EXPECT_NE(dc.GetPixel({mx, body.top + 5}), (ZAF::Color{102, 102, 102, 255})) << mx;
}

TEST_F(RubberBand, DraggingASpeedSegmentUpDoublesItsSpeedAndSlipsTheMediaAfterIt) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    SetKeys(speed, {Plain(1, 1), Plain(3, 3), Plain(5, 5)});
    video->GetComponentChain()->SetActive(1, 0);
    Select(video);
    // Taken before the drag so that one undo can be compared with it as a whole, with the clip's
    // other data included.
    const std::string before = modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection());
    // The speed line in the middle of the first segment.
    ZAF::Rect geometry;
    double minimum = 0.0, maximum = 0.0;
    bool inverted = false;
    View()->PrepareRubberBandParam(ItemRef(video));
    View()->GetRubberBandGeometry(geometry, minimum, maximum, inverted);
    const auto bandRect = View()->GetRubberBandRect();
    std::int32_t y = 0;
    double v = 0.0;
    // Asks for the line's height at 2 s, the middle of the first segment, because the press has to
    // land on the line itself to grab the segment.
    QV::GetVelocityYValue(speed, Sec(2), minimum, maximum, QV::BandRect{bandRect.x, bandRect.y, bandRect.width, bandRect.height}, 1.0, y, v);
    View()->ReleaseRubberBandParam();
    const ZAF::Point line{View()->XOfTime(Sec(2)), y};
    // 50 px up doubles the speed. The segment from 1 s to 3 s then uses 4 s of media instead of 2,
    // so it ends at media 5 s. The last keyframe slips by the same 2 s, from 5 to 7, which keeps
    // the second segment's speed.
    Drag(line, {ZAF::Point{line.x, line.y - 25}, ZAF::Point{line.x, line.y - 50}});
    EXPECT_EQ(Times(speed), (std::vector<TickTime>{Sec(1), Sec(3), Sec(5)})) << "the segment keeps its place";
    EXPECT_EQ(Values(speed), (std::vector<double>{1.0, 5.0, 7.0})) << "twice as fast; the rest plays later media";
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 1u);
    UndoRedoBack(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()));
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_EQ(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()), before);

    // Refused: a frozen segment, and a change that needs media past the clip's end.
    TK::ParamData out;
    TickTime end;
    // From 1 s to 3 s the media time stays at 1, so the speed is 0 and there is nothing a factor
    // could scale.
    SetKeys(speed, {Plain(1, 1), Plain(3, 1), Plain(5, 3)});
    EXPECT_FALSE(QV::TimeRemapping::SegmentSpeedChange(speed, InterfaceRef<TK::IClipTrackItem>(video), Sec(2), 50, out, end));
    // The last keyframe already plays media 50 s, so the part after the segment can slip by 10 s
    // at most. A drag of 500 px asks for far more.
    SetKeys(speed, {Plain(1, 1), Plain(3, 3), Plain(5, 50)});  // the media is 60 s long
    EXPECT_FALSE(QV::TimeRemapping::SegmentSpeedChange(speed, InterfaceRef<TK::IClipTrackItem>(video), Sec(2), 500, out, end));
    SetKeys(speed, {Plain(1, 1), Plain(3, 3), Plain(5, 5)});
    // Half speed uses 1 s of media over the same 2 s, so the segment ends at media 2 s instead of
    // 3.
    EXPECT_TRUE(QV::TimeRemapping::SegmentSpeedChange(speed, InterfaceRef<TK::IClipTrackItem>(video), Sec(2), -50, out, end));
    EXPECT_DOUBLE_EQ(out.keyframes[1].value, 2.0) << "50 px down: half the speed";
}

TEST_F(RubberBand, DraggingASpeedHandleOpensTheKeyframeIntoARamp) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    // 100 % up to 3 s, 50 % after it.
    SetKeys(speed, {Plain(1, 1), Plain(3, 3), Plain(5, 4)});
    video->GetComponentChain()->SetActive(1, 0);
    Select(video);
    auto& editor = Controller().GetControlPointEditor();
    View()->PrepareRubberBandParam(ItemRef(video));
    // Selects by the given time, so the y of the point doesn't matter here.
    editor.SelectKeyframeAt(ZAF::Point{View()->XOfTime(Sec(3)), 0}, 0, View(), ItemRef(video), Sec(3), false);
    View()->PrepareRubberBandParam(ItemRef(video));
    ZAF::Point handle;
    TickTime ht;
    double hv = 0.0;
    ASSERT_TRUE(View()->GetBezierHandlePoint(Sec(3), true, true, ht, hv, handle));
    View()->ReleaseRubberBandParam();
    // 40 px right at 100 px a second: the ramp reaches 0.2 s to either side.
    Drag(handle, {ZAF::Point{handle.x + 20, handle.y}, ZAF::Point{handle.x + 40, handle.y}});
    const auto keys = speed->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max);
    // The keyframe at 3 s has been split into two halves with the ramp between them, so three
    // keyframes have become four.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[1].position, Sec(2.8));
    EXPECT_EQ(keys[2].position, Sec(3.2));
    EXPECT_EQ(keys[1].kind, RL::kSpeedKeyframe_FirstHalf);
    EXPECT_EQ(keys[2].kind, RL::kSpeedKeyframe_SecondHalf);
    EXPECT_NEAR(keys[1].value, 2.8, 1e-9) << "on the 100 % line";
    // Each half stays on the line it came from. After 3 s the media runs at half speed, so 0.2 s
    // later it has reached 3 + 0.1 = 3.1.
    EXPECT_NEAR(keys[2].value, 3.1, 1e-9) << "on the 50 % line";
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 1u);
    UndoRedoBack(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()));

    // Widening an open keyframe keeps its middle; a ramp into a neighbour or under a frame is refused.
    TK::ParamData out;
    const TickTime frame = sequence->GetVideoFrameRate().FrameDuration();
    // The ramp may be named by either of its halves. Widening by 0.3 s moves both outwards, from
    // 2.8 to 2.5 s and from 3.2 to 3.5 s, so the middle stays at 3 s.
    ASSERT_TRUE(QV::TimeRemapping::SpeedRampChange(speed, Sec(3.2), Sec(0.3), frame, out));
    EXPECT_EQ(out.keyframes[1].position, Sec(2.5));
    EXPECT_EQ(out.keyframes[2].position, Sec(3.5));
    // 2 s wider would put the first half at 0.8 s, before the keyframe at 1 s. Narrowing by 0.2 s,
    // as the next call asks, would bring both halves together at 3 s, with no frame left between
    // them.
    EXPECT_FALSE(QV::TimeRemapping::SpeedRampChange(speed, Sec(2.8), Sec(2), frame, out));
    EXPECT_FALSE(QV::TimeRemapping::SpeedRampChange(speed, Sec(2.8), Sec(-0.2), frame, out));
    EXPECT_FALSE(QV::TimeRemapping::SpeedRampChange(speed, Sec(1), Sec(0.2), frame, out)) << "the ends stay whole";
}

TEST_F(RubberBand, ASpeedDragMovesTheGrabbedKeyframeAloneAndClearsItsFlag) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    SetKeys(speed, {Plain(1, 1), Plain(2, 2), Plain(3, 3), Plain(5, 5)});
    video->GetComponentChain()->SetActive(1, 0);
    Select(video);
    Settle();
    auto& editor = Controller().GetControlPointEditor();
    View()->PrepareRubberBandParam(ItemRef(video));
    // x = 200 and x = 300 are the pixels of 2 s and 3 s. The second call holds Shift and so adds
    // to the selection.
    editor.SelectKeyframeAt(ZAF::Point{200, 0}, 0, View(), ItemRef(video), Sec(2), false);
    View()->PrepareRubberBandParam(ItemRef(video));
    editor.SelectKeyframeAt(ZAF::Point{300, 0}, ZAF::kModifierShift, View(), ItemRef(video), Sec(3), false);
    ASSERT_EQ(editor.GetKeyframeSelection()->GetCount(), 2u);
    // Grab the keyframe at 3 s by its image at the top of the band and drag it half a second.
    ZAF::Point at{View()->XOfTime(Sec(3)), View()->GetKeyframeAreaRect().top + 4};
    View()->ReleaseRubberBandParam();
    qorui::utility::SetCurrentModKeys(0);
    // The events are sent one by one and not through Drag, because the editor's state is looked at
    // between two moves.
    Controller().MouseMove(at, 0, View(), nullptr);
    Controller().LeftButtonDown(at, 0, View());
    Controller().MouseMove(ZAF::Point{at.x + 25, at.y}, 0, View(), nullptr);
    ASSERT_TRUE(editor.IsDraggingKeyframes());
    EXPECT_TRUE(editor.IsSpeedDrag());
    ASSERT_TRUE(editor.GetFeedbackParam());
    // 25 px is a quarter of a second, so the preview shows 3.25 s. The keyframe at 2 s is selected
    // too but stays where it is. The preview has a parameter of its own, so the model is not
    // changed before the release.
    EXPECT_EQ(Times(editor.GetFeedbackParam()), (std::vector<TickTime>{Sec(1), Sec(2), Sec(3.25), Sec(5)}))
        << "the preview moves the grabbed keyframe alone";
    Controller().MouseMove(ZAF::Point{at.x + 50, at.y}, 0, View(), nullptr);
    Controller().LeftButtonUp(ZAF::Point{at.x + 50, at.y}, 0, View());
    EXPECT_FALSE(editor.IsSpeedDrag()) << "the finish clears the flag";
    EXPECT_EQ(Times(speed), (std::vector<TickTime>{Sec(1), Sec(2), Sec(3.5), Sec(5)})) << "the commit is what the preview showed";
    // After the drag the selection holds the moved keyframe at its new time. The one at 2 s has
    // been dropped from it, as it took no part.
    EXPECT_EQ(editor.GetKeyframeSelection()->GetTimes(), std::vector<TickTime>{Sec(3.5)});
}

TEST_F(RubberBand, SpeedKeyframeDragsWithModifiersSlipHoldOrPlayBackwards) {
    const auto speed = ParamOf(video, u"TimeRemapping");
    using Pairs = std::vector<std::pair<double, double>>;  // keyframe seconds, media seconds
    // Each drag is 50 px, half a second, to the right. Alt keeps the place at 3 s and slips the
    // media to 3.5. Ctrl+Alt adds a keyframe at 3.5 s with the same media 3. Ctrl goes back to
    // media 2.5 by 3.5 s and returns to 3 by 4 s, so the rest, 3 to 5, plays in one second.
    struct Case {
        const char* name;
        ZAF::KeyModifiers mods;
        Pairs keys;
    } cases[] = {
        {"Alt slips the keyframe in media time", ZAF::kModifierAlt, {{1, 1}, {3, 3.5}, {5, 5}}},
        {"Ctrl+Alt holds its frame for the drag", ZAF::kModifierControl | ZAF::kModifierAlt, {{1, 1}, {3, 3}, {3.5, 3}, {5, 5}}},
        {"Ctrl plays the drag backwards and forwards again", ZAF::kModifierControl, {{1, 1}, {3, 3}, {3.5, 2.5}, {4, 3}, {5, 5}}},
    };
    for (const Case& c : cases) {
        SetKeys(speed, {Plain(1, 1), Plain(3, 3), Plain(5, 5)});
        video->GetComponentChain()->SetActive(1, 0);
        Select(video);
        const std::string before = modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection());
        View()->PrepareRubberBandParam(ItemRef(video));
        const ZAF::Point at{View()->XOfTime(Sec(3)), View()->GetKeyframeAreaRect().top + 4};
        View()->ReleaseRubberBandParam();
        // The modifiers come down after the press. Held at the press, Ctrl would add a keyframe by
        // its click instead of starting this kind of drag.
        Drag(at, {ZAF::Point{at.x + 25, at.y}, ZAF::Point{at.x + 50, at.y}}, c.mods);
        Pairs got;
        for (const RL::Keyframe& k : speed->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max))
            got.emplace_back(k.position.GetSeconds(), k.value);
        // Hold and reverse insert keyframes, so the count is checked first. A mismatch stops the
        // test before the loop could read past the shorter list.
        ASSERT_EQ(got.size(), c.keys.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.keys[i].first, 1e-9) << c.name << " #" << i;
            EXPECT_NEAR(got[i].second, c.keys[i].second, 1e-9) << c.name << " #" << i;
        }
        // Whatever happens around the keyframe is made up for in the segment after it, so media 5
        // s still plays at the clip's end.
        EXPECT_NEAR(speed->GetValueAt(Sec(5)), 5.0, 1e-9) << c.name << ": the clip ends on the same frame";
        EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 1u) << c.name;
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
        EXPECT_EQ(modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection()), before) << c.name;
        project->GetUndoJournal().Clear();
    }
    // A hold or a reverse that leaves the next segment under a frame is refused.
    TK::ParamData out;
    const TickTime frame = sequence->GetVideoFrameRate().FrameDuration();
    // The keyframes are back at 1, 3 and 5 s after the last undo. Going backwards for 1.5 s and
    // forwards for as long takes 3 s from 3 s on and would end at 6 s, past the last keyframe at 5
    // s.
    EXPECT_FALSE(QV::TimeRemapping::SpeedKeyframeDragChange(speed, InterfaceRef<TK::IClipTrackItem>(video), Sec(3), Sec(1.5),
                                                            QV::TimeRemapping::SpeedKeyframeDrag::kPalindrome, frame, out));
    EXPECT_FALSE(QV::TimeRemapping::SpeedKeyframeDragChange(speed, InterfaceRef<TK::IClipTrackItem>(video), Sec(3), Sec(-0.5),
                                                            QV::TimeRemapping::SpeedKeyframeDrag::kHoldFrame, frame, out));
}

TEST_F(RubberBand, InterpolationOperationsAndCommands) {
    // The same operation can lead to different codes: operation 1 turns 1 into 4 and 4 back into
    // 1, and operation 3 swaps 2 and 3. Where it doesn't apply to the code it finds, it returns
    // false and leaves the keyframe alone.
    struct Case {
        std::uint32_t operation;
        std::int32_t from;
        std::int32_t to;  // -1: unchanged
    } cases[] = {
        {1, 0, 4}, {1, 1, 4}, {1, 2, 1}, {1, 4, 1}, {2, 1, 3}, {2, 3, -1}, {3, 2, 3}, {3, 3, 2}, {3, 1, -1},
        {4, 4, 3}, {4, 2, -1}, {5, 2, 3}, {5, 3, 2}, {5, 4, 2}, {5, 1, -1},
    };
    auto& editor = Controller().GetControlPointEditor();
    for (const Case& c : cases) {
        SetKeys(Opacity(), {Key(2, 20), Key(3, 60, c.from), Key(4, 30)});
        Select(video);
        View()->PrepareRubberBandParam(ItemRef(video));
        // The keyframe is picked by its time, so an empty point is enough.
        editor.SelectKeyframeAt(ZAF::Point{}, 0, View(), ItemRef(video), Sec(3), false);
        EXPECT_EQ(editor.ChangeInterpolation(Sec(3), c.operation), c.to >= 0) << c.operation << " from " << c.from;
        RL::Keyframe k;
        ASSERT_TRUE(Opacity()->GetKeyframe(Sec(3), k));
        EXPECT_EQ(k.outCode, c.to >= 0 ? c.to : c.from) << c.operation << " from " << c.from;
    }
    // The menu: each entry sets its mode, is checked by it and needs a selected keyframe.
    Vantrel::TrackViewAreaCommander& commander = *area->GetCommander();
    struct Entry {
        ZAF::CommandID id;
        std::int32_t mode;
    } entries[] = {{5201, 1}, {5202, 2}, {5203, 4}, {5204, 3}, {5205, 0}};
    for (const Entry& e : entries) {
        // Starts each entry from a fresh linear keyframe, so the mode read back can't be one that
        // the entry before had set.
        SetKeys(Opacity(), {Key(2, 20), Key(3, 60), Key(4, 30)});
        Select(video);
        View()->PrepareRubberBandParam(ItemRef(video));
        editor.SelectKeyframeAt(ZAF::Point{}, 0, View(), ItemRef(video), Sec(3), false);
        ASSERT_TRUE(commander.ObeyCommand(ZAF::Command(e.id)));
        RL::Keyframe k;
        Opacity()->GetKeyframe(Sec(3), k);
        EXPECT_EQ(k.outCode, e.mode) << e.id;
        bool enabled = false, checked = false;
        // The status is asked after the command has run, so the check mark has to follow the
        // keyframe's new mode.
        commander.GetInterpolationStatus(e.id, enabled, checked);
        EXPECT_TRUE(enabled && checked) << e.id;
    }
    ASSERT_TRUE(commander.ObeyCommand(ZAF::Command(5207)));
    RL::Keyframe k;
    // The ease out does two things: it turns the keyframe into a Bezier one and sets its outgoing
    // speed to 0, so the value leaves it slowly.
    Opacity()->GetKeyframe(Sec(3), k);
    EXPECT_EQ(k.outCode, RL::kInterpolation_Bezier);
    EXPECT_EQ(k.easeOutSpeed, 0.0) << "an ease out leaves the keyframe at rest";
    ASSERT_TRUE(commander.ObeyCommand(ZAF::Command(5208)));
    EXPECT_EQ(Times(Opacity()), (std::vector<TickTime>{Sec(2), Sec(4)}));
    EXPECT_FALSE(editor.HasSelectedKeyframes()) << "deleting leaves no selection";
    // Both start as true, so a call that failed to write them could not pass for a disabled
    // command.
    bool enabled = true, checked = true;
    commander.GetInterpolationStatus(5208, enabled, checked);
    EXPECT_FALSE(enabled) << "nothing selected: nothing to delete";
    // With nothing selected the command is still taken as handled, but both remaining keyframes
    // must survive it.
    ASSERT_TRUE(commander.ObeyCommand(ZAF::Command(5208)));
    EXPECT_EQ(Opacity()->GetKeyframeCount(), 2u);
}

TEST_F(RubberBand, ThePaintedBandAndTheSelectedKeyframesHandles) {
    RL::Keyframe bezier = Key(3, 50, RL::kInterpolation_Bezier);
    bezier.easeOutSpeed = bezier.easeInSpeed = 0.0;
    SetKeys(Opacity(), {Key(2, 100), bezier});
    const auto c = Vantrel::GetTimelineColor(5010);
    const ZAF::Color bandColor{c.red, c.green, c.blue, 255};
    Settle();
    // The flat band before the first keyframe, a pixel of the line on the slope, and a
    // keyframe image (not the band colour) at the keyframe.
    const ZAF::Point before = PointAt(1.5);
    // Before the first keyframe the band holds that keyframe's value, 100, so it runs level here.
    // Its colour must be gone 3 px further down, which shows a thin line and not a filled area.
    EXPECT_EQ(PixelAt(View(), before), bandColor);
    EXPECT_NE(PixelAt(View(), ZAF::Point{before.x, before.y + 3}), bandColor);
    const ZAF::Point k = PointAt(3);
    EXPECT_NE(PixelAt(View(), k), bandColor);
    // Selected, the Bezier keyframe shows its handle in the handle colour.
    Select(video);
    Click(k);
    Settle();
    ZAF::Point handle;
    TickTime ht;
    double hv = 0.0;
    View()->PrepareRubberBandParam(ItemRef(video));
    // The keyframe at 3 s is the last one, so the handle is asked for on the side before it, where
    // the curve comes in.
    ASSERT_TRUE(View()->GetBezierHandlePoint(Sec(3), false, false, ht, hv, handle));
    View()->ReleaseRubberBandParam();
    const auto h = Vantrel::GetTimelineColor(5034);
    EXPECT_EQ(PixelAt(View(), handle), (ZAF::Color{h.red, h.green, h.blue, 255}));
    EXPECT_EQ(PixelAt(View(), ZAF::Point{handle.x + 2, handle.y}), (ZAF::Color{h.red, h.green, h.blue, 255})) << "the diamond's middle row";
    // Inverted feedback drawing is its own inverse.
    ZAF::DC dc = View()->GetDC();
    // The pixels are compared as a whole. The first inverted drawing must change them and the
    // second, with the same arguments, must bring each one back. Feedback can be wiped by drawing
    // it again because of this.
    const auto pixelsBefore = dc.ReadPixels(View()->ClientRect());
    View()->PrepareRubberBandParam(ItemRef(video));
    std::vector<TickTime> times{Sec(2), Sec(3)};
    View()->DrawKeyframedBand(dc, View()->ClientRect(), times, Sec(1), Sec(5), 5010, false, true);
    EXPECT_NE(dc.ReadPixels(View()->ClientRect()), pixelsBefore);
    View()->DrawKeyframedBand(dc, View()->ClientRect(), times, Sec(1), Sec(5), 5010, false, true);
    View()->ReleaseRubberBandParam();
    EXPECT_EQ(dc.ReadPixels(View()->ClientRect()), pixelsBefore);
}

// An applied effect's parameter chosen on the clip's badge is what the band edits: a Ctrl+click
// keyframes it as one undo step, and the project file keeps its keyframes.
TEST_F(RubberBand, AChosenEffectParameterIsKeyframedAndSaved) {
    // Effects are part of the clip's attributes. Setting them gives the chain a third component,
    // behind opacity and time remapping, and its parameters can then be shown on the band.
    TK::ClipAttributes a = video->GetAttributes();
    a.effects = {TK::ClipEffect{u"Glow", "glow", {{"radius", 10.0}, {"intensity", 1.0}}}};
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipAttributesAction::Create(video, a)));
    // Adding the effect was a step of its own. It is dropped so that the one undo at the end takes
    // back the keyframe and not the effect.
    project->GetUndoJournal().Clear();
    Settle();
    ZAF::Rect badge;
    View()->ComputeEffectsBadge(View()->ClientRect(), ItemRef(video), badge);
    // The click below lands 2 px inside the badge's corner, so the badge must be there and wide
    // enough to be hit.
    ASSERT_GT(badge.Width(), 7);
    ZAF::MenuAnswers::Clear();
    // The click opens the menu and takes its answer at once, so the answer has to be queued before
    // it.
    ZAF::MenuAnswers::Push("radius");
    ASSERT_TRUE(View()->ClickEffectsBadgeAt(ItemRef(video), ZAF::Point{badge.left + 2, badge.top + 2}, 0));
    const auto radius = video->GetComponentChain()->GetComponent(2)->GetParam(0);
    Select(video);
    const ZAF::Point at = PointAt(2);
    // 10 of 0 to 100 lies a tenth of the way up, so nine tenths of the height are above it. One
    // pixel is allowed for rounding.
    EXPECT_NEAR(at.y, Band().y + Band().height * 0.9, 1.0) << "10 of 0 to 100";
    Click(at, ZAF::kModifierControl);
    ASSERT_EQ(Times(radius), (std::vector<TickTime>{Sec(2)}));
    // The added keyframe takes the value the band had there, so adding it changes nothing to be
    // seen.
    EXPECT_EQ(Values(radius), (std::vector<double>{10.0}));
    EXPECT_TRUE(Times(Opacity()).empty());
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 1u);
    modeltest::ExpectConsistent(project);
    const std::string before = modeltest::DescribeSequence(*sequence, SnapshotWithoutSelection());
    UndoRedoBack(before);
    const TK::ClipEffectList edited = video->GetAttributes().effects;
    // The keyframe was made on the parameter but has to show up in the clip's attributes too, as
    // these are what the read-back clip is compared by.
    ASSERT_EQ(edited[0].params[0].keyframes.size(), 1u);

    auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project));
    ASSERT_TRUE(text.has_value());
    auto back = QV::ProjectFileReader::ReadText(*text);
    ASSERT_TRUE(back.Ok()) << back.error->Message();
    const auto& clips = back.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0)->Clips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips.begin()->second->GetAttributes().effects, edited);
    // Writing the project that was read gives the same text again, so nothing the file holds is
    // lost or changed on the way in.
    EXPECT_EQ(QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(back.project)), text);

    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_TRUE(Times(radius).empty());
    // The menu answers live outside the fixture. One left over would be taken by the next test
    // that opens a menu.
    ZAF::MenuAnswers::Clear();
}

}  // namespace
