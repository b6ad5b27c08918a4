#include "ZAF/VideoFrameBlit.h"
#include <memory>
#include "ZAF/Bitmap.h"
#include "ZAF/DCSurface.h"

namespace ZAF {

void VideoFrameBlit::BlitFrame(const qorcore::classref::InterfaceRef<RL::IVideoFrame>& frame, const Rect& src, DC& dc,
                               const Rect& dest, int /*fieldType*/, bool /*flag*/, float opacity) {
    if (!frame || !dc.IsValid() || dest.IsEmpty()) return;
    const Rect part = src.Intersect(Rect::FromXYWH(0, 0, frame->GetWidth(), frame->GetHeight()));
    if (part.IsEmpty()) return;
    auto surface = std::make_shared<DCSurface>(part.Width(), part.Height(), 1.0);
    std::uint32_t* data = surface->Data();
    const int stride = surface->StrideWords();
    const auto& pixels = frame->GetPixels();
    for (int y = 0; y < part.Height(); ++y) {
        for (int x = 0; x < part.Width(); ++x) {
            const std::uint32_t w = pixels[static_cast<std::size_t>(part.top + y) * frame->GetWidth() + part.left + x];
            const std::uint32_t a = w >> 24;
            auto pm = [&](int shift) { return (((w >> shift) & 0xFF) * a + 127) / 255; };
            data[y * stride + x] = (a << 24) | (pm(16) << 16) | (pm(8) << 8) | pm(0);
        }
    }
    surface->MarkDirty();
    dc.DrawImage(Bitmap(surface), dest, opacity);
}

}  // namespace ZAF
