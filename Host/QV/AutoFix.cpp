#include "QV/AutoFix.h"
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/ITrackItemGroup.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/Track.h"
#include "YM/MediaDecoder.h"

namespace QV::AutoFix {

using qorcore::classref::InterfaceRef;

namespace {

constexpr int kWidth = 64, kHeight = 36;

std::unique_ptr<FrameSource>& Source() {
    static std::unique_ptr<FrameSource> source;
    return source;
}

TK::ClipTrackItem* ClipOf(const InterfaceRef<TK::ITrackItem>& item) { return dynamic_cast<TK::ClipTrackItem*>(item.Get()); }

bool DecodeMiddleFrame(const InterfaceRef<TK::ITrackItem>& item, std::vector<std::uint32_t>& pixels) {
    const TK::ClipTrackItem* clip = ClipOf(item);
    if (!clip) return false;
    const std::string path = clip->GetMasterClipObject()->GetMediaPath();
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    const TK::ClipTiming& t = clip->GetTiming();
    const TK::TickTime middle(t.inPoint.GetTicks() + (t.outPoint.GetTicks() - t.inPoint.GetTicks()) / 2);
    std::string reason;
    return YM::MediaDecoder::DecodeFrame(path, middle - clip->GetMediaStart(), kWidth, kHeight, pixels, reason);
}

bool ReadFrame(const InterfaceRef<TK::ITrackItem>& item, std::vector<std::uint32_t>& pixels) {
    return Source() ? (*Source())(item, pixels) : DecodeMiddleFrame(item, pixels);
}

bool HasLevels(const TK::ClipTrackItem& clip) {
    const auto& effects = clip.GetAttributes().effects;
    return std::any_of(effects.begin(), effects.end(), [](const TK::ClipEffect& e) { return e.matchName == kLevelsMatchName; });
}

std::vector<TK::ClipTrackItem*> VideoClips(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    std::vector<TK::ClipTrackItem*> clips;
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return clips;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip))
        if (TK::ClipTrackItem* clip = ClipOf(item); clip && item->GetMediaType() == TK::kMediaType_Video) clips.push_back(clip);
    return clips;
}

// The levels a clip's fix uses; false when it needs none (or has it).
bool FixFor(TK::ClipTrackItem* clip, Levels& levels) {
    if (HasLevels(*clip)) return false;
    const TK::Track* track = clip->GetTrackObject();
    if (!track || track->IsLocked()) return false;
    std::vector<std::uint32_t> pixels;
    return ReadFrame(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(clip)), pixels) && AnalyzeFrame(pixels, levels);
}

}  // namespace

void SetFrameSource(FrameSource source) { Source() = source ? std::make_unique<FrameSource>(std::move(source)) : nullptr; }

bool AnalyzeFrame(const std::vector<std::uint32_t>& pixels, Levels& levels) {
    if (pixels.empty()) return false;
    std::array<std::size_t, 256> histogram{};
    for (std::uint32_t p : pixels) {
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        histogram[static_cast<std::size_t>(std::clamp(0.299 * r + 0.587 * g + 0.114 * b + 0.5, 0.0, 255.0))]++;
    }
    const std::size_t low = pixels.size() / 100, high = pixels.size() - pixels.size() / 100;
    std::size_t seen = 0;
    int black = -1, white = 0;
    for (int level = 0; level < 256; ++level) {
        seen += histogram[static_cast<std::size_t>(level)];
        if (black < 0 && seen > low) black = level;
        if (seen >= high) {
            white = level;
            break;
        }
    }
    if (black < 0 || white - black < 32 || (black <= 16 && white >= 235)) return false;
    levels = Levels{black, white};
    return true;
}

bool CheckAutoFixRequired(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection) {
    if (!sequence) return false;
    Levels levels;
    for (TK::ClipTrackItem* clip : VideoClips(selection))
        if (FixFor(clip, levels)) return true;
    return false;
}

bool CheckIfAutoFixedForAllItems(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const auto clips = VideoClips(selection);
    return !clips.empty() && std::all_of(clips.begin(), clips.end(), [](TK::ClipTrackItem* c) { return HasLevels(*c); });
}

InterfaceRef<TK::IAction> CreateActionToApplyAutoFix(const InterfaceRef<TK::ISequence>& sequence,
                                                     const InterfaceRef<TK::ITrackItemSelection>& selection) {
    if (!sequence) return {};
    const auto compound = TK::CompoundAction::Create();
    for (TK::ClipTrackItem* clip : VideoClips(selection)) {
        Levels levels;
        if (!FixFor(clip, levels)) continue;
        TK::ClipAttributes a = clip->GetAttributes();
        a.effects.push_back(TK::ClipEffect{u"Levels", kLevelsMatchName,
                                           {{"input_black", double(levels.black)}, {"input_white", double(levels.white)}, {"gamma", 1.0}}});
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), a));
    }
    return compound->IsEmpty() ? InterfaceRef<TK::IAction>() : InterfaceRef<TK::IAction>(compound);
}

}  // namespace QV::AutoFix
