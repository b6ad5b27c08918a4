/*
 * Holds a set of track items in two containers that must change together: mItems keeps the items
 * in the order they were added, and mMembers keeps their identities for quick duplicate and
 * membership tests. The group and selection operations all come down to AddItem and RemoveItem,
 * which keep the two in step. The queries walk mItems and ask each item for its current type,
 * track and times, so nothing about an item is cached here.
 */
#include "TK/TrackItemSelection.h"
#include <algorithm>
#include "TK/ClipTrackItem.h"
#include "TK/MasterClip.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<TrackItemSelection> TrackItemSelection::Create() {
    return InterfaceRef<TrackItemSelection>(new TrackItemSelection());
}

InterfaceRef<ITrackItemSelection> TrackItemSelectionFactory::CreateSelection() {
    return InterfaceRef<ITrackItemSelection>(TrackItemSelection::Create());
}

bool TrackItemSelection::AddItem(const InterfaceRef<ITrackItem>& item) {
    if (!item) return false;
    // The identity set decides: adding A, B, A leaves A, B and returns false for the last.
    // Comparing identities lets the same object be recognised through whichever interface
    // reference it arrives.
    if (!mMembers.insert(item.Identity()).second) return false;
    mItems.push_back(item);
    return true;
}

bool TrackItemSelection::RemoveItem(const InterfaceRef<ITrackItem>& item) {
    if (!item || mMembers.erase(item.Identity()) == 0) return false;
    auto it = std::find(mItems.begin(), mItems.end(), item);
    if (it != mItems.end()) mItems.erase(it);
    return true;
}

void TrackItemSelection::AddGroup(const InterfaceRef<ITrackItemGroup>& group) {
    if (!group) return;
    for (auto& item : group->GetItems()) AddItem(item);
}

void TrackItemSelection::RemoveGroup(const InterfaceRef<ITrackItemGroup>& group) {
    if (!group) return;
    // GetItems returns its list by value, so the loop walks a copy and a selection can even be
    // removed from itself.
    for (auto& item : group->GetItems()) RemoveItem(item);
}

void TrackItemSelection::AddSelection(const InterfaceRef<ITrackItemSelection>& other) {
    AddGroup(InterfaceRef<ITrackItemGroup>(other));
}

void TrackItemSelection::RemoveSelection(const InterfaceRef<ITrackItemSelection>& other) {
    RemoveGroup(InterfaceRef<ITrackItemGroup>(other));
}

void TrackItemSelection::Clear() {
    mItems.clear();
    mMembers.clear();
}

InterfaceRef<ITrackItemSelection> TrackItemSelection::Clone() const {
    auto copy = Create();
    // Both containers are copied, so the clone can be changed on its own, but the items in it are
    // the same objects.
    copy->mItems = mItems;
    copy->mMembers = mMembers;
    return InterfaceRef<ITrackItemSelection>(copy);
}

TrackItemList TrackItemSelection::GetItemsOfMediaType(const MediaType& type) const {
    TrackItemList result;
    // kMediaType_Any takes in every item here; GetItemsOnTrack, HasMediaType and GetTrackExtent
    // give it no such special treatment.
    for (auto& item : mItems)
        if (type == kMediaType_Any || item->GetMediaType() == type) result.push_back(item);
    return result;
}

TrackItemList TrackItemSelection::GetItemsOfType(TrackItemType type) const {
    TrackItemList result;
    for (auto& item : mItems)
        if (item->GetType() == type) result.push_back(item);
    return result;
}

TrackItemList TrackItemSelection::GetItemsOnTrack(const MediaType& type, std::int32_t trackIndex) const {
    TrackItemList result;
    for (auto& item : mItems)
        if (item->GetMediaType() == type && item->GetTrackIndex() == trackIndex) result.push_back(item);
    return result;
}

bool TrackItemSelection::Contains(const InterfaceRef<ITrackItem>& item) const {
    return item && mMembers.count(item.Identity()) != 0;
}

bool TrackItemSelection::HasMediaType(const MediaType& type) const {
    for (auto& item : mItems)
        if (item->GetMediaType() == type) return true;
    return false;
}

TickTime TrackItemSelection::GetStart() const {
    // An empty selection has no start, and this keeps the kTime_Max seed below from being returned
    // as one.
    if (mItems.empty()) return qormediatypes::kTime_Invalid;
    TickTime t = qormediatypes::kTime_Max;
    for (auto& item : mItems) t = std::min(t, item->GetStart());
    return t;
}

TickTime TrackItemSelection::GetEnd() const {
    if (mItems.empty()) return qormediatypes::kTime_Invalid;
    TickTime t = qormediatypes::kTime_Min;
    for (auto& item : mItems) t = std::max(t, item->GetEnd());
    return t;
}

bool TrackItemSelection::GetTrackExtent(const MediaType& type, std::int32_t& lowest, std::int32_t& highest) const {
    bool any = false;
    for (auto& item : mItems) {
        if (item->GetMediaType() != type) continue;
        const std::int32_t i = item->GetTrackIndex();
        // The first match sets both bounds, so the caller's values need no preparation: tracks 2,
        // 0 and 3 give 0 and 3. Without a match they are left untouched and the result is false.
        if (!any) {
            lowest = highest = i;
            any = true;
        } else {
            lowest = std::min(lowest, i);
            highest = std::max(highest, i);
        }
    }
    return any;
}

InterfaceRef<ITrackItemSelection> TrackItemSelectionFactory::CreateSelection(const InterfaceRef<IMasterClip>& master,
                                                                            const MediaType& type) {
    InterfaceRef<ITrackItemSelection> selection = CreateSelection();
    const InterfaceRef<MasterClip> masterClip(dynamic_cast<MasterClip*>(master.Get()));
    // A null master, one that is not a MasterClip or one without this media gives an empty
    // selection, not a null one.
    if (!masterClip || !masterClip->HasMediaType(type)) return selection;
    const TickTime in = masterClip->GetMediaStart(), length = masterClip->GetDuration(type);
    if (length <= TickTime(0)) return selection;
    // The clip starts at zero whatever the media's own start: media from 100 with duration 50
    // gives the timing 0, 50, 100, 150.
    selection->AddItem(InterfaceRef<ITrackItem>(ClipTrackItem::Create(masterClip, type, ClipTiming{TickTime(0), length, in, in + length})));
    return selection;
}

}  // namespace TK
