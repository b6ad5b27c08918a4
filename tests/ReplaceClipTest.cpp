// Replacing a clip's media: the clip and its linked clip take the new master clip in one undo
// step, keeping place and speed; media shorter than the clip leaves the rest of its place empty.
#include <gtest/gtest.h>
#include "ModelSnapshot.h"
#include "ModelTestSupport.h"
#include "QV/ReplaceClip.h"
#include "TK/InsertTransitionAction.h"
#include "TK/SetClipLinkAction.h"
#include "TK/SetTrackStateAction.h"
#include "TK/TrackItemSelection.h"

namespace {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// A linked pair at 0 to 10 s, playing its media from 5 s, with a second video clip right behind it
// at 10 s. The in point of 5 s tells a kept clip from a replaced one, which starts its new media
// at 0.
struct ReplaceFixture : modeltest::ModelFixture {
    InterfaceRef<TK::ClipTrackItem> video, audio, next;

    ReplaceFixture() {
        video = Place(TK::kMediaType_Video, 0, Sec(0), Sec(10), Sec(5));
        audio = Place(TK::kMediaType_Audio, 0, Sec(0), Sec(10), Sec(5));
        next = Place(TK::kMediaType_Video, 0, Sec(10), Sec(15), Sec(30));
        // The same link number 7 on both clips makes them a pair, so replacing one has to reach
        // the other.
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipLinkAction::Create(video, 7, 0)));
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipLinkAction::Create(audio, 7, 0)));
        // The dissolve runs from 9 s to 11 s over the cut at 10 s. It hangs on the video clip's
        // end and can't outlast a clip that now stops at 4 s.
        auto fade = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Cross Dissolve", {Sec(9), Sec(11), Sec(10)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertTransitionAction::Create(InterfaceRef<TK::Track>(&Track(TK::kMediaType_Video, 0)), fade)));
    }

    InterfaceRef<TK::MasterClip> Media(const char16_t* name, bool hasVideo, bool hasAudio, double seconds, bool still = false) {
        TK::MasterClipInfo info;
        info.name = name;
        info.mediaPath = "new.mp4";
        info.hasVideo = hasVideo;
        info.hasAudio = hasAudio;
        info.videoDuration = info.audioDuration = Sec(seconds);
        info.still = still;
        // A still has no fixed end, which is why 4 s of it can fill a 10 s clip while a 4 s movie
        // can't.
        info.fixedEnd = !still;
        auto m = TK::MasterClip::Create(info);
        project->AddMasterClip(m);
        return m;
    }

    // Selects a single clip and leaves its partner out, so the linked clip has to be found by the
    // replace itself.
    InterfaceRef<TK::ITrackItemSelection> Selecting(const InterfaceRef<TK::ClipTrackItem>& clip) {
        auto selection = TK::TrackItemSelection::Create();
        selection->AddItem(InterfaceRef<TK::ITrackItem>(clip));
        return InterfaceRef<TK::ITrackItemSelection>(selection);
    }
};

TEST(ReplaceClipTest, ClipAndLinkTakeTheNewMediaInOneStep) {
    struct Case {
        const char* what;
        bool hasVideo, hasAudio, still;
        double seconds;
        bool shorter;
        TickTime videoEnd, audioEnd;  // kTime_Invalid: the clip keeps its media
        bool transitionKept;
    };
    const TickTime keep = qormediatypes::kTime_Invalid;
    // The 4 s movie fills 0 to 4 s and leaves 4 to 10 s empty on both tracks, which costs the
    // dissolve. The 4 s sound has no picture, so the video clip keeps its media, its end at 10 s
    // and the dissolve.
    const Case cases[] = {
        {"a longer movie", true, true, false, 20, false, Sec(10), Sec(10), true},
        {"a 4 s still", true, false, true, 4, false, Sec(10), keep, true},
        {"a 4 s movie", true, true, false, 4, true, Sec(4), Sec(4), false},
        {"a 4 s sound", false, true, false, 4, true, keep, Sec(4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own project, so no case starts from the clips another one replaced.
        ReplaceFixture f;
        auto master = f.Media(u"new", c.hasVideo, c.hasAudio, c.seconds, c.still);
        const auto selection = f.Selecting(c.hasVideo ? f.video : f.audio);
        // Taken after the new master clip joined the project. Undoing the replace must lead back
        // to here, with that master clip still in the project.
        const std::string before = modeltest::DescribeProject(*f.project);
        const InterfaceRef<TK::IMasterClip> iface(master);
        EXPECT_EQ(QV::IsReplacementShorter(InterfaceRef<TK::ITrackItem>(c.hasVideo ? f.video : f.audio), iface), c.shorter);
        ASSERT_TRUE(QV::QueryReplaceClip(InterfaceRef<TK::ISequence>(f.sequence), selection, iface));
        ASSERT_TRUE(QV::ReplaceClip(InterfaceRef<TK::ISequence>(f.sequence), selection, iface, false));
        modeltest::ExpectConsistent(f.project);
        const std::string after = modeltest::DescribeProject(*f.project);
        for (const auto& [clip, end] : {std::pair{f.video, c.videoEnd}, std::pair{f.audio, c.audioEnd}}) {
            if (end == keep) {
                EXPECT_EQ(clip->GetMasterClipObject().Get(), f.media.Get());
                EXPECT_EQ(clip->GetTiming().inPoint, Sec(5));
                continue;
            }
            EXPECT_EQ(clip->GetMasterClipObject().Get(), master.Get());
            EXPECT_EQ(clip->GetStart(), Sec(0));
            EXPECT_EQ(clip->GetEnd(), end);
            EXPECT_EQ(clip->GetTiming().inPoint, TickTime(0));
        }
        // Nothing ripples: the gap a shorter medium leaves stays open.
        EXPECT_EQ(f.next->GetStart(), Sec(10)) << "the next clip keeps its place";
        EXPECT_EQ(static_cast<bool>(f.video->GetTailTransition()), c.transitionKept);
        // One step, undone and redone exactly.
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(f.project)));
        EXPECT_EQ(modeltest::DescribeProject(*f.project), before);
        modeltest::ExpectConsistent(f.project);
        ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(f.project)));
        EXPECT_EQ(modeltest::DescribeProject(*f.project), after);
        // Undoing again after the redo shows that the redone step can still be taken back.
        ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(f.project)));
        EXPECT_EQ(modeltest::DescribeProject(*f.project), before);
    }
}

TEST(ReplaceClipTest, NothingToReplaceChangesNothing) {
    ReplaceFixture f;
    const InterfaceRef<TK::ISequence> sequence(f.sequence);
    // This medium has no picture, so the selected video clip can't take it. Its linked audio clip
    // could, which leaves the lock on the audio track as the one thing in the way.
    auto sound = f.Media(u"sound", false, true, 30);
    // Locked tracks are left alone: a sound for a video clip whose audio track is locked.
    TK::TrackState state = f.Track(TK::kMediaType_Audio, 0).GetState();
    state.locked = true;
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project),
                                  TK::SetTrackStateAction::Create(InterfaceRef<TK::Track>(&f.Track(TK::kMediaType_Audio, 0)), state)));
    // Taken after the lock, so the comparison at the end sees just what the replace attempts did.
    const std::string before = modeltest::DescribeProject(*f.project);
    EXPECT_FALSE(QV::QueryReplaceClip(sequence, f.Selecting(f.video), InterfaceRef<TK::IMasterClip>(sound)));
    EXPECT_FALSE(QV::ReplaceClip(sequence, f.Selecting(f.video), InterfaceRef<TK::IMasterClip>(sound), false));
    // An empty master clip and, below, an empty selection must return false rather than fail on
    // the missing object.
    EXPECT_FALSE(QV::ReplaceClip(sequence, f.Selecting(f.next), {}, false));
    EXPECT_FALSE(QV::ReplaceClip(sequence, InterfaceRef<TK::ITrackItemSelection>(TK::TrackItemSelection::Create()),
                                 InterfaceRef<TK::IMasterClip>(sound), false));
    EXPECT_EQ(modeltest::DescribeProject(*f.project), before);
}

}  // namespace
