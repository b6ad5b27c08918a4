#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include "KEL/ParamColor.h"
#include "MediaRequestView.h"
#include "TK/ISequence.h"
#include "ZAF/DC.h"
#include "ZAF/Rect.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The media request cache: thumbnail frames and waveforms for the content views, without
// blocking the UI thread. One state for the process, UI thread only.
//
// Answers of the two request operations.
inline constexpr std::int32_t kMediaRequest_Ready = 0;    // the result is in the out argument
inline constexpr std::int32_t kMediaRequest_None = 1;     // nothing to draw for this request
inline constexpr std::int32_t kMediaRequest_Pending = 2;  // a recorded request; the view is called back

// The track property that counts a track's requests still waiting for media. Every recorded
// request raises it by one and lowers it by one when it ends (delivered, answered after its
// view moved on, or dropped).
inline constexpr const char* kNeedThumbnailsDrawnKey = "TL.SQTrackNeedThumbnailsDrawn";

class TrackContentView;

// Starts the process-wide cache (the request operations do it themselves); nothing when started.
void InitMediaRequests();
// Ends every request and forgets the cache; the next request starts it again.
void ShutdownMediaRequests();
bool AreMediaRequestsInitialised();

std::int32_t RequestThumbnailFrames(qorcore::classref::InterfaceRef<TK::ISequence> sequence, MediaRequestView* view,
                                    qorcore::classref::InterfaceRef<TK::ITrackItem> trackItem,
                                    const qormediatypes::TickTime& time, const double& secondsPerPixel, std::uint32_t width,
                                    std::uint32_t height, bool leftAnchored,
                                    qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& frame);
std::int32_t RequestWaveform(qorcore::classref::InterfaceRef<TK::ISequence> sequence, MediaRequestView* view,
                             qorcore::classref::InterfaceRef<TK::ITrackItem> trackItem, const qormediatypes::TickTime& time,
                             const double& secondsPerPixel, std::int32_t entryCount,
                             qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& waveform);

void DrawThumbnailFrame(ZAF::DC& dc, const ZAF::Rect& rect, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> frame);
// Draws the waveform's lanes (channel 0 on top) into rect, starting at entry firstEntry;
// nothing is drawn outside rect.
void DrawWaveform(ZAF::DC& dc, const ZAF::Rect& rect, const KEL::ParamColor<unsigned char>& color, std::uint32_t firstEntry,
                  qorcore::classref::InterfaceRef<qorcore::classref::Unknown> waveform, bool reversed, bool compressed);
std::int32_t GetWaveformChannelCount(qorcore::classref::InterfaceRef<qorcore::classref::Unknown> waveform);
double ScaleWaveformSample(std::int16_t sample, bool compress);

// Drops every request of the view.
void CancelMediaRequestsForView(MediaRequestView* view);
// Drops the requests of a sequence (every sequence when empty) and a view (every view when
// null) that lie inside [start, end] (inside true) or outside it (inside false).
void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> sequence, MediaRequestView* view,
                             const qormediatypes::TickTime& start, const qormediatypes::TickTime& end, bool inside);
// The same for a content view (callers that know the content view only by name).
void CancelMediaRequestsForView(TrackContentView* view);
void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> sequence, TrackContentView* view,
                             const qormediatypes::TickTime& start, const qormediatypes::TickTime& end, bool inside);
inline void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> sequence, std::nullptr_t,
                                    const qormediatypes::TickTime& start, const qormediatypes::TickTime& end, bool inside) {
    InvalidateMediaRequests(std::move(sequence), static_cast<MediaRequestView*>(nullptr), start, end, inside);
}

// The steps that the cache's listener runs.
void OnMediaRequestIdle(const qorcore::messaging::Message& idle);
void OnRenderFrameCompletion(const qorcore::messaging::Message& completion);
void OnAudioWaveformUpdate(const qorcore::messaging::Message& update);

// What the cache holds, for checks.
struct MediaRequestCounts {
    bool initialised = false;
    std::size_t waiting = 0;
    std::size_t inFlight = 0;
    std::size_t tokens = 0;
    std::size_t waveforms = 0;
    std::uint32_t requestCounter = 0;
    bool hasRenderer = false;
};
MediaRequestCounts GetMediaRequestCounts();
// The renderer the cache uses (empty before the first request and after shutdown).
qorcore::classref::InterfaceRef<qorcore::classref::Unknown> GetMediaRequestRenderer();
qorcore::utility::ImmutableString GetMediaRequestStation();

}  // namespace Vantrel
