/*
 * Keeps a drag's items in a map keyed by type name, so a type has at most one item and a lookup
 * that misses answers null.
 */
#include "ZAF/DataObject.h"

namespace ZAF {

DragItem::~DragItem() = default;

bool DataObject::IsDataAvailable(std::string_view type) const { return mItems.find(type) != mItems.end(); }

std::shared_ptr<DragItem> DataObject::GetDragData(std::string_view type) const {
    const auto it = mItems.find(type);
    return it == mItems.end() ? nullptr : it->second;
}

void DataObject::SetDragData(const std::string& type, std::shared_ptr<DragItem> item) {
    // A null item removes the type, so a stored entry is never null.
    if (item) mItems[type] = std::move(item);
    else mItems.erase(type);
}

std::vector<std::string> DataObject::GetTypes() const {
    std::vector<std::string> types;
    for (const auto& [type, item] : mItems) types.push_back(type);
    return types;
}

}  // namespace ZAF
