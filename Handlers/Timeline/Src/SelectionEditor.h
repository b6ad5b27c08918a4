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
// It is the controller's first base, itself a keyframe editor. The click and marquee rules are
// not here yet: a click selects nothing and reports nothing.
class SelectionEditor : public ControlPointEditor {
public:
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using TickTimeValue = qormediatypes::TickTime;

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
    // True when the selection is one clip.
    virtual bool IsSingleClipSelection() const;
    void SetContextMenuActive(bool active) { mContextMenuActive = active; }
    bool IsContextMenuActive() const noexcept { return mContextMenuActive; }
    virtual bool BeginMarquee(const ZAF::Point& anchor, ZAF::KeyModifiers mods, std::int32_t value);
    virtual void UpdateMarquee(const ZAF::Point& p, std::int32_t a, std::int32_t b);
    virtual void EndMarquee(const ZAF::Point& p, std::int32_t a, std::int32_t b);

    // Clicks on rubber bands: on a row that shows the track's keyframes, and on the band of a
    // selected clip. True when the click was consumed; handled when a pop-up took it.
    virtual bool SelectKeyframeRowItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, std::uint32_t tool,
                                       bool& handled);
    virtual bool SelectRubberBandKeyframe(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item,
                                          std::uint32_t tool, bool& handled);
    // The item is in the clip selection.
    bool IsItemSelected(const ItemRef& item) const;
    // The clip under a point of a row that edits clips.
    static ItemRef ClipAtPoint(TrackContentView* view, const ZAF::Point& p);

    int GetAnnouncementCount() const noexcept { return mAnnouncements; }
    bool GetAllowSectionSelection() const noexcept { return mAllowSectionSelection; }

private:
    // What a click on a band selects: the keyframe time (false when nothing).
    bool KeyframeClickTime(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item, std::uint32_t tool,
                           TickTimeValue& time, bool& onKeyOrHandle);
    EditorController* mController;
    SelectionRef mSelection;
    ItemRef mSelectedEmptyItem;
    bool mAllowSectionSelection = true;
    bool mContextMenuActive = false;
    int mAnnouncements = 0;
};

}  // namespace Vantrel
