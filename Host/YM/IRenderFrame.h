#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"
#include "RL/IVideoFrame.h"
#include "TK/IVideoClip.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace qormediatypes {
enum class PixelFormat : std::int32_t { kPixelFormat_BGRA_4444_8u = 1 };
inline constexpr PixelFormat kPixelFormat_BGRA_4444_8u = PixelFormat::kPixelFormat_BGRA_4444_8u;
inline constexpr double kPixelAspectRatio_Square = 1.0;
}  // namespace qormediatypes

namespace YM {

// The class id under which the host registers its frame renderer.
inline constexpr qorcore::classref::GUID kRenderFrameClassID =
    qorcore::classref::MakeGUID(0x594D0001, 0x0000, 0x0000, 0x52454E4446524D43ull);

// A rectangle of the output format: x, y, width, height.
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Hands out one rendered frame.
class HOST_API IFrameHolder : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0001, 0x0002, 0x0000, 0x46524D484F4C4452ull);
    virtual qorcore::classref::InterfaceRef<RL::IVideoFrame> GetFrame() const = 0;
};

// Status of RequestFrame: the frame is in the holder already.
inline constexpr std::uint32_t kRenderStatus_FrameAvailable = 0x200d0000u;
// Status of RequestFrame: the frame is being rendered; a completion message follows.
inline constexpr std::uint32_t kRenderStatus_Queued = 0x200d0001u;

// Renders frames of video clips at the output size. Every renderer keeps the frames it
// rendered. Requests complete asynchronously: each is rendered by its own task of the UI loop,
// which broadcasts RenderFrameCompletionMessage on the renderer's station.
class HOST_API IRenderFrame : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0001, 0x0001, 0x0000, 0x52454E4446524D49ull);
    // Configuration, made once: the render quality, the field mode and whether rendered frames
    // are kept for the cached-frame lookup.
    virtual void SetRenderQuality(std::int32_t quality) = 0;
    virtual void SetFieldMode(std::int32_t mode) = 0;
    virtual void SetKeepRenderedFrames(bool keep) = 0;
    virtual qorcore::utility::ImmutableString GetStationName() const = 0;
    // The size of the frames that the next lookups and requests produce.
    virtual void SetOutputFormat(const FrameRect& rect, double pixelAspectRatio) = 0;
    // A frame rendered before at the output size; false when there is none.
    virtual bool GetCachedFrame(qormediatypes::TickTime sourceTime, const std::string& sourceReference,
                                const qorcore::classref::InterfaceRef<TK::IVideoClip>& renderSource,
                                const std::vector<qormediatypes::PixelFormat>& formats,
                                qorcore::classref::InterfaceRef<IFrameHolder>& frame) = 0;
    // Asks for a frame. The token comes back in the completion message. The answer is
    // kRenderStatus_FrameAvailable (frame filled, no message follows) or kRenderStatus_Queued
    // (requestID identifies the request for CancelRequest). Throws std::invalid_argument for a
    // request without a render source or with an empty output format.
    virtual std::uint32_t RequestFrame(qormediatypes::TickTime sourceTime, const std::string& sourceReference,
                                       const qorcore::classref::InterfaceRef<TK::IVideoClip>& renderSource,
                                       const std::vector<qormediatypes::PixelFormat>& formats, bool reserved,
                                       std::int32_t priority, const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& token,
                                       qorcore::classref::InterfaceRef<IFrameHolder>& frame, std::uint32_t& requestID,
                                       bool reserved2) = 0;
    // Drops a queued request: no completion message is sent for it.
    virtual void CancelRequest(std::uint32_t requestID) = 0;
};

// A requested frame has been rendered (frame empty when rendering failed).
struct HOST_API RenderFrameCompletionMessage : qorcore::messaging::MessageImpl<RenderFrameCompletionMessage> {
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> token;
    qorcore::classref::InterfaceRef<IFrameHolder> frame;
};

// Registers the host's renderer with the class factory (the host program does it at start);
// nothing when it is registered already. Unregistering takes it away again.
HOST_API void RegisterRenderFrameClass();
HOST_API void UnregisterRenderFrameClass();

}  // namespace YM
