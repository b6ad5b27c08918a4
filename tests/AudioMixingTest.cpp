// The master strip of the audio view: the fader law, the fader's gestures and what they write,
// the meters' drawing and layout, and meters measured from decoded audio.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "MasterVolumeView.h"
#include "ModelTestSupport.h"
#include "PanelResources.h"
#include "PanelTestSupport.h"
#include "QV/ActiveProject.h"
#include "QV/ExecuteAction.h"
#include "QV/KeyframeUtilities.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequencePointActions.h"
#include "ResourceModule.h"
#include "ScratchFile.h"
#include "WavTestSupport.h"
#include "TK/InsertClipAction.h"
#include "TK/Project.h"
#include "TK/SetTrackStateAction.h"
#include "XW/DecodedAudioCache.h"
#include "YM/PlaybackEngine.h"
#include "ZAF/ControlMessages.h"
#include "ZAF/EventInjector.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"
#include "qorcore/utility/FaderTranslator.h"
#include "qorui/utility/ModKeys.h"

namespace {

using qorcore::classref::InterfaceRef;
using qorcore::utility::FaderTranslator;
using qormediatypes::TickTime;
using Vantrel::Fader;
using Vantrel::MasterVolumeView;
using Vantrel::VUMeter;

// Clip and keyframe times below are built from this, so TickTime(2 * kSecond) is two seconds.
constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;

// The panel code linked into the tests loads its images from its resource module.
void UsePanelImages() {
    EnsurePanelResourcesInTests();
    // Both fixtures call this in SetUp. The module is created only when none is set, so later
    // tests keep using the first one.
    if (!Vantrel::GetResourceModule()) {
        ZAF::Module::Ref module;
        ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
        Vantrel::SetResourceModule(module);
    }
}

// Each row gives a maximum in dB with the unity position and range it must lead to. A maximum of 6
// dB is above 1 dB, so unity is 0.75 and the range 6; a maximum of 0 gives 0.85 and 3.
TEST(FaderLaw, UnityRangeAndExponentFromTheMaximum) {
    struct Case {
        double maximumDb, unity, range;
    } cases[] = {{0.0, 0.85, 3.0}, {6.0, 0.75, 6.0}, {120.0, 0.75, 96.0}};
    for (const Case& c : cases) {
        // The fader's rule: unity 0.75 above 1 dB of headroom, else 0.85.
        const FaderTranslator<double> law(c.maximumDb > 1.0 ? 0.75 : 0.85, c.maximumDb);
        EXPECT_NEAR(law.GetUnityPosition(), c.unity, 1e-7) << c.maximumDb;
        EXPECT_EQ(law.GetRange(), c.range) << c.maximumDb;
        EXPECT_EQ(law.GetNormalizedValue(0.0), law.GetUnityPosition()) << "0 dB lies exactly at unity";
        EXPECT_EQ(law.GetDecibelValue(law.GetUnityPosition()), 0.0);
        // With unity 0.75 and range 6, position 2 * 0.75 - 1 = 0.5 must read -6 dB. With unity
        // 0.85 and range 3, position 0.7 must read -3 dB.
        EXPECT_NEAR(law.GetDecibelValue(2 * law.GetUnityPosition() - 1), -c.range, 1e-9) << "the range at 2u - 1";
        const double u = law.GetUnityPosition();
        // Below unity the gain follows (position / u) to the exponent, so the exponent is fixed by
        // the one point where position 2u - 1 gives -range dB. For u = 0.75 and range 6 it is
        // ln(0.5012) / ln(0.6667), about 1.70.
        EXPECT_NEAR(law.GetExponent(), std::log(std::pow(10.0, -c.range / 20)) / std::log((2 * u - 1) / u), 1e-12);
        // Both conversions must undo each other. With a range of 3 or 6 dB, -40 dB lies far below
        // the point at 2u - 1, so the round trip also covers the lower part of the travel.
        for (double db : {-40.0, -6.0, -0.5}) EXPECT_NEAR(law.GetDecibelValue(law.GetNormalizedValue(db)), db, 1e-9);
        for (double gain : {0.01, 0.5, 1.0}) EXPECT_NEAR(law.GetGain(law.GetPositionOfGain(gain)), gain, 1e-12);
    }
    // A requested unity of 0.3 is raised to the lower limit. Above 0.5 the term 2u - 1 stays
    // positive (0.02 at 0.51), which the logarithm in the exponent needs. The expected value is
    // widened from 0.51f because the double 0.51 is a different number and the comparison is
    // exact.
    EXPECT_EQ(FaderTranslator<double>(0.3, 1.0).GetUnityPosition(), static_cast<double>(0.51f)) << "unity kept in [0.51, 0.9]";
    // The strip shows gains on its scale: 0.5 is -6.0206 dB, silence and NaN its bottom.
    EXPECT_NEAR(MasterVolumeView::GainToFaderDb(0.5, -60, 0), -6.0206, 1e-4);
    // The logarithm of a zero gain is minus infinity, so the result has to be held at the scale's
    // minimum.
    EXPECT_EQ(MasterVolumeView::GainToFaderDb(0.0, -60, 0), -60.0);
    // NaN fails every ordered comparison, so a plain clamp would pass it through; it needs its own
    // way to the bottom.
    EXPECT_EQ(MasterVolumeView::GainToFaderDb(std::nan(""), -60, 0), -60.0);
    EXPECT_EQ(MasterVolumeView::GainToFaderDb(1.0, -60, 0), 0.0);
}

TEST(MasterStripLayout, MeterColumnsByChannelCount) {
    struct Case {
        int channels;
        std::vector<int> meters;
        int fader;
    } cases[] = {
        {1, {22}, 34},
        {2, {16, 28}, 40},
        {4, {47, 59, 71, 83}, 95},
        {6, {13, 18, 23, 28, 33, 38}, 45},
        {8, {8, 13, 18, 23, 28, 33, 38, 43}, 50},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.channels; ++i) EXPECT_EQ(MasterVolumeView::MeterColumnX(c.channels, i), c.meters[i]) << c.channels << " " << i;
        // Index -1 asks for the fader's column. Up to 4 channels it lies one 12-pixel meter step
        // after the last meter (28 + 12 = 40); from 6 channels on, where meters stand 5 pixels
        // apart, it lies 7 pixels after it (38 + 7 = 45).
        EXPECT_EQ(MasterVolumeView::MeterColumnX(c.channels, -1), c.fader) << c.channels;
        EXPECT_EQ(MasterVolumeView::PreferredWidthFor(c.channels), 90) << c.channels;
    }
    // 32 channels: 3-pixel meters every 5 pixels, the fader after them, all inside a wider strip.
    const int width = MasterVolumeView::PreferredWidthFor(32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(MasterVolumeView::MeterColumnX(32, i), 8 + 5 * i);
    EXPECT_EQ(MasterVolumeView::MeterColumnX(32, -1), 170);
    // The fader is 40 pixels wide and 10 more are kept to its right, so the strip must be at least
    // 220 wide. The last meter starts at 8 + 5 * 31 = 163 and the fader 7 pixels later, at 170.
    EXPECT_GE(width, 170 + 40 + 10);
    EXPECT_EQ(MasterVolumeView::ChannelCountForChannelType(3), 32);
    // A channel type with no known layout counts as 0 channels instead of falling back to some
    // default.
    EXPECT_EQ(MasterVolumeView::ChannelCountForChannelType(9), 0);
}

// A sequence, made current, whose master strip is shown in a window of its own.
struct MasterStrip : ::testing::Test {
    qorcore::loop::UILoop& loop = qorcore::loop::UILoop::Instance();
    InterfaceRef<TK::Project> project = TK::Project::Create(u"Strip", TK::ProjectSettings{});
    // Must stay declared after project, because members are initialised in declaration order and
    // this initialiser uses it.
    InterfaceRef<TK::Sequence> sequence = project->AddSequence(TK::SequenceLayout{u"Sequence 1"});
    ZAF::WindowImpl window;
    std::unique_ptr<MasterVolumeView> view;

    // The images and the current project are in place before the view is opened, and the window
    // exists before Open passes it on as the parent.
    void SetUp() override {
        loop.Reset();
        UsePanelImages();
        QV::SetProject(InterfaceRef<TK::IProject>(project));
        window.Create("strip", nullptr, ZAF::Rect::FromXYWH(0, 0, 90, 400), true, true);
        Open(400);
    }
    // Takes things down in reverse: the view is destroyed while its parent window still exists,
    // and the project is released after both.
    void TearDown() override {
        Close();
        window.Destroy();
        // The injected presses leave modifiers and buttons behind; the next test starts clean.
        qorui::utility::ResetInputState();
        QV::SetProject({});
        // Wait before clearing: a decode still running on a worker could otherwise finish after
        // the cache was emptied and reach into the next test.
        qorcore::threads::WorkerPool::Instance().WaitIdle();
        XW::DecodedAudioCache::Instance().Clear();
        loop.Reset();
    }
    // Builds the view on the sequence and its master track, then binds the sequence before
    // creating the window. Tests reach its messages through GetViewStation().
    void Open(int height) {
        view = std::make_unique<MasterVolumeView>(&window, InterfaceRef<TK::ISequence>(sequence), sequence->GetMasterTrack(),
                                                  qorcore::messaging::StationName{});
        view->SetSequence(InterfaceRef<TK::ISequence>(sequence));
        view->Create("MasterVolume", &window, ZAF::Rect::FromXYWH(0, 0, 90, height), true, true);
    }
    // Accepts a view that is missing or was never created, so TearDown can call it whatever state
    // the test left.
    void Close() {
        if (view && view->IsCreated()) view->Destroy();
        view.reset();
    }
    Fader& fader() { return view->GetFader(); }
    // The master volume is the first parameter of the first component in the master track's chain.
    // It is looked up on each call, so tests see the parameter the chain holds at that moment.
    InterfaceRef<TK::IComponentParam> Volume() const {
        const InterfaceRef<TK::IComponentOwner> master(sequence->GetMasterTrack());
        return master->GetComponentChain()->GetComponent(0)->GetParam(0);
    }
    // Edits a copy of the master's state and commits it through an action, the way an edit reaches
    // the model. A failed ASSERT_TRUE returns from this helper only; the calling test runs on.
    void SetMasterState(const std::function<void(TK::TrackState&)>& change) {
        TK::Track& master = sequence->GetMasterTrackObject();
        TK::TrackState state = master.GetState();
        change(state);
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::SetTrackStateAction::Create(InterfaceRef<TK::Track>(&master), state)));
    }
    std::size_t UndoCount() { return project->GetUndoJournal().GetUndoCount(); }
};

TEST_F(MasterStrip, FaderGesturesAndTheirBroadcasts) {
    struct Case {
        const char* name;
        float start;             // fader position before the press
        int press;               // y of the press; -1 on the thumb's middle
        ZAF::KeyModifiers mods;
        std::vector<int> moves;  // y of each move while the button is down
        std::function<float(const Fader&, float)> expected;
        int changes;             // value changes broadcast
    };
    // The expected position for gestures that end at 0 dB. It ignores the starting position and is
    // cast to float because the fader's position is a float.
    const auto zero = [](const Fader& f, float) { return static_cast<float>(f.GetTranslator()->GetZeroPosition()); };
    // The press broadcasts one value change, each move one more and the release none, so the moves
    // {100, 6} give 3. The fine drag of 10 pixels up from 0.5 ends at 0.5 * 1.001 = 0.5005. The
    // floor of 1e-5 matters for a drag that multiplies: from 0 no factor could raise the fader
    // again.
    const Case cases[] = {
        {"a press away from the thumb centres it there", 0.85f, 150, 0, {},
         [](const Fader& f, float) { return static_cast<float>(f.GetRuler()->GetValueFromPixel(150)); }, 1},
        {"Alt-click sets 0 dB exactly", 0.3f, -1, ZAF::kModifierAlt, {}, zero, 1},
        {"a drag back onto the 0 dB pixel lands on unity exactly", 0.85f, -1, 0, {100, 6}, zero, 3},
        {"Ctrl+Shift: 10 pixels up multiply by 1.001", 0.5f, -1, ZAF::kModifierControl | ZAF::kModifierShift, {-10},
         [](const Fader&, float p) { return p * 1.001f; }, 2},
        {"Ctrl: a long drag down stops at 1e-5", 0.02f, -1, ZAF::kModifierControl, {2000}, [](const Fader&, float) { return 1e-5f; },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fader().SetPosition(c.start);
        // Made after SetPosition, so that placing the thumb for the case is not counted among the
        // gesture's changes. Each case gets a recorder of its own.
        paneltest::Recorder<ZAF::ValueChangedMessage, Vantrel::FaderReleasedMessage> recorder(view->GetViewStation());
        const int x = 11;
        const int y = c.press < 0 ? fader().GetThumbOffset() : c.press;
        // Read back from the fader and not taken from c.start, so that expectations relative to
        // the start use the position the fader really holds.
        const float before = fader().GetPosition();
        ZAF::EventInjector::MouseDown(fader(), ZAF::Point{x, y}, ZAF::kMouseButtonLeft, c.mods);
        int last = y;
        for (int m : c.moves) {
            // Fine drags move relative to the press; normal ones go to the given y.
            last = (c.mods & ZAF::kModifierControl) ? y + m : m;
            ZAF::EventInjector::MouseMove(fader(), ZAF::Point{x, last}, c.mods);
        }
        // Checked while the button is still down: the press and moves alone must have produced the
        // position.
        EXPECT_FLOAT_EQ(fader().GetPosition(), c.expected(fader(), before));
        ZAF::EventInjector::MouseUp(fader(), ZAF::Point{x, last}, ZAF::kMouseButtonLeft, c.mods);
        const auto changes = std::count(recorder.got.begin(), recorder.got.end(), "ZAF::ValueChangedMessage");
        EXPECT_EQ(changes, c.changes);
        // The last entry is the release message, which also shows that no value change follows it.
        EXPECT_EQ(recorder.got.back(), "Vantrel::FaderReleasedMessage") << "every release is broadcast";
    }
}

TEST_F(MasterStrip, TheFaderWritesLinearGainAsOneUndoStepSavedAndReadBack) {
    // The same parameter seen in two ways: GetCurrentValue on the control reads the value in
    // effect during a drag, GetStaticValue the one committed to the model.
    const InterfaceRef<RL::IControl> control(Volume());
    EXPECT_EQ(fader().GetDecibelValue(), 0.0) << "a volume of 1.0 is 0 dB";
    const std::size_t steps = UndoCount();
    // A drag: the value applies at once, the model takes it at the release.
    fader().SetGain(-6.0);
    // SetGain moves the fader from code, so the test itself sends the message that a drag would
    // send. The id marks it as coming from the fader.
    ZAF::ValueChangedMessage changed;
    changed.id = MasterVolumeView::kFaderID;
    qorcore::messaging::BroadcastMessage(view->GetViewStation(), changed);
    EXPECT_NEAR(control->GetCurrentValue(), 0.5011872, 1e-6) << "-6 dB writes 10^(-0.3)";
    EXPECT_EQ(Volume()->GetStaticValue(), 1.0) << "the model waits for the release";
    qorcore::messaging::BroadcastMessage(view->GetViewStation(), Vantrel::FaderReleasedMessage{});
    EXPECT_NEAR(Volume()->GetStaticValue(), 0.5011872, 1e-6);
    EXPECT_EQ(UndoCount(), steps + 1) << "the whole drag is one step";
    modeltest::ExpectConsistent(project);

    const auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project));
    ASSERT_TRUE(text);
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadText(*text);
    ASSERT_TRUE(read.Ok());
    const InterfaceRef<TK::IComponentOwner> master(read.project->GetSequence(0)->GetMasterTrack());
    // Compares the whole parameter data, keyframes included, between the project read back and the
    // live one.
    EXPECT_EQ(QV::ParamDataOf(master->GetComponentChain()->GetComponent(0)->GetParam(0)), QV::ParamDataOf(Volume()));
    EXPECT_EQ(InterfaceRef<TK::IAudioTrack>(master)->GetChannelType(), TK::kChannelType_Stereo);

    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_EQ(Volume()->GetStaticValue(), 1.0);
    // Nothing here tells the view to refresh; it has to pick up the model's change by itself.
    EXPECT_EQ(fader().GetDecibelValue(), 0.0) << "the fader follows the undo";
    ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(project)));
    EXPECT_NEAR(fader().GetDecibelValue(), -6.0, 1e-4);
    modeltest::ExpectConsistent(project);
}

// The volume is stored as linear gain, where 1.0 is 0 dB. One case lies too high, one below zero,
// and channel type 9 is one that has no channel count.
TEST_F(MasterStrip, AFileWithAMasterOutsideItsRangeIsRefused) {
    const auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project));
    ASSERT_TRUE(text);
    struct Case {
        const char* key;
        nlohmann::json value;
    } cases[] = {{"volume", {{"value", 2.0}, {"keyframes", nlohmann::json::array()}}},
                 {"volume", {{"value", -0.5}, {"keyframes", nlohmann::json::array()}}},
                 {"channel_type", 9}};
    for (const Case& c : cases) {
        // Parsed afresh for each case, so that exactly one field is wrong at a time and an earlier
        // bad value cannot cause the refusal.
        nlohmann::json file = nlohmann::json::parse(*text);
        file["metadata"]["qv"]["sequence"]["master"][c.key] = c.value;
        const QV::ProjectFileResult read = QV::ProjectFileReader::ReadText(file.dump());
        EXPECT_FALSE(read.Ok()) << c.key << " " << c.value.dump();
        // Must hold before the next line, which dereferences the error.
        ASSERT_TRUE(read.error);
        EXPECT_NE(read.error->Message().find("master"), std::string::npos) << read.error->Message();
    }
}

TEST_F(MasterStrip, SilenceAndNaNPutTheFaderAtTheBottom) {
    // The pixel range ends at the lowest thumb position, so its second value is where silence
    // belongs.
    const int bottom = fader().GetRuler()->GetPixelRange().second;
    TK::ParamData data = QV::ParamDataOf(Volume());
    data.value = 0.0;
    ASSERT_TRUE(QV::CommitParamData(InterfaceRef<TK::ISequence>(sequence), Volume(), data));
    EXPECT_EQ(fader().GetThumbOffset(), bottom);
    EXPECT_TRUE(std::isfinite(fader().GetDecibelValue()));
    // Gives the NaN straight to the fader, whereas the step above came through the model as a
    // volume of 0.
    fader().SetGain(std::nan(""));
    EXPECT_EQ(fader().GetThumbOffset(), bottom);
}

// Keyframes at 0 s (gain 1.0) and 4 s (gain 0.25) make the volume vary, and both halves of the
// test look at 2 s, where no keyframe exists yet. Merely following must leave the count at 2; a
// drag must add one there.
TEST_F(MasterStrip, WithKeyframesTheDragGoesToAKeyframeAtThePlayheadAndFollowingAddsNone) {
    TK::ParamData data = QV::ParamDataOf(Volume());
    RL::Keyframe a, b;
    a.position = TickTime(0);
    a.value = 1.0;
    b.position = TickTime(4 * kSecond);
    b.value = 0.25;
    data.keyframes = {a, b};
    ASSERT_TRUE(QV::CommitParamData(InterfaceRef<TK::ISequence>(sequence), Volume(), data));
    const std::size_t steps = UndoCount();
    // Following the keyframes as the playhead moves: the fader moves, the model does not.
    view->UpdateFaderAtTime(TickTime(2 * kSecond));
    // Turns the fader's decibels back into linear gain and compares with the parameter's own value
    // at 2 s, so the test does not depend on how the keyframes are interpolated.
    EXPECT_NEAR(std::pow(10.0, fader().GetDecibelValue() / 20), Volume()->GetValueAt(TickTime(2 * kSecond)), 1e-5);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(Volume()->GetKeyframeCount(), 2u);

    // Puts the playhead at 2 s, which decides the time of the keyframe written at the release.
    QV::SequenceActions::SetSequencePlayerPosition(InterfaceRef<TK::ISequence>(sequence), TickTime(2 * kSecond));
    fader().SetGain(-20.0);
    ZAF::ValueChangedMessage changed;
    changed.id = MasterVolumeView::kFaderID;
    qorcore::messaging::BroadcastMessage(view->GetViewStation(), changed);
    qorcore::messaging::BroadcastMessage(view->GetViewStation(), Vantrel::FaderReleasedMessage{});
    EXPECT_EQ(UndoCount(), steps + 1);
    RL::Keyframe at;
    ASSERT_TRUE(Volume()->GetKeyframe(TickTime(2 * kSecond), at));
    // -20 dB is 10^(-20/20) = 0.1 in linear gain.
    EXPECT_NEAR(at.value, 0.1, 1e-6);
    // While keyframes exist the drag goes into them and the static value keeps its 1.0.
    EXPECT_EQ(Volume()->GetStaticValue(), 1.0);
    modeltest::ExpectConsistent(project);
}

TEST_F(MasterStrip, LockingTheMasterTrackDisablesTheFader) {
    SetMasterState([](TK::TrackState& s) { s.locked = true; });
    EXPECT_FALSE(fader().IsWindowEnabled());
    paneltest::Recorder<ZAF::ValueChangedMessage> recorder(view->GetViewStation());
    // The gesture test shows that a press at y 150 changes an enabled fader, so an empty recorder
    // here is due to the lock.
    ZAF::EventInjector::MouseDown(fader(), ZAF::Point{11, 150});
    ZAF::EventInjector::MouseUp(fader(), ZAF::Point{11, 150});
    EXPECT_TRUE(recorder.got.empty()) << "a locked fader takes no press";
    SetMasterState([](TK::TrackState& s) { s.locked = false; });
    EXPECT_TRUE(fader().IsWindowEnabled());
}

TEST_F(MasterStrip, HeightsLayTheMetersOutOrHideThem) {
    struct Case {
        int height;
        bool shown;
        int meterHeight, y;
    } cases[] = {{300, true, 183, 79}, {400, true, 245, 98}, {130, true, 13, 79}, {129, false, 0, 0}, {60, false, 0, 0}};
    // At 130 and 300 the meters start at y 79 and leave 38 pixels below them: 130 - 79 - 13 and
    // 300 - 79 - 183. At 400 they start lower, at 98, and leave 57. One pixel less than 130 hides
    // meters and fader together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        view->SetBounds(ZAF::Rect::FromXYWH(0, 0, 90, c.height));
        // The meters are hidden, not removed, so both are present at every height. Without this
        // check an empty list would let the loop below pass unnoticed.
        ASSERT_EQ(view->GetMeters().size(), 2u);
        for (const auto& meter : view->GetMeters()) {
            EXPECT_EQ(meter->IsVisible(), c.shown);
            if (c.shown) {
                EXPECT_EQ(meter->GetBounds().Height(), c.meterHeight);
                EXPECT_EQ(meter->GetBounds().top, c.y);
                EXPECT_EQ(meter->GetBounds().Width(), 9);
            }
        }
        EXPECT_EQ(fader().IsVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(fader().GetBounds(), ZAF::Rect::FromXYWH(40, c.y, 40, c.meterHeight)) << "cut to the strip";
        }
    }
}

TEST_F(MasterStrip, RebindingToAnotherLayoutReplacesTheMeters) {
    SetMasterState([](TK::TrackState& s) { s.channelType = TK::kChannelType_ThirtyTwo; });
    // Binding the same sequence again makes the view read the new channel type and build its
    // meters anew.
    view->SetSequence(InterfaceRef<TK::ISequence>(sequence));
    view->SetBounds(ZAF::Rect::FromXYWH(0, 0, view->GetPreferredWidth(), 400));
    ASSERT_EQ(view->GetMeters().size(), 32u);
    for (const auto& meter : view->GetMeters()) {
        EXPECT_EQ(meter->GetBounds().Width(), 3);
        // The last of the 32 meters starts at 163 and ends at 166, short of the fader at 170.
        EXPECT_LE(meter->GetBounds().right, fader().GetBounds().left);
    }
    EXPECT_LE(fader().GetBounds().right, view->GetPreferredWidth());
    SetMasterState([](TK::TrackState& s) { s.channelType = TK::kChannelType_Mono; });
    view->SetSequence(InterfaceRef<TK::ISequence>(sequence));
    // Going down from 32 to 1 shows that the old meters are dropped and not merely added to.
    EXPECT_EQ(view->GetMeters().size(), 1u);
}

TEST(VUMeterInterpolator, SquareRootOfTheLevelOverThePixels) {
    Vantrel::MasterVUMeterInterpolator i;
    // The larger pixel comes first. A level maps to 1 + sqrt(level) * (123 - 1), so 0.25 gives 1 +
    // 0.5 * 122 = 62.
    i.SetPixelRange(123, 1);
    EXPECT_EQ(i.LevelToPixel(0.25f), 62);
    EXPECT_EQ(i.LevelToPixel(1.0f), 123);
    EXPECT_EQ(i.LevelToPixel(0.0f), 1);
    EXPECT_EQ(i.LevelToPixel(std::nanf("")), 1) << "a NaN level reads as 0";
    EXPECT_EQ(i.ClampLevel(7.0f), 1.0f);
}

// A bar height per level: a thousandth of the level.
struct ThousandthsInterpolator : Vantrel::VUMeterInterpolator {
    // Rounds because level * 1000 can come out just under a whole number in float, and truncating
    // 70.99 would make a bar of 70 where the test means 71.
    std::int32_t LevelToPixel(float level) const override { return static_cast<std::int32_t>(std::lround(level * 1000)); }
    float ClampLevel(float level) const override { return std::isnan(level) ? 0.0f : level; }
    // Ignores the range, so the bar height depends on the level alone and not on the meter's size.
    void SetPixelRange(std::uint32_t, std::uint32_t) override {}
};

struct MeterDrawing : ::testing::Test {
    ZAF::WindowImpl window;
    ThousandthsInterpolator interpolator;
    // Declared after window and interpolator because it is given pointers to both; members are
    // destroyed in reverse order, so the meter goes first.
    VUMeter meter{&window};
    void SetUp() override {
        UsePanelImages();
        window.Create("meters", nullptr, ZAF::Rect::FromXYWH(0, 0, 20, 100), true, true);
        VUMeter::Description d;
        d.parent = &window;
        d.rect = ZAF::Rect::FromXYWH(0, 0, 9, 100);
        d.clipImage = "E_AMClipLight.png";
        d.interpolator = &interpolator;
        d.showImages = true;
        // The recorder in the clip light test listens on this same station name.
        d.station = "test.meter";
        meter.Create(d);
    }
    void TearDown() override {
        window.Destroy();
        qorui::utility::ResetInputState();
    }
    // Updates the window first so that a pending repaint is done before the pixel is read. Column
    // 4 is the middle of the 9-pixel meter.
    ZAF::Color At(int y) {
        window.Update();
        return meter.GetDC().GetPixel(ZAF::Point{4, y});
    }
};

TEST_F(MeterDrawing, ZoneGradientsByBarHeight) {
    // b = bar - 1: 70 is solid green.
    meter.SetLevels(0.071f, 0.0f, false);
    // The meter is 100 high, so a bar with b = 70 begins at about y = 100 - 70 = 30: row 30 is lit
    // and row 28 is not.
    EXPECT_EQ(At(98), VUMeter::kGreen);
    EXPECT_EQ(At(30), VUMeter::kGreen);
    EXPECT_NE(At(28), VUMeter::kGreen) << "above the bar";
    // 80: one gradient, yellow at the top to green at the bottom.
    meter.SetLevels(0.081f, 0.0f, false);
    // With b = 80 the bar begins at y = 20, so rows 20 and 98 sample its two ends. The checks at y
    // 60 want a red value strictly between them.
    const ZAF::Color top = At(20), bottom = At(98);
    EXPECT_GT(top.r, 230);
    EXPECT_LT(bottom.r, 120);
    EXPECT_GT(At(60).r, bottom.r);
    EXPECT_LT(At(60).r, top.r);
    // 99: a red segment of one pixel at the top, then orange.
    meter.SetLevels(0.1f, 0.0f, false);
    // With b = 99 the bar begins at y = 1, which is the single red row; y 3 already lies in the
    // orange below.
    EXPECT_EQ(At(1).r, 255);
    EXPECT_LT(At(1).g, 110);
    EXPECT_GT(At(3).g, 140);
    EXPECT_GT(At(3).r, 250);
}

TEST_F(MeterDrawing, BarsOfTwoPixelsOrLessAreNotDrawn) {
    // Read before any level is set, so it is the meter's empty colour.
    const ZAF::Color empty = At(97);
    meter.SetLevels(0.003f, 0.0f, false);  // bar 3, b 2
    EXPECT_EQ(At(97), empty);
    meter.SetLevels(0.004f, 0.0f, false);  // b 3
    // A bar with b = 3 begins at y = 97, so this row is its topmost one.
    EXPECT_EQ(At(97), VUMeter::kGreen);
}

TEST_F(MeterDrawing, AClickOnTheLitClipLightClearsIt) {
    paneltest::Recorder<Vantrel::VUMeterClipClearedMessage> recorder("test.meter");
    ZAF::EventInjector::MouseDown(meter, ZAF::Point{2, 2});
    EXPECT_TRUE(recorder.got.empty()) << "an unlit light takes no click";
    meter.SetLevels(0.5f, 0.5f, true);
    // Drawn red, its brightness fitted to the theme.
    EXPECT_GT(At(2).r, 100);
    EXPECT_LT(At(2).g, 50);
    // The click outside comes before the one inside, because the inside click puts the light out
    // and would leave nothing to test.
    ZAF::EventInjector::MouseDown(meter, ZAF::Point{2, 30});
    EXPECT_TRUE(recorder.got.empty()) << "a click outside the light";
    ZAF::EventInjector::MouseDown(meter, ZAF::Point{2, 2});
    EXPECT_EQ(recorder.got.size(), 1u);
    // The meter puts its own light out on the click; no listener has to answer the message first.
    EXPECT_FALSE(meter.IsClipLit());
}

using testsupport::WriteWav;

// The strip over a sequence whose first audio track plays a generated file from 0.
struct MetersFromAudio : MasterStrip {
    testsupport::ScratchFile file{"meter.wav"};
    InterfaceRef<TK::ClipTrackItem> clip;
    InterfaceRef<YM::IPlayer> engine;

    void PlaceFile(const std::function<double(std::uint32_t)>& sample) {
        // 96000 samples at 48000 per second make two seconds, the same length as audioDuration and
        // the clip's timing below.
        WriteWav(file, 96000, sample);
        TK::MasterClipInfo info;
        info.name = u"tone";
        info.mediaPath = file.Path();
        info.hasAudio = true;
        info.audioDuration = TickTime(2 * kSecond);
        auto media = TK::MasterClip::Create(info);
        project->AddMasterClip(media);
        clip = TK::ClipTrackItem::Create(media, TK::kMediaType_Audio, TK::ClipTiming{TickTime(0), TickTime(2 * kSecond), TickTime(0), TickTime(2 * kSecond)});
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(sequence->GetTrackObject(TK::kMediaType_Audio, 0)), clip)));
        engine = YM::PlaybackEngine::ForObject(InterfaceRef<qorcore::classref::Unknown>(sequence));
    }
    // Plays for ms on the test clock once the file is decoded.
    void Play(std::uint32_t ms) {
        InterfaceRef<TK::IAudioMeter> meter = InterfaceRef<TK::IAudioTrack>(sequence->GetMasterTrack())->GetAudioMeter();
        // Turned off first so that turning it on is a real change even if the meter was already
        // running.
        meter->SetMeterOn(false);
        meter->SetMeterOn(true);  // asks for the blocks at the playhead
        // Blocks that are not decoded yet play as silence, so the decoding must finish, and its
        // results be handled by the loop, before playback starts. Only then does Advance move the
        // clock by ms.
        qorcore::threads::WorkerPool::Instance().WaitIdle();
        loop.RunPending();
        engine->Play();
        loop.RunPending();
        loop.Advance(ms);
    }
    TK::IAudioMeter& Meter() { return *InterfaceRef<TK::IAudioTrack>(sequence->GetMasterTrack())->GetAudioMeter(); }
    // The factor is 10 and not 20 because the meter's peak and level are squares of the amplitude:
    // 0.2512 is about -6 dB.
    static double Db(double power) { return 10.0 * std::log10(power); }
};

// The amplitude is 0.5012, its square 0.2512 and the mean square of the sine 0.1256, or -9 dB. In
// a strip 400 high the meters are 245 tall, which leaves 244 pixels over the zero, so the bar
// stands near 1 + 0.354 * 244, about 87.
TEST_F(MetersFromAudio, AToneAtMinus6DbfsReadsAsItsLevelAndPeak) {
    const double amplitude = std::pow(10.0, -6.0 / 20.0);
    PlaceFile([&](std::uint32_t i) { return amplitude * std::sin(2 * std::numbers::pi * 1000.0 * i / 48000.0); });
    Play(200);
    ASSERT_EQ(Meter().GetChannelCount(), 2u);
    for (std::uint32_t c = 0; c < 2; ++c) {
        EXPECT_NEAR(Db(Meter().GetPeakValue(c)), -6.0, 0.5) << "the peak square of a -6 dBFS tone";
        EXPECT_NEAR(Db(Meter().GetLevelValue(c)), -6.0 - 3.0103, 0.5) << "its mean square, 3 dB below";
        EXPECT_LT(Meter().GetClipValue(c), 1.0f);
    }
    // sqrt(0.125) of the 244 pixels above the meter's zero.
    EXPECT_NEAR(view->GetMeters()[0]->GetLevelPixel(), 88u, 1u) << "the view's meter shows it";
    // The master volume scales what is heard.
    fader().SetGain(-6.0);
    // No release follows, so this also shows that a drag is heard before the model takes the
    // value.
    ZAF::ValueChangedMessage changed;
    changed.id = MasterVolumeView::kFaderID;
    qorcore::messaging::BroadcastMessage(view->GetViewStation(), changed);
    // Gives the meter time to measure audio played after the change; the reading then falls from
    // -6 to -12 dB.
    loop.Advance(100);
    EXPECT_NEAR(Db(Meter().GetPeakValue(0)), -12.0, 0.5);
}

TEST_F(MetersFromAudio, AMutedTrackIsSilent) {
    PlaceFile([](std::uint32_t i) { return 0.5 * std::sin(2 * std::numbers::pi * 1000.0 * i / 48000.0); });
    TK::Track& track = *sequence->GetTrackObject(TK::kMediaType_Audio, 0);
    TK::TrackState state = track.GetState();
    state.muted = true;
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetTrackStateAction::Create(InterfaceRef<TK::Track>(&track), state)));
    Play(200);
    // Compared exactly: a muted track must add nothing at all, not merely very little.
    EXPECT_EQ(Meter().GetLevelValue(0), 0.0f);
    EXPECT_EQ(Meter().GetPeakValue(1), 0.0f);
}

TEST_F(MetersFromAudio, AClippingFileLightsTheClipLightUntilAClickClearsIt) {
    // A full-scale square wave raised by 6 dB on its track passes full scale.
    PlaceFile([](std::uint32_t i) { return (i / 24) % 2 ? 1.0 : -1.0; });
    // The wave changes sign every 24 samples, which is 1000 Hz at 48000. At +6 dB its amplitude of
    // 1.0 becomes about 1.995.
    TK::Track& track = *sequence->GetTrackObject(TK::kMediaType_Audio, 0);
    TK::TrackState state = track.GetState();
    state.fader.value = 6.0;
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetTrackStateAction::Create(InterfaceRef<TK::Track>(&track), state)));
    Play(200);
    VUMeter& meter = *view->GetMeters()[0];
    EXPECT_GT(Meter().GetClipValue(0), 1.0f);
    EXPECT_TRUE(meter.IsClipLit());
    // Stopped, the meter reads silence and the light stays until clicked.
    engine->Stop();
    // Lets the clock run on after the stop so that the meter can fall to silence, which shows that
    // the light does not depend on the current level.
    loop.Advance(200);
    EXPECT_EQ(Meter().GetLevelValue(0), 0.0f);
    EXPECT_TRUE(meter.IsClipLit());
    // The click lands on the drawn meter, but the clip value is also held by the audio meter, so
    // both are checked afterwards.
    ZAF::EventInjector::MouseDown(meter, ZAF::Point{2, 2});
    EXPECT_FALSE(meter.IsClipLit());
    EXPECT_EQ(Meter().GetClipValue(0), 0.0f) << "the hold is reset in the back end too";
}

TEST(DecodedAudioCache, StaysWithinItsBudget) {
    qorcore::loop::UILoop::Instance().Reset();
    testsupport::ScratchFile a{"a.wav"}, b{"b.wav"};
    WriteWav(a, 200000, [](std::uint32_t i) { return (i % 100) / 200.0; });
    WriteWav(b, 200000, [](std::uint32_t i) { return (i % 50) / 100.0; });
    XW::DecodedAudioCache& cache = XW::DecodedAudioCache::Instance();
    cache.Clear();
    // The cache is one instance shared by the whole test program, so its budget is remembered here
    // and put back at the end.
    const std::size_t budget = cache.GetBudgetBytes();
    cache.SetBudgetBytes(400000);
    EXPECT_EQ(cache.FindBlock(a, 0), nullptr) << "not decoded yet: silence, and decoding starts";
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    // Takes in the blocks the workers have finished. It follows the wait, so the block asked for
    // above is there for the next lookup.
    cache.TakeArrivals();
    const auto block = cache.FindBlock(a, 0);
    ASSERT_NE(block, nullptr);
    // The file repeats a ramp of 100 samples, so sample 10 is 10 / 200 = 0.05.
    EXPECT_NEAR(block->Channel(0)[10], 10 / 200.0f, 1e-4);
    // Called only to start decoding the second file near its block 3; the result is ignored
    // because the block cannot be there yet.
    cache.FindBlock(b, 3);
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    cache.TakeArrivals();
    EXPECT_LE(cache.GetBytesUsed(), 400000u);
    EXPECT_NE(cache.FindBlock(b, 3), nullptr) << "the newest blocks stay";
    cache.SetBudgetBytes(budget);
    cache.Clear();
    qorcore::loop::UILoop::Instance().Reset();
}

}  // namespace
