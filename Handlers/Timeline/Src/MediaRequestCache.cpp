/*
 * Answers requests for thumbnail frames and audio waveforms of track items, either at once or
 * later through the requesting view, and draws both. A thumbnail missing from the renderer's cache
 * joins the waiting list; each idle message takes one request off it, which ends there or goes in
 * flight until the renderer's completion message. A waveform is started at once and recorded only
 * while its buffer is incomplete, until an update message names that buffer. All requests share
 * one CacheState, whose lists, indexes, tokens and track counters have to change together. The
 * first request initialises the state; a view has to cancel its requests before it is destroyed,
 * and shutdown drops the rest before the renderer goes.
 */
#include "MediaRequestCache.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "AsyncRequestNotifier.h"
#include "KEL/IdleMessages.h"
#include "MediaRequestRecords.h"
#include "MediaRequestToken.h"
#include "QV/ComponentChain.h"
#include "TK/ClipMediaServices.h"
#include "TK/IComponentParam.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"
#include "XW/IAudioWaveformGenerator.h"
#include "YM/IRenderFrame.h"
#include "ZAF/VideoFrameBlit.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/DebugTrace.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qorcore::classref::Unknown;
using qormediatypes::TickTime;

namespace {

// Holds every request from its creation to its end. A thumbnail request is owned by exactly one of
// the lists waiting and inFlight; the maps below only point into the lists, so whoever removes a
// list entry has to remove its map entries too.
struct CacheState {
    bool initialised = false;
    std::unique_ptr<AsyncRequestNotifier> notifier;
    qorcore::utility::ImmutableString station;
    // Null when the renderer could not be created: thumbnails are then refused, while waveforms
    // still work.
    InterfaceRef<YM::IRenderFrame> renderer;
    std::list<std::unique_ptr<ThumbnailInfo>> waiting;
    std::list<std::unique_ptr<ThumbnailInfo>> inFlight;
    // One token per in-flight request, under the number that the completion message brings back.
    std::map<std::uint32_t, InterfaceRef<IMediaRequestToken>> tokens;
    std::list<std::shared_ptr<WaveformInfo>> waveforms;
    std::uint32_t requestCounter = 0;
    // The waiting and in-flight thumbnail requests and the waveform requests by their item, so
    // that asking again for what is on its way costs the item's own requests, not all of them.
    std::unordered_multimap<const Unknown*, const ThumbnailInfo*> thumbnailsByItem;
    // The keys are plain pointers. They stay valid because each record holds a reference to its
    // track item, so an entry has to leave the index before its record is destroyed.
    std::unordered_multimap<const Unknown*, const WaveformInfo*> waveformsByItem;
    // The in-flight thumbnail requests by number and the waveform requests by buffer.
    std::unordered_map<std::uint32_t, std::list<std::unique_ptr<ThumbnailInfo>>::iterator> inFlightByNumber;
    // Stored list iterators survive because std::list keeps them valid while other entries come
    // and go; a vector would not.
    std::unordered_map<std::uint32_t, std::list<std::shared_ptr<WaveformInfo>>::iterator> waveformsByBuffer;
};

// Stores the address of the record itself. Moving the owning pointer between lists keeps that
// address, but a copy of the record would not be found by Unindex.
template <class Info>
void Index(std::unordered_multimap<const Unknown*, const Info*>& index, const Info& info) {
    index.emplace(info.trackItem.Identity(), &info);
}

// One item can have several requests, for other times, sizes or views, so the entry is found by
// the record's address and the item's other entries stay.
template <class Info>
void Unindex(std::unordered_multimap<const Unknown*, const Info*>& index, const Info& info) {
    auto [first, last] = index.equal_range(info.trackItem.Identity());
    for (auto it = first; it != last; ++it)
        if (it->second == &info) {
            index.erase(it);
            return;
        }
}

// The one state of the process, built on first use. It carries no lock, so requests, idle rounds
// and messages have to run on one thread.
CacheState& State() {
    static CacheState state;
    return state;
}

// Cache lookups and render requests pass this same list, so both ask for the same format.
const std::vector<qormediatypes::PixelFormat> kFormats{qormediatypes::kPixelFormat_BGRA_4444_8u};

// Throws NullInterfaceException when any step from item to clip is empty. The two request
// functions call it before they record anything, so the exception leaves no half-made request; the
// idle round catches it instead.
InterfaceRef<TK::IClip> ClipOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) throw qorcore::classref::NullInterfaceException();
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    if (!child) throw qorcore::classref::NullInterfaceException();
    InterfaceRef<TK::IClip> clip = child->GetClip();
    if (!clip) throw qorcore::classref::NullInterfaceException();
    return clip;
}

// Converts a pixel count at a zoom to a duration, cutting off fractions of a tick: 100 pixels at
// 0.01 seconds per pixel give one second of ticks.
TickTime PixelsToTicks(double count, double secondsPerPixel) {
    const double product = count * secondsPerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    return product == 0.0 ? qormediatypes::kTime_Zero : TickTime(static_cast<std::int64_t>(product));
}

// Moves a track's waiting-media counter by delta; never below zero, never on a read-only key.
void AdjustCounter(const InterfaceRef<TK::ITrack>& track, std::int32_t delta) {
    const InterfaceRef<TK::IProperties> properties(track);
    // A request made without a view has no counter track; nothing is counted for it.
    if (!properties) return;
    const qorcore::utility::ImmutableString key(kNeedThumbnailsDrawnKey);
    const std::int32_t value = TK::GetPropertyValue<std::int32_t>(properties, key, 0);
    if (delta < 0 && value < 1) return;
    TK::SetPropertyValue<std::int32_t>(properties, key, value + delta, false);
}

// Two requests match only when every value is equal, the zoom included. The doubles are compared
// exactly, which works because they are stored as passed in; any change of zoom makes a new
// request.
bool SameThumbnail(const ThumbnailInfo& a, const ThumbnailInfo& b) {
    return IsSameObject(a.sequence, b.sequence) && IsSameObject(a.trackItem, b.trackItem) && a.view == b.view &&
           a.time == b.time && a.sourceTime == b.sourceTime && a.secondsPerPixel == b.secondsPerPixel && a.width == b.width &&
           a.height == b.height && a.leftAnchored == b.leftAnchored;
}

// The view may have switched to another sequence since it asked, and a late result must not land
// there. The view is called here, so its pointer still has to be valid.
bool ViewStillShows(MediaRequestView* view, const InterfaceRef<TK::ISequence>& sequence) {
    return view != nullptr && IsSameObject(view->GetRequestSequence(), sequence);
}

// Hands the view the item, time, size and anchor it asked with, so that it can match the frame to
// its request. An empty holder is passed on as an empty frame.
void Deliver(ThumbnailInfo& request, const InterfaceRef<YM::IFrameHolder>& holder) {
    InterfaceRef<Unknown> frame;
    if (holder) frame = InterfaceRef<Unknown>(holder->GetFrame());
    if (request.view) request.view->OnThumbnailFrameReady(request.trackItem, request.time, request.width, request.height,
                                                          request.leftAnchored, frame);
}

// Ends every request that the two predicates pick, without calling the view. For each, the list
// and map entries go first and the renderer or buffer is cancelled after that, so a message that
// still arrives for it finds no entry and is ignored. The counter of the request's track is
// lowered once per dropped request.
template <class Match>
void DropRequests(const Match& matchThumbnail, const std::function<bool(const WaveformInfo&)>& matchWaveform) {
    CacheState& s = State();
    for (auto it = s.inFlight.begin(); it != s.inFlight.end();) {
        if (!matchThumbnail(**it)) {
            ++it;
            continue;
        }
        // The record is kept alive in a local past the erase, because its item, number and render
        // ID are still needed to undo the other entries.
        std::unique_ptr<ThumbnailInfo> request = std::move(*it);
        it = s.inFlight.erase(it);
        Unindex(s.thumbnailsByItem, *request);
        s.inFlightByNumber.erase(request->requestNumber);
        if (s.renderer) s.renderer->CancelRequest(request->renderRequestID);
        s.tokens.erase(request->requestNumber);
        AdjustCounter(request->counterTrack, -1);
    }
    for (auto it = s.waiting.begin(); it != s.waiting.end();) {
        if (!matchThumbnail(**it)) {
            ++it;
            continue;
        }
        // A waiting request has no number, token or render ID yet, so only the index and the
        // counter need undoing.
        std::unique_ptr<ThumbnailInfo> request = std::move(*it);
        it = s.waiting.erase(it);
        Unindex(s.thumbnailsByItem, *request);
        AdjustCounter(request->counterTrack, -1);
    }
    for (auto it = s.waveforms.begin(); it != s.waveforms.end();) {
        if (!matchWaveform(**it)) {
            ++it;
            continue;
        }
        std::shared_ptr<WaveformInfo> record = *it;
        it = s.waveforms.erase(it);
        Unindex(s.waveformsByItem, *record);
        if (record->waveform) s.waveformsByBuffer.erase(record->waveform->GetIdentity());
        if (record->waveform) record->waveform->Cancel();
        AdjustCounter(record->counterTrack, -1);
    }
}

}  // namespace

// Safe to call before every request, as it returns at once when already set up. It makes the
// cache's own station for waveform updates, then the renderer, and puts the same notifier on both
// stations.
void InitMediaRequests() {
    CacheState& s = State();
    if (s.initialised) return;
    s.notifier = std::make_unique<AsyncRequestNotifier>();
    s.initialised = true;
    s.station = qorcore::messaging::RegisterUniqueStation("vantrel.mediarequests");
    qorcore::messaging::AddListener(s.station, s.notifier.get());
    // The host layer makes its renderer available on first use.
    YM::RegisterRenderFrameClass();
    try {
        s.renderer = qorcore::classref::ClassFactory::CreateAs<YM::IRenderFrame>(YM::kRenderFrameClassID);
    } catch (const std::exception&) {
        s.renderer = nullptr;
    }
    // A renderer that could not be created is not tried again until after a shutdown, since the
    // state already counts as initialised.
    if (!s.renderer) return;
    qorcore::messaging::AddListener(s.renderer->GetStationName(), s.notifier.get());
    s.renderer->SetRenderQuality(2);
    s.renderer->SetFieldMode(0);
    s.renderer->SetKeepRenderedFrames(true);
}

bool AreMediaRequestsInitialised() { return State().initialised; }

// The order matters: dropping the requests needs the initialised flag still set and the renderer
// still there to cancel renders, and the notifier has to leave the stations before the cache's own
// is disposed. The request counter keeps its value, so numbering goes on after a new start.
void ShutdownMediaRequests() {
    CacheState& s = State();
    if (!s.initialised) return;
    // An empty sequence matches every request, whatever its view or range.
    InvalidateMediaRequests({}, static_cast<MediaRequestView*>(nullptr), qormediatypes::kTime_Zero, qormediatypes::kTime_Max, true);
    qorcore::messaging::RemoveListener(s.station, s.notifier.get());
    s.notifier.reset();  // leaves the idle and the renderer's stations
    s.initialised = false;
    s.renderer = nullptr;
    qorcore::messaging::DisposeStation(s.station);
    s.station = qorcore::utility::ImmutableString("");
}

namespace {
// The speed parameter of a clip item whose time is remapped (it has speed keyframes).
InterfaceRef<TK::IComponentParam> RemappingOf(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IComponentOwner> owner(item);
    if (!owner) return {};
    const auto chain = QV::ComponentChain::Create(owner->GetComponentChain(), item, sequence);
    InterfaceRef<TK::IComponentParam> param;
    std::shared_ptr<QV::Component> component;
    // A speed parameter without keyframes counts as no remapping, because the clip's constant
    // speed already gives the source time.
    if (!chain || !chain->GetTimeRemappingParameter(param, component) || !param || param->GetKeyframeCount() == 0) return {};
    return param;
}
}  // namespace

// Returns Ready with the frame when the renderer has it cached, Pending when the request is queued
// or already on its way, and None when no thumbnail will come. The time counts from the item's
// start on the timeline. Nothing is rendered here; the queue is worked off by OnMediaRequestIdle.
std::int32_t RequestThumbnailFrames(InterfaceRef<TK::ISequence> sequence, MediaRequestView* view, InterfaceRef<TK::ITrackItem> trackItem,
                                    const TickTime& time, const double& secondsPerPixel, std::uint32_t width, std::uint32_t height,
                                    bool leftAnchored, InterfaceRef<Unknown>& frame) {
    InitMediaRequests();
    // The idle rounds that send the queued requests (again after the loop was reset).
    KEL::EnsureIdleMessages();
    CacheState& s = State();
    const InterfaceRef<TK::IClip> clip = ClipOf(trackItem);
    const InterfaceRef<TK::IVideoClip> videoClip = TK::GetVideoClip(clip);
    if (!videoClip) return kMediaRequest_None;
    // A reversed clip shows its media backwards from the last frame before its out point; a
    // time-remapped one the media time its speed keyframes give at that point.
    const TickTime scaled = time * clip->GetSpeed();
    // With speed 2 and a time of 3 seconds, an in point of 10 gives 16 seconds. Reversed with an
    // out point of 20 and 25 frames per second it is 20 - 0.04 - 6 = 13.96 seconds.
    TickTime sourceTime = clip->IsReversed() ? clip->GetOutPoint() - TK::GetClipFrameRate(clip).FrameDuration() - scaled
                                             : clip->GetInPoint() + scaled;
    if (const InterfaceRef<TK::IComponentParam> speed = RemappingOf(sequence, trackItem)) {
        const TickTime paramTime = clip->IsReversed() ? clip->GetOutPoint() - scaled : clip->GetInPoint() + scaled;
        // The parameter's value is itself a media time in seconds, so it replaces the computed
        // time instead of scaling it.
        sourceTime = TickTime::FromSeconds(speed->GetValueAt(paramTime));
    }
    if (sourceTime < qormediatypes::kTime_Zero) return kMediaRequest_None;
    // Without the host's renderer there is no thumbnail to wait for.
    if (!s.renderer) return kMediaRequest_None;
    // The renderer is shared by requests of all sizes and the lookup takes no size, so the format
    // has to be set before each lookup.
    s.renderer->SetOutputFormat(YM::FrameRect{0, 0, static_cast<int>(width), static_cast<int>(height)},
                                qormediatypes::kPixelAspectRatio_Square);
    InterfaceRef<YM::IFrameHolder> holder;
    if (s.renderer->GetCachedFrame(sourceTime, videoClip->GetSourceReference(), videoClip, kFormats, holder) && holder) {
        if (InterfaceRef<RL::IVideoFrame> cached = holder->GetFrame()) {
            frame = InterfaceRef<Unknown>(cached);
            return kMediaRequest_Ready;
        }
    }
    auto request = std::make_unique<ThumbnailInfo>();
    request->sequence = sequence;
    request->view = view;
    request->trackItem = trackItem;
    request->time = time;
    request->sourceTime = sourceTime;
    request->secondsPerPixel = secondsPerPixel;
    request->width = width;
    request->height = height;
    request->leftAnchored = leftAnchored;
    auto [first, last] = s.thumbnailsByItem.equal_range(trackItem.Identity());
    // The index covers waiting and in-flight requests alike, so a repaint that asks again neither
    // queues a second render nor raises the counter twice.
    if (std::any_of(first, last, [&](const auto& entry) { return SameThumbnail(*entry.second, *request); })) {
        frame = nullptr;
        return kMediaRequest_Pending;
    }
    // The track is remembered in the request, so that the later decrement reaches the same track
    // even if the view shows another one by then. Each path that ends a request lowers the counter
    // exactly once.
    if (view) request->counterTrack = view->GetRequestTrack();
    AdjustCounter(request->counterTrack, +1);
    // Indexing comes before the move, after which the local pointer is empty.
    Index(s.thumbnailsByItem, *request);
    s.waiting.push_back(std::move(request));
    return kMediaRequest_Pending;
}

// Sends one request per idle message, oldest first, to keep each round short. The request leaves
// the queue and the index before anything can fail, so every early return ends it for good and has
// to lower its counter; only the last path stores it again, as in flight.
void OnMediaRequestIdle(const qorcore::messaging::Message& message) {
    CacheState& s = State();
    const auto* idle = qorcore::messaging::MessageCast<KEL::ApplicationIdleMessage>(message);
    if (s.waiting.empty()) return;
    std::unique_ptr<ThumbnailInfo> request = std::move(s.waiting.front());
    s.waiting.pop_front();
    Unindex(s.thumbnailsByItem, *request);
    // Without this call the remaining requests would wait for the next idle message that comes by
    // itself.
    if (idle && !s.waiting.empty() && idle->moreWanted) idle->RequestMoreIdle();
    InterfaceRef<TK::IVideoClip> videoClip;
    try {
        videoClip = TK::GetVideoClip(ClipOf(request->trackItem));
    } catch (const qorcore::classref::NullInterfaceException&) {
    }
    if (!videoClip || !s.renderer) {
        // The item is no video clip any more: the request ends here.
        AdjustCounter(request->counterTrack, -1);
        return;
    }
    // Other requests may have changed the shared renderer's format since this one was queued.
    s.renderer->SetOutputFormat(YM::FrameRect{0, 0, static_cast<int>(request->width), static_cast<int>(request->height)},
                                qormediatypes::kPixelAspectRatio_Square);
    InterfaceRef<YM::IFrameHolder> holder;
    bool hit = false;
    try {
        // The frame may have been rendered since the request was queued. A lookup that throws
        // counts as a miss, and the render is still tried.
        hit = s.renderer->GetCachedFrame(request->sourceTime, videoClip->GetSourceReference(), videoClip, kFormats, holder);
    } catch (const std::exception&) {
        hit = false;
    }
    if (hit && holder) {
        AdjustCounter(request->counterTrack, -1);
        Deliver(*request, holder);
        return;
    }
    const std::uint32_t number = ++s.requestCounter;
    // The token travels with the render request and comes back in the completion message, where
    // its number identifies the request.
    InterfaceRef<IMediaRequestToken> token(new MediaRequestToken(number));
    holder = nullptr;
    std::uint32_t renderID = 0;
    std::uint32_t status = 0;
    try {
        status = s.renderer->RequestFrame(request->sourceTime, videoClip->GetSourceReference(), videoClip, kFormats, false, 800,
                                          InterfaceRef<Unknown>(token), holder, renderID, false);
    } catch (const std::exception& error) {
        // A failed request ends: its number is given back, its token released, its counter lowered.
        --s.requestCounter;
        AdjustCounter(request->counterTrack, -1);
        qorcore::utility::DebugTrace(std::string("MediaRequestCache: frame request failed: ") + error.what());
        return;
    }
    // The renderer had the frame at once: the request is answered here and never goes in flight,
    // so its number is given back.
    if (status == YM::kRenderStatus_FrameAvailable) {
        --s.requestCounter;
        AdjustCounter(request->counterTrack, -1);
        Deliver(*request, holder);
        return;
    }
    // Number and render ID are set before the request is stored: the completion looks it up by the
    // first, and DropRequests cancels the render by the second.
    request->requestNumber = number;
    request->renderRequestID = renderID;
    s.tokens.emplace(number, token);
    Index(s.thumbnailsByItem, *request);
    s.inFlight.push_back(std::move(request));
    s.inFlightByNumber[number] = std::prev(s.inFlight.end());
}

// Ends the in-flight request that the message's token names. Messages without a token, or with a
// number that is no longer in flight because the request was dropped, are ignored.
void OnRenderFrameCompletion(const qorcore::messaging::Message& message) {
    CacheState& s = State();
    const auto* done = qorcore::messaging::MessageCast<YM::RenderFrameCompletionMessage>(message);
    if (!done || s.inFlight.empty()) return;
    const InterfaceRef<IMediaRequestToken> token(done->token);
    if (!token) return;
    const std::uint32_t number = token->GetRequestNumber();
    const auto found = s.inFlightByNumber.find(number);
    if (found == s.inFlightByNumber.end()) return;
    const auto it = found->second;
    s.inFlightByNumber.erase(found);
    // All bookkeeping is undone before the view is called, so a view that asks again from its
    // callback does not find this request still pending.
    std::unique_ptr<ThumbnailInfo> request = std::move(*it);
    s.inFlight.erase(it);
    Unindex(s.thumbnailsByItem, *request);
    s.tokens.erase(number);
    AdjustCounter(request->counterTrack, -1);
    // A completion without a frame still ends the request and lowers the counter, but the view is
    // not called.
    if (ViewStillShows(request->view, request->sequence) && done->frame && done->frame->GetFrame()) Deliver(*request, done->frame);
}

// Returns Ready when the buffer is full at once, Pending when an update is to follow, and None
// when there is nothing to wait for. One entry stands for one pixel column at the given zoom.
std::int32_t RequestWaveform(InterfaceRef<TK::ISequence> sequence, MediaRequestView* view, InterfaceRef<TK::ITrackItem> trackItem,
                             const TickTime& time, const double& secondsPerPixel, std::int32_t entryCount,
                             InterfaceRef<Unknown>& waveform) {
    InitMediaRequests();
    CacheState& s = State();
    const InterfaceRef<TK::IClip> clip = ClipOf(trackItem);
    if (entryCount <= 0) return kMediaRequest_None;
    const double speed = clip->GetSpeed();
    const TickTime scaled = time * speed;
    TickTime start = clip->IsReversed() ? clip->GetOutPoint() - scaled : clip->GetInPoint() + scaled;
    const TickTime span = PixelsToTicks(static_cast<double>(entryCount), secondsPerPixel) * speed;
    TickTime end = start + span;
    // The range stays ascending for a reversed clip. With speed 2, time 3 seconds and 100 entries
    // at 0.01 seconds, the span is 2 seconds: in point 10 gives 16 to 18, while out point 20
    // reversed gives 12 to 14.
    if (clip->IsReversed()) {
        end = start;
        start = start - span;
    }
    // A range that reaches before the start of the media gets no waveform at all, not a shortened
    // one.
    if (start < qormediatypes::kTime_Zero || end < qormediatypes::kTime_Zero) return kMediaRequest_None;
    const InterfaceRef<XW::IAudioWaveformGenerator> generator = TK::GetAudioWaveformGenerator(clip);
    if (!generator) return kMediaRequest_None;
    // The same waveform already on its way: its buffer is the answer.
    for (auto [it, last] = s.waveformsByItem.equal_range(trackItem.Identity()); it != last; ++it) {
        const WaveformInfo* record = it->second;
        if (IsSameObject(record->sequence, sequence) && record->view == view && IsSameObject(record->trackItem, trackItem) &&
            record->time == time && record->secondsPerPixel == secondsPerPixel &&
            record->entryCount == static_cast<std::uint32_t>(entryCount)) {
            waveform = InterfaceRef<Unknown>(record->waveform);
            return kMediaRequest_Pending;
        }
    }
    InterfaceRef<XW::IAudioWaveformBuffer> buffer;
    // The buffer is given the cache's own station, on which the notifier listens for its updates.
    generator->CreateBuffer(buffer, static_cast<std::uint32_t>(entryCount), s.station);
    if (!buffer) return kMediaRequest_None;
    generator->Generate(start, end, buffer, false, false);
    // The caller gets the buffer even while it is incomplete; DrawWaveform draws only the entries
    // filled so far.
    waveform = InterfaceRef<Unknown>(buffer);
    if (buffer->HasFailed()) return kMediaRequest_None;
    // Generation may already be complete here. No record is made then, and the counter stays as it
    // was.
    if (buffer->GetFilledEntryCount() == static_cast<std::uint32_t>(entryCount)) return kMediaRequest_Ready;
    auto record = std::make_shared<WaveformInfo>();
    record->requestNumber = ++s.requestCounter;
    record->sequence = sequence;
    record->view = view;
    record->trackItem = trackItem;
    record->time = time;
    record->sourceStart = start;
    record->secondsPerPixel = secondsPerPixel;
    record->entryCount = static_cast<std::uint32_t>(entryCount);
    record->waveform = buffer;
    if (view) record->counterTrack = view->GetRequestTrack();
    AdjustCounter(record->counterTrack, +1);
    Index(s.waveformsByItem, *record);
    s.waveforms.push_back(record);
    // Update messages name only the buffer, so the record has to be found by the buffer's
    // identity.
    s.waveformsByBuffer[buffer->GetIdentity()] = std::prev(s.waveforms.end());
    return kMediaRequest_Pending;
}

// The first update for a buffer ends its request; later ones find no entry and are ignored. As
// with frames, the record is removed before the view is called.
void OnAudioWaveformUpdate(const qorcore::messaging::Message& message) {
    CacheState& s = State();
    const auto* update = qorcore::messaging::MessageCast<XW::AudioWaveformUpdate>(message);
    if (!update) return;
    const auto found = s.waveformsByBuffer.find(update->bufferIdentity);
    if (found == s.waveformsByBuffer.end()) return;
    const auto it = found->second;
    s.waveformsByBuffer.erase(found);
    // This copy keeps the record alive after the list entry is gone, for the index, the counter
    // and the callback.
    std::shared_ptr<WaveformInfo> record = *it;
    s.waveforms.erase(it);
    Unindex(s.waveformsByItem, *record);
    AdjustCounter(record->counterTrack, -1);
    if (ViewStillShows(record->view, record->sequence))
        record->view->OnWaveformReady(record->trackItem, record->time, record->entryCount, InterfaceRef<Unknown>(record->waveform));
}

// The records hold the view as a plain pointer and call it later, so a view has to come through
// here before it is destroyed.
void CancelMediaRequestsForView(MediaRequestView* view) {
    if (!State().initialised) return;
    DropRequests([view](const ThumbnailInfo& r) { return r.view == view; },
                 [view](const WaveformInfo& r) { return r.view == view; });
}

// Drops requests by sequence, view and time range. Without a sequence all go; without a view all
// of the sequence go, whatever the range. With both, the range on the timeline decides: inside
// drops what overlaps it, otherwise what does not.
void InvalidateMediaRequests(InterfaceRef<TK::ISequence> sequence, MediaRequestView* view, const TickTime& start,
                             const TickTime& end, bool inside) {
    if (!State().initialised) return;
    // The full range skips the overlap test, so the view's requests go wherever their items lie.
    const bool whole = inside && start == qormediatypes::kTime_Zero && end == qormediatypes::kTime_Max;
    // Ranges that only touch do not overlap: a request ending exactly at start is not hit.
    const auto overlaps = [&](TickTime r0, TickTime r1) { return r0 < end && start < r1; };
    const auto rangeMatches = [&](bool overlap) { return inside ? overlap : !overlap; };
    const auto common = [&](const InterfaceRef<TK::ISequence>& s, MediaRequestView* v) -> int {
        if (!sequence) return 1;
        if (!IsSameObject(s, sequence)) return 0;
        if (view == nullptr) return 1;
        if (v != view) return 0;
        return whole ? 1 : 2;  // 2: the range decides
    };
    DropRequests(
        [&](const ThumbnailInfo& r) {
            const int c = common(r.sequence, r.view);
            if (c != 2) return c == 1;
            const TickTime r0 = r.trackItem->GetStart() + r.time;
            const TickTime w = PixelsToTicks(static_cast<double>(r.width), r.secondsPerPixel);
            // The anchor tells on which side of its time the thumbnail lies. For an item at 10
            // seconds, a time of 2 and 80 pixels at 0.05 seconds, it covers 12 to 16 seconds when
            // left-anchored and 8 to 12 otherwise.
            return rangeMatches(r.leftAnchored ? overlaps(r0, r0 + w) : overlaps(r0 - w, r0));
        },
        [&](const WaveformInfo& r) {
            const int c = common(r.sequence, r.view);
            if (c != 2) return c == 1;
            const TickTime r0 = r.trackItem->GetStart() + r.time;
            const TickTime w = PixelsToTicks(static_cast<double>(r.entryCount), r.secondsPerPixel);
            return rangeMatches(overlaps(r0, r0 + w));
        });
}

// Stretches the whole frame over the rectangle. An empty reference, or an object that is no video
// frame, draws nothing.
void DrawThumbnailFrame(ZAF::DC& dc, const ZAF::Rect& rect, InterfaceRef<Unknown> frame) {
    const InterfaceRef<RL::IVideoFrame> video(std::move(frame));
    if (!video) return;
    ZAF::VideoFrameBlit::BlitFrame(video, ZAF::Rect::FromXYWH(0, 0, video->GetWidth(), video->GetHeight()), dc, rect, 0, false,
                                   1.0f);
}

// Compression takes the square root of the level, which lifts quiet parts: 8192, a quarter of full
// scale, becomes about 16384, a half. The sign is kept by dividing and multiplying by the negative
// limit.
double ScaleWaveformSample(std::int16_t sample, bool compress) {
    if (compress && sample != 0) {
        return sample > 0 ? std::sqrt(sample / 32767.0) * 32767.0 : std::sqrt(sample / -32767.0) * -32767.0;
    }
    return static_cast<double>(sample);
}

std::int32_t GetWaveformChannelCount(InterfaceRef<Unknown> waveform) {
    const InterfaceRef<XW::IAudioWaveformBuffer> buffer(std::move(waveform));
    return buffer ? static_cast<std::int32_t>(buffer->GetChannelEntries().size()) : 0;
}

// Draws one lane per channel, top to bottom, and one entry per pixel column from firstEntry on. An
// incomplete buffer is drawn as far as it is filled.
void DrawWaveform(ZAF::DC& dc, const ZAF::Rect& rect, const KEL::ParamColor<unsigned char>& color, std::uint32_t firstEntry,
                  InterfaceRef<Unknown> waveform, bool reversed, bool compressed) {
    const InterfaceRef<XW::IAudioWaveformBuffer> buffer(std::move(waveform));
    if (!buffer || !dc.IsValid()) return;
    const std::vector<std::vector<std::uint32_t>>& channels = buffer->GetChannelEntries();
    const auto N = static_cast<std::int64_t>(channels.size());
    const auto n = static_cast<std::int64_t>(buffer->GetFilledEntryCount());
    const std::int64_t f = firstEntry;
    const std::int64_t W = rect.Width();
    const std::int64_t H = rect.Height();
    // Signed 64-bit values let a firstEntry beyond the filled entries give a negative count, which
    // ends the drawing below, instead of wrapping round.
    const std::int64_t m = std::min(n - f, W);
    if (N == 0 || m <= 0) return;
    const std::int64_t q = H / N;
    // The lane height is made odd so that it has a middle row with equal halves: 100 pixels for 2
    // channels give 50, then 49, with 24 on each side.
    const std::int64_t lane = (q % 2 == 1) ? q : q - 1;
    const std::int64_t half = (lane - 1) / 2;
    // Lanes of 10 pixels or less are not drawn: 4 channels in 40 pixels give a lane of 9 and
    // nothing appears, while 48 pixels give 11.
    if (lane <= 10) return;
    const bool bars = buffer->IsBarForm();
    double scale = static_cast<double>(half) / 32767.0;
    // Compressed bars grow only upwards from the bottom of the lane, so they get twice the half
    // height and a baseline offset of 0.
    if (bars && compressed) scale *= 2.0;
    const std::int64_t offset = (bars && compressed) ? 0 : half;
    const ZAF::Color c{color.red, color.green, color.blue, 255};
    // Every lane stays inside the rectangle: the clip box is narrowed to it while drawing.
    const ZAF::DC::State saved = dc.GetState();
    dc.SetClipBox(dc.GetClipBox().Intersect(rect));
    const float laneStep = static_cast<float>(H) / static_cast<float>(N);
    for (std::int64_t k = 0; k < N; ++k) {
        const auto& entries = channels[static_cast<std::size_t>(k)];
        // Counted from the bottom of the rectangle. With height 100, 2 channels and an offset of
        // 24, the baselines lie 26 and 76 below the top.
        const int baseline = rect.top + static_cast<int>(H - static_cast<std::int64_t>(static_cast<float>(N - k - 1) * laneStep +
                                                                                       static_cast<float>(offset)));
        if (!compressed) dc.FillRect(ZAF::Rect::FromXYWH(rect.left, baseline - 1, static_cast<int>(m), 1), c);
        if (reversed && f + 1 > n) continue;
        const auto entryAt = [&](std::int64_t j) {
            // Reversed drawing reads from the end of the filled entries: with 100 filled and
            // firstEntry 10, the first column shows entry 89. An index outside the channel's
            // vector reads as 0.
            const std::int64_t index = reversed ? n - 1 - f - j : f + j;
            return (index >= 0 && index < static_cast<std::int64_t>(entries.size())) ? entries[static_cast<std::size_t>(index)] : 0u;
        };
        const auto offsets = [&](std::uint32_t e, int& pa, int& pb) {
            const double a = ScaleWaveformSample(XW::WaveformEntryUpper(e), compressed);
            const double b = ScaleWaveformSample(XW::WaveformEntryLower(e), compressed);
            // The sign is turned because y grows downwards. With a half of 24, an upper sample of
            // 16384 gives -12 and a lower one of -16384 gives 12.
            pa = static_cast<int>(-a * scale);
            pb = static_cast<int>(-b * scale);
        };
        if (!bars) {
            std::vector<ZAF::Point> points;
            points.reserve(static_cast<std::size_t>(m) + 1);
            for (std::int64_t j = 0; j < m; ++j) {
                int pa = 0, pb = 0;
                offsets(entryAt(j), pa, pb);
                // The line has one y per column: the upper offset, or the lower one set a pixel
                // further down when the upper rounds to zero.
                const int y = pa == 0 ? baseline + 1 + pb : baseline + pa;
                // The first point is added twice, so that even a single column gives a line of two
                // points.
                if (j == 0) points.push_back({rect.left, y});
                points.push_back({rect.left + static_cast<int>(j), y});
            }
            dc.DrawPolyline(points, c, 1);
            continue;
        }
        // One bar a pixel column, the channel's bars filled as one shape.
        std::vector<ZAF::Rect> columns;
        columns.reserve(static_cast<std::size_t>(m));
        for (std::int64_t j = 0; j < m; ++j) {
            int pa = 0, pb = 0;
            offsets(entryAt(j), pa, pb);
            const int x = rect.left + static_cast<int>(j);
            if (!compressed) {
                // Both end rows count: offsets of -12 and 12 make a bar 25 high, and silence still
                // leaves one pixel.
                columns.push_back(ZAF::Rect::FromXYWH(x, baseline + pa, 1, pb - pa + 1));
            } else {
                // The louder of the two sides sets the height; silence gives a bar of height 0.
                const int h = std::max(std::abs(pa), std::abs(pb));
                columns.push_back(ZAF::Rect::FromXYWH(x, baseline - h, 1, h));
            }
        }
        dc.FillRects(columns, c);
    }
    dc.RestoreState(saved);
}

// A snapshot of the state. The token count goes with the in-flight count, since both change
// together, and the request counter includes recorded waveforms as well as thumbnails.
MediaRequestCounts GetMediaRequestCounts() {
    const CacheState& s = State();
    return MediaRequestCounts{s.initialised, s.waiting.size(), s.inFlight.size(), s.tokens.size(), s.waveforms.size(),
                              s.requestCounter, static_cast<bool>(s.renderer)};
}

InterfaceRef<Unknown> GetMediaRequestRenderer() { return InterfaceRef<Unknown>(State().renderer); }

qorcore::utility::ImmutableString GetMediaRequestStation() { return State().station; }

}  // namespace Vantrel
