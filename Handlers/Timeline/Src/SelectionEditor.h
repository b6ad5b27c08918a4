#pragma once
#include <cstdint>
#include <vector>
#include "ControlPointEditor.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TKTypes.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackContentView;
class TrackViewArea;

// The selection tools: the pointer and the pen.
bool IsSelectionTool(std::uint32_t tool);

// The clip selection of one track area: the bound sequence's own selection object, edited in
// place, and at most one selected gap. Every change redraws the items it touches in their rows;
// NotifySelectionChanged tells the rest of the host. It also holds the click rules (what a press
// selects) and the rubber band. It is the editor controller's first base, itself the keyframe
// editor.
class SelectionEditor : public ControlPointEditor {
public:
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using GroupRef = qorcore::classref::InterfaceRef<TK::ITrackItemGroup>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using TrackRef = qorcore::classref::InterfaceRef<TK::ITrack>;
    using TickTime = qormediatypes::TickTime;

    SelectionEditor(TrackViewArea* owner, EditorController* controller);
    ~SelectionEditor() override;
    SelectionEditor(const SelectionEditor&) = delete;
    SelectionEditor& operator=(const SelectionEditor&) = delete;

    // Test drivers select clips through QV::SelectItemInTimeline; every other message goes on to
    // the keyframe editor.
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

    // ---- queries
    void GetCurrentSelection(SelectionRef& selection) const { selection = mSelection; }
    void GetSelectedEmptyItem(ItemRef& item) const { item = mSelectedEmptyItem; }
    // At least one item, spanning more than no time.
    virtual bool HasTimedSelection() const;
    // One clip (alone or with its linked partners): the clip and its link group.
    virtual bool IsSingleClipSelection(ItemRef& item, SelectionRef& linkGroup, bool ignoreTransitions) const;
    bool IsSingleClipSelection() const;
    // A clip or transition in the selection, or the selected gap (compared by place).
    virtual bool IsItemSelected(const ItemRef& item) const;
    bool IsTransitionOnlySelection() const;
    bool IsMulticamSelection() const;
    bool HasSelectedClipOfMediaType(const TK::MediaType& mediaType) const;

    // ---- changes
    void SetSelection(SelectionRef selection);
    // Clears clips, transitions, the gap and the keyframes, redrawing them; announces nothing.
    virtual void ClearSelection();
    void DeselectAll();
    // Clears everything without redrawing or announcing.
    virtual void ClearAllSelections();
    void EmptySelection();
    void ReleaseSelectedEmptyItem() { mSelectedEmptyItem.Reset(); }
    void SelectAll();
    // The selection becomes the clip or transition (a clip with its links or group, unless Alt).
    virtual void SelectOnly(const ItemRef& item, ZAF::KeyModifiers mods);
    void SelectOnly(const SequenceRef& sequence, const ItemRef& item);
    void SelectLabelGroup(const Utf16String& label);
    // A clip with its links (else its group), or alone with Alt (not Ctrl), or a transition.
    virtual void AddItemToCurrentClipSelection(const ItemRef& item, ZAF::KeyModifiers mods, bool redraw);
    void AddItemToCurrentClipSelection(const ItemRef& item) { AddItemToCurrentClipSelection(item, 0, true); }
    virtual void RemoveItemFromCurrentClipSelection(const ItemRef& item, ZAF::KeyModifiers mods);
    // The items of one track in [start, end) added to target (gaps left out; nothing on a locked
    // track).
    void SelectSingleTrackItems(const TrackRef& track, TickTime start, TickTime end, bool alt, const SelectionRef& target);
    void SelectItemsInRange(TickTime start, TickTime end, bool alt);
    void DeselectItemsOnLockedTracks();
    void SelectionChanged() { NotifySelectionChanged(); }
    // The announcement: the sequence's selection message, the header buttons, the item message.
    virtual void NotifySelectionChanged();
    void SetAllowSectionSelection(bool allow) { mAllowSectionSelection = allow; }
    void SetContextMenuActive(bool active) { mContextMenuActive = active; }

    // ---- clicks (points in the coordinates of the row's content view)
    // What a press selects: gap receives the gap under the point (it is selected on release),
    // changed whether the selection changed, handled whether a pop-up took the click.
    virtual void SelectAtPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, bool singleItem, TrackContentView* view,
                               std::uint32_t tool, ItemRef& gap, bool& changed, bool& handled);
    // The release over a gap: selects it, or with toggle clears the selection when it is selected
    // already or is the trailing gap.
    virtual void SelectEmptyItem(const ItemRef& gap, bool toggle);
    // The selection at the start of an edge drag.
    void SelectClipAtEdge(const ItemRef& item, ZAF::KeyModifiers mods, bool& changed);
    // The item under the point and its kind; gaps count, transitions first.
    virtual bool HitTestTrackItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, ItemRef& item,
                                  std::int32_t& kind);
    // The point lies on a clip body of an unlocked editable row; upperHalf of the row.
    bool IsOverClipBody(const ZAF::Point& p, TrackContentView* view, bool& upperHalf);
    // The track-select tools (200 to 203).
    void SelectTrackItemsFromPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, std::uint32_t tool);
    bool SelectKeyframeRowItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, std::uint32_t tool,
                               bool& handled);
    bool SelectRubberBandKeyframe(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item,
                                  std::uint32_t tool, bool& handled);

    // ---- the rubber band (points in track-area coordinates; code 1103 belongs to keyframes)
    virtual bool BeginMarquee(const ZAF::Point& p, ZAF::KeyModifiers mods, std::int32_t code);
    virtual void UpdateMarquee(const ZAF::Point& p, ZAF::KeyModifiers mods, std::int32_t code);
    virtual void EndMarquee(const ZAF::Point& p, ZAF::KeyModifiers mods, std::int32_t code);
    bool IsMarqueeActive() const noexcept { return mMarqueeActive; }
    // The tracks whose rows of the video stack lie between two area y values.
    void GetTracksBetween(std::int32_t y1, std::int32_t y2, std::vector<TrackRef>& tracks) const;
    // The video and audio track indices that an area y span covers ([first, last]; -1 when none).
    void GetTrackSpans(std::int32_t y1, std::int32_t y2, std::int32_t& videoFirst, std::int32_t& videoLast,
                       std::int32_t& audioFirst, std::int32_t& audioLast) const;
    void RedrawItems(const TK::TrackItemList& items);

    // ---- for the track area and tests
    bool IsContextMenuActive() const noexcept { return mContextMenuActive; }
    bool GetAllowSectionSelection() const noexcept { return mAllowSectionSelection; }
    // How many times the selection was announced.
    int GetAnnouncementCount() const noexcept { return mAnnouncements; }
    // Step 5 of the announcement alone: which item the info panels show.
    void AnnounceSelectedItems();

protected:
    void CollectMarqueeItems(const ZAF::Point& p, bool alt);
    void DropUncoveredItems();
    void MergeMarqueeItems();
    void UpdateTouchedItems();

private:
    SequenceRef Sequence() const;
    void FollowWorkflowStep();
    TickTime TimeAtContentX(std::int32_t x) const;
    TickTime TimeAtAreaX(std::int32_t x) const;
    bool IsTrackLocked(const TK::MediaType& mediaType, std::int32_t trackIndex) const;
    bool IsSameGap(const ItemRef& a, const ItemRef& b) const;
    void RedrawItem(const ItemRef& item);
    void ForgetSelectedGap();
    // The links (else the group) of a clip; empty when it has neither.
    SelectionRef LinkedSet(const ItemRef& item) const;
    // Adds a clip's set to target, or its unlocked members when one lies on a locked track.
    void AddExpanded(const ItemRef& item, const SelectionRef& target, bool redrawWhole, bool redrawSingles,
                     const char* function);
    bool SelectionContains(const ItemRef& item) const;
    bool IsTrackSelectTool(std::uint32_t tool) const { return tool >= 200 && tool <= 203; }

    TrackViewArea* mOwner;
    EditorController* mController;
    SelectionRef mSelection;
    GroupRef mSelectionGroup;
    ItemRef mSelectedEmptyItem;
    bool mMarqueeActive = false;
    ZAF::Point mMarqueeStart{0, 0};
    ZAF::KeyModifiers mMarqueeModifiers;
    TickTime mMarqueeStartTime{0};
    SelectionRef mMarqueeStartSet;
    SelectionRef mMarqueeCoveredSet;
    SelectionRef mMarqueeTouchedSet;
    SelectionRef mMarqueePreviousSet;
    bool mContextMenuActive = false;
    bool mAllowSectionSelection = false;
    int mAnnouncements = 0;
};

}  // namespace Vantrel
