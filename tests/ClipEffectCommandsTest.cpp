// The track area's effect commands: clearing by kind, the effects mask, the automatic keyer
// and ducking, and effect preset files, checked in the model after each command and undo.
#include <atomic>
#include <filesystem>
#include <thread>
#include <fstream>
#include "CommandTestSupport.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/AutoFix.h"
#include "QV/ClipEffectActions.h"
#include "QV/ObjectTrackingMessages.h"
#include "RUV/AutoDucking.h"
#include "RUV/EffectsMaskEditor.h"
#include "RUV/FilterRegistry.h"
#include "ScratchFile.h"
#include "TK/IComponentParam.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/SetClipLinkAction.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/MessageBox.h"

namespace commandtest {
namespace {

using TK::kMediaType_Audio;
using TK::kMediaType_Video;

// Each effect made here has the same display name and one parameter, so tests tell effects apart
// by match name alone.
TK::ClipEffect Effect(const char* match) { return TK::ClipEffect{u"Effect", match, {{"amount", 1.0}}}; }

// Lists the match names in the order the clip holds its effects, so comparing with an expected
// vector checks the order as well as the content.
std::vector<std::string> MatchNames(const InterfaceRef<TK::ClipTrackItem>& clip) {
    std::vector<std::string> names;
    for (const auto& e : clip->GetAttributes().effects) names.push_back(e.matchName);
    return names;
}

// Counts the messages of one type broadcast on a station while it lives.
template <class M>
class Counter : public qorcore::messaging::Listener {
public:
    // Listening begins with construction and ends with destruction, so a counter must be created
    // before the command whose messages it is to count.
    explicit Counter(const char* station) : mStation(station) { qorcore::messaging::AddListener(mStation, this); }
    ~Counter() override { qorcore::messaging::RemoveListener(mStation, this); }
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        // The cast also accepts types derived from M; other messages on the same station are
        // passed over.
        if (dynamic_cast<const M*>(&m)) ++count;
    }
    int count = 0;

private:
    // Kept because the destructor has to name the same station to take the listener off again.
    qorcore::utility::ImmutableString mStation;
};

// Fixture for the effect commands. The message box answers, filter registry, mask editor's dialog
// runner and lodestep manager are reached through statics or shared instances and outlive a test,
// so state left in them would leak into the next one. That is why SetUp and TearDown reset them
// around the base fixture.
class EffectCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        ZAF::MessageBoxAnswers::Reset();
        RUV::FilterRegistry::Instance().Reset();
    }
    void TearDown() override {
        // The mask test's runner refers to that test's local variables, so it is dropped here
        // before another test can open the editor.
        RUV::EffectsMaskEditor::SetDialogRunner({});
        LD::LodestepManager::Instance()->SetActive(false);
        LD::LodestepManager::Instance()->SetWorkflowStepID(0);
        RUV::FilterRegistry::Instance().Reset();
        ZAF::MessageBoxAnswers::Reset();
        CommandTest::TearDown();
    }
    Vantrel::TrackViewAreaCommander& Commander() { return *Area().GetCommander(); }
    // Replaces the clip's whole effect list and leaves its other attributes as they were, by
    // editing a copy and running it through the project as an action. Tests that count undo steps
    // read Steps() after calling this. The ASSERT leaves only this helper when it fails, not the
    // calling test.
    void GiveEffects(const InterfaceRef<TK::ClipTrackItem>& clip, TK::ClipEffectList effects) {
        TK::ClipAttributes a = clip->GetAttributes();
        a.effects = std::move(effects);
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipAttributesAction::Create(clip, a)));
    }
    // Gives both clips one fresh link id and group 0, with one action for each clip.
    void Link(const InterfaceRef<TK::ClipTrackItem>& a, const InterfaceRef<TK::ClipTrackItem>& b) {
        const std::uint64_t id = model.sequence->NewLinkOrGroupID();
        for (const auto& clip : {a, b})
            ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(clip, id, 0)));
    }
};

// Runs three clear commands in turn over the same linked pair. Each round must therefore hand the
// clips back with the effects they started with.
TEST_F(EffectCommands, ClearingEffectsTakesThoseOfItsKindAndKeepsTheMask) {
    auto video = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    auto audio = model.Place(kMediaType_Audio, 0, Sec(0), Sec(4));
    Link(video, audio);
    GiveEffects(video, {Effect("sepia"), Effect(QV::kEffectsMaskMatchName)});
    GiveEffects(audio, {Effect("reverb")});
    MakeShown();
    struct Case {
        ZAF::CommandID id;
        std::vector<std::string> video, audio;
    };
    // Expected lists after each command: "Dave" touches the video clip only, "Daae" the audio clip
    // only, and "Daec" both. The effects mask stays on the video clip in all three rows.
    const Case cases[] = {
        {FourCC("Dave"), {QV::kEffectsMaskMatchName}, {"reverb"}},
        {FourCC("Daae"), {"sepia", QV::kEffectsMaskMatchName}, {}},
        {FourCC("Daec"), {QV::kEffectsMaskMatchName}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        Select({video, audio});
        ASSERT_TRUE(Enabled(k.id));
        const auto steps = Steps();
        ASSERT_TRUE(Obey(k.id));
        EXPECT_EQ(Steps(), steps + 1) << "one step for both clips";
        EXPECT_EQ(MatchNames(video), k.video);
        EXPECT_EQ(MatchNames(audio), k.audio);
        // The status looks only at what the command itself would remove. After "Daae" the video
        // clip still has "sepia", and after "Dave" the mask is still there, yet each command is
        // off.
        EXPECT_FALSE(Enabled(k.id)) << "nothing left to clear";
        EXPECT_TRUE(Undo());
        EXPECT_EQ(MatchNames(video), (std::vector<std::string>{"sepia", QV::kEffectsMaskMatchName}));
        // Redo followed by undo checks that the step can be replayed, and ends the round with the
        // starting effects that the next row's expected lists assume.
        EXPECT_TRUE(Redo());
        EXPECT_TRUE(Undo());
    }
}

// Follows one mask through its life: made with a cancelled editor, edited, given a refused
// rectangle, removed and brought back by undo. The counts of exit messages, steps done and message
// boxes run on through the whole test, so each expected number includes what came before it.
TEST_F(EffectCommands, TheMaskIsMadeEditedAndRemovedAndTheWorkflowHearsOnlyAnAcceptedEdit) {
    auto video = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    auto audio = model.Place(kMediaType_Audio, 1, Sec(6), Sec(8));
    MakeShown();
    LD::LodestepManager::Instance()->SetActive(true);
    LD::LodestepManager::Instance()->SetWorkflowStepID(1552);
    int stepsDone = 0;
    Counter<QV::ExitObjectTrackingMessage> exits(QV::kStation_ObjectTrackingActivation);
    // Counts step-done messages on the manager's station; both the station and the message type
    // have to match.
    qorcore::messaging::SetPostObserver([&](const qorcore::utility::ImmutableString& station, const qorcore::messaging::Message& m, bool) {
        if (station == qorcore::utility::ImmutableString(LD::kStation_Manager) && dynamic_cast<const LD::LDStepDoneMessage*>(&m)) ++stepsDone;
    });
    std::vector<std::string> answer{"10", "20", "60", "70"};
    bool accept = false;
    // Plays the user in the mask editor: it types the current answers into the fields, then
    // accepts or cancels. Both answer and accept are captured by reference, so changing them later
    // changes what the next opened editor receives.
    RUV::EffectsMaskEditor::SetDialogRunner([&](const std::string&, std::vector<RUV::EffectsMaskEditor::Field>& fields) {
        EXPECT_EQ(fields.size(), 4u);
        for (std::size_t i = 0; i < fields.size() && i < answer.size(); ++i) fields[i].value = answer[i];
        return accept;
    });

    // With only an audio clip selected the command is still carried out, but no mask is made.
    Select({audio});
    ASSERT_TRUE(Obey(FourCC("EMac")));
    EXPECT_EQ(exits.count, 1) << "object tracking ends even when nothing else happens";
    EXPECT_FALSE(QV::EffectsMasks::IsEffectsMaskedSelection(model.sequence->GetSelection()));

    Select({video});
    ASSERT_TRUE(Enabled(FourCC("EMac")));
    ASSERT_TRUE(Obey(FourCC("EMac")));  // made, then the editor is cancelled
    QV::MaskRect rect;
    ASSERT_TRUE(QV::EffectsMasks::GetMask(InterfaceRef<TK::ITrackItem>(video), rect));
    // The runner had already typed 10, 20, 60, 70 before cancelling. Finding the default rectangle
    // shows that a cancel drops the typed values but keeps the mask just made.
    EXPECT_EQ(rect, QV::MaskRect{});
    EXPECT_EQ(stepsDone, 0) << "a cancelled editor is no step done";
    EXPECT_TRUE(Enabled(FourCC("EMec")));

    accept = true;
    ASSERT_TRUE(Obey(FourCC("EMec")));
    ASSERT_TRUE(QV::EffectsMasks::GetMask(InterfaceRef<TK::ITrackItem>(video), rect));
    // The four fields map to the rectangle in order, so the typed 10, 20, 60, 70 come back as the
    // same four numbers.
    EXPECT_EQ(rect, (QV::MaskRect{10, 20, 60, 70}));
    EXPECT_EQ(stepsDone, 1);

    answer = {"60", "20", "10", "70"};  // left past right: refused, told, not done
    ASSERT_TRUE(Obey(FourCC("EMec")));
    ASSERT_TRUE(QV::EffectsMasks::GetMask(InterfaceRef<TK::ITrackItem>(video), rect));
    EXPECT_EQ(rect, (QV::MaskRect{10, 20, 60, 70}));
    EXPECT_EQ(stepsDone, 1);
    // The list has grown since SetUp's reset, so a single box means that the cancelled edit and
    // the accepted one showed none.
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);

    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("EMrc")));
    EXPECT_EQ(Steps(), steps + 1);
    // The return value tells whether the clip has a mask; rect is not compared here or after the
    // undo.
    EXPECT_FALSE(QV::EffectsMasks::GetMask(InterfaceRef<TK::ITrackItem>(video), rect));
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(QV::EffectsMasks::GetMask(InterfaceRef<TK::ITrackItem>(video), rect));
    // The observer refers to the local stepsDone, so an empty one takes its place while that
    // variable still exists.
    qorcore::messaging::SetPostObserver({});
}

// Selects a linked video and audio pair to show that the keyer lands on the video clip alone, then
// repeats the command with the keyer's library entry replaced.
TEST_F(EffectCommands, TheAutoKeyerGoesOnTheFirstSelectedVideoClipWhenTheLibraryHasIt) {
    auto video = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    auto audio = model.Place(kMediaType_Audio, 0, Sec(0), Sec(4));
    Link(video, audio);
    MakeShown();
    Select({video, audio});
    ASSERT_TRUE(Enabled(5223));
    ASSERT_TRUE(Obey(5223));
    EXPECT_EQ(MatchNames(video), (std::vector<std::string>{"QO.VEXA AutoKeyer"}));
    EXPECT_TRUE(MatchNames(audio).empty());
    EXPECT_TRUE(Undo());

    // Without the keyer in the library the command is not carried out and nothing changes.
    // The library's keyer entry is replaced by an effect of another match name.
    RUV::FilterRegistry::Instance().RegisterFilter(YM::FilterModule::Create(TK::ClipEffect{u"Auto Keyer", "other.keyer", {}}, kMediaType_Video));
    const auto steps = Steps();
    // The handler is called directly so that its own return value is checked: false, with no undo
    // step added.
    EXPECT_FALSE(Commander().ApplyAutoKeyer(ZAF::Command(5223)));
    EXPECT_EQ(Steps(), steps);
}

// Ducks a ten-second background clip under narration from 4 s to 6 s and checks the volume
// keyframes. The clip on the ordinary audio track is there from the start, and with no narration
// the command is carried out without adding a step.
TEST_F(EffectCommands, DuckingLowersTheMusicWhereTheNarrationPlays) {
    auto music = model.Place(kMediaType_Audio, 0, Sec(0), Sec(10));
    (void)music;
    MakeShown();
    auto narrationTrack = model.sequence->GetNarrationTrack();
    auto soundtrackTrack = model.sequence->GetSoundtrackTrack();
    ASSERT_TRUE(narrationTrack && soundtrackTrack);
    // Inserts a clip that plays its media from time zero, with an out point equal to its length.
    // It uses EXPECT because ASSERT cannot be used in a lambda that returns a value.
    const auto place = [&](const InterfaceRef<TK::ITrack>& track, TickTime start, TickTime end) {
        auto clip = TK::ClipTrackItem::Create(model.media, kMediaType_Audio, TK::ClipTiming{start, end, TickTime(0), end - start});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(dynamic_cast<TK::Track*>(track.Get())), clip)));
        return clip;
    };
    const auto steps0 = Steps();
    ASSERT_TRUE(Obey(FourCC("AAdk")));
    EXPECT_EQ(Steps(), steps0) << "no narration: nothing changes";

    // Both inserts run as actions, so the step count for the ducking is read after them.
    auto background = place(soundtrackTrack, Sec(0), Sec(10));
    place(narrationTrack, Sec(4), Sec(6));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("AAdk")));
    EXPECT_EQ(Steps(), steps + 1);
    // The keyframes are written to the first parameter of the background clip's first component.
    // The reference is kept so that the same parameter can be read again after the undo.
    const auto volume = background->GetComponentChain()->GetComponent(0)->GetParam(0);
    std::vector<std::pair<std::int64_t, double>> keys;
    for (const auto& k : volume->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max)) keys.emplace_back(k.position.GetTicks(), k.value);
    // The ramps last half a second and lie outside the narration. For narration from 4 s to 6 s
    // the keys are 0 at 3.5 s, -15 at 4 s, -15 at 6 s and 0 at 6.5 s. The background clip starts
    // at zero in both sequence and media, so its key times equal sequence times.
    const TickTime half(Sec(1).GetTicks() / 2);
    EXPECT_EQ(keys, (std::vector<std::pair<std::int64_t, double>>{
                        {(Sec(4) - half).GetTicks(), 0.0}, {Sec(4).GetTicks(), -15.0}, {Sec(6).GetTicks(), -15.0}, {(Sec(6) + half).GetTicks(), 0.0}}));
    EXPECT_TRUE(Undo());
    EXPECT_EQ(volume->GetKeyframeCount(), 0u);
}

// Covers a sequence laid out with roleTracks off and then an empty sequence reference. Both must
// return false, and the first must not throw either.
TEST_F(EffectCommands, DuckingWithoutNarrationOrBackgroundTrackChangesNothing) {
    TK::SequenceLayout layout{u"Bare"};
    layout.roleTracks = false;
    auto bare = model.project->AddSequence(layout);
    EXPECT_NO_THROW(EXPECT_FALSE(RUV::PerformAutoDucking(InterfaceRef<TK::ISequence>(bare))));
    EXPECT_FALSE(RUV::PerformAutoDucking({}));
}

// Adds a scratch folder to the effect fixture. The folder is made after the base SetUp and removed
// before the base TearDown.
class PresetFiles : public EffectCommands {
protected:
    // The test framework builds a new fixture object for each test, so this initialiser asks for a
    // path each time.
    std::filesystem::path folder = testsupport::UniqueScratchPath("presets");
    void SetUp() override {
        EffectCommands::SetUp();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EffectCommands::TearDown();
    }
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Writing to a name again replaces the old content, which lets
    // the table of bad presets reuse one file.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    }
};

// The files are written as b, then a, so the expected order shows sorting by name. The dot file
// and the subfolder are left out, and the entry already in the vector stays in front because paths
// are appended.
TEST_F(PresetFiles, AFolderListsItsVisibleFilesByName) {
    Write("b.preset", "{}");
    Write("a.preset", "{}");
    Write(".hidden", "{}");
    std::filesystem::create_directories(folder / "bin");
    std::vector<std::string> paths{"kept"};
    Vantrel::TrackViewAreaCommander::ListPresetFiles(folder.string(), paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"kept", (folder / "a.preset").string(), (folder / "b.preset").string()}));
    paths.clear();
    // A folder that does not exist adds no paths.
    Vantrel::TrackViewAreaCommander::ListPresetFiles((folder / "missing").string(), paths);
    EXPECT_TRUE(paths.empty());
}

TEST_F(PresetFiles, APresetIsTheFirstItemOfABinInTheRootBinAndAnythingElseGivesAReason) {
    // The preset sits two levels down: the root bin's first child is a bin, and that bin's first
    // child is the preset to load.
    const std::string good =
        R"({"bin": "Presets", "children": [{"bin": "Pan and Zoom", "children": [{"preset": "Zoom In", "effects": [)"
        R"({"name": "Geometry", "match_name": "QO.VEXA Geometry", "params": {"scale": 150, "position_x": 40}}]}]}]})";
    std::string reason;
    const auto preset = Vantrel::TrackViewAreaCommander::LoadFilterPresetFile(Write("good.preset", good), reason);
    ASSERT_TRUE(preset) << reason;
    EXPECT_EQ(preset->GetName(), u"Zoom In");
    ASSERT_EQ(preset->GetEffects().size(), 1u);
    // The comparison is ordered, so it shows that parameters keep the file's order: sorted by
    // name, "position_x" would come first. The whole numbers 150 and 40 are read as doubles.
    EXPECT_EQ(preset->GetEffects()[0].params, (std::vector<TK::ClipEffectParam>{{"scale", 150.0}, {"position_x", 40.0}}));

    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // One row for each way a file can be refused. A root whose inner bin has no children gets the
    // same reason as a root with no bin at all. Faults inside an effect are reported with a path
    // counted from zero, such as children[0].children[0].effects[0], and the text "1" is not
    // converted to a number.
    const Case cases[] = {
        {"not JSON", "{\"bin\": ", "not JSON"},
        {"root is a preset", R"({"preset": "x", "effects": []})", "no bin in the root bin"},
        {"no inner bin", R"({"bin": "Presets", "children": []})", "no bin in the root bin"},
        {"empty inner bin", R"({"bin": "P", "children": [{"bin": "Q"}]})", "no bin in the root bin"},
        {"first item a bin", R"({"bin": "P", "children": [{"bin": "Q", "children": [{"bin": "R"}]}]})", "not a preset"},
        {"both kinds", R"({"bin": "P", "preset": "x"})", "neither a bin nor a preset"},
        {"no match name", R"({"bin": "P", "children": [{"bin": "Q", "children": [{"preset": "x", "effects": [{"name": "e"}]}]}]})",
         "children[0].children[0].effects[0]: an effect needs a match name"},
        {"text value", R"({"bin": "P", "children": [{"bin": "Q", "children": [{"preset": "x", "effects": [{"name": "e", "match_name": "m", "params": {"a": "1"}}]}]}]})",
         "params.a: not a finite number"},
        {"no effects list", R"({"bin": "P", "children": [{"bin": "Q", "children": [{"preset": "x"}]}]})", "a preset needs a list of effects"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(Vantrel::TrackViewAreaCommander::LoadFilterPresetFile(Write("bad.preset", k.text), reason));
        // Only part of the reason has to match, so the loader may put a path or other details
        // around it.
        EXPECT_NE(reason.find(k.reason), std::string::npos) << reason;
    }
    EXPECT_FALSE(Vantrel::TrackViewAreaCommander::LoadFilterPresetFile((folder / "none.preset").string(), reason));
    EXPECT_NE(reason.find("no such file"), std::string::npos);
}

// Starts with the geometry effect first in the list. Appending keeps "sepia" ahead of the new
// "gaussian_blur" and moves geometry to the end. The addition and the move share one step, so a
// single undo restores both the content and the old order.
TEST_F(PresetFiles, AnAppendedPresetKeepsTheGeometryEffectLastInOneStep) {
    auto video = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    GiveEffects(video, {Effect("QO.VEXA Geometry"), Effect("sepia")});
    MakeShown();
    const auto preset = TK::FilterPreset::Create(u"Blur", {Effect("gaussian_blur")});
    const auto steps = Steps();
    Commander().AppendPresetKeepingOpacityOrder(InterfaceRef<TK::ITrackItem>(video), Sequence(), preset);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(MatchNames(video), (std::vector<std::string>{"sepia", "gaussian_blur", "QO.VEXA Geometry"}));
    EXPECT_TRUE(Undo());
    EXPECT_EQ(MatchNames(video), (std::vector<std::string>{"QO.VEXA Geometry", "sepia"}));
    // Without a preset only the order is put right.
    Commander().AppendPresetKeepingOpacityOrder(InterfaceRef<TK::ITrackItem>(video), Sequence(), {});
    EXPECT_EQ(MatchNames(video), (std::vector<std::string>{"sepia", "QO.VEXA Geometry"}));
}

}  // namespace
}  // namespace commandtest

namespace commandtest {
namespace {

// A frame of the given luma levels, a quarter of the pixels each.
std::vector<std::uint32_t> Frame(std::initializer_list<int> levels) {
    std::vector<std::uint32_t> pixels;
    // The frame has 64 * 36 = 2304 pixels, split evenly among the levels given. With four levels,
    // pixels 0 to 575 take the first and 576 to 1151 the second; with one level the whole frame is
    // flat.
    for (int i = 0; i < 64 * 36; ++i) {
        const std::uint32_t v = static_cast<std::uint32_t>(*(levels.begin() + (i * levels.size()) / (64 * 36)));
        // Opaque grey: the same value goes into all three colour bytes. Levels have to lie in 0 to
        // 255, since a larger one would spill into the neighbouring byte.
        pixels.push_back(0xFF000000u | v << 16 | v << 8 | v);
    }
    return pixels;
}

// Checks the analysis on plain pixel data, with no project or clips. Levels are found when the
// picture leaves part of the range unused at either end: 10 to 200 is stretched although its dark
// end is almost black. A flat frame and an empty one get no fix.
TEST(AutoFixAnalysis, ADullPictureGetsItsLevelsAndAFullOrFlatOneNone) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> pixels;
        bool fix;
        int black, white;
    };
    const Case cases[] = {
        {"grey and washed out", Frame({60, 100, 140, 180}), true, 60, 180},
        {"full range", Frame({0, 80, 160, 255}), false, 0, 0},
        {"reaches black, not white", Frame({10, 80, 120, 200}), true, 10, 200},
        {"one plain colour", Frame({120}), false, 0, 0},
        {"nothing", {}, false, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        QV::AutoFix::Levels levels;
        ASSERT_EQ(QV::AutoFix::AnalyzeFrame(k.pixels, levels), k.fix);
        // The levels are compared only where a fix is expected; the zeros in the other rows are
        // not checked.
        if (k.fix) {
            EXPECT_EQ(std::make_pair(levels.black, levels.white), std::make_pair(k.black, k.white));
        }
    }
}

// Follows the fix from the first request through the frame reading, a repeat that uses the kept
// analysis, an undo and an empty selection. The first request finishes in the UI loop, so its
// result can be checked only after the loop has run.
TEST_F(EffectCommands, AutoFixAddsLevelsToTheClipsThatNeedThemOnceAndSaysWhenNoneDoes) {
    auto dull = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    // Its media starts at 10 s, which lets the frame source below tell the two clips apart by
    // media time.
    auto bright = model.Place(kMediaType_Video, 1, Sec(0), Sec(4), Sec(10));
    MakeShown();
    // Both are atomic because the frame source runs on worker threads while the test reads them
    // from the UI thread.
    std::atomic<int> reads{0};
    std::atomic<bool> onUIThread{false};
    const auto ui = std::this_thread::get_id();
    QV::AutoFix::SetFrameSource([&](const std::string&, TickTime mediaTime, std::vector<std::uint32_t>& pixels) {
        ++reads;
        if (std::this_thread::get_id() == ui) onUIThread = true;
        // Times before 10 s belong to the dull clip and get levels 60 to 180; the other clip gets
        // a full 0 to 255 range that needs no fix.
        pixels = mediaTime < Sec(10) ? Frame({60, 100, 140, 180}) : Frame({0, 255});
        return true;
    });
    Select({dull, bright});
    const auto steps = Steps();
    EXPECT_TRUE(Enabled(5522)) << "offered before the analysis";
    ASSERT_TRUE(Area().DispatchCommand(ZAF::Command(5522)));
    EXPECT_EQ(Steps(), steps) << "the fix waits for the frames, read on the workers";
    // Lets the finished analysis come back to the UI thread, where the effect is added.
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_FALSE(onUIThread);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(MatchNames(dull), (std::vector<std::string>{QV::AutoFix::kLevelsMatchName}));
    EXPECT_TRUE(MatchNames(bright).empty());
    EXPECT_TRUE(ZAF::MessageBoxAnswers::Shown().empty());
    EXPECT_FALSE(Enabled(5522)) << "analysed, and nothing left to fix";
    // The command is still carried out though its status is off. The loop is not run this time:
    // with the analysis kept, the message box is there as soon as the call returns.
    ASSERT_TRUE(Area().DispatchCommand(ZAF::Command(5522)));
    EXPECT_EQ(reads, 2) << "the analysis is kept";
    EXPECT_EQ(Steps(), steps + 1) << "fixed already";
    ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown()[0].text, L" Mendwise did not find problems in this clip!");
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(MatchNames(dull).empty());
    // Undo takes away the effect but not the analysis, so the clip counts as needing the fix
    // again.
    EXPECT_TRUE(Enabled(5522)) << "the kept analysis finds the fix again";
    model.sequence->GetSelection()->Clear();
    EXPECT_FALSE(Obey(5522)) << "nothing selected: left to the framework";
    QV::AutoFix::SetFrameSource({});
}

// The clips to fix are settled when the command is given, not when the frames arrive.
TEST_F(EffectCommands, AutoFixAnalysisOvertakenByASelectionChangeFixesTheClipsItWasAskedFor) {
    auto dull = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    auto other = model.Place(kMediaType_Video, 0, Sec(4), Sec(8), Sec(20));
    MakeShown();
    // Each clip gets the same dull picture, so the second would also be changed if the fix went by
    // the selection at the time it is applied.
    QV::AutoFix::SetFrameSource([](const std::string&, TickTime, std::vector<std::uint32_t>& pixels) {
        pixels = Frame({60, 100, 140, 180});
        return true;
    });
    Select({dull});
    ASSERT_TRUE(Area().DispatchCommand(ZAF::Command(5522)));
    // Changed after the request but before the loop runs, so the result arrives while another clip
    // is selected.
    Select({other});
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_EQ(MatchNames(dull), (std::vector<std::string>{QV::AutoFix::kLevelsMatchName}));
    EXPECT_TRUE(MatchNames(other).empty());
    // A frame source replaced while frames are read: the waiting fix gives up, nothing changes.
    const auto steps = Steps();
    ASSERT_TRUE(Area().DispatchCommand(ZAF::Command(5522)));
    // The request for the second clip is still waiting for the loop when the source changes. It
    // then ends without an undo step and without a message box.
    QV::AutoFix::SetFrameSource({});
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(ZAF::MessageBoxAnswers::Shown().empty());
}

}  // namespace
}  // namespace commandtest

namespace commandtest {
namespace {

// Copies a video clip and pastes its attributes on a video and an audio clip. The source and
// target start at different media times, so a keyframe pasted without being moved would show.
TEST_F(EffectCommands, PasteAttributesGivesTheCopiedClipsEffectsAndKeyframesAtTheirOffsets) {
    auto source = model.Place(kMediaType_Video, 0, Sec(0), Sec(4), Sec(10));
    auto target = model.Place(kMediaType_Video, 0, Sec(6), Sec(10), Sec(30));
    auto audio = model.Place(kMediaType_Audio, 0, Sec(6), Sec(10), Sec(30));
    TK::ClipAttributes a = source->GetAttributes();
    a.effects = {Effect("sepia")};
    RL::Keyframe k;
    // Keyframe positions are in media time. The source starts at media 10 s and the target at 30
    // s, so the key at 11 s has to arrive at 11 - 10 + 30 = 31 s.
    k.position = Sec(11);  // one second into the clip
    k.value = 40.0;
    a.opacity.keyframes = {k};
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipAttributesAction::Create(source, a)));
    MakeShown();
    Select({target});
    EXPECT_FALSE(Enabled(FourCC("PstA"))) << "nothing copied";
    Select({source});
    ASSERT_TRUE(Obey(FourCC("copy")));
    // The audio clip is selected too, to show that a copied video clip gives its effects to video
    // only and that the mixed selection does not block the command.
    Select({target, audio});
    ASSERT_TRUE(Enabled(FourCC("PstA")));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("PstA")));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(MatchNames(target), (std::vector<std::string>{"sepia"}));
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(target->GetAttributes().opacity.keyframes.size(), 1u);
    EXPECT_EQ(target->GetAttributes().opacity.keyframes[0].position, Sec(31)) << "one second into the target";
    EXPECT_TRUE(MatchNames(audio).empty()) << "no audio was copied";
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(MatchNames(target).empty());
}

}  // namespace
}  // namespace commandtest
