/*
 * Decides whether a still has a plain background from a small decoded copy of it. The clip check
 * reads the model before it hands copied values to a worker, and it posts the answer to the UI
 * loop on every path. The pixel test takes the median colour of the border and then counts, in a
 * second pass, how many border and inner pixels lie near it.
 */
#include "QV/SolidBackground.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "TK/ClipTrackItem.h"
#include "TK/MasterClip.h"
#include "TK/ModelAccess.h"
#include "YM/RenderFrame.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"

namespace QV {

namespace {

constexpr int kTolerance = 24;
// The decoded picture's width; its height follows the still's shape.
constexpr int kCheckWidth = 192;

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Compares red, green and blue through the shifts 16, 8 and 0; the alpha byte plays no part.
bool Near(std::uint32_t p, const std::array<int, 3>& colour) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(Channel(p, 16 - 8 * c) - colour[static_cast<std::size_t>(c)]) > kTolerance) return false;
    return true;
}

bool EndsWithPng(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
}

}  // namespace

bool HasSolidBackground(const std::vector<std::uint32_t>& pixels, int width, int height) {
    if (width < 8 || height < 8 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
    // A 192 by 108 picture gets a border 12 pixels wide at the sides and 6 at the top and bottom.
    const int bx = std::max(1, width / 16), by = std::max(1, height / 16);
    const auto onBorder = [&](int x, int y) { return x < bx || x >= width - bx || y < by || y >= height - by; };
    std::array<std::vector<int>, 3> border;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (onBorder(x, y))
                for (int c = 0; c < 3; ++c)
                    border[static_cast<std::size_t>(c)].push_back(Channel(pixels[static_cast<std::size_t>(y) * width + x], 16 - 8 * c));
    std::array<int, 3> middle{};
    for (std::size_t c = 0; c < 3; ++c) {
        auto& values = border[c];
        // The median is taken for each channel on its own, so a few odd border pixels do not pull
        // it as they would a mean; the three values together need not be the colour of a real
        // pixel.
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        middle[c] = values[values.size() / 2];
    }
    std::size_t borderCount = 0, borderNear = 0, insideCount = 0, insideOther = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool near = Near(pixels[static_cast<std::size_t>(y) * width + x], middle);
            if (onBorder(x, y)) {
                ++borderCount;
                borderNear += near ? 1 : 0;
            } else {
                ++insideCount;
                insideOther += near ? 0 : 1;
            }
        }
    // At 192 by 108 there are 4608 border and 16128 inner pixels, so at least 4378 must be near
    // and at least 323 must differ.
    return borderNear * 100 >= borderCount * 95 && insideOther * 100 >= insideCount * 2;
}

void ClipHasSolidBackground(const qorcore::classref::InterfaceRef<TK::ITrackItem>& clip, std::function<void(bool)> answer) {
    const TK::ClipTrackItem* object = TK::AsClipObject(clip);
    const TK::MasterClip* master = object ? object->GetMasterClipObject().Get() : nullptr;
    auto& loop = qorcore::loop::UILoop::Instance();
    if (!master || !master->IsStill() || master->GetMediaPath().empty()) {
        loop.Post([answer = std::move(answer)] { answer(false); });
        return;
    }
    YM::RenderFrame::Source source;
    source.path = master->GetMediaPath();
    source.pngStill = EndsWithPng(source.path);
    source.decodes = !source.pngStill;
    const TK::MasterClipInfo& info = master->GetInfo();
    // The fallback gives 108 rows, as does a 1920 by 1080 still with square pixels. The clamp's
    // lower end is the least height the pixel test accepts.
    int height = kCheckWidth * 9 / 16;
    if (info.frameWidth > 0 && info.frameHeight > 0)
        height = std::clamp(static_cast<int>(static_cast<double>(kCheckWidth) * info.frameHeight /
                                             (info.frameWidth * std::max(info.pixelAspectRatio, 0.01))),
                            8, 4 * kCheckWidth);
    const qormediatypes::TickTime at = master->GetMediaStart();
    qorcore::threads::WorkerPool::Instance().Submit([source, at, height, answer = std::move(answer)] {
        std::error_code error;
        std::vector<std::uint32_t> pixels;
        // The file test comes first so that nothing is decoded for a missing file; with the error
        // code it answers false instead of throwing.
        const bool solid = std::filesystem::is_regular_file(source.path, error) &&
                           YM::RenderFrame::RenderPixels(source, at, kCheckWidth, height, pixels) &&
                           HasSolidBackground(pixels, kCheckWidth, height);
        qorcore::loop::UILoop::Instance().Post([solid, answer] { answer(solid); });
    });
}

}  // namespace QV
