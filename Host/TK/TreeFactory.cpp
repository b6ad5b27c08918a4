/*
 * Turns JSON text into a tree of bins and presets, refusing the whole input at the first thing
 * that does not fit. LoadTree checks and reads a file and passes its text to ParseTree, which
 * parses it and lets ReadNode descend through the bins, with ReadEffect handling each effect of a
 * preset. Failures travel up as false with a reason that names the place, and the two public
 * methods turn them into negative codes.
 */
#include "TK/TreeFactory.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include "qorcore/utility/Utf16String.h"

namespace TK {

namespace {

using json = nlohmann::ordered_json;
// In bytes: 1,048,576, a size that is itself still accepted.
constexpr std::uintmax_t kLargestTreeFile = 1u << 20;

// Returns false in every case, so a reader can set the reason and give up in one statement. An
// empty place stands for the root.
bool Fail(std::string& reason, const std::string& place, const std::string& what) {
    reason = (place.empty() ? std::string("the tree") : place) + ": " + what;
    return false;
}

bool ReadEffect(const json& e, const std::string& place, ClipEffect& effect, std::string& reason) {
    if (!e.is_object()) return Fail(reason, place, "an effect is not an object");
    const auto name = e.find("name");
    const auto match = e.find("match_name");
    if (name == e.end() || !name->is_string()) return Fail(reason, place, "an effect needs a name");
    // Unlike the name, the match name may not be empty.
    if (match == e.end() || !match->is_string() || match->get<std::string>().empty())
        return Fail(reason, place, "an effect needs a match name");
    effect.name = qorcore::utility::Utf8ToUtf16(name->get<std::string>());
    effect.matchName = match->get<std::string>();
    if (const auto params = e.find("params"); params != e.end()) {
        if (!params->is_object()) return Fail(reason, place, "params is not an object");
        // The ordered JSON type keeps the keys as written, so the parameters are stored in file
        // order.
        for (const auto& [key, value] : params->items()) {
            if (!value.is_number() || !std::isfinite(value.get<double>()))
                return Fail(reason, place + ".params." + key, "not a finite number");
            effect.params.push_back({key, value.get<double>()});
        }
    }
    return true;
}

bool ReadNode(const json& j, const std::string& place, TreeNode& node, std::string& reason, int depth) {
    // Bounds the recursion: the root has depth 0, so a node at depth 64 is still read and one at
    // 65 is refused.
    if (depth > 64) return Fail(reason, place, "bins nested too deep");
    if (!j.is_object()) return Fail(reason, place, "not an object");
    const auto bin = j.find("bin");
    const auto preset = j.find("preset");
    // The two tests are equal when both keys are present as well as when neither is, so a node
    // must have exactly one of them.
    if ((bin != j.end()) == (preset != j.end())) return Fail(reason, place, "neither a bin nor a preset");
    if (bin != j.end()) {
        if (!bin->is_string()) return Fail(reason, place, "a bin's name is not text");
        node.kind = TreeNode::Kind::Bin;
        node.name = qorcore::utility::Utf8ToUtf16(bin->get<std::string>());
        const auto children = j.find("children");
        // A bin may leave out its children and is then empty, whereas a preset must have an
        // effects list, even if that list is empty.
        if (children == j.end()) return true;
        if (!children->is_array()) return Fail(reason, place, "children is not a list");
        for (std::size_t i = 0; i < children->size(); ++i) {
            TreeNode child;
            // The place grows with each level, so a fault deep down reads like
            // ".children[2].effects[0]: an effect needs a name".
            if (!ReadNode((*children)[i], place + ".children[" + std::to_string(i) + "]", child, reason, depth + 1)) return false;
            node.children.push_back(std::move(child));
        }
        return true;
    }
    if (!preset->is_string()) return Fail(reason, place, "a preset's name is not text");
    node.kind = TreeNode::Kind::Preset;
    node.name = qorcore::utility::Utf8ToUtf16(preset->get<std::string>());
    const auto effects = j.find("effects");
    if (effects == j.end() || !effects->is_array()) return Fail(reason, place, "a preset needs a list of effects");
    for (std::size_t i = 0; i < effects->size(); ++i) {
        ClipEffect effect;
        if (!ReadEffect((*effects)[i], place + ".effects[" + std::to_string(i) + "]", effect, reason)) return false;
        node.effects.push_back(std::move(effect));
    }
    return true;
}

}  // namespace

std::int32_t TreeFactory::ParseTree(const std::string& text, std::unique_ptr<TreeNode>& tree, std::string& reason) {
    tree.reset();
    // With exceptions turned off, bad text comes back as a discarded value instead of a throw.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        reason = "the tree: not JSON";
        return -1;
    }
    auto node = std::make_unique<TreeNode>();
    if (!ReadNode(j, "", *node, reason, 0)) return -2;
    // Handed over only when every node was read, so after a failure the caller holds no half-built
    // tree.
    tree = std::move(node);
    return 0;
}

std::int32_t TreeFactory::LoadTree(const std::string& path, std::unique_ptr<TreeNode>& tree, std::string& reason) {
    tree.reset();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        reason = path + ": no such file";
        return -3;
    }
    if (std::filesystem::file_size(path, error) > kLargestTreeFile || error) {
        reason = path + ": larger than a tree file can be";
        return -4;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that could not be opened has failed without reaching its end, and is caught here.
    if (!in.good() && !in.eof()) {
        reason = path + ": cannot be read";
        return -5;
    }
    const std::int32_t result = ParseTree(text.str(), tree, reason);
    // The path goes in front of the parser's reason, while its codes -1 and -2 pass through
    // unchanged beside -3 to -5 from above.
    if (result < 0) reason = path + ": " + reason;
    return result;
}

}  // namespace TK
