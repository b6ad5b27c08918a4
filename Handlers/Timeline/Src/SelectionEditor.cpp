#include "SelectionEditor.h"
#include "TK/ITrackItemGroup.h"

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

bool SelectionEditor::HitTestTrackItem(const ZAF::Point&, ZAF::KeyModifiers, TrackContentView*, ItemRef& item, std::int32_t& kind) {
    item.Reset();
    kind = 0;
    return false;
}

void SelectionEditor::SelectAtPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, bool, TrackContentView* view, std::uint32_t tool,
                                    ItemRef& gap, bool& changed, bool& handled) {
    gap.Reset();
    changed = false;
    handled = false;
    if (view == nullptr) return;
    if (SelectKeyframeRowItem(p, mods, view, tool, handled)) return;
    const ItemRef clip = ClipAtPoint(view, p);
    if (clip) SelectRubberBandKeyframe(p, mods, view, clip, tool, handled);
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
