#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

class EditorController;
class TrackContentView;

// The clip selection of an editor controller: the sequence's selection object and a selected gap.
class SelectionEditor {
public:
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;

    explicit SelectionEditor(EditorController* controller) : mController(controller) {}
    virtual ~SelectionEditor() = default;

    void GetCurrentSelection(SelectionRef& selection) const { selection = mSelection; }
    // True when the clip selection holds at least one item.
    virtual bool HasTimedSelection() const;
    void GetSelectedEmptyItem(ItemRef& item) const { item = mSelectedEmptyItem; }
    void SetSelection(SelectionRef selection) { mSelection = std::move(selection); }
    virtual void ClearAllSelections();
    void ReleaseSelectedEmptyItem() { mSelectedEmptyItem.Reset(); }
    // The selection becomes that item alone.
    virtual void SelectOnly(const SequenceRef& sequence, const ItemRef& item);
    virtual void AddItemToCurrentClipSelection(const ItemRef& item);
    // Announces the selection again.
    virtual void NotifySelectionChanged() { ++mAnnouncements; }
    // Clears the clip selection and selects the gap.
    virtual void SelectEmptyItem(const ItemRef& gap, bool toggle);
    void SetAllowSectionSelection(bool allow) { mAllowSectionSelection = allow; }
    virtual bool HitTestTrackItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, ItemRef& item,
                                  std::int32_t& kind);
    virtual bool BeginMarquee(const ZAF::Point& anchor, ZAF::KeyModifiers mods, std::int32_t value);
    virtual void UpdateMarquee(const ZAF::Point& p, std::int32_t a, std::int32_t b);
    virtual void EndMarquee(const ZAF::Point& p, std::int32_t a, std::int32_t b);

    int GetAnnouncementCount() const noexcept { return mAnnouncements; }
    bool GetAllowSectionSelection() const noexcept { return mAllowSectionSelection; }

private:
    EditorController* mController;
    SelectionRef mSelection;
    ItemRef mSelectedEmptyItem;
    bool mAllowSectionSelection = true;
    int mAnnouncements = 0;
};

}  // namespace Vantrel
