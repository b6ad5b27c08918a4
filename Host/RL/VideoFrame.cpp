/*
 * Builds a frame that takes over the pixel buffer handed to it.
 */
#include "RL/IVideoFrame.h"

namespace RL {

qorcore::classref::InterfaceRef<IVideoFrame> VideoFrame::Create(int width, int height, std::vector<std::uint32_t> pixels) {
    // Both factors are widened before multiplying, so the product cannot overflow int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        width = 0;
        height = 0;
        pixels.clear();
    }
    return qorcore::classref::InterfaceRef<IVideoFrame>(new VideoFrame(width, height, std::move(pixels)));
}

}  // namespace RL
