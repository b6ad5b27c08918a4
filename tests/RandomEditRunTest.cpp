// A seeded run of random edits over a sample project: after every step the model keeps its
// rules, each query's feedback shows where its commit put the items, each step undone and redone
// at once gives back what it made, undoing every step gives back the file that was loaded, and
// redoing them all gives back the edited model.
#include <gtest/gtest.h>
#include <random>
#include "qorcore/utility/Contract.h"
#include "EditTestSupport.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequenceTransitionActions.h"
#include "TK/CompoundAction.h"
#include "YM/TransitionModule.h"

using namespace edittest;

namespace {

// A failed write marks the test as failed but still returns, with an empty string, so the caller
// carries on.
std::string Write(const InterfaceRef<TK::IProject>& project) {
    auto text = QV::ProjectFileWriter::WriteText(project);
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// State of one run. The project reference keeps the model alive; sequence is a plain pointer into
// it and must not be used beyond it. The generator has a fixed seed and feeds every choice, so a
// failure comes back on the same build. Adding, dropping or reordering a single draw changes all
// the steps after it.
struct EditRun {
    InterfaceRef<TK::Project> project;
    TK::Sequence* sequence = nullptr;
    std::mt19937 random{20261231u};
    InterfaceRef<YM::ITransitionModule> module = YM::TransitionModule::Create(u"Dissolve");
    // Set before the edit starts, because a contract exception leaves Step without a label and
    // this number is then what tells which edit was running.
    int lastOp = -1;

    InterfaceRef<TK::ISequence> Seq() const { return InterfaceRef<TK::ISequence>(static_cast<TK::ISequence*>(sequence)); }
    InterfaceRef<TK::ISequenceEditor> Editor() const { return InterfaceRef<TK::ISequenceEditor>(Seq()); }
    // Both ends are included: Int(0, 3) == 0 is a one in four chance.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool Coin() { return Int(0, 1) == 1; }
    // A whole number of video frames, so times built from it stay on the frame grid if they start
    // on it. At 30 frames a second, Frames(-90, 90) reaches 3 s either way.
    TickTime Frames(int lo, int hi) { return sequence->GetVideoFrameRate().FrameDuration() * static_cast<std::int64_t>(Int(lo, hi)); }

    // Collected afresh on each call, since edits add and remove clips. The pick is even over
    // clips, not tracks, so a crowded track is hit more often. Null when there are no clips; the
    // pointer is meant for the current step only.
    TK::ClipTrackItem* AnyClip() {
        std::vector<TK::ClipTrackItem*> all;
        for (TK::Track* t : sequence->AllTracks())
            for (auto& [s, c] : t->Clips()) all.push_back(c.Get());
        return all.empty() ? nullptr : all[static_cast<std::size_t>(Int(0, static_cast<int>(all.size()) - 1))];
    }
    TK::TransitionTrackItem* AnyTransition() {
        std::vector<TK::TransitionTrackItem*> all;
        for (TK::Track* t : sequence->AllTracks())
            for (auto& [s, tr] : t->Transitions()) all.push_back(tr.Get());
        return all.empty() ? nullptr : all[static_cast<std::size_t>(Int(0, static_cast<int>(all.size()) - 1))];
    }
    InterfaceRef<TK::ITrackItemSelection> Selection(TK::ClipTrackItem* c) {
        auto s = TK::TrackItemSelectionFactory::CreateSelection();
        s->AddItem(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(c)));
        // Sometimes a second clip: the next one on the track, or one on another track at the same time.
        if (Coin()) {
            TK::ClipTrackItem* other = nullptr;
            if (Coin()) {
                // Clips are keyed by start time, so upper_bound skips c itself and gives the next
                // clip on the track, or end() when c is the last one.
                const auto& clips = c->GetTrackObject()->Clips();
                auto it = clips.upper_bound(c->GetStart());
                if (it != clips.end()) other = it->second.Get();
            } else if (TK::ClipTrackItem* any = AnyClip()) {
                // The random clip serves only to choose a track. It can be c itself, and then c is
                // found again and added a second time, so edits also meet a repeated item.
                other = any->GetTrackObject()->FindClipAt(c->GetStart());
            }
            if (other) s->AddItem(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(other)));
        }
        return s;
    }

    // One random edit; answers a label for failures.
    std::string Step() {
        TK::ClipTrackItem* c = AnyClip();
        if (!c) return "no clip";
        const auto sel = Selection(c);
        InterfaceRef<TK::ITrackItemGroup> feedback;
        const auto seq = Seq();
        // Moves own two of the twelve numbers and so come up twice as often as the others; 10 has
        // no case of its own and falls to the split in the default branch.
        lastOp = Int(0, 11);
        switch (lastOp) {
            case 0: {
                const std::uint32_t edge = static_cast<std::uint32_t>(Int(0, 1));
                const TickTime delta = Frames(-90, 90);
                const bool ripple = Int(0, 3) == 0, sync = Coin(), stop = Int(0, 3) != 0, rate = Int(0, 5) == 0;
                // Now and then in audio frames, as with an audio-unit display: a delta off the video frames.
                const bool video = Int(0, 4) != 0;
                // The extra 0 to 5,000,000 ticks are added only for the audio alignment, so clip
                // edges can end up between video frames from here on.
                const TickTime proposed = delta + (video ? TickTime(0) : TickTime(Int(0, 5000000)));
                const TK::MediaType alignType = video ? TK::kMediaType_Video : TK::kMediaType_Audio;
                const TickTime value =
                    Editor()->QueryTrimItems(sel, edge, proposed, ripple, sync, stop, true, false, rate, alignType, &feedback);
                const bool done = QV::SequenceActions::TrimItems(seq, sel, edge, proposed, ripple, sync, stop, rate, video, false, {});
                // The query has to run first, on the model as it was, with the same arguments as
                // the commit. Zero means nothing would move, so the commit must then answer false;
                // a nonzero value must be matched by true.
                EXPECT_EQ(done, value != TickTime(0)) << "trim";
                // The feedback is compared with the model, so this makes sense only once the
                // commit has gone through.
                if (done) EditFixture::ExpectFeedbackCommitted(feedback, "trim");
                return "trim";
            }
            case 1: {
                const std::uint32_t edge = static_cast<std::uint32_t>(Int(0, 1));
                const TickTime delta = Frames(-60, 60);
                const TickTime value = Editor()->QueryRollItems(sel, edge, delta, true, TK::kMediaType_Video, &feedback);
                const bool done = QV::SequenceActions::RollItems(seq, sel, edge, delta, true);
                EXPECT_EQ(done, value != TickTime(0)) << "roll";
                if (done) EditFixture::ExpectFeedbackCommitted(feedback, "roll");
                return "roll";
            }
            case 2: {
                const TickTime delta = Frames(-60, 60);
                const TickTime value = Editor()->QuerySlideItems(sel, delta, TK::kMediaType_Video, &feedback);
                const bool done = QV::SequenceActions::SlideItems(seq, sel, delta, true);
                EXPECT_EQ(done, value != TickTime(0)) << "slide";
                if (done) EditFixture::ExpectFeedbackCommitted(feedback, "slide");
                return "slide";
            }
            case 3: {
                const TickTime delta = Frames(-60, 60);
                const TickTime value = Editor()->QuerySlipItems(sel, delta, TK::kMediaType_Video, &feedback);
                const bool done = QV::SequenceActions::SlipItems(seq, sel, delta, true);
                EXPECT_EQ(done, value != TickTime(0)) << "slip";
                // For a slip, only the answers of query and commit are compared; the feedback is
                // requested but not checked.
                return "slip";
            }
            case 4:
            case 5: {
                TickTime offset = Frames(-120, 120);
                // The query receives offset and limit as variables it may change. The commit must
                // be given what was first asked, hence this copy and limitAsked.
                const TickTime proposed = offset;
                const int tracks = Int(-1, 1);
                const bool insert = Coin(), linked = Coin();
                // The second coin is tossed only for an insert, so the two kinds of move use up
                // different numbers of draws.
                bool limit = insert && Coin();
                const bool limitAsked = limit;
                const std::int32_t code =
                    Editor()->QueryMoveItems(sel, offset, tracks, tracks, insert, false, TK::kMediaType_Video, linked, limit, &feedback);
                const bool done = QV::SequenceActions::MoveItems(seq, seq, sel, proposed, tracks, tracks, false, false, insert, false,
                                                                 limitAsked, true, linked, {});
                // This holds one way only: a nonzero code must go with a refused commit, while a
                // zero code demands nothing of the commit.
                if (code != 0) {
                    EXPECT_FALSE(done) << "move";
                }
                if (done) EditFixture::ExpectFeedbackCommitted(feedback, "move");
                return "move";
            }
            case 6: {
                // Up to 150 frames past the start may lie beyond the clip's end, so the cut can
                // hit a later clip or nothing. No result is expected here; the checks after each
                // step judge the model.
                const TickTime at = c->GetStart() + Frames(0, 150);
                const bool all = Int(0, 3) == 0;
                QV::SequenceActions::Razor(seq, at, all ? TK::kMediaType_Any : c->GetMediaType(), all,
                                           static_cast<std::uint64_t>(c->GetTrackIndex()), Coin(), true);
                return "razor";
            }
            case 7: {
                // Three of four removals are skipped, leaving about one step in 48, or some 60 in
                // the whole run, so that the timeline isn't emptied before the end.
                if (Int(0, 3) != 0) return "remove (skipped)";
                const bool extract = Coin();
                const std::int32_t code = Editor()->QueryRemoveItems(sel, extract ? 1 : 0, TK::kMediaType_Video, false);
                // Codes 0 and 11 both go with a removal that is carried out; any other code must
                // go with a refusal.
                EXPECT_EQ(code == 0 || code == 11, QV::SequenceActions::RemoveItems(seq, sel, extract, true, false, {}))
                    << "remove, code " << code;
                return "remove";
            }
            case 8: {
                auto track = c->GetTrack();
                // The search starts up to 5 frames either side of the clip's start and reaches 0
                // to 10 frames, so finding no cut is an ordinary outcome.
                const TickTime cut = QV::SequenceActions::FindNearestEdit(track, c->GetStart() + Frames(-5, 5), Frames(0, 10));
                if (cut == qormediatypes::kTime_Invalid) return "transition (no cut)";
                // Gives 0, 0.5 or 1.
                const float alignment = static_cast<float>(Int(0, 2)) / 2.0f;
                // Query and apply each draw their own length and flag, so their answers can't be
                // compared. Both just have to run and leave a consistent model.
                const auto code = QV::SequenceActions::QueryApplyTransition(seq, track, module, cut, Frames(1, 60), alignment,
                                                                            Coin(), true, &feedback);
                (void)code;
                QV::SequenceActions::ApplyTransition(seq, track, module, cut, Frames(1, 60), alignment, Coin(), true, true);
                return "transition";
            }
            case 9: {
                TK::TransitionTrackItem* t = AnyTransition();
                if (!t) return "transition edit (none)";
                InterfaceRef<TK::ITransitionTrackItem> ref(static_cast<TK::ITransitionTrackItem*>(t));
                const TickTime delta = Frames(-30, 30);
                if (Coin()) {
                    const std::uint32_t edge = static_cast<std::uint32_t>(Int(0, 1));
                    const TickTime value = Editor()->QueryTrimTransition(ref, edge, delta, true, TK::kMediaType_Video, &feedback);
                    EXPECT_EQ(QV::SequenceActions::TrimTransition(seq, ref, edge, delta, true), value != TickTime(0));
                } else {
                    const TickTime value = Editor()->QuerySlideTransition(ref, delta, true, TK::kMediaType_Video, &feedback);
                    EXPECT_EQ(QV::SequenceActions::SlideTransition(seq, ref, delta, true), value != TickTime(0));
                }
                // Not tied to success: when a refused edit still fills the feedback, it has to
                // match the items where they stand.
                if (feedback) EditFixture::ExpectFeedbackCommitted(feedback, "transition edit");
                return "transition edit";
            }
            case 11: {
                // A snap query moves by at most the tolerance, changes nothing, and every point it
                // reports lies where a dragged edge landed.
                QV::Sequence snapper(seq);
                QV::EdgeSnapInfoSet set;
                const TickTime delta = Frames(-60, 60), tolerance = Frames(0, 8);
                const std::uint32_t edge = static_cast<std::uint32_t>(Int(0, 1));
                const std::string before = SnapshotOf(*sequence);
                const TickTime got = snapper.GetTrimSnapInfo(sel, edge, delta, false, false, true, false, tolerance, 255, set);
                // The pull of the snap alone. With a delta of 10 frames and an answer of 12, moved
                // is 2 frames and the tolerance must be at least 2.
                const TickTime moved = got - delta;
                EXPECT_LE(moved < TickTime(0) ? -moved : moved, tolerance) << "snap";
                if (tolerance == TickTime(0)) {
                    EXPECT_TRUE(set.empty()) << "snap";
                }
                for (const auto& point : set) {
                    bool onEdge = false;
                    // A point must equal some selected item's dragged edge, its start for edge 0
                    // and its end for edge 1, shifted by the snapped delta. An end at frame 100
                    // with an answer of 12 needs a point at frame 112.
                    for (const auto& item : InterfaceRef<TK::ITrackItemGroup>(sel)->GetItems())
                        onEdge = onEdge || point.GetTime() == (edge == 0 ? item->GetStart() : item->GetEnd()) + got;
                    EXPECT_TRUE(onEdge) << "snap";
                }
                EXPECT_EQ(SnapshotOf(*sequence), before) << "snap";
                return "snap";
            }
            default: {
                auto compound = TK::CompoundAction::Create();
                // Starts at one frame, so the cut never falls on the clip's own start, though it
                // may lie past its end.
                const TickTime at = c->GetStart() + Frames(1, 60);
                compound->AddAction(QV::SequenceActions::SplitClipAction(seq, at, c->GetMediaType(),
                                                                         static_cast<std::uint64_t>(c->GetTrackIndex()), true, true));
                QV::SequenceActions::ExecuteSplitClipActions(seq, compound, at, sel);
                return "split";
            }
        }
    }
};

}  // namespace

TEST(RandomEditRun, EveryStepKeepsTheRulesAndUndoingAllGivesBackTheFile) {
    EditRun run;
    auto loaded = QV::ProjectFileReader::ReadFile(std::string(TIMELINE_SOURCE_DIR) + "/samples/lake-holiday.otio");
    ASSERT_TRUE(loaded.Ok());
    run.project = loaded.project;
    run.sequence = run.project->GetSequenceObject(0);
    ASSERT_NE(run.sequence, nullptr);
    const InterfaceRef<TK::IProject> project(run.project);
    // The text is written from the loaded model, not read from the file, so layout differences in
    // the sample don't matter to the comparison at the end.
    const std::string saved = Write(project);
    // The undo loop at the end stops at this count, so steps already in the journal after loading
    // would stay untouched.
    const std::size_t stepsBefore = run.project->GetUndoJournal().GetUndoCount();
    // The shorter of the two frames, because audio-aligned trims may leave a clip shorter than a
    // video frame.
    const TickTime frame = std::min(run.sequence->GetVideoFrameRate().FrameDuration(), run.sequence->GetAudioFrameRate().FrameDuration());
    auto& journal = run.project->GetUndoJournal();
    for (int step = 0; step < 3000; ++step) {
        std::string what;
        const std::size_t stepsNow = journal.GetUndoCount();
        try {
            what = run.Step();
            // Only a step that added to the journal can be undone here; otherwise Undo would take
            // back an earlier edit. Every third step is tried, and the redo puts the model back
            // before the run goes on.
            if (journal.GetUndoCount() > stepsNow && step % 3 == 0) {
                const std::string made = SnapshotOf(*run.sequence);
                ASSERT_TRUE(QV::Undo(project));
                ASSERT_TRUE(QV::Redo(project));
                ASSERT_EQ(SnapshotOf(*run.sequence), made) << "step " << step << " (" << what << "): redo";
            }
        } catch (const qorcore::utility::ContractException& e) {
            FAIL() << "step " << step << " (edit " << run.lastOp << "): contract " << e.Violation().expression << " in "
                   << e.Violation().function;
        }
        const auto problems = QV::CheckModelConsistency(project);
        // The message is built only when the assertion fails, so front() is never called on an
        // empty list.
        ASSERT_TRUE(problems.empty()) << "step " << step << " (" << what << "): " << problems.front() << "\nafter:\n"
                                      << SnapshotOf(*run.sequence);
        for (TK::Track* t : run.sequence->AllTracks())
            for (auto& [s, c] : t->Clips())
                ASSERT_GE(c->GetEnd() - c->GetStart(), frame) << "step " << step << " (" << what << ") left a clip under a frame";
        // Expectations inside Step record a failure without stopping. Ending the run here ties the
        // failure to its step and keeps later edits from piling onto a broken model.
        if (::testing::Test::HasFailure()) FAIL() << "step " << step << " (" << what << ")";
    }
    std::size_t clips = 0;
    for (TK::Track* t : run.sequence->AllTracks()) clips += t->GetClipCount();
    EXPECT_GT(clips, 10u);
    // Guards against a run that passes because most edits were refused: over 1000 of the 3000
    // steps must have reached the journal.
    EXPECT_GT(journal.GetUndoCount(), stepsBefore + 1000);
    // Has to be taken before the undo loop, as it is what the redone model is compared with.
    const std::string edited = modeltest::DescribeProject(*run.project);
    while (journal.GetUndoCount() > stepsBefore) ASSERT_TRUE(QV::Undo(project));
    EXPECT_EQ(Write(project), saved);
    EXPECT_TRUE(QV::CheckModelConsistency(project).empty());
    // Runs until nothing is left to redo. Only reads may stand between the two loops, since a new
    // edit here would change what there is to redo.
    while (QV::Redo(project)) {
    }
    EXPECT_EQ(modeltest::DescribeProject(*run.project), edited) << "redoing every step gives back the edited model";
    EXPECT_TRUE(QV::CheckModelConsistency(project).empty());
}
