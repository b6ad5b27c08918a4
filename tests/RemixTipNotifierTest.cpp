// The host asks for the remix tip when music lands on the background track, once per landing.
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "JIV/Remix.h"
#include "QV/ClipKinds.h"
#include "QV/ExecuteAction.h"
#include "RUV/RemixTipNotifier.h"
#include "RUV/TimelineMessages.h"
#include "TK/Backend.h"
#include "TK/INotification.h"
#include "TK/InsertClipAction.h"
#include "TK/SetPropertyValue.h"

using namespace edittest;

namespace {

struct TipRequests : qorcore::messaging::Listener {
    int count = 0;
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        if (m.GetMessageID() == RUV::ShowRemixToolTipMessage::ID()) ++count;
    }
};

struct RemixTip : EditFixture, ::testing::Test {
    int soundtrack = sequence->GetSoundtrackTrack()->GetIndex();
    TipRequests heard;
    RemixTip() {
        qorcore::messaging::AddListener(InterfaceRef<TK::INotification>(project)->GetStationName(), &heard);
    }
    ~RemixTip() override {
        qorcore::messaging::RemoveListenerFromAllStations(&heard);
        TK::ResetBackend();
    }
    // A clip of a master clip of the kind, added on the track as one step.
    InterfaceRef<TK::ClipTrackItem> Land(int track, double start, QV::ClipContentType kind = QV::ClipContentType::kMedia,
                                         const TK::MediaType& type = kAudio) {
        TK::MasterClipInfo info;
        info.name = u"song";
        info.mediaPath = "song.wav";
        info.hasAudio = true;
        info.hasVideo = type == kVideo;
        info.audioDuration = info.videoDuration = Sec(60);
        info.contentType = static_cast<std::int32_t>(kind);
        auto master = TK::MasterClip::Create(info);
        project->AddMasterClip(master);
        auto clip = TK::ClipTrackItem::Create(master, type, TK::ClipTiming{Sec(start), Sec(start + 10), TickTime(0), Sec(10)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&Track(type, track)), clip)));
        return clip;
    }
};

}  // namespace

TEST_F(RemixTip, MusicLandingOnTheBackgroundTrackAsksForTheTipOnceWhileRemixingIsOn) {
    Land(soundtrack, 0);  // there before the host follows the sequence
    RUV::RemixTipNotifier notifier{InterfaceRef<TK::ISequence>(sequence)};
    EXPECT_EQ(heard.count, 0);
    Land(soundtrack, 20);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(notifier.GetRequestCount(), 1u);
    // Undo and redo bring back a clip that landed before: no tip.
    ASSERT_TRUE(QV::Undo(Project()));
    ASSERT_TRUE(QV::Redo(Project()));
    EXPECT_EQ(heard.count, 1);
    // Not music, or not the background track: no tip.
    Land(soundtrack, 40, QV::ClipContentType::kScore);
    Land(0, 0);
    Land(0, 0, QV::ClipContentType::kMedia, kVideo);
    EXPECT_EQ(heard.count, 1);
    Land(soundtrack, 60, QV::ClipContentType::kRemix);
    EXPECT_EQ(heard.count, 2) << "a remix is music";
    // With remixing on trim off, the track does not remix: no tip.
    TK::SetPropertyValue<bool>(InterfaceRef<TK::IProperties>(TK::GetBackend()),
                               qorcore::utility::ImmutableString(JIV::Remix::kRemixMusicClipsOnTrim), false, false);
    Land(soundtrack, 80);
    EXPECT_EQ(heard.count, 2);
}
