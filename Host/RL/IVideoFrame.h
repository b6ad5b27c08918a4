#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace RL {

// A rendered video frame: width × height pixels, rows top to bottom, one 32-bit word a pixel
// holding straight (not premultiplied) 8-bit blue, green, red and alpha from the low byte up
// (0xAARRGGBB as a word).
class HOST_API IVideoFrame : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x524C0001, 0x0001, 0x0000, 0x564944454F46524Dull);
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual const std::vector<std::uint32_t>& GetPixels() const = 0;
};

// The frame of the host's renderer.
class HOST_API VideoFrame : public qorcore::classref::RefCounted<IVideoFrame> {
public:
    // The pixels must hold width × height words; a mismatch gives an empty (0 × 0) frame.
    static qorcore::classref::InterfaceRef<IVideoFrame> Create(int width, int height, std::vector<std::uint32_t> pixels);

    int GetWidth() const override { return mWidth; }
    int GetHeight() const override { return mHeight; }
    const std::vector<std::uint32_t>& GetPixels() const override { return mPixels; }

private:
    VideoFrame(int width, int height, std::vector<std::uint32_t> pixels)
        : mWidth(width), mHeight(height), mPixels(std::move(pixels)) {}
    int mWidth;
    int mHeight;
    std::vector<std::uint32_t> mPixels;
};

}  // namespace RL
