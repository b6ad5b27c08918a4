// The editor controller: what a press begins, what the release ends, the right button, the
// move routing and the cursor-time announcement.
#include <optional>
#include "InputTestSupport.h"
#include "ZAF/Command.h"
#include "ZAF/Commander.h"
#include "ZAF/CursorTimeChangedMessage.h"
#include "QV/SequencePointActions.h"
#include "RateEditor.h"
#include "RippleEditor.h"
#include "RollingEditor.h"
#include "TrimEditor.h"
#include "TrimTransitionEditor.h"
#include "ZAF/PlayerControl.h"
#include "qorcore/messaging/Messaging.h"

namespace inputtest {
namespace {

using Vantrel::EditorController;
using Vantrel::TrackContentView;

// A controller whose neighbours' answers the test sets and whose calls it records.
class ScriptedController : public EditorController {
public:
    using EditorController::EditorController;

    // Without a scripted keyframe the answer is a miss and out is left as the caller passed it.
    bool HitTestKeyframe(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*, KeyframeHit& out) override {
        if (keyframe) out = *keyframe;
        return keyframe.has_value();
    }
    // Records the request and reports success without touching any keyframe, so a test sees just
    // what the controller asked for and when.
    bool ChangeInterpolation(TickTime time, std::uint32_t mode, ZAF::Point*) override {
        interpolations.emplace_back(time, mode);
        return true;
    }
    // Stands in for the selection click. The tool is recorded on every call, so an empty
    // selectTools proves that a press never got as far as selecting, and the three outputs steer
    // how the controller goes on with the press.
    void SelectAtPoint(const ZAF::Point&, ZAF::KeyModifiers, bool, TrackContentView*, std::uint32_t tool, ItemRef& gap,
                       bool& changed, bool& handled) override {
        selectTools.push_back(tool);
        gap = clickGap;
        changed = clickChanges;
        handled = clickHandled;
    }
    void SelectEmptyItem(const ItemRef& gap, bool toggle) override { emptySelections.emplace_back(gap, toggle); }
    bool IsOverEditableEdge(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*) override { return overEdge; }

    // Empty means that the pointer is over no keyframe, handle or line; a value is handed out for
    // every point asked about, wherever the press lies.
    std::optional<KeyframeHit> keyframe;
    bool overEdge = false;
    bool clickChanges = false;
    // True tells the controller that the click has used up the press, which ends it before any
    // release.
    bool clickHandled = false;
    ItemRef clickGap;
    std::vector<std::uint32_t> selectTools;
    std::vector<std::pair<TickTime, std::uint32_t>> interpolations;
    std::vector<std::pair<ItemRef, bool>> emptySelections;
};

class Controller : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        scripted = std::make_unique<ScriptedController>(area.get());
        scripted->SetVisibleRangeControl(&range);
        // The commander target is shared by the whole process, so TearDown has to clear it before
        // the recorder, a member of this fixture, goes away.
        ZAF::Commander::SetTarget(&commands);
        area->SetSuperCommander(&commands);
    }
    void TearDown() override {
        ZAF::Commander::SetTarget(nullptr);
        // The controller was built on a plain pointer to the area, so it is destroyed before the
        // base fixture takes its own objects down.
        scripted.reset();
        InputFixture::TearDown();
    }
    TrackContentView* V0() { return Content(TK::kMediaType_Video, 0); }

    std::unique_ptr<ScriptedController> scripted;
    CommandRecorder commands;
};

// The icon is tested before anything else a press could mean: the command goes out on the press
// itself, and since no press is recorded, the release that follows has nothing to finish.
TEST_F(Controller, APressOnTheSplitClipIconPostsTheSplitAndRecordsNoPress) {
    area->SetCTITime(Sec(30));  // the icon's left edge at area x 400, vertically centred
    ZAF::Rect icon;
    area->GetSplitClipIconRect(icon, -1);
    ASSERT_FALSE(icon.IsEmpty());
    // The icon's rectangle is in area coordinates while a press without a row is in those of the
    // stack, which begins right of the headers. Taking off the header width converts x, and the 2
    // pixels put the point inside the icon.
    const ZAF::Point stackPoint{icon.left - kHeaderWidth + 2, icon.top + 2};
    scripted->LeftButtonDown(stackPoint, 0, nullptr);
    EXPECT_EQ(commands.ids, (std::vector<ZAF::CommandID>{ZAF::FourCC("SpCl")}));
    EXPECT_FALSE(scripted->IsLeftButtonDown());
    EXPECT_FALSE(scripted->IsMouseCaptured());
    EXPECT_TRUE(scripted->selectTools.empty());
    scripted->LeftButtonUp(stackPoint, 0, nullptr);
    EXPECT_TRUE(scripted->selectTools.empty());
    EXPECT_EQ(commands.ids.size(), 1u);
    // A hidden icon takes no clicks: the press is an ordinary one (beside the playhead).
    area->ShowSplitClipIcon(false, false);
    scripted->LeftButtonDown(stackPoint, 0, nullptr);
    // Still the one command of the first press; hiding the icon must also switch off its clickable
    // place.
    EXPECT_EQ(commands.ids.size(), 1u);
    EXPECT_TRUE(scripted->IsLeftButtonDown());
    scripted->LeftButtonUp(stackPoint, 0, nullptr);
}

// These tools act without SelectAtPoint. Each case runs a full press and release, so that a press
// left open or a capture not released would show in the same case.
TEST_F(Controller, PressesOfTheToolsThatNeedNoSelectionClick) {
    struct Case {
        std::uint32_t tool;
        ZAF::KeyModifiers mods;
        bool pressRecorded;
        bool zoomClick;
    };
    const Case cases[] = {
        {700, 0, false, false},
        {700, ZAF::kModifierShift, false, false},
        {800, 0, true, true},
        {800, ZAF::kModifierAlt, true, true},
        {900, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        SetTool(c.tool);
        // The scripted controller is separate from the one the fixture's area uses, so it has to
        // be told the tool as well.
        scripted->SetTool(c.tool);
        scripted->LeftButtonDown(At(V0(), Sec(30)), c.mods, V0());
        EXPECT_EQ(scripted->IsLeftButtonDown(), c.pressRecorded);
        EXPECT_EQ(scripted->IsMouseCaptured(), c.pressRecorded);
        // Compares two truth values: the pressed row holds the capture exactly when the press was
        // recorded, and does not hold it otherwise.
        EXPECT_EQ(ZAF::SubView::GetCapture() == V0(), c.pressRecorded);
        EXPECT_EQ(scripted->IsZoomClick(), c.zoomClick);
        EXPECT_TRUE(scripted->selectTools.empty());
        scripted->LeftButtonUp(At(V0(), Sec(30)), c.mods, V0());
        EXPECT_FALSE(scripted->IsLeftButtonDown());
        EXPECT_EQ(ZAF::SubView::GetCapture(), nullptr);
    }
    // The two zoom clicks: in at 0.05 s per pixel, out at 0.2, each centred on 30 s.
    ASSERT_EQ(range.calls, 2);
    // The plain click comes before the Alt click in the table, so the value kept last is the zoom
    // out to 0.2 and not the zoom in to 0.05.
    EXPECT_DOUBLE_EQ(range.lastTimePerPixel, 0.2);
}

// A press on a keyframe only notes what is to happen; the conversion waits for the release. Ctrl
// on a keyframe asks for mode 1 and on a handle end for mode 3, while Ctrl on the line marks a
// keyframe to be added. Of the six cases, only the plain press on the line stops the players.
TEST_F(Controller, KeyframePressesChooseTheirCodeAndCtrlConvertsAtTheRelease) {
    using Hit = EditorController::KeyframeHit;
    constexpr ZAF::KeyModifiers kCtrl = ZAF::kModifierControl;
    Hit keyframe;
    keyframe.keyframeTime = Sec(4);
    Hit handleEnd = keyframe;
    handleEnd.onHandleEnd = true;
    Hit line;
    line.onConnectorLine = true;
    line.lineMovableVertically = true;
    line.keyframeMayBeAdded = true;
    struct Case {
        const char* what;
        std::uint32_t tool;
        Hit hit;
        ZAF::KeyModifiers mods;
        // Empty where the release must not request any change.
        std::optional<std::uint32_t> releaseMode;  // the interpolation change at the release
        bool keyframeAdd;
        unsigned playersStopped;
    };
    const Case cases[] = {
        {"Ctrl on a keyframe", 100, keyframe, kCtrl, 1u, false, 0},
        {"Ctrl on a handle end", 100, handleEnd, kCtrl, 3u, false, 0},
        {"a keyframe", 100, keyframe, 0, std::nullopt, false, 0},
        {"a handle end", 1100, handleEnd, 0, std::nullopt, false, 0},
        {"Ctrl on the line", 1100, line, kCtrl, std::nullopt, true, 0},
        {"the line", 100, line, 0, std::nullopt, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted->SetTool(c.tool);
        scripted->keyframe = c.hit;
        scripted->interpolations.clear();
        scripted->selectTools.clear();
        // The counter runs on for the whole process, so each case compares against its value just
        // before the press.
        const unsigned stopsBefore = ZAF::PlayerControl::StopAllPlayersCount();
        scripted->LeftButtonDown(At(V0(), Sec(4)), c.mods, V0());
        EXPECT_EQ(scripted->IsKeyframeAdd(), c.keyframeAdd);
        EXPECT_EQ(ZAF::PlayerControl::StopAllPlayersCount() - stopsBefore, c.playersStopped);
        // The selection click gets the tool, not the code.
        EXPECT_EQ(scripted->selectTools, (std::vector<std::uint32_t>{c.tool}));
        scripted->LeftButtonUp(At(V0(), Sec(4)), c.mods, V0());
        if (c.releaseMode) {
            // The time passed on is that of the keyframe that was hit, 4 s, and the request
            // arrives exactly once.
            EXPECT_EQ(scripted->interpolations, (std::vector<std::pair<TickTime, std::uint32_t>>{{Sec(4), *c.releaseMode}}));
        } else {
            EXPECT_TRUE(scripted->interpolations.empty());
        }
        // The release must clear these marks, or the next press would inherit a conversion it
        // never asked for.
        EXPECT_FALSE(scripted->IsConvertKeyframeOnRelease());
        EXPECT_FALSE(scripted->IsConvertHandleOnRelease());
        EXPECT_FALSE(scripted->IsKeyframeAdd());
    }
    // A locked row offers no keyframes.
    ASSERT_TRUE(QV::SequenceActions::LockTrack(model.sequence->GetTrack(TK::kMediaType_Video, 0), true));
    scripted->SetTool(100);
    scripted->keyframe = keyframe;
    scripted->interpolations.clear();
    scripted->LeftButtonDown(At(V0(), Sec(4)), kCtrl, V0());
    scripted->LeftButtonUp(At(V0(), Sec(4)), kCtrl, V0());
    EXPECT_TRUE(scripted->interpolations.empty());
}

// Neither an edge nor the playhead makes a selection click when pressed. The press is merely
// recorded, and what it becomes depends on whether the pointer then moves far enough.
TEST_F(Controller, EdgesAndThePlayheadWaitForTheDrag) {
    scripted->overEdge = true;
    scripted->LeftButtonDown(At(V0(), Sec(1)), 0, V0());
    EXPECT_TRUE(scripted->IsLeftButtonDown());
    EXPECT_TRUE(scripted->selectTools.empty());
    scripted->LeftButtonUp(At(V0(), Sec(1)), 0, V0());
    // Cleared so that the next press is judged by its distance from the playhead and not taken for
    // an edge.
    scripted->overEdge = false;

    // A press on a stack beside the playhead (at 0 s without a player): the drag that follows
    // moves the playhead, and its release sends 'Play' to the track area, whose commander hands
    // it to the player (none here), so nothing reaches the rest of the chain.
    const ZAF::Point nearPlayhead{2, 390};
    scripted->LeftButtonDown(nearPlayhead, 0, nullptr);
    EXPECT_TRUE(scripted->selectTools.empty());
    EXPECT_EQ(ZAF::SubView::GetCapture(), &stack()) << "the stack that holds the press takes the capture";
    scripted->MouseMove(ZAF::Point{4, 391}, 0, nullptr, nullptr);
    EXPECT_FALSE(scripted->IsDragging()) << "2 pixels start nothing";
    // Now 3 pixels from the press at x 2, which is enough to begin the drag; the step before it
    // had moved only 2.
    scripted->MouseMove(ZAF::Point{5, 390}, 0, nullptr, nullptr);
    EXPECT_TRUE(scripted->IsDraggingCTI());
    // Set while the playhead is dragged and cleared by the release, so that one drag cannot
    // restart playback for a later one.
    EXPECT_TRUE(scripted->GetResumePlayback());
    scripted->LeftButtonUp(ZAF::Point{5, 390}, 0, nullptr);
    EXPECT_FALSE(scripted->IsDragging());
    EXPECT_EQ(ZAF::SubView::GetCapture(), nullptr);
    EXPECT_FALSE(scripted->GetResumePlayback());
    EXPECT_TRUE(commands.ids.empty());
}

TEST_F(Controller, TheSelectionClickEndsThePressOrLeavesItsChangeForTheRelease) {
    // Not handled: the press goes on and the change is announced at the release.
    scripted->clickChanges = true;
    const int before = scripted->GetAnnouncementCount();
    scripted->LeftButtonDown(At(V0(), Sec(6)), 0, V0());
    EXPECT_TRUE(scripted->IsLeftButtonDown());
    // The selection has already changed here, but listeners are not told until the button is up.
    EXPECT_EQ(scripted->GetAnnouncementCount(), before);
    scripted->LeftButtonUp(At(V0(), Sec(6)), 0, V0());
    EXPECT_EQ(scripted->GetAnnouncementCount(), before + 1);
    // Handled: the press is over at once, the capture released and the change announced.
    scripted->clickHandled = true;
    // clickChanges is still true from above. This press announces it without any release, which
    // takes the count from before + 1 to before + 2.
    scripted->LeftButtonDown(At(V0(), Sec(6)), 0, V0());
    EXPECT_FALSE(scripted->IsLeftButtonDown());
    EXPECT_EQ(scripted->GetPressContentView(), nullptr);
    EXPECT_EQ(ZAF::SubView::GetCapture(), nullptr);
    EXPECT_EQ(scripted->GetAnnouncementCount(), before + 2);
}

// The press only remembers the gap that the selection click reports; selecting it waits for the
// release.
TEST_F(Controller, AClickOnAGapSelectsTheGapAtTheRelease) {
    InterfaceRef<TK::IClipTrack> track(model.sequence->GetTrack(TK::kMediaType_Video, 0));
    scripted->clickGap = track->GetItemAt(Sec(15));
    ASSERT_TRUE(scripted->clickGap);
    scripted->LeftButtonDown(At(V0(), Sec(15)), 0, V0());
    EXPECT_TRUE(scripted->emptySelections.empty());
    scripted->LeftButtonUp(At(V0(), Sec(15)), 0, V0());
    ASSERT_EQ(scripted->emptySelections.size(), 1u);
    // Compares object identity: the very gap found at the press must come back, not merely an
    // equal one.
    EXPECT_TRUE(qorcore::classref::IsSameObject(scripted->emptySelections[0].first, scripted->clickGap));
    EXPECT_TRUE(scripted->emptySelections[0].second);
}

TEST_F(Controller, AHandDragScrollsAndAnAbortedZoomBandZoomsNothing) {
    area->SetVisibleTimeRange(Sec(10), kSecondsPerPixel, false);
    scripted->SetTool(900);
    scripted->LeftButtonDown(ZAF::Point{200, 240}, 0, V0());
    scripted->MouseMove(ZAF::Point{170, 241}, 0, V0(), nullptr);
    EXPECT_TRUE(scripted->IsDragging());
    // Dragging 30 pixels to the left moves the content with the pointer, so at 0.1 s per pixel the
    // visible start goes from 10 s to 13 s.
    EXPECT_EQ(range.lastStart, Sec(13));
    scripted->LeftButtonUp(ZAF::Point{170, 241}, 0, V0());
    EXPECT_FALSE(scripted->GetToolManager().IsHandDragActive());

    scripted->SetTool(800);
    // The hand drag above also went through the range control, so its calls must not count against
    // the zoom band.
    range.calls = 0;
    scripted->LeftButtonDown(ZAF::Point{100, 20}, 0, V0());
    scripted->MouseMove(ZAF::Point{300, 20}, 0, V0(), nullptr);
    EXPECT_TRUE(area->IsMarqueeActive());
    scripted->AbortDrag();
    scripted->MouseMove(ZAF::Point{350, 20}, 0, V0(), nullptr);
    // The band is kept in area coordinates, hence the header width on top of the row's x. It stays
    // at 300 because the move to 350 came after the abort.
    EXPECT_EQ(area->GetMarqueeCurrent().x, 300 + kHeaderWidth) << "no steps after the abort";
    scripted->LeftButtonUp(ZAF::Point{350, 20}, 0, V0());
    EXPECT_FALSE(area->IsMarqueeActive());
    // The button was still down when the drag was aborted, so the later release must not carry out
    // the zoom.
    EXPECT_EQ(range.calls, 0);
}

// Runs on the area's own controller instead of the scripted one. The menu depends on press and
// release falling on the same row, but the pressed state must end in every case, or the hover
// would stay blocked.
TEST_F(Controller, TheRightReleaseOpensTheMenuOnlyOverThePressedRowAndAlwaysEndsTheRightPress) {
    EditorController& real = controller();
    TrackContentView* v1 = Content(TK::kMediaType_Video, 1);
    const int before = real.GetAnnouncementCount();
    real.RightButtonDown(ZAF::Point{50, 5}, 0, V0());
    real.RightButtonUp(ZAF::Point{50, 5}, 0, v1);  // another row
    EXPECT_EQ(real.GetAnnouncementCount(), before);
    real.RightButtonDown(ZAF::Point{50, 5}, 0, V0());
    real.RightButtonUp(ZAF::Point{50, 5}, 0, V0());
    EXPECT_EQ(real.GetAnnouncementCount(), before + 1) << "the menu's selection is announced";
    EXPECT_FALSE(real.IsContextMenuActive());

    // In application mode 3 there is no menu, but the right press still ends, so the hover
    // works again.
    ZAF::WULApplication::Instance().SetApplicationMode(3);
    // With this tool the hover shows the hand cursor, which makes it visible whether a move was
    // treated as a hover.
    SetTool(900);
    real.RightButtonDown(ZAF::Point{50, 5}, 0, V0());
    real.MouseMove(ZAF::Point{60, 5}, 0, V0(), nullptr);
    EXPECT_NE(ZAF::Cursor::Current(), ZAF::Cursor::kHand) << "no hover while the right button is down";
    real.RightButtonUp(ZAF::Point{60, 5}, 0, V0());
    EXPECT_FALSE(real.IsRightButtonDown());
    EXPECT_EQ(real.GetAnnouncementCount(), before + 1);
    real.MouseMove(ZAF::Point{70, 5}, 0, V0(), nullptr);
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kHand);
}

// Collects the cursor times sent to the station. It registers itself when constructed, so it must
// exist before the first move that is to be seen.
class CursorTimes : public qorcore::messaging::Listener {
public:
    CursorTimes() { qorcore::messaging::AddListener(qorcore::utility::ImmutableString(ZAF::kStation_CursorTime), this); }
    void ReceiveMessage(const qorcore::messaging::Message& message) override {
        // The cast yields null for a message of another type, which is then ignored.
        if (auto* m = qorcore::messaging::MessageCast<ZAF::CursorTimeChangedMessage>(message))
            received.emplace_back(m->GetTime(), m->GetAudioUnits());
    }
    std::vector<std::pair<TickTime, bool>> received;
};

TEST_F(Controller, EveryMoveAnnouncesTheTimeUnderThePointer) {
    CursorTimes times;
    // The zero point is added to each announced time: x 150 is 15 s right of the visible start at
    // -10 s, so 5 s on the ruler and 105 s in the message.
    ASSERT_TRUE(QV::SequenceActions::SetZeroPoint(Sequence(), Sec(100)));
    area->SetVisibleTimeRange(Sec(-10), kSecondsPerPixel, false);
    TrackContentView* view = V0();
    ZAF::EventInjector::MouseMove(*view, ZAF::Point{150, 10});  // 5 s
    ZAF::EventInjector::MouseMove(*view, ZAF::Point{150, 10});  // the same point: dropped by the row
    // x 30 would be -7 s; the time is held at zero before the zero point is added, so 100 s is
    // announced and not 93 s.
    ZAF::EventInjector::MouseMove(*view, ZAF::Point{30, 10});   // before zero: zero
    area->SetAudioFrameAlignment(1);
    // The press itself announces nothing: its x of 200 would give 110 s, which is not in the
    // expected list. The move to 250 gives 115 s, flagged as audio units because of the alignment
    // just set.
    ZAF::EventInjector::MouseDown(*view, ZAF::Point{200, 10}, ZAF::kMouseButtonRight);
    ZAF::EventInjector::MouseMove(*view, ZAF::Point{250, 10});  // the right button held: still announced
    EXPECT_EQ(times.received, (std::vector<std::pair<TickTime, bool>>{{Sec(105), false}, {Sec(100), false}, {Sec(115), true}}));
    ZAF::EventInjector::MouseUp(*view, ZAF::Point{250, 10}, ZAF::kMouseButtonRight);
}

// The edge tools are single instances shared by the process, so one switch on the area has to
// reach all five as well as the controller's own flag.
TEST_F(Controller, TheEdgeSwitchReachesEveryEdgeTool) {
    const std::vector<Vantrel::EdgeEditor*> tools = {Vantrel::RateEditor::GetInstance(), Vantrel::RippleEditor::GetInstance(),
                                                     Vantrel::RollingEditor::GetInstance(), Vantrel::TrimEditor::GetInstance(),
                                                     Vantrel::TrimTransitionEditor::GetInstance()};
    area->SetEditingEnabled(false);  // as the track area does while object tracking is on
    for (auto* tool : tools) EXPECT_FALSE(tool->IsEnabled());
    EXPECT_FALSE(controller().AreEdgeEditorsEnabled());
    // Also leaves the shared tools enabled for whatever test runs next in this process.
    area->SetEditingEnabled(true);
    for (auto* tool : tools) EXPECT_TRUE(tool->IsEnabled());
    // Index 3 is the TrimEditor in the list above, so the order of that list matters here.
    EXPECT_EQ(Vantrel::TrimEditor::GetInstance(), tools[3]) << "one tool for the process";
}

// Each handler must turn the event down with false before it uses the sequence, and the right
// press must not be recorded, since nothing would be there to end it.
TEST_F(Controller, NothingHappensWithoutASequence) {
    area->SetSequence({});
    SetTool(700);
    scripted->SetTool(700);
    EXPECT_FALSE(scripted->LeftButtonDown(ZAF::Point{50, 5}, 0, nullptr));
    EXPECT_FALSE(scripted->MouseMove(ZAF::Point{50, 5}, 0, nullptr, nullptr));
    EXPECT_FALSE(scripted->RightButtonDown(ZAF::Point{50, 5}, 0, nullptr));
    EXPECT_FALSE(scripted->IsRightButtonDown());
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0).size(), 1u);
}

}  // namespace
}  // namespace inputtest
