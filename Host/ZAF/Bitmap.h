#pragma once
#include <vector>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include "HostExport.h"
#include "qorcore/utility/ImmutableString.h"

namespace ZAF {

class DCSurface;
class Module;

// An image: decoded PNG pixels (ARGB32), shared by copies. An empty Bitmap is not valid
// and draws nothing.
class HOST_API Bitmap {
public:
    Bitmap();
    explicit Bitmap(std::shared_ptr<DCSurface> pixels);

    // Empty when the bytes are not a PNG image.
    static Bitmap FromPNGBytes(const std::uint8_t* data, std::size_t size);
    static Bitmap FromPNGBytes(std::span<const std::uint8_t> bytes) { return FromPNGBytes(bytes.data(), bytes.size()); }
    static Bitmap FromPNGFile(const std::string& path);

    bool IsValid() const;
    bool IsEmpty() const { return !IsValid(); }
    int Width() const;
    int Height() const;
    bool WritePNGFile(const std::string& path) const;
    std::shared_ptr<DCSurface> GetSurface() const { return mPixels; }

    // Resource images, by file name ("P_Marker_N.png"), from a module's resources.
    // The bytes come from the resource provider (below); a missing name or bad bytes
    // give an empty Bitmap.
    static Bitmap LoadBitmapW(const Module* module, const qorcore::utility::ImmutableString& name);
    // The same image drawn dimmed (half its alpha).
    static Bitmap LoadDimmedBitmap(const Module* module, const qorcore::utility::ImmutableString& name);
    // The image with its colours scaled by brightness / 50 (50 leaves it as it is, 0 is black),
    // its alpha kept.
    static Bitmap GetBrightnessAdjustedBitmap(const Module* module, const qorcore::utility::ImmutableString& name, int brightness);
    // Like LoadBitmapW, kept in a process-wide cache by module and name.
    static Bitmap GetBitmap(const Module* module, const qorcore::utility::ImmutableString& name);
    static void ClearBitmapCache();

    // Yields the bytes of a module's resource by name (empty span when it has none). The
    // module layer may install one; without it a Module's embedded resources answer.
    // The bytes must outlive the call.
    using ResourceProvider = std::function<std::span<const std::uint8_t>(const Module*, std::string_view name)>;
    static void SetResourceProvider(ResourceProvider provider);

private:
    std::shared_ptr<DCSurface> mPixels;
};

// Images by index, in the order they were added.
class HOST_API ImageList {
public:
    void Clear() { mImages.clear(); }
    void Add(const Bitmap& image) { mImages.push_back(image); }
    std::size_t Count() const noexcept { return mImages.size(); }
    // The image at the index; an empty Bitmap past the end.
    Bitmap Get(std::size_t index) const { return index < mImages.size() ? mImages[index] : Bitmap(); }

private:
    std::vector<Bitmap> mImages;
};

}  // namespace ZAF
