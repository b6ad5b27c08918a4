// TrackViewAreaCommander: effect preset files (a folder of back-end tree files) and appending a
// preset to a clip with its geometry effect kept last.
#include <algorithm>
#include <filesystem>
#include "QV/ExecuteAction.h"
#include "RUV/EffectFilterPresetItem.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/TreeFactory.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

constexpr const char* kGeometryMatchName = "QO.VEXA Geometry";

bool IsHidden(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.empty() || name.front() == '.';
}

}  // namespace

void TrackViewAreaCommander::ListPresetFiles(const std::string& folder, std::vector<std::string>& paths) {
    std::error_code error;
    std::vector<std::string> found;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsHidden(it->path()) || !it->is_regular_file(error)) continue;
        found.push_back(std::filesystem::absolute(it->path(), error).string());
    }
    // By name, so that every run lists a folder alike.
    std::sort(found.begin(), found.end());
    paths.insert(paths.end(), found.begin(), found.end());
}

TrackViewAreaCommander::PresetRef TrackViewAreaCommander::LoadFilterPresetFile(const std::string& path, std::string& reason) {
    reason.clear();
    if (path.empty()) {
        reason = "no preset file";
        return {};
    }
    std::unique_ptr<TK::TreeNode> tree;
    if (TK::TreeFactory::LoadTree(path, tree, reason) < 0 || !tree) return {};
    // The preset is the first item of the first bin in the root bin.
    const TK::TreeNode& root = *tree;
    if (root.kind != TK::TreeNode::Kind::Bin || root.children.empty() || root.children.front().kind != TK::TreeNode::Kind::Bin ||
        root.children.front().children.empty()) {
        reason = path + ": no bin in the root bin holding a preset";
        return {};
    }
    const RUV::EffectFilterPresetItem item(root.children.front().children.front());
    const auto presets = item.GetFilterPreset();
    if (presets.empty()) {
        reason = path + ": the first item of the bin is not a preset";
        return {};
    }
    return presets.front();
}

bool TrackViewAreaCommander::AppendPresetKeepingOpacityOrder(const ItemRef& item, const SequenceRef& sequence,
                                                             const PresetRef& preset) {
    TK::ClipTrackItem* clip = dynamic_cast<TK::ClipTrackItem*>(item.Get());
    if (!clip || !sequence) return false;
    TK::ClipAttributes attributes = clip->GetAttributes();
    if (preset) {
        const TK::ClipEffectList added = preset->GetEffects();
        attributes.effects.insert(attributes.effects.end(), added.begin(), added.end());
    }
    // A video clip's opacity applies after its effects; its geometry effect goes last among
    // them, so that it moves the picture that the opacity then fades.
    if (item->GetMediaType() == TK::kMediaType_Video)
        std::stable_partition(attributes.effects.begin(), attributes.effects.end(),
                              [](const TK::ClipEffect& e) { return e.matchName != kGeometryMatchName; });
    if (attributes == clip->GetAttributes()) return false;
    const Utf16String name = qorcore::utility::Localize("$$$/Ambrel/QVEditParameterActionName=Edit Parameter");
    const auto compound = TK::CompoundAction::Create(name);
    compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes));
    QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "QV.ComponentParam.SetValue", name);
    return false;
}

}  // namespace Vantrel
