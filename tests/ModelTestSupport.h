#pragma once
// A small fixture for model tests: a project with one sequence and master clips, and a clip
// maker that places clips through undoable actions.
#include <gtest/gtest.h>
#include "QV/ExecuteAction.h"
#include "QV/ModelConsistency.h"
#include "TK/InsertClipAction.h"
#include "TK/ModelAccess.h"
#include "TK/Project.h"
#include "TK/SetPropertyValue.h"

namespace modeltest {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

inline constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;
inline TickTime Sec(double s) { return TickTime(static_cast<std::int64_t>(s * static_cast<double>(kSecond))); }

inline void ExpectConsistent(const InterfaceRef<TK::Project>& project) {
    auto problems = QV::CheckModelConsistency(InterfaceRef<TK::IProject>(project));
    for (auto& p : problems) ADD_FAILURE() << p;
}

struct ModelFixture {
    InterfaceRef<TK::Project> project = TK::Project::Create(u"Test", TK::ProjectSettings{});
    InterfaceRef<TK::Sequence> sequence = project->AddSequence(TK::SequenceLayout{u"Sequence 1"});
    InterfaceRef<TK::MasterClip> media;

    ModelFixture() {
        TK::MasterClipInfo info;
        info.name = u"beach";
        info.mediaPath = "beach.mp4";
        info.hasVideo = info.hasAudio = true;
        info.videoDuration = info.audioDuration = Sec(60);
        media = TK::MasterClip::Create(info);
        project->AddMasterClip(media);
    }

    TK::Track& Track(const TK::MediaType& type, int index) { return *sequence->GetTrackObject(type, index); }

    // A clip of media placed at [start, end) with the media from in; undoable.
    InterfaceRef<TK::ClipTrackItem> Place(const TK::MediaType& type, int track, TickTime start, TickTime end,
                                          TickTime in = TickTime(0)) {
        auto clip = TK::ClipTrackItem::Create(media, type, TK::ClipTiming{start, end, in, in + (end - start)});
        bool done = QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&Track(type, track)), clip));
        EXPECT_TRUE(done);
        return clip;
    }
};

}  // namespace modeltest
