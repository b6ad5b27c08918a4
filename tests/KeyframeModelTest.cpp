// The parameter model: curves through keyframes, direction handles, the clip time transform,
// speed parameters, keyframe edits as undo steps and the selection's clean-up.
#include <gtest/gtest.h>
#include <cmath>
#include "ModelTestSupport.h"
#include "QV/KeyframeSegments.h"
#include "QV/KeyframeSelection.h"
#include "QV/KeyframeUtilities.h"
#include "RL/KeyframeCurve.h"
#include "TK/ParamMessages.h"
#include "TK/SetClipTimingAction.h"
#include "qorcore/messaging/Messaging.h"

namespace {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::TickTime;

// Linear on both sides unless told otherwise. The speed and influence fields keep their defaults.
RL::Keyframe Key(double seconds, double value, std::int32_t in = RL::kInterpolation_Linear, std::int32_t out = RL::kInterpolation_Linear) {
    RL::Keyframe k;
    k.position = Sec(seconds);
    k.value = value;
    k.inCode = in;
    k.outCode = out;
    return k;
}

// The speeds are in value per second. The influence is the share of the span to the neighbouring
// keyframe that the handle reaches over, here the same on both sides.
RL::Keyframe Bezier(double seconds, double value, double inSpeed, double outSpeed, double influence = 1.0 / 3.0) {
    RL::Keyframe k = Key(seconds, value, RL::kInterpolation_Bezier, RL::kInterpolation_Bezier);
    k.easeInSpeed = inSpeed;
    k.easeOutSpeed = outSpeed;
    k.easeInInfluence = k.easeOutInfluence = influence;
    return k;
}

// A range rather than one value, so a row can state either an exact result, with low equal to
// high, or only on which side of the straight line the curve runs.
struct CurveCase {
    const char* name;
    std::vector<RL::Keyframe> keys;
    double at;
    double low, high;  // the value lies in [low, high]
};

// The bounds are chosen so that a plain straight line fails the easing rows. At 0.5s the line from
// 0 to 100 over 2s gives 25, so an upper bound of 24 proves the slow start. In the auto row the
// line gives 50, so a lower bound of 50.5 proves the bulge.
TEST(KeyframeCurve, ValuesOfEachInterpolation) {
    const double e = 1e-9;
    const CurveCase cases[] = {
        {"no keyframes: the static value", {}, 1.0, 7.0, 7.0},
        {"before the first", {Key(1, 10), Key(2, 20)}, 0.0, 10.0, 10.0},
        {"after the last", {Key(1, 10), Key(2, 20)}, 5.0, 20.0, 20.0},
        {"linear halfway", {Key(0, 0), Key(2, 100)}, 1.0, 50.0 - e, 50.0 + e},
        {"hold keeps the value until the next keyframe", {Key(0, 0, 1, 0), Key(2, 100)}, 1.99, 0.0, 0.0},
        {"at a keyframe exactly", {Key(0, 0, 1, 0), Key(2, 100)}, 2.0, 100.0, 100.0},
        {"Bezier ease out and in: symmetric", {Bezier(0, 0, 0, 0), Bezier(2, 100, 0, 0)}, 1.0, 50.0 - 1e-6, 50.0 + 1e-6},
        {"Bezier ease: slower than linear at the start", {Bezier(0, 0, 0, 0), Bezier(2, 100, 0, 0)}, 0.5, 1.0, 24.0},
        {"Bezier at the line's own speed is the line", {Bezier(0, 0, 50, 50), Bezier(2, 100, 50, 50)}, 0.5, 25.0 - 1e-6, 25.0 + 1e-6},
        {"continuous: one speed on both sides",
         {Key(0, 0), [] { RL::Keyframe k = Bezier(1, 50, 50, 50); k.inCode = k.outCode = 3; return k; }(), Key(2, 100)},
         0.5, 25.0 - 1e-6, 25.0 + 1e-6},
        {"auto: a peak is flat, so the curve bulges above the line",
         {Key(0, 0), Key(1, 100, RL::kInterpolation_AutoBezier, RL::kInterpolation_AutoBezier), Key(2, 0)}, 0.5, 50.5, 100.0},
    };
    for (const CurveCase& c : cases) {
        // The 7.0 is the static value, which may show only when there are no keyframes. Outside
        // the keyframes the nearest one's value holds instead.
        const double v = RL::KeyframeCurve(c.keys).ValueAt(Sec(c.at), 7.0);
        EXPECT_GE(v, c.low) << c.name;
        EXPECT_LE(v, c.high) << c.name;
    }
}

// A handle's time is influence times span, and its value follows from the speed over that time.
// The first out handle reaches 0.5 x 2s = 1s and rises at 30/s from 10 to 40. The second
// keyframe's in handle reaches back 0.25 x 2s = 0.5s, to 1.5s, where the value is 0 - (-4 x 0.5) =
// 2.
TEST(KeyframeCurve, HandlesLieAtInfluenceTimesSpanWithTheSpeedsValue) {
    std::vector<RL::Keyframe> keys = {Bezier(0, 10, 0, 30, 0.5), Bezier(2, 0, -4, 0, 0.25), Key(4, 0)};
    // Makes the middle keyframe mixed, Bezier on its way in and linear on its way out, so each
    // side must be read by its own code.
    keys[1].outCode = RL::kInterpolation_Linear;
    const RL::KeyframeCurve curve(keys);
    TickTime t;
    double v = 0.0;
    ASSERT_TRUE(curve.OutHandle(0, t, v));
    EXPECT_EQ(t, Sec(1));
    EXPECT_DOUBLE_EQ(v, 40.0);
    ASSERT_TRUE(curve.InHandle(1, t, v));
    EXPECT_EQ(t, Sec(1.5));
    EXPECT_DOUBLE_EQ(v, 2.0) << "v - speed x 0.5 s";
    EXPECT_FALSE(curve.InHandle(0, t, v)) << "no neighbour before the first";
    // The last keyframe has no span after it.
    EXPECT_FALSE(curve.OutHandle(2, t, v));
    // A linear side's handle lies on the straight line at a third.
    ASSERT_TRUE(curve.OutHandle(1, t, v));
    // Worked out in whole ticks, because a third of the 2s span must match the curve's own
    // rounding exactly.
    EXPECT_EQ(t, Sec(2) + TickTime(Sec(2).GetTicks() / 3));
    EXPECT_NEAR(v, 0.0, 1e-9);
    // The curve passes the handles' direction: just after the first keyframe it rises at 30/s.
    EXPECT_NEAR(curve.SlopeAt(Sec(0), true, 0.0), 30.0, 0.05);
}

// The offset is counted from the clip's start and the parameter time in the media, so the two
// agree only through the clip's in point, speed and direction.
struct TransformCase {
    const char* name;
    double speed;
    bool reversed;
    double offset;  // seconds after the clip's start
    double param;   // parameter (media) seconds
};

// The clip covers [10,14) in the sequence and plays media from 5s, so at normal speed parameter
// times run from 5s to 9s. The base fixture is constructed before the members, which is why Place
// can be called in an initialiser.
struct ParamModelTest : modeltest::ModelFixture, testing::Test {
    InterfaceRef<TK::ClipTrackItem> clip = Place(TK::kMediaType_Video, 0, Sec(10), Sec(14), Sec(5));
    // Gives the first parameter of the component with this match name, or an empty reference if
    // the chain has none.
    InterfaceRef<TK::IComponentParam> Param(const char16_t* match) {
        InterfaceRef<TK::IComponentChain> chain = clip->GetComponentChain();
        for (std::size_t i = 0; i < chain->GetComponentCount(); ++i)
            if (chain->GetComponent(i)->GetMatchName() == match) return chain->GetComponent(i)->GetParam(0);
        return {};
    }
    // Starts from the parameter's present data and replaces only the keyframes, so whatever else
    // the data holds is committed unchanged.
    bool Commit(const InterfaceRef<TK::IComponentParam>& p, const std::vector<RL::Keyframe>& keys) {
        TK::ParamData d = QV::ParamDataOf(p);
        d.keyframes = keys;
        return QV::CommitParamData(InterfaceRef<TK::ISequence>(sequence), p, d);
    }
};

// Forward play gives in point + offset x speed: 5 + 1 x 2 = 7. Reversed play counts down from the
// out point: 9 - 1 = 8 at speed 1, and 13 - 0.5 x 2 = 12 at speed 2.
TEST_F(ParamModelTest, TimeTransformMapsBothWays) {
    const TransformCase cases[] = {
        {"speed 1", 1.0, false, 2.0, 7.0},
        {"speed 2", 2.0, false, 1.0, 7.0},
        {"reversed: from the out point back", 1.0, true, 1.0, 8.0},
        {"reversed at speed 2", 2.0, true, 0.5, 12.0},
    };
    for (const TransformCase& c : cases) {
        // Carries over the timing of the case before. That is harmless because the in point never
        // changes and the speed, direction and out point are all set anew.
        TK::ClipTiming timing = clip->GetTiming();
        timing.speed = c.speed;
        timing.reversed = c.reversed;
        // The out point has to agree with the speed, since reversed play is measured from it. The
        // clip's 4s at speed 2 use 8s of media, so it lies at 13s.
        timing.outPoint = timing.inPoint + TickTime(static_cast<std::int64_t>((timing.end - timing.start).GetTicks() * c.speed));
        clip->SetMediaTiming(timing);
        const InterfaceRef<RL::ITimeTransform> transform{InterfaceRef<TK::IClip>(clip)};
        ASSERT_TRUE(transform) << c.name;
        EXPECT_EQ(transform->ForwardMap(Sec(c.offset), true), Sec(c.param)) << c.name;
        // The way back yields an offset from the clip's start, not a sequence time. A caller who
        // wants sequence time must add the start.
        EXPECT_EQ(transform->ReverseMap(Sec(c.param), false), Sec(c.offset)) << c.name;
    }
}

TEST_F(ParamModelTest, ChainsAndTheirParameters) {
    const InterfaceRef<TK::IComponentParam> opacity = Param(u"Opacity");
    ASSERT_TRUE(opacity);
    EXPECT_EQ(opacity->GetValueKind(), TK::kParamKind_Double);
    EXPECT_EQ(opacity->GetMaximum(), 100.0);
    EXPECT_TRUE(opacity->IsTimeVarying());
    // Edits and listeners reach a parameter through separate look-ups, so looking it up twice must
    // give the same object.
    EXPECT_TRUE(Param(u"Opacity") == opacity) << "one object per parameter";
    EXPECT_EQ(Param(u"TimeRemapping")->GetValueKind(), TK::kParamKind_TimeRemapping);
    auto audio = Place(TK::kMediaType_Audio, 0, Sec(0), Sec(2));
    const auto chain = audio->GetComponentChain();
    ASSERT_EQ(chain->GetComponentCount(), 1u);
    EXPECT_EQ(chain->GetComponent(0)->GetMatchName(), u"Volume");
    // A track owns a component chain too, reached through the same interface as a clip's.
    const InterfaceRef<TK::IComponentOwner> track(InterfaceRef<TK::ITrack>(&Track(TK::kMediaType_Audio, 0)));
    EXPECT_EQ(track->GetComponentChain()->GetComponent(0)->GetMatchName(), u"AudioFader");
    // Values are kept in range; a parameter outlives its clip with its last data.
    ASSERT_TRUE(Commit(opacity, {Key(1, 140), Key(2, -5)}));
    // 140 is cut to the maximum of 100, and below, -5 is raised to 0.
    EXPECT_EQ(opacity->GetValueAt(Sec(1)), 100.0);
    EXPECT_EQ(opacity->GetValueAt(Sec(2)), 0.0);
}

// The keyframes of this parameter hold media seconds against clip time, so the speed is the slope
// between them. From 5s to 6s the value falls from 5.5 to 4.5, which is a speed of -1.
TEST_F(ParamModelTest, SpeedIsTheRateOfMediaSecondsFreezeReverseAndRamp) {
    const InterfaceRef<TK::IComponentParam> speed = Param(u"TimeRemapping");
    // Marks a keyframe that is not half of a ramp. The two ends of the ramp get their own kinds
    // below.
    auto plain = [](double s, double v) {
        RL::Keyframe k = Key(s, v);
        k.kind = RL::kSpeedKeyframe_Plain;
        return k;
    };
    RL::Keyframe freeze = plain(1, 1);
    // The freeze is set on the way out of the keyframe at 1s and lasts until the next one at 2s,
    // which holds the same media time of 1s.
    freeze.outCode = RL::kInterpolation_FreezeStart;
    RL::Keyframe rampStart = plain(3, 2);
    rampStart.outCode = RL::kInterpolation_RampStart;
    rampStart.kind = RL::kSpeedKeyframe_FirstHalf;
    // During the ramp's one second the media moves on from 2s to 3.5s. Those 1.5s are the mean of
    // 1x and 2x, so the speed can start and end at the rates of the stretches beside it.
    RL::Keyframe rampEnd = plain(4, 3.5);
    rampEnd.inCode = RL::kInterpolation_RampEnd;
    rampEnd.kind = RL::kSpeedKeyframe_SecondHalf;
    // 0-1 s normal, 1-2 s frozen, 2-3 s normal, a ramp from 1x to 2x, 4-5 s at 2x, then back.
    ASSERT_TRUE(Commit(speed, {plain(0, 0), freeze, plain(2, 1), rampStart, rampEnd, plain(5, 5.5), plain(6, 4.5)}));
    struct { double at, speed; } cases[] = {{0.5, 1.0}, {1.5, 0.0}, {2.5, 1.0}, {3.0, 1.0}, {4.5, 2.0}, {5.5, -1.0}};
    for (const auto& c : cases) EXPECT_NEAR(QV::GetVelocityAt(speed, Sec(c.at), 1.0), c.speed, 1e-3) << c.at;
    // The ramp eases: between its ends the speed lies strictly between them.
    const double mid = QV::GetVelocityAt(speed, Sec(3.5), 1.0);
    EXPECT_GT(mid, 1.0);
    EXPECT_LT(mid, 2.0);
    // The minimum is the reversed stretch at -1, not the freeze at 0: velocities are compared with
    // their sign.
    EXPECT_NEAR(QV::GetMinimumVelocity(speed, Sec(0), Sec(6), Sec(0.05), 1.0), -1.0, 1e-3);
    EXPECT_NEAR(QV::GetMaximumVelocity(speed, Sec(0), Sec(6), Sec(0.05), 1.0), 2.0, 1e-3);
}

// Follows one parameter through adding, undoing and moving keyframes, with a selection that must
// keep up. The order matters: keyframes are added at 6s, 255 ticks later and at 7s, one step each,
// so a single undo takes away just the one at 7s.
TEST_F(ParamModelTest, KeyframeEditsAreUndoStepsAndTheSelectionIsCleanedUp) {
    const InterfaceRef<TK::IComponentParam> opacity = Param(u"Opacity");
    const InterfaceRef<TK::ISequence> seq(sequence);
    QV::KeyframeUtilities utilities(seq, {}, opacity);
    ASSERT_TRUE(utilities.AddInterpolatedKeyframe(Sec(6)));
    EXPECT_FALSE(utilities.AddInterpolatedKeyframe(Sec(6) + TickTime(254))) << "within 254 ticks of one";
    ASSERT_TRUE(utilities.AddInterpolatedKeyframe(Sec(6) + TickTime(255)));
    // 508 ticks after 6s is 253 ticks from the second keyframe and 508 from the first, so only the
    // second is within the tolerance. The next line asks from 255 ticks before 6s, one tick too
    // far.
    EXPECT_EQ(opacity->FindNearestKeyframe(Sec(6) + TickTime(508), TickTime(254)), Sec(6) + TickTime(255));
    EXPECT_EQ(opacity->FindNearestKeyframe(Sec(6) - TickTime(255), TickTime(254)), kTime_Invalid);
    ASSERT_TRUE(utilities.AddInterpolatedKeyframe(Sec(7)));
    // The refused attempt at 254 ticks left nothing behind.
    EXPECT_EQ(opacity->GetKeyframeCount(), 3u);
    EXPECT_EQ(opacity->GetPreviousKeyframe(Sec(7)), Sec(6) + TickTime(255)) << "strictly before";
    EXPECT_EQ(opacity->GetNextKeyframe(Sec(7)), kTime_Invalid);

    // The selection listens as the controller does: a message of the parameter cleans it.
    auto selection = TK::KeyframeSelectionFactory::CreateSelection(opacity);
    selection->Add(Sec(6));
    selection->Add(Sec(7));
    // Holds the same selection object as the test, so the clean-up done on a message shows in the
    // checks below.
    struct Cleaner : qorcore::messaging::Listener {
        InterfaceRef<TK::IKeyframeSelection> selection;
        int messages = 0;
        void ReceiveMessage(const qorcore::messaging::Message& m) override {
            if (const auto* p = qorcore::messaging::MessageCast<TK::ParamChangedMessage>(m)) {
                ++messages;
                QV::KeyframeSelection::CleanUpSelection(p->param, selection);
            }
        }
    } cleaner;
    cleaner.selection = selection;
    const auto station = InterfaceRef<TK::INotification>(opacity)->GetStationName();
    // Registered only after the keyframes were added, so the count below covers the undo alone.
    qorcore::messaging::AddListener(station, &cleaner);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_EQ(cleaner.messages, 1);
    EXPECT_EQ(selection->GetTimes(), std::vector<TickTime>{Sec(6)}) << "the undone keyframe is no longer selected";

    // A move of the selection is one step, and the selection follows its keyframes.
    QV::KeyframeSelection move(seq, selection);
    InterfaceRef<TK::IComponentParam> feedback;
    TickTime anchor;
    // The keyframe at 6s is asked to move by -10s within the bounds of 5s to 9s, so it stops at
    // 5s. Its value goes from 100 to 70. The result appears in a separate feedback parameter.
    ASSERT_TRUE(move.QueryMoveParamSelection(Sec(6), Sec(-10), -30.0, Sec(5), Sec(9), 0, false, false, feedback, anchor));
    EXPECT_EQ(anchor, Sec(5)) << "clamped at the lower bound";
    EXPECT_EQ(feedback->GetValueAt(Sec(5)), 70.0);
    RL::Keyframe none;
    EXPECT_FALSE(opacity->GetKeyframe(Sec(5), none)) << "the query changed nothing";
    // Given the same raw offsets and bounds as the query, so it must arrive at the same 5s and 70.
    ASSERT_TRUE(move.MoveSelectionTimeAndValue({}, Sec(-10), -30.0, Sec(5), Sec(9)));
    EXPECT_EQ(selection->GetTimes(), std::vector<TickTime>{Sec(5)});
    EXPECT_EQ(opacity->GetValueAt(Sec(5)), 70.0);
    modeltest::ExpectConsistent(project);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(project)));
    EXPECT_EQ(opacity->GetValueAt(Sec(6)), 100.0);
    ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(project)));
    EXPECT_EQ(opacity->GetValueAt(Sec(5)), 70.0);
    // The station was given the listener's address, so it has to be removed before the local
    // object goes out of scope.
    qorcore::messaging::RemoveListener(station, &cleaner);
}

// Keyframes are stored in media time, so a trim need not rewrite them. Before it, media 7s shows
// at 10 + (7 - 5) = 12s in the sequence, and after it at 11 + (7 - 6) = 12s.
TEST_F(ParamModelTest, TrimsKeepKeyframesOnTheirFrames) {
    const InterfaceRef<TK::IComponentParam> opacity = Param(u"Opacity");
    ASSERT_TRUE(Commit(opacity, {Key(7, 0), Key(8, 100)}));  // media seconds 7 and 8
    // Trim the head by a second: the clip starts later in media and in the sequence.
    TK::ClipTiming timing = clip->GetTiming();
    timing.start = Sec(11);
    // Start and in point must move by the same second. With the start alone changed, the keyframe
    // would slide to 11 + (7 - 5) = 13s.
    timing.inPoint = Sec(6);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipTimingAction::Create(clip, timing)));
    const InterfaceRef<RL::ITimeTransform> transform{InterfaceRef<TK::IClip>(clip)};
    EXPECT_EQ(clip->GetStart() + transform->ReverseMap(Sec(7), false), Sec(12)) << "the keyframe stays on its media frame";
}

}  // namespace
