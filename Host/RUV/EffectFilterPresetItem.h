#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IFilterPreset.h"
#include "TK/TreeFactory.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// A preset item of a back-end tree: the effect presets it holds (one, named after the item).
class HOST_API EffectFilterPresetItem {
public:
    explicit EffectFilterPresetItem(const TK::TreeNode& node) : mNode(node) {}
    bool IsPresetItem() const { return mNode.kind == TK::TreeNode::Kind::Preset; }
    std::vector<qorcore::classref::InterfaceRef<TK::IFilterPreset>> GetFilterPreset() const;

private:
    const TK::TreeNode& mNode;
};

}  // namespace RUV
