#pragma once
// Fixture of the edit tests: a sequence with clips, links, transitions and locks made directly,
// a snapshot of every item's place for comparing after undo, and the check that a query's
// feedback shows where the commit then put the items.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include "ModelSnapshot.h"
#include "ModelTestSupport.h"
#include "QV/FeedbackTrackItem.h"
#include "TK/ISequenceEditor.h"
#include "TK/TrackItemSelection.h"
#include "TK/TransitionTrackItem.h"

namespace qormediatypes {
inline void PrintTo(const TickTime& t, std::ostream* os) { *os << t.GetSeconds() << "s (" << t.GetTicks() << ")"; }
}  // namespace qormediatypes

namespace edittest {

using namespace modeltest;
inline const TK::MediaType kVideo = TK::kMediaType_Video;
inline const TK::MediaType kAudio = TK::kMediaType_Audio;
inline TickTime Frames(std::int64_t n) { return TickTime(8467200000LL * n); }  // 30 fps

// The whole sequence as the user sees it, selection included.
inline std::string SnapshotOf(const TK::Sequence& sequence) { return DescribeSequence(sequence); }

struct EditFixture : ModelFixture {
    InterfaceRef<TK::ISequence> Seq() const { return InterfaceRef<TK::ISequence>(sequence); }
    InterfaceRef<TK::ISequenceEditor> Editor() const { return InterfaceRef<TK::ISequenceEditor>(sequence); }
    InterfaceRef<TK::IProject> Project() const { return InterfaceRef<TK::IProject>(project); }

    InterfaceRef<TK::ClipTrackItem> Clip(const TK::MediaType& type, int track, double start, double end, double in = 10.0) {
        return Place(type, track, Sec(start), Sec(end), Sec(in));
    }
    static void Link(std::initializer_list<InterfaceRef<TK::ClipTrackItem>> clips, std::uint64_t id) {
        for (const auto& c : clips) c->SetLinkAndGroup(id, c->GetGroupID());
    }
    InterfaceRef<TK::TransitionTrackItem> Transition(const TK::MediaType& type, int track, double start, double cut, double end) {
        auto t = TK::TransitionTrackItem::Create(type, u"Dissolve", TK::TransitionTiming{Sec(start), Sec(end), Sec(cut)});
        Track(type, track).InsertTransition(t);
        return t;
    }
    void Lock(const TK::MediaType& type, int track) {
        TK::TrackState s = Track(type, track).GetState();
        s.locked = true;
        Track(type, track).SetState(s);
    }
    template <class... Items>
    static InterfaceRef<TK::ITrackItemSelection> Sel(const Items&... items) {
        auto s = TK::TrackItemSelectionFactory::CreateSelection();
        (s->AddItem(InterfaceRef<TK::ITrackItem>(items)), ...);
        return s;
    }

    std::string Snapshot() const { return SnapshotOf(*sequence); }

    // Each item of a query's feedback group now lies where the feedback showed it.
    static void ExpectFeedbackCommitted(const InterfaceRef<TK::ITrackItemGroup>& feedback, const std::string& label) {
        if (!feedback) return;
        for (const auto& shown : feedback->GetItems()) {
            auto* f = dynamic_cast<QV::FeedbackTrackItem*>(shown.Get());
            ASSERT_NE(f, nullptr) << label;
            const auto& original = f->GetOriginal();
            if (!original) continue;
            EXPECT_EQ(original->GetStart(), f->GetStart()) << label;
            EXPECT_EQ(original->GetEnd(), f->GetEnd()) << label;
            EXPECT_EQ(original->GetTrackIndex(), f->GetTrackIndex()) << label;
            EXPECT_EQ(original->GetMediaType(), f->GetMediaType()) << label;
        }
    }

    // Undo of the last step returns the snapshot taken before it, redo the edited one, and a
    // second undo the one before again (where the model is left); consistent at every step.
    void ExpectUndoRestores(const std::string& before, const std::string& label) {
        ExpectConsistent(project);
        const std::string after = Snapshot();
        ASSERT_TRUE(QV::Undo(Project())) << label;
        EXPECT_EQ(Snapshot(), before) << label << ": undo";
        ExpectConsistent(project);
        ASSERT_TRUE(QV::Redo(Project())) << label;
        EXPECT_EQ(Snapshot(), after) << label << ": redo";
        ExpectConsistent(project);
        ASSERT_TRUE(QV::Undo(Project())) << label;
        EXPECT_EQ(Snapshot(), before) << label << ": undo after redo";
        ExpectConsistent(project);
    }
};

}  // namespace edittest
