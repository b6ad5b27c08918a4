/*
 * Checks a notifier with no view behind it, then one bound to a timeline view, and then the view's
 * own handling of commands. Calls on the notifier either change the view directly or post a
 * message that waits for the UI loop, so the tests run the loop before they look for delivery.
 * Commands go from the view to its commander, and a plain command gets through once the view has a
 * sequence and is shown. Synthetic commands take another path: they are registered under an id
 * with a kind and a payload, and work before the first show.
 */
#include <functional>
#include "AutoFitAdjustmentLayerMessage.h"
#include "FWK/Analytics.h"
#include "Notifier.h"
#include "QV/EdgeSnapInfoSet.h"
#include "SequenceDurationChangedMessage.h"
#include "TimelineViewCommander.h"
#include "TimelineViewTestSupport.h"
#include "TrackViewArea.h"
#include "TK/INotification.h"
#include "YM/IMediaModule.h"
#include "ZAF/SyntheticCommand.h"
#include "qorcore/utility/Contract.h"

namespace viewtest {
namespace {

using Vantrel::Notifier;

// Pairs a call with the bare method name. The name is appended to "Vantrel::Notifier::" and
// compared with the function recorded in the violation, so it must match the method's spelling
// exactly.
struct NotifierCall {
    const char* operation;
    std::function<void(Notifier&)> call;
};

TEST(Notifier, EveryOperationOfAnUnboundNotifierIsAnInputContractViolation) {
    // These three are just arguments for the calls below. The lambdas capture them by reference,
    // so they are declared before the table and live until the loop ends.
    QV::EdgeSnapInfoSet feedback;
    double zoom = 0;
    TickTime time;
    const NotifierCall calls[] = {
        {"AdjustHeaderWidth", [](Notifier& n) { n.AdjustHeaderWidth(100); }},
        {"ConstrainTimePerPixel", [&](Notifier& n) { n.ConstrainTimePerPixel(0.5, zoom); }},
        {"ConstrainVisibleBaseTime", [&](Notifier& n) { n.ConstrainVisibleBaseTime(TickTime(0), 0.5, time); }},
        {"SetVisibleBaseTime", [](Notifier& n) { n.SetVisibleBaseTime(TickTime(0), 0.5, true); }},
        {"MoveCTI", [](Notifier& n) { n.MoveCTI(TickTime(0)); }},
        {"DisplaySnapFeedback", [&](Notifier& n) { n.DisplaySnapFeedback(feedback, false); }},
        {"DrawInOutBackground", [](Notifier& n) { n.DrawInOutBackground(); }},
        {"GetSnappingFlags", [](Notifier& n) { n.GetSnappingFlags(); }},
        {"GetSnappingThreshold", [](Notifier& n) { n.GetSnappingThreshold(0); }},
        {"ShowSplitClipIcon", [](Notifier& n) { n.ShowSplitClipIcon(true, true); }},
        {"SetSuspendFramesMode", [](Notifier& n) { n.SetSuspendFramesMode(true); }},
        {"SetPlayerPositionChangedFlag", [](Notifier& n) { n.SetPlayerPositionChangedFlag(true); }},
        {"ChangeZoom", [](Notifier& n) { n.ChangeZoom(0.5); }},
        {"DisplayAddTracksDialog", [](Notifier& n) { n.DisplayAddTracksDialog(); }},
        {"DisplayDeleteTracksDialog", [](Notifier& n) { n.DisplayDeleteTracksDialog(); }},
        {"AutoFitAdjustmentLayer", [](Notifier& n) { n.AutoFitAdjustmentLayer({}); }},
        {"SequenceDurationChanged", [](Notifier& n) { n.SequenceDurationChanged(); }},
    };
    // One notifier without a view serves all rows, since a call that throws on the missing view
    // leaves nothing behind for the next row.
    Notifier notifier;
    for (const auto& c : calls) {
        SCOPED_TRACE(c.operation);
        // The last violation is kept outside the notifier. Without this reset a row that recorded
        // nothing could pass on the record of the row before it.
        qorcore::utility::ClearLastContractViolation();
        EXPECT_THROW(c.call(notifier), qorcore::utility::ContractException);
        const auto violation = qorcore::utility::LastContractViolation();
        // Fatal on purpose, because the lines below dereference the optional.
        ASSERT_TRUE(violation.has_value());
        // The expression is compared as source text, so renaming the member or rewording the
        // condition in the notifier breaks this test.
        EXPECT_EQ(violation->expression, "mTimelineView != NULL");
        EXPECT_EQ(violation->file, "Handlers/Timeline/Src/Notifier");
        EXPECT_EQ(violation->function, std::string("Vantrel::Notifier::") + c.operation);
    }
}

class BoundNotifier : public ViewTest {
protected:
    // Dereferences the view without a check, so a test calls MakeShown before its first use of
    // Bound.
    Notifier& Bound() { return *view->GetNotifier(); }
};

TEST_F(BoundNotifier, ForwardsToItsViewUnchanged) {
    Lengthen(3600);
    MakeShown();
    Bound().SetVisibleBaseTime(Sec(42), 0.5, true);
    EXPECT_EQ(view->GetVisibleBaseTime(), Sec(42));
    EXPECT_DOUBLE_EQ(view->GetCurrentTimePerPixel(), 0.5);
    double constrained = 0;
    // An excessive request is clamped, not refused: 1e6 comes back as 600 through the out
    // parameter. The view's own scale is not what is checked here.
    Bound().ConstrainTimePerPixel(1e6, constrained);
    EXPECT_DOUBLE_EQ(constrained, 600.0);
    Bound().AdjustHeaderWidth(190);
    EXPECT_EQ(view->GetCurrentHeaderWidth(), 190);
    EXPECT_NO_THROW(Bound().DisplayDeleteTracksDialog());
    // 255 has the low eight bits set, so this fails as soon as one flag is missing or a higher one
    // is added.
    EXPECT_EQ(Bound().GetSnappingFlags(), 255);
}

TEST_F(BoundNotifier, TheSnappingThresholdIsZeroWhileSnappingIsOff) {
    MakeShown();
    view->SetSnappingState(false);
    // With snapping off the distance is zero, whatever the scale is.
    EXPECT_EQ(Bound().GetSnappingThreshold(0), TickTime(0));
    view->SetSnappingState(true);
    // The threshold is a distance in pixels turned into time by the view's scale. At 0.25 seconds
    // per pixel, 12 pixels give 3 seconds; the argument 1 below selects 8 pixels, which give 2
    // seconds.
    EXPECT_EQ(Bound().GetSnappingThreshold(0), TickTime(static_cast<std::int64_t>(12 * 0.25 * TickTime::kTicksPerSecond)));
    EXPECT_EQ(Bound().GetSnappingThreshold(1), TickTime(static_cast<std::int64_t>(8 * 0.25 * TickTime::kTicksPerSecond)));
}

TEST_F(BoundNotifier, PostsItsMessagesOnTheProjectStationForTheLoopToDeliver) {
    MakeShown();
    // Counts the two message types separately, so a message of some other type on the same station
    // does not disturb the result.
    struct Catcher : qorcore::messaging::Listener {
        int durations = 0, fits = 0;
        void ReceiveMessage(const qorcore::messaging::Message& m) override {
            if (m.GetMessageID() == Vantrel::SequenceDurationChangedMessage::ID()) ++durations;
            if (m.GetMessageID() == Vantrel::AutoFitAdjustmentLayerMessage::ID()) ++fits;
        }
    } catcher;
    // The listener must sit on the station of the model's project, and must be there before the
    // calls, to see what the notifier posts.
    qorcore::messaging::AddListener(
        InterfaceRef<TK::INotification>(InterfaceRef<TK::IProject>(model.project))->GetStationName(), &catcher);
    Bound().SequenceDurationChanged();
    Bound().AutoFitAdjustmentLayer({});
    // Still zero after the call, which shows that the message is queued and not delivered inside
    // the notifier. RunPending then delivers both messages in one go.
    EXPECT_EQ(catcher.durations, 0);
    qorcore::loop::UILoop::Instance().RunPending();
    EXPECT_EQ(catcher.durations, 1);
    EXPECT_EQ(catcher.fits, 1);
}

TEST_F(BoundNotifier, WithoutAProjectPostingRaisesAndPostsNothing) {
    MakeShown();
    int posts = 0;
    qorcore::messaging::SetPostObserver([&](const auto&, const auto&, bool) { ++posts; });
    // The project is taken away after the view was shown, so the notifier has to find it missing
    // at the moment of the call.
    QV::SetProject({});
    EXPECT_THROW(Bound().SequenceDurationChanged(), qorcore::classref::NullInterfaceException);
    // The exception comes before the post, so no message is left in the queue by a failed call.
    EXPECT_EQ(posts, 0);
}

// ---------------------------------------------------------------- command routing

constexpr ZAF::CommandID kZoomIn = 0x5A6D496E;  // 'ZmIn'

TEST_F(ViewTest, TheCommanderIsAskedOnlyOnceASequenceIsBoundAndShown) {
    auto& v = Make();
    bool enabled = false, checked = false;
    ZAF::MenuMark mark{};
    std::wstring text;
    // The view has its sequence but is not shown yet. False here means that the command was not
    // recognised at all, which differs from a known command that is disabled.
    EXPECT_FALSE(v.FindCommandStatus(kZoomIn, enabled, checked, mark, text));
    EXPECT_FALSE(v.ObeyCommand(ZAF::Command(kZoomIn)));
    v.Show(true);
    EXPECT_TRUE(v.FindCommandStatus(kZoomIn, enabled, checked, mark, text));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(v.ObeyCommand(ZAF::Command(kZoomIn)));
    // Zooming in halves the time per pixel, from 0.25 to 0.125.
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.125);
    EXPECT_TRUE(v.GetCommander()->GetZoomChanged());
    // Hidden again, the view stops consulting its commander.
    v.Hide();
    EXPECT_FALSE(v.FindCommandStatus(kZoomIn, enabled, checked, mark, text));
}

TEST_F(ViewTest, AViewWithoutASequenceNeverConsultsItsCommander) {
    auto& v = Make(800, 400, false);
    // Showing the view leaves the missing sequence as the one reason for the refusals below.
    v.Show(true);
    bool enabled = false, checked = false;
    ZAF::MenuMark mark{};
    std::wstring text;
    EXPECT_FALSE(v.FindCommandStatus(kZoomIn, enabled, checked, mark, text));
    EXPECT_FALSE(v.ObeyCommand(ZAF::Command(kZoomIn)));
}

TEST_F(ViewTest, TheViewButtonsLogTheirUsageAndAskForTheModeSwitchOnlyWhenItChangesSomething) {
    auto& v = MakeShown();
    // Making and showing the view may log events and queue work of its own. Both are cleared
    // first, so that the counts and HasPending below speak for the two commands alone.
    FWK::ClearRecordedEvents();
    qorcore::loop::UILoop::Instance().RunPending();
    EXPECT_TRUE(v.ObeyCommand(ZAF::Command(1004)));  // already the classic view
    // The command is obeyed and logged although the view is already in that mode; it just queues
    // no switch.
    EXPECT_FALSE(qorcore::loop::UILoop::Instance().HasPending());
    EXPECT_TRUE(v.ObeyCommand(ZAF::Command(1005)));
    EXPECT_TRUE(qorcore::loop::UILoop::Instance().HasPending());
    const auto events = FWK::RecordedEvents();
    // One event for each of the two commands, in the order they were sent. The assertion guards
    // the indexing below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].group, "WULCommand");
    EXPECT_EQ(events[0].name, "ClassicView");
    EXPECT_EQ(events[1].group, "AudioView");
    EXPECT_EQ(events[1].name, "ViewOpened");
    ASSERT_EQ(events[1].values.size(), 1u);
    EXPECT_EQ(events[1].values[0], (std::pair<std::string, std::string>{"Route", "TimelineButton"}));
}

TEST_F(ViewTest, NavigationIsObeyedForTheBoundSequenceOnly) {
    auto& v = MakeShown();
    auto other = model.project->AddSequence(TK::SequenceLayout{u"Other"});
    v.GetCommander()->HandleNavigation(InterfaceRef<TK::ISequence>(other), 0);
    // The scale is still the initial 0.25, as the request named a sequence this view is not bound
    // to.
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
    v.GetCommander()->HandleNavigation(Sequence(), 9);  // no command for this kind
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
    v.GetCommander()->HandleNavigation(Sequence(), 1);  // 'ZmOt'
    // The same call with the bound sequence and a known kind takes effect: zooming out doubles
    // 0.25 to 0.5.
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.5);
}

// The smallest importer the command can use. Its name becomes the name of the created clip, which
// is how the test recognises it.
class ColourMatte : public qorcore::classref::RefCounted<YM::IMediaModule> {
public:
    qorcore::utility::Utf16String GetName() const override { return u"Colour Matte"; }
    std::vector<qorcore::utility::Utf16String> GetTexts() const override { return {u"black", u"unused"}; }
};

class SyntheticCommands : public ViewTest {
protected:
    static constexpr ZAF::CommandID kID = 42001;
    void TearDown() override {
        // The registration is reached through static calls and not held by the fixture, so it
        // would outlive the test and be seen by the next one.
        ZAF::SyntheticCommand::Unregister(kID);
        ViewTest::TearDown();
    }
    // Registering the same id again replaces the earlier entry. The payload is a boost::any, which
    // gives back exactly the type put in, so callers must wrap an importer as
    // InterfaceRef<YM::IMediaModule> and not pass a reference to the derived class.
    void Register(std::int32_t kind, boost::any data) { ZAF::SyntheticCommand::Register(kID, {kind, std::move(data)}); }
};

TEST_F(SyntheticCommands, KindZeroCreatesAClipFromTheImporterEvenBeforeTheFirstShow) {
    // Left hidden on purpose: a plain command is refused in this state, a synthetic one is not.
    auto& v = Make();
    Register(0, InterfaceRef<YM::IMediaModule>(qorcore::classref::MakeRef<ColourMatte>()));
    const auto before = model.project->GetMasterClips().size();
    EXPECT_TRUE(v.ObeyCommand(ZAF::Command(kID)));
    const auto clips = model.project->GetMasterClips();
    ASSERT_EQ(clips.size(), before + 1);
    EXPECT_EQ(clips.back()->GetName(), u"Colour Matte");
}

TEST_F(SyntheticCommands, OtherKindsGoOnAndBadDataIsAnError) {
    auto& v = MakeShown();
    const auto before = model.project->GetMasterClips().size();
    Register(1, InterfaceRef<YM::IMediaModule>(qorcore::classref::MakeRef<ColourMatte>()));
    // The payload is valid, so the kind alone decides. False lets the command go on to other
    // handlers.
    EXPECT_FALSE(v.ObeyCommand(ZAF::Command(kID)));
    Register(0, std::string("not an importer"));
    EXPECT_THROW(v.ObeyCommand(ZAF::Command(kID)), boost::bad_any_cast);
    // This payload has the right type but refers to nothing, so it passes the cast and fails at
    // the first use of the importer.
    Register(0, InterfaceRef<YM::IMediaModule>());
    EXPECT_THROW(v.ObeyCommand(ZAF::Command(kID)), qorcore::classref::NullInterfaceException);
    // None of the three attempts added a clip, including the two that ended in an exception.
    EXPECT_EQ(model.project->GetMasterClips().size(), before);
}

}  // namespace
}  // namespace viewtest
