// The status answers of the two commanders in the common states: no sequence, no selection, a
// clip selected, a gap selected, and a guided step that leaves only paste open.
#include "CommandTestSupport.h"
#include "LD/LodestepManager.h"
#include "TimelineViewCommander.h"
#include "TrackViewAreaCommander.h"

namespace commandtest {
namespace {

using TK::kMediaType_Video;

enum State { kNoSequence, kNoSelection, kClip, kGap, kPasteStep, kStateCount };
const char* const kStateNames[] = {"no sequence", "no selection", "clip", "gap", "paste step"};

class CommanderStatus : public CommandTest {
protected:
    InterfaceRef<TK::ClipTrackItem> a, b;
    void SetUp() override {
        CommandTest::SetUp();
        a = model.Place(kMediaType_Video, 0, Sec(0), Sec(2));
        b = model.Place(kMediaType_Video, 0, Sec(3), Sec(5));
    }
    void TearDown() override {
        LD::LodestepManager::Instance()->SetActive(false);
        LD::LodestepManager::Instance()->SetWorkflowStepID(0);
        CommandTest::TearDown();
    }
    // Puts the view in a state; the clipboard holds a copy of a throughout.
    void Enter(State state) {
        view.reset();
        window.reset();
        Make(800, 400, state != kNoSequence).Show(true);
        model.sequence->GetSelection()->Clear();
        Select({a});
        if (state != kNoSequence) {
            ASSERT_TRUE(Obey(FourCC("copy")));
        }
        model.sequence->GetSelection()->Clear();
        SetPlayheadIfBound(Sec(6));
        if (state == kClip || state == kPasteStep) Select({b});
        if (state == kGap) {
            auto gap = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Video, 0))->GetItemAt(Sec(2.5));
            Area().GetEditorController()->GetSelectionEditor().SelectEmptyItem(gap, false);
        }
        LD::LodestepManager::Instance()->SetActive(state == kPasteStep);
        LD::LodestepManager::Instance()->SetWorkflowStepID(state == kPasteStep ? 1860 : 0);
    }
    void SetPlayheadIfBound(TickTime t) {
        if (auto player = view->GetSequencePlayer()) player->SetPosition(t);
    }
    // '-' not answered, 'y' enabled, 'n' disabled.
    char Track(ZAF::CommandID id) {
        Status s = Ask(id);
        return !s.answered ? '-' : s.enabled ? 'y' : 'n';
    }
    char View(ZAF::CommandID id) {
        bool enabled = false, checked = false;
        ZAF::MenuMark mark = ZAF::MenuMark::kNone;
        std::wstring text;
        if (!view->FindCommandStatus(id, enabled, checked, mark, text)) return '-';
        return enabled ? 'y' : 'n';
    }
};

TEST_F(CommanderStatus, TrackAreaCommandsFollowTheSelectionAndTheGuidedStep) {
    struct Row {
        ZAF::CommandID id;
        const char* states;  // one letter per state, in State order
    };
    const Row rows[] = {
        {FourCC("copy"), "-nyn" "n"},
        {FourCC("cut "), "-nyn" "n"},
        {57637, "-yyy" "y"},  // the copy fits at the playhead
        {FourCC("PstI"), "-yyy" "n"},
        {FourCC("clea"), "-nyn" "n"},
        {FourCC("RplD"), "-nyy" "n"},
        {5186, "-nyy" "n"},
        {FourCC("DslA"), "-nyy" "n"},
        {FourCC("sall"), "-yyy" "n"},
        {FourCC("SPrp"), "-nyn" "n"},
        {5188, "-nnn" "n"},  // the selected clip has no audio
        {5189, "-nyn" "n"},
        {5150, "-yyy" "n"},
        {FourCC("Lift"), "-nnn" "n"},  // no in and out points
        {FourCC("Link"), "-nnn" "n"},
        {FourCC("AAdk"), "----" "n"},  // listed, answered by the framework unless a step closes it
        {FourCC("Play"), "----" "-"},  // carried out, never answered
    };
    for (int s = 0; s < kStateCount; ++s) {
        SCOPED_TRACE(kStateNames[s]);
        Enter(static_cast<State>(s));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.id);
            EXPECT_EQ(Track(row.id), row.states[s]);
        }
    }
}

TEST_F(CommanderStatus, TimelineViewCommandsAnswerOnlyWithASequence) {
    struct Row {
        ZAF::CommandID id;
        const char* states;
    };
    const Row rows[] = {
        {FourCC("ZmIn"), "-yyy" "y"},
        {FourCC("ZmSq"), "-yyy" "y"},
        {FourCC("StpF"), "-yyy" "y"},
        {FourCC("GoSE"), "-yyy" "y"},
        {FourCC("ClIn"), "-nnn" "n"},  // no in point
        {17004, "-nyn" "n"},           // copy under the panel's own id
        {17005, "-yyy" "y"},           // paste under the panel's own id, open at the paste step
        {FourCC("ExMv"), "----" "-"},
    };
    for (int s = 0; s < kStateCount; ++s) {
        SCOPED_TRACE(kStateNames[s]);
        Enter(static_cast<State>(s));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.id);
            EXPECT_EQ(View(row.id), row.states[s]);
        }
    }
}

TEST_F(CommanderStatus, CheckMarksAndTextsAreWrittenOnlyWhereARuleSetsThem) {
    Enter(kNoSelection);
    bool enabled = false, checked = true;
    ZAF::MenuMark mark = ZAF::MenuMark::kNone;
    std::wstring text = L"unchanged";
    view->SetSnappingState(false);
    ASSERT_TRUE(view->FindCommandStatus(FourCC("Snap"), enabled, checked, mark, text));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(checked) << "snapping off leaves the mark as it was passed";
    checked = false;
    view->SetSnappingState(true);
    ASSERT_TRUE(view->FindCommandStatus(FourCC("Snap"), enabled, checked, mark, text));
    EXPECT_TRUE(checked);
    EXPECT_EQ(text, L"unchanged");
    // Track sizes: checked when every row has the size's height.
    Area().GetVideoTrackTypeViewArea()->SetTrackSize(65);
    EXPECT_TRUE(Ask(5143).checked);
    EXPECT_FALSE(Ask(5142).checked);
}

}  // namespace
}  // namespace commandtest
