#pragma once
// The back end's tree files: a bin tree of presets, as JSON (nlohmann-json reads it).
//
//   {"bin": "Presets", "children": [
//     {"bin": "Pan and Zoom", "children": [
//       {"preset": "Zoom In", "effects": [
//         {"name": "Geometry", "match_name": "QO.VEXA Geometry", "params": {"scale": 100.0}}]}]}]}
//
// A node is either a bin ("bin": its name, "children": its nodes in order) or a preset item
// ("preset": its name, "effects": the effects in the order they apply, each with a display
// name, a match name that is not empty, and numeric parameters in the order written). Every
// name is a string; parameter values are finite numbers. Files over 1 MiB are refused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/ClipEffect.h"

namespace TK {

struct TreeNode {
    enum class Kind { Bin, Preset };
    Kind kind = Kind::Bin;
    Utf16String name;
    std::vector<TreeNode> children;  // a bin's
    ClipEffectList effects;          // a preset item's
};

class HOST_API TreeFactory {
public:
    // 0 and the tree; negative (and a reason naming the place) for a file that cannot be read
    // or does not have the form above.
    static std::int32_t LoadTree(const std::string& path, std::unique_ptr<TreeNode>& tree, std::string& reason);
    static std::int32_t ParseTree(const std::string& text, std::unique_ptr<TreeNode>& tree, std::string& reason);
};

}  // namespace TK
