// What a double click opens, in the normal and the audio-only view: titles, transitions,
// remixes, made movies, the open action, and what a guided workflow allows.
#include "AudioEditorController.h"
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "QV/ClipKinds.h"
#include "QV/OpenTrackItemSelection.h"
#include "QV/RichTitleEditManager.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/ContextualControlsView.h"
#include "PanelResources.h"
#include "ResourceModule.h"
#include "SelectionTestSupport.h"
#include "ZAF/Command.h"
#include "ZAF/Commander.h"
#include "ZAF/MessageBox.h"

namespace selectiontest {
namespace {

using Launch = RUV::ContextualControlLauncher::Kind;
constexpr ZAF::KeyModifiers kShift = ZAF::kModifierShift;

// Adds titles, remixes, a made movie and a collage to the clips of SelectionFixture and records
// the three things a double click can lead to here: commands sent to the commander's target,
// controls started by the launcher, and items passed to the open step.
class DoubleClick : public SelectionFixture {
protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        // Commands raised by the controllers land in the recorder. The target is a plain pointer
        // to a member of this fixture, so TearDown has to take it away again.
        ZAF::Commander::SetTarget(&commands);
        Reset();
        // A title on video 2 grouped with a clip on video 1; a remix on the soundtrack; a made
        // movie and a collage on audio 2; kinds follow their master clips.
        title = PlaceKind(Kind::kRichTitle, TK::kMediaType_Video, 2, 60, 70);
        titlePartner = model.Place(TK::kMediaType_Video, 1, Sec(60), Sec(70));
        // One new ID goes to both clips, which makes title and titlePartner a group; plainTitle
        // stays outside it as the ungrouped counterpart.
        const std::uint64_t group = model.sequence->NewLinkOrGroupID();
        for (const auto& clip : {title, titlePartner})
            ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(clip, 0, group)));
        plainTitle = PlaceKind(Kind::kRichTitle, TK::kMediaType_Video, 2, 80, 90);
        const int soundtrack = model.sequence->GetSoundtrackTrack()->GetIndex();
        remix = PlaceKind(Kind::kRemix, TK::kMediaType_Audio, soundtrack, 10, 20);
        // No member keeps this second remix, because the tests reach it by its position, 35
        // seconds on the soundtrack.
        PlaceKind(Kind::kRemix, TK::kMediaType_Audio, soundtrack, 30, 40);
        movie = PlaceKind(Kind::kAutomaticMovie, TK::kMediaType_Audio, 2, 65, 70);
        collage = PlaceKind(Kind::kCollage, TK::kMediaType_Audio, 2, 75, 80);
        // Placing and grouping the clips ran actions on the project; clearing the journal keeps
        // these steps out of the tests.
        model.project->GetUndoJournal().Clear();
    }
    void TearDown() override {
        ZAF::Commander::SetTarget(nullptr);
        // The workflow manager is one shared instance, so an active step left behind would change
        // what double clicks do in later tests.
        LD::LodestepManager::Instance()->SetActive(false);
        LD::LodestepManager::Instance()->SetWorkflowStepID(0);
        Reset();
        SelectionFixture::TearDown();
    }
    // Empties the shared records of launches, openings, title edits and message boxes. The table
    // tests call it for each row, so that a row sees its own results and not those of the row
    // before.
    static void Reset() {
        RUV::ContextualControlLauncher::Reset();
        QV::ResetTrackItemOpenings();
        QV::RichTitles::RichTitleEditManager::Instance().Reset();
        ZAF::MessageBoxAnswers::Reset();
    }
    // The clicks of a double click on a controller: press, release, the double click, release.
    void DoubleClickOn(Vantrel::EditorController& c, Vantrel::TrackContentView* view, double seconds, int y,
                       ZAF::KeyModifiers mods = 0) {
        // Ten pixels stand for one second, so 6.5 seconds becomes x = 65.
        const ZAF::Point p{static_cast<int>(seconds * 10), y};
        // The first press and release matter: they set the selection that the double click then
        // meets. A grouped title stays shut because this click has already selected its partner
        // too.
        c.LeftButtonDown(p, mods, view);
        c.LeftButtonUp(p, mods, view);
        c.LeftButtonDoubleClick(p, mods, view);
        c.LeftButtonUp(p, mods, view);
    }
    std::size_t Opened() const { return QV::GetTrackItemOpenings().size(); }
    // Reduces the launches to their kinds, in order, so that a row can be compared with a short
    // list.
    std::vector<Launch> Launches() const {
        std::vector<Launch> kinds;
        for (const auto& l : RUV::ContextualControlLauncher::GetLaunches()) kinds.push_back(l.kind);
        return kinds;
    }

    CommandRecorder commands;
    InterfaceRef<TK::ClipTrackItem> title, titlePartner, plainTitle, remix, movie, collage;
};

using Ids = std::vector<ZAF::CommandID>;
// The array parameter takes a literal of exactly four letters plus the terminator; a shorter or
// longer code does not compile.
ZAF::CommandID Code(const char (&c)[5]) { return ZAF::FourCC(c); }

// Each row expects at most one outcome: a command, a launched control or one opened item. A row
// with nothing in all three columns is a double click that must have no effect.
TEST_F(DoubleClick, TheItemUnderThePointerOpensWhatItStandsFor) {
    const TK::MediaType V = TK::kMediaType_Video;
    const TK::MediaType A = TK::kMediaType_Audio;
    const int soundtrack = model.sequence->GetSoundtrackTrack()->GetIndex();
    struct Case {
        const char* what;
        TK::MediaType type;
        int row;
        double seconds;
        int y;
        ZAF::KeyModifiers mods;
        std::uint32_t tool;
        std::uint32_t step;  // a guided workflow's step, or 0
        Ids commands;
        std::vector<Launch> launches;
        std::size_t opened;
    };
    // The seconds choose the item: 85 lies in plainTitle [80,90), 65 in the grouped title [60,70),
    // 15 in the remix [10,20) and 67 in the made movie [65,70). The transition at 6.5 is hit with
    // y = 5, near the top of the row, while the clips on the video rows are hit at 30.
    const Case cases[] = {
        {"a clip opens the selection", V, 1, 12, 30, 0, 100, 0, {}, {}, 1},
        {"a gap starts no action but opens", V, 1, 3, 30, 0, 100, 0, {}, {}, 1},
        {"a transition opens its control", V, 1, 6.5, 5, 0, 100, 0, {}, {Launch::Transitions}, 0},
        {"the hand runs only the open step", V, 1, 6.5, 5, 0, 900, 0, {}, {}, 1},
        {"a title alone opens its editor", V, 2, 85, 30, 0, 100, 0, {Code("WnRT")}, {}, 0},
        {"a grouped title with its group selected stays shut", V, 2, 65, 30, 0, 100, 0, {}, {}, 0},
        {"a remix alone opens its control", A, soundtrack, 15, 20, 0, 100, 0, {}, {Launch::Remix}, 0},
        {"a made movie without speed keyframes opens", A, 2, 67, 20, 0, 100, 0, {}, {}, 1},
        {"a guided step that forbids opening", V, 1, 12, 30, 0, 100, 1003, {}, {}, 0},
        {"a guided step still runs the title action", V, 2, 85, 30, 0, 100, 1159, {Code("WnRT")}, {}, 0},
        {"a guided step that opens items with media", V, 1, 12, 30, 0, 100, 1254, {}, {}, 1},
        {"the same step on a gap opens nothing", V, 1, 3, 30, 0, 100, 1254, {}, {}, 0},
        {"any other guided step does nothing", V, 2, 85, 30, 0, 100, 42, {}, {}, 0},
    };
    LD::LodestepManager& workflow = *LD::LodestepManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With an empty selection at the start, the selection a row ends up with comes from its
        // own first click.
        editor().ClearAllSelections();
        Reset();
        commands.ids.clear();
        // Flag and step are both written for each row, so a step of 0 really switches the workflow
        // off after a guided row. The last row leaves it on, and TearDown ends it.
        workflow.SetActive(c.step != 0);
        workflow.SetWorkflowStepID(c.step);
        SetTool(c.tool);
        DoubleClickOn(controller(), Content(c.type, c.row), c.seconds, c.y, c.mods);
        EXPECT_EQ(commands.ids, c.commands);
        EXPECT_EQ(Launches(), c.launches);
        EXPECT_EQ(Opened(), c.opened);
    }
}

TEST_F(DoubleClick, TitlesRemixesAndLockedRowsInDetail) {
    // A title while another is edited, in the guided steps that hand over the edit.
    LD::LodestepManager& workflow = *LD::LodestepManager::Instance();
    QV::SetProject(InterfaceRef<TK::IProject>(model.project));
    QV::RichTitles::RichTitleEditManager::Instance().SetEditingInProgress(true);
    workflow.SetActive(true);
    workflow.SetWorkflowStepID(1756);
    DoubleClickOn(controller(), Content(TK::kMediaType_Video, 2), 85, 30);
    // The order counts: HsRT has to go out before WnRT, so the running edit is handed over before
    // the editor is asked for.
    EXPECT_EQ(commands.ids, (Ids{Code("HsRT"), Code("WnRT")}));
    EXPECT_EQ(QV::RichTitles::RichTitleEditManager::Instance().GetUsages(),
              (std::vector<std::string>{"Edit Motion Title Double Click"}));
    workflow.SetActive(false);
    QV::SetProject({});
    commands.ids.clear();
    // The test has not cleared the editing flag here, so the single command comes from the changes
    // just made, the workflow switched off and the project taken away.
    DoubleClickOn(controller(), Content(TK::kMediaType_Video, 2), 85, 30);
    EXPECT_EQ(commands.ids, (Ids{Code("WnRT")})) << "no hand-over without the workflow";

    // A remix with another clip selected gets the message box instead of its control.
    const int soundtrack = model.sequence->GetSoundtrackTrack()->GetIndex();
    // x = 350 is second 35, inside the second remix [30,40).
    const ZAF::Point other{35 * 10, 20};
    controller().LeftButtonDown(other, 0, Content(TK::kMediaType_Audio, soundtrack));
    controller().LeftButtonUp(other, 0, Content(TK::kMediaType_Audio, soundtrack));
    // Shift adds the remix at 15 to the one already selected. With two clips selected, the control
    // for a single remix cannot open.
    DoubleClickOn(controller(), Content(TK::kMediaType_Audio, soundtrack), 15, 20, kShift);
    ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown()[0].text, L"Please select a single remixed clip for editing.");
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown()[0].caption, L"Remix");
    // Reset has not run since SetUp, so the empty launch list and the zero openings cover the
    // title clicks above as well.
    EXPECT_TRUE(Launches().empty());
    EXPECT_EQ(Opened(), 0u);

    // A locked row opens no control; the open step still runs.
    Lock(TK::kMediaType_Video, 1, true);
    DoubleClickOn(controller(), Content(TK::kMediaType_Video, 1), 6.5, 5);
    EXPECT_TRUE(Launches().empty());
    EXPECT_EQ(Opened(), 1u);
    // No launch took place, so there is no answer from a panel to report.
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLastAnswer(), "");
    Lock(TK::kMediaType_Video, 1, false);
    // The host's transitions panel opens for the transition under the pointer.
    DoubleClickOn(controller(), Content(TK::kMediaType_Video, 1), 6.5, 5);
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLastAnswer(), "opened");
    // The panel must exist before its item is read on the next line, hence an assertion that ends
    // the test.
    ASSERT_NE(RUV::ContextualControlLauncher::GetPanel(1), nullptr);
    EXPECT_EQ(RUV::ContextualControlLauncher::GetPanel(1)->GetItem()->GetType(), TK::kTrackItemType_Transition);
}

TEST_F(DoubleClick, AClickOnTheRemixBadgeOpensTheRemixControl) {
    // The badge's size is its image's, from the panel's resources.
    const PanelResourcesInScope panelResources;
    const int soundtrack = model.sequence->GetSoundtrackTrack()->GetIndex();
    Vantrel::TrackContentView* row = Content(TK::kMediaType_Audio, soundtrack);
    row->GetTrackView()->SetExpanded(true);
    // Work still waiting in the loop is run before the rectangle is read, so that the measurement
    // is of the expanded row.
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    ZAF::Rect r;
    row->GetItemRect(row->ClientRect(), InterfaceRef<TK::ITrackItem>(remix), r);
    // The badge: the last 32 pixels of the clip, over its label band on an expanded row (and
    // over the end of its effects badge: the clip is narrow).
    const int bottom = r.top + 16;
    // The clip has to reach below the badge, or the "below it" case would miss the clip itself and
    // prove nothing about the badge's lower edge.
    ASSERT_GT(r.bottom, bottom + 1);
    const ZAF::Point badge{r.right - 5, r.top + 3};
    // A single press and release, unlike DoubleClickOn: the badge reacts to one click.
    const auto click = [&](const ZAF::Point& p, ZAF::KeyModifiers mods) {
        controller().LeftButtonDown(p, mods, row);
        controller().LeftButtonUp(p, mods, row);
    };
    struct Case {
        const char* what;
        ZAF::Point at;
        ZAF::KeyModifiers mods;
        std::uint32_t tool;
        std::vector<Launch> launches;
        std::size_t boxes;
    };
    click(badge, 0);
    // The size is asserted first because the next lines read element 0.
    ASSERT_EQ(RUV::ContextualControlLauncher::GetLaunches().size(), 1u);
    EXPECT_TRUE(qorcore::classref::IsSameObject(RUV::ContextualControlLauncher::GetLaunches()[0].item, remix));
    // The launcher receives screen coordinates, so the row's own point is converted before it is
    // compared.
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLaunches()[0].screenPoint, row->ClientToScreen(badge));
    // The zoom click comes last: it changes the scale.
    const Case cases[] = {
        {"the badge of the single selected clip", badge, 0, 100, {Launch::Remix}, 0},
        {"its left edge", {r.right - 32, r.top}, 0, 100, {Launch::Remix}, 0},
        {"left of the badge", {r.right - 33, r.top + 3}, 0, 100, {}, 0},
        {"below it", {r.right - 5, bottom}, 0, 100, {}, 0},
        {"with another clip selected too", badge, kShift, 100, {}, 1},
        {"after a zoom click", badge, 0, 800, {}, 0},
    };
    // Each row starts with the other remix selected. A plain click on the badge replaces that
    // selection and opens the control, while Shift leaves two clips selected and brings the
    // message box. The edge rows fix the badge's width: 32 pixels in from the right still counts,
    // 33 does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor().ClearAllSelections();
        Reset();
        // The preparing click needs the same tool in each row; the row's own tool is set only
        // after it.
        SetTool(100);
        click({35 * 10, 20}, 0);  // the other remix
        SetTool(c.tool);
        click(c.at, c.mods);
        EXPECT_EQ(Launches(), c.launches);
        EXPECT_EQ(ZAF::MessageBoxAnswers::Shown().size(), c.boxes);
    }
}

TEST_F(DoubleClick, TheAudioOnlyViewFollowsItsOwnRules) {
    // A second view area on the same window and sequence, created in its audio-only form, so the
    // clips from SetUp appear in both views.
    Vantrel::TrackViewArea audioArea(&window, true);
    ASSERT_TRUE(audioArea.Create(ZAF::Rect::FromXYWH(0, 0, 800, 400)));
    audioArea.SetHeaderWidth(kHeaderWidth);
    // The fixture's own scale is used here too, which keeps the ten pixels a second of
    // DoubleClickOn valid for this area.
    audioArea.SetVisibleTimeRange(TickTime(0), kSecondsPerPixel, false);
    audioArea.SetSequence(Sequence());
    Vantrel::EditorController& audio = *audioArea.GetEditorController();
    // The rules under test belong to the audio controller, so the test stops if the area has made
    // another kind.
    ASSERT_NE(dynamic_cast<Vantrel::AudioEditorController*>(&audio), nullptr);
    // In this view the audio rows are found in the area returned by GetVideoTrackTypeViewArea,
    // under the audio kind. The result is null when there is no such row.
    const auto row = [&](int index) {
        Vantrel::TrackView* r = audioArea.GetVideoTrackTypeViewArea()->FindTrackView(Vantrel::TrackTypeViewArea::kKindAudio, index);
        return r ? r->GetContentView() : nullptr;
    };
    const int soundtrack = model.sequence->GetSoundtrackTrack()->GetIndex();
    struct Case {
        const char* what;
        int row;
        double seconds;
        std::uint32_t step;
        Ids commands;
        std::size_t opened;
    };
    // The movie at 67 shows the difference between the views: here it sends MoTr and opens
    // nothing, while the normal view opens it as an item. The collage [75,80) is hit at 77 and
    // gives neither.
    const Case cases[] = {
        {"a made movie always hands over", 2, 67, 0, {Code("MoTr")}, 0},
        {"a collage opens nothing", 2, 77, 0, {}, 0},
        {"a remix as in the normal view", soundtrack, 15, 0, {}, 0},
        {"a clip opens", 2, 55, 0, {}, 1},
        {"the title hand-over steps do nothing here", 2, 55, 1756, {}, 0},
        {"other listed steps open", 2, 55, 1509, {}, 1},
    };
    LD::LodestepManager& workflow = *LD::LodestepManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio.ClearAllSelections();
        Reset();
        commands.ids.clear();
        workflow.SetActive(c.step != 0);
        workflow.SetWorkflowStepID(c.step);
        // The row is checked before DoubleClickOn passes it to the controller, since the lookup
        // may return null.
        ASSERT_NE(row(c.row), nullptr);
        DoubleClickOn(audio, row(c.row), c.seconds, 20);
        EXPECT_EQ(commands.ids, c.commands);
        EXPECT_EQ(Opened(), c.opened);
    }
    workflow.SetActive(false);
    EXPECT_EQ(Launches(), (std::vector<Launch>{})) << "the last case launched nothing";

    // The right release shows the context menu (which selects first) in application mode 3 too.
    ZAF::WULApplication::Instance().SetApplicationMode(3);
    const ZAF::Point p{55 * 10, 20};
    // The selection serves as the sign of the menu. It starts empty, stays empty after the right
    // click in the normal view and holds A2 after the same click in the audio-only view.
    audio.ClearAllSelections();
    controller().RightButtonDown(p, 0, Content(TK::kMediaType_Audio, 2));
    controller().RightButtonUp(p, 0, Content(TK::kMediaType_Audio, 2));
    EXPECT_TRUE(Selected().empty()) << "the normal view shows no menu in mode 3";
    audio.RightButtonDown(p, 0, row(2));
    audio.RightButtonUp(p, 0, row(2));
    // The application object is shared, so mode 3 is taken back before the test goes on.
    ZAF::WULApplication::Instance().Reset();
    EXPECT_EQ(Selected(), (std::set<std::string>{"A2"}));

    // A grouped title never opens here, whatever the selection.
    auto grouped = PlaceKind(Kind::kRichTitle, TK::kMediaType_Audio, 0, 70, 80);
    const std::uint64_t group = model.sequence->NewLinkOrGroupID();
    // The title now shares a group with lastAudio, the condition that keeps it from opening.
    for (const auto& clip : {grouped, lastAudio})
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(clip, 0, group)));
    commands.ids.clear();
    // 75 seconds lies in the middle of the new title [70,80). Alt is held for all four events, and
    // still no command may go out.
    DoubleClickOn(audio, row(0), 75, 20, ZAF::kModifierAlt);
    EXPECT_TRUE(commands.ids.empty());
    // The area is a local that was created on the fixture's window, so it is taken down before the
    // fixture ends.
    audioArea.Destroy();
}

}  // namespace
}  // namespace selectiontest
