// The track stack: slot order and gaps, heights, hit tests, scrolling, row lifetime.
#include <algorithm>
#include <functional>
#include "TK/ModelMessages.h"
#include "qorcore/utility/Contract.h"
#include "ChangeExpandedTracksHeightMessage.h"
#include "LD/LDMessages.h"
#include "QV/ActiveProject.h"
#include "ZAF/ActiveView.h"
#include "QV/SequenceTrackActions.h"
#include "QV/TrackShy.h"
#include "RemoveOldTrackViewsMessage.h"
#include "TrackAreaTestSupport.h"
#include "TrackViewProperties.h"
#include "VideoTrackHeaderView.h"
#include "AudioTrackHeaderView.h"

namespace trackareatest {
namespace {

using Vantrel::TrackView;

struct RowPlace {
    std::string name;
    int y;
    int height;
};

std::vector<RowPlace> Places(Vantrel::TrackTypeViewArea& stack) {
    std::vector<RowPlace> places;
    for (TrackView* row : stack.GetTrackViews()) {
        const char* kind = row->GetKind() == 1 ? "V" : row->GetKind() == 2 ? "A" : row->GetKind() == 3 ? "S" : "M";
        places.push_back({kind + std::to_string(row->GetTrackIndex()), row->GetLayoutRect().top, row->GetLayoutRect().Height()});
    }
    return places;
}

std::size_t TrackListeners(const TrackRef& track) {
    return qorcore::messaging::ListenerCount(InterfaceRef<TK::INotification>(track)->GetStationName());
}

using TrackStack = TrackAreaFixture;

TEST_F(TrackStack, SlotsRunBottomUpWithOneGapPixelBetweenIndexGroups) {
    OpenArea(600);
    // Soundtrack and narration at the bottom, then each audio track below the video track of its
    // index; only index 0 is expanded (56), the rest collapsed (34); submix and master on top.
    const std::vector<RowPlace> expected = {
        {"A4", 0, 34},   {"A3", 34, 34},  {"A0", 68, 56},  {"V0", 124, 56}, {"A1", 181, 34},
        {"V1", 215, 34}, {"A2", 250, 34}, {"V2", 284, 34}, {"S0", 318, 34}, {"M0", 352, 34},
    };
    const auto places = Places(Stack());
    ASSERT_EQ(places.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(places[i].name, expected[i].name);
        EXPECT_EQ(places[i].y, expected[i].y);
        EXPECT_EQ(places[i].height, expected[i].height);
    }
    // Window rectangles are the layout turned upside down; the row spans the stack less the bar.
    TrackView* soundtrack = Stack().GetTrackViews().front();
    EXPECT_EQ(soundtrack->GetBounds(), ZAF::Rect::FromXYWH(0, 600 - 34, kWidth - Vantrel::TrackScrollBar::GetDefaultSize(), 34));
}

TEST_F(TrackStack, TotalHeightAndScrollRangeFollowTheShownTracks) {
    struct Case {
        const char* name;
        int appType;
        bool hideAudio;
        bool hideVideo;
        int total;
    };
    const Case cases[] = {
        {"full editor", 5, false, false, 386},
        // Type 4: no master row; rows still expand.
        {"type 4", 4, false, false, 352},
        // Other types: every row collapsed, no master.
        {"type 3", 3, false, false, 9 * 34 + 2},
        // Hidden video tracks keep video 0; hidden audio tracks keep audio 0, narration and soundtrack.
        {"video hidden", 5, false, true, 34 + 34 + 56 + 56 + 1 + 34 + 1 + 34 + 34 + 34},
        {"audio hidden", 5, true, false, 34 + 34 + 56 + 56 + 1 + 34 + 1 + 34 + 34 + 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZUN::SetApplicationType(c.appType);
        OpenArea(600);
        if (c.hideAudio) Stack().ToggleShowAudioTracks();
        if (c.hideVideo) Stack().ToggleShowVideoTracks();
        EXPECT_EQ(Stack().GetTotalHeight(), c.total);
        EXPECT_EQ(Stack().GetScrollMaximum(), c.total + 34 - 1);
        // The content fits: base 0, and the bar's lowest position shows it.
        EXPECT_EQ(Stack().GetVisibleBase(), 0);
        EXPECT_EQ(Stack().GetScrollBar().GetMaximum(), c.total + 33);
        EXPECT_EQ(Stack().GetScrollBar().GetPage(), 600);
        EXPECT_EQ(Stack().GetScrollBar().GetLineStep(), 60);
        CloseArea();
    }
}

TEST_F(TrackStack, HitTestsByHeight) {
    OpenArea(600);
    struct Case {
        int y;
        const char* row;  // null: no row
        int index;
        bool upper;
    };
    const Case cases[] = {
        {599, "A4", 4, false},  // the soundtrack's lower half
        {570, "A4", 4, true},
        {600 - 180 - 1, nullptr, -1, false},  // the gap pixel above video 0
        {214, "M0", 0, true},                 // the topmost row's first line
        {213, nullptr, 3, false},             // above the content: the index a new video track gets
        {600, nullptr, -1, false},            // below the stack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        int index = 99;
        bool upper = true;
        TrackView* row = Stack().FindTrackViewAtY(c.y, index, upper);
        if (c.row) {
            ASSERT_NE(row, nullptr);
            const auto rows = Stack().GetTrackViews();
            const auto at = std::find(rows.begin(), rows.end(), row);
            ASSERT_NE(at, rows.end());
            EXPECT_EQ(RowNames()[at - rows.begin()], c.row);
        } else {
            EXPECT_EQ(row, nullptr);
        }
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(upper, c.upper);
    }
}

TEST_F(TrackStack, RowsStayTheSameObjectsAcrossAScroll) {
    OpenArea(150);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A4", "A3", "A0", "V0"}));
    TrackView* a0 = Stack().FindTrackView(2, 0);
    TrackView* v0 = Stack().FindTrackView(1, 0);
    // Position p shows base = maximum - height - p: base 100 shows content 100 .. 250.
    Stack().SetScrollPosition(Stack().GetScrollMaximum() - 150 - 100);
    EXPECT_EQ(Stack().GetVisibleBase(), 100);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A0", "V0", "A1", "V1"}));
    EXPECT_EQ(Stack().FindTrackView(2, 0), a0);
    EXPECT_EQ(Stack().FindTrackView(1, 0), v0);
    EXPECT_EQ(a0->GetLayoutRect().top, 68 - 100);
    // The soundtrack's row went: its track has no listener left.
    EXPECT_EQ(TrackListeners(Audio(4)), 0u);
    // The base is kept with the sequence.
    InterfaceRef<TK::IProperties> props(Sequence());
    TK::SerializeableValue<std::int32_t> v;
    ASSERT_TRUE(props->GetValue(Vantrel::kPropVideoVisibleBase, v));
    EXPECT_EQ(v.GetValue(), 100);
    // A wheel step moves the base by a tenth of the height.
    Stack().ScrollByWheel(-1);
    EXPECT_EQ(Stack().GetVisibleBase(), 85);
}

TEST_F(TrackStack, AStackSizedAfterTheBindingKeepsTheStoredBase) {
    InterfaceRef<TK::IProperties> props(Sequence());
    props->SetValue(Vantrel::kPropVideoVisibleBase, TK::SerializeableValue<std::int32_t>(100), true);
    OpenArea(0);
    EXPECT_TRUE(Stack().GetTrackViews().empty());
    area->SetBounds(ZAF::Rect::FromXYWH(0, 0, kWidth, 150));
    EXPECT_EQ(Stack().GetVisibleBase(), 100);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A0", "V0", "A1", "V1"}));
    // Growing past the content brings the base down as far as needed.
    area->SetBounds(ZAF::Rect::FromXYWH(0, 0, kWidth, 400));
    EXPECT_EQ(Stack().GetVisibleBase(), 419 - 400);

    // A scroll position asked for before the stack has a size is applied once it has one.
    CloseArea();
    OpenArea(0);
    Stack().SetScrollPosition(419 - 150 - 60);
    EXPECT_EQ(Stack().GetScrollPosition(), 419 - 150 - 60);
    area->SetBounds(ZAF::Rect::FromXYWH(0, 0, kWidth, 150));
    EXPECT_EQ(Stack().GetVisibleBase(), 60);
    EXPECT_EQ(Stack().GetScrollPosition(), 419 - 150 - 60);
}

TEST_F(TrackStack, DeferredRemovalPostsOneMessagePerBatchAndRowsOutliveTheRebind) {
    OpenArea(600);
    int posts = 0;
    qorcore::messaging::SetPostObserver([&](const auto&, const qorcore::messaging::Message& m, bool) {
        if (qorcore::messaging::MessageCast<Vantrel::RemoveOldTrackViewsMessage>(m)) ++posts;
    });
    area->SetIdle(false);
    Stack().RebuildTrackViews();
    Stack().RebuildTrackViews();
    area->SetIdle(true);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Stack().GetQueuedRemovalCount(), 20u);
    EXPECT_EQ(TrackListeners(Video(0)), 6u);  // two queued rows and the current one, each with its header
    RunLoop();
    EXPECT_EQ(Stack().GetQueuedRemovalCount(), 0u);
    EXPECT_EQ(TrackListeners(Video(0)), 2u);

    // Binding another sequence queues the old rows; they live until the message arrives.
    auto other = model.project->AddSequence(TK::SequenceLayout{u"Sequence 2"});
    area->SetSequence(InterfaceRef<TK::ISequence>(other));
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(TrackListeners(Video(0)), 2u);
    RunLoop();
    EXPECT_EQ(TrackListeners(Video(0)), 0u);
    EXPECT_EQ(RowNames().size(), 10u);
}

TEST_F(TrackStack, ClosingTheAreaLeavesNoRowBehind) {
    OpenArea(600);
    area->SetIdle(false);
    Stack().RebuildTrackViews();
    area->SetIdle(true);
    CloseArea();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TrackListeners(Video(i)), 0u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TrackListeners(Audio(i)), 0u);
    RunLoop();  // the posted removal finds nothing to do
}

TEST_F(TrackStack, HeightsAreRescaledForTheCurrentScale) {
    struct Case {
        const char* name;
        int stored;      // -1: absent
        float recorded;  // 0: absent
        float scale;
        int expected;
        int storedAfter;
        int collapsedBefore;  // -1: absent
        int collapsedAfter;   // -1: absent
    };
    const Case cases[] = {
        {"written at 1.0, read at 1.25", 56, 1.0f, 1.25f, 70, 56, -1, -1},
        {"within 0.05 of the recorded scale", 70, 1.25f, 1.27f, 70, 70, -1, -1},
        {"no recorded scale: rescaled once and written", 40, 0.0f, 1.5f, 60, 60, 30, 45},
        {"absent at scale 1: the default, written", -1, 0.0f, 1.0f, 56, 56, -1, -1},
        {"absent at scale 1.5", -1, 0.0f, 1.5f, 84, 84, -1, -1},
    };
    OpenArea(600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackRef track = Video(1);
        auto props = Props(track);
        props->RemoveProperty(Vantrel::kPropTrackExpandedHeight);
        props->RemoveProperty(Vantrel::kPropTrackCollapsedHeight);
        props->RemoveProperty(Vantrel::kPropMonitorDPI);
        if (c.stored >= 0) SetInt(track, "TL.SQTrackExpandedHeight", c.stored);
        if (c.collapsedBefore >= 0) SetInt(track, "TL.SQTrackCollapsedHeight", c.collapsedBefore);
        if (c.recorded > 0.0f) props->SetValue(Vantrel::kPropMonitorDPI, TK::SerializeableValue<float>(c.recorded), true);
        ZAF::SetViewScaleFactor(c.scale);
        EXPECT_EQ(Stack().GetExpandedTrackHeight(track), c.expected);
        std::int32_t after = -1;
        EXPECT_TRUE(GetInt(track, "TL.SQTrackExpandedHeight", after));
        EXPECT_EQ(after, c.storedAfter);
        std::int32_t collapsed = -1;
        GetInt(track, "TL.SQTrackCollapsedHeight", collapsed);
        EXPECT_EQ(collapsed, c.collapsedAfter);
        TK::SerializeableValue<float> recorded;
        EXPECT_TRUE(props->GetValue(Vantrel::kPropMonitorDPI, recorded));
        if (c.recorded == 0.0f) {
            EXPECT_FLOAT_EQ(recorded.GetValue(), c.scale);
        }
    }
    ZAF::SetViewScaleFactor(1.0f);
    // Defaults and limits at scale 1.
    EXPECT_EQ(Vantrel::TrackTypeViewArea::DefaultExpandedHeight(), 56);
    EXPECT_EQ(Vantrel::TrackTypeViewArea::DefaultCollapsedHeight(), 34);
    EXPECT_EQ(Vantrel::TrackTypeViewArea::MinimumExpandedHeight(), 60);
    EXPECT_EQ(Vantrel::TrackTypeViewArea::MaximumExpandedHeight(), 560);
}

TEST_F(TrackStack, ExpandedStateByApplicationTypeIsStoredOnFirstRead) {
    struct Case {
        int appType;
        int index;
        int expanded;
        bool stored;
    };
    const Case cases[] = {{5, 0, 1, true}, {5, 1, 0, true}, {4, 0, 1, true}, {4, 2, 0, true}, {3, 0, 0, false}, {6, 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.appType << " index " << c.index);
        modeltest::ModelFixture fresh;
        Vantrel::TrackViewArea unshown(nullptr, false);
        ZUN::SetApplicationType(c.appType);
        const TrackRef track = fresh.sequence->GetTrack(TK::kMediaType_Video, c.index);
        EXPECT_EQ(unshown.GetVideoTrackTypeViewArea()->IsTrackExpanded(track), c.expanded);
        std::int32_t v = -1;
        EXPECT_EQ(GetInt(track, "TL.SQTrackExpanded", v), c.stored);
        if (c.stored) {
            EXPECT_EQ(v, c.expanded);
        }
    }
}

TEST_F(TrackStack, AnEmptyShyTrackTakesNoSpaceAndOneWithItemsLosesItsMark) {
    OpenArea(600);
    SetInt(Video(2), QV::kPropTrackShy.c_str(), 1);
    Stack().RebuildTrackViews();
    EXPECT_EQ(Stack().GetTotalHeight(), 386 - 34);
    EXPECT_EQ(Stack().FindTrackView(1, 2), nullptr);

    model.Place(TK::kMediaType_Video, 2, modeltest::Sec(1), modeltest::Sec(3));
    Stack().RebuildTrackViews();
    EXPECT_EQ(Stack().GetTotalHeight(), 386);
    EXPECT_NE(Stack().FindTrackView(1, 2), nullptr);
    std::int32_t shy = -1;
    EXPECT_TRUE(GetInt(Video(2), QV::kPropTrackShy.c_str(), shy));
    EXPECT_EQ(shy, 0);
}

TEST_F(TrackStack, ShiftDragOfAnAudioHeaderChangesTheAudioTracksOnly) {
    OpenArea(600);
    qorcore::messaging::BroadcastMessage(Stack().GetStationName(),
                                         Vantrel::ChangeExpandedTracksHeightMessage(10, TK::kMediaType_Audio));
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Audio(0)), 66);
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Video(0)), 56);
    // A collapsed audio track keeps its row height but its expanded height follows.
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Audio(1)), 66);
    EXPECT_EQ(Stack().FindTrackView(2, 1)->GetLayoutRect().Height(), 34);
    EXPECT_EQ(Stack().FindTrackView(2, 0)->GetLayoutRect().Height(), 66);
    EXPECT_EQ(Stack().GetTotalHeight(), 396);
    // Without a media type the stack's own (video) tracks change; the Shift drag stops at the maximum.
    qorcore::messaging::BroadcastMessage(Stack().GetStationName(), Vantrel::ChangeExpandedTracksHeightMessage(1000));
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Video(0)), 560);
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Audio(0)), 66);
}

TEST_F(TrackStack, ARowsOwnHeightChangePacksTheRowsAbove) {
    OpenArea(600);
    TrackView* v0 = Stack().FindTrackView(1, 0);
    Stack().SetTrackHeight(v0, 56, 80);
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Video(0)), 80);
    EXPECT_EQ(v0->GetLayoutRect().Height(), 80);
    EXPECT_EQ(Stack().FindTrackView(2, 1)->GetLayoutRect().top, 181 + 24);
    EXPECT_EQ(Stack().FindTrackView(1, 0), v0);
    // The track-size command sets every shown track's expanded height exactly.
    Stack().SetTrackSize(65);
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Video(0)), 65);
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Audio(2)), 65);
}

TEST_F(TrackStack, HidingAndShowingTracksKeepsTheScrollPositionWhereTheContentAllows) {
    OpenArea(150);
    Stack().SetScrollPosition(100);
    Stack().ToggleShowVideoTracks();
    EXPECT_EQ(Stack().GetScrollPosition(), 100);
    EXPECT_EQ(Stack().GetVisibleBase(), 351 - 150 - 100);
    Stack().ToggleShowVideoTracks();
    EXPECT_EQ(Stack().GetScrollPosition(), 100);
    EXPECT_EQ(Stack().GetVisibleBase(), 419 - 150 - 100);
    // Past the shorter content's range the position stops at its end.
    Stack().SetScrollPosition(260);
    Stack().ToggleShowVideoTracks();
    EXPECT_EQ(Stack().GetScrollPosition(), 351 - 150);
    EXPECT_EQ(Stack().GetVisibleBase(), 0);
}

TEST_F(TrackStack, ScrollTrackIntoViewCountsOnlyShownSlots) {
    OpenArea(150);
    Stack().ToggleShowVideoTracks();
    // Shown below index 2: soundtrack, narration, A0, V0, gap, A1, gap = 216; pair 2 is A2 (34).
    Stack().ScrollTrackIntoView(2);
    EXPECT_EQ(Stack().GetVisibleBase(), 216 - (150 - 34) / 2);
    EXPECT_NE(Stack().FindTrackView(2, 2), nullptr);
    // Pair 0 starts above the soundtrack and the narration track (68) and is 113 high.
    Stack().ScrollTrackIntoView(0);
    EXPECT_EQ(Stack().GetVisibleBase(), 68 - (150 - 113) / 2);
}

TEST_F(TrackStack, ASequenceWithoutNarrationOrSoundtrackLaysOutWithoutThoseSlots) {
    auto& audio = model.sequence->GetTrackGroupObject(TK::kMediaType_Audio);
    auto soundtrack = audio.RemoveTrack(4);
    auto narration = audio.RemoveTrack(3);
    ASSERT_FALSE(model.sequence->GetNarrationTrack());
    OpenArea(600);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A0", "V0", "A1", "V1", "A2", "V2", "S0", "M0"}));
    EXPECT_EQ(Stack().GetTotalHeight(), 386 - 68);
    Stack().ScrollTrackIntoView(1);
}

TEST_F(TrackStack, AReadOnlyKeyWarnsOncePerBinding) {
    // Video 0 is expanded: every layout pass reads its height, finds none and cannot write it.
    Props(Video(0))->SetReadOnly(Vantrel::kPropTrackExpandedHeight, true);
    int warnings = 0;
    qorcore::messaging::SetPostObserver([&](const auto&, const qorcore::messaging::Message& m, bool flag) {
        if (auto* w = qorcore::messaging::MessageCast<TK::OverrideReadOnlyPropertyWarningMessage>(m)) {
            EXPECT_FALSE(flag);
            if (w->key == Vantrel::kPropTrackExpandedHeight) ++warnings;
        }
    });
    OpenArea(600);
    Stack().RebuildTrackViews();
    area->SetBounds(ZAF::Rect::FromXYWH(0, 0, kWidth, 500));
    area->SetBounds(ZAF::Rect::FromXYWH(0, 0, kWidth, 600));
    EXPECT_EQ(warnings, 1);
    // The height stays the default; nothing was written.
    EXPECT_EQ(Stack().GetExpandedTrackHeight(Video(0)), 56);
    EXPECT_FALSE(Props(Video(0))->HasProperty(Vantrel::kPropTrackExpandedHeight));
    area->SetSequence(Sequence());
    EXPECT_EQ(warnings, 2);
}

TEST_F(TrackStack, TargetingReachesTracksScrolledOutOfView) {
    OpenArea(150);
    ASSERT_EQ(Stack().FindTrackView(2, 2), nullptr);
    QV::SequenceActions::SetTargeted(Audio(2), true);
    QV::SequenceActions::SetTargeted(Video(0), true);
    TrackView* a0 = Stack().FindTrackView(2, 0);
    a0->SetTargeted(true);
    Stack().SetTargetTrack(a0);
    EXPECT_TRUE(QV::SequenceActions::GetTargeted(Audio(0)));
    EXPECT_FALSE(QV::SequenceActions::GetTargeted(Audio(2)));
    EXPECT_TRUE(QV::SequenceActions::GetTargeted(Video(0)));
    std::int32_t index = -1;
    EXPECT_TRUE(area->GetTargetedTrack(TK::kMediaType_Audio, index) == Audio(0));
    EXPECT_EQ(index, 0);
    // Outside the full editor a row cannot be targeted.
    ZUN::SetApplicationType(4);
    TrackView* v0 = Stack().FindTrackView(1, 0);
    const bool before = v0->IsTargeted();
    v0->SetTargeted(!before);
    EXPECT_EQ(v0->IsTargeted(), before);
}

TEST_F(TrackStack, WorkflowStepsChooseTheActiveViewsAndRightClicks) {
    ZAF::ActiveView::Reset();
    OpenArea(600);
    TrackView* v0 = Stack().FindTrackView(1, 0);
    Stack().ApplyLodestepStep(1);
    EXPECT_TRUE(ZAF::ActiveView::IsActiveView(&Stack()));
    EXPECT_TRUE(ZAF::ActiveView::IsActiveView(&Stack().GetScrollBar()));
    EXPECT_FALSE(Stack().GetWantsRightClickEvents());
    EXPECT_EQ(v0->GetLodestepStep(), 1);
    Stack().ApplyLodestepStep(1055);  // the scroll bar only
    EXPECT_FALSE(ZAF::ActiveView::IsActiveView(&Stack()));
    EXPECT_EQ(v0->GetLodestepStep(), 1055);
    Stack().ApplyLodestepStep(1504);
    EXPECT_TRUE(ZAF::ActiveView::IsActiveView(v0));
    Stack().ApplyLodestepStep(4242);  // no action
    EXPECT_EQ(v0->GetLodestepStep(), 1504);

    // Without any audio in the selection the step completes at once.
    QV::SetActiveSequence(Sequence());
    int done = 0;
    qorcore::messaging::SetPostObserver([&](const auto& station, const qorcore::messaging::Message& m, bool) {
        if (qorcore::messaging::MessageCast<LD::LDStepDoneMessage>(m) && station == LD::kStation_Manager) ++done;
    });
    Stack().ApplyLodestepStep(1853);
    EXPECT_EQ(done, 1);
    QV::SetActiveSequence({});

    // Step 1504 with video 0 scrolled out adds no active view.
    CloseArea();
    ZAF::ActiveView::Reset();
    OpenArea(100);
    ASSERT_EQ(Stack().FindTrackView(1, 0), nullptr);
    Stack().ApplyLodestepStep(1504);
    EXPECT_EQ(ZAF::ActiveView::Count(), 0u);
    EXPECT_FALSE(Stack().GetWantsRightClickEvents());
}

TEST_F(TrackStack, RenameStartsOnceOnTheRightClickedRow) {
    OpenArea(600);
    EXPECT_FALSE(Stack().RenameContextMenuTrack());
    TrackView* a1 = Stack().FindTrackView(2, 1);
    a1->SetContextMenuTarget(true);
    EXPECT_TRUE(Stack().RenameContextMenuTrack());
    EXPECT_FALSE(a1->IsContextMenuTarget());
    EXPECT_EQ(static_cast<Vantrel::AudioTrackHeaderView*>(a1->GetHeaderView())->GetNameEditor().IsEditing(), true);
    EXPECT_FALSE(Stack().RenameContextMenuTrack());
    TrackView* v2 = Stack().FindTrackView(1, 2);
    v2->SetContextMenuTarget(true);
    EXPECT_TRUE(Stack().RenameContextMenuTrack());
    EXPECT_EQ(static_cast<Vantrel::VideoTrackHeaderView*>(v2->GetHeaderView())->GetNameEditor().IsEditing(), true);
    // A position beyond the last row prepares nothing.
    Stack().PrepareTrackAnimation(99, 5);
}

TEST_F(TrackStack, ContractsOfTheRowsAndTheStack) {
    OpenArea(600);
    struct Case {
        const char* expression;
        std::function<void()> call;
    };
    TrackView* v0 = Stack().FindTrackView(1, 0);
    const Case cases[] = {
        {"inTrack == mTrack", [&] { v0->OnTrackLockChanged(Video(1)); }},
        {"inTrack == mTrack", [&] {
             TK::TrackInfoChangedMessage m;
             m.track = Video(2);
             v0->ReceiveMessage(m);
         }},
        {"inTrackItem != NULL", [&] { Stack().OnParewaySectionsChanged({}); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.expression << " was not checked";
        } catch (const qorcore::utility::ContractException& e) {
            EXPECT_EQ(e.Violation().expression, c.expression);
        }
    }
}

TEST_F(TrackStack, PixelToTimeStartsAtTheHeaderEdge) {
    OpenArea(600);
    area->SetVisibleTimeRange(modeltest::Sec(10), 0.125, false);
    EXPECT_EQ(Stack().PixelToTime(kHeaderWidth), modeltest::Sec(10));
    EXPECT_EQ(Stack().PixelToTime(kHeaderWidth + 8), modeltest::Sec(11));
    // The audio stack keeps the range although it is never a window.
    EXPECT_EQ(area->GetAudioTrackTypeViewArea()->GetViewStartTime(), modeltest::Sec(10));
    EXPECT_FALSE(area->GetAudioTrackTypeViewArea()->IsCreated());
}

}  // namespace
}  // namespace trackareatest
