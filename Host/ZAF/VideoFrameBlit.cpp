/*
 * Draws part of a video frame into a DC by way of an image with premultiplied alpha. BlitFrame
 * clips the source rectangle to the frame, gets the image from the one FrameImages of the process
 * and draws it scaled with the opacity. FrameImages finds images by frame address and rectangle
 * through a hash map into a list ordered by last use, and drops the oldest ones when the total
 * grows too large. Pixels are read only when an image is made, so a frame must not change while
 * its image is kept.
 */
#include "ZAF/VideoFrameBlit.h"
#include <list>
#include <memory>
#include <tuple>
#include <unordered_map>
#include "ZAF/Bitmap.h"
#include "ZAF/DCSurface.h"

namespace ZAF {

namespace {

// The premultiplied images of the frames drawn last, so that a frame drawn again (every repaint
// of a thumbnail) is converted once. An entry holds its frame, so a frame's address names it
// while it is kept. UI thread only.
class FrameImages {
public:
    std::shared_ptr<DCSurface> Get(const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame, const Rect& part) {
        const Key key{frame.Get(), part.left, part.top, part.right, part.bottom};
        if (const auto found = mIndex.find(key); found != mIndex.end()) {
            // Splicing moves the list node without copying it, so the iterator held in mIndex
            // stays valid.
            mOrder.splice(mOrder.begin(), mOrder, found->second);
            return found->second->image;
        }
        auto image = Convert(frame, part);
        mOrder.push_front(Entry{key, frame, image});
        mIndex.emplace(key, mOrder.begin());
        mBytes += Bytes(part);
        // The newest image stays even when it exceeds the limit by itself.
        while (mBytes > kMaxBytes && mOrder.size() > 1) {
            const Entry& oldest = mOrder.back();
            mBytes -= Bytes(Rect{std::get<1>(oldest.key), std::get<2>(oldest.key), std::get<3>(oldest.key), std::get<4>(oldest.key)});
            // Erase by key before the pop: oldest refers to the list's last node, and its key is
            // gone after pop_back.
            mIndex.erase(oldest.key);
            mOrder.pop_back();
        }
        return image;
    }

private:
    // At 4 bytes a pixel, a 1920 by 1080 image counts 8294400 bytes, so two fit in 16777216 and a
    // third pushes out the oldest.
    static constexpr std::size_t kMaxBytes = 16u << 20;
    using Key = std::tuple<const RL::IVideoFrame*, int, int, int, int>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            std::size_t h = std::hash<const void*>()(std::get<0>(k));
            for (int v : {std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k)}) h = h * 1000003u ^ std::hash<int>()(v);
            return h;
        }
    };
    struct Entry {
        Key key;
        qorcore::classref::InterfaceRef<RL::IVideoFrame> frame;
        std::shared_ptr<DCSurface> image;
    };
    static std::size_t Bytes(const Rect& part) { return static_cast<std::size_t>(part.Width()) * static_cast<std::size_t>(part.Height()) * 4u; }

    static std::shared_ptr<DCSurface> Convert(const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame, const Rect& part) {
        auto surface = std::make_shared<DCSurface>(part.Width(), part.Height(), 1.0);
        std::uint32_t* data = surface->Data();
        const int stride = surface->StrideWords();
        const auto& pixels = frame->GetPixels();
        for (int y = 0; y < part.Height(); ++y) {
            for (int x = 0; x < part.Width(); ++x) {
                // Frame rows follow each other without padding, while the surface has its own
                // stride.
                const std::uint32_t w = pixels[static_cast<std::size_t>(part.top + y) * frame->GetWidth() + part.left + x];
                const std::uint32_t a = w >> 24;
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) /
                // 255 = 100. Opaque pixels would come out unchanged and skip this.
                auto pm = [&](int shift) { return (((w >> shift) & 0xFF) * a + 127) / 255; };
                data[y * stride + x] = a == 255 ? w : (a << 24) | (pm(16) << 16) | (pm(8) << 8) | pm(0);
            }
        }
        surface->MarkDirty();
        return surface;
    }

    std::list<Entry> mOrder;  // most recently drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> mIndex;
    std::size_t mBytes = 0;
};

FrameImages& Images() {
    static FrameImages images;
    return images;
}

}  // namespace

void VideoFrameBlit::BlitFrame(const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame, const Rect& src, DC& dc,
                               const Rect& dest, int /*fieldType*/, bool /*flag*/, float opacity) {
    if (!frame || !dc.IsValid() || dest.IsEmpty()) return;
    // Convert does no bounds checks, so this clipping is what keeps its reads inside the frame's
    // pixels.
    const Rect part = src.Intersect(Rect::FromXYWH(0, 0, frame->GetWidth(), frame->GetHeight()));
    if (part.IsEmpty()) return;
    dc.DrawImage(Bitmap(Images().Get(frame, part)), dest, opacity);
}

}  // namespace ZAF
