#pragma once
#include <cstdint>
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "ZAF/KeyModifiers.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;

// The drop handling of an editor controller. Drag kinds: 0 none, 1 clips, 2 effects, 3 effect
// presets, 4 transition, 5 movie theme, 6 online content, 7 online movie theme, 8 online effect,
// 9 files, 10 movie look.
class DragAndDropEditor {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;

    explicit DragAndDropEditor(EditorController* controller) : mController(controller) {}
    virtual ~DragAndDropEditor() = default;

    std::int32_t GetDragKind() const noexcept { return mDragKind; }
    // Marks that the last row hit test found an existing row.
    void SetTrackRowHit() { mTrackRowHit = true; }
    bool GetTrackRowHit() const noexcept { return mTrackRowHit; }
    void ClearTrackRowHit() { mTrackRowHit = false; }
    // Application type 4 inserts unless Ctrl is held, type 5 only with Ctrl, others never.
    virtual bool IsInsertMode(ZAF::KeyModifiers mods) const;
    void SetDragOrigin(qormediatypes::TickTime time, std::int32_t trackIndex, const TK::MediaType& mediaType);
    virtual bool GetDraggedClipSelection(SelectionRef& selection) const;
    virtual void EndDragGroup();
    void SetSelectDroppedItems(bool select) { mSelectDroppedItems = select; }
    void SetLastDroppedItem(const ItemRef& item) { mLastDroppedItem = item; }
    void GetLastDroppedItem(ItemRef& item) const { item = mLastDroppedItem; }

private:
    EditorController* mController;
    std::int32_t mDragKind = 0;
    bool mTrackRowHit = false;
    bool mSelectDroppedItems = false;
    SelectionRef mDraggedSelection;
    ItemRef mLastDroppedItem;
    qormediatypes::TickTime mOriginTime;
    std::int32_t mOriginTrackIndex = 0;
    TK::MediaType mOriginMediaType;
};

}  // namespace Vantrel
