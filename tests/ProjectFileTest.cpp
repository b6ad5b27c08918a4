#include "ScratchFile.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <sstream>
#include "ModelSnapshot.h"
#include "ModelTestSupport.h"
#include "SharedFolder.h"
#include "QV/OtioTime.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequencePointActions.h"
#include "QV/SequenceTrackActions.h"
#include "TK/AddMarkerAction.h"
#include "TK/CompoundAction.h"
#include "TK/RemoveClipAction.h"
#include "TK/RemoveTransitionAction.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/SetClipLinkAction.h"
#include "TK/SetClipTimingAction.h"

using namespace modeltest;

namespace {

std::string SamplePath(const std::string& name) { return std::string(TIMELINE_SOURCE_DIR) + "/samples/" + name; }

std::string Write(const InterfaceRef<TK::Project>& project) {
    QV::ProjectFileError error;
    auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project), &error);
    EXPECT_TRUE(text.has_value()) << error.Message();
    return text.value_or("");
}

InterfaceRef<TK::Project> Load(const std::string& path) {
    auto result = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(result.Ok()) << path << ": " << (result.error ? result.error->Message() : "no project");
    return result.project;
}

// The selection and the numbers behind links and groups are no part of a file.
constexpr SnapshotOptions kFileSnapshot{false, true};

const char* const kSamples[] = {"lake-holiday.otio", "birthday-party.otio", "garden-walk.otio"};

// A small valid timeline at 24 frames per second; the parts in braces are replaced by tests.
std::string Timeline(const std::string& kind = "Video", const std::string& items = "") {
    const std::string clip = R"({"OTIO_SCHEMA": "Clip.1", "name": "a",
        "media_reference": {"OTIO_SCHEMA": "ExternalReference.1", "target_url": "a.mov",
            "available_range": {"OTIO_SCHEMA": "TimeRange.1",
                "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
                "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 48}}},
        "source_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 24}}})";
    return R"({"OTIO_SCHEMA": "Timeline.1", "name": "t", "tracks": {"OTIO_SCHEMA": "Stack.1", "children": [
        {"OTIO_SCHEMA": "Track.1", "kind": ")" + kind + R"(", "children": [)" + (items.empty() ? clip : items) + "]}]}}";
}

std::string Clip(const std::string& start, const std::string& duration, const std::string& rate = "24") {
    return R"({"OTIO_SCHEMA": "Clip.1", "name": "c", "media_reference": {"OTIO_SCHEMA": "ExternalReference.1", "target_url": "c.mov",
        "available_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 100}}},
        "source_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": )" + rate + R"(, "value": )" + start + R"(},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": )" + rate + R"(, "value": )" + duration + "}}}";
}

std::string Transition(const std::string& in, const std::string& out) {
    return R"({"OTIO_SCHEMA": "Transition.1", "name": "x",
        "in_offset": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + in + R"(},
        "out_offset": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + out + "}}";
}

std::string Gap(const std::string& duration) {
    return R"({"OTIO_SCHEMA": "Gap.1", "source_range": {"OTIO_SCHEMA": "TimeRange.1",
        "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
        "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + duration + "}}}";
}

}  // namespace

// Each sample reads, writes and reads back to the same model, which is consistent.
TEST(ProjectFile, SamplesRoundTripExactly) {
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        auto project = Load(SamplePath(name));
        ASSERT_TRUE(project);
        ExpectConsistent(project);
        const std::string text = Write(project);
        auto again = QV::ProjectFileReader::ReadText(text);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        EXPECT_EQ(Write(again.project), text);
        EXPECT_EQ(DescribeProject(*again.project, kFileSnapshot), DescribeProject(*project, kFileSnapshot));
        ExpectConsistent(again.project);
    }
}

namespace {

// A project with a clip on Video 1 and Audio 1 each, beside one on Video 2.
struct Saved : ModelFixture {
    InterfaceRef<TK::ClipTrackItem> video, audio, other;
    Saved() {
        video = Place(TK::kMediaType_Video, 0, Sec(1), Sec(3), Sec(5));
        audio = Place(TK::kMediaType_Audio, 0, Sec(1), Sec(3), Sec(5));
        other = Place(TK::kMediaType_Video, 1, Sec(4), Sec(6));
    }
    void Do(InterfaceRef<TK::IAction> action) { EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), std::move(action))); }
    void State(const TK::MediaType& type, int index, void (*change)(TK::TrackState&)) {
        TK::TrackState state = Track(type, index).GetState();
        change(state);
        Track(type, index).SetState(state);
    }
    void Attributes(const InterfaceRef<TK::ClipTrackItem>& clip, void (*change)(TK::ClipAttributes&)) {
        TK::ClipAttributes a = clip->GetAttributes();
        change(a);
        clip->SetAttributes(a);
    }
    void Timing(const InterfaceRef<TK::ClipTrackItem>& clip, void (*change)(TK::ClipTiming&)) {
        TK::ClipTiming t = clip->GetTiming();
        change(t);
        Do(TK::SetClipTimingAction::Create(clip, t));
    }
    void Points(void (*change)(TK::SequencePoints&)) {
        TK::SequencePoints p = sequence->GetPoints();
        change(p);
        sequence->SetPoints(p);
    }
    void Marker(TK::MarkerKind kind, const char16_t* name, const char16_t* comment, TickTime duration = TickTime(0)) {
        auto& list = TK::IsDiscMarkerKind(kind) ? sequence->GetDVDMarkersObject() : sequence->GetMarkersObject();
        list.InsertMarker(list.MakeMarker(TK::MarkerInfo{kind, Sec(2), duration, name, comment}));
    }
};

}  // namespace

// Each field the writer writes, set away from its default, comes back from the file into a
// fresh model: the models are compared, not the texts, so a field that the writer leaves out
// and the reader defaults fails here.
TEST(ProjectFile, EveryWrittenFieldReadsBackIntoAFreshModel) {
    using Kind = TK::MarkerKind;
    const struct {
        const char* name;
        std::function<void(Saved&)> change;
    } cases[] = {
        {"track mute", [](Saved& f) { f.State(TK::kMediaType_Audio, 0, [](TK::TrackState& s) { s.muted = true; }); }},
        {"video track mute", [](Saved& f) { f.State(TK::kMediaType_Video, 1, [](TK::TrackState& s) { s.muted = true; }); }},
        {"track solo", [](Saved& f) { f.State(TK::kMediaType_Audio, 0, [](TK::TrackState& s) { s.solo = true; }); }},
        {"track lock", [](Saved& f) { f.State(TK::kMediaType_Video, 0, [](TK::TrackState& s) { s.locked = true; }); }},
        {"track target", [](Saved& f) { f.State(TK::kMediaType_Video, 1, [](TK::TrackState& s) { s.targeted = !s.targeted; }); }},
        {"track name", [](Saved& f) { f.State(TK::kMediaType_Video, 0, [](TK::TrackState& s) { s.name = u"Überblick"; }); }},
        {"marker name and comment", [](Saved& f) { f.Marker(Kind::kSequence, u"Start", u"the boat leaves"); }},
        {"beat marker", [](Saved& f) { f.Marker(Kind::kBeat, u"", u""); }},
        {"marker with a duration", [](Saved& f) { f.Marker(Kind::kSequence, u"Long", u"", Sec(1.5)); }},
        {"disc scene marker", [](Saved& f) { f.Marker(Kind::kDiscScene, u"Scene", u"one"); }},
        {"disc menu marker", [](Saved& f) { f.Marker(Kind::kDiscMainMenu, u"Menu", u""); }},
        {"disc stop marker", [](Saved& f) { f.Marker(Kind::kDiscStopPoint, u"Stop", u""); }},
        {"volume and its keyframes",
         [](Saved& f) {
             f.Attributes(f.audio, [](TK::ClipAttributes& a) {
                 a.volume.value = -6.5;
                 a.volume.keyframes = {{Sec(0.5), -12.0}, {Sec(1.25), 3.0}};
             });
         }},
        {"opacity and its keyframes",
         [](Saved& f) {
             f.Attributes(f.video, [](TK::ClipAttributes& a) {
                 a.opacity.value = 40.0;
                 a.opacity.keyframes = {{Sec(0), 0.0}, {Sec(1), 100.0}};
             });
         }},
        {"clip name, disabled and audio stream",
         [](Saved& f) {
             f.Attributes(f.audio, [](TK::ClipAttributes& a) {
                 a.name = u"Waves";
                 a.disabled = true;
                 a.audioStreamIndex = 1;
             });
         }},
        {"speed", [](Saved& f) { f.Timing(f.video, [](TK::ClipTiming& t) { t.speed = 2.0, t.outPoint = t.inPoint + Sec(4); }); }},
        {"reverse", [](Saved& f) { f.Timing(f.video, [](TK::ClipTiming& t) { t.reversed = true; }); }},
        {"links", [](Saved& f) { f.video->SetLinkAndGroup(7, 0), f.audio->SetLinkAndGroup(7, 0); }},
        {"groups", [](Saved& f) { f.video->SetLinkAndGroup(0, 9), f.other->SetLinkAndGroup(0, 9); }},
        {"in and out", [](Saved& f) { f.Points([](TK::SequencePoints& p) { p.inPoint = Sec(1), p.outPoint = Sec(5); }); }},
        {"work area", [](Saved& f) { f.Points([](TK::SequencePoints& p) { p.workAreaStart = Sec(0.5), p.workAreaEnd = Sec(4); }); }},
        {"zero point", [](Saved& f) { f.Points([](TK::SequencePoints& p) { p.zeroPoint = Sec(3600); }); }},
        {"persistent property",
         [](Saved& f) {
             InterfaceRef<TK::IProperties>(f.video)->SetValue("TL.Example", TK::SerializeableValue<std::int32_t>(3), true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Saved f;
        const std::string plain = DescribeProject(*f.project, kFileSnapshot);
        c.change(f);
        const std::string changed = DescribeProject(*f.project, kFileSnapshot);
        ASSERT_NE(changed, plain) << "the change shows in the model";
        ExpectConsistent(f.project);
        auto back = QV::ProjectFileReader::ReadText(Write(f.project), f.project->GetName());
        ASSERT_TRUE(back.Ok()) << back.error->Message();
        EXPECT_EQ(DescribeProject(*back.project, kFileSnapshot), changed);
        ExpectConsistent(back.project);
    }
}

// What the home movie holds after reading: linked audio, a still title, transitions,
// markers of each kind, the role tracks and the clip values kept under metadata.
TEST(ProjectFile, HomeMovieSampleReadsAsBuilt) {
    auto project = Load(SamplePath("lake-holiday.otio"));
    ASSERT_TRUE(project);
    TK::Sequence& s = *project->GetSequenceObject(0);
    EXPECT_EQ(s.GetVideoFrameRate(), qormediatypes::kFrameRate_Video30);
    TK::Track& v1 = *s.GetTrackObject(TK::kMediaType_Video, 0);
    ASSERT_EQ(v1.GetClipCount(), 3u);
    EXPECT_EQ(v1.GetTransitionCount(), 2u);
    TK::ClipTrackItem* arrival = v1.FindClipAt(Sec(5));
    ASSERT_NE(arrival, nullptr);
    EXPECT_TRUE(arrival->HasLinks());
    auto linked = InterfaceRef<TK::ITrackItemGroup>(s.GetLinkedItems(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(arrival)), false));
    ASSERT_EQ(linked->GetItemCount(), 1u);
    EXPECT_EQ(linked->GetItems()[0]->GetMediaType(), TK::kMediaType_Audio);
    TK::ClipTrackItem* title = s.GetTrackObject(TK::kMediaType_Video, 1)->FindClipAt(Sec(1));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->HasFixedMediaEnd());
    auto narration = s.GetNarrationTrack();
    auto soundtrack = s.GetSoundtrackTrack();
    ASSERT_TRUE(narration && soundtrack);
    EXPECT_EQ(InterfaceRef<TK::IClipTrack>(narration)->GetClipCount(), 1u);
    TK::ClipTrackItem* song = TK::AsTrackObject(soundtrack)->FindClipAt(Sec(10));
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->GetAttributes().volume.value, -12.0);
    EXPECT_EQ(s.GetMarkersObject().GetMarkersOfKind(TK::MarkerKind::kBeat).size(), 15u);
    EXPECT_EQ(s.GetDVDMarkersObject().GetMarkerCount(), 2u);
    EXPECT_EQ(s.GetOutPoint(), Sec(30));
    EXPECT_EQ(project->GetName(), u"Lake Holiday");
}

// The test of done: every sample, edited in several ways, undone to the start, writes the
// file it was read from; redone, the edited one.
TEST(ProjectFile, SamplesEditedAndUndoneWriteWhatWasRead) {
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        auto project = Load(SamplePath(name));
        ASSERT_TRUE(project);
        const std::string loaded = Write(project);
        TK::Sequence& s = *project->GetSequenceObject(0);
        auto exec = [&](InterfaceRef<TK::IAction> a) { return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), std::move(a)); };
        TK::Track& v1 = *s.GetTrackObject(TK::kMediaType_Video, 0);

        // Remove the last clip of Video 1 with the transitions on it and its links' partners.
        InterfaceRef<TK::ClipTrackItem> last(v1.Clips().rbegin()->second);
        auto removal = TK::CompoundAction::Create(u"Delete");
        for (auto& t : v1.Transitions())
            if (t.second->GetEnd() > last->GetStart()) removal->AddAction(TK::RemoveTransitionAction::Create(t.second));
        for (auto& partner : InterfaceRef<TK::ITrackItemGroup>(s.GetLinkedItems(InterfaceRef<TK::ITrackItem>(last), true))->GetItems()) {
            TK::ClipTrackItem* c = TK::AsClipObject(partner);
            for (auto& t : c->GetTrackObject()->Transitions())
                if (c != last.Get() && t.second->GetEnd() > c->GetStart() && t.second->GetStart() < c->GetEnd())
                    removal->AddAction(TK::RemoveTransitionAction::Create(t.second));
            removal->AddAction(TK::RemoveClipAction::Create(InterfaceRef<TK::ClipTrackItem>(c)));
        }
        if (!InterfaceRef<TK::IClipTrackItem>(InterfaceRef<TK::ITrackItem>(last))->HasLinks())
            removal->AddAction(TK::RemoveClipAction::Create(last));
        EXPECT_TRUE(exec(InterfaceRef<TK::IAction>(removal)));
        ExpectConsistent(project);

        // Shorten the first clip's tail by a frame when nothing lies over it.
        InterfaceRef<TK::ClipTrackItem> first(v1.Clips().begin()->second);
        if (!first->GetTailTransition()) {
            auto t = first->GetTiming();
            const TickTime frame = s.GetVideoFrameRate().FrameDuration();
            t.end -= frame;
            t.outPoint -= TickTime(static_cast<std::int64_t>(static_cast<double>(frame.GetTicks()) * t.speed));
            EXPECT_TRUE(exec(TK::SetClipTimingAction::Create(first, t)));
        }
        // Unlink it, rename it, lock a track, add a marker, set the work area.
        EXPECT_TRUE(exec(TK::SetClipLinkAction::Create(first, 0, 0)) || first->GetLinkID() == 0);
        auto attributes = first->GetAttributes();
        attributes.name = u"Renamed";
        EXPECT_TRUE(exec(TK::SetClipAttributesAction::Create(first, attributes)));
        EXPECT_TRUE(QV::SequenceActions::LockTrack(s.GetTrack(TK::kMediaType_Audio, 0), true));
        EXPECT_TRUE(exec(TK::AddMarkerAction::Create(InterfaceRef<TK::Markers>(&s.GetMarkersObject()),
                                                     TK::MarkerInfo{TK::MarkerKind::kSequence, Sec(1), TickTime(0), u"new", u""})));
        EXPECT_TRUE(QV::SequenceActions::SetWorkInOutPoint(s.GetProject()->GetSequence(0), Sec(2), Sec(3)));
        ExpectConsistent(project);

        const std::string edited = Write(project);
        EXPECT_NE(edited, loaded);
        while (QV::Undo(InterfaceRef<TK::IProject>(project))) ExpectConsistent(project);
        EXPECT_EQ(Write(project), loaded);
        while (QV::Redo(InterfaceRef<TK::IProject>(project))) ExpectConsistent(project);
        EXPECT_EQ(Write(project), edited);
    }
}

// Files of other tools: what reads, and the place and reason of what does not.
TEST(ProjectFile, FilesOfOtherTools) {
    TIMELINE_SHARED_FOLDER(samples, "otio-samples");
    struct Case {
        const char* file;
        const char* errorPlace;  // null: it reads
        int videoTracks;
        std::size_t clipsOnFirst;
        std::size_t transitionsOnFirst;
    } cases[] = {
        {"simple_cut.otio", nullptr, 1, 4, 0},
        {"transition.otio", nullptr, 1, 4, 1},
        {"multitrack.otio", nullptr, 3, 3, 0},
        {"preflattened.otio", nullptr, 1, 5, 0},
        {"big_int.otio", nullptr, 1, 1, 0},
        {"nested_example.otio", "tracks.children[0].children[1]", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto result = QV::ProjectFileReader::ReadFile((samples / c.file).string());
        if (c.errorPlace) {
            ASSERT_TRUE(result.error.has_value());
            EXPECT_EQ(result.error->place, c.errorPlace);
            EXPECT_NE(result.error->reason.find("nested"), std::string::npos);
            EXPECT_FALSE(result.project);
            continue;
        }
        ASSERT_TRUE(result.Ok()) << result.error->Message();
        ExpectConsistent(result.project);
        TK::Sequence& s = *result.project->GetSequenceObject(0);
        EXPECT_EQ(s.GetVideoFrameRate(), qormediatypes::kFrameRate_Video24);
        EXPECT_EQ(s.GetVideoTrackGroup()->GetTrackCount(), c.videoTracks);
        EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->GetClipCount(), c.clipsOnFirst);
        EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->GetTransitionCount(), c.transitionsOnFirst);
        EXPECT_TRUE(s.GetNarrationTrack() && s.GetSoundtrackTrack());
        // Written and read back, the same model.
        const std::string text = Write(result.project);
        auto again = QV::ProjectFileReader::ReadText(text);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        EXPECT_EQ(Write(again.project), text);
    }
    // A clip without a source range takes its media's available range (frames 100 to 106).
    auto transition = QV::ProjectFileReader::ReadFile((samples / "transition.otio").string());
    ASSERT_TRUE(transition.Ok());
    TK::Track& v1 = *transition.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0);
    const TK::ClipTrackItem& credits = *v1.Clips().rbegin()->second;
    EXPECT_EQ(credits.GetInPoint(), qormediatypes::kFrameRate_Video24.FramesToTime(100));
    EXPECT_EQ(credits.GetDuration(), qormediatypes::kFrameRate_Video24.FramesToTime(6));
    const TK::TransitionTrackItem& dissolve = *v1.Transitions().begin()->second;
    EXPECT_EQ(dissolve.GetCutPoint(), qormediatypes::kFrameRate_Video24.FramesToTime(9));
}

// Malformed or unsupported input names the place and the reason, and loads nothing.
TEST(ProjectFile, ErrorsNamePlaceAndReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* place;
        const char* reason;
    } cases[] = {
        {"bad JSON", "{\"OTIO_SCHEMA\": \"Timeline.1\",\n  \"tracks\": [,]}", "line 2, column", "not valid JSON"},
        {"wrong schema", R"({"OTIO_SCHEMA": "SerializableCollection.1"})", "(timeline)", "expected Timeline.1"},
        {"no tracks", R"({"OTIO_SCHEMA": "Timeline.1"})", "tracks", "missing"},
        {"unknown media kind", Timeline("Subtitle"), "tracks.children[0].kind", "unknown media kind 'Subtitle'"},
        {"negative duration", Timeline("Video", Clip("0", "10") + "," + Gap("-5")),
         "tracks.children[0].children[1].source_range.duration", "negative duration"},
        {"overlapping transitions", Timeline("Video", Clip("0", "10") + "," + Transition("4", "4") + "," + Clip("0", "10") + "," +
                                                          Transition("7", "4") + "," + Clip("0", "10")),
         "tracks.children[0].children[3]", "overlaps another transition"},
        {"transition past its clip",
         Timeline("Video", Clip("0", "10") + "," + Clip("0", "4") + "," + Transition("6", "2") + "," + Clip("0", "10")),
         "tracks.children[0].children[2]", "beyond the clip before it"},
        {"transition before the track", Timeline("Video", Clip("0", "4") + "," + Transition("6", "2") + "," + Clip("0", "10")),
         "tracks.children[0].children[1].in_offset", "before the track"},
        {"transition after a gap", Timeline("Video", Gap("4") + "," + Transition("2", "2") + "," + Clip("0", "10")),
         "tracks.children[0].children[1]", "beyond the clip before it"},
        {"source outside its media", Timeline("Video", Clip("90", "20")), "tracks.children[0].children[0]", "outside its media"},
        {"clip of no length", Timeline("Video", Clip("0", "0")), "tracks.children[0].children[0].source_range.duration", "no time"},
        {"rate that is not exact", Timeline("Video", Clip("0", "10", "23.5")),
         "tracks.children[0].children[0].source_range.start_time.rate", "does not convert"},
        {"time that is not whole ticks", Timeline("Video", Clip("0.1", "10")),
         "tracks.children[0].children[0].source_range.start_time", "not a whole number of ticks"},
        {"nested track", Timeline("Video", R"({"OTIO_SCHEMA": "Track.1", "kind": "Video", "children": []})"),
         "tracks.children[0].children[0]", "nested tracks"},
        {"unsupported effect",
         Timeline("Video", R"({"OTIO_SCHEMA": "Clip.1", "effects": [{"OTIO_SCHEMA": "FreezeFrame.1", "time_scalar": 0}],
             "source_range": {"OTIO_SCHEMA": "TimeRange.1",
                 "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
                 "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 4}}})"),
         "tracks.children[0].children[0].effects[0]", "FreezeFrame.1 is not supported"},
        {"clip without any range", Timeline("Video", R"({"OTIO_SCHEMA": "Clip.1", "media_reference": null})"),
         "tracks.children[0].children[0].source_range", "no source range"},
        {"image sequence", Timeline("Video", R"({"OTIO_SCHEMA": "Clip.1", "media_reference": {"OTIO_SCHEMA": "ImageSequenceReference.1"}})"),
         "tracks.children[0].children[0].media_reference", "unsupported media reference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = QV::ProjectFileReader::ReadText(c.text);
        ASSERT_TRUE(result.error.has_value());
        EXPECT_FALSE(result.project);
        EXPECT_NE(result.error->place.find(c.place), std::string::npos) << result.error->Message();
        EXPECT_NE(result.error->reason.find(c.reason), std::string::npos) << result.error->Message();
    }
    auto missing = QV::ProjectFileReader::ReadFile(SamplePath("no-such-file.otio"));
    EXPECT_TRUE(missing.error.has_value());
    // The valid base of the table reads.
    EXPECT_TRUE(QV::ProjectFileReader::ReadText(Timeline()).Ok());
}

// Rational times convert exactly or not at all.
TEST(ProjectFile, RationalTimesConvertExactly) {
    struct Case {
        double rate;
        double value;
        std::optional<std::int64_t> ticks;
    } cases[] = {
        {24, 1, 10584000000LL},
        {24, 1.5, 15876000000LL},
        {30000.0 / 1001.0, 1, 8475667200LL},
        {29.97002997002997, 30, 254270016000LL},
        {23.976, 1, 10594584000LL},
        {48000, 1, 5292000LL},
        {44100, 3, 17280000LL},
        {254016000000.0, 7, 7},
        {23.5, 1, std::nullopt},
        {23.99, 1, std::nullopt},
        {24, 0.1, std::nullopt},
        {0, 1, std::nullopt},
        {-24, 1, std::nullopt},
        {24, 1e300, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.value));
        auto rate = QV::OtioTime::ExactRate(c.rate);
        std::optional<TickTime> ticks;
        if (rate) ticks = QV::OtioTime::ToTicks(c.value, *rate);
        EXPECT_EQ(ticks.has_value(), c.ticks.has_value());
        if (ticks && c.ticks) {
            EXPECT_EQ(ticks->GetTicks(), *c.ticks);
        }
    }
    EXPECT_FALSE(QV::OtioTime::ToTicks(std::int64_t(1) << 62, *QV::OtioTime::ExactRate(1.0)).has_value());
}

// A clip whose master clip was never added to the project keeps its media in the file.
TEST(ProjectFile, ClipOfAMasterClipOutsideTheProjectIsWritten) {
    ModelFixture f;
    TK::MasterClipInfo info;
    info.name = u"loose";
    info.hasVideo = true;
    info.videoDuration = Sec(5);
    f.media = TK::MasterClip::Create(info);
    f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(5));
    auto back = QV::ProjectFileReader::ReadText(Write(f.project));
    ASSERT_TRUE(back.Ok()) << back.error->Message();
    ASSERT_EQ(back.project->MasterClips().size(), 2u);
    EXPECT_EQ(back.project->MasterClips()[1]->GetName(), u"loose");
}

// A project of two sequences has no single timeline to write.
TEST(ProjectFile, WriterRefusesAProjectOfTwoSequences) {
    ModelFixture f;
    f.project->AddSequence(TK::SequenceLayout{u"Second"});
    QV::ProjectFileError error;
    EXPECT_FALSE(QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(f.project), &error).has_value());
    EXPECT_FALSE(error.reason.empty());
    EXPECT_FALSE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(f.project), "/nonexistent/x.otio", &error));
}

// Written to disk and read again: the same model, properties kept with the keep flag only.
TEST(ProjectFile, FileRoundTripKeepsPersistentProperties) {
    ModelFixture f;
    f.Place(TK::kMediaType_Video, 0, Sec(1), Sec(3));
    InterfaceRef<TK::IProperties> props(f.sequence->GetTrack(TK::kMediaType_Video, 0));
    props->SetValue("TL.SQTrackExpanded", TK::SerializeableValue<std::int32_t>(1), true);
    props->SetValue("TL.SQTrackExpandedHeight", TK::SerializeableValue<float>(42.5f), true);
    props->SetValue("session", TK::SerializeableValue<bool>(true), false);
    const testsupport::ScratchFile path("model-roundtrip.otio");
    ASSERT_TRUE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(f.project), path));
    auto back = Load(path);
    ASSERT_TRUE(back);
    InterfaceRef<TK::IProperties> read(back->GetSequence(0)->GetTrack(TK::kMediaType_Video, 0));
    EXPECT_EQ(TK::GetPropertyValue<std::int32_t>(read, "TL.SQTrackExpanded", 0), 1);
    EXPECT_EQ(TK::GetPropertyValue<float>(read, "TL.SQTrackExpandedHeight", 0.0f), 42.5f);
    EXPECT_FALSE(read->HasProperty("session"));
    EXPECT_EQ(Write(back), Write(f.project));
}
