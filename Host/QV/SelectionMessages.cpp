/*
 * Broadcasts selection changes to the activation station and decides whether a sequence's
 * selection amounts to one clip. That decision filters the selected items, picks one to name the
 * set, and then tests every item against that clip's links.
 */
#include "QV/SelectionMessages.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"

namespace QV {

using qorcore::classref::InterfaceRef;

namespace Info {

void MultipleItemsSelected(const InterfaceRef<TK::ITrackItemSelection>& selection, bool audioFrames) {
    MultipleItemsSelectedMessage message;
    message.selection = selection;
    message.audioFrames = audioFrames;
    qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(kStation_TrackItemActivation), message);
}

void NothingSelected(bool audioFrames) {
    NothingSelectedMessage message;
    message.audioFrames = audioFrames;
    qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(kStation_TrackItemActivation), message);
}

}  // namespace Info

namespace SequenceUtils {

bool IsSingleClipSelection(const InterfaceRef<TK::ISequence>& sequence, InterfaceRef<TK::ITrackItem>& clip,
                           InterfaceRef<TK::ITrackItemSelection>& linkGroup, bool ignoreTransitions) {
    // Both outputs are cleared before the first exit and set only on success, so a false answer
    // leaves them empty.
    clip.Reset();
    linkGroup.Reset();
    if (!sequence) return false;
    const InterfaceRef<TK::ITrackItemGroup> selected(sequence->GetSelection());
    if (!selected) return false;
    TK::TrackItemList items;
    for (const auto& item : selected->GetItems()) {
        if (ignoreTransitions && item->GetType() == TK::kTrackItemType_Transition) continue;
        items.push_back(item);
    }
    // A selection of transitions alone also ends here when transitions are ignored.
    if (items.empty()) return false;
    for (const auto& item : items)
        if (item->GetType() != TK::kTrackItemType_Clip) return false;
    // The clip the set is named by: the first video item, else the first item.
    InterfaceRef<TK::ITrackItem> named = items.front();
    for (const auto& item : items) {
        if (item->GetMediaType() == TK::kMediaType_Video) {
            named = item;
            break;
        }
    }
    const InterfaceRef<TK::IClipTrackItem> clipItem(named);
    if (items.size() == 1) {
        clip = named;
        if (clipItem && clipItem->HasLinks()) linkGroup = sequence->GetLinkedItems(named, true);
        return true;
    }
    // Several items can count as one clip only through links, so an unlinked naming clip settles
    // the answer.
    if (!clipItem || !clipItem->HasLinks()) return false;
    const InterfaceRef<TK::ITrackItemSelection> links = sequence->GetLinkedItems(named, true);
    const InterfaceRef<TK::ITrackItemGroup> linkView(links);
    if (!linkView) return false;
    // The test runs one way: every selected item must be in the link set, but the set may hold
    // more. A video clip with two linked audio clips still qualifies when only one of them is
    // selected with it.
    for (const auto& item : items)
        if (!linkView->Contains(item)) return false;
    clip = named;
    linkGroup = links;
    return true;
}

}  // namespace SequenceUtils

}  // namespace QV
