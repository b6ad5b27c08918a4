/*
 * Collects items in a shared DataObject and hands that object to EventInjector to start a drag.
 */
#include "ZAF/DataSource.h"
#include "ZAF/EventInjector.h"
#include "ZAF/MousePosition.h"
#include "qorui/utility/ModKeys.h"

namespace ZAF {

void DataSource::AddItem(const std::string& type, std::shared_ptr<DragItem> item) {
    mData->SetDragData(type, std::move(item));
}

bool DataSource::DoDragAndDrop(std::uint32_t allowedEffects, Finished finished) {
    if (mData->GetTypes().empty()) return false;
    // Set only past the empty check, so a refused call leaves the earlier effects.
    mAllowedEffects = allowedEffects;
    EventInjector::BeginSourceDrag(GetGlobalMousePosition(), mData, qorui::utility::GetCurrentModKeys(), std::move(finished));
    return true;
}

}  // namespace ZAF
