/*
 * Loads PNG images into shared Cairo surfaces, from memory, files or named resources, and makes
 * dimmed or brightened copies. A named load asks the installed provider for bytes, or the module
 * itself when there is none, then decodes them. GetBitmap adds a cache on top, while the adjusted
 * variants decode afresh each time. One mutex guards the provider and the cache. Failure at any
 * step comes back as an invalid Bitmap.
 */
#include "ZAF/Bitmap.h"
#include <algorithm>
#include <cmath>
#include "ZAF/Module.h"
#include <cairo.h>
#include <cstring>
#include <map>
#include <mutex>
#include "ZAF/DCSurface.h"

namespace ZAF {

namespace {

struct PNGReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

cairo_status_t ReadPNG(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PNGReader*>(closure);
    // Cairo needs the full length or an error, never a partial read. As pos never passes size, the
    // subtraction cannot wrap.
    if (r->size - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

std::mutex sMutex;
Bitmap::ResourceProvider sProvider;
std::map<std::pair<const Module*, std::string>, Bitmap> sCache;

Bitmap FromSurface(cairo_surface_t* s) {
    // Cairo reports a failed decode through a surface in an error state, not a null pointer, hence
    // the validity test.
    auto pixels = std::make_shared<DCSurface>(s);
    return pixels->IsValid() ? Bitmap(pixels) : Bitmap();
}

std::span<const std::uint8_t> ResourceBytes(const Module* module, std::string_view name) {
    Bitmap::ResourceProvider provider;
    {
        // The provider is copied under the lock and called outside it, so a provider that calls
        // back into GetBitmap does not deadlock.
        std::lock_guard lock(sMutex);
        provider = sProvider;
    }
    if (provider) return provider(module, name);
    // Without a provider, a module's own embedded resources answer.
    if (!module) return {};
    auto bytes = module->GetResource(std::string(name));
    return bytes ? *bytes : std::span<const std::uint8_t>();
}

}  // namespace

Bitmap::Bitmap() = default;
Bitmap::Bitmap(std::shared_ptr<DCSurface> pixels) : mPixels(std::move(pixels)) {}

Bitmap Bitmap::FromPNGBytes(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // A resource that was not found arrives as an empty span and ends here.
    if (!data || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return Bitmap();
    PNGReader reader{data, size, 0};
    return FromSurface(cairo_image_surface_create_from_png_stream(ReadPNG, &reader));
}

Bitmap Bitmap::FromPNGFile(const std::string& path) {
    return FromSurface(cairo_image_surface_create_from_png(path.c_str()));
}

bool Bitmap::IsValid() const { return mPixels && mPixels->IsValid(); }
int Bitmap::Width() const { return IsValid() ? mPixels->Width() : 0; }
int Bitmap::Height() const { return IsValid() ? mPixels->Height() : 0; }

bool Bitmap::WritePNGFile(const std::string& path) const {
    if (!IsValid()) return false;
    mPixels->Flush();
    return cairo_surface_write_to_png(mPixels->Get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Bitmap Bitmap::LoadBitmapW(const Module* module, const qorcore::utility::ImmutableString& name) {
    const auto bytes = ResourceBytes(module, name.str());
    return FromPNGBytes(bytes.data(), bytes.size());
}

Bitmap Bitmap::LoadDimmedBitmap(const Module* module, const qorcore::utility::ImmutableString& name) {
    const Bitmap source = LoadBitmapW(module, name);
    if (!source.IsValid()) return Bitmap();
    auto pixels = std::make_shared<DCSurface>(source.Width(), source.Height(), 1.0);
    if (!pixels->IsValid()) return Bitmap();
    cairo_t* cr = cairo_create(pixels->Get());
    cairo_set_source_surface(cr, source.mPixels->Get(), 0, 0);
    // Half alpha scales colour and coverage together: an opaque white source pixel contributes
    // about 128 in every channel.
    cairo_paint_with_alpha(cr, 0.5);
    cairo_destroy(cr);
    return Bitmap(pixels);
}

Bitmap Bitmap::GetBrightnessAdjustedBitmap(const Module* module, const qorcore::utility::ImmutableString& name, int brightness) {
    const Bitmap source = LoadBitmapW(module, name);
    if (!source.IsValid()) return Bitmap();
    auto pixels = std::make_shared<DCSurface>(source.Width(), source.Height(), 1.0);
    if (!pixels->IsValid()) return Bitmap();
    cairo_surface_flush(source.mPixels->Get());
    // 50 leaves the image unchanged, 0 turns it black and 100 doubles it; 150 is clamped and acts
    // like 100.
    const double factor = std::clamp(brightness, 0, 100) / 50.0;
    cairo_surface_t* from = source.mPixels->Get();
    cairo_surface_t* to = pixels->Get();
    // Cairo must finish pending drawing on both surfaces before their memory is touched directly.
    cairo_surface_flush(to);
    const int w = source.Width(), h = source.Height();
    const int fromStride = cairo_image_surface_get_stride(from), toStride = cairo_image_surface_get_stride(to);
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, which may be larger than four bytes times the width.
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * fromStride);
        auto* out = reinterpret_cast<std::uint32_t*>(dst + y * toStride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t a = p >> 24;
            // Premultiplied: a channel stays at most its alpha.
            auto scale = [&](std::uint32_t c) { return std::min<std::uint32_t>(a, static_cast<std::uint32_t>(std::lround(c * factor))); };
            // Alpha is kept as it was. With alpha 128 and brightness 75 the factor is 1.5, so a
            // channel of 60 becomes 90, while one of 100 would reach 150 and is held at 128.
            out[x] = (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
        }
    }
    // Tells Cairo that the pixels changed without its drawing calls, so that it drops anything it
    // derived from the old ones.
    cairo_surface_mark_dirty(to);
    return Bitmap(pixels);
}

Bitmap Bitmap::GetBitmap(const Module* module, const qorcore::utility::ImmutableString& name) {
    // The module is part of the key, so equal names in two modules stay apart.
    const auto key = std::make_pair(module, name.str());
    {
        std::lock_guard lock(sMutex);
        if (auto it = sCache.find(key); it != sCache.end()) return it->second;
    }
    // Loaded without the lock, because ResourceBytes takes the same non-recursive mutex. Two
    // threads may both load a missing image; emplace then keeps the first entry.
    Bitmap b = LoadBitmapW(module, name);
    // Failures are not cached, so a resource that appears later is found on the next call.
    if (b.IsValid()) {
        std::lock_guard lock(sMutex);
        sCache.emplace(key, b);
    }
    return b;
}

void Bitmap::ClearBitmapCache() {
    std::lock_guard lock(sMutex);
    sCache.clear();
}

void Bitmap::SetResourceProvider(ResourceProvider provider) {
    std::lock_guard lock(sMutex);
    sProvider = std::move(provider);
    // Cached images came from the previous provider and would otherwise hide the new one's. An
    // empty provider brings back the modules' embedded resources.
    sCache.clear();
}

}  // namespace ZAF
