#include "SelectionEditor.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TK/ITrackItemGroup.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"

namespace Vantrel {

bool SelectionEditor::HasTimedSelection() const {
    qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(mSelection);
    return group && group->GetItemCount() > 0;
}

void SelectionEditor::ClearAllSelections() {
    if (mSelection) mSelection->Clear();
    mSelectedEmptyItem.Reset();
}

void SelectionEditor::SelectOnly(const SequenceRef& /*sequence*/, const ItemRef& item) {
    if (!mSelection) return;
    mSelection->Clear();
    if (item) mSelection->AddItem(item);
    mSelectedEmptyItem.Reset();
    NotifySelectionChanged();
}

void SelectionEditor::AddItemToCurrentClipSelection(const ItemRef& item) {
    if (mSelection && item) mSelection->AddItem(item);
}

void SelectionEditor::SelectEmptyItem(const ItemRef& gap, bool /*toggle*/) {
    if (mSelection) mSelection->Clear();
    mSelectedEmptyItem = gap;
}

namespace {

// The item of the row's clip track under the point (gaps included); empty off a clip track or
// before zero.
qorcore::classref::InterfaceRef<TK::ITrackItem> ItemAtPoint(const ZAF::Point& p, TrackContentView* view) {
    if (view == nullptr || view->GetTrackView() == nullptr || view->GetTrackView()->UsesKeyframeDisplay()) return {};
    const qorcore::classref::InterfaceRef<TK::IClipTrack> clipTrack(view->GetTrackView()->GetTrack());
    const TrackTypeViewArea* stack = view->GetTrackView()->GetTrackTypeViewArea();
    if (!clipTrack || stack == nullptr) return {};
    const qormediatypes::TickTime t = stack->GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(p.x, stack->GetTimePerPixel());
    if (t < qormediatypes::kTime_Zero) return {};
    return clipTrack->GetItemAt(t);
}

}  // namespace

bool SelectionEditor::HitTestTrackItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, ItemRef& item,
                                       std::int32_t& kind) {
    item.Reset();
    kind = 0;
    if (view == nullptr) return false;
    bool edgeFlag = false;
    if (view->HitTestTransition(p, mods, item, edgeFlag)) {
        kind = TK::kTrackItemType_Transition;
        return true;
    }
    item = ItemAtPoint(p, view);
    if (!item) return false;
    kind = item->GetType();
    return true;
}

void SelectionEditor::SelectAtPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, bool, TrackContentView* view, std::uint32_t,
                                    ItemRef& gap, bool& changed, bool& handled) {
    gap.Reset();
    changed = false;
    handled = false;
    if (!mSelection) return;
    const ItemRef item = ItemAtPoint(p, view);
    if (!item) return;
    if (item->GetType() == TK::kTrackItemType_Empty) {
        gap = item;
        return;
    }
    if (item->GetType() != TK::kTrackItemType_Clip) return;
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(mSelection);
    bool selected = false;
    for (const auto& s : group->GetItems())
        if (qorcore::classref::IsSameObject(s, item)) selected = true;
    if (selected) return;
    mSelection->Clear();
    mSelection->AddItem(item);
    const SequenceRef sequence = view->GetTrackView()->GetSequence();
    if (sequence && (mods & ZAF::kModifierAlt) == 0) mSelection->AddSelection(sequence->GetLinkedItems(item, false));
    mSelectedEmptyItem.Reset();
    changed = true;
}

void SelectionEditor::SelectClipAtEdge(const ItemRef& item, ZAF::KeyModifiers mods, bool& changed) {
    changed = false;
    if (!item || item->GetType() == TK::kTrackItemType_Empty || !mSelection) return;
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(mSelection);
    bool selected = false;
    for (const auto& s : group->GetItems())
        if (qorcore::classref::IsSameObject(s, item)) selected = true;
    const bool shift = (mods & ZAF::kModifierShift) != 0;
    const bool altOnly = (mods & ZAF::kModifierAlt) != 0 && (mods & ZAF::kModifierControl) == 0;
    if (!shift) {
        if (selected && !altOnly) return;
        mSelection->Clear();
        mSelection->AddItem(item);
    } else {
        mSelectedEmptyItem.Reset();
        if (selected) {
            mSelection->RemoveItem(item);
        } else {
            mSelection->AddItem(item);
        }
    }
    changed = true;
    NotifySelectionChanged();
}

bool SelectionEditor::IsOverClipBody(const ZAF::Point& p, TrackContentView* view, bool& upperHalf) {
    upperHalf = false;
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    ItemRef transition;
    bool edgeFlag = false;
    if (view->HitTestTransition(p, 0, transition, edgeFlag)) return false;
    const ItemRef item = ItemAtPoint(p, view);
    if (!item || item->GetType() != TK::kTrackItemType_Clip) return false;
    const qorcore::classref::InterfaceRef<TK::ITrack> track = view->GetTrackView()->GetTrack();
    if (track && track->IsLocked()) return false;
    upperHalf = p.y < view->GetSize().height / 2;
    return true;
}

bool SelectionEditor::IsSingleClipSelection() const {
    qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(mSelection);
    if (!group || group->GetItemCount() != 1) return false;
    const auto items = group->GetItems();
    return !items.empty() && items.front() && items.front()->GetType() == TK::kTrackItemType_Clip;
}

bool SelectionEditor::BeginMarquee(const ZAF::Point&, ZAF::KeyModifiers, std::int32_t) { return false; }
void SelectionEditor::UpdateMarquee(const ZAF::Point&, std::int32_t, std::int32_t) {}
void SelectionEditor::EndMarquee(const ZAF::Point&, std::int32_t, std::int32_t) {}

}  // namespace Vantrel
