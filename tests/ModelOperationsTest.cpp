/*
 * Runs a table of edits against one small scene and compares the project's saved text before the
 * edit, after it, after undo and after redo. A row gives the edit, whether it should be accepted,
 * and optional setup and checks; one test runs all rows, each on a new Scene, so they cannot
 * affect each other. Two further tests use the same scene for lookups by time and for links and
 * selections. Clearing the journal after the scene is built matters throughout, because the undo
 * loops go back as far as the journal does.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "ModelTestSupport.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequencePointActions.h"
#include "QV/SequenceTrackActions.h"
#include "TK/AddMarkerAction.h"
#include "TK/CompoundAction.h"
#include "TK/InsertTrackAction.h"
#include "TK/InsertTransitionAction.h"
#include "TK/RemoveClipAction.h"
#include "TK/RemoveMarkerAction.h"
#include "TK/RemoveTransitionAction.h"
#include "TK/RemoveTrackAction.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/SetClipLinkAction.h"
#include "TK/SetClipTimingAction.h"
#include "TK/SetMarkerAction.h"
#include "TK/SetProjectSettingsAction.h"
#include "TK/SetSequencePointsAction.h"
#include "TK/SetTrackStateAction.h"
#include "TK/SetTransitionTimingAction.h"

using namespace modeltest;

namespace {

// A sequence of two adjacent video clips A [0, 4) and B [4, 8) on Video 1, A's linked audio
// on Audio 1, a transition over the cut at 4, and a marker at 2.
struct Scene : ModelFixture {
    // These references keep the items alive after they leave their tracks, so a row can still name
    // a removed clip.
    InterfaceRef<TK::ClipTrackItem> a, b, aAudio;
    InterfaceRef<TK::TransitionTrackItem> dissolve;
    Scene() {
        // The in points of 10 and 20 s leave unused media on both sides of the cut, which the
        // transition over it draws on.
        a = Place(TK::kMediaType_Video, 0, Sec(0), Sec(4), Sec(10));
        b = Place(TK::kMediaType_Video, 0, Sec(4), Sec(8), Sec(20));
        aAudio = Place(TK::kMediaType_Audio, 0, Sec(0), Sec(4), Sec(10));
        // Two clips are linked by carrying the same id; the last argument is the group id, and 0
        // means no group.
        const std::uint64_t link = sequence->NewLinkOrGroupID();
        Do(TK::SetClipLinkAction::Create(a, link, 0));
        Do(TK::SetClipLinkAction::Create(aAudio, link, 0));
        // Reaches half a second to each side of the cut at 4.
        dissolve = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Cross Dissolve",
                                                   TK::TransitionTiming{Sec(3.5), Sec(4.5), Sec(4)});
        Do(TK::InsertTransitionAction::Create(TrackRef(TK::kMediaType_Video, 0), dissolve));
        Do(TK::AddMarkerAction::Create(InterfaceRef<TK::Markers>(&sequence->GetMarkersObject()),
                                       TK::MarkerInfo{TK::MarkerKind::kSequence, Sec(2), TickTime(0), u"Here", u""}));
        // Building the scene took several steps. Without this an undo loop would take the scene
        // itself apart, and a refused edit would still find something to undo.
        project->GetUndoJournal().Clear();
    }
    // Runs the action as a step on the project and returns whether it was accepted.
    bool Do(InterfaceRef<TK::IAction> action) {
        return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), std::move(action));
    }
    InterfaceRef<TK::Track> TrackRef(const TK::MediaType& type, int index) { return InterfaceRef<TK::Track>(&Track(type, index)); }
    // b leaves with the transition over its head.
    InterfaceRef<TK::IAction> RemoveB() {
        // One compound, so both removals are a single step to undo.
        auto compound = TK::CompoundAction::Create(u"Remove");
        compound->AddAction(TK::RemoveTransitionAction::Create(dissolve));
        compound->AddAction(TK::RemoveClipAction::Create(b));
        return InterfaceRef<TK::IAction>(compound);
    }
    InterfaceRef<TK::Markers> MarkersRef() { return InterfaceRef<TK::Markers>(&sequence->GetMarkersObject()); }
    // The whole project as text. Equality of two such texts is how the tests decide that nothing,
    // or everything, came back.
    std::string Saved() { return QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project)).value(); }
    // Derives the out point from the length, so the media always matches the clip at normal speed:
    // 4 to 6 with an in point of 20 gives 22. The clip argument is not read.
    TK::ClipTiming Timing(const InterfaceRef<TK::ClipTrackItem>&, TickTime start, TickTime end, TickTime in) {
        return TK::ClipTiming{start, end, in, in + (end - start)};
    }
};

struct Operation {
    const char* name;
    std::function<bool(Scene&)> run;
    // The result expected of run. False also promises that the saved text and the journal stay
    // untouched.
    bool done;
    // Runs after the edit and again after everything was undone and redone, so it must only look
    // and not change the scene. Null means no further check.
    std::function<void(Scene&)> check;
    // Brings the scene to the state the operation starts from (not part of the step).
    std::function<void(Scene&)> setup = nullptr;
};

// The order of the rows carries no meaning. Most refused rows break one rule and keep the rest of
// their input valid, so the refusal can be traced to that rule.
const Operation kOperations[] = {
    {"insert a clip in a gap",
     [](Scene& s) {
         // Starts a second after B ends at 8, so it touches nothing.
         auto c = TK::ClipTrackItem::Create(s.media, TK::kMediaType_Video, TK::ClipTiming{Sec(9), Sec(10), Sec(0), Sec(1)});
         return s.Do(TK::InsertClipAction::Create(s.TrackRef(TK::kMediaType_Video, 0), c));
     },
     true, [](Scene& s) { EXPECT_EQ(s.Track(TK::kMediaType_Video, 0).GetClipCount(), 3u); }},
    {"insert a clip over another",
     [](Scene& s) {
         // Shares 7-8 with B.
         auto c = TK::ClipTrackItem::Create(s.media, TK::kMediaType_Video, TK::ClipTiming{Sec(7), Sec(9), Sec(0), Sec(2)});
         return s.Do(TK::InsertClipAction::Create(s.TrackRef(TK::kMediaType_Video, 0), c));
     },
     false, nullptr},
    {"insert an audio clip on a video track",
     [](Scene& s) {
         // The place at 20-21 is free, which leaves the media type as the reason for the refusal.
         auto c = TK::ClipTrackItem::Create(s.media, TK::kMediaType_Audio, TK::ClipTiming{Sec(20), Sec(21), Sec(0), Sec(1)});
         return s.Do(TK::InsertClipAction::Create(s.TrackRef(TK::kMediaType_Video, 0), c));
     },
     false, nullptr},
    {"remove a selected clip",
     [](Scene& s) { return s.Do(s.RemoveB()); }, true,
     [](Scene& s) {
         EXPECT_EQ(s.Track(TK::kMediaType_Video, 0).FindClipAt(Sec(5)), nullptr);
         // The setup selected b; removing a clip must also take it out of the selection.
         EXPECT_EQ(InterfaceRef<TK::ITrackItemGroup>(s.sequence->GetSelection())->GetItemCount(), 0u);
     },
     [](Scene& s) { s.sequence->GetSelection()->AddItem(InterfaceRef<TK::ITrackItem>(s.b)); }},
    {"remove a clip that is on no track",
     [](Scene& s) { return s.Do(TK::RemoveClipAction::Create(s.b)); }, false, nullptr,
     [](Scene& s) { s.Do(s.RemoveB()); }},
    {"trim a tail shorter",
     [](Scene& s) { return s.Do(TK::SetClipTimingAction::Create(s.b, s.Timing(s.b, Sec(4), Sec(6), Sec(20)))); }, true,
     [](Scene& s) {
         // The new length of 2 s is added to the in point of 20, hence an out point of 22.
         EXPECT_EQ(s.b->GetEnd(), Sec(6));
         EXPECT_EQ(s.b->GetOutPoint(), Sec(22));
     }},
    {"move a clip onto its neighbour",
     [](Scene& s) { return s.Do(TK::SetClipTimingAction::Create(s.b, s.Timing(s.b, Sec(3), Sec(7), Sec(20)))); }, false, nullptr},
    {"set an endless speed",
     [](Scene& s) {
         auto t = s.b->GetTiming();
         // Only the speed changes; place and media range stay as they were.
         t.speed = INFINITY;
         return s.Do(TK::SetClipTimingAction::Create(s.b, t));
     },
     false, nullptr},
    {"set a speed of zero",
     [](Scene& s) {
         auto t = s.b->GetTiming();
         // At zero speed no amount of media could fill the clip's length.
         t.speed = 0.0;
         return s.Do(TK::SetClipTimingAction::Create(s.b, t));
     },
     false, nullptr},
    {"compound whose second step is refused",
     [](Scene& s) {
         auto compound = TK::CompoundAction::Create(u"Move both");
         compound->AddAction(TK::SetClipTimingAction::Create(s.b, s.Timing(s.b, Sec(5), Sec(9), Sec(20))));
         // b has just moved to 5-9, so a at 4-8 runs into it. The first move was already made and
         // must be taken back, or the saved text would differ.
         compound->AddAction(TK::SetClipTimingAction::Create(s.a, s.Timing(s.a, Sec(4), Sec(8), Sec(10))));
         return s.Do(InterfaceRef<TK::IAction>(compound));
     },
     false, nullptr},
    {"compound ripple: b then a move right",
     [](Scene& s) {
         auto compound = TK::CompoundAction::Create(u"Ripple");
         // The right clip goes first to make room: with b still at 4-8, a could not take 1-5.
         compound->AddAction(TK::SetClipTimingAction::Create(s.b, s.Timing(s.b, Sec(5), Sec(9), Sec(20))));
         compound->AddAction(TK::SetClipTimingAction::Create(s.a, s.Timing(s.a, Sec(1), Sec(5), Sec(10))));
         // The cut is now at 5 while the transition still sits at 4, so it has to follow within
         // the same compound. The model only has to be consistent once the compound is finished.
         compound->AddAction(TK::SetTransitionTimingAction::Create(s.dissolve, TK::TransitionTiming{Sec(4.5), Sec(5.5), Sec(5)}));
         return s.Do(InterfaceRef<TK::IAction>(compound));
     },
     true,
     [](Scene& s) {
         EXPECT_EQ(s.Track(TK::kMediaType_Video, 0).FindClipAt(Sec(1)), s.a.Get());
         // Three actions, but one step for the user.
         EXPECT_EQ(s.project->GetUndoJournal().GetUndoCount(), 1u);
     }},
    {"empty compound", [](Scene& s) { return s.Do(InterfaceRef<TK::IAction>(TK::CompoundAction::Create())); }, false, nullptr},
    {"group two clips",
     [](Scene& s) {
         const std::uint64_t g = s.sequence->NewLinkOrGroupID();
         auto compound = TK::CompoundAction::Create(u"Group");
         compound->AddAction(TK::SetClipLinkAction::Create(s.b, 0, g));
         // The action sets link and group together, so the current link id is passed along; a 0
         // here would unlink the audio while grouping it.
         compound->AddAction(TK::SetClipLinkAction::Create(s.aAudio, s.aAudio->GetLinkID(), g));
         return s.Do(InterfaceRef<TK::IAction>(compound));
     },
     true,
     [](Scene& s) {
         EXPECT_TRUE(s.b->IsGrouped());
         auto group = InterfaceRef<TK::ITrackItemGroup>(s.sequence->GetGroupItems(InterfaceRef<TK::ITrackItem>(s.b)));
         EXPECT_EQ(group->GetItemCount(), 2u);
         // The group spans tracks: it is found through the video clip and holds the audio clip.
         EXPECT_TRUE(group->Contains(InterfaceRef<TK::ITrackItem>(s.aAudio)));
     }},
    {"unlink the audio",
     [](Scene& s) { return s.Do(TK::SetClipLinkAction::Create(s.aAudio, 0, 0)); }, true,
     [](Scene& s) {
         // Only the audio's id was cleared, yet a has no links either, since no other clip shares
         // its id any more.
         EXPECT_FALSE(s.a->HasLinks());
         EXPECT_EQ(InterfaceRef<TK::ITrackItemGroup>(s.sequence->GetLinkedItems(InterfaceRef<TK::ITrackItem>(s.a), true))->GetItemCount(), 0u);
     }},
    {"a second transition over the first",
     [](Scene& s) {
         // Covers 4-5 and so overlaps the existing transition, which lasts until 4.5.
         auto t = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Wipe", TK::TransitionTiming{Sec(4), Sec(5), Sec(4)});
         return s.Do(TK::InsertTransitionAction::Create(s.TrackRef(TK::kMediaType_Video, 0), t));
     },
     false, nullptr},
    {"fade in at the head of a",
     [](Scene& s) {
         // The cut lies at the very start of the transition, as no clip comes before a.
         auto t = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Fade", TK::TransitionTiming{Sec(0), Sec(1), Sec(0)});
         return s.Do(TK::InsertTransitionAction::Create(s.TrackRef(TK::kMediaType_Video, 0), t));
     },
     true,
     [](Scene& s) {
         EXPECT_EQ(s.a->GetHeadTransition()->GetStart(), Sec(0));
         // The dissolve is one object seen from two sides: the tail of a and the head of b. The
         // new fade must not displace it.
         EXPECT_EQ(s.a->GetTailTransition(), InterfaceRef<TK::ITrackItem>(s.dissolve));
         EXPECT_EQ(s.b->GetHeadTransition(), InterfaceRef<TK::ITrackItem>(s.dissolve));
     }},
    {"lock a track", [](Scene& s) { return QV::SequenceActions::LockTrack(s.sequence->GetTrack(TK::kMediaType_Audio, 0), true); }, true,
     [](Scene& s) { EXPECT_TRUE(s.Track(TK::kMediaType_Audio, 0).IsLocked()); }},
    {"mute a muted track",
     [](Scene& s) { return QV::SequenceActions::MuteTrack(s.sequence->GetTrack(TK::kMediaType_Audio, 0), true); }, false, nullptr,
     [](Scene& s) { QV::SequenceActions::MuteTrack(s.sequence->GetTrack(TK::kMediaType_Audio, 0), true); }},
    {"in point after out point",
     [](Scene& s) { return QV::SequenceActions::SetInOutPoint(InterfaceRef<TK::ISequence>(s.sequence), Sec(5), Sec(2)); }, false, nullptr},
    {"work area and zero point",
     [](Scene& s) {
         // Two calls in one row; the second is skipped if the first is refused. The runner undoes
         // until nothing is left, so a row is not bound to a single step.
         return QV::SequenceActions::SetWorkInOutPoint(InterfaceRef<TK::ISequence>(s.sequence), Sec(1), Sec(6)) &&
                QV::SequenceActions::SetZeroPoint(InterfaceRef<TK::ISequence>(s.sequence), Sec(1));
     },
     true, [](Scene& s) { EXPECT_EQ(s.sequence->GetWorkAreaEnd(), Sec(6)); }},
    {"move a marker past another",
     [](Scene& s) {
         // Markers are listed by time, so the first is the scene's own at 2 and not the beat the
         // setup put at 3.
         auto first = s.sequence->GetMarkersObject().GetMarkers()[0];
         return s.Do(TK::SetMarkerAction::Create(s.MarkersRef(), InterfaceRef<TK::Marker>(TK::AsMarkerObject(first)),
                                                 TK::MarkerInfo{TK::MarkerKind::kSequence, Sec(5), TickTime(0), u"Later", u""}));
     },
     true,
     [](Scene& s) {
         auto markers = s.sequence->GetMarkersObject().GetMarkers();
         ASSERT_EQ(markers.size(), 2u);
         // With the moved marker now at 5, the beat at 3 comes first: the list was sorted again.
         EXPECT_EQ(markers[0]->GetKind(), TK::MarkerKind::kBeat);
         // Asks from 3, exactly where the beat is, and gets the one at 5, so a marker at the given
         // time does not count as next.
         EXPECT_EQ(s.sequence->GetMarkersObject().GetNextMarker(Sec(3))->GetName(), u"Later");
     },
     [](Scene& s) {
         s.Do(TK::AddMarkerAction::Create(s.MarkersRef(), TK::MarkerInfo{TK::MarkerKind::kBeat, Sec(3), TickTime(0), u"", u""}));
     }},
    {"remove a marker",
     [](Scene& s) {
         auto m = s.sequence->GetMarkersObject().GetMarkers()[0];
         return s.Do(TK::RemoveMarkerAction::Create(s.MarkersRef(), InterfaceRef<TK::Marker>(TK::AsMarkerObject(m))));
     },
     true, [](Scene& s) { EXPECT_EQ(s.sequence->GetMarkersObject().GetMarkerCount(), 0u); }},
    {"a disc marker in the sequence marker list",
     [](Scene& s) {
         // The time is valid; it is the kind that this list does not take.
         return s.Do(TK::AddMarkerAction::Create(s.MarkersRef(), TK::MarkerInfo{TK::MarkerKind::kDiscScene, Sec(1), TickTime(0), u"", u""}));
     },
     false, nullptr},
    {"insert a video track",
     [](Scene& s) {
         return s.Do(TK::InsertTrackAction::Create(s.sequence, 0, TK::Track::Create(TK::kMediaType_Video, TK::TrackRole::kNormal, {u"New"})));
     },
     true,
     [](Scene& s) {
         // The new track takes index 0 and pushes the one with the clips up to 1; clips follow
         // their track.
         EXPECT_EQ(s.a->GetTrackIndex(), 1);
         EXPECT_EQ(s.sequence->GetTrack(TK::kMediaType_Video, 0)->GetName(), u"New");
     }},
    {"remove a track with clips",
     [](Scene& s) { return s.Do(TK::RemoveTrackAction::Create(s.sequence, TK::kMediaType_Video, 0)); }, false, nullptr},
    {"remove an empty track",
     [](Scene& s) { return s.Do(TK::RemoveTrackAction::Create(s.sequence, TK::kMediaType_Video, 2)); }, true,
     [](Scene& s) { EXPECT_EQ(s.sequence->GetVideoTrackGroup()->GetTrackCount(), 2); }},
    {"settings with no frame rate",
     [](Scene& s) {
         TK::ProjectSettings bad;
         // All other settings keep their defaults, so the frame rate is the only thing to object
         // to.
         bad.videoFrameRate = qormediatypes::FrameRate();
         return s.Do(TK::SetProjectSettingsAction::Create(s.project, bad));
     },
     false, nullptr},
    {"clip volume and name",
     [](Scene& s) {
         // Edits a copy, as the action replaces the whole set of attributes. A keyframe and a name
         // are included so that undo has to restore nested values and text, not just a number.
         auto attributes = s.aAudio->GetAttributes();
         attributes.volume.value = -6.0;
         attributes.volume.keyframes.push_back(RL::Keyframe{Sec(1)});
         attributes.volume.keyframes.back().value = -12.0;
         attributes.name = u"Waves";
         return s.Do(TK::SetClipAttributesAction::Create(s.aAudio, attributes));
     },
     true, [](Scene& s) { EXPECT_EQ(s.aAudio->GetName(), u"Waves"); }},
};

}  // namespace

// Each operation: refused ones change nothing and leave no step; done ones undo to the saved
// project exactly and redo to the edited one; the model stays consistent throughout.
TEST(ModelOperations, TableOfOperationsWithUndoAndRedo) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        Scene s;
        if (op.setup) {
            // The setup goes through the same journal as the edit, so its steps are cleared as
            // well; otherwise undo would run past the state saved as before.
            op.setup(s);
            s.project->GetUndoJournal().Clear();
        }
        ExpectConsistent(s.project);
        const std::string before = s.Saved();
        const bool done = op.run(s);
        EXPECT_EQ(done, op.done);
        ExpectConsistent(s.project);
        if (!op.done) {
            EXPECT_EQ(s.Saved(), before);
            // The journal was empty when the edit began, so anything to undo now would have come
            // from the refused edit.
            EXPECT_FALSE(QV::CanUndo(InterfaceRef<TK::IProject>(s.project)));
            continue;
        }
        if (op.check) op.check(s);
        const std::string after = s.Saved();
        // An accepted edit must show in the saved text; otherwise the comparisons after undo and
        // redo would prove nothing.
        EXPECT_NE(after, before);
        while (QV::Undo(InterfaceRef<TK::IProject>(s.project))) ExpectConsistent(s.project);
        // Undo has gone back as far as it can, with the model checked after each step, and must
        // end at exactly the starting text.
        EXPECT_EQ(s.Saved(), before);
        while (QV::Redo(InterfaceRef<TK::IProject>(s.project))) ExpectConsistent(s.project);
        EXPECT_EQ(s.Saved(), after);
        // The same check on the redone state, which also covers things the text might not show,
        // such as lookups.
        if (op.check) op.check(s);
    }
}

// Lookups by time find clips, gaps between them and the gap to the end of time.
TEST(ModelOperations, ItemLookupsByTime) {
    Scene s;
    TK::Track& v1 = s.Track(TK::kMediaType_Video, 0);
    // A clip holds its start but not its end: 3.999 still finds A, 4.0 finds B. From 8 on there is
    // a single gap to the maximum time, whether asked at its start or far inside it.
    struct Case {
        double at;
        TK::TrackItemType type;
        TickTime start, end;
    } cases[] = {
        {0.0, TK::kTrackItemType_Clip, Sec(0), Sec(4)},
        {3.999, TK::kTrackItemType_Clip, Sec(0), Sec(4)},
        {4.0, TK::kTrackItemType_Clip, Sec(4), Sec(8)},
        {8.0, TK::kTrackItemType_Empty, Sec(8), qormediatypes::kTime_Max},
        {1e6, TK::kTrackItemType_Empty, Sec(8), qormediatypes::kTime_Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        auto item = v1.GetItemAt(Sec(c.at));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetType(), c.type);
        EXPECT_EQ(item->GetStart(), c.start);
        EXPECT_EQ(item->GetEnd(), c.end);
    }
    // Nothing lies before time zero, not even a gap, so the result is null.
    EXPECT_FALSE(v1.GetItemAt(TickTime(-1)));
    auto items = v1.GetItems(Sec(3), Sec(5), false, true);
    // A, the dissolve and B all touch 3-5. The transition comes between the clips, as its start at
    // 3.5 lies between 0 and 4.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->GetType(), TK::kTrackItemType_Transition);
    // B ends at 8, after the time asked for, so the search falls back to A, which ends at 4.
    EXPECT_EQ(v1.GetClipEndingAtOrBefore(Sec(7)), InterfaceRef<TK::ITrackItem>(s.a));
    // A started at 0, before the time asked for, so B at 4 is the first to qualify.
    EXPECT_EQ(v1.GetClipStartingAtOrAfter(Sec(1)), InterfaceRef<TK::ITrackItem>(s.b));
    InterfaceRef<TK::ITransitionTrackItem> t(InterfaceRef<TK::ITrackItem>(s.dissolve));
    // Half of the second from 3.5 to 4.5 lies before the cut at 4.
    EXPECT_EQ(t->GetAlignment(), 0.5);
    EXPECT_EQ(t->GetLeadingClip(), InterfaceRef<TK::ITrackItem>(s.a));
    EXPECT_EQ(t->GetTrailingClip(), InterfaceRef<TK::ITrackItem>(s.b));
}

// Linked items are found from either side; a clone of the selection is a separate object.
TEST(ModelOperations, LinksAreSymmetricAndSelectionsClone) {
    Scene s;
    auto fromVideo = InterfaceRef<TK::ITrackItemGroup>(s.sequence->GetLinkedItems(InterfaceRef<TK::ITrackItem>(s.a), false));
    auto fromAudio = InterfaceRef<TK::ITrackItemGroup>(s.sequence->GetLinkedItems(InterfaceRef<TK::ITrackItem>(s.aAudio), false));
    // Only the partner is returned; the clip asked about is not part of its own result. The count
    // is asserted because the next line reads the first item.
    ASSERT_EQ(fromVideo->GetItemCount(), 1u);
    EXPECT_EQ(fromVideo->GetItems()[0], InterfaceRef<TK::ITrackItem>(s.aAudio));
    EXPECT_EQ(fromAudio->GetItems()[0], InterfaceRef<TK::ITrackItem>(s.a));
    auto selection = s.sequence->GetSelection();
    selection->AddItem(InterfaceRef<TK::ITrackItem>(s.a));
    // Adding an item twice is refused, so a selection holds it once.
    EXPECT_FALSE(selection->AddItem(InterfaceRef<TK::ITrackItem>(s.a)));
    auto copy = selection->Clone();
    // Added to the clone only; the original must stay at one item, which shows that the two share
    // no list.
    copy->AddItem(InterfaceRef<TK::ITrackItem>(s.b));
    EXPECT_EQ(InterfaceRef<TK::ITrackItemGroup>(selection)->GetItemCount(), 1u);
    auto copyGroup = InterfaceRef<TK::ITrackItemGroup>(copy);
    EXPECT_EQ(copyGroup->GetItemCount(), 2u);
    // The latest end among the items: A ends at 4, B at 8.
    EXPECT_EQ(copyGroup->GetEnd(), Sec(8));
    // Both clips are on the first video track, so low becomes 0. The call returns false for a
    // media type of which the group holds nothing.
    std::int32_t low = -1, high = -1;
    EXPECT_TRUE(copyGroup->GetTrackExtent(TK::kMediaType_Video, low, high));
    EXPECT_EQ(low, 0);
    EXPECT_FALSE(copyGroup->GetTrackExtent(TK::kMediaType_Audio, low, high));
    // The sequence hands out the same selection object each time, so cloning it and adding to the
    // clone did not replace it.
    EXPECT_TRUE(s.sequence->GetSelection() == selection);
}
