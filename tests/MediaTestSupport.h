/*
 * Builds a project with media on its tracks and keeps whatever the media request cache hands back,
 * so that a test can compare requests with deliveries. A test creates a master clip, places it on
 * a track, and passes a RecordingView along with its requests; the view's callbacks then fill its
 * lists while the UI loop runs. The loop, the renderer class registration and the cache outlive a
 * single test, so MediaFixture sets them up and takes them down around each one.
 */
#pragma once
// Support for the tests of the media request cache and the content views: a view that records
// what the cache delivers, and clips of chosen media placed in a sequence.
#include "ScratchFile.h"
#include <cairo.h>
#include <string>
#include <vector>
#include "MediaRequestCache.h"
#include "MediaRequestView.h"
#include "ModelTestSupport.h"
#include "TK/InsertClipAction.h"
#include "TK/SetPropertyValue.h"
#include "YM/IRenderFrame.h"
#include "qorcore/loop/UILoop.h"

namespace mediatest {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Both references start empty, and a test sets them before it makes requests. They are returned as
// they are at the moment of asking, so changing them midway simulates a view that has moved to
// other content.
struct RecordingView : Vantrel::MediaRequestView {
    InterfaceRef<TK::ISequence> sequence;
    InterfaceRef<TK::ITrack> track;
    struct Thumbnail {
        TickTime time;
        std::uint32_t width, height;
        UnknownRef frame;
    };
    std::vector<Thumbnail> thumbnails;
    std::vector<std::uint32_t> waveforms;

    InterfaceRef<TK::ISequence> GetRequestSequence() const override { return sequence; }
    InterfaceRef<TK::ITrack> GetRequestTrack() const override { return track; }
    void OnThumbnailFrameReady(ItemRef, TickTime time, std::uint32_t w, std::uint32_t h, bool, UnknownRef frame) override {
        // The entry keeps a reference to the frame, so the test can still examine it after the
        // callback.
        thumbnails.push_back({time, w, h, frame});
    }
    void OnWaveformReady(ItemRef, TickTime, std::uint32_t count, UnknownRef) override { waveforms.push_back(count); }
};

// A PNG file of one colour, written to the scratch file's path.
inline std::string WriteSolidPng(const std::string& path, int width, int height, double r, double g, double b) {
    // The colour components run from 0 to 1, and the paint is opaque. Returning the path lets a
    // call stand directly where a media path is expected.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

// Reads how many deliveries the track is still waiting for; a track that never had the property
// counts as 0.
inline std::int32_t CounterOf(const InterfaceRef<TK::ITrack>& track) {
    return TK::GetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(track),
                                              qorcore::utility::ImmutableString(Vantrel::kNeedThumbnailsDrawnKey), 0);
}

struct MediaFixture : modeltest::ModelFixture {
    MediaFixture() {
        qorcore::loop::UILoop::Instance().Reset();
        YM::RegisterRenderFrameClass();
    }
    // The order matters: the cache gives up its requests and renderer before the renderer's class
    // is unregistered, and then the loop runs off what is still posted before it is reset. The
    // project belongs to the base class and still exists during all of this.
    ~MediaFixture() {
        Vantrel::ShutdownMediaRequests();
        YM::UnregisterRenderFrameClass();
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        qorcore::loop::UILoop::Instance().Reset();
    }

    // Media without a file (its frames and waveforms are generated), under a name.
    InterfaceRef<TK::MasterClip> Generated(const std::string& name, bool video, bool audio) { return Media("", video, audio, false, name); }

    InterfaceRef<TK::MasterClip> Media(const std::string& path, bool video, bool audio, bool still = false, const std::string& name = "") {
        TK::MasterClipInfo info;
        // Without a name the part after the last slash is used: "a/b.png" gives "b.png". With no
        // slash the search returns npos, and adding 1 wraps to 0, which takes the whole path.
        info.name = qorcore::utility::Utf8ToUtf16(name.empty() ? path.substr(path.find_last_of('/') + 1) : name);
        info.mediaPath = path;
        info.hasVideo = video;
        info.hasAudio = audio;
        info.still = still;
        // Every clip claims 60 s for both streams, whatever its file holds, so timings should stay
        // within that.
        info.videoDuration = info.audioDuration = Sec(60);
        auto m = TK::MasterClip::Create(info);
        project->AddMasterClip(m);
        return m;
    }

    InterfaceRef<TK::ClipTrackItem> PlaceClip(const InterfaceRef<TK::MasterClip>& m, const TK::MediaType& type, int track,
                                              const TK::ClipTiming& timing) {
        auto clip = TK::ClipTrackItem::Create(m, type, timing);
        // A failed insertion is reported but does not stop the test, and the clip is returned
        // either way.
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&Track(type, track)), clip)));
        return clip;
    }

    InterfaceRef<TK::ISequence> Seq() const { return InterfaceRef<TK::ISequence>(sequence); }
    InterfaceRef<TK::ITrack> TrackRef(const TK::MediaType& type, int index) {
        return InterfaceRef<TK::ITrack>(InterfaceRef<TK::Track>(&Track(type, index)));
    }
};

}  // namespace mediatest
