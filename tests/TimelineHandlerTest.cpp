/*
 * Drives a TimelineHandler panel the way its host does, through a workspace, a message loop,
 * command IDs and broadcast messages, and checks what the panel and its timeline views show
 * afterwards. Opening the panel's window makes a timeline view bound to a sequence; tool, snapping
 * and sequence messages then reach the panel, which passes on what its views need. Commands either
 * go to a command target or, for the mode switch, are carried out by the panel, which stops
 * playback, announces the switch and rebuilds its views. Stations, the active project and
 * sequence, the font cache and several switches in the support classes are shared by the whole
 * process, so tests compare counts with a value read beforehand and put changed switches back.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "MasterVolumeView.h"
#include "PanelTestSupport.h"
#include "ParewayEditor.h"
#include "QV/EffectsMask.h"
#include "QV/Pareway.h"
#include "QV/SequenceMessages.h"
#include "QV/SequencePlayerAccess.h"
#include "RUV/SequencePlayer.h"
#include "RUV/TimelineMessages.h"
#include "TK/PropertiesMessages.h"
#include "TimelineView.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "TK/INotification.h"
#include "TK/SetPropertyValue.h"
#include "TimelineFonts.h"
#include "Win/Win.h"
#include "ZAF/Command.h"
#include "ZAF/FontManager.h"
#include "ZAF/PlayerControl.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ToolMessaging.h"
#include "qorcore/utility/Contract.h"

using namespace paneltest;
using Vantrel::TimelineHandler;
using Vantrel::TimelineView;
using qorcore::messaging::BroadcastMessage;
using qorcore::messaging::ListenerCount;
using qorcore::messaging::IsListening;

namespace {

// The parameter is a reference to five chars, so a literal must have exactly four characters plus
// its terminator; a shorter or longer one does not compile.
constexpr ZAF::CommandID Code(const char (&c)[5]) { return ZAF::FourCC(c); }

// IDs whose status question the panel hands to its command target. The routing test compares the
// recorded IDs with this array element by element, so its order is the order of the questions, and
// a new ID has to be one the panel forwards.
const ZAF::CommandID kStatusIDs[] = {
    Code("ZmIn"), Code("ZmOt"), Code("ZmSq"), Code("Snap"), Code("TVta"), Code("TVtb"), Code("TAta"), Code("TAtb"),
    Code("Prvw"), Code("DPrv"), Code("DAPr"), Code("DVFX"), Code("DAFX"), Code("DTFX"), Code("DAtc"), Code("DVtc"),
    Code("ATrk"), 12213, 12214, Code("DTrk"), Code("DEmT"), Code("SHmt"), Code("SHat"), Code("SHvt"),
    Code("MchF"), Code("RVNS"), Code("EdPS"), Code("TSTr"), Code("Sped"), 11662, 13232, Code("StDM"),
    Code("GDMN"), Code("GDMP"), 5222, Code("CDMA"), Code("CBMA"), Code("CBMC"), Code("GBMP"), Code("GBMN"),
    Code("SBMC"), Code("SSMU"), Code("SSMX"), Code("SSMN"), Code("GSMX"), Code("GSMP"), Code("GSMN"), 5221,
    Code("CSMA"), Code("CSMN"), 5186, 17001, 17002, 17003, 17004, 17005, 17006, 17007, 17008,
};
// IDs the panel obeys but that are not in the status list. 5196 and 5229 are handled by the panel
// as mode switches, so the routing test leaves them out of what the target should receive.
const ZAF::CommandID kObeyOnlyIDs[] = {Code("RplD"), Code("RotR"), Code("AAdk"), 5196, 5229, Code("AGDM"), 17009};
// Name of the project property in which the panel keeps its snapping switch. The tests write and
// read it directly, to see the stored value apart from the panel's own state.
const char* const kSnappingKey = "TL.PJSnappingState";

// A timeline view that records the commands routed to it and takes them all.
struct RecordingView : TimelineView {
    // Both lists keep the order of arrival and any repeats, so comparing a whole list also shows
    // that no ID was sent twice.
    std::vector<ZAF::CommandID> status;
    std::vector<ZAF::CommandID> obeyed;
    explicit RecordingView(TimelineHandler* panel) : TimelineView(panel, "timeline", 0) {}
    // The marker text lets a test tell an answer that came from this view from one the panel made
    // up itself. The checked flag and the menu mark are left as the caller set them.
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool&, ZAF::MenuMark&, std::wstring& text) override {
        status.push_back(id);
        enabled = true;
        text = L"from the view";
        return true;
    }
    // Taking everything keeps a command from travelling further, so a false result from the panel
    // means that it did not route the ID here.
    bool ObeyCommand(const ZAF::Command& command) override {
        obeyed.push_back(command.GetID());
        return true;
    }
};

// Asks the panel with neutral starting values and returns only whether the question was answered.
// The text is copied out even when the answer is false; the enabled, checked and mark values are
// dropped.
bool StatusOf(TimelineHandler& panel, ZAF::CommandID id, std::wstring* text = nullptr) {
    bool enabled = false, checked = false;
    ZAF::MenuMark mark = ZAF::MenuMark::kNone;
    std::wstring t;
    const bool answer = panel.FindCommandStatus(id, enabled, checked, mark, t);
    if (text) *text = t;
    return answer;
}

// Asks the project for its property interface, through which the tests read, write and lock the
// snapping value.
InterfaceRef<TK::IProperties> Properties(const InterfaceRef<TK::Project>& p) { return InterfaceRef<TK::IProperties>(p); }

// The base for tests that need the usual project. A test that wants a different project uses
// PanelFixture directly and calls MakeProject itself.
struct PanelTest : PanelFixture {
    // The fixture's own setup runs first, then the project is made, so it exists before a test
    // creates its first panel; the panel's constructor needs one.
    void SetUp() override {
        PanelFixture::SetUp();
        MakeProject();
    }
};

}  // namespace

// ---- lifecycle through the workspace

TEST_F(PanelTest, LifecycleThroughTheWorkspace) {
    // Fixed screen metrics make the preferred size predictable: 1200 by 901 is expected to give
    // 1200 by 300. They are reset at the end of the test.
    Win::SetSystemMetric(SM_CXMAXIMIZED, 1200);
    Win::SetSystemMetric(SM_CYMAXIMIZED, 901);
    InterfaceRef<ORV::IORVView> view = NewView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->RefCount(), 2u);  // the workspace's and ours
    EXPECT_EQ(view->GetPreferredSize(), (ORV::ViewSize{1200, 300}));
    TimelineHandler* panel = Panel(view);
    ASSERT_NE(panel, nullptr);
    // A view that has been made but not opened has no window yet, and therefore no timeline view.
    // OpenView below creates both.
    EXPECT_FALSE(panel->IsCreated());
    EXPECT_EQ(panel->GetCurrentTimelineView(), nullptr);

    ASSERT_TRUE(workspace->OpenView(view));
    EXPECT_EQ(panel->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 1200, 300));
    TimelineView* timeline = panel->GetCurrentTimelineView();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->IsCreated());
    EXPECT_TRUE(timeline->IsVisible());
    EXPECT_EQ(timeline->GetName(), "TimelineView");
    EXPECT_EQ(timeline->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 1200, 300));
    EXPECT_TRUE(timeline->GetSequence() == first);
    EXPECT_TRUE(panel->GetCurrentSequence() == first);
    EXPECT_EQ(panel->GetTimelineMode(), 0);
    EXPECT_EQ(panel->GetMasterVolumeView(), nullptr);
    EXPECT_EQ(timeline->GetShortcutContext(), "timeline");

    // The size is given to the workspace and not to the panel, so this covers the whole path from
    // the workspace through the panel to the timeline view.
    ASSERT_TRUE(workspace->SizeView(view, ZAF::Size{640, 200}));
    EXPECT_EQ(timeline->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 640, 200));

    // Showing hides and shows the timeline view; the frame is the workspace's.
    panel->Show(false);
    EXPECT_FALSE(timeline->IsVisible());
    EXPECT_TRUE(panel->IsVisible());
    ASSERT_TRUE(workspace->ShowView(view, true));
    EXPECT_TRUE(timeline->IsVisible());

    Recorder<ORV::CloseViewMessage> closes(ORV::kStation_Workspace);
    // Read while the panel still listens. The difference of exactly one at the end is the panel
    // leaving the station when it is deleted, not when it is closed.
    const std::size_t snappingListeners = ListenerCount(RUV::kStation_SnappingStatus);
    ASSERT_TRUE(workspace->CloseView(view));
    EXPECT_FALSE(panel->IsCreated());
    EXPECT_EQ(panel->GetCurrentTimelineView(), nullptr);
    EXPECT_TRUE(panel->GetCurrentSequence().IsNull());
    EXPECT_EQ(closes.got.size(), 1u);
    loop.RunPending();  // the workspace lets go of the closed view
    EXPECT_TRUE(workspace->GetViews().empty());
    EXPECT_EQ(view->RefCount(), 1u);
    view.Reset();  // the last reference: the panel is deleted and leaves its stations
    EXPECT_EQ(ListenerCount(RUV::kStation_SnappingStatus), snappingListeners - 1);
    Win::ResetSystemMetrics();
}

// Checks the raw interface query: the result codes, what is written to the out pointer and what
// happens to the reference count.
TEST_F(PanelTest, QueryInterfaceCodes) {
    InterfaceRef<ORV::IORVView> view = NewView();
    TimelineHandler* panel = Panel(view);
    const std::uint32_t count = view->RefCount();
    // Starts as a non-null value so that the null written by the failing query below can be seen.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(panel->QueryInterface(ORV::IORVView::kIID, &out), 0u);
    EXPECT_EQ(out, static_cast<ORV::IORVView*>(panel));
    // The raw query hands out the pointer without adding a reference, so a caller must not release
    // it. GetInterfaceRef below does add one, which goes when the returned reference is destroyed.
    EXPECT_EQ(view->RefCount(), count);
    // An interface the panel does not have gives this error code and clears the out pointer, so
    // the earlier result cannot be mistaken for an answer.
    EXPECT_EQ(panel->QueryInterface(TK::IProperties::kIID, &out), 0xA00A0001u);
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(InterfaceRef<TK::IProperties>(view));
    // Identity is compared through one canonical pointer, because pointers to different interfaces
    // of one object may differ in address.
    EXPECT_EQ(panel->CanonicalUnknown(), view.Identity());
    InterfaceRef<qorcore::classref::Unknown> identity = panel->GetInterfaceRef();
    EXPECT_EQ(view->RefCount(), count + 1);
    EXPECT_TRUE(identity == view);
}

// Two panels are alive here so that the older one can go first. That shows which things belong to
// a single panel (its station) and which are shared and shut down all the same (fonts, effects
// mask, pareway and its editor).
TEST_F(PanelTest, DestructionTearsDownInOrderAndGivesUpItsOwnStation) {
    InterfaceRef<ORV::IORVView> a;
    TimelineHandler* panelA = OpenPanel(a);
    // GetPanelStation gives the station of the newest panel, so it has to be read before the
    // second panel is made.
    const auto stationA = TimelineHandler::GetPanelStation();
    InterfaceRef<ORV::IORVView> b = NewView();
    const auto stationB = TimelineHandler::GetPanelStation();
    EXPECT_FALSE(stationA == stationB);
    // The editor instance and the fonts are brought into being before the counts are taken.
    // Otherwise there would be nothing for the panel's destruction to remove.
    Vantrel::ParewayEditor::GetInstance();
    Vantrel::GetTimelineFont(0);
    const unsigned fonts = ZAF::FontManager::GetFontCount();
    const unsigned pareway = QV::Pareway::ShutdownCount();
    const unsigned mask = QV::EffectsMask::ShutdownCount();
    const std::size_t toolListeners = ListenerCount(ZAF::ToolMessaging::kStation_Tool);
    (void)panelA;

    // The older panel goes first, with its window still open.
    workspace->DestroyView(a);
    // DestroyView alone leaves the test's own reference; the panel is deleted when this one goes,
    // and the checks below depend on that.
    a.Reset();
    EXPECT_EQ(ListenerCount(ZAF::ToolMessaging::kStation_Tool), toolListeners - 1);
    EXPECT_FALSE(qorcore::messaging::IsStationRegistered(stationA)) << "its own station is gone";
    EXPECT_TRUE(qorcore::messaging::IsStationRegistered(stationB)) << "the newer panel keeps its station";
    // The older panel may only withdraw its own station. If it cleared the shared current one, the
    // newer panel could no longer be reached through it.
    EXPECT_EQ(TimelineHandler::GetPanelStation(), stationB);
    EXPECT_EQ(QV::Pareway::ShutdownCount(), pareway + 1);
    EXPECT_EQ(QV::EffectsMask::ShutdownCount(), mask + 1);
    EXPECT_FALSE(Vantrel::ParewayEditor::HasInstance());
    // The fonts were already loaded when the count was taken, so a cache that had survived would
    // leave the count unchanged. A rise of three shows that the whole set was dropped and loaded
    // again.
    Vantrel::GetTimelineFont(0);
    EXPECT_EQ(ZAF::FontManager::GetFontCount(), fonts + 3) << "the fonts are read again";
}

// Making the panel fails on the empty project. The workspace turns that into an empty view and an
// error text, and the failed attempt must leave neither a listener nor a new current station
// behind.
TEST_F(PanelTest, WithoutAProjectThePanelIsNotMade) {
    QV::SetProject({});
    const auto station = TimelineHandler::GetPanelStation();
    const std::size_t listeners = ListenerCount(QV::kStation_SequenceActivation);
    EXPECT_FALSE(NewView());
    EXPECT_NE(workspace->LastError().find("empty interface"), std::string::npos) << workspace->LastError();
    EXPECT_EQ(ListenerCount(QV::kStation_SequenceActivation), listeners);
    EXPECT_EQ(TimelineHandler::GetPanelStation(), station);
}

// Uses the plain fixture because the project must have no sequences. The timeline view is still
// created, with a null sequence.
TEST_F(PanelFixture, AProjectWithoutSequencesOpensAndShows) {
    MakeProject(false);
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = OpenPanel(view);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetCurrentTimelineView(), nullptr);
    EXPECT_TRUE(panel->GetCurrentTimelineView()->IsCreated());
    EXPECT_TRUE(panel->GetCurrentTimelineView()->GetSequence().IsNull());
    EXPECT_TRUE(workspace->ShowView(view, true));

    // The audio mode needs a sequence: the switch is refused and the panel stays whole.
    Recorder<ORV::ORVSwitchTimelineModeMessage> switches(ORV::kStation_Workspace);
    // The same pointer afterwards shows that the refusal came before any view was torn down. The
    // command itself still counts as handled, and no switch message is sent.
    TimelineView* before = panel->GetCurrentTimelineView();
    EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(12213)));
    EXPECT_EQ(panel->GetTimelineMode(), 0);
    EXPECT_EQ(panel->GetCurrentTimelineView(), before);
    EXPECT_EQ(panel->GetMasterVolumeView(), nullptr);
    EXPECT_TRUE(switches.got.empty());
}

// ---- snapping

TEST_F(PanelTest, SnappingIsReadFromTheProjectAtConstruction) {
    auto properties = Properties(project);
    // Expected values use the same coding as the stored one: -1 for absent, 0 for false, 1 for
    // true. For example, a stored -1 that can be written ends as 1, while a read-only -1 stays -1
    // and gives one warning.
    struct Case {
        const char* what;
        int stored;  // -1 absent
        bool readOnly;
        bool expectSwitch;
        int expectStored;  // -1 absent
        bool expectWarning;
    } cases[] = {
        {"absent", -1, false, true, 1, false},
        {"present false", 0, false, false, 0, false},
        {"present true", 1, false, true, 1, false},
        {"absent, read-only", -1, true, true, -1, true},
    };
    for (const auto& c : cases) {
        // Each case starts from a removed, writable property, so nothing carries over from the
        // case before. The read-only flag is set after the value, since a locked property keeps
        // what it has.
        properties->RemoveProperty(kSnappingKey);
        properties->SetReadOnly(kSnappingKey, false);
        if (c.stored >= 0) properties->SetValue(kSnappingKey, TK::SerializeableValue<bool>(c.stored == 1), true);
        properties->SetReadOnly(kSnappingKey, c.readOnly);
        std::vector<std::string> posts;
        // Notes only warnings sent to this project's property station with a false flag; other
        // posts made while the panel is constructed are ignored.
        qorcore::messaging::SetPostObserver([&](const auto& station, const auto& m, bool flag) {
            if (station == properties->GetPropertiesStationName() &&
                qorcore::messaging::MessageCast<TK::OverrideReadOnlyPropertyWarningMessage>(m) && !flag)
                posts.push_back(m.TypeName());
        });
        InterfaceRef<ORV::IORVView> view = NewView();
        // The observer refers to the posts vector of this loop pass, so it is removed as soon as
        // the panel has been made.
        qorcore::messaging::SetPostObserver({});
        ASSERT_TRUE(view) << c.what;
        EXPECT_EQ(Panel(view)->GetSnappingState(), c.expectSwitch) << c.what;
        TK::SerializeableValue<bool> value(false);
        const bool present = properties->GetValue(kSnappingKey, value);
        EXPECT_EQ(present ? static_cast<int>(value.GetValue()) : -1, c.expectStored) << c.what;
        EXPECT_EQ(posts.size(), c.expectWarning ? 1u : 0u) << c.what;
        // The panel is destroyed before the next case changes the property, so just the panel
        // under test reacts to it.
        workspace->DestroyView(view);
    }
}

// Snapping starts on because the project has no stored value. One toggle goes through the view and
// one through the panel, and both must change the panel, the view and the project together.
TEST_F(PanelTest, ToggleSnappingWritesTheProjectAndBroadcasts) {
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = OpenPanel(view);
    auto properties = Properties(project);
    Recorder<RUV::TimelineSnappingStateChangedMessage> announced(RUV::kStation_SnappingStatus);
    std::vector<bool> states;
    // Records the value carried by each message, since the test needs the sequence of states and
    // not just how many messages came.
    struct StateRecorder : qorcore::messaging::Listener {
        std::vector<bool>* states;
        void ReceiveMessage(const qorcore::messaging::Message& m) override {
            if (auto* s = qorcore::messaging::MessageCast<RUV::TimelineSnappingStateChangedMessage>(m))
                states->push_back(s->snapping);
        }
    } recorder;
    // The target vector is set before the listener joins the station, because a message could
    // otherwise arrive while the pointer is unset.
    recorder.states = &states;
    qorcore::messaging::AddListener(RUV::kStation_SnappingStatus, &recorder);

    panel->GetCurrentTimelineView()->ToggleSnapping();
    EXPECT_FALSE(panel->GetSnappingState());
    EXPECT_FALSE(panel->GetCurrentTimelineView()->GetSnappingState());
    // The fallback passed here is the opposite of the expected value, so a missing property would
    // fail the check. The reads below do the same.
    EXPECT_FALSE(TK::GetPropertyValue<bool>(properties, kSnappingKey, true));
    panel->ToggleSnapping();
    EXPECT_TRUE(TK::GetPropertyValue<bool>(properties, kSnappingKey, false));
    // A request makes the panel announce its current state again without changing it. The list is
    // therefore false from the first toggle, true from the second and true once more for the
    // request.
    BroadcastMessage(RUV::kStation_SnappingStatus, RUV::TimelineSnappingStateRequestMessage());
    EXPECT_EQ(states, (std::vector<bool>{false, true, true}));

    // A read-only property keeps its value; the switch and the views still change.
    properties->SetReadOnly(kSnappingKey, true);
    panel->SetSnappingState(false);
    EXPECT_FALSE(panel->GetCurrentTimelineView()->GetSnappingState());
    EXPECT_TRUE(TK::GetPropertyValue<bool>(properties, kSnappingKey, false));
}

// ---- commands

TEST_F(PanelTest, CommandsAreRoutedToTheCommandTarget) {
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = OpenPanel(view);
    RecordingView target(panel);
    // An explicit target takes precedence over the panel's own timeline view, so the recording
    // view sees the traffic even though it has no window.
    panel->SetCommandTarget(&target);

    for (ZAF::CommandID id : kStatusIDs) {
        std::wstring text;
        EXPECT_TRUE(StatusOf(*panel, id, &text)) << id;
        EXPECT_EQ(text, L"from the view") << id;
    }
    // Equality of the whole list proves that each ID was asked once and in order, not merely that
    // an answer came back.
    EXPECT_EQ(target.status, std::vector<ZAF::CommandID>(std::begin(kStatusIDs), std::end(kStatusIDs)));
    target.status.clear();
    // Three of these are commands the panel obeys but has no status for; 1234 is unknown to it. In
    // neither case may the target be asked.
    for (ZAF::CommandID id : {ZAF::CommandID(5196), ZAF::CommandID(5229), Code("RplD"), ZAF::CommandID(1234)})
        EXPECT_FALSE(StatusOf(*panel, id)) << id;
    EXPECT_TRUE(target.status.empty());

    // The mode commands are left out because they would not reach the target. The mode switch
    // tests below show 12213, 5229 and 5196 being carried out by the panel.
    std::vector<ZAF::CommandID> routed;
    for (ZAF::CommandID id : kStatusIDs)
        if (id != 12213 && id != 12214) routed.push_back(id);
    for (ZAF::CommandID id : kObeyOnlyIDs)
        if (id != 5196 && id != 5229) routed.push_back(id);
    for (ZAF::CommandID id : routed) EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(id))) << id;
    EXPECT_EQ(target.obeyed, routed);
    EXPECT_FALSE(panel->ObeyCommand(ZAF::Command(1234)));

    // A command the panel does not take travels on to the workspace.
    panel->DispatchCommand(ZAF::Command(1234));
    EXPECT_EQ(workspace->GetUnhandledCommands(), std::vector<ZAF::CommandID>{1234});

    // Without the override the panel's own (newest) view is the target; it takes nothing yet.
    panel->SetCommandTarget(nullptr);
    EXPECT_EQ(panel->GetCommandTarget(), panel->GetCurrentTimelineView());
    target.obeyed.clear();
    panel->ObeyCommand(ZAF::Command(Code("ZmIn")));
    EXPECT_TRUE(target.obeyed.empty());
}

// With no target there is nobody to answer, so status, command and pan questions all come back
// false instead of using a null view.
TEST_F(PanelTest, WithoutACommandTargetNothingIsHandled) {
    InterfaceRef<ORV::IORVView> view = NewView();  // no window: no timeline view
    TimelineHandler* panel = Panel(view);
    EXPECT_EQ(panel->GetCommandTarget(), nullptr);
    EXPECT_FALSE(StatusOf(*panel, Code("ZmIn")));
    EXPECT_FALSE(panel->ObeyCommand(ZAF::Command(Code("ZmIn"))));
    EXPECT_FALSE(panel->WantsPanEvents());
}

TEST_F(PanelTest, ToolsReachThePanelAndItsViews) {
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = OpenPanel(view);
    namespace T = ZAF::ToolMessaging;
    // Wrapped in a lambda so that the table below can hold plain function pointers: lambdas
    // without captures convert to them, and each builds its own message type.
    auto send = [](const qorcore::messaging::Message& m) { BroadcastMessage(T::kStation_Tool, m); };
    // The pointer tool comes last because 100 is also the starting tool. Coming after zoom, the
    // check sees a change from 800 to 100 and would notice a message that was ignored.
    const struct {
        void (*broadcast)(decltype(send)&);
        std::uint32_t tool;
    } cases[] = {
        {[](auto& s) { s(T::RazorToolSelectedMessage()); }, 700},
        {[](auto& s) { s(T::TrackSelectForwardToolSelectedMessage()); }, 200},
        {[](auto& s) { s(T::RippleToolSelectedMessage()); }, 400},
        {[](auto& s) { s(T::RollToolSelectedMessage()); }, 300},
        {[](auto& s) { s(T::RateStretchToolSelectedMessage()); }, 140},
        {[](auto& s) { s(T::SlipToolSelectedMessage()); }, 500},
        {[](auto& s) { s(T::SlideToolSelectedMessage()); }, 600},
        {[](auto& s) { s(T::PenToolSelectedMessage()); }, 1100},
        {[](auto& s) { s(T::HandToolSelectedMessage()); }, 900},
        {[](auto& s) { s(T::ZoomToolSelectedMessage()); }, 800},
        {[](auto& s) { s(T::PointerToolSelectedMessage()); }, 100},
    };
    EXPECT_EQ(panel->GetCurrentTool(), 100u);
    for (const auto& c : cases) {
        c.broadcast(send);
        EXPECT_EQ(panel->GetCurrentTool(), c.tool);
        EXPECT_EQ(panel->GetCurrentTimelineView()->GetTool(), c.tool);
    }
}

// ---- sequences

TEST_F(PanelTest, SequencesOpenedActivatedAndClosed) {
    // A panel keeps a current sequence and a list of known ones. Opening adds to the list, sets
    // the current one and rebinds the view; activating adds and sets the current one but leaves
    // the view alone.
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = OpenPanel(view);
    InterfaceRef<TK::ISequence> s1(first), s2(second);
    const auto station2 = InterfaceRef<TK::INotification>(s2)->GetStationName();
    auto open = [&](const InterfaceRef<TK::ISequence>& s) {
        QV::SequenceOpenedMessage m;
        m.sequence = s;
        BroadcastMessage(QV::kStation_SequenceActivation, m);
    };
    open(s2);
    open(s2);  // opened twice: known and joined once
    // The size is one, not two: the sequence the panel was already showing is not in the list
    // until a message names it.
    EXPECT_EQ(panel->GetKnownSequences().size(), 1u);
    // The panel listens; so does the timeline view now bound to the sequence.
    EXPECT_TRUE(IsListening(station2, panel));
    EXPECT_TRUE(panel->GetCurrentSequence() == s2);
    EXPECT_TRUE(panel->GetCurrentTimelineView()->GetSequence() == s2);

    QV::SequenceActivatedMessage activated;
    activated.sequence = s1;
    BroadcastMessage(QV::kStation_SequenceActivation, activated);
    EXPECT_TRUE(panel->GetCurrentSequence() == s1);
    EXPECT_TRUE(panel->GetCurrentTimelineView()->GetSequence() == s2) << "activation does not rebind the view";
    EXPECT_EQ(panel->GetKnownSequences().size(), 2u);

    QV::SequenceClosedMessage closed;
    closed.sequence = s2;  // not current: only forgotten, and its station left
    BroadcastMessage(QV::kStation_SequenceActivation, closed);
    EXPECT_EQ(panel->GetKnownSequences().size(), 1u);
    EXPECT_FALSE(IsListening(station2, panel));
    EXPECT_TRUE(panel->GetCurrentSequence() == s1);
    // Closing the current sequence clears it, and with the list now empty no other one takes its
    // place.
    closed.sequence = s1;
    BroadcastMessage(QV::kStation_SequenceActivation, closed);
    EXPECT_TRUE(panel->GetCurrentSequence().IsNull());
    EXPECT_TRUE(panel->GetKnownSequences().empty());

    closed.sequence = {};
    try {
        // Called directly, not broadcast, so that the exception reaches this test. The check
        // compares the text of the failed condition, so renaming the parameter or rewording the
        // condition in the panel changes the result.
        panel->OnSequenceClosed({});
        ADD_FAILURE() << "an empty sequence is a contract violation";
    } catch (const qorcore::utility::ContractException& e) {
        EXPECT_EQ(e.Violation().expression, "inSequence != 0");
    }
}

// Joining happens when a sequence is opened and leaving normally when it is closed. This covers
// the other way out, where the panel goes while the sequence is still open.
TEST_F(PanelTest, ASequenceStationJoinedIsLeftWhenThePanelGoes) {
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = OpenPanel(view);
    panel->OnSequenceOpened(InterfaceRef<TK::ISequence>(second));
    const auto station = InterfaceRef<TK::INotification>(InterfaceRef<TK::ISequence>(second))->GetStationName();
    EXPECT_TRUE(IsListening(station, panel));
    workspace->DestroyView(view);
    view.Reset();
    // Zero, and not one less, because the timeline view bound to this sequence must have left its
    // station along with the panel.
    EXPECT_EQ(ListenerCount(station), 0u);
}

// ---- mode switch

struct ModeSwitchTest : PanelTest {
    InterfaceRef<ORV::IORVView> view;
    TimelineHandler* panel = nullptr;
    void SetUp() override {
        PanelTest::SetUp();
        panel = OpenPanel(view, 800, 300);
        ASSERT_NE(panel, nullptr);
    }
};

// Follows one switch to audio mode and back. The order matters: players are stopped and waited
// for, then the switch is announced, then the views are rebuilt with the state carried over.
TEST_F(ModeSwitchTest, AudioModeStopsPlaybackFirstThenRebuildsTheViews) {
    // A stop that takes 100 ms on the loop's clock makes the wait measurable. With an immediate
    // stop, a switch that did not wait would look the same.
    YM::PlaybackEngine::SetStopLatencyMs(100);
    QV::SetActiveSequence(InterfaceRef<TK::ISequence>(second));
    std::shared_ptr<RUV::SequencePlayer> player;
    RUV::SequencePlayer::Create(InterfaceRef<TK::ISequence>(second), InterfaceRef<TK::IProject>(project), player);
    player->StartPlayback();
    loop.Advance(500);

    // The view shows the second sequence; its stack has a scroll position and hidden audio tracks.
    panel->OnSequenceOpened(InterfaceRef<TK::ISequence>(second));
    TimelineView* old = panel->GetCurrentTimelineView();
    auto* stack = old->GetTrackViewArea()->GetVideoTrackTypeViewArea();
    stack->SetScrollPosition(37);
    stack->ToggleShowAudioTracks();
    panel->SetTool(700);

    // Reads the player's state at the moment the switch message arrives. This proves the order,
    // since after the switch the player would be stopped in either case.
    struct SwitchWatcher : qorcore::messaging::Listener {
        std::shared_ptr<RUV::SequencePlayer> player;
        std::vector<std::uint32_t> stateAtSwitch;
        void ReceiveMessage(const qorcore::messaging::Message& m) override {
            if (qorcore::messaging::MessageCast<ORV::ORVSwitchTimelineModeMessage>(m))
                stateAtSwitch.push_back(player->GetState());
        }
    } watcher;
    watcher.player = player;
    qorcore::messaging::AddListener(ORV::kStation_Workspace, &watcher);
    const unsigned stops = ZAF::PlayerControl::StopAllPlayersCount();
    const std::int64_t before = loop.NowMs();

    EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(12213)));
    EXPECT_EQ(ZAF::PlayerControl::StopAllPlayersCount(), stops + 1);
    EXPECT_EQ(watcher.stateAtSwitch, std::vector<std::uint32_t>{YM::kPlayerState_Stopped});
    EXPECT_GE(loop.NowMs() - before, 100) << "the wait ran on the loop's clock";
    EXPECT_LT(loop.NowMs() - before, 200);
    EXPECT_EQ(workspace->GetTimelineMode(), 1);

    EXPECT_TRUE(panel->IsAudioMode());
    // Fetched again because the switch replaces the views; the pointer read before the switch must
    // not be used from here on.
    TimelineView* now = panel->GetCurrentTimelineView();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(panel->GetTimelineViews(), std::vector<TimelineView*>{now});
    EXPECT_TRUE(now->IsCreated());
    EXPECT_TRUE(now->IsVisible());
    EXPECT_TRUE(now->GetSequence() == second) << "the sequence bound before stays bound";
    EXPECT_TRUE(now->GetSnappingState());
    EXPECT_EQ(now->GetTool(), 100u) << "a new view starts with its own tool";
    EXPECT_EQ(panel->GetCurrentTool(), 700u);
    // Scroll position and track visibility are carried from the old stack to the new one, unlike
    // the tool, which the panel keeps but does not pass to the new view.
    auto* newStack = now->GetTrackViewArea()->GetVideoTrackTypeViewArea();
    EXPECT_EQ(newStack->GetScrollPosition(), 37);
    EXPECT_FALSE(newStack->IsShowingAudioTracks());
    EXPECT_TRUE(newStack->IsShowingVideoTracks());

    // The width is 90 units times the view scale, cut to a whole number. At scale 1 the timeline
    // gets 710 of the 800 pixels and the master volume view starts at 710; at 1.5 it is 135 wide
    // and starts at 665.
    const int width = static_cast<int>(ZAF::GetViewScaleFactor() * 90);
    EXPECT_EQ(TimelineHandler::GetMasterVolumeWidth(), width);
    EXPECT_EQ(now->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 800 - width, 300));
    Vantrel::MasterVolumeView* master = panel->GetMasterVolumeView();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetName(), "MasterVolume");
    EXPECT_EQ(master->GetBounds(), ZAF::Rect::FromXYWH(800 - width, 0, width, 300));
    EXPECT_TRUE(master->GetSequence() == second);
    // The master volume view is tied to this panel's own station, not to whichever panel happens
    // to be the newest.
    EXPECT_EQ(master->GetPanelStation(), panel->GetOwnStation());

    // Resizing keeps the master volume view at the right.
    workspace->SizeView(view, ZAF::Size{1000, 250});
    EXPECT_EQ(now->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 1000 - width, 250));
    EXPECT_EQ(master->GetBounds(), ZAF::Rect::FromXYWH(1000 - width, 0, width, 250));

    // The switch to the current mode is a no-op.
    const unsigned switches = workspace->GetTimelineModeSwitchCount();
    EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(12213)));
    EXPECT_EQ(workspace->GetTimelineModeSwitchCount(), switches);
    EXPECT_EQ(panel->GetCurrentTimelineView(), now);

    // 5229 toggles back; the master volume view goes.
    EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(5229)));
    EXPECT_FALSE(panel->IsAudioMode());
    EXPECT_EQ(panel->GetMasterVolumeView(), nullptr);
    // The timeline takes the whole width again. The size is the one set by the last resize, 1000
    // by 250, not the one the panel was opened with.
    EXPECT_EQ(panel->GetCurrentTimelineView()->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 1000, 250));
    EXPECT_EQ(workspace->GetTimelineMode(), 0);
}

// The engine would need 60 seconds to stop, but the panel gives up after about three and switches
// anyway. The upper limit leaves 100 ms for the steps in which the wait runs.
TEST_F(ModeSwitchTest, TheWaitForPlayersIsBounded) {
    YM::PlaybackEngine::SetStopLatencyMs(60000);  // an engine that hangs
    std::shared_ptr<RUV::SequencePlayer> player;
    RUV::SequencePlayer::Create(QV::GetActiveSequence(), InterfaceRef<TK::IProject>(project), player);
    player->StartPlayback();
    const std::int64_t before = loop.NowMs();
    EXPECT_TRUE(panel->SwitchTimelineMode(1));
    EXPECT_TRUE(panel->IsAudioMode());
    EXPECT_GE(loop.NowMs() - before, 3000);
    EXPECT_LT(loop.NowMs() - before, 3100);
}

// If the players cannot be listed, nobody is told to stop and nothing is waited for. The player
// keeps running through the switch, which still succeeds.
TEST_F(ModeSwitchTest, AFailedPlayerQuerySkipsTheWaitButNotTheSwitch) {
    std::shared_ptr<RUV::SequencePlayer> player;
    RUV::SequencePlayer::Create(QV::GetActiveSequence(), InterfaceRef<TK::IProject>(project), player);
    player->StartPlayback();
    QV::SetSequencePlayerQueryFails(true);
    const unsigned stops = ZAF::PlayerControl::StopAllPlayersCount();
    EXPECT_TRUE(panel->SwitchTimelineMode(1));
    // The failure flag is shared state, so it is cleared as soon as the switch has been made.
    QV::SetSequencePlayerQueryFails(false);
    EXPECT_EQ(ZAF::PlayerControl::StopAllPlayersCount(), stops);
    EXPECT_FALSE(player->IsStopped());
    EXPECT_TRUE(panel->IsAudioMode());
}

// Covers the ways into the switch other than 12213 and 5229: a broadcast request with a mode
// number, and command 5196, which also reports to the lodestep manager.
TEST_F(ModeSwitchTest, ModeMessagesAndTheWorkflowToggle) {
    RUV::SwitchTimelineMode request;
    request.mode = 1;
    BroadcastMessage(RUV::kStation_SnappingStatus, request);
    EXPECT_TRUE(panel->IsAudioMode());
    // An unknown mode number is ignored and the panel stays in audio mode.
    request.mode = 7;  // not a mode
    BroadcastMessage(RUV::kStation_SnappingStatus, request);
    EXPECT_TRUE(panel->IsAudioMode());

    Recorder<LD::LDStepDoneMessage> done(LD::kStation_Manager);
    LD::LodestepManager::Instance()->SetActive(true);
    EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(5196)));
    EXPECT_FALSE(panel->IsAudioMode());
    EXPECT_EQ(done.got.size(), 1u);
    // With the manager inactive the command is still handled, but no further step is reported, so
    // the count stays at one.
    LD::LodestepManager::Instance()->SetActive(false);
    EXPECT_TRUE(panel->ObeyCommand(ZAF::Command(5196)));
    EXPECT_EQ(done.got.size(), 1u);
    LD::LodestepManager::SetAvailable(false);
    // The manager has to exist even when it is inactive; without one the command throws.
    // Availability is restored straight afterwards because it is shared.
    EXPECT_THROW(panel->ObeyCommand(ZAF::Command(5196)), qorcore::classref::NullInterfaceException);
    LD::LodestepManager::SetAvailable(true);
}

TEST_F(ModeSwitchTest, InvertingARectangleTwiceRestoresThePanelSurface) {
    // Painted first so that the surface has settled content to compare with. The check between the
    // two inversions makes sure that the first one really changed pixels, as two calls without
    // effect would also restore the surface.
    panel->Redraw();
    ZAF::DC dc = panel->GetDC();
    ASSERT_TRUE(dc.IsValid());
    const ZAF::Rect all = panel->ClientRect();
    const auto before = dc.ReadPixels(all);
    const ZAF::Rect r = ZAF::Rect::FromXYWH(13, 7, 101, 55);
    dc.InvertRect(r);
    EXPECT_NE(dc.ReadPixels(all), before);
    dc.InvertRect(r);
    EXPECT_EQ(dc.ReadPixels(all), before);
}
