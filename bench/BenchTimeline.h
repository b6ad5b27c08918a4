#pragma once
// The long timelines of the benchmarks: 1,000 to 100,000 clips of 2 s with 0.5 s gaps over 20
// tracks (10 video, 10 audio), each track offset a little so that edges differ between tracks;
// one clip in the middle of video track 1 is the one the edits work on.
#include <map>
#include <memory>
#include <vector>
#include "TK/ChangeNotifier.h"
#include "TK/MasterClip.h"
#include "TK/Project.h"
#include "TK/TrackItemSelection.h"

namespace benchtimeline {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

inline constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;

struct Timeline {
    InterfaceRef<TK::Project> project;
    InterfaceRef<TK::Sequence> sequence;
    InterfaceRef<TK::ClipTrackItem> middle;  // a clip in the middle of video track 1
    TickTime middleStart;

    explicit Timeline(std::int64_t clips) {
        project = TK::Project::Create(u"Bench", TK::ProjectSettings{});
        TK::SequenceLayout layout{u"Long"};
        layout.videoTracks = 10;
        layout.audioTracks = 8;  // with narration and soundtrack: 10 audio tracks
        sequence = project->AddSequence(layout);
        TK::MasterClipInfo info;
        info.name = u"tape";
        info.mediaPath = "tape.mp4";
        info.hasVideo = info.hasAudio = true;
        info.videoDuration = info.audioDuration = TickTime(3600 * kSecond);
        auto media = TK::MasterClip::Create(info);
        project->AddMasterClip(media);
        TK::ChangeBatch batch;
        const auto tracks = sequence->AllTracks();
        std::vector<TK::Track*> editable;
        for (TK::Track* t : tracks)
            if (t->GetIndex() >= 0) editable.push_back(t);
        const std::int64_t perTrack = clips / static_cast<std::int64_t>(editable.size());
        for (std::size_t k = 0; k < editable.size(); ++k) {
            TK::Track* t = editable[k];
            // 2 s clips with 0.5 s gaps; each track offset a little so edges differ between tracks.
            TickTime at(static_cast<std::int64_t>(k) * kSecond / 10);
            for (std::int64_t i = 0; i < perTrack; ++i) {
                const TickTime in(static_cast<std::int64_t>(60 + (i % 100) * 10) * kSecond);
                auto clip = TK::ClipTrackItem::Create(media, t->GetMediaType(),
                                                      TK::ClipTiming{at, at + TickTime(2 * kSecond), in, in + TickTime(2 * kSecond)});
                t->InsertClip(clip);
                if (k == 0 && i == perTrack / 2) {
                    middle = clip;
                    middleStart = at;
                }
                at += TickTime(5 * kSecond / 2);
            }
        }
    }
    InterfaceRef<TK::ISequence> Seq() const { return InterfaceRef<TK::ISequence>(sequence); }
    InterfaceRef<TK::ITrackItemSelection> Middle() const {
        auto s = TK::TrackItemSelectionFactory::CreateSelection();
        s->AddItem(InterfaceRef<TK::ITrackItem>(middle));
        return s;
    }
};

// One timeline per size, built once.
inline Timeline& TimelineOf(std::int64_t clips) {
    static std::map<std::int64_t, std::unique_ptr<Timeline>> built;
    auto& t = built[clips];
    if (!t) t = std::make_unique<Timeline>(clips);
    return *t;
}

}  // namespace benchtimeline
