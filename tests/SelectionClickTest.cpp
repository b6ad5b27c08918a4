// What a click selects: clips with their links and groups, transitions, gaps, with Shift, Ctrl
// and Alt, on locked rows and empty space; and how often the change is announced.
#include "SelectionTestSupport.h"
#include "LD/LodestepManager.h"
#include "QV/ComponentChain.h"
#include "QV/KeyframeUtilities.h"
#include "TK/KeyframeSelection.h"
#include "ZAF/Cursor.h"

namespace selectiontest {
namespace {

constexpr ZAF::KeyModifiers kShift = ZAF::kModifierShift;
constexpr ZAF::KeyModifiers kCtrl = ZAF::kModifierControl;
constexpr ZAF::KeyModifiers kAlt = ZAF::kModifierAlt;

// Clicks go straight to the controller, with the press and release at one point and on one view,
// so no drag can begin between them. Results are read back as text, item names for clips and
// transitions and a short string for a gap, which lets a table state them.
class ClickSelection : public SelectionFixture {
protected:
    // A press and release at a time of a row; y from the row's top (the transition band is the
    // row's top 16 pixels). A row of -1 clicks the stack below every row.
    void ClickAt(const TK::MediaType& type, int index, double seconds, int y, ZAF::KeyModifiers mods) {
        // A null view tells the controller that the click hit no row; the point is then measured
        // in the stack instead of a row.
        Vantrel::TrackContentView* view = index >= 0 ? Content(type, index) : nullptr;
        const ZAF::Point p = view ? ZAF::Point{static_cast<int>(seconds * 10), y}
                                  : ZAF::Point{static_cast<int>(seconds * 10), stack().GetSize().height - 2};
        controller().LeftButtonDown(p, mods, view);
        controller().LeftButtonUp(p, mods, view);
    }
    // The selected gap as "track:start-end" in seconds, or "".
    std::string SelectedGap() {
        ItemRef gap;
        editor().GetSelectedEmptyItem(gap);
        if (!gap) return "";
        // Times are cut to whole seconds: a gap on track 1 from 0 to 5 seconds reads "1:0-5". A
        // gap without an end runs to kTime_Max and reads "max" instead of a huge number.
        return std::to_string(gap->GetTrackIndex()) + ":" + std::to_string(gap->GetStart().GetTicks() / modeltest::kSecond) +
               "-" + (gap->GetEnd() == qormediatypes::kTime_Max ? std::string("max")
                                                                : std::to_string(gap->GetEnd().GetTicks() / modeltest::kSecond));
    }
};

TEST_F(ClickSelection, ClicksSelectByTheRules) {
    const TK::MediaType V = TK::kMediaType_Video;
    const TK::MediaType A = TK::kMediaType_Audio;
    // One row holds the selection and locks before the click, the click itself, and the items and
    // gap expected after it. Rows do not build on each other, so they can be reordered or added
    // freely.
    struct Case {
        const char* what;
        std::set<std::string> before;
        int lockedAudio;  // an audio track locked for the click, or -1
        int lockedVideo;
        TK::MediaType type;
        int row;
        double seconds;
        // With the transition band in the top 16 pixels, 5 lies inside it and 20 or 30 below it,
        // on the clip itself.
        int y;
        ZAF::KeyModifiers mods;
        // The same number picks the tool and its cursor. From the rows below, 200 takes items of
        // the clicked track from the click onwards, 201 does so across tracks, and 202 takes those
        // before the click.
        std::uint32_t tool;
        std::set<std::string> after;
        std::string gap;
    };
    // The two transition rows differ only in time and starting selection. At y 5 on video row 1,
    // column 65 picks T1, while column 52, close to the edge at 5 seconds, picks V1. The gap rows
    // expect an empty item set together with a gap, since selecting a gap drops the clips.
    const Case cases[] = {
        {"a linked clip brings its partner", {}, -1, -1, V, 0, 6, 30, 0, 100, {"V0", "A0"}, ""},
        {"the partner's row works alike", {}, -1, -1, A, 0, 6, 20, 0, 100, {"V0", "A0"}, ""},
        {"Alt alone takes the clip alone", {}, -1, -1, V, 0, 6, 30, kAlt, 100, {"V0"}, ""},
        {"Alt with Ctrl expands links", {}, -1, -1, V, 0, 6, 30, kAlt | kCtrl, 100, {"V0", "A0"}, ""},
        {"Ctrl alone expands links", {}, -1, -1, V, 0, 6, 30, kCtrl, 100, {"V0", "A0"}, ""},
        {"a grouped clip brings its group", {}, -1, -1, A, 1, 35, 20, 0, 100, {"G1", "G2"}, ""},
        {"another clip replaces the selection", {"V0", "A0"}, -1, -1, V, 1, 12, 30, 0, 100, {"V1"}, ""},
        {"a selected clip keeps a multiple selection", {"V0", "A0", "V1"}, -1, -1, V, 1, 12, 30, 0, 100,
         {"V0", "A0", "V1"}, ""},
        {"Alt on a selected clip selects it alone", {"V0", "A0", "V1"}, -1, -1, V, 0, 6, 30, kAlt, 100, {"V0"}, ""},
        {"Shift adds", {"V1"}, -1, -1, V, 0, 6, 30, kShift, 100, {"V0", "A0", "V1"}, ""},
        {"Shift removes a selected clip with its links", {"V0", "A0", "V1"}, -1, -1, A, 0, 6, 20, kShift, 100, {"V1"}, ""},
        {"Shift with Alt removes the clip alone", {"V0", "A0"}, -1, -1, V, 0, 6, 30, kShift | kAlt, 100, {"A0"}, ""},
        {"the pen's Shift-click changes nothing", {"V1"}, -1, -1, V, 0, 6, 30, kShift, 1100, {"V1"}, ""},
        {"a transition outside its edge zone", {"V1"}, -1, -1, V, 1, 6.5, 5, 0, 100, {"T1"}, ""},
        {"a transition's edge zone selects the clip", {}, -1, -1, V, 1, 5.2, 5, 0, 100, {"V1"}, ""},
        {"a gap is selected on release", {"V0", "A0"}, -1, -1, V, 1, 3, 30, 0, 100, {}, "1:0-5"},
        {"Shift on a gap selects the gap alone", {"V1"}, -1, -1, V, 1, 3, 30, kShift, 100, {}, "1:0-5"},
        {"the trailing gap selects nothing", {"V0", "A0"}, -1, -1, V, 1, 70, 30, 0, 100, {}, ""},
        {"empty space below the rows clears", {"V1"}, -1, -1, V, -1, 10, 0, 0, 100, {}, ""},
        {"Shift on empty space keeps", {"V1"}, -1, -1, V, -1, 10, 0, kShift, 100, {"V1"}, ""},
        {"a locked row clears", {"V0", "A0"}, -1, 1, V, 1, 12, 30, 0, 100, {}, ""},
        {"Shift on a locked row keeps", {"V0", "A0"}, -1, 1, V, 1, 12, 30, kShift, 100, {"V0", "A0"}, ""},
        {"a partner on a locked row stays out", {}, 0, -1, V, 0, 6, 30, 0, 100, {"V0"}, ""},
        {"the forward track-select tool", {}, -1, -1, V, 1, 4, 30, 0, 200, {"T1", "V1"}, ""},
        {"the forward all-tracks tool", {}, -1, -1, V, 1, 25, 30, 0, 201, {"G1", "G2", "A2"}, ""},
        {"the backward tool", {}, -1, -1, A, 0, 20, 20, 0, 202, {"V0", "A0"}, ""},
        {"the backward tool with Alt", {}, -1, -1, A, 0, 20, 20, kAlt, 202, {"A0"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A gap left selected by the previous row is not something the set of names can express,
        // so it is cleared here before the starting items are selected.
        editor().ClearAllSelections();
        Select(c.before);
        // Locks are set after the starting selection, so a row may begin with any items selected
        // and the lock bears on the click.
        if (c.lockedAudio >= 0) Lock(A, c.lockedAudio, true);
        if (c.lockedVideo >= 0) Lock(V, c.lockedVideo, true);
        SetTool(c.tool);
        // The cursor must agree with the tool, as it would after a hover; otherwise a Shift-click
        // on a selected clip would not deselect it.
        controller().SetCursor(controller().GetCursorForCode(c.tool));
        ClickAt(c.type, c.row, c.seconds, c.y, c.mods);
        EXPECT_EQ(Selected(), c.after);
        // The gap is checked in each row, also where none is expected, so a gap left over beside
        // selected clips fails.
        EXPECT_EQ(SelectedGap(), c.gap);
        // Unlocking restores the shared model for the next row.
        if (c.lockedAudio >= 0) Lock(A, c.lockedAudio, false);
        if (c.lockedVideo >= 0) Lock(V, c.lockedVideo, false);
        modeltest::ExpectConsistent(model.project);
    }
}

TEST_F(ClickSelection, ShiftDeselectsOnlyUnderThePointersOwnCursor) {
    Select({"V1"});
    // Twelve seconds lies inside V1, and both clicks below use this same point, so the cursor is
    // the only thing that differs between them.
    ZAF::Point p = At(Content(TK::kMediaType_Video, 1), Sec(12));
    // The hover shows the cursor of the current tool; a click with another cursor keeps the clip.
    controller().SetCursor(controller().GetCursorForCode(900));
    controller().LeftButtonDown(p, kShift, Content(TK::kMediaType_Video, 1));
    controller().LeftButtonUp(p, kShift, Content(TK::kMediaType_Video, 1));
    EXPECT_EQ(Selected(), (std::set<std::string>{"V1"}));
    controller().SetCursor(controller().GetCursorForCode(100));
    controller().LeftButtonDown(p, kShift, Content(TK::kMediaType_Video, 1));
    controller().LeftButtonUp(p, kShift, Content(TK::kMediaType_Video, 1));
    // The same Shift-click now removes the clip, which shows that the first one was held back by
    // the cursor and not by its position.
    EXPECT_EQ(Selected(), (std::set<std::string>{}));
}

TEST_F(ClickSelection, AGapClickedTwiceIsDeselectedAndAClipAfterItForgetsIt) {
    ClickAt(TK::kMediaType_Video, 1, 3, 30, 0);
    EXPECT_EQ(SelectedGap(), "1:0-5");
    // A gap counts as a selection here although no clip or transition is selected.
    EXPECT_TRUE(area->HasAnySelection());
    // This click is at 2 seconds instead of 3, still inside the gap from 0 to 5, so the toggle
    // goes by the gap and not by the point.
    ClickAt(TK::kMediaType_Video, 1, 2, 30, 0);
    EXPECT_EQ(SelectedGap(), "") << "the same gap toggles off";
    // The gap was just toggled off, so it is selected again to give the clip click something to
    // replace.
    ClickAt(TK::kMediaType_Video, 1, 3, 30, 0);
    ClickAt(TK::kMediaType_Video, 1, 12, 30, 0);
    EXPECT_EQ(SelectedGap(), "");
    EXPECT_EQ(Selected(), (std::set<std::string>{"V1"}));
}

TEST_F(ClickSelection, EachChangeIsAnnouncedOnceAtTheRelease) {
    // The counter starts at zero here, after the fixture has been set up, so only messages from
    // the clicks below are counted.
    AnnouncementCounter counter(Sequence());
    const ZAF::Point p = At(Content(TK::kMediaType_Video, 0), Sec(6));
    // Press and release are sent separately, unlike in ClickAt, so the counts can be read between
    // them.
    controller().LeftButtonDown(p, 0, Content(TK::kMediaType_Video, 0));
    EXPECT_EQ(counter.selectionChanged, 0) << "the press leaves the sequence's message for the release";
    EXPECT_EQ(counter.pairSelected, 1) << "the linked pair is announced as a pair";
    controller().LeftButtonUp(p, 0, Content(TK::kMediaType_Video, 0));
    EXPECT_EQ(counter.selectionChanged, 1);
    // A click on what is selected already changes nothing and announces nothing.
    controller().LeftButtonDown(p, 0, Content(TK::kMediaType_Video, 0));
    controller().LeftButtonUp(p, 0, Content(TK::kMediaType_Video, 0));
    EXPECT_EQ(counter.selectionChanged, 1);
    // A transition alone, several items, a gap and nothing each have their own message.
    struct Step {
        TK::MediaType type;
        int row;
        double seconds;
        int y;
        ZAF::KeyModifiers mods;
        // How often each kind of message is expected during one whole click, press and release
        // together.
        int items, multiple, nothing;
    };
    // These steps do build on each other. The first replaces the linked pair with T1, Shift then
    // adds V1 to it, which makes two items, the gap click drops both, and the last click drops the
    // gap. Clips and transitions are announced at the press and again at the release, hence 2; a
    // gap is selected only at the release, hence 1.
    const Step steps[] = {
        {TK::kMediaType_Video, 1, 6.5, 5, 0, 2, 0, 0},        // the transition: at the press and the release
        {TK::kMediaType_Video, 1, 12, 30, kShift, 0, 2, 0},   // transition and clip
        {TK::kMediaType_Video, 1, 3, 30, 0, 1, 0, 0},         // a gap, at the release
        {TK::kMediaType_Video, -1, 10, 0, 0, 0, 0, 2},        // empty space
    };
    for (const Step& s : steps) {
        counter.itemSelected = counter.multipleSelected = counter.nothingSelected = 0;
        // The three item counters restart with each step, but this one keeps running, so its value
        // is noted and the step must raise it by exactly one.
        const int changes = counter.selectionChanged;
        ClickAt(s.type, s.row, s.seconds, s.y, s.mods);
        EXPECT_EQ(counter.selectionChanged, changes + 1) << s.seconds;
        EXPECT_EQ(counter.itemSelected, s.items) << s.seconds;
        EXPECT_EQ(counter.multipleSelected, s.multiple) << s.seconds;
        EXPECT_EQ(counter.nothingSelected, s.nothing) << s.seconds;
    }
}

TEST_F(ClickSelection, AutomatedSelectionAddsClipsWhenTheHostAcceptsIt) {
    AnnouncementCounter counter(Sequence());
    const qorcore::utility::ImmutableString station(QV::kStation_TestAutomation);
    QV::SelectItemInTimeline select;
    // One message object is reused for the whole test; a field keeps its value until it is set
    // again, so the order of these assignments matters.
    select.item = items.at("V1");
    qorcore::messaging::BroadcastMessage(station, select);
    EXPECT_EQ(Selected(), (std::set<std::string>{"V1"}));
    select.item = items.at("V0");
    select.add = true;
    qorcore::messaging::BroadcastMessage(station, select);
    // Adding V0 also brings its linked partner A0, as a click would, and V1 stays because of the
    // add flag.
    EXPECT_EQ(Selected(), (std::set<std::string>{"V0", "A0", "V1"}));
    EXPECT_EQ(counter.selectionChanged, 0) << "only the items are announced";
    // The first message selected one clip and the second left three, so only the second counts as
    // multiple.
    EXPECT_EQ(counter.multipleSelected, 1);
    // Transitions, and a host that refuses automation, change nothing.
    select.item = items.at("T1");
    // With adding off, an accepted message would replace the selection. The three clips still
    // being there at the end therefore proves that the transition was ignored.
    select.add = false;
    qorcore::messaging::BroadcastMessage(station, select);
    // A2 is a clip and would be accepted otherwise, so the refusal is what keeps it out. The
    // application object is shared, and Reset below undoes the setting for later tests.
    ZAF::WULApplication::Instance().SetAcceptsAutomatedSelection(false);
    select.item = items.at("A2");
    qorcore::messaging::BroadcastMessage(station, select);
    ZAF::WULApplication::Instance().Reset();
    EXPECT_EQ(Selected(), (std::set<std::string>{"V0", "A0", "V1"}));
}

TEST_F(ClickSelection, SelectionQueries) {
    // With nothing selected there is no item that is not a transition, so the answer is true;
    // callers that need a transition must check for an empty selection themselves.
    EXPECT_TRUE(editor().IsTransitionOnlySelection()) << "an empty selection";
    EXPECT_FALSE(editor().HasTimedSelection());
    Select({"T1"});
    EXPECT_TRUE(editor().IsTransitionOnlySelection());
    EXPECT_FALSE(editor().IsSingleClipSelection());
    EXPECT_FALSE(editor().IsMulticamSelection()) << "a transition is no angle";
    Select({"V0", "A0"});
    EXPECT_TRUE(editor().IsMulticamSelection()) << "clips can be angles";
    ItemRef clip;
    InterfaceRef<TK::ITrackItemSelection> links;
    EXPECT_TRUE(editor().IsSingleClipSelection(clip, links, false)) << "a clip with its partner is one clip";
    // Of the linked pair the video clip is the one returned, and the link group holds both, hence
    // the count of two.
    EXPECT_TRUE(IsSameObject(clip, items.at("V0")));
    EXPECT_EQ(InterfaceRef<TK::ITrackItemGroup>(links)->GetItemCount(), 2u);
    EXPECT_TRUE(editor().HasSelectedClipOfMediaType(TK::kMediaType_Audio));
    EXPECT_TRUE(editor().HasTimedSelection());
    // V0 and V1 are not linked to each other, so together they are two clips, unlike V0 with A0.
    Select({"V0", "V1"});
    EXPECT_FALSE(editor().IsSingleClipSelection());
    EXPECT_FALSE(editor().IsTransitionOnlySelection());
    // Locked tracks lose their items, announced once.
    AnnouncementCounter counter(Sequence());
    // V1 sits on video track 1 and V0 on track 0, so locking track 1 must cost the selection V1
    // alone.
    Lock(TK::kMediaType_Video, 1, true);
    editor().DeselectItemsOnLockedTracks();
    EXPECT_EQ(Selected(), (std::set<std::string>{"V0"}));
    EXPECT_EQ(counter.selectionChanged, 1);
    editor().DeselectItemsOnLockedTracks();
    EXPECT_EQ(counter.selectionChanged, 1) << "nothing more to remove";
    // Select all leaves the locked track out.
    editor().SelectAll();
    // V1 and the transition T1 are both missing, as both sit on the locked video track 1.
    EXPECT_EQ(Selected(), (std::set<std::string>{"V0", "A0", "G2", "G1", "A2"}));
}

TEST_F(ClickSelection, GuidedStepsFollowTheSelection) {
    // The manager and its windows are one shared instance, so the end of the test switches it off
    // and resets the step and the info window.
    LD::LodestepManager& workflow = *LD::LodestepManager::Instance();
    LD::InfoWindow& info = *workflow.GetInfoWindow();
    // The title covers 60 to 70 seconds on video row 2, so the click at 65 seconds below hits it.
    const auto title = PlaceKind(Kind::kRichTitle, TK::kMediaType_Video, 2, 60, 70);
    workflow.SetActive(true);
    workflow.SetWorkflowStepID(1759);
    ClickAt(TK::kMediaType_Video, 2, 65, 30, 0);
    EXPECT_EQ(info.GetHeading(), u"You're done");
    EXPECT_EQ(info.GetText(), u"Click the Play button to see the results.");
    EXPECT_TRUE(info.IsBackButtonEnabled());
    // Clicking a clip that is not the title adds the hint to the text and disables going back; the
    // title must be selected for that button to work.
    ClickAt(TK::kMediaType_Video, 1, 12, 30, 0);
    EXPECT_EQ(info.GetText(), u"Click the Play button to see the results.\n\n\n\nSelect the title to go back and edit.");
    EXPECT_FALSE(info.IsBackButtonEnabled());
    // The next step waits for one video clip on the first track.
    workflow.SetWorkflowStepID(2104);
    ClickAt(TK::kMediaType_Video, 0, 6, 30, 0);
    EXPECT_TRUE(info.IsNextButtonEnabled()) << "a linked pair holds one video item";
    // V1 is also a single video clip, but on the second video track, so the step does not accept
    // it.
    ClickAt(TK::kMediaType_Video, 1, 12, 30, 0);
    EXPECT_FALSE(info.IsNextButtonEnabled());
    // Others switch the highlights off and hide the arrow.
    workflow.SetWorkflowStepID(1505);
    // The arrow and the highlight are both switched on first, so that the click has something to
    // turn off and the checks cannot pass by default.
    workflow.GetArrowWindow()->ShowArrowWindow();
    area->SetPaintHighlight(true);
    ClickAt(TK::kMediaType_Video, 0, 6, 30, 0);
    EXPECT_FALSE(workflow.GetArrowWindow()->IsShown());
    EXPECT_FALSE(area->GetPaintHighlight());
    workflow.SetActive(false);
    workflow.SetWorkflowStepID(0);
    info.Reset();
}

TEST_F(ClickSelection, LabelGroupsCompareTheWholeText) {
    const auto label = [&](const char* text) {
        // The label is written to the media, not to a clip; the clips in the model share that
        // media, so one write labels them together.
        TK::SetPropertyValue<std::string>(InterfaceRef<TK::IProperties>(model.media), "kel.clip.label.name", text, false);
    };
    label("Violet");
    editor().SelectLabelGroup(u"Violet");
    // The transition T1 is not in the set: a label group gathers clips only.
    EXPECT_EQ(Selected(), (std::set<std::string>{"V0", "A0", "V1", "G2", "G1", "A2"})) << "one media, every clip";
    // The three texts differ in case, by a missing last letter and by an extra one. Each must
    // match nothing, and the empty result also shows that a label without matches clears the six
    // clips selected before.
    for (const char16_t* other : {u"violet", u"Viole", u"Violets"}) {
        editor().SelectLabelGroup(other);
        EXPECT_TRUE(Selected().empty());
    }
}

}  // namespace
}  // namespace selectiontest

namespace selectiontest {
namespace {

// Selected keyframes follow their parameter: an undo that takes keyframes away leaves none of
// them selected, whatever else the selection editor receives.
TEST_F(ClickSelection, AnUndoThatRemovesKeyframesLeavesNoneSelected) {
    const InterfaceRef<TK::IComponentOwner> owner(items.at("V1"));
    ASSERT_TRUE(owner);
    const auto chain = QV::ComponentChain::Create(owner->GetComponentChain(), items.at("V1"), Sequence());
    InterfaceRef<TK::IComponentParam> opacity;
    std::shared_ptr<QV::Component> component;
    ASSERT_TRUE(chain->GetVideoTrackItemOpacityParameter(opacity, component));
    QV::KeyframeUtilities keyframes(Sequence(), component->GetComponent(), opacity);
    // Each keyframe is added as its own undo step, so the journal later takes them away one at a
    // time, the last one first.
    ASSERT_TRUE(keyframes.AddInterpolatedKeyframe(Sec(2)));
    ASSERT_TRUE(keyframes.AddInterpolatedKeyframe(Sec(4)));
    // This local name hides the fixture's editor(), which handles clips; here it is the editor of
    // control points.
    Vantrel::ControlPointEditor& editor = controller().GetControlPointEditor();
    editor.SetEditedParam(opacity);
    // The selection is built directly from the two times instead of by clicks, and must name the
    // same parameter that the editor is set to edit.
    auto selection = TK::KeyframeSelectionFactory::CreateSelection(opacity);
    selection->Add(Sec(2));
    selection->Add(Sec(4));
    editor.SetKeyframeSelection(selection);
    ASSERT_TRUE(editor.HasSelectedKeyframes());
    // Messages the clip selection does not handle reach the keyframe part too.
    qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(QV::kStation_TestAutomation), QV::NothingSelectedMessage{});
    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    // The first undo removes the keyframe at 4 seconds. Its time must leave the selection, while
    // the one at 2 seconds stays selected.
    EXPECT_EQ(editor.GetKeyframeSelection()->GetTimes(), (std::vector<TickTime>{Sec(2)}));
    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    // The second undo removes the keyframe at 2 seconds as well, which leaves the selection
    // without any time.
    EXPECT_FALSE(editor.HasSelectedKeyframes());
    modeltest::ExpectConsistent(model.project);
}

}  // namespace
}  // namespace selectiontest
