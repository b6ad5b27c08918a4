/*
 * Makes video frames for clips and hands them out by request. RequestFrame answers from the kept
 * frames when it can; otherwise it gives out an id and submits a job to the worker pool. The job
 * posts its pixels back to the UI loop, where Deliver keeps the frame and broadcasts the
 * completion message. Render draws from the same sources directly on the caller's thread, without
 * using the kept frames. The tables of requests and frames are not locked, so requests and cancels
 * belong on the UI thread.
 */
#include "YM/RenderFrame.h"
#include <cairo.h>
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include "HostPolicy.h"
#include "KEL/Timecode.h"
#include "YM/MediaDecoder.h"
#include "qorcore/threads/WorkerPool.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Utf16String.h"

namespace YM {

using qorcore::classref::InterfaceRef;
using qorcore::classref::Unknown;
using qormediatypes::TickTime;

namespace {

class FrameHolder : public qorcore::classref::RefCounted<IFrameHolder> {
public:
    explicit FrameHolder(InterfaceRef<RL::IVideoFrame> frame) : mFrame(std::move(frame)) {}
    InterfaceRef<RL::IVideoFrame> GetFrame() const override { return mFrame; }

private:
    InterfaceRef<RL::IVideoFrame> mFrame;
};

InterfaceRef<IFrameHolder> MakeHolder(const InterfaceRef<RL::IVideoFrame>& frame) {
    return InterfaceRef<IFrameHolder>(new FrameHolder(frame));
}

// Goes by the name alone, in either case: "A.PNG" passes, and the contents are not looked at. The
// lambda takes an unsigned char because std::tolower is undefined for negative values.
bool EndsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png";
}

// Straight BGRA words of an opaque or premultiplied ARGB32 surface region.
std::vector<std::uint32_t> Unpremultiply(const std::vector<std::uint32_t>& words) {
    std::vector<std::uint32_t> out(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint32_t w = words[i];
        const std::uint32_t a = w >> 24;
        // Zero alpha has no colour to recover and would divide by zero below; full alpha needs no
        // change.
        if (a == 0 || a == 255) {
            out[i] = a == 0 ? 0 : w;
            continue;
        }
        // Adding half the alpha rounds to the nearest value: a channel of 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from spilling
        // into the next one.
        auto ch = [&](int shift) { return std::min<std::uint32_t>(255, (((w >> shift) & 0xFF) * 255 + a / 2) / a); };
        out[i] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    return out;
}

// A still decoded from PNG and fitted, centred, into the frame on black.
bool RenderStill(const std::string& path, int width, int height, std::vector<std::uint32_t>& pixels) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns a surface object even when loading fails, so success is read from its status,
    // and the failed surface is destroyed like any other.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(image) <= 0 ||
        cairo_image_surface_get_height(image) <= 0) {
        cairo_surface_destroy(image);
        return false;
    }
    const int iw = cairo_image_surface_get_width(image);
    const int ih = cairo_image_surface_get_height(image);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The smaller ratio keeps the whole picture in view. A 400x200 image in a 100x100 frame gets
    // scale 0.25, becomes 100x50 and starts 25 pixels down. The shift comes before the scaling so
    // that it counts in output pixels.
    const double scale = std::min(static_cast<double>(width) / iw, static_cast<double>(height) / ih);
    cairo_translate(cr, (width - iw * scale) / 2.0, (height - ih * scale) / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(target);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // Rows are copied one by one because the stride is in bytes and may be wider than the picture.
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride), width,
                    words.begin() + static_cast<std::ptrdiff_t>(y) * width);
    cairo_surface_destroy(target);
    cairo_surface_destroy(image);
    pixels = Unpremultiply(words);
    return true;
}

// Picks the display code handed to Timecode::ToString. Video50 and Video60 share the codes of
// Video25 and Video30, and a rate not named here gets 103.
int TimeDisplayFor(const qormediatypes::FrameRate& rate) {
    if (rate == qormediatypes::kFrameRate_Video24) return 100;
    if (rate == qormediatypes::kFrameRate_Video25 || rate == qormediatypes::kFrameRate_Video50) return 101;
    if (rate == qormediatypes::kFrameRate_Video30 || rate == qormediatypes::kFrameRate_Video60) return 104;
    return 103;
}

// A frame that says what it stands for: the clip's colour, a darker frame with diagonal marks in
// the corners, the clip's name and the timecode of the frame.
std::vector<std::uint32_t> RenderPlaceholder(const RenderFrame::Source& source, TickTime sourceTime, int width, int height) {
    ZAF::DC dc(width, height, 1.0);
    const std::uint32_t rgb = source.placeholderColor;
    // Red, green and blue come from the low three bytes and the top byte is ignored: 0x204060
    // gives a body of 32, 64, 96 and a dark shade of 16, 32, 48.
    const ZAF::Color body{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb), 255};
    const ZAF::Color dark{static_cast<std::uint8_t>(body.r / 2), static_cast<std::uint8_t>(body.g / 2),
                          static_cast<std::uint8_t>(body.b / 2), 255};
    const ZAF::Rect all = ZAF::Rect::FromXYWH(0, 0, width, height);
    dc.FillRect(all, body);
    dc.FrameRect(all, dark, 2);
    const int mark = std::min(width, height) / 4;
    dc.DrawLine({0, 0}, {mark, mark}, dark, 1);
    dc.DrawLine({width - 1, height - 1}, {width - 1 - mark, height - 1 - mark}, dark, 1);
    // The text size follows the frame within 6 to 11: a 64x36 frame gives min(8, 9) = 8, while
    // 160x90 gives 20 and is held at 11.
    const ZAF::Font font(host::policy::kDefaultFontFamily, std::clamp(std::min(width / 8.0f, height / 4.0f), 6.0f, 11.0f));
    const ZAF::Color text{255, 255, 255, 255};
    const int line = static_cast<int>(font.Height() + 0.5f);
    dc.DrawString(font, ZAF::Rect::FromXYWH(3, 2, width - 6, line), source.name, text, ZAF::TextAlign::kLeft,
                  ZAF::TextVAlign::kTop, ZAF::TextTruncation::kEnd);
    const std::string timecode = KEL::Timecode::ToString(sourceTime, source.frameRate, TimeDisplayFor(source.frameRate));
    dc.DrawString(font, ZAF::Rect::FromXYWH(3, height - line - 2, width - 6, line), qorcore::utility::Utf8ToUtf16(timecode),
                  text, ZAF::TextAlign::kLeft, ZAF::TextVAlign::kTop, ZAF::TextTruncation::kEnd);
    return Unpremultiply(dc.ReadPixels(all));
}

void CreateRenderFrame(InterfaceRef<Unknown>& out) { out = InterfaceRef<Unknown>(static_cast<IRenderFrame*>(new RenderFrame())); }

}  // namespace

void RegisterRenderFrameClass() {
    qorcore::classref::ClassFactory::RegisterClassW(kRenderFrameClassID, L"YM::kRenderFrameClassID", L"YM::RenderFrame",
                                                    &CreateRenderFrame);
}

void UnregisterRenderFrameClass() { qorcore::classref::ClassFactory::UnregisterClass(kRenderFrameClassID, &CreateRenderFrame); }

RenderFrame::RenderFrame() : mStation(qorcore::messaging::RegisterUniqueStation("ym.renderframe")) {}

// Results still on their way through the loop test this flag before they touch the object;
// clearing it makes them drop out.
RenderFrame::~RenderFrame() {
    *mAlive = false;
    qorcore::messaging::DisposeStation(mStation);
}

// Reasons are kept per source, not per time: one failed decode sets the entry and a later good
// decode of the same source clears it. Empty means that none is recorded.
std::string RenderFrame::GetFailure(const std::string& sourceReference) const {
    const auto found = mFailures.find(sourceReference);
    return found == mFailures.end() ? std::string() : found->second;
}

void RenderFrame::SetOutputFormat(const FrameRect& rect, double /*pixelAspectRatio*/) { mOutput = rect; }

// The output size is part of the key, so a frame kept at one size does not answer a request at
// another, and a change of format needs no clearing.
RenderFrame::Key RenderFrame::MakeKey(TickTime sourceTime, const std::string& sourceReference) const {
    return Key{sourceReference, sourceTime.GetTicks(), mOutput.width, mOutput.height};
}

namespace {
// Counts the pixel words only: 1920x1080 at one word per pixel is 8,294,400 bytes.
std::size_t BytesOf(const InterfaceRef<RL::IVideoFrame>& frame) { return frame->GetPixels().size() * sizeof(std::uint32_t); }
}  // namespace

void RenderFrame::Keep(const Key& key, const InterfaceRef<RL::IVideoFrame>& frame) {
    // A failed render arrives as an empty frame and is not kept, so the next request tries again.
    if (!mKeepFrames || !frame) return;
    // Two requests for the same picture can both be under way. The second result finds the key
    // taken and leaves, which keeps the map, the order list and the byte count in step.
    if (!mFrames.emplace(key, frame).second) return;
    mFrameOrder.push_back(key);
    mKeptBytes += BytesOf(frame);
    // Frames go in the order they were added; being read again does not renew them. The newest one
    // stays even if it alone exceeds the limit.
    while (mKeptBytes > host::policy::kRenderedFrameBytes && mFrameOrder.size() > 1) {
        const auto oldest = mFrames.find(mFrameOrder.front());
        // Subtracted before the erase, which ends the iterator and the map's reference to the
        // frame.
        mKeptBytes -= BytesOf(oldest->second);
        mFrames.erase(oldest);
        mFrameOrder.pop_front();
    }
}

// Only looks: a miss starts no work and leaves the caller's frame as it was.
bool RenderFrame::GetCachedFrame(TickTime sourceTime, const std::string& sourceReference,
                                 const InterfaceRef<TK::IVideoClip>& /*renderSource*/,
                                 const std::vector<qormediatypes::PixelFormat>& /*formats*/, InterfaceRef<IFrameHolder>& frame) {
    const auto found = mFrames.find(MakeKey(sourceTime, sourceReference));
    if (found == mFrames.end()) return false;
    frame = MakeHolder(found->second);
    return true;
}

namespace {
// Media that the decoder reads: every file but PNG stills, which Cairo reads.
bool Decodes(const InterfaceRef<TK::IVideoClip>& source) {
    const std::string path = source->GetSourceReference();
    return !path.empty() && !(source->IsStill() && EndsWithPng(path));
}
}  // namespace

// Copies what rendering needs out of the clip, so that a worker never has to touch the clip
// itself. At most one of decodes and pngStill is true; an empty path leaves both false, which
// leads to the placeholder.
RenderFrame::Source RenderFrame::Source::Of(const InterfaceRef<TK::IVideoClip>& clip) {
    Source source;
    source.path = clip->GetSourceReference();
    source.decodes = Decodes(clip);
    source.pngStill = clip->IsStill() && EndsWithPng(source.path);
    source.name = clip->GetClipName();
    source.frameRate = clip->GetFrameRate();
    source.placeholderColor = clip->GetPlaceholderColor();
    return source;
}

InterfaceRef<RL::IVideoFrame> RenderFrame::Render(const InterfaceRef<TK::IVideoClip>& source, TickTime sourceTime, int width,
                                                  int height) {
    if (!source) return {};
    return Render(Source::Of(source), sourceTime, width, height);
}

InterfaceRef<RL::IVideoFrame> RenderFrame::Render(const Source& source, TickTime sourceTime, int width, int height) {
    std::vector<std::uint32_t> pixels;
    if (!RenderPixels(source, sourceTime, width, height, pixels)) return {};
    return RL::VideoFrame::Create(width, height, std::move(pixels));
}

// Chooses by source: the decoder, then Cairo for PNG stills, then the placeholder for a source
// without a path. It uses nothing of a RenderFrame object, because worker jobs call it while the
// object may already be gone.
bool RenderFrame::RenderPixels(const Source& source, TickTime sourceTime, int width, int height, std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0) return false;
    if (source.decodes) {
        // This reason is dropped; DecodeOnWorker calls the decoder itself so that it can keep the
        // reason for GetFailure.
        std::string reason;
        return MediaDecoder::DecodeFrame(source.path, sourceTime, width, height, pixels, reason);
    }
    if (source.pngStill && RenderStill(source.path, width, height, pixels)) return true;
    // A named file that could not be drawn counts as a failure and is not covered up by a
    // placeholder.
    if (!source.path.empty()) return false;
    pixels = RenderPlaceholder(source, sourceTime, width, height);
    return true;
}

std::uint32_t RenderFrame::RequestFrame(TickTime sourceTime, const std::string& sourceReference,
                                        const InterfaceRef<TK::IVideoClip>& renderSource,
                                        const std::vector<qormediatypes::PixelFormat>& /*formats*/, bool /*reserved*/,
                                        std::int32_t /*priority*/, const InterfaceRef<Unknown>& token,
                                        InterfaceRef<IFrameHolder>& frame, std::uint32_t& requestID, bool /*reserved2*/) {
    // Fails a single request: the flag is cleared before the throw, and the request is not
    // counted.
    if (mFailNext) {
        mFailNext = false;
        throw std::runtime_error("the render engine failed");
    }
    if (!renderSource || mOutput.width <= 0 || mOutput.height <= 0)
        throw std::invalid_argument("a frame request needs a render source and an output size");
    ++mRequestCount;
    const auto found = mFrames.find(MakeKey(sourceTime, sourceReference));
    if (found != mFrames.end()) {
        frame = MakeHolder(found->second);
        // The frame is handed over in this call, so there is nothing to cancel and no completion
        // message follows.
        requestID = 0;
        return kRenderStatus_FrameAvailable;
    }
    requestID = mNextRequestID++;
    // Entered before the job is submitted, because Deliver accepts only ids it finds here.
    mQueued.insert(requestID);
    if (Decodes(renderSource)) {
        DecodeOnWorker(requestID, MakeKey(sourceTime, sourceReference), renderSource->GetSourceReference(), sourceTime, token);
        return kRenderStatus_Queued;
    }
    // The clip is read here, on the caller's thread, before the job starts.
    RenderOnWorker(requestID, MakeKey(sourceTime, sourceReference), Source::Of(renderSource), sourceTime, token);
    return kRenderStatus_Queued;
}

void RenderFrame::Deliver(std::uint32_t requestID, const Key& key, const InterfaceRef<RL::IVideoFrame>& frame,
                          const InterfaceRef<Unknown>& token) {
    // Erasing doubles as the test: a cancelled id is no longer there, so its frame is neither kept
    // nor announced.
    if (mQueued.erase(requestID) == 0) return;  // cancelled
    Keep(key, frame);
    RenderFrameCompletionMessage done;
    done.token = token;
    // A failed render is announced too, with the frame left unset, so the holder of the token
    // learns that the request has ended.
    if (frame) done.frame = MakeHolder(frame);
    qorcore::messaging::BroadcastMessage(mStation, done);
}

void RenderFrame::DecodeOnWorker(std::uint32_t requestID, const Key& key, const std::string& path, TickTime sourceTime,
                                 InterfaceRef<Unknown> token) {
    // The token waits in this table instead of travelling with the job, so its reference is not
    // handled on the worker thread.
    mDecoding.emplace(requestID, std::move(token));
    const int width = std::get<2>(key), height = std::get<3>(key);
    // The job may outlast this object. The weak pointer lets it find that out, and the bare self
    // pointer is used only after that check.
    std::weak_ptr<bool> alive = mAlive;
    RenderFrame* self = this;
    // The job holds plain values only; the result comes back to the UI thread by the loop.
    qorcore::threads::WorkerPool::Instance().Submit([self, alive, requestID, key, path, sourceTime, width, height] {
        // Shared so that the worker's buffer reaches the loop without being copied.
        auto pixels = std::make_shared<std::vector<std::uint32_t>>();
        std::string reason;
        const bool ok = MediaDecoder::DecodeFrame(path, sourceTime, width, height, *pixels, reason);
        qorcore::loop::UILoop::Instance().Post([self, alive, requestID, key, pixels, ok, reason, width, height] {
            const auto living = alive.lock();
            if (!living || !*living) return;
            const auto pending = self->mDecoding.find(requestID);
            if (pending == self->mDecoding.end()) return;
            // Copied before the erase, which drops the table's own reference while Deliver still
            // needs the token.
            const InterfaceRef<Unknown> token = pending->second;
            self->mDecoding.erase(pending);
            if (ok) self->mFailures.erase(std::get<0>(key));
            else self->mFailures[std::get<0>(key)] = reason;
            self->Deliver(requestID, key, ok ? RL::VideoFrame::Create(width, height, std::move(*pixels)) : InterfaceRef<RL::IVideoFrame>(), token);
        });
    });
}

// Stills and generated frames: made on a worker from plain values, delivered through the loop.
void RenderFrame::RenderOnWorker(std::uint32_t requestID, const Key& key, Source source, TickTime sourceTime,
                                 InterfaceRef<Unknown> token) {
    // Uses the same table as decoding, so CancelRequest works alike for both kinds of job.
    mDecoding.emplace(requestID, std::move(token));
    const int width = std::get<2>(key), height = std::get<3>(key);
    std::weak_ptr<bool> alive = mAlive;
    RenderFrame* self = this;
    qorcore::threads::WorkerPool::Instance().Submit([self, alive, requestID, key, source = std::move(source), sourceTime, width, height] {
        auto pixels = std::make_shared<std::vector<std::uint32_t>>();
        // Called without self: on the worker thread the object may not be touched, and its state
        // is looked at only in the posted part.
        const bool ok = RenderPixels(source, sourceTime, width, height, *pixels);
        qorcore::loop::UILoop::Instance().Post([self, alive, requestID, key, pixels, ok, width, height] {
            const auto living = alive.lock();
            if (!living || !*living) return;
            const auto pending = self->mDecoding.find(requestID);
            if (pending == self->mDecoding.end()) return;
            const InterfaceRef<Unknown> token = pending->second;
            self->mDecoding.erase(pending);
            self->Deliver(requestID, key, ok ? RL::VideoFrame::Create(width, height, std::move(*pixels)) : InterfaceRef<RL::IVideoFrame>(),
                          token);
        });
    });
}

// Does not interrupt a job that is running; its result finds no entry later and is dropped. An id
// that is unknown or already delivered changes nothing.
void RenderFrame::CancelRequest(std::uint32_t requestID) {
    mQueued.erase(requestID);
    mDecoding.erase(requestID);
}

}  // namespace YM
