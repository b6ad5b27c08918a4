// The track area's default transition, fade and label commands, checked in the model after
// each command, undo and redo.
#include "CommandTestSupport.h"
#include "TK/Backend.h"
#include "TK/IChildClip.h"
#include "TK/IComponentParam.h"
#include "TK/ITransitionTrackItem.h"
#include "TK/Preferences.h"
#include "TK/SetClipLinkAction.h"
#include "TK/SetPropertyValue.h"
#include "TK/TransitionTrackItem.h"
#include "TrackTypeViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/MessageBox.h"

namespace commandtest {
namespace {

using TK::kMediaType_Audio;
using TK::kMediaType_Video;

// The commands are sent by id to a track area showing a model sequence, and their effect is read
// back from the model as transitions, keyframes or label properties. A command is first asked
// whether it is enabled, then obeyed, then undone and redone, with the step count read around it
// to show that it made one step or none. Obeying can succeed without changing a thing, so the
// model is what decides. Default lengths and names come from the backend's preferences, which the
// tests change to reach the edge cases.
InterfaceRef<TK::IProperties> Preferences() { return InterfaceRef<TK::IProperties>(TK::GetBackend()); }

class ClipCommands : public CommandTest {
protected:
    // The list of shown boxes is reached through static calls, so one left by an earlier test
    // would upset the counts of warnings here.
    void SetUp() override {
        CommandTest::SetUp();
        ZAF::MessageBoxAnswers::Reset();
    }
    void TearDown() override {
        ZAF::MessageBoxAnswers::Reset();
        CommandTest::TearDown();
    }
    Vantrel::TrackViewAreaCommander& Commander() { return *Area().GetCommander(); }

    // Both clips get the same new id, one action for each. A failed assertion in here leaves only
    // this helper, not the test that called it.
    void Link(const InterfaceRef<TK::ClipTrackItem>& a, const InterfaceRef<TK::ClipTrackItem>& b) {
        const std::uint64_t id = model.sequence->NewLinkOrGroupID();
        for (const auto& clip : {a, b})
            ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(clip, id, 0)));
    }
    // (start, cut, end) of the transitions of a track.
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> Transitions(const TK::MediaType& type, int track) {
        std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> out;
        for (const auto& t : InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(type, track))->GetTransitions())
            out.emplace_back(t->GetStart().GetTicks(), InterfaceRef<TK::ITransitionTrackItem>(t)->GetCutPoint().GetTicks(),
                             t->GetEnd().GetTicks());
        return out;
    }
    // The end is the start plus the length, not the cut plus half, so an odd length is kept whole:
    // 5 ticks around 100 give 98, 100 and 103.
    static std::tuple<std::int64_t, std::int64_t, std::int64_t> Centred(TickTime cut, TickTime length) {
        const TickTime half(length.GetTicks() / 2);
        return {(cut - half).GetTicks(), cut.GetTicks(), (cut - half + length).GetTicks()};
    }
    // The (parameter time, value) keyframes of a clip's first parameter (opacity or volume).
    static std::vector<std::pair<std::int64_t, double>> Keys(const InterfaceRef<TK::ClipTrackItem>& clip) {
        // Asks for the whole time range. A parameter without keyframes gives an empty list, which
        // is what the fade tests expect after an undo.
        const auto param = clip->GetComponentChain()->GetComponent(0)->GetParam(0);
        std::vector<std::pair<std::int64_t, double>> out;
        for (const auto& k : param->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max))
            out.emplace_back(k.position.GetTicks(), k.value);
        return out;
    }
};

TEST_F(ClipCommands, TheDefaultAudioTransitionIsRoundedToWholeVideoFramesOutsideAudioUnits) {
    MakeShown();
    struct Case {
        const char* name;
        TickTime preferred;
        std::uint32_t audioUnits;
        TickTime expected;
    };
    const TickTime frame = Frames(1);
    const TickTime halfFrame(frame.GetTicks() / 2);
    // Together the cases show rounding to the nearest frame, halves going up, with a floor of two
    // frames: 2.4 gives 2 and 2.5 gives 3, while 0 and 0.5 both give 2. In audio units neither the
    // rounding nor the floor applies, so 1.5 stays 1.5.
    const Case cases[] = {
        {"one and a half frames", frame + halfFrame, 0, Frames(2)},
        {"half a frame", halfFrame, 0, Frames(2)},
        {"nothing", TickTime(0), 0, Frames(2)},
        {"2.4 frames", Frames(2) + TickTime(frame.GetTicks() * 2 / 5), 0, Frames(2)},
        {"2.5 frames", Frames(2) + halfFrame, 0, Frames(3)},
        {"in audio units it stays", frame + halfFrame, 1, frame + halfFrame},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TK::SetPropertyValue<TickTime>(Preferences(), TK::kPrefsDefaultAudioTransitionDuration, k.preferred, false);
        Area().SetAudioFrameAlignment(k.audioUnits);
        TickTime duration;
        EXPECT_TRUE(Commander().GetDefaultTransition(kMediaType_Audio, duration));
        EXPECT_EQ(duration, k.expected);
    }
    // The last case left the area in audio units.
    Area().SetAudioFrameAlignment(0);
    TickTime duration;
    EXPECT_TRUE(Commander().GetDefaultTransition(kMediaType_Video, duration));
    EXPECT_EQ(duration, Frames(30)) << "one second of video";
    EXPECT_FALSE(Commander().GetDefaultTransition(TK::kMediaType_Any, duration));
    // The name must be set and known to the registry; the empty name and the unknown one both
    // fail, although a duration preference may still be there.
    TK::SetPropertyValue<std::string>(Preferences(), TK::kPrefsDefaultVideoTransition, "", false);
    EXPECT_FALSE(Commander().GetDefaultTransition(kMediaType_Video, duration)) << "no default transition";
    TK::SetPropertyValue<std::string>(Preferences(), TK::kPrefsDefaultVideoTransition, "YM.Unknown", false);
    EXPECT_FALSE(Commander().GetDefaultTransition(kMediaType_Video, duration)) << "a name the registry does not know";
}

TEST_F(ClipCommands, DefaultTransitionsBetweenThreeAdjacentSelectedClipsAreOneStepWithOneWarning) {
    // b uses the whole 60 s of media, a ends and c starts at its ends: neither cut has media
    // to spare, so both transitions repeat frames.
    auto a = model.Place(kMediaType_Video, 0, Sec(0), Sec(2), Sec(58));
    auto b = model.Place(kMediaType_Video, 0, Sec(2), Sec(62), Sec(0));
    auto c = model.Place(kMediaType_Video, 0, Sec(62), Sec(64), Sec(0));
    // Touches c at 64 s, so a command that looked at adjacency without the selection would add a
    // third transition there.
    auto d = model.Place(kMediaType_Video, 0, Sec(64), Sec(66), Sec(2));
    MakeShown();
    Select({a, b, c});
    ASSERT_TRUE(Enabled(FourCC("DTFX")));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("DTFX")));
    // 30 frames are one second here, so the first transition runs from 1.5 s to 2.5 s around its
    // cut at 2 s.
    EXPECT_EQ(Transitions(kMediaType_Video, 0), (std::vector{Centred(Sec(2), Frames(30)), Centred(Sec(62), Frames(30))}))
        << "none at c|d: d is not selected";
    EXPECT_EQ(Steps(), steps + 1);
    // Two cuts are short of media, yet the user is told once for the whole command.
    ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown()[0].text, L"Insufficient media. This transition will contain repeated frames.");
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Transitions(kMediaType_Video, 0).empty());
    EXPECT_TRUE(Redo());
    EXPECT_EQ(Transitions(kMediaType_Video, 0).size(), 2u);
    // A single clip has no cut shared with another selected clip.
    Select({a});
    EXPECT_FALSE(Enabled(FourCC("DTFX"))) << "one clip";
}

TEST_F(ClipCommands, DefaultTransitionAtThePlayheadGoesOnEveryTrackWithAnEditWithinFifteenPixels) {
    // Cuts at 10 s on video tracks 1 and 2, at 20 s on track 3; every clip has media to spare.
    for (int track = 0; track < 2; ++track) {
        // The transition needs half a second beyond the cut on each side. This clip ends at 11 s
        // of its media and the next one starts at 20 s, so both can give it.
        model.Place(kMediaType_Video, track, Sec(4), Sec(10), Sec(5));
        model.Place(kMediaType_Video, track, Sec(10), Sec(30), Sec(20));
    }
    model.Place(kMediaType_Video, 2, Sec(0), Sec(20), Sec(5));
    model.Place(kMediaType_Video, 2, Sec(20), Sec(40), Sec(30));
    MakeShown();
    // Turns the view's scale into ticks, so the distances below are in pixels at whatever zoom the
    // view has.
    const TickTime pixel(static_cast<std::int64_t>(Area().GetTimePerPixel() * 254016000000.0));
    SetPlayhead(Sec(10) + pixel * std::int64_t{16});
    EXPECT_FALSE(Enabled(FourCC("DVtc"))) << "16 pixels from the cut";
    // Obey answers true even though the command is disabled and makes nothing, so the track itself
    // has to be looked at.
    ASSERT_TRUE(Obey(FourCC("DVtc")));
    EXPECT_TRUE(Transitions(kMediaType_Video, 0).empty());

    SetPlayhead(Sec(10) + pixel * std::int64_t{14});
    ASSERT_TRUE(Enabled(FourCC("DVtc")));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("DVtc")));
    // Two tracks receive a transition, but one undo must take both away.
    EXPECT_EQ(Steps(), steps + 1);
    for (int track = 0; track < 2; ++track) EXPECT_EQ(Transitions(kMediaType_Video, track), (std::vector{Centred(Sec(10), Frames(30))}));
    // This track's only cut is at 20 s, out of reach of the playhead.
    EXPECT_TRUE(Transitions(kMediaType_Video, 2).empty());
    EXPECT_TRUE(ZAF::MessageBoxAnswers::Shown().empty()) << "media to spare: no warning";
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Transitions(kMediaType_Video, 0).empty() && Transitions(kMediaType_Video, 1).empty());
    EXPECT_TRUE(Redo());
    EXPECT_EQ(Transitions(kMediaType_Video, 1).size(), 1u);
}

TEST_F(ClipCommands, TheTargetedTrackDecidesTheSingleTrackDefaultTransition) {
    model.Place(kMediaType_Video, 1, Sec(4), Sec(10), Sec(5));
    model.Place(kMediaType_Video, 1, Sec(10), Sec(16), Sec(20));
    MakeShown();
    SetPlayhead(Sec(10));
    ASSERT_TRUE(Enabled(FourCC("DVtc"))) << "some track takes it";
    // The state is a copy, so a change counts only once SetState gives it back. Of these three
    // tracks only the first stays targeted, while the cut is on the second.
    for (int track = 0; track < 3; ++track) {
        auto state = model.Track(kMediaType_Video, track).GetState();
        state.targeted = track == 0;
        model.Track(kMediaType_Video, track).SetState(state);
    }
    EXPECT_FALSE(Enabled(FourCC("DVFX"))) << "the targeted track 1 has no edit";
    // Obeyed without effect: the cut on the second track is under the playhead but must not be
    // used in place of the targeted track.
    ASSERT_TRUE(Obey(FourCC("DVFX")));
    EXPECT_TRUE(Transitions(kMediaType_Video, 1).empty());
    // The first track is released before the second is targeted, so the command has just one of
    // the three to choose.
    auto state = model.Track(kMediaType_Video, 0).GetState();
    state.targeted = false;
    model.Track(kMediaType_Video, 0).SetState(state);
    state = model.Track(kMediaType_Video, 1).GetState();
    state.targeted = true;
    model.Track(kMediaType_Video, 1).SetState(state);
    ASSERT_TRUE(Enabled(FourCC("DVFX")));
    ASSERT_TRUE(Obey(FourCC("DVFX")));
    EXPECT_EQ(Transitions(kMediaType_Video, 1), (std::vector{Centred(Sec(10), Frames(30))}));
}

TEST_F(ClipCommands, APastedTransitionGoesOnEveryTrackAndKeepsItsSettingsInOneStep) {
    auto a = model.Place(kMediaType_Video, 0, Sec(4), Sec(10), Sec(5));
    model.Place(kMediaType_Video, 0, Sec(10), Sec(16), Sec(20));
    model.Place(kMediaType_Video, 1, Sec(14), Sec(20), Sec(5));
    model.Place(kMediaType_Video, 1, Sec(20), Sec(26), Sec(20));
    // Two seconds long and with a name of its own, so a paste that fell back on the default
    // transition would differ in both.
    auto copied = TK::TransitionTrackItem::Create(kMediaType_Video, u"Dip to Black", TK::TransitionTiming{Sec(9), Sec(11), Sec(10)});
    model.Track(kMediaType_Video, 0).InsertTransition(copied);
    // A setting beyond name and timing, to show that the paste carries the properties too.
    TK::SetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(copied), "colour", 7, true);
    MakeShown();
    model.sequence->GetSelection()->Clear();
    model.sequence->GetSelection()->AddItem(InterfaceRef<TK::ITrackItem>(copied));
    ASSERT_TRUE(Obey(FourCC("copy")));
    // Clip a is on the first track, away from the playhead, so the paste is shown to go by the
    // playhead and not by the selection.
    Select({a});
    SetPlayhead(Sec(20));
    ASSERT_TRUE(Enabled(57637));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(57637));
    EXPECT_EQ(Steps(), steps + 1);
    const auto pasted = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Video, 1))->GetTransitionAt(Sec(20));
    ASSERT_TRUE(pasted);
    EXPECT_EQ(InterfaceRef<TK::ITransitionTrackItem>(pasted)->GetTransitionName(), u"Dip to Black");
    // The length of the copied transition, not the one second of the default.
    EXPECT_EQ(pasted->GetEnd() - pasted->GetStart(), Sec(2));
    EXPECT_EQ(TK::GetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(pasted), "colour", 0), 7);
    EXPECT_EQ(Transitions(kMediaType_Video, 0).size(), 1u) << "the cut at 10 s is too far";
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Transitions(kMediaType_Video, 1).empty());
    EXPECT_TRUE(Redo());
    // Looked up afresh, because it is the item on the track after the redo that must carry the
    // setting.
    const auto again = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Video, 1))->GetTransitionAt(Sec(20));
    ASSERT_TRUE(again);
    EXPECT_EQ(TK::GetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(again), "colour", 0), 7);
    // Called directly for its result code: 0 while the clipboard holds the transition, even with
    // one already at this cut, and an error code once it is cleared.
    EXPECT_EQ(Commander().PasteTransitionItem(Sec(20)), 0u);
    QV::SequenceClipboard::Instance().Clear();
    EXPECT_EQ(Commander().PasteTransitionItem(Sec(20)), 0xA01200CCu);
}

TEST_F(ClipCommands, TheNineFadesOnALinkedPairFadeTheirKindAtTheirEnds) {
    // A linked 6 s pair from 10 s of media; the fade length is one second.
    auto video = model.Place(kMediaType_Video, 0, Sec(2), Sec(8), Sec(10));
    auto audio = model.Place(kMediaType_Audio, 0, Sec(2), Sec(8), Sec(10));
    Link(video, audio);
    MakeShown();
    using Keyframes = std::vector<std::pair<std::int64_t, double>>;
    // Keyframes are in media time. The clips lie at 2 s to 8 s in the sequence but play 10 s to 16
    // s of media, so a fade in runs from 10 s to 11 s and a fade out from 15 s to 16 s.
    const std::int64_t s10 = Sec(10).GetTicks(), s11 = Sec(11).GetTicks(), s15 = Sec(15).GetTicks(), s16 = Sec(16).GetTicks();
    const Keyframes opacityIn{{s10, 0.0}, {s11, 100.0}}, opacityOut{{s15, 100.0}, {s16, 0.0}};
    const Keyframes volumeIn{{s10, -60.0}, {s11, 0.0}}, volumeOut{{s15, 0.0}, {s16, -60.0}};
    // The first list is taken by value, so joining does not change the constants that other rows
    // use.
    auto both = [](Keyframes x, const Keyframes& y) {
        x.insert(x.end(), y.begin(), y.end());
        return x;
    };
    struct Case {
        ZAF::CommandID id;
        Keyframes video, audio;
    };
    // Three ids fade in, three fade out and three do both. The first two groups go video, audio,
    // both kinds; the last one starts with audio, so 5216 is sound and 5217 is picture.
    const Case cases[] = {
        {5210, opacityIn, {}},
        {5211, {}, volumeIn},
        {5212, opacityIn, volumeIn},
        {5213, opacityOut, {}},
        {5214, {}, volumeOut},
        {5215, opacityOut, volumeOut},
        {5216, {}, both(volumeIn, volumeOut)},
        {5217, both(opacityIn, opacityOut), {}},
        {5218, both(opacityIn, opacityOut), both(volumeIn, volumeOut)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        Select({video, audio});
        ASSERT_TRUE(Enabled(k.id));
        const auto steps = Steps();
        ASSERT_TRUE(Obey(k.id));
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_EQ(Keys(video), k.video);
        EXPECT_EQ(Keys(audio), k.audio);
        // The undo that ended the previous case left a step to redo; the new command must have
        // dropped it.
        EXPECT_TRUE(Redo() == false);
        EXPECT_TRUE(Undo());
        EXPECT_TRUE(Keys(video).empty() && Keys(audio).empty());
        EXPECT_TRUE(Redo());
        EXPECT_EQ(Keys(video), k.video);
        // Leaves both clips without keyframes, since the next case compares whole lists.
        EXPECT_TRUE(Undo());
    }
    // The linked video is not drawn in: with only the audio clip selected, the video fade is off
    // and the audio one stays on.
    Select({audio});
    EXPECT_FALSE(Enabled(5210)) << "no video selected";
    EXPECT_TRUE(Enabled(5216));
}

TEST_F(ClipCommands, FadesStayInsideTheirClipAndWithoutADefaultTransitionNoneIsMade) {
    // 1.5 s: a fade in and out of one second each would cross; they meet in the middle.
    auto video = model.Place(kMediaType_Video, 0, Sec(2), Sec(2) + Frames(45), Sec(0));
    MakeShown();
    Select({video});
    ASSERT_TRUE(Obey(5217));
    // 22.5 frames, or 0.75 s. At full length the fade in would end at 1 s, after the fade out had
    // begun at 0.5 s.
    const std::int64_t middle = Frames(45).GetTicks() / 2;
    const auto keys = Keys(video);
    ASSERT_EQ(keys.size(), 3u) << "the fades meet on one keyframe";
    EXPECT_EQ(keys[0], (std::pair<std::int64_t, double>{0, 0.0}));
    EXPECT_EQ(keys[1], (std::pair<std::int64_t, double>{middle, 100.0}));
    EXPECT_EQ(keys[2], (std::pair<std::int64_t, double>{Frames(45).GetTicks(), 0.0}));
    EXPECT_TRUE(Undo());

    // A fade in of a one-second default on a half-second clip covers the clip.
    auto shortClip = model.Place(kMediaType_Video, 0, Sec(10), Sec(10) + Frames(15), Sec(0));
    Select({shortClip});
    ASSERT_TRUE(Obey(5210));
    // The fade is shortened to the clip's 15 frames and still reaches full opacity at the end.
    EXPECT_EQ(Keys(shortClip), (std::vector<std::pair<std::int64_t, double>>{{0, 0.0}, {Frames(15).GetTicks(), 100.0}}));
    EXPECT_TRUE(Undo());

    // The fade length is that of the default transition, so without one there is nothing to fade
    // by, and the command is obeyed with no effect.
    TK::SetPropertyValue<std::string>(Preferences(), TK::kPrefsDefaultVideoTransition, "", false);
    const auto steps = Steps();
    ASSERT_TRUE(Obey(5210));
    EXPECT_EQ(Steps(), steps) << "no fade length: no step";
    EXPECT_TRUE(Keys(shortClip).empty());
}

TEST_F(ClipCommands, LabelsGoOnTheMasterClipsSkipReadOnlyOnesAndCheckOnlyACommonLabel) {
    TK::MasterClipInfo info;
    info.name = u"dog";
    info.hasVideo = true;
    info.videoDuration = Sec(60);
    // A second master clip, because the clips from Place() share the model's own media and so
    // would share one label.
    auto dogMedia = TK::MasterClip::Create(info);
    model.project->AddMasterClip(dogMedia);
    auto video = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
    auto audio = model.Place(kMediaType_Audio, 0, Sec(0), Sec(4));
    Link(video, audio);
    auto dog = TK::ClipTrackItem::Create(dogMedia, kMediaType_Video, TK::ClipTiming{Sec(6), Sec(8), Sec(0), Sec(2)});
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                  TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&model.Track(kMediaType_Video, 0)), dog)));
    MakeShown();
    const InterfaceRef<TK::IProperties> beach(model.media);
    const InterfaceRef<TK::IProperties> dogProperties(dogMedia);
    // The dash is returned when no label has been set, which tells an absent label from an empty
    // one.
    auto label = [](const InterfaceRef<TK::IProperties>& p) { return TK::GetPropertyValue<std::string>(p, "kel.clip.label.name", "-"); };

    Select({video, audio});
    ASSERT_TRUE(Enabled(FourCC("Lbl5")));
    // Clips without a label check none of the label commands.
    EXPECT_FALSE(Ask(FourCC("Lbl5")).checked);
    const auto steps = Steps();
    ASSERT_TRUE(Obey(FourCC("Lbl5")));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(label(beach), "BE.Prefs.LabelColor5");
    EXPECT_TRUE(Ask(FourCC("Lbl5")).checked);
    EXPECT_FALSE(Ask(FourCC("Lbl4")).checked);
    // The linked video and audio share one master clip, so they count as a single clip here.
    EXPECT_TRUE(Enabled(FourCC("SLbG")));
    EXPECT_TRUE(Undo());
    EXPECT_EQ(label(beach), "-");
    EXPECT_TRUE(Redo());

    // The dog's label is read-only: it is skipped with a warning, the beach clip still changes.
    dogProperties->SetReadOnly("kel.clip.label.name", true);
    std::vector<qorcore::utility::ImmutableString> warned;
    // Counts only read-only warnings posted on the dog's own station, so other messages, or a
    // warning for the beach clip, would not be mistaken for it.
    qorcore::messaging::SetPostObserver([&](const qorcore::utility::ImmutableString& station, const qorcore::messaging::Message& m, bool) {
        if (station == dogProperties->GetPropertiesStationName() && dynamic_cast<const TK::OverrideReadOnlyPropertyWarningMessage*>(&m))
            warned.push_back(station);
    });
    Select({video, dog});
    ASSERT_TRUE(Obey(FourCC("Lbl2")));
    // The label changes from 5 to 2 although the other selected clip refuses its own.
    EXPECT_EQ(label(beach), "BE.Prefs.LabelColor2");
    EXPECT_EQ(label(dogProperties), "-");
    EXPECT_EQ(warned.size(), 1u);
    EXPECT_FALSE(Enabled(FourCC("SLbG"))) << "two clips of two labels are no single clip";

    // A link group whose members carry different labels shows no check mark.
    dogProperties->SetReadOnly("kel.clip.label.name", false);
    // Taking over the video's link id makes dog the third member of that group, where the beach
    // label is 2 and the dog has none.
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(dog, video->GetLinkID(), 0)));
    Select({video, audio, dog});
    // The digit is the last character of the code, so adding n steps through the eight ids from
    // Lbl0 to Lbl7.
    for (int n = 0; n < 8; ++n) EXPECT_FALSE(Ask(FourCC("Lbl0") + n).checked) << n;
    EXPECT_FALSE(Enabled(FourCC("SLbG")));
    // Disabled but still obeyed; the three clips selected above must remain the selection.
    ASSERT_TRUE(Obey(FourCC("SLbG")));
    EXPECT_EQ(InterfaceRef<TK::ITrackItemGroup>(model.sequence->GetSelection())->GetItemCount(), 3u) << "nothing selected anew";
}

}  // namespace
}  // namespace commandtest
