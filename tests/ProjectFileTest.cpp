/*
 * Checks the reader and writer of OTIO project files in both directions: text is read into a
 * model, the model is inspected or edited, and what it writes is read again. The helpers at the
 * top join JSON fragments into small timelines, so a test can put one odd value into an otherwise
 * valid file. Two yardsticks recur: the written text, which must come out the same after a second
 * read, and DescribeProject, which compares models and so shows a value that the text has lost.
 * Many edits go through actions, so that tests can undo them and compare the text again.
 */
#include "ScratchFile.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <fstream>
#include <random>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include "ModelSnapshot.h"
#include "ModelTestSupport.h"
#include "SharedFolder.h"
#include "QV/ClipKinds.h"
#include "QV/MarkerActions.h"
#include "QV/OtioSchemaUpgrade.h"
#include "QV/OtioTime.h"
#include "QV/ProjectFileText.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequencePointActions.h"
#include "QV/SequenceTrackActions.h"
#include "RUV/FilterRegistry.h"
#include "TK/AddMarkerAction.h"
#include "TK/ClipMediaServices.h"
#include "TK/CompoundAction.h"
#include "TK/RemoveClipAction.h"
#include "TK/RemoveTransitionAction.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/SetClipLinkAction.h"
#include "TK/SetClipTimingAction.h"

using namespace modeltest;

namespace {

// The folder is a macro that the build has to define as a string; name is appended after
// "/samples/", so it is given without a leading slash.
std::string SamplePath(const std::string& name) { return std::string(TIMELINE_SOURCE_DIR) + "/samples/" + name; }

// A failed write is recorded with EXPECT, because the ASSERT macros of gtest can only be used in
// functions that return void. The function then goes on and returns an empty string, so a caller
// that parses the result as JSON gets a parse exception on top of the recorded failure.
std::string Write(const InterfaceRef<TK::Project>& project) {
    QV::ProjectFileError error;
    auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project), &error);
    EXPECT_TRUE(text.has_value()) << error.Message();
    return text.value_or("");
}

// Returns what the reader gave even after a failure, so callers check the project before they use
// it. The message picks between the error and a fixed text because the error is an optional, which
// must not be dereferenced while it is empty.
InterfaceRef<TK::Project> Load(const std::string& path) {
    auto result = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(result.Ok()) << path << ": " << (result.error ? result.error->Message() : "no project");
    return result.project;
}

// Expected positions are given in frames but compared in ticks, with no tolerance. One frame at 24
// frames per second is 10584000000 ticks, the value RationalTimesConvertExactly expects, so
// Frames24(2) is 21168000000.
TickTime Frames24(std::int64_t n) { return qormediatypes::kFrameRate_Video24.FramesToTime(n); }

// The selection and the numbers behind links and groups are no part of a file.
constexpr SnapshotOptions kFileSnapshot{false, true};

// File names for SamplePath. The round trip, edit and undo, and layout tests loop over this list,
// so a sample added here must satisfy all three: read without error, be consistent, and have a
// first video track with clips and an audio track to lock.
const char* const kSamples[] = {"lake-holiday.otio", "birthday-party.otio", "garden-walk.otio"};

// A small valid timeline at 24 frames per second; the parts in braces are replaced by tests.
std::string Timeline(const std::string& kind = "Video", const std::string& items = "") {
    // The default item uses the first 24 of its media's 48 frames. It is a Clip.1 with a single
    // media_reference, an older form than the Clip.2 that the writer uses, so reading it also goes
    // through the schema upgrade.
    const std::string clip = R"({"OTIO_SCHEMA": "Clip.1", "name": "a",
        "media_reference": {"OTIO_SCHEMA": "ExternalReference.1", "target_url": "a.mov",
            "available_range": {"OTIO_SCHEMA": "TimeRange.1",
                "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
                "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 48}}},
        "source_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 24}}})";
    // Both arguments are pasted in as they are: kind lands between quotes, and items has to be a
    // comma-separated list of JSON objects. An empty items stands for the default clip, so this
    // helper cannot make a track without children; tests that need an empty list write their JSON
    // out.
    return R"({"OTIO_SCHEMA": "Timeline.1", "name": "t", "tracks": {"OTIO_SCHEMA": "Stack.1", "children": [
        {"OTIO_SCHEMA": "Track.1", "kind": ")" + kind + R"(", "children": [)" + (items.empty() ? clip : items) + "]}]}}";
}

// The numbers are strings pasted in without quotes, so a test can pass "0.1", "1e999" or a zero
// rate as JSON text. The rate applies to the source range alone; the media stays 100 frames long
// at 24. Clip("0", "50", "25") is thus two seconds of track, which use 48 of those 100 frames.
std::string Clip(const std::string& start, const std::string& duration, const std::string& rate = "24") {
    return R"({"OTIO_SCHEMA": "Clip.1", "name": "c", "media_reference": {"OTIO_SCHEMA": "ExternalReference.1", "target_url": "c.mov",
        "available_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 100}}},
        "source_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": )" + rate + R"(, "value": )" + start + R"(},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": )" + rate + R"(, "value": )" + duration + "}}}";
}

// The offsets reach out from the cut between the neighbouring items, in before it and out after
// it, and the transition takes no track time of its own. After a clip of 10 frames,
// Transition("2", "3") has its cut at 10 and covers frames 8 to 13.
std::string Transition(const std::string& in, const std::string& out) {
    return R"({"OTIO_SCHEMA": "Transition.1", "name": "x",
        "in_offset": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + in + R"(},
        "out_offset": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + out + "}}";
}

// The gap's own time starts at 0, so a position in it equals the distance from its start. A test
// that needs the two to differ, such as the one for gap markers, writes its gap out by hand. The
// duration may be any JSON number, "-5" included.
std::string Gap(const std::string& duration) {
    return R"({"OTIO_SCHEMA": "Gap.1", "source_range": {"OTIO_SCHEMA": "TimeRange.1",
        "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
        "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + duration + "}}}";
}

// The frame counts in the own time of whatever holds the marker: a track's items, or a gap whose
// time may start past 0. The marker has no duration, and neither argument is escaped, so a name
// with a quote in it would break the JSON.
std::string MarkerAt(const std::string& name, const std::string& frame) {
    return R"({"OTIO_SCHEMA": "Marker.2", "name": ")" + name + R"(", "marked_range": {"OTIO_SCHEMA": "TimeRange.1",
        "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": )" + frame + R"(},
        "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0}}})";
}

// Gives the first marker of that name, or null when there is none; a marker without a name counts
// as one with an empty name. The pointer leads into list and dies with it, so a caller that passes
// a temporary may compare the result with null in the same expression but not keep it.
const nlohmann::json* MarkerNamed(const nlohmann::json& list, const std::string& name) {
    for (const auto& m : list)
        if (m.value("name", "") == name) return &m;
    return nullptr;
}

// Replaces the first match and leaves later ones alone. Many callers rely on this by replacing
// "{", which hits the opening brace of the clip itself and so adds keys to the clip instead of to
// an object nested in it. When from does not occur, the text comes back unchanged and no failure
// is recorded.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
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
        // An ASSERT ends the test function, and with it the loop, so samples after a failing one
        // are not tried in that run. The optional error is read in the message, which gtest builds
        // only when the check fails.
        auto again = QV::ProjectFileReader::ReadText(text);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        // The text check shows that a second save adds and moves nothing. Alone it would pass when
        // the writer leaves a value out, as both texts would then lack it; the comparison of the
        // two models below catches that case.
        EXPECT_EQ(Write(again.project), text);
        EXPECT_EQ(DescribeProject(*again.project, kFileSnapshot), DescribeProject(*project, kFileSnapshot));
        ExpectConsistent(again.project);
    }
}

namespace {

// A project with a clip on Video 1 and Audio 1 each, beside one on Video 2.
struct Saved : ModelFixture {
    // video and audio lie over the same two seconds, from 1 to 3, so they can be linked. other
    // lies apart from them on the second video track, which gives the group case a partner and the
    // mute and target cases a second track that is not empty.
    InterfaceRef<TK::ClipTrackItem> video, audio, other;
    Saved() {
        video = Place(TK::kMediaType_Video, 0, Sec(1), Sec(3), Sec(5));
        audio = Place(TK::kMediaType_Audio, 0, Sec(1), Sec(3), Sec(5));
        other = Place(TK::kMediaType_Video, 1, Sec(4), Sec(6));
    }
    // Runs an action on the project and records a failure when it is refused. Without that, a
    // refused edit would only show later as a model that has not changed.
    void Do(InterfaceRef<TK::IAction> action) { EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), std::move(action))); }
    // Works on a copy of the track's state and sets it whole, so the fields that change leaves
    // alone keep their values. change is a plain function pointer, which means that the lambdas in
    // the table cannot capture. The state is set on the track directly, not through an action.
    void State(const TK::MediaType& type, int index, void (*change)(TK::TrackState&)) {
        TK::TrackState state = Track(type, index).GetState();
        change(state);
        Track(type, index).SetState(state);
    }
    // Same pattern as State: copy, change, set back. The clip takes the attributes without an
    // action, so a value that an action would refuse is not stopped here; the ExpectConsistent
    // call in the test looks at the result instead.
    void Attributes(const InterfaceRef<TK::ClipTrackItem>& clip, void (*change)(TK::ClipAttributes&)) {
        TK::ClipAttributes a = clip->GetAttributes();
        change(a);
        clip->SetAttributes(a);
    }
    // Timing goes through an action, unlike Attributes, so an impossible timing fails at once. The
    // fields have to agree with one another: the speed case plays a clip of two seconds on the
    // track at 2.0, which uses four seconds of media, and therefore sets the out point to the in
    // point plus 4 seconds.
    void Timing(const InterfaceRef<TK::ClipTrackItem>& clip, void (*change)(TK::ClipTiming&)) {
        TK::ClipTiming t = clip->GetTiming();
        change(t);
        Do(TK::SetClipTimingAction::Create(clip, t));
    }
    // Changes a copy of the sequence's points and sets it back whole, so that a pair such as in
    // and out arrives together and is not judged half changed.
    void Points(void (*change)(TK::SequencePoints&)) {
        TK::SequencePoints p = sequence->GetPoints();
        change(p);
        sequence->SetPoints(p);
    }
    // Disc markers and sequence markers live in two lists, and the kind decides which one gets the
    // marker. The list both makes and inserts it, so the marker is inserted into the list that
    // made it. Each one is put at second 2, inside the span that the clips cover.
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
    // A row needs a change that DescribeProject shows with kFileSnapshot; one that sets a value to
    // what it already was fails at the ASSERT_NE below. That is why the target case flips the flag
    // instead of setting it. The link number 7 and group number 9 are arbitrary, as the snapshot
    // shows which clips belong together without the numbers.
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
             // The keyframes fill in position and value and leave their other fields at the
             // defaults, while the opacity row sets codes and easing as well. Together the two
             // rows cover short and full keyframes.
             f.Attributes(f.audio, [](TK::ClipAttributes& a) {
                 a.volume.value = -6.5;
                 a.volume.keyframes = {{.position = Sec(0.5), .value = -12.0}, {.position = Sec(1.25), .value = 3.0}};
             });
         }},
        {"opacity and its keyframes",
         [](Saved& f) {
             f.Attributes(f.video, [](TK::ClipAttributes& a) {
                 a.opacity.value = 40.0;
                 // The influence 0.6 has no exact binary form, so it comes back equal only when
                 // the writer puts down enough digits. A value such as -3.5 is exact in binary and
                 // would survive a short notation too.
                 a.opacity.keyframes = {{.position = Sec(0), .value = 0.0},
                                        {.position = Sec(1), .inCode = 2, .outCode = 0, .easeInSpeed = -3.5, .easeInInfluence = 0.6,
                                         .value = 100.0}};
             });
         }},
        {"time remapping with split speed keyframes",
         [](Saved& f) {
             f.Attributes(f.video, [](TK::ClipAttributes& a) {
                 a.timeRemapping.keyframes = {{.position = Sec(0), .kind = 6},
                                              {.position = Sec(1), .outCode = 6, .value = 1.0, .kind = 8},
                                              {.position = Sec(1.5), .inCode = 7, .value = 2.0, .kind = 7}};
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
        {"clip options",
         [](Saved& f) {
             f.Attributes(f.audio, [](TK::ClipAttributes& a) { a.gain = -6.5; });
             f.Attributes(f.video, [](TK::ClipAttributes& a) {
                 a.rotation = 3;
                 a.frameBlend = a.reverseFieldDominance = a.frameHold = true;
                 a.fieldProcessing = TK::kFieldProcessing_FlickerRemoval;
                 a.frameHoldTime = Sec(1.5);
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
             // The last argument is the keep flag. With false the property would stay out of the
             // file, as FileRoundTripKeepsPersistentProperties shows for "session", and this row
             // would then lose it on the way back.
             InterfaceRef<TK::IProperties>(f.video)->SetValue("TL.Example", TK::SerializeableValue<std::int32_t>(3), true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row keeps changes from adding up, so a failure belongs to the
        // row named in the trace. The description before the change is taken from the same
        // fixture, which makes the change the sole difference between the two descriptions.
        Saved f;
        const std::string plain = DescribeProject(*f.project, kFileSnapshot);
        c.change(f);
        const std::string changed = DescribeProject(*f.project, kFileSnapshot);
        // Guards the rest of the row. If the change did not show, the comparison at the end would
        // pass even for a field that the file leaves out.
        ASSERT_NE(changed, plain) << "the change shows in the model";
        ExpectConsistent(f.project);
        const std::string text = Write(f.project);
        // Parsing the text and dumping it again must give the same bytes: four spaces a level,
        // characters outside ASCII written as they are, and a closing line break. The library's
        // default objects keep their keys sorted, so this also holds the writer to sorted keys.
        EXPECT_EQ(text, nlohmann::json::parse(text).dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        // The project's name is handed over because a text, unlike a file, has no path that could
        // supply one.
        auto back = QV::ProjectFileReader::ReadText(text, f.project->GetName());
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
    // FindClipAt gives null where no clip covers the time, hence the ASSERT before the clip is
    // used. The sample must keep a linked clip at second 5, a title at second 1 of the second
    // video track and a song at second 10 for the lookups in this test.
    TK::ClipTrackItem* arrival = v1.FindClipAt(Sec(5));
    ASSERT_NE(arrival, nullptr);
    EXPECT_TRUE(arrival->HasLinks());
    // With false the result leaves out the item asked about, so a pair of picture and sound gives
    // a count of 1. The edit test further down passes true and gets the item itself as well.
    auto linked = InterfaceRef<TK::ITrackItemGroup>(s.GetLinkedItems(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(arrival)), false));
    ASSERT_EQ(linked->GetItemCount(), 1u);
    EXPECT_EQ(linked->GetItems()[0]->GetMediaType(), TK::kMediaType_Audio);
    TK::ClipTrackItem* title = s.GetTrackObject(TK::kMediaType_Video, 1)->FindClipAt(Sec(1));
    ASSERT_NE(title, nullptr);
    // A still has no last frame that would limit how long it can be on the track, whereas a clip
    // of recorded media ends where its media ends.
    EXPECT_FALSE(title->HasFixedMediaEnd());
    auto narration = s.GetNarrationTrack();
    auto soundtrack = s.GetSoundtrackTrack();
    ASSERT_TRUE(narration && soundtrack);
    EXPECT_EQ(InterfaceRef<TK::IClipTrack>(narration)->GetClipCount(), 1u);
    TK::ClipTrackItem* song = TK::AsTrackObject(soundtrack)->FindClipAt(Sec(10));
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->GetAttributes().volume.value, -12.0);
    // Beat markers are one kind within the sequence's own list, so they are picked out by kind.
    // The disc markers counted next have a list to themselves and need no such filter.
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
        // The yardstick is the text written right after loading, not the bytes of the sample, so
        // the comparison after the undos measures the undos and not how the sample happened to be
        // laid out.
        const std::string loaded = Write(project);
        TK::Sequence& s = *project->GetSequenceObject(0);
        // Returns the outcome instead of asserting it, because one caller accepts a refusal:
        // unlinking a clip counts as done when the action runs or when the clip has no link in the
        // first place.
        auto exec = [&](InterfaceRef<TK::IAction> a) { return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), std::move(a)); };
        TK::Track& v1 = *s.GetTrackObject(TK::kMediaType_Video, 0);

        // Remove the last clip of Video 1 with the transitions on it and its links' partners.
        InterfaceRef<TK::ClipTrackItem> last(v1.Clips().rbegin()->second);
        // One compound action holds the whole deletion, so a single undo brings back clips,
        // partners and transitions together. The transitions are added before the clips they lie
        // on, so that no step in between leaves one hanging over a clip that is gone.
        auto removal = TK::CompoundAction::Create(u"Delete");
        // For the last clip of the track, comparing the transition's end with the clip's start is
        // enough, since no clip follows. Partners may lie in the middle of their tracks, so the
        // loop below tests both ends: for a partner over [10,20), a transition over [9,11) is
        // taken because 11 is past 10 and 9 is before 20.
        for (auto& t : v1.Transitions())
            if (t.second->GetEnd() > last->GetStart()) removal->AddAction(TK::RemoveTransitionAction::Create(t.second));
        for (auto& partner : InterfaceRef<TK::ITrackItemGroup>(s.GetLinkedItems(InterfaceRef<TK::ITrackItem>(last), true))->GetItems()) {
            TK::ClipTrackItem* c = TK::AsClipObject(partner);
            for (auto& t : c->GetTrackObject()->Transitions())
                if (c != last.Get() && t.second->GetEnd() > c->GetStart() && t.second->GetStart() < c->GetEnd())
                    removal->AddAction(TK::RemoveTransitionAction::Create(t.second));
            removal->AddAction(TK::RemoveClipAction::Create(InterfaceRef<TK::ClipTrackItem>(c)));
        }
        // The group in the loop above holds the clip itself when it has links, so its removal is
        // added here just for a clip without any. Adding it in both places would put two removals
        // of the same clip into the action.
        if (!InterfaceRef<TK::IClipTrackItem>(InterfaceRef<TK::ITrackItem>(last))->HasLinks())
            removal->AddAction(TK::RemoveClipAction::Create(last));
        EXPECT_TRUE(exec(InterfaceRef<TK::IAction>(removal)));
        ExpectConsistent(project);

        // Shorten the first clip's tail by a frame when nothing lies over it.
        InterfaceRef<TK::ClipTrackItem> first(v1.Clips().begin()->second);
        // A transition at the tail rests on the end of the clip, so shortening the clip under it
        // is left out. The remaining edits of this test run either way.
        if (!first->GetTailTransition()) {
            auto t = first->GetTiming();
            const TickTime frame = s.GetVideoFrameRate().FrameDuration();
            t.end -= frame;
            // The media end moves by the track time multiplied by the speed, so that the two
            // lengths still agree. In the sample at 30 frames per second a frame is 8467200000
            // ticks; a clip at speed 2.0 would give up 16934400000 ticks of media for it. The cast
            // drops a fraction of a tick.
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
        // If the edits had left the text alone, the undo check below would prove nothing. The
        // loops after it run until there is no step left and test the model after each one, so a
        // fault in a middle step is not hidden by a good end state.
        EXPECT_NE(edited, loaded);
        while (QV::Undo(InterfaceRef<TK::IProject>(project))) ExpectConsistent(project);
        EXPECT_EQ(Write(project), loaded);
        while (QV::Redo(InterfaceRef<TK::IProject>(project))) ExpectConsistent(project);
        EXPECT_EQ(Write(project), edited);
    }
}

// Every key the file held is in what was written, with the same value; what was added lies
// under a metadata key.
void ExpectHeldIn(const nlohmann::json& held, const nlohmann::json& written, const std::string& place, bool inMetadata = false) {
    // Walks both values side by side. A key that was held must be found with an equal value at any
    // depth, inside metadata too. Once a metadata key has been passed, inMetadata stays true for
    // everything below it, and new keys there are accepted.
    if (held.is_object() && written.is_object()) {
        for (auto it = held.begin(); it != held.end(); ++it) {
            auto found = written.find(it.key());
            if (found == written.end()) ADD_FAILURE() << place << "." << it.key() << " was not written";
            else ExpectHeldIn(it.value(), *found, place + "." + it.key(), inMetadata || it.key() == "metadata");
        }
        // The reverse look finds keys the writer added. An object that gains "metadata" passes,
        // while one that gains, say, "color" is reported with its place. Failures here are added
        // without stopping, so one run lists the differences of the whole object.
        if (!inMetadata)
            for (auto it = written.begin(); it != written.end(); ++it)
                if (!held.contains(it.key()) && it.key() != "metadata") ADD_FAILURE() << place << "." << it.key() << " was added";
    } else if (held.is_array() && written.is_array()) {
        // The sizes must match before the loop indexes both lists. An ASSERT returns from this
        // call alone, so the callers further up go on with their other keys.
        ASSERT_EQ(held.size(), written.size()) << place;
        for (std::size_t i = 0; i < held.size(); ++i) ExpectHeldIn(held[i], written[i], place + "[" + std::to_string(i) + "]", inMetadata);
    } else if (held.is_number() && written.is_number()) {
        // Numbers are compared as doubles, which makes 24 and 24.0 the same value whichever way
        // the file spelled it.
        EXPECT_EQ(held.get<double>(), written.get<double>()) << place;
    } else {
        EXPECT_EQ(held, written) << place;
    }
}

// Prepares a foreign file for ExpectHeldIn: the writer uses current schemas, so the text it is
// held against has to be brought up to them first. The callback that would receive the notes about
// upgraded schemas does nothing, as no caller needs them.
nlohmann::json Upgraded(const std::string& text) {
    nlohmann::json j = QV::projectfile::ParseText(text);
    QV::OtioSchemaUpgrade::Apply(j, [](const std::string&, const std::string&) {});
    return j;
}

// Opened as binary, so line ends are compared as they are on disk. A file that cannot be opened
// gives an empty string, not an error of its own.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Schemas the writer may use: the current versions.
void ExpectCurrentSchemas(const nlohmann::json& j, const std::string& place) {
    // Clip.1, Marker.1, Sequence.1 and Filler.1 are absent on purpose: tests feed them to the
    // reader, and an old name that slips through into a saved file fails here. A schema that the
    // writer begins to use has to be added to this set.
    static const std::set<std::string> current = {"Timeline.1", "Stack.1", "Track.1", "Clip.2", "Gap.1", "Transition.1", "Marker.2",
                                                   "ExternalReference.1", "MissingReference.1", "GeneratorReference.1",
                                                   "ImageSequenceReference.1", "LinearTimeWarp.1", "FreezeFrame.1", "Effect.1",
                                                   "TimeEffect.1", "RationalTime.1", "TimeRange.1"};
    if (j.is_object()) {
        if (auto s = j.find("OTIO_SCHEMA"); s != j.end()) {
            EXPECT_TRUE(current.count(s->get<std::string>())) << place << ": " << *s;
        }
        // The older marker form names its span "range". Asking for marked_range finds a marker
        // whose schema name was raised while its key stayed behind.
        if (j.value("OTIO_SCHEMA", "") == "Marker.2") {
            EXPECT_TRUE(j.contains("marked_range")) << place;
        }
        // Metadata is passed over because it belongs to whoever wrote it and may hold objects of
        // schemas that the editor does not know.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "metadata") ExpectCurrentSchemas(it.value(), place + "." + it.key());
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) ExpectCurrentSchemas(j[i], place + "[" + std::to_string(i) + "]");
    }
}

// Files of other tools open, save with everything they held (schemas brought up to date) and
// save again to the same text.
TEST(ProjectFile, FilesOfOtherToolsOpenAndKeepEverything) {
    TIMELINE_SHARED_FOLDER(samples, "otio-samples");
    // The expected contents of the first video track, with the length in frames of the longest
    // track. For the nested example the length is spelled out as one term for each of its seven
    // clips, 636 frames in all.
    struct Case {
        const char* file;
        int videoTracks;
        std::size_t clipsOnFirst;
        std::size_t transitionsOnFirst;
        TickTime length;
    } cases[] = {
        {"simple_cut.otio", 1, 4, 0, Frames24(19)},
        {"transition.otio", 1, 4, 1, Frames24(19)},
        {"multitrack.otio", 3, 3, 0, Frames24(3282)},
        {"preflattened.otio", 1, 5, 0, Frames24(3282)},
        {"big_int.otio", 1, 1, 0, Frames24(24)},
        {"nested_example.otio", 1, 7, 0, Frames24(238 + 31 + 33 + 29 + 63 + 4 + 238)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = ReadAll((samples / c.file).string());
        auto result = QV::ProjectFileReader::ReadText(text);
        ASSERT_TRUE(result.Ok()) << result.error->Message();
        ExpectConsistent(result.project);
        TK::Sequence& s = *result.project->GetSequenceObject(0);
        EXPECT_EQ(s.GetVideoFrameRate(), qormediatypes::kFrameRate_Video24);
        EXPECT_EQ(s.GetVideoTrackGroup()->GetTrackCount(), c.videoTracks);
        EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->GetClipCount(), c.clipsOnFirst);
        EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->GetTransitionCount(), c.transitionsOnFirst);
        const std::string saved = Write(result.project);
        const nlohmann::json written = nlohmann::json::parse(saved);
        // The upgraded original is compared with what was written, not with the model, so parts of
        // the file that the model has no place for are covered as well.
        ExpectHeldIn(Upgraded(text), written, "");
        ExpectCurrentSchemas(written, "");
        auto again = QV::ProjectFileReader::ReadText(saved);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        EXPECT_EQ(Write(again.project), saved);
        // The file's length, trailing gaps included, is the saved file's.
        TickTime longest(0);
        // Adds up the items of each written track and keeps the longest sum. A clip without a
        // range of its own counts with its media's available range. A transition has neither a
        // source range nor the clip schema and so adds nothing, in line with its taking no track
        // time.
        for (const auto& track : written["tracks"]["children"]) {
            TickTime length(0);
            for (const auto& item : track["children"])
                if (item.contains("source_range") && !item["source_range"].is_null())
                    length += QV::projectfile::TimeRangeOf(item["source_range"], "").duration;
                else if (item["OTIO_SCHEMA"] == "Clip.2")
                    length += QV::projectfile::TimeRangeOf(item["media_references"]["DEFAULT_MEDIA"]["available_range"], "").duration;
            longest = std::max(longest, length);
        }
        EXPECT_EQ(longest, c.length);
    }
    // A clip without a source range takes its media's available range (frames 100 to 106).
    auto transition = QV::ProjectFileReader::ReadFile((samples / "transition.otio").string());
    ASSERT_TRUE(transition.Ok());
    // The last clip of the track is the one without a source range, so its in point has to come
    // from the media's first frame, 100, and not from 0. That leaves it 6 frames long.
    TK::Track& v1 = *transition.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0);
    const TK::ClipTrackItem& credits = *v1.Clips().rbegin()->second;
    EXPECT_EQ(credits.GetInPoint(), Frames24(100));
    EXPECT_EQ(credits.GetDuration(), Frames24(6));
    EXPECT_EQ(v1.Transitions().begin()->second->GetCutPoint(), Frames24(9));
}

// An edited file of another tool still keeps what the model does not hold: the clip's own
// metadata, the timeline's start time, names of gaps.
TEST(ProjectFile, EditedFileOfAnotherToolKeepsWhatTheModelDoesNotHold) {
    TIMELINE_SHARED_FOLDER(samples, "otio-samples");
    for (const char* file : {"big_int.otio", "transition.otio", "multitrack.otio"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadAll((samples / file).string());
        auto result = QV::ProjectFileReader::ReadText(text);
        ASSERT_TRUE(result.Ok());
        TK::Sequence& s = *result.project->GetSequenceObject(0);
        // Touches every track with a kept property and every clip with a new name, so the writer
        // has changed items throughout and cannot pass by writing the read file back as it was.
        for (TK::Track* track : s.AllTracks()) {
            InterfaceRef<TK::IProperties>(InterfaceRef<TK::ITrack>(static_cast<TK::ITrack*>(track)))->SetValue("TL.Height", TK::SerializeableValue<std::int32_t>(40), true);
            for (const auto& [start, clip] : track->Clips()) {
                auto attributes = clip->GetAttributes();
                attributes.name += u" (edited)";
                EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(result.project),
                                              TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes)));
            }
        }
        // The expected text gets the same renaming as the model. The height property needs no
        // counterpart in it, because it is written under metadata, where ExpectHeldIn accepts
        // additions.
        nlohmann::json held = Upgraded(text);
        const nlohmann::json written = nlohmann::json::parse(Write(result.project));
        // Apart from the names, the same.
        for (auto& track : held["tracks"]["children"])
            for (auto& item : track["children"])
                if (item["OTIO_SCHEMA"] == "Clip.2") item["name"] = item["name"].get<std::string>() + " (edited)";
        ExpectHeldIn(held, written, "");
    }
}

// What the model cannot hold as a file has it is adapted, reported once per kind with its
// place, and written back.
TEST(ProjectFile, AdaptationsAreReportedAndWrittenBack) {
    using nlohmann::json;
    // An effect list with one Effect.1 entry that the editor does not apply. It ends in a comma
    // and a space so that it can be put right behind a clip's opening brace, before the clip's
    // first key.
    const std::string warp = R"("effects": [{"OTIO_SCHEMA": "Effect.1", "effect_name": "Blur", "metadata": {"radius": 3}}], )";
    // A row is one odd input with what must follow from it. note has to occur in the kind of a
    // reported adaptation and notePlace must match its place exactly; model looks at the sequence
    // as read, and written looks at the first track after saving.
    struct Case {
        const char* name;
        std::string text;
        const char* note;  // a part of the reported kind
        const char* notePlace;
        std::function<void(TK::Sequence&)> model;
        std::function<void(const json& track)> written;  // the first track as written
    } cases[] = {
        {"trimmed track",
         Replaced(Timeline("Video", Clip("0", "12") + "," + Clip("0", "12")), R"("kind": "Video",)",
                  R"("kind": "Video", "source_range": {"OTIO_SCHEMA": "TimeRange.1",
                      "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 6},
                      "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 12}},)"),
         "source range trims", "tracks.children[0].source_range",
         [](TK::Sequence& s) {
             // The clips lie over [0,12) and [12,24) and the window over [6,18), which keeps 6
             // frames of each. In the model they move to [0,6) and [6,12), and the first one's in
             // point becomes 6. The file still gets both clips and the window, as nothing was
             // edited.
             TK::Track& t = *s.GetTrackObject(TK::kMediaType_Video, 0);
             ASSERT_EQ(t.GetClipCount(), 2u);
             EXPECT_EQ(t.Clips().begin()->second->GetInPoint(), Frames24(6));
             EXPECT_EQ(t.Clips().begin()->second->GetEnd(), Frames24(6));
             EXPECT_EQ(t.Clips().rbegin()->second->GetEnd(), Frames24(12));
         },
         [](const json& track) {
             EXPECT_EQ(track["source_range"]["start_time"]["value"], 6);
             EXPECT_EQ(track["children"].size(), 2u);
         }},
        {"older schemas",
         R"({"OTIO_SCHEMA": "Timeline.1", "tracks": {"OTIO_SCHEMA": "Stack.1", "markers": [{"OTIO_SCHEMA": "Marker.1", "name": "m",
             "range": {"OTIO_SCHEMA": "TimeRange.1", "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 2},
                 "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0}}}],
             "children": [{"OTIO_SCHEMA": "Sequence.1", "kind": "Video", "children": [)" +
             Replaced(Gap("4"), "Gap.1", "Filler.1") + "," + Clip("0", "8") + "]}]}}",
         "Sequence.1 read as Track.1", "tracks.children[0]",
         [](TK::Sequence& s) {
             // The Filler.1 of 4 frames is read as a gap, so the clip starts at 4. The marker sits
             // on the stack, in the old form with "range", and becomes a marker of the sequence at
             // frame 2.
             EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second->GetStart(), Frames24(4));
             ASSERT_EQ(s.GetMarkersObject().GetMarkerCount(), 1u);
             EXPECT_EQ(s.GetMarkersObject().GetMarkers()[0]->GetTime(), Frames24(2));
         },
         [](const json& track) {
             EXPECT_EQ(track["OTIO_SCHEMA"], "Track.1");
             EXPECT_EQ(track["children"][0]["OTIO_SCHEMA"], "Gap.1");
             EXPECT_EQ(track["children"][1]["OTIO_SCHEMA"], "Clip.2");
         }},
        {"unknown effect", Timeline("Video", Replaced(Clip("0", "8"), "{", "{" + warp)), "effects this editor does not apply",
         "tracks.children[0].children[0].effects[0]", [](TK::Sequence& s) {
             EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second->GetSpeed(), 1.0);
         },
         [](const json& track) { EXPECT_EQ(track["children"][0]["effects"][0]["metadata"]["radius"], 3); }},
        {"marker on a clip",
         Timeline("Video", Replaced(Clip("0", "8"), "{", R"({"markers": [{"OTIO_SCHEMA": "Marker.2", "name": "cue", "marked_range": null}], )")),
         "markers of a clip", "tracks.children[0].children[0].markers", [](TK::Sequence& s) { EXPECT_EQ(s.GetMarkersObject().GetMarkerCount(), 0u); },
         [](const json& track) { EXPECT_EQ(track["children"][0]["markers"][0]["name"], "cue"); }},
        {"generator",
         Timeline("Video", Replaced(Replaced(Clip("0", "8"), "ExternalReference.1", "GeneratorReference.1"), R"("target_url": "c.mov",)",
                                    R"("generator_kind": "SMPTEBars", "parameters": {},)")),
         "generator references", "tracks.children[0].children[0].media_references.DEFAULT_MEDIA",
         [](TK::Sequence& s) {
             // With no file to point at, the master clip takes the generator's kind as its name
             // and its media path stays empty. That lets the model hold the item as an ordinary
             // clip.
             const TK::MasterClip& m = *s.GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second->GetMasterClipObject();
             EXPECT_EQ(m.GetName(), u"SMPTEBars");
             EXPECT_TRUE(m.GetMediaPath().empty());
         },
         [](const json& track) {
             EXPECT_EQ(track["children"][0]["media_references"]["DEFAULT_MEDIA"]["OTIO_SCHEMA"], "GeneratorReference.1");
         }},
        {"nested stack",
         Timeline("Video", Clip("0", "8") + R"(, {"OTIO_SCHEMA": "Stack.1", "name": "inner", "children": [{"OTIO_SCHEMA": "Track.1",
             "kind": "Video", "children": [)" + Clip("0", "6") + "," + Clip("10", "4") + "]}]}"),
         "nested", "tracks.children[0].children[1]",
         [](TK::Sequence& s) {
             // The inner track holds 6 and 4 frames, so the stack becomes one clip of 10 frames
             // after the first clip. Its inner items stay out of the model's track and return in
             // the written file.
             TK::Track& t = *s.GetTrackObject(TK::kMediaType_Video, 0);
             ASSERT_EQ(t.GetClipCount(), 2u);
             const TK::ClipTrackItem& nested = *t.Clips().rbegin()->second;
             EXPECT_EQ(nested.GetDuration(), Frames24(10));
             EXPECT_EQ(nested.GetName(), u"inner");
             EXPECT_EQ(QV::GetClipContentType(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(const_cast<TK::ClipTrackItem*>(&nested)))),
                       QV::ClipContentType::kNestedSequence);
         },
         [](const json& track) {
             EXPECT_EQ(track["children"][1]["OTIO_SCHEMA"], "Stack.1");
             EXPECT_EQ(track["children"][1]["children"][0]["children"].size(), 2u);
         }},
        {"transition past its clips",
         Timeline("Video", Clip("0", "10") + "," + Clip("0", "4") + "," + Transition("6", "2") + "," + Clip("0", "10")),
         "shortened", "tracks.children[0].children[2]",
         [](TK::Sequence& s) {
             // The clips lie over [0,10), [10,14) and [14,24), so the cut is at 14. An in offset
             // of 6 would begin at 8, before the second clip starts, and is held to 10; the out
             // offset of 2 ends at 16. In the next row the cut at 4 less 6 gives -2, held to 0.
             // Both files keep the offset 6.
             const TK::TransitionTrackItem& x = *s.GetTrackObject(TK::kMediaType_Video, 0)->Transitions().begin()->second;
             EXPECT_EQ(x.GetStart(), Frames24(10));
             EXPECT_EQ(x.GetEnd(), Frames24(16));
         },
         [](const json& track) { EXPECT_EQ(track["children"][2]["in_offset"]["value"], 6); }},
        {"transition before the track", Timeline("Video", Clip("0", "4") + "," + Transition("6", "2") + "," + Clip("0", "10")),
         "shortened", "tracks.children[0].children[1]",
         [](TK::Sequence& s) { EXPECT_EQ(s.GetTrackObject(TK::kMediaType_Video, 0)->Transitions().begin()->second->GetStart(), TickTime(0)); },
         [](const json& track) { EXPECT_EQ(track["children"][1]["in_offset"]["value"], 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = QV::ProjectFileReader::ReadText(c.text);
        ASSERT_TRUE(result.Ok()) << result.error->Message();
        ExpectConsistent(result.project);
        const QV::ProjectFileNote* note = nullptr;
        // The search is by a part of the kind, since kinds are full phrases and a read may report
        // several of them. The ASSERT that follows keeps a missing note from being used as a null
        // pointer.
        for (const auto& n : result.adaptations)
            if (n.kind.find(c.note) != std::string::npos) note = &n;
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->place, c.notePlace);
        c.model(*result.project->GetSequenceObject(0));
        const std::string saved = Write(result.project);
        const json written = json::parse(saved);
        ExpectCurrentSchemas(written, "");
        c.written(written["tracks"]["children"][0]);
        auto again = QV::ProjectFileReader::ReadText(saved);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        EXPECT_EQ(Write(again.project), saved);
    }
}

// Times keep the rates they were read in: a file in whole seconds at 25 frames per second
// opens as a 25 fps sequence and writes 25 fps times; new times too.
TEST(ProjectFile, RatesAreTheFilesRates) {
    // The text mixes rates: both clips have source ranges at 25, while the gap between them and
    // the media ranges are at 24. The sequence is expected to follow the clips' source ranges.
    auto result = QV::ProjectFileReader::ReadText(Timeline("Video", Clip("0", "50", "25") + "," + Gap("24") + "," + Clip("25", "25", "25")));
    ASSERT_TRUE(result.Ok()) << result.error->Message();
    TK::Sequence& s = *result.project->GetSequenceObject(0);
    EXPECT_EQ(s.GetVideoFrameRate(), qormediatypes::kFrameRate_Video25);
    InterfaceRef<TK::ClipTrackItem> first(s.GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second);
    auto t = first->GetTiming();
    // One frame of 25 fps comes off the track end and the media end alike, as the clip plays at
    // normal speed. The duration goes from 50 to 49, and the gap grows from 1 second to 26 frames
    // at 25. At 24 that would be 24.96 frames, no whole number.
    t.end -= qormediatypes::kFrameRate_Video25.FrameDuration();
    t.outPoint -= qormediatypes::kFrameRate_Video25.FrameDuration();
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(result.project), TK::SetClipTimingAction::Create(first, t)));
    const nlohmann::json written = nlohmann::json::parse(Write(result.project));
    const auto& children = written["tracks"]["children"][0]["children"];
    EXPECT_EQ(children[0]["source_range"]["duration"]["rate"], 25);
    EXPECT_EQ(children[0]["source_range"]["duration"]["value"], 49);
    // The gap before the edit was given at 24 fps; what it became is a new gap in the sequence's rate.
    EXPECT_EQ(children[1]["source_range"]["duration"]["rate"], 25.0);
}

// A save writes beside the file and renames; one that cannot be done says why and leaves the
// old file as it was.
TEST(ProjectFile, FailedSavesSayWhyAndKeepTheOldFile) {
    ModelFixture f;
    f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(2));
    // The process number keeps runs that go on at the same time apart; the folder is shared with
    // other programs, so a fixed name could meet an older leftover. folder.otio is made as a
    // folder so that a save to that path finds it in the way.
    const auto dir = std::filesystem::temp_directory_path() / ("save-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(dir / "folder.otio");
    const std::string path = (dir / "project.otio").string();
    { std::ofstream(path) << "old"; }
    QV::ProjectFileError error;
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {{(dir / "folder.otio").string(), "a folder is in the way"}, {(dir / "missing" / "x.otio").string(), "does not exist"}};
    // One error object serves both rows, so the second check also shows that a new failure
    // replaces the reason of the one before.
    for (const Case& c : cases) {
        EXPECT_FALSE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(f.project), c.path, &error));
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.Message();
    }
    EXPECT_EQ(ReadAll(path), "old");
    ASSERT_TRUE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(f.project), path, &error));
    EXPECT_EQ(ReadAll(path), Write(f.project));
    // folder.otio is no regular file and is not counted, so the saved project is the single one
    // expected. A helper file that the save left in the folder would make it two.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);  // nothing left beside it
    std::filesystem::remove_all(dir);
}

// Damaged files, made by a seeded mutation of a valid one: each is refused with a message or
// read into a consistent model that saves to a file that reads again into the same file.
TEST(ProjectFile, DamagedFilesAreRefusedOrReadIntoFilesThatReopen) {
    // The base has to be valid, or nearly all mutations would be refused and the second half of
    // the loop would go untested; the block below checks that. It holds a transition, a gap and a
    // clip at speed 2.0, so that the damage can hit each of these.
    const std::string base = Timeline("Video", Clip("0", "10") + "," + Transition("2", "3") + "," + Clip("5", "20") + "," + Gap("4") + "," +
                                                   Replaced(Clip("1", "8"), "{", R"({"metadata": {"qv": {"speed": 2.0}}, )"));
    { auto r = QV::ProjectFileReader::ReadText(base); ASSERT_TRUE(r.Ok()) << r.error->Message(); }
    // Fragments that break the structure, swap the type of a value or push numbers to their
    // limits: the largest signed 64-bit integer, a number past the range of a double, one that is
    // nearly zero, and the ticks of one second.
    const char* const pieces[] = {"0", "9", "-", "1e308", "1e999", "-1", "9223372036854775807", "0.5", "\"", "{", "]", "null",
                                  "true", "\"Clip.2\"", "\"Stack.1\"", "254016000000", "1e-300", "[]", "{}"};
    // The fixed seed makes a failing input come back on the next run. The C++ standard lays down
    // the numbers this engine gives, and they are used directly with a remainder instead of a
    // distribution, whose results may differ between libraries.
    std::mt19937 random(20);
    int read = 0;
    for (int i = 0; i < 400; ++i) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % text.size();
            const std::string piece = pieces[random() % std::size(pieces)];
            // Zero to three characters make way for the piece; with zero it is a pure insertion.
            // The position is below the size, and replace stops at the end of the text by itself
            // when fewer characters are left.
            text.replace(at, random() % 4, piece);
        }
        SCOPED_TRACE(text);
        auto result = QV::ProjectFileReader::ReadText(text);
        if (!result.Ok()) {
            ASSERT_TRUE(result.error.has_value());
            EXPECT_FALSE(result.error->reason.empty());
            // The texts run to many lines, so the limit shows that a message quotes no more than a
            // short part of the input.
            EXPECT_LT(result.error->Message().size(), 300u);
            continue;
        }
        ++read;
        ExpectConsistent(result.project);
        const std::string saved = Write(result.project);
        auto again = QV::ProjectFileReader::ReadText(saved);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        EXPECT_EQ(Write(again.project), saved);
    }
    // Without this count the test would pass when the reader refused all 400 texts, and the checks
    // on what was read would not have run once.
    EXPECT_GT(read, 0);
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
        {"clip of no length", Timeline("Video", Clip("0", "0")), "tracks.children[0].children[0].source_range.duration", "no time"},
        {"rate that is not exact", Timeline("Video", Clip("0", "10", "23.5")),
         "tracks.children[0].children[0].source_range.start_time.rate", "does not convert"},
        {"zero rate", Timeline("Video", Clip("0", "10", "0")), "tracks.children[0].children[0].source_range.start_time.rate", "not positive"},
        {"time that is not whole ticks", Timeline("Video", Clip("0.1", "10")),
         "tracks.children[0].children[0].source_range.start_time", "not a whole number of ticks"},
        {"name of the wrong type", Timeline("Video", Replaced(Clip("0", "10"), R"("name": "c")", R"("name": 7)")),
         "tracks.children[0].children[0].name", "expected a text"},
        {"children not a list", R"({"OTIO_SCHEMA": "Timeline.1", "tracks": {"OTIO_SCHEMA": "Stack.1", "children": {}}})",
         "tracks.children", "expected a list"},
        {"number past a double", Timeline("Video", Clip("0", "1e999")), "line 8, column", "1e999 is out of range"},
        {"clip without any range", Timeline("Video", R"({"OTIO_SCHEMA": "Clip.1", "media_reference": null})"),
         "tracks.children[0].children[0].source_range", "no source range"},
        {"endless speed", Timeline("Video", Clip("0", "10").replace(0, 1, R"({"effects": [{"OTIO_SCHEMA": "LinearTimeWarp.1", "time_scalar": 1e300}], )")),
         "tracks.children[0].children[0].effects[0].time_scalar", "out of range"},
        {"endless speed of ours", Timeline("Video", Clip("0", "10").replace(0, 1, R"({"metadata": {"qv": {"speed": 1e300}}, )")),
         "tracks.children[0].children[0].metadata.qv.speed", "out of range"},
        {"zero point past the end of time",
         R"({"OTIO_SCHEMA": "Timeline.1", "metadata": {"qv": {"sequence": {"zero": 9223372036854775807}}},
             "tracks": {"OTIO_SCHEMA": "Stack.1", "children": []}})",
         "metadata.qv.sequence.zero", "outside the range of times"},
        {"media that ends past the end of time",
         R"({"OTIO_SCHEMA": "Timeline.1", "metadata": {"qv": {"master_clips": [{"id": 0, "has_video": true,
             "media_start": 1000000000000000000, "video_duration": 2000000000000000000}]}},
             "tracks": {"OTIO_SCHEMA": "Stack.1", "children": []}})",
         "metadata.qv.master_clips[0]", "outside the range of times"},
        {"long value quoted short", Timeline(std::string(5000, 'x')), "tracks.children[0].kind", "xxx..."},
        {"disc marker on a track",
         Replaced(Timeline(), R"("kind": "Video",)", R"("kind": "Video", "markers": [{"OTIO_SCHEMA": "Marker.2", "metadata": {"qv": {"kind": "disc_scene"}},
             "marked_range": {"OTIO_SCHEMA": "TimeRange.1", "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 2},
                 "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0}}}],)"),
         "tracks.children[0].markers[0].metadata.qv.kind", "not to a track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = QV::ProjectFileReader::ReadText(c.text);
        // The error is read in the lines below, so its absence ends the test here. A refusal must
        // also come without a project, so that a caller cannot go on with a half-read one. The
        // limit of 200 characters is what the row with 5000 letters is for.
        ASSERT_TRUE(result.error.has_value());
        EXPECT_FALSE(result.project);
        EXPECT_NE(result.error->place.find(c.place), std::string::npos) << result.error->Message();
        EXPECT_NE(result.error->reason.find(c.reason), std::string::npos) << result.error->Message();
        EXPECT_LT(result.error->Message().size(), 200u);
    }
    auto missing = QV::ProjectFileReader::ReadFile(SamplePath("no-such-file.otio"));
    EXPECT_TRUE(missing.error.has_value());
    // The valid base of the table reads.
    EXPECT_TRUE(QV::ProjectFileReader::ReadText(Timeline()).Ok());
}

// Rational times convert exactly or not at all.
TEST(ProjectFile, RationalTimesConvertExactly) {
    // One second is 254016000000 ticks, so a frame at 24 is 10584000000. At 30000/1001 it is
    // 8467200 times 1001, or 8475667200, and 23.976 is taken as 24000/1001. 23.5 is refused
    // because its frame is no whole number of ticks. A tenth of a frame at 24 would be whole, but
    // the double nearest 0.1 is not exactly a tenth.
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
        // A pair can fail in two places, at the rate or at the value. Either one leaves ticks
        // empty, so the table needs just one way to say "does not convert": 23.99 stops at the
        // rate, 1e300 at the value.
        if (rate) ticks = QV::OtioTime::ToTicks(c.value, *rate);
        EXPECT_EQ(ticks.has_value(), c.ticks.has_value());
        if (ticks && c.ticks) {
            EXPECT_EQ(ticks->GetTicks(), *c.ticks);
        }
    }
    // At a rate of 1 the value counts seconds. 2 to the power of 62 still fits a signed 64-bit
    // integer, but its ticks are that times 254016000000 and do not, so the conversion has to
    // refuse instead of wrapping round.
    EXPECT_FALSE(QV::OtioTime::ToTicks(std::int64_t(1) << 62, *QV::OtioTime::ExactRate(1.0)).has_value());
}

// A clip whose master clip was never added to the project keeps its media in the file.
TEST(ProjectFile, ClipOfAMasterClipOutsideTheProjectIsWritten) {
    ModelFixture f;
    TK::MasterClipInfo info;
    info.name = u"loose";
    info.hasVideo = true;
    info.videoDuration = Sec(5);
    // The fixture's media is swapped for a master clip that no call adds to the project, and the
    // clip is placed after the swap so that it uses the new one. In the file read back it stands
    // at index 1, behind the project's own master clip.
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
    // The fixture comes with a sequence, so this makes the second. The writer is expected to
    // refuse with a reason, since writing the first alone would lose the other without a word. The
    // call for a file is checked too, as it must not go its own way.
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
    // The properties have different types, an integer and a float, and are asked for by type after
    // reading, so the type has to survive along with the value. 42.5 is exact in binary, which
    // allows a plain comparison.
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
    // Asks whether the property exists instead of reading its value. A read with a default could
    // not tell a property that was left out from one stored with that default.
    EXPECT_FALSE(read->HasProperty("session"));
    EXPECT_EQ(Write(back), Write(f.project));
}

// A nested stack's markers are what it holds: read as its clip's inner markers (shown, never
// edited) and written back as they were; a marker set on the nested clip is the clip's own and
// comes back as the clip's, not as one of the stack's.
TEST(ProjectFile, ANestedStacksMarkersStayItsAndTheClipsOwnMarkersStayTheClips) {
    const std::string marker = R"({"OTIO_SCHEMA": "Marker.2", "name": "7", "marked_range": {"OTIO_SCHEMA": "TimeRange.1",
        "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 3},
        "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0}}})";
    // A marker at frame -2 lies before the stack's start and gets no place in the model. It is
    // here to show that such a marker still survives in the file.
    const std::string unreadable = R"({"OTIO_SCHEMA": "Marker.2", "name": "early", "marked_range": {"OTIO_SCHEMA": "TimeRange.1",
        "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": -2},
        "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0}}})";
    const std::string text = Timeline("Video", R"({"OTIO_SCHEMA": "Stack.1", "name": "inner", "markers": [)" + marker + "," + unreadable +
                                                   R"(], "children": [{"OTIO_SCHEMA": "Track.1", "kind": "Video", "children": [)" +
                                                   Clip("0", "6") + "]}]}");
    auto read = QV::ProjectFileReader::ReadText(text);
    ASSERT_TRUE(read.Ok()) << read.error->Message();
    TK::ClipTrackItem& nested = *read.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second;
    // The inner markers hang on the master clip that stands for the nested stack, while the clip's
    // own list is a separate one and starts empty. The checks below hold the two apart.
    const auto inner = nested.GetMasterClipObject()->GetNestedMarkers();
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->GetMarkerCount(), 1u) << "a marker before the start is left to the file";
    EXPECT_EQ(inner->GetMarkers()[0]->GetTime(), Frames24(3));
    EXPECT_EQ(inner->GetMarkers()[0]->GetName(), u"7");
    EXPECT_EQ(nested.GetMarkersObject().GetMarkerCount(), 0u);

    // Puts a third marker next to the stack's two. In the file they share one list, the stack's
    // own first and in their old order, so the file has to mark whose each one is; the read after
    // it checks that the new marker comes back as the clip's.
    ASSERT_TRUE(QV::MarkerActions::AddMarker(InterfaceRef<TK::IMarkers>(&nested.GetMarkersObject()), TK::MarkerKind::kSequence, Frames24(5)));
    const std::string saved = Write(read.project);
    const nlohmann::json stack = nlohmann::json::parse(saved)["tracks"]["children"][0]["children"][0];
    ASSERT_EQ(stack["markers"].size(), 3u);
    EXPECT_EQ(stack["markers"][0]["name"], "7");
    EXPECT_EQ(stack["markers"][1]["name"], "early");
    auto again = QV::ProjectFileReader::ReadText(saved);
    ASSERT_TRUE(again.Ok()) << again.error->Message();
    TK::ClipTrackItem& back = *again.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second;
    ASSERT_EQ(back.GetMarkersObject().GetMarkerCount(), 1u);
    EXPECT_EQ(back.GetMarkersObject().GetMarkers()[0]->GetTime(), Frames24(5));
    EXPECT_EQ(back.GetMasterClipObject()->GetNestedMarkers()->GetMarkerCount(), 1u);
    EXPECT_EQ(Write(again.project), saved);
}

// Effects of other tools that the effect library has are the clip's effects, at the library's
// values (other tools' values mean other things); saved unchanged they are written as read,
// changed they keep what else they held. Effects the library does not have are the clip's too,
// by the file's name for them, with nothing to edit, written back as they were.
TEST(ProjectFile, LibraryEffectsOfOtherToolsAreTheClipsEffects) {
    using nlohmann::json;
    // The first effect is one that the library has under that name, with a value from another tool
    // in its metadata; the second is unknown to the library. Between them they cover both ways
    // that a foreign effect can enter the clip.
    const std::string effects = R"("effects": [
        {"OTIO_SCHEMA": "Effect.1", "name": "soft", "effect_name": "Gaussian Blur", "metadata": {"other": {"sigma": 2}}},
        {"OTIO_SCHEMA": "Effect.1", "effect_name": "Swirl", "metadata": {"angle": 30}}], )";
    const std::string text = Timeline("Video", Replaced(Clip("0", "8"), "{", "{" + effects));
    auto result = QV::ProjectFileReader::ReadText(text);
    ASSERT_TRUE(result.Ok()) << result.error->Message();
    ExpectConsistent(result.project);
    bool noted = false;
    for (const auto& n : result.adaptations)
        if (n.kind.find("effect library") != std::string::npos) noted = n.place == "tracks.children[0].children[0].effects[0]";
    EXPECT_TRUE(noted);
    auto clip = InterfaceRef<TK::ClipTrackItem>(result.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second);
    // The library's entry is the expected value, so this fails if the foreign sigma of 2 were
    // taken over into the clip's effect.
    const TK::ClipEffect library = RUV::FilterRegistry::Instance().FindFilter("gaussian_blur")->GetEffect();
    ASSERT_EQ(clip->GetAttributes().effects.size(), 2u);
    EXPECT_EQ(clip->GetAttributes().effects[0], library);
    const TK::ClipEffect& swirl = clip->GetAttributes().effects[1];
    EXPECT_EQ(swirl.name, u"Swirl");
    EXPECT_TRUE(swirl.IsKept());
    EXPECT_TRUE(swirl.params.empty());
    const json held = Upgraded(text)["tracks"]["children"][0]["children"][0]["effects"];
    // Neither effect has been edited, so both must be written exactly as they were held. The
    // library's values, though present in the model, must not show up in the file at this point.
    EXPECT_EQ(json::parse(Write(result.project))["tracks"]["children"][0]["children"][0]["effects"], held);

    TK::ClipAttributes changed = clip->GetAttributes();
    // One changed value is enough to have the effect written from the model. Its foreign metadata
    // stays beside the new value, so sigma is still 2 in the file while the read after it must
    // give the clip the 9.0 that was set here.
    changed.effects[0].params[0].value = 9.0;
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(result.project), TK::SetClipAttributesAction::Create(clip, changed)));
    const std::string saved = Write(result.project);
    const json written = json::parse(saved)["tracks"]["children"][0]["children"][0]["effects"];
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]["effect_name"], "Gaussian Blur");
    EXPECT_EQ(written[0]["metadata"]["other"]["sigma"], 2);
    EXPECT_EQ(written[1], held[1]);
    auto again = QV::ProjectFileReader::ReadText(saved);
    ASSERT_TRUE(again.Ok()) << again.error->Message();
    EXPECT_EQ(again.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second->GetAttributes().effects,
              changed.effects);
    EXPECT_EQ(Write(again.project), saved);

    // A video effect's name on an audio clip is not that effect: it is kept, by the file's name.
    auto audio = QV::ProjectFileReader::ReadText(Timeline("Audio", Replaced(Clip("0", "8"), "{", "{" + effects)));
    ASSERT_TRUE(audio.Ok()) << audio.error->Message();
    const auto& onAudio = audio.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Audio, 0)->Clips().begin()->second->GetAttributes().effects;
    ASSERT_EQ(onAudio.size(), 2u);
    // The name shown for a kept effect comes from its "name" first, here "soft" although
    // effect_name is there too. Without one the effect_name is used, as for Swirl, and where that
    // is empty the schema's name without its version, as the next test shows with FreezeFrame.
    EXPECT_EQ(onAudio[0].name, u"soft");
    EXPECT_TRUE(onAudio[0].IsKept() && onAudio[1].IsKept());
}

// Kept effects of other tools are effects of the clip like any: they keep their place among the
// clip's effects when it is edited, one removed is gone from the file (and back after an undo),
// and nothing gives them values to edit.
TEST(ProjectFile, KeptEffectsAreTheClipsEffects) {
    using nlohmann::json;
    const std::string effects = R"("effects": [
        {"OTIO_SCHEMA": "Effect.1", "effect_name": "Swirl", "metadata": {"angle": 30}},
        {"OTIO_SCHEMA": "Effect.1", "name": "soft", "effect_name": "Gaussian Blur"},
        {"OTIO_SCHEMA": "FreezeFrame.1", "effect_name": "", "time_scalar": 0}], )";
    const std::string text = Timeline("Video", Replaced(Clip("0", "8"), "{", "{" + effects));
    auto result = QV::ProjectFileReader::ReadText(text);
    ASSERT_TRUE(result.Ok()) << result.error->Message();
    auto clip = InterfaceRef<TK::ClipTrackItem>(result.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0)->Clips().begin()->second);
    const TK::ClipEffectList read = clip->GetAttributes().effects;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, u"Swirl");
    EXPECT_FALSE(read[1].IsKept());
    EXPECT_EQ(read[2].name, u"FreezeFrame");
    EXPECT_EQ(read[2].matchName, "FreezeFrame");
    const json held = Upgraded(text)["tracks"]["children"][0]["children"][0]["effects"];
    // Writes the project anew at each call, so one lambda gives the file's state after the change,
    // after the removal and after the undo.
    auto writtenEffects = [&] { return json::parse(Write(result.project))["tracks"]["children"][0]["children"][0]["effects"]; };
    auto executor = InterfaceRef<TK::IExecutor>(result.project);

    TK::ClipAttributes changed = clip->GetAttributes();
    // The effect from the library stands between two kept ones. Editing it shows that the writer
    // holds the order and leaves the neighbours as they were read.
    changed.effects[1].params[0].value = 9.0;
    ASSERT_TRUE(QV::ExecuteAction(executor, TK::SetClipAttributesAction::Create(clip, changed)));
    json written = writtenEffects();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], held[0]);
    EXPECT_EQ(written[1]["effect_name"], "Gaussian Blur");
    EXPECT_EQ(written[2], held[2]);

    TK::ClipAttributes removed = clip->GetAttributes();
    // With the first effect gone the others move up, so what was third in the file is now second.
    // A writer that matched kept effects by position would write the wrong one here.
    removed.effects.erase(removed.effects.begin());
    ASSERT_TRUE(QV::ExecuteAction(executor, TK::SetClipAttributesAction::Create(clip, removed)));
    written = writtenEffects();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1], held[2]);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(result.project)));
    EXPECT_EQ(writtenEffects()[0], held[0]);

    TK::ClipAttributes edited = clip->GetAttributes();
    // The file's angle of 30 is not offered as a parameter, and an action that tries to add one is
    // refused as a whole. The comparison below makes sure that the refused action has not left
    // half a change on the clip.
    edited.effects[0].params.push_back({"angle", 45.0});
    EXPECT_FALSE(QV::ExecuteAction(executor, TK::SetClipAttributesAction::Create(clip, edited)));
    EXPECT_EQ(clip->GetAttributes().effects[0], read[0]);
    ExpectConsistent(result.project);
}

// An edited track that its source range trims is written whole: the items outside the window,
// the parts of items its edges cut, and the model's part under the window, so that nothing the
// file held is lost and the file reads back into the edited model.
TEST(ProjectFile, EditedTrimmedTrackIsWrittenWhole) {
    using nlohmann::json;
    // Clips of 4, 12 and 12 frames ([0,4), [4,16), [16,28)) under a window over [6,18): the first
    // lies before it, 2 frames of the second and 10 of the third lie outside. Of the track's
    // markers, the one at 8 lies in the window (at 2 of the model's track), the one at 20 past it.
    const std::string text = Replaced(Timeline("Video", Clip("0", "4") + "," + Clip("10", "12") + "," + Clip("30", "12")), R"("kind": "Video",)",
                                      R"("kind": "Video", "markers": [)" + MarkerAt("inside", "8") + "," + MarkerAt("outside", "20") +
                                          R"(], "source_range": {"OTIO_SCHEMA": "TimeRange.1",
                                          "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 6},
                                          "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 12}},)");
    auto result = QV::ProjectFileReader::ReadText(text);
    ASSERT_TRUE(result.Ok()) << result.error->Message();
    TK::Project& project = *result.project;
    TK::Track& track = *project.GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0);
    ASSERT_EQ(track.GetClipCount(), 2u);
    ASSERT_EQ(track.GetMarkersObject().GetMarkerCount(), 1u);
    EXPECT_EQ(track.GetMarkersObject().GetMarkers()[0]->GetTime(), Frames24(2));
    // The model has two clips where the file has three: first is the file's second clip, now over
    // [0,10) with its in point at 12, and last is the file's third, cut to [10,12).
    auto first = InterfaceRef<TK::ClipTrackItem>(track.Clips().begin()->second);
    auto last = InterfaceRef<TK::ClipTrackItem>(track.Clips().rbegin()->second);
    const json held = Upgraded(text)["tracks"]["children"][0]["children"];
    auto exec = [&](InterfaceRef<TK::IAction> action) { return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(result.project), std::move(action)); };
    // Source ranges (start, duration) of the written items; -1 marks a gap.
    auto ranges = [](const json& items) {
        // Turns the items into pairs that can be compared in one go. A gap's own start says
        // nothing about the track, so -1 takes its place and keeps it apart from a clip that
        // starts at 0.
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        for (const json& item : items)
            out.emplace_back(item["OTIO_SCHEMA"] == "Gap.1" ? -1 : item["source_range"]["start_time"]["value"].get<std::int64_t>(),
                             item["source_range"]["duration"]["value"].get<std::int64_t>());
        return out;
    };
    // Compares with project as it is at the time of the call, so the lambda can be used after each
    // edit. The second write shows that an edited and split track settles: saving it again does
    // not cut it into more pieces.
    auto readsBackAsEdited = [&](const std::string& saved) {
        auto again = QV::ProjectFileReader::ReadText(saved);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        ExpectConsistent(again.project);
        EXPECT_EQ(DescribeProject(*again.project, kFileSnapshot), DescribeProject(project, kFileSnapshot));
        EXPECT_EQ(Write(again.project), saved);
    };
    using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;

    // The last clip renamed: the first still meets the window's start and is written as read.
    TK::ClipAttributes renamed = last->GetAttributes();
    renamed.name = u"renamed";
    ASSERT_TRUE(exec(TK::SetClipAttributesAction::Create(last, renamed)));
    std::string saved = Write(result.project);
    json written = json::parse(saved)["tracks"]["children"][0];
    EXPECT_EQ(written["source_range"]["start_time"]["value"], 6);
    EXPECT_EQ(written["source_range"]["duration"]["value"], 12);
    // The window ends at 18, two frames into the third clip, which is therefore written as two
    // pieces: 30 to 32 from the model with the new name, and 32 to 42 from the file with the old
    // one. The second clip meets the window's start unchanged and stays in one piece.
    EXPECT_EQ(ranges(written["children"]), (Ranges{{0, 4}, {10, 12}, {30, 2}, {32, 10}}));
    EXPECT_EQ(written["children"][1]["name"], held[1]["name"]);
    EXPECT_EQ(written["children"][2]["name"], "renamed");
    EXPECT_EQ(written["children"][3]["name"], "c");
    ASSERT_EQ(written["markers"].size(), 2u);
    EXPECT_EQ(written["markers"][0]["marked_range"]["start_time"]["value"], 8);
    EXPECT_EQ(written["markers"][1]["name"], "outside");
    readsBackAsEdited(saved);

    // The marker renamed, it is written from the model, in the items' time.
    auto markers = InterfaceRef<TK::IMarkers>(&track.GetMarkersObject());
    ASSERT_TRUE(QV::MarkerActions::SetMarkerText(markers, track.GetMarkersObject().GetMarkers()[0], u"renamed", u""));
    saved = Write(result.project);
    written = json::parse(saved)["tracks"]["children"][0];
    EXPECT_EQ(written["markers"][0]["name"], "renamed");
    // The model has the marker at 2, counted from the window's start. The file counts from the
    // start of the items, so the window's 6 frames are added again and the written value is 8.
    EXPECT_EQ(written["markers"][0]["marked_range"]["start_time"]["value"], 8);
    readsBackAsEdited(saved);

    // The first clip's head trimmed by 2 frames: the part before the window is its own piece.
    TK::ClipTiming trimmed = first->GetTiming();
    trimmed.start += Frames24(2);
    trimmed.inPoint += Frames24(2);
    ASSERT_TRUE(exec(TK::SetClipTimingAction::Create(first, trimmed)));
    saved = Write(result.project);
    written = json::parse(saved)["tracks"]["children"][0];
    // The trimmed clip now starts 2 frames into the window, with media from 14 on. Its two frames
    // before the window, 10 to 12, become a piece of their own, and a gap of 2 fills the space
    // between. The durations 4, 2, 2, 8, 2 and 10 still add up to the track's 28 frames.
    EXPECT_EQ(ranges(written["children"]), (Ranges{{0, 4}, {10, 2}, {-1, 2}, {14, 8}, {30, 2}, {32, 10}}));
    readsBackAsEdited(saved);
}

// The document text reads into the values the JSON library reads from it; bare non-finite
// numbers of other tools read as null; what the library refuses is refused at its place.
TEST(ProjectFile, DocumentTextReadsAsTheJsonLibraryReadsIt) {
    // Texts at the edges of the format: integers on both sides of the 64-bit limits, where the
    // library goes over to doubles; a number close to the smallest a double can hold; escapes with
    // a surrogate pair; a byte order mark; and a key given twice, where the last value wins.
    const char* const same[] = {
        R"({"a": [1, -1, 0, -0, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]})",
        R"([30.0, -2.5e-3, 1E+2, 0.1, 123456789012345678901234567890, 4.9e-324])",
        R"({"s": "plain", "e": "\"\\\/\b\f\n\r\t", "u": "\u00e9\u20ac\ud83d\ude00\u0000", "raw": "é€😀"})",
        "\xEF\xBB\xBF {\"after a byte order mark\": true}",
        " \t\r\n[true, false, null, {}, [], {\"k\": {}}, [[]]] \n",
        R"({"dup": 1, "dup": 2})",
        "\"top\"",
        "7",
    };
    for (const char* text : same) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QV::projectfile::ParseText(text), nlohmann::json::parse(text));
    }
    // The JSON standard has no such numbers and the library refuses them, so the expected value is
    // written out with null. The same letters inside quotes stay text, as a key and as a value.
    EXPECT_EQ(QV::projectfile::ParseText(R"({"v": [NaN, Infinity, -Infinity, Inf, -Inf], "NaN": "NaN"})"),
              nlohmann::json::parse(R"({"v": [null, null, null, null, null], "NaN": "NaN"})"));
    // Among these are faults that a lenient parser lets pass: a leading zero, a raw control
    // character, bytes that are not valid UTF-8, and surrogates that stand alone. Empty and blank
    // texts are refused too, since a document needs one value.
    const char* const refused[] = {
        "[1,]", "[01]", "{\"a\" 1}", "[1] 2", "[\"a\x01\"]", "[\"\xC3\x28\"]", "[\"\xED\xA0\x80\"]", "[\"\\ud800\"]", "[\"\\udc00\"]",
        "[\"\\x\"]", "[NaNa]", "[-]", "[1.]", "[1e]", "[tru]", "", "   ", "[\"open",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(QV::projectfile::ParseText(text), QV::projectfile::ReadError);
        // The two ways in report a refusal differently: ParseText throws, while ParseStream gives
        // back an empty optional. A caller of the stream form has to test the result.
        std::istringstream stream(text);
        EXPECT_FALSE(QV::projectfile::ParseStream(stream).has_value());
    }
}

// The written text is laid out exactly as the JSON library lays out the same values (four
// spaces a level), whatever the values the file carries: escapes, other scripts, numbers of
// every kind, empty lists and objects, at the timeline and inside the items of a track.
TEST(ProjectFile, WrittenTextIsLaidOutAsTheJsonLibraryLaysItOut) {
    // The numbers include forms whose notation is easy to get wrong: negative zero, a whole double
    // that must keep its ".0", exponents of both signs and the largest unsigned 64-bit integer.
    const std::string values = R"({"e": "q\"b\\s\/\b\f\n\r\t\u0001\u001f", "u": "é€😀\u00e9", "f": [0.1, -0.0, 1e300, 2.5e-7, 30.0, 1e16, 123456.789],
        "i": [0, -1, 18446744073709551615, -9223372036854775808], "empty": [{}, [], [[]], {"k": {}}], "nothing": null, "yes": true})";
    // The values go into a clip as well as into the timeline, because the indent depends on the
    // depth at which a value stands.
    const std::string clip = Replaced(Clip("0", "24"), R"("name": "c")", R"("name": "c \"é\"", "metadata": {"tool": )" + values + "}");
    std::vector<std::string> texts{Replaced(Timeline("Video", clip + "," + Gap("12") + "," + Clip("24", "24")), R"("name": "t")",
                                            R"("name": "t", "metadata": {"tool": )" + values + "}")};
    for (const char* name : kSamples) texts.push_back(Write(Load(SamplePath(name))));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        auto read = QV::ProjectFileReader::ReadText(texts[i]);
        ASSERT_TRUE(read.Ok()) << read.error->Message();
        const std::string text = Write(read.project);
        EXPECT_EQ(text, nlohmann::json::parse(text).dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    }
}

// Saved in another folder than the one it was read from, a project's items point at the same
// media files from there; saved where it was read, they stay as the file gave them.
TEST(ProjectFile, ItemsSavedElsewhereLeadToTheSameMedia) {
    const auto base = testsupport::UniqueScratchPath("save-elsewhere");
    std::filesystem::create_directories(base / "from");
    std::filesystem::create_directories(base / "to");
    // The media folder is shared by the whole process, so a test that changes it would affect
    // those that run later. The destructor puts it back even when an ASSERT leaves the test early.
    struct MediaFolder {
        std::string saved = TK::GetMediaFolder();
        ~MediaFolder() { TK::SetMediaFolder(saved); }
    } restore;
    // A text has no folder of its own, so the relative "a.mov" is taken from the folder set here.
    // It has to be set before the read. The media file itself is not created, so the paths are
    // worked out without it.
    TK::SetMediaFolder((base / "from").string());
    auto read = QV::ProjectFileReader::ReadText(Timeline());
    ASSERT_TRUE(read.Ok()) << read.error->Message();
    // Saves the one project again and again under different paths and reads the target back from
    // disk. The second call also shows that saving elsewhere has not rewritten the paths in the
    // model.
    auto targetSavedAt = [&](const std::filesystem::path& path) {
        EXPECT_TRUE(QV::ProjectFileWriter::WriteFile(InterfaceRef<TK::IProject>(read.project), path.string()));
        std::ifstream in(path);
        const nlohmann::json saved = nlohmann::json::parse(in);
        return saved["tracks"]["children"][0]["children"][0]["media_references"]["DEFAULT_MEDIA"]["target_url"].get<std::string>();
    };
    EXPECT_EQ(targetSavedAt(base / "to" / "moved.otio"), "../from/a.mov");
    EXPECT_EQ(targetSavedAt(base / "from" / "same.otio"), "a.mov");
    // The overload with an error code is used so that a failed clean-up does not throw and turn a
    // passed test into a failed one.
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
}

// A file is read a block at a time: values that cross from one block into the next (escapes,
// UTF-8 sequences, numbers, words) read as they do from the whole text.
TEST(ProjectFile, StreamedFileReadsAsItsText) {
    // The repeated part is 28 bytes long: 2 and 3 for the two raw characters, 18 for the three
    // escapes, 1 for the x and 4 for the last two escapes. With 0 to 27 spaces in front, a block's
    // end within the name falls once on each byte of that part.
    std::string name;
    while (name.size() < 70000) name += R"(é\u00e9\ud83d\ude00€x\"\\)";
    std::string items;
    for (int i = 0; i < 400; ++i) items += (i ? "," : "") + Clip(std::to_string(i % 7), std::to_string(1 + i % 5));
    const std::string text = Replaced(Timeline("Video", items), R"("name": "t")", "\"name\": \"" + name + "\", \"n\": [NaN, 0.25, -Infinity]");
    for (std::size_t pad = 0; pad < 28; ++pad) {  // every place of the name's repeating part at a block's end
        SCOPED_TRACE(pad);
        const std::string padded = std::string(pad, ' ') + text;
        std::istringstream stream(padded);
        auto streamed = QV::projectfile::ParseStream(stream);
        ASSERT_TRUE(streamed.has_value());
        // Compared inside EXPECT_TRUE instead of EXPECT_EQ, so a failure does not print two
        // documents of this size. The comparison of the written texts at the end does the same.
        EXPECT_TRUE(*streamed == QV::projectfile::ParseText(padded, true));
    }
    testsupport::ScratchFile file("streamed.otio");
    // The stream is a temporary that is closed at the end of the statement, so the file is
    // complete before Load opens it.
    std::ofstream(file.Path(), std::ios::binary) << text;
    const InterfaceRef<TK::Project> fromFile = Load(file);
    // The file's name without its extension is passed along, so that both reads have the same name
    // to go by and the two texts cannot differ on that account.
    auto fromText = QV::ProjectFileReader::ReadText(text, qorcore::utility::Utf8ToUtf16(std::filesystem::path(file.Path()).stem().string()));
    ASSERT_TRUE(fromFile && fromText.Ok());
    EXPECT_TRUE(Write(fromFile) == Write(fromText.project));
}

// Markers of a track and of its gaps are the model's track markers, in the track's time; each is
// written back where it came from: the track's with the track, a gap's in that gap (in the gap's
// own time) while the gap is still there, else with the track. Markers without a time stay as
// they were.
TEST(ProjectFile, TrackAndGapMarkersAreTheTracksMarkers) {
    using nlohmann::json;
    // Clips over [0,8) and [14,18); between them a gap whose own time starts at 10, with a marker
    // at 12 of its time (10 of the track's).
    const std::string gap = R"({"OTIO_SCHEMA": "Gap.1", "name": "pause", "markers": [)" + MarkerAt("in gap", "12") +
                            R"(], "source_range": {"OTIO_SCHEMA": "TimeRange.1",
        "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 10},
        "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 6}}})";
    const std::string text = Replaced(Timeline("Video", Clip("0", "8") + "," + gap + "," + Clip("0", "4")), R"("kind": "Video",)",
                                      R"("kind": "Video", "markers": [)" + MarkerAt("on track", "5") +
                                          R"(, {"OTIO_SCHEMA": "Marker.2", "name": "loose", "marked_range": null}],)");
    auto result = QV::ProjectFileReader::ReadText(text);
    ASSERT_TRUE(result.Ok()) << result.error->Message();
    ExpectConsistent(result.project);
    bool noted = false;
    // Both markers fall under one kind of note, so it appears once, with a count of 2 and the
    // place of the first. The marker without a range is not part of the count.
    for (const auto& n : result.adaptations)
        if (n.kind.find("track's markers") != std::string::npos) noted = n.place == "tracks.children[0].markers[0]" && n.count == 2;
    EXPECT_TRUE(noted);
    TK::Track& track = *result.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0);
    // Both positions are in the track's time: the gap starts at 8 and its own time at 10, so its
    // marker at 12 lies at 8 + 12 - 10 = 10. "loose" has no range and therefore no place in the
    // list.
    const TK::MarkerList markers = track.GetMarkersObject().GetMarkers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->GetName(), u"on track");
    EXPECT_EQ(markers[0]->GetTime(), Frames24(5));
    EXPECT_EQ(markers[1]->GetName(), u"in gap");
    EXPECT_EQ(markers[1]->GetTime(), Frames24(10));

    auto trackJson = [&](const std::string& saved) { return json::parse(saved)["tracks"]["children"][0]; };
    auto expectReopensTheSame = [&](const std::string& saved) {
        auto again = QV::ProjectFileReader::ReadText(saved);
        ASSERT_TRUE(again.Ok()) << again.error->Message();
        EXPECT_EQ(DescribeProject(*again.project, kFileSnapshot), DescribeProject(*result.project, kFileSnapshot));
        EXPECT_EQ(Write(again.project), saved);
    };
    const std::string saved = Write(result.project);
    json written = trackJson(saved);
    ASSERT_EQ(written["markers"].size(), 2u);
    EXPECT_EQ(written["markers"][0]["name"], "on track");
    EXPECT_EQ(written["markers"][1]["name"], "loose");
    ASSERT_EQ(written["children"][1]["markers"].size(), 1u);
    // On the way out the sum runs backwards: track time 10 less the gap's start 8, plus the start
    // of the gap's own time 10, gives 12 again. "loose" keeps its place behind the track's own
    // marker.
    EXPECT_EQ(written["children"][1]["markers"][0]["marked_range"]["start_time"]["value"], 12);
    expectReopensTheSame(saved);

    // Removed, a track marker is gone from the file; the others stay where they were.
    auto list = InterfaceRef<TK::IMarkers>(&track.GetMarkersObject());
    // Takes out a marker that came from the track's list, which must not disturb the one without a
    // time or the one in the gap. The undo then has to bring back its old place in the file, since
    // the whole text is compared.
    ASSERT_TRUE(QV::MarkerActions::RemoveMarker(list, markers[0]));
    written = trackJson(Write(result.project));
    ASSERT_EQ(written["markers"].size(), 1u);
    EXPECT_EQ(written["markers"][0]["name"], "loose");
    EXPECT_EQ(written["children"][1]["markers"].size(), 1u);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(result.project)));
    EXPECT_EQ(Write(result.project), saved);

    // The gap filled by a moved clip, its marker goes with the track, at the same time.
    auto last = InterfaceRef<TK::ClipTrackItem>(track.Clips().rbegin()->second);
    TK::ClipTiming t = last->GetTiming();
    // The clip moves from [14,18) to [9,13), which leaves one frame of the gap that was over
    // [8,14). The marker's time, 10, now lies under the clip, so no gap is there to hold it, and
    // it is written with the track at 10 without the gap's offset.
    t.start = Frames24(9);
    t.end = Frames24(13);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(result.project), TK::SetClipTimingAction::Create(last, t)));
    const std::string moved = Write(result.project);
    written = trackJson(moved);
    const json* fromGap = MarkerNamed(written["markers"], "in gap");
    ASSERT_NE(fromGap, nullptr);
    EXPECT_EQ((*fromGap)["marked_range"]["start_time"]["value"], 10);
    // Checks the other side: the marker must not also be left in an item, or the next read would
    // give the track two of them. An item without markers counts as one with an empty list.
    for (const json& item : written["children"]) EXPECT_EQ(MarkerNamed(item.value("markers", json::array()), "in gap"), nullptr);
    expectReopensTheSame(moved);
}
