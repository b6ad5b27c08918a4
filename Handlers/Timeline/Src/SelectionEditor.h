#pragma once
#include <cstdint>
#include "ControlPointEditor.h"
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
// It is the controller's first base, itself a keyframe editor. A click on a clip selects it with
// its linked clips (Alt: alone); the marquee rules are not here yet.
class SelectionEditor : public ControlPointEditor {
public:
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;

    explicit SelectionEditor(EditorController* controller) : mController(controller) {}
    ~SelectionEditor() override = default;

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
    // The click selection at a point with a tool: gap receives the empty item under the point (a
    // click on a gap), changed whether the selection changed, handled whether the click is done
    // with (no drag follows).
    virtual void SelectAtPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, bool singleItem, TrackContentView* view,
                               std::uint32_t tool, ItemRef& gap, bool& changed, bool& handled);
    // The selection at the start of an edge drag: an unselected clip (or any, with Alt and no Ctrl)
    // becomes the selection; Shift adds or removes it. changed tells whether it changed.
    virtual void SelectClipAtEdge(const ItemRef& item, ZAF::KeyModifiers mods, bool& changed);
    // True when the point lies on a clip's body (not a gap, a transition or a locked track);
    // upperHalf tells whether it lies in the upper half of the row.
    virtual bool IsOverClipBody(const ZAF::Point& p, TrackContentView* view, bool& upperHalf);
    // True when the selection is one clip.
    virtual bool IsSingleClipSelection() const;
    void SetContextMenuActive(bool active) { mContextMenuActive = active; }
    bool IsContextMenuActive() const noexcept { return mContextMenuActive; }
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
    bool mContextMenuActive = false;
    int mAnnouncements = 0;
};

}  // namespace Vantrel
