/*
 * Turns font keys into fonts of the host's default family. GetFontID writes the sized keys that
 * ParseSizedKey reads, so the two must agree on the spelling. GetFont builds a new Font on each
 * call, so two calls with one key do not share measurements; copies of one result do.
 */
#include "ZAF/FontManager.h"
#include <atomic>
#include <charconv>
#include <string>
#include "HostPolicy.h"
#include "qorcore/utility/DebugTrace.h"

namespace ZAF {
namespace {

std::atomic<unsigned> gFontCount{0};

constexpr std::string_view kSizedPrefix = "fonts.kel.size";

// Reads "fonts.kel.size<N>.style<M>".
bool ParseSizedKey(std::string_view key, std::uint32_t& size, std::uint32_t& style) {
    if (key.substr(0, kSizedPrefix.size()) != kSizedPrefix) return false;
    key.remove_prefix(kSizedPrefix.size());
    // For "fonts.kel.size2.style1" this reads 2 and stops at the dot; the rest must then be
    // ".style" and a number.
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), size);
    if (ec != std::errc()) return false;
    key.remove_prefix(static_cast<std::size_t>(end - key.data()));
    constexpr std::string_view kStyle = ".style";
    if (key.substr(0, kStyle.size()) != kStyle) return false;
    key.remove_prefix(kStyle.size());
    auto [end2, ec2] = std::from_chars(key.data(), key.data() + key.size(), style);
    // Requires the number to end the key, so "style1x" is refused.
    return ec2 == std::errc() && end2 == key.data() + key.size();
}

}  // namespace

GDIObjectID FontManager::GetFontID(std::uint32_t size, std::uint32_t style) {
    // The size index is not checked here; GetFont answers an index outside the table with the
    // default font.
    return GDIObjectID(std::string(kSizedPrefix) + std::to_string(size) + ".style" + std::to_string(style));
}

Font FontManager::GetFont(const GDIObjectID& id) {
    // Counted before the key is read, so unknown keys count too.
    ++gFontCount;
    const std::string_view key = id.Key();
    const float usual = host::policy::kFontSizes[0];
    if (key == "fonts.kel.normal") return Font(host::policy::kDefaultFontFamily, usual, Font::kRegular);
    if (key == "fonts.kel.bold") return Font(host::policy::kDefaultFontFamily, usual, Font::kBold);
    std::uint32_t size = 0;
    std::uint32_t style = 0;
    constexpr std::size_t kSizes = std::size(host::policy::kFontSizes);
    // The bound on size guards the table lookup below.
    if (ParseSizedKey(key, size, style) && size < kSizes)
        return Font(host::policy::kDefaultFontFamily, host::policy::kFontSizes[size], style);
    qorcore::utility::DebugTrace("ZAF::FontManager: unknown font key \"" + std::string(key) +
                                 "\"; the default font stands in");
    return Font();
}

unsigned FontManager::GetFontCount() { return gFontCount; }

Font Font::GetFont(const GDIObjectID& key) { return FontManager::GetFont(key); }

}  // namespace ZAF
