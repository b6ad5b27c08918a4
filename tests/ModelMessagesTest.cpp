/*
 * Checks which change messages the model sends, on which station, in what order and how often.
 * Listeners join the stations of tracks, clips, the sequence and its markers; an action then runs,
 * is undone and redone, and the recorder's log is compared after each stage. Messages are expected
 * by the time the call returns, so no loop is run.
 */
#include <gtest/gtest.h>
#include "ModelTestSupport.h"
#include "TK/AddMarkerAction.h"
#include "TK/CompoundAction.h"
#include "TK/ModelMessages.h"
#include "TK/SetClipTimingAction.h"
#include "TK/SetTrackStateAction.h"
#include "TK/TrackItemSelection.h"
#include "QV/SequenceEditActions.h"
#include "qorcore/messaging/Messaging.h"

using namespace modeltest;
using qorcore::messaging::Message;
using qorcore::messaging::MessageCast;

namespace {
// Records, in order, which change messages arrive, with the track ranges.
struct ChangeRecorder : qorcore::messaging::Listener {
    std::vector<std::string> got;
    void ReceiveMessage(const Message& m) override {
        // The cast matches one concrete message type, so at most one branch records. Dividing by
        // kSecond turns the range into whole seconds, as in "track 0-8".
        if (auto* t = MessageCast<TK::TrackInfoChangedMessage>(m))
            got.push_back("track " + std::to_string(t->start / kSecond) + "-" + std::to_string(t->end / kSecond));
        else if (MessageCast<TK::TrackItemChangedMessage>(m)) got.push_back("item");
        else if (MessageCast<TK::SequenceChangedMessage>(m)) got.push_back("sequence");
        else if (MessageCast<TK::TrackLockChangedMessage>(m)) got.push_back("lock");
        else if (MessageCast<TK::MarkersChangedMessage>(m)) got.push_back("markers");
        else if (MessageCast<TK::SequenceInfoChangedMessage>(m)) got.push_back("info");
    }
    // Hands over the log and leaves it empty, so each check sees only what came since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(got, {}); }
};

// Goes from an object's identity to its INotification interface, so one loop can subscribe to
// sequences, tracks and clips alike. The cast drops const only because the reference type takes a
// non-const pointer.
qorcore::utility::ImmutableString StationOf(const qorcore::classref::Unknown* object) {
    return InterfaceRef<TK::INotification>(InterfaceRef<qorcore::classref::Unknown>(const_cast<qorcore::classref::Unknown*>(object)))
        ->GetStationName();
}
}  // namespace

// A compound that moves two clips announces each owner once, after it has finished, and
// again after undo and redo; the track's range covers every change.
TEST(ModelMessages, OneAnnouncementPerOwnerAfterChangeUndoAndRedo) {
    ModelFixture f;
    auto a = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(2));
    auto b = f.Place(TK::kMediaType_Video, 0, Sec(2), Sec(4));
    ChangeRecorder recorder;
    for (auto* o : {static_cast<const qorcore::classref::Unknown*>(f.sequence.Identity()),
                    &f.Track(TK::kMediaType_Video, 0).Identity()[0], a.Identity()})
        qorcore::messaging::AddListener(StationOf(o), &recorder);

    auto compound = TK::CompoundAction::Create();
    // b has to move first: a's new place 3-5 would overlap b's old one at 2-4.
    compound->AddAction(TK::SetClipTimingAction::Create(b, TK::ClipTiming{Sec(6), Sec(8), Sec(0), Sec(2)}));
    compound->AddAction(TK::SetClipTimingAction::Create(a, TK::ClipTiming{Sec(3), Sec(5), Sec(0), Sec(2)}));
    bool sawConsistentModel = false;
    struct Checker : qorcore::messaging::Listener {
        ModelFixture* f;
        bool* ok;
        // Runs while the announcement is being delivered, so it sees the model as a listener
        // would. Were the message sent between the two moves or before the end of the compound,
        // this is where a half-done model could show.
        void ReceiveMessage(const Message& m) override {
            if (MessageCast<TK::SequenceChangedMessage>(m)) *ok = QV::CheckModelConsistency(InterfaceRef<TK::IProject>(f->project)).empty();
        }
    } checker;
    checker.f = &f;
    checker.ok = &sawConsistentModel;
    qorcore::messaging::AddListener(f.sequence->GetStationName(), &checker);

    // The clips left 0-2 and 2-4 and took 3-5 and 6-8, which together span 0-8. There is one item
    // entry because only a has the recorder on its station, though b moved too.
    const std::vector<std::string> expected = {"track 0-8", "sequence", "item"};
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), InterfaceRef<TK::IAction>(compound)));
    EXPECT_EQ(recorder.Take(), expected);
    EXPECT_TRUE(sawConsistentModel);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(f.project)));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"track 0-8", "sequence", "item"}));
    ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(f.project)));
    EXPECT_EQ(recorder.Take(), expected);
}

// A ripple that shifts a track's later clips announces the track once, over every place a
// clip left or took, and each clip that someone listens to; undo and redo announce the same.
TEST(ModelMessages, ARippleAnnouncesTheTrackOnceOverAllItMoved) {
    ModelFixture f;
    auto a = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    f.Place(TK::kMediaType_Video, 0, Sec(5), Sec(7));
    auto c = f.Place(TK::kMediaType_Video, 0, Sec(8), Sec(10));
    ChangeRecorder recorder;
    // Of the clips only the last is listened to, so the log holds one item entry although the
    // ripple changes three clips.
    for (auto* o : {&f.Track(TK::kMediaType_Video, 0).Identity()[0], c.Identity()})
        qorcore::messaging::AddListener(StationOf(o), &recorder);
    auto sel = TK::TrackItemSelectionFactory::CreateSelection();
    // Only the trimmed clip is selected; the later ones have to move through the ripple, not
    // through the selection.
    sel->AddItem(InterfaceRef<TK::ITrackItem>(a));
    const auto seq = InterfaceRef<TK::ISequence>(f.sequence);
    // The end of the first clip comes 2 s earlier: the two after it follow.
    ASSERT_TRUE(QV::SequenceActions::TrimItems(seq, sel, 1, Sec(-2), true, false, false, false, true, false, {}));
    // The last clip started at 8 and moves by the same 2 s as the trimmed end.
    EXPECT_EQ(c->GetStart(), Sec(6));
    // The range starts with the trimmed clip at 0 and ends at 10, where the last clip used to end,
    // although nothing lies beyond 8 any more.
    const std::vector<std::string> expected = {"track 0-10", "item"};
    EXPECT_EQ(recorder.Take(), expected);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(f.project)));
    EXPECT_EQ(recorder.Take(), expected);
    ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(f.project)));
    EXPECT_EQ(recorder.Take(), expected);
}

// Track state, markers and sequence points announce on their own stations; a refused
// action announces nothing.
TEST(ModelMessages, StateMarkersAndPointsAnnounceOnTheirStations) {
    ModelFixture f;
    // One recorder per station, so a message sent to the wrong station shows up in the wrong log.
    ChangeRecorder onTrack, onMarkers, onSequence;
    TK::Track& track = f.Track(TK::kMediaType_Audio, 1);
    qorcore::messaging::AddListener(track.GetStationName(), &onTrack);
    qorcore::messaging::AddListener(f.sequence->GetMarkersObject().GetStationName(), &onMarkers);
    qorcore::messaging::AddListener(f.sequence->GetStationName(), &onSequence);
    // The action takes a whole state, so the current one is read first and only the lock is
    // changed; the other settings keep their values.
    auto state = track.GetState();
    state.locked = true;
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project),
                                  TK::SetTrackStateAction::Create(InterfaceRef<TK::Track>(&track), state)));
    EXPECT_EQ(onTrack.Take(), std::vector<std::string>{"lock"});
    auto markers = InterfaceRef<TK::Markers>(&f.sequence->GetMarkersObject());
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(markers),
                                  TK::AddMarkerAction::Create(markers, TK::MarkerInfo{TK::MarkerKind::kBeat, Sec(1), TickTime(0), u"", u""})));
    EXPECT_EQ(onMarkers.Take(), std::vector<std::string>{"markers"});
    // Differs from the accepted marker in its time alone, one tick before zero, so the time is
    // what gets it refused.
    EXPECT_FALSE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(markers),
                                   TK::AddMarkerAction::Create(markers, TK::MarkerInfo{TK::MarkerKind::kBeat, TickTime(-1), TickTime(0), u"", u""})));
    EXPECT_TRUE(onMarkers.Take().empty());
    // Everything the sequence station received in the whole test: a single message.
    EXPECT_EQ(onSequence.Take(), std::vector<std::string>{"sequence"});
    // The lock and the accepted marker. The marker action ran on the marker list, yet its step is
    // in the project's journal; the refused one left none.
    EXPECT_EQ(f.project->GetUndoJournal().GetUndoCount(), 2u);
}
