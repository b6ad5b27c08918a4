#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include "HostExport.h"
#include "YM/IRenderFrame.h"

namespace YM {

// The host's frame renderer. Media files are decoded (FFmpeg) on the worker threads at the asked
// source time and fitted into the output size; stills in PNG are decoded by Cairo. A source
// without a media file gets a generated frame: the clip's placeholder colour, its name and the
// timecode of the frame. All of it is made on the worker threads; frames complete through the UI loop; rendered frames are kept, up to a
// number of bytes, for GetCachedFrame. A file that cannot be decoded completes with no frame
// and its reason is kept.
class HOST_API RenderFrame : public qorcore::classref::RefCounted<IRenderFrame> {
public:
    RenderFrame();
    ~RenderFrame() override;

    void SetRenderQuality(std::int32_t quality) override { mQuality = quality; }
    void SetFieldMode(std::int32_t mode) override { mFieldMode = mode; }
    void SetKeepRenderedFrames(bool keep) override { mKeepFrames = keep; }
    qorcore::utility::ImmutableString GetStationName() const override { return mStation; }
    void SetOutputFormat(const FrameRect& rect, double pixelAspectRatio) override;
    bool GetCachedFrame(qormediatypes::TickTime sourceTime, const std::string& sourceReference,
                        const qorcore::classref::InterfaceRef<TK::IVideoClip>& renderSource,
                        const std::vector<qormediatypes::PixelFormat>& formats,
                        qorcore::classref::InterfaceRef<IFrameHolder>& frame) override;
    std::uint32_t RequestFrame(qormediatypes::TickTime sourceTime, const std::string& sourceReference,
                               const qorcore::classref::InterfaceRef<TK::IVideoClip>& renderSource,
                               const std::vector<qormediatypes::PixelFormat>& formats, bool reserved, std::int32_t priority,
                               const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& token,
                               qorcore::classref::InterfaceRef<IFrameHolder>& frame, std::uint32_t& requestID,
                               bool reserved2) override;
    void CancelRequest(std::uint32_t requestID) override;

    // Observable for tests: requests sent and requests not yet completed or cancelled.
    std::uint32_t GetRequestCount() const noexcept { return mRequestCount; }
    std::size_t GetQueuedCount() const noexcept { return mQueued.size(); }
    // Why the last frame of a media file could not be made (empty when it could).
    std::string GetFailure(const std::string& sourceReference) const;
    std::size_t GetKeptBytes() const noexcept { return mKeptBytes; }
    // Makes the next RequestFrame throw std::runtime_error (a failing render engine).
    void FailNextRequest() noexcept { mFailNext = true; }

    // What a frame is made from, read from the clip on the UI thread: workers get only this.
    struct Source {
        std::string path;
        bool decodes = false;   // a media file the decoder reads
        bool pngStill = false;  // a still that Cairo reads
        qorcore::utility::Utf16String name;
        qormediatypes::FrameRate frameRate;
        std::uint32_t placeholderColor = 0;
        static Source Of(const qorcore::classref::InterfaceRef<TK::IVideoClip>& clip);
    };

    // The frame of a source at a time and size (the rendering itself). Any thread may make the
    // pixels of a Source (straight BGRA words; false when there is no frame).
    static qorcore::classref::InterfaceRef<RL::IVideoFrame> Render(const qorcore::classref::InterfaceRef<TK::IVideoClip>& source,
                                                                   qormediatypes::TickTime sourceTime, int width, int height);
    static qorcore::classref::InterfaceRef<RL::IVideoFrame> Render(const Source& source, qormediatypes::TickTime sourceTime, int width,
                                                                   int height);
    static bool RenderPixels(const Source& source, qormediatypes::TickTime sourceTime, int width, int height,
                             std::vector<std::uint32_t>& pixels);

private:
    using Key = std::tuple<std::string, std::int64_t, int, int>;
    Key MakeKey(qormediatypes::TickTime sourceTime, const std::string& sourceReference) const;
    void Keep(const Key& key, const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame);
    void Deliver(std::uint32_t requestID, const Key& key, const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame,
                 const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& token);
    void DecodeOnWorker(std::uint32_t requestID, const Key& key, const std::string& path, qormediatypes::TickTime sourceTime,
                        qorcore::classref::InterfaceRef<qorcore::classref::Unknown> token);
    void RenderOnWorker(std::uint32_t requestID, const Key& key, Source source, qormediatypes::TickTime sourceTime,
                        qorcore::classref::InterfaceRef<qorcore::classref::Unknown> token);

    qorcore::utility::ImmutableString mStation;
    std::int32_t mQuality = 0;
    std::int32_t mFieldMode = 0;
    bool mKeepFrames = true;
    bool mFailNext = false;
    FrameRect mOutput;
    std::uint32_t mNextRequestID = 1;
    std::uint32_t mRequestCount = 0;
    std::set<std::uint32_t> mQueued;
    std::map<Key, qorcore::classref::InterfaceRef<RL::IVideoFrame>> mFrames;
    std::deque<Key> mFrameOrder;
    std::size_t mKeptBytes = 0;
    std::map<std::string, std::string> mFailures;
    // Requests decoding on a worker: their tokens wait here, on the UI thread.
    std::map<std::uint32_t, qorcore::classref::InterfaceRef<qorcore::classref::Unknown>> mDecoding;
    // Cleared when the renderer goes, so a late decode finds nobody to complete.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace YM
