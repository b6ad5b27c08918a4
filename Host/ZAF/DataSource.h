#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "HostExport.h"
#include "ZAF/DataObject.h"

namespace ZAF {

// The data a view offers when it starts a drag of its own. DoDragAndDrop hands the items to the
// framework's drag: from then on the mouse drives it (moves drag it over the views, releasing
// the left button drops it, Escape cancels it), and `finished` runs once when it ends, told
// whether a view took the drop. The drag does not block the UI thread: what the source does
// after its drag belongs in `finished`.
class HOST_API DataSource {
public:
    using Finished = std::function<void(bool dropped)>;

    void AddItem(const std::string& type, std::shared_ptr<DragItem> item);
    template <class T>
    void Add(const std::string& type, T value) {
        AddItem(type, std::make_shared<DragValue<T>>(std::move(value)));
    }
    // Starts the drag at the pointer with the modifiers held; allowedEffects is the source's
    // (5: copy or move). A drag already running is ended first (cancelled). False, with
    // `finished` not called, when there is nothing to drag.
    bool DoDragAndDrop(std::uint32_t allowedEffects, Finished finished);
    std::uint32_t GetAllowedEffects() const noexcept { return mAllowedEffects; }
    const std::shared_ptr<DataObject>& GetData() const noexcept { return mData; }

private:
    std::shared_ptr<DataObject> mData = std::make_shared<DataObject>();
    std::uint32_t mAllowedEffects = 0;
};

}  // namespace ZAF
