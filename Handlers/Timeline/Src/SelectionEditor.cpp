/*
 * Keeps the timeline's selection of clips and transitions, plus one separately held gap, and
 * changes it for clicks, commands, messages and marquee drags. A change usually clears or extends
 * the selection object in place, asks for a redraw of the affected items and then announces the
 * result. Clips are normally added together with their linked or grouped partners, with locked
 * tracks left out. A marquee runs as begin, updates and end, and keeps four helper sets between
 * those calls. Keyframe selection comes from the base class and is cleared along with the clip
 * selection.
 */
#include "SelectionEditor.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "QV/ClipKinds.h"
#include "QV/SelectionMessages.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/INotification.h"
#include "TK/IProperties.h"
#include "TK/TrackItemSelection.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/Application.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Contract.h"
#include "qorcore/utility/Localizer.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Zero;

namespace {

constexpr ZAF::KeyModifiers kShift = ZAF::kModifierShift;
constexpr ZAF::KeyModifiers kCtrl = ZAF::kModifierControl;
constexpr ZAF::KeyModifiers kAlt = ZAF::kModifierAlt;

// Alt held without Ctrl: an item goes in or out alone.
bool AltAlone(ZAF::KeyModifiers mods) { return (mods & (kAlt | kCtrl)) == kAlt; }

// Gives the group view of a selection object, through which its items are read. An empty selection
// reference gives an empty group, which the helpers below treat as holding no items.
InterfaceRef<TK::ITrackItemGroup> GroupOf(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    return InterfaceRef<TK::ITrackItemGroup>(selection);
}

// Returns the list by value, so a caller can remove items from the selection while it walks the
// result.
TK::TrackItemList ItemsOf(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemGroup> group = GroupOf(selection);
    return group ? group->GetItems() : TK::TrackItemList{};
}

bool Holds(const InterfaceRef<TK::ITrackItemSelection>& selection, const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::ITrackItemGroup> group = GroupOf(selection);
    return group && group->Contains(item);
}

}  // namespace

bool IsSelectionTool(std::uint32_t tool) { return tool == 100 || tool == 1100; }

SelectionEditor::SelectionEditor(TrackViewArea* owner, EditorController* controller)
    : mOwner(owner), mController(controller), mMarqueeModifiers(qorui::utility::GetCurrentModKeys()) {
    ClearKeyframeSelection();
    // The destructor removes this registration with the same station name; the two must stay
    // paired, or messages would reach a destroyed object.
    qorcore::messaging::AddListener(qorcore::utility::ImmutableString(QV::kStation_TestAutomation), this);
}

SelectionEditor::~SelectionEditor() {
    qorcore::messaging::RemoveListener(qorcore::utility::ImmutableString(QV::kStation_TestAutomation), this);
    mMarqueeStartSet.Reset();
    mMarqueeCoveredSet.Reset();
    mMarqueeTouchedSet.Reset();
    mMarqueePreviousSet.Reset();
    mSelectedEmptyItem.Reset();
    mSelectionGroup.Reset();
    mSelection.Reset();
}

// An automated request is ignored unless the application accepts it and the item is a clip.
// Without the add flag it replaces the selection. It announces the items directly and does not go
// through NotifySelectionChanged, so the sequence's selection-changed message is not broadcast
// here.
void SelectionEditor::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (const auto* m = qorcore::messaging::MessageCast<QV::SelectItemInTimeline>(message)) {
        if (!ZAF::WULApplication::Instance().AcceptsAutomatedSelection()) return;
        if (!m->item || m->item->GetType() != TK::kTrackItemType_Clip) return;
        if (!m->add) ClearSelection();
        AddItemToCurrentClipSelection(m->item, qorui::utility::GetCurrentModKeys(), true);
        AnnounceSelectedItems();
        return;
    }
    // Keyframe selections follow their parameters' changes (an undo that removes keyframes).
    ControlPointEditor::ReceiveMessage(message);
}

// ---- small helpers

SelectionEditor::SequenceRef SelectionEditor::Sequence() const {
    return mOwner != nullptr ? (*mOwner->GetVideoTrackTypeViewArea()).GetSequence() : SequenceRef{};
}

// Takes an x of the content view, where 0 is the view's start time. The result can lie before
// zero, so callers test or clamp it themselves.
SelectionEditor::TickTime SelectionEditor::TimeAtContentX(std::int32_t x) const {
    const TrackTypeViewArea& stack = *mOwner->GetVideoTrackTypeViewArea();
    return stack.GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(x, stack.GetTimePerPixel());
}

// Takes an x of the whole track area, so the stack's left edge is subtracted first: with the stack
// at 200, x = 250 is pixel 50 of the stack. Times before zero are raised to zero, which lets a
// marquee be dragged past the start.
SelectionEditor::TickTime SelectionEditor::TimeAtAreaX(std::int32_t x) const {
    const TrackTypeViewArea& stack = *mOwner->GetVideoTrackTypeViewArea();
    const TickTime t = stack.PixelToTime(x - stack.GetBoundsInTrackViewArea().left);
    return t < kTime_Zero ? kTime_Zero : t;
}

bool SelectionEditor::IsTrackLocked(const TK::MediaType& mediaType, std::int32_t trackIndex) const {
    const SequenceRef sequence = Sequence();
    if (!sequence) return false;
    const TrackRef track = sequence->GetTrack(mediaType, trackIndex);
    return track && track->IsLocked();
}

// Compares gaps by position rather than by object, so a second item object for the same stretch of
// the same track counts as the same gap. Two empty references do not match.
bool SelectionEditor::IsSameGap(const ItemRef& a, const ItemRef& b) const {
    return a && b && a->GetStart() == b->GetStart() && a->GetEnd() == b->GetEnd() &&
           a->GetTrackIndex() == b->GetTrackIndex() && a->GetMediaType() == b->GetMediaType();
}

void SelectionEditor::RedrawItem(const ItemRef& item) {
    if (mOwner != nullptr && item) mOwner->RedrawTrackItem(item->GetMediaType(), item->GetTrackIndex(), item);
}

void SelectionEditor::RedrawItems(const TK::TrackItemList& items) {
    for (const ItemRef& item : items) RedrawItem(item);
}

void SelectionEditor::ForgetSelectedGap() {
    if (!mSelectedEmptyItem) return;
    // The member is emptied before the redraw is requested, so IsItemSelected already answers
    // false for the gap. The local reference keeps the item at hand for the request.
    const ItemRef gap = mSelectedEmptyItem;
    mSelectedEmptyItem.Reset();
    RedrawItem(gap);
}

bool SelectionEditor::SelectionContains(const ItemRef& item) const { return mSelectionGroup && mSelectionGroup->Contains(item); }

// Links take precedence over grouping: a clip that has both is expanded to its linked items. An
// empty result means the item stands alone, is no clip item, or there is no sequence.
SelectionEditor::SelectionRef SelectionEditor::LinkedSet(const ItemRef& item) const {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    const SequenceRef sequence = Sequence();
    if (!clip || !sequence) return {};
    if (clip->HasLinks()) return sequence->GetLinkedItems(item, true);
    if (clip->IsGrouped()) return sequence->GetGroupItems(item);
    return {};
}

// Adds a clip with its linked or grouped partners. A set with no member on a locked track is added
// as a whole; otherwise the members are added one by one, without the locked ones and those
// already held. For a video clip linked to audio on a locked track, just the video clip goes in.
// An item without partners is added with no lock test, so callers have to check its track where
// that matters. The two redraw flags cover the whole-set path and the one-by-one path separately.
void SelectionEditor::AddExpanded(const ItemRef& item, const SelectionRef& target, bool redrawWhole, bool redrawSingles,
                                  const char* function) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) qorcore::utility::ContractFailed("clipTrackItem != NULL", __FILE__, function, __LINE__);
    const SelectionRef set = LinkedSet(item);
    const TK::TrackItemList members = ItemsOf(set);
    if (members.empty()) {
        target->AddItem(item);
        if (redrawWhole) RedrawItem(item);
        return;
    }
    bool anyLocked = false;
    for (const ItemRef& member : members) anyLocked = anyLocked || IsTrackLocked(member->GetMediaType(), member->GetTrackIndex());
    if (!anyLocked) {
        target->AddSelection(set);
        if (redrawWhole) RedrawItems(members);
        return;
    }
    for (const ItemRef& member : members) {
        if (IsTrackLocked(member->GetMediaType(), member->GetTrackIndex()) || Holds(target, member)) continue;
        target->AddItem(member);
        if (redrawSingles) RedrawItem(member);
    }
}

// ---- queries

bool SelectionEditor::HasTimedSelection() const {
    if (!mSelection) return false;
    const GroupRef group = GroupOf(mSelection);
    if (!group) throw NullInterfaceException();
    return group->GetItemCount() > 0 && group->GetEnd() - group->GetStart() > kTime_Zero;
}

bool SelectionEditor::IsSingleClipSelection(ItemRef& item, SelectionRef& linkGroup, bool ignoreTransitions) const {
    item.Reset();
    linkGroup.Reset();
    const SequenceRef sequence = Sequence();
    if (mOwner == nullptr || !sequence) return false;
    return QV::SequenceUtils::IsSingleClipSelection(sequence, item, linkGroup, ignoreTransitions);
}

bool SelectionEditor::IsSingleClipSelection() const {
    ItemRef item;
    SelectionRef links;
    return IsSingleClipSelection(item, links, false);
}

// Gaps are not members of the selection object, so an empty item is compared with the separately
// held gap instead.
bool SelectionEditor::IsItemSelected(const ItemRef& item) const {
    if (!item) return false;
    if (item->GetType() == TK::kTrackItemType_Empty) return IsSameGap(item, mSelectedEmptyItem);
    return mSelectionGroup && mSelectionGroup->GetItemCount() > 0 && mSelectionGroup->Contains(item);
}

// Answers true with no selection object and with an empty one, because no item contradicts it.
// Callers that need at least one transition must test for that too.
bool SelectionEditor::IsTransitionOnlySelection() const {
    if (!mSelection) return true;
    const GroupRef group = GroupOf(mSelection);
    if (!group) throw NullInterfaceException();
    for (const ItemRef& item : group->GetItems())
        if (item->GetType() != TK::kTrackItemType_Transition) return false;
    return true;
}

// In this model any clip can be an angle of a multicam group (QV/Multicam.h): the selection
// qualifies when it holds clips only.
bool SelectionEditor::IsMulticamSelection() const {
    // Without a selection object the answer is false, but an existing empty selection passes the
    // loop and gives true.
    if (!mSelection) return false;
    const GroupRef group = GroupOf(mSelection);
    if (!group) throw NullInterfaceException();
    for (const ItemRef& item : group->GetItems())
        if (item->GetType() != TK::kTrackItemType_Clip) return false;
    return true;
}

bool SelectionEditor::HasSelectedClipOfMediaType(const TK::MediaType& mediaType) const {
    if (!mSelectionGroup) return false;
    for (const ItemRef& item : mSelectionGroup->GetItemsOfType(TK::kTrackItemType_Clip))
        if (item->GetMediaType() == mediaType) return true;
    return false;
}

// ---- changes

void SelectionEditor::SetSelection(SelectionRef selection) {
    mSelection = std::move(selection);
    // The group is taken from the member, as the parameter has just been moved from. Both members
    // must refer to the same object, because changes go through mSelection while most queries read
    // mSelectionGroup.
    mSelectionGroup = GroupOf(mSelection);
    NotifySelectionChanged();
}

// Empties keyframes, items and gap without announcing anything, so that a caller can build a new
// selection first and announce once. DeselectAll is the variant that announces.
void SelectionEditor::ClearSelection() {
    RefreshSelectedKeyframes(false);
    ClearKeyframeSelection();
    if (mSelection) {
        if (!mSelectionGroup) throw NullInterfaceException();
        // The items are copied out before the clear, since afterwards the selection could no
        // longer tell which ones need a redraw.
        const TK::TrackItemList items = mSelectionGroup->GetItems();
        mSelection->Clear();
        RedrawItems(items);
        if (!items.empty() && mOwner != nullptr) (*mOwner->GetVideoTrackTypeViewArea()).Invalidate();
    }
    ForgetSelectedGap();
}

void SelectionEditor::DeselectAll() {
    ClearSelection();
    NotifySelectionChanged();
}

// Drops the same three kinds of selection as ClearSelection, but requests no redraw and announces
// nothing.
void SelectionEditor::ClearAllSelections() {
    if (mSelection) mSelection->Clear();
    mSelectedEmptyItem.Reset();
    ClearKeyframeSelection();
}

void SelectionEditor::EmptySelection() {
    if (mSelection) mSelection->Clear();
}

void SelectionEditor::SelectAll() {
    ClearSelection();
    const SequenceRef sequence = Sequence();
    if (!sequence) throw NullInterfaceException();
    for (const TK::MediaType* type : {&TK::kMediaType_Video, &TK::kMediaType_Audio}) {
        const InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(*type);
        if (!group) throw NullInterfaceException();
        // Goes through the per-track helper with alt off, so linked partners come along and locked
        // tracks are skipped. That helper requests no redraw, which is why the whole area is
        // invalidated and refreshed after the loops.
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i)
            SelectSingleTrackItems(group->GetTrack(i), kTime_Zero, kTime_Max, false, mSelection);
    }
    (*mOwner->GetVideoTrackTypeViewArea()).Invalidate();
    mOwner->SetRefreshState(TrackViewArea::kRefreshFull);
    NotifySelectionChanged();
}

// A gap or an empty item just clears the selection. The announcement is made in either case, so
// listeners also learn of the clearing.
void SelectionEditor::SelectOnly(const ItemRef& item, ZAF::KeyModifiers mods) {
    ClearSelection();
    if (item && mSelection &&
        (item->GetType() == TK::kTrackItemType_Clip || item->GetType() == TK::kTrackItemType_Transition))
        AddItemToCurrentClipSelection(item, mods, true);
    NotifySelectionChanged();
}

// The sequence argument is ignored; the modifiers are 0, so linked clips are selected with the
// item.
void SelectionEditor::SelectOnly(const SequenceRef& /*sequence*/, const ItemRef& item) { SelectOnly(item, 0); }

void SelectionEditor::SelectLabelGroup(const Utf16String& label) {
    ClearSelection();
    const SequenceRef sequence = Sequence();
    if (!sequence || !mSelection) throw NullInterfaceException();
    for (const TK::MediaType* type : {&TK::kMediaType_Video, &TK::kMediaType_Audio}) {
        const InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(*type);
        if (!group) throw NullInterfaceException();
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            const TrackRef track = group->GetTrack(i);
            const InterfaceRef<TK::IClipTrack> clipTrack(track);
            if (!track || track->IsLocked() || !clipTrack) continue;
            // The label belongs to the master clip, reached from the track item through its child
            // clip. When a link in that chain is missing, as for an item that is no clip, the item
            // is passed over. Matches are added on their own, without linked partners, and redrawn
            // together at the end.
            for (const ItemRef& item : clipTrack->GetItems(kTime_Zero, kTime_Max, false, true)) {
                if (item->GetType() == TK::kTrackItemType_Empty) continue;
                const InterfaceRef<TK::IClipTrackItem> clipItem(item);
                const auto child = clipItem ? clipItem->GetChildClip() : InterfaceRef<TK::IChildClip>{};
                const auto master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>{};
                const InterfaceRef<TK::IProperties> properties(master);
                if (!properties) continue;
                TK::SerializeableValue<std::string> value;
                const std::string text = properties->GetValue("kel.clip.label.name", value) ? value.GetValue() : std::string();
                if (qorcore::utility::Utf8ToUtf16(text) == label) mSelection->AddItem(item);
            }
        }
    }
    RedrawItems(ItemsOf(mSelection));
    NotifySelectionChanged();
}

void SelectionEditor::AddItemToCurrentClipSelection(const ItemRef& item, ZAF::KeyModifiers mods, bool redraw) {
    if (!item || !mSelection) return;
    // A transition goes in alone even without Alt, since it has no linked set and AddExpanded
    // demands a clip item.
    if (AltAlone(mods) || item->GetType() == TK::kTrackItemType_Transition) {
        mSelection->AddItem(item);
        if (redraw) RedrawItem(item);
        return;
    }
    AddExpanded(item, mSelection, redraw, true, "Vantrel::SelectionEditor::AddItemToCurrentClipSelection");
}

// Mirrors the adding method, with one difference: the linked or grouped set is removed as a whole,
// with no regard to locked tracks.
void SelectionEditor::RemoveItemFromCurrentClipSelection(const ItemRef& item, ZAF::KeyModifiers mods) {
    if (!item || !mSelection) return;
    if (AltAlone(mods) || item->GetType() == TK::kTrackItemType_Transition) {
        mSelection->RemoveItem(item);
        RedrawItem(item);
        return;
    }
    if (!InterfaceRef<TK::IClipTrackItem>(item))
        qorcore::utility::ContractFailed("clipTrackItem != NULL", __FILE__,
                                         "Vantrel::SelectionEditor::RemoveItemFromCurrentClipSelection", __LINE__);
    const SelectionRef set = LinkedSet(item);
    const TK::TrackItemList members = ItemsOf(set);
    if (members.empty()) {
        mSelection->RemoveItem(item);
        RedrawItem(item);
        return;
    }
    mSelection->RemoveSelection(set);
    RedrawItems(members);
}

// Adds one track's items in a time range to the given target, which can be the live selection or a
// marquee's set. That is why nothing is redrawn or announced here; the caller does both. A locked
// track or one that is no clip track adds nothing, and gaps are skipped.
void SelectionEditor::SelectSingleTrackItems(const TrackRef& track, TickTime start, TickTime end, bool alt,
                                             const SelectionRef& target) {
    const InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!track || !clipTrack || !target || track->IsLocked()) return;
    for (const ItemRef& item : clipTrack->GetItems(start, end, false, true)) {
        if (item->GetType() == TK::kTrackItemType_Empty) continue;
        if (alt || item->GetType() == TK::kTrackItemType_Transition) {
            target->AddItem(item);
            continue;
        }
        AddExpanded(item, target, false, false, "Vantrel::SelectionEditor::SelectSingleTrackItems");
    }
}

void SelectionEditor::SelectItemsInRange(TickTime start, TickTime end, bool alt) {
    const SequenceRef sequence = Sequence();
    if (!sequence) throw NullInterfaceException();
    for (const TK::MediaType* type : {&TK::kMediaType_Video, &TK::kMediaType_Audio}) {
        const InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(*type);
        if (!group) throw NullInterfaceException();
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i)
            SelectSingleTrackItems(group->GetTrack(i), start, end, alt, mSelection);
    }
}

// Called with nothing timed and no gap selected, it does nothing. Items on locked tracks are
// removed one by one, without their partners on other tracks. A selected gap on a locked track
// clears the whole selection. However many tracks are affected, there is one announcement at the
// end.
void SelectionEditor::DeselectItemsOnLockedTracks() {
    if (!HasTimedSelection() && !mSelectedEmptyItem) return;
    const SequenceRef sequence = Sequence();
    if (!sequence) return;
    bool changed = false;
    for (const TK::MediaType* type : {&TK::kMediaType_Video, &TK::kMediaType_Audio}) {
        const InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(*type);
        if (!group) continue;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            const TrackRef track = group->GetTrack(i);
            if (!track || !track->IsLocked()) continue;
            if (mSelectionGroup) {
                for (const ItemRef& item : mSelectionGroup->GetItemsOnTrack(*type, i)) {
                    mSelection->RemoveItem(item);
                    RedrawItem(item);
                    changed = true;
                }
            }
            if (mSelectedEmptyItem && mSelectedEmptyItem->GetMediaType() == *type && mSelectedEmptyItem->GetTrackIndex() == i) {
                ClearSelection();
                changed = true;
            }
        }
    }
    if (changed) NotifySelectionChanged();
}

// ---- the announcement

void SelectionEditor::NotifySelectionChanged() {
    ++mAnnouncements;
    const SequenceRef sequence = Sequence();
    // Sequence() answers empty when there is no owner, so this test also covers the uses of mOwner
    // inside the block.
    if (sequence) {
        const InterfaceRef<TK::INotification> notification(sequence);
        if (!notification) throw NullInterfaceException();
        QV::SequenceClipSelectionChangedMessage message;
        message.sequence = sequence;
        qorcore::messaging::BroadcastMessage(notification->GetStationName(), message);
        FollowWorkflowStep();
        (*mOwner->GetVideoTrackTypeViewArea()).UpdateHeaderKeyframeButtons();
        (*mOwner->GetAudioTrackTypeViewArea()).UpdateHeaderKeyframeButtons();
    }
    AnnounceSelectedItems();
}

// The guided steps that wait for a selection: their info window and highlights follow it.
void SelectionEditor::FollowWorkflowStep() {
    LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (workflow == nullptr || !workflow->IsActive()) return;
    const std::uint32_t step = workflow->GetWorkflowStepID();
    const TK::TrackItemList videoItems =
        mSelectionGroup ? mSelectionGroup->GetItemsOfMediaType(TK::kMediaType_Video) : TK::TrackItemList{};
    const bool oneVideoItem = videoItems.size() == 1;
    // Shared by the steps that wait for a title. The first text and an enabled back button need
    // exactly one selected video item that is a rich title; with none, with two or with an
    // ordinary clip the other text appears and the button is disabled.
    auto titleStep = [&](const char* heading, const char* single, const char* otherwise) {
        LD::InfoWindow* info = workflow->GetInfoWindow();
        if (info == nullptr) return;
        info->SetHeading(qorcore::utility::Localize(heading));
        const bool title = oneVideoItem && QV::RichTitles::IsRichTitlesTrackItem(videoItems.front());
        info->SetText(qorcore::utility::Localize(title ? single : otherwise));
        info->EnableBackButton(title);
    };
    auto highlightOff = [&] { mOwner->SetPaintHighlight(false); };
    switch (step) {
        case 1759:
            titleStep("$$$/LodestepWorkflow/RXFreezeFrame/HandleDone/DescHeadingStr=You're done",
                      "$$$/LodestepWorkflow/RXFreezeFrame/HandleDone/DescStr=Click the Play button to see the results.",
                      "$$$/LodestepWorkflow/RXFreezeFrame/HandleDone/DescStr1=Click the Play button to see the results.\n\n\n\n"
                      "Select the title to go back and edit.");
            break;
        case 1808:
            titleStep("$$$/LodestepWorkflow/SocialPostable/HandleResizeStep/DescHeadingStr=Resize or move the title",
                      "$$$/LodestepWorkflow/SocialPostable/HandleResizeStep/DescStr=Right click on the monitor and click "
                      "'Select > Title name'.\nResize/move the title to different location.",
                      "$$$/LodestepWorkflow/SocialPostable/HandleResizeStep/DescStr1=Right click on the monitor and click "
                      "'Select > Title name'.\nResize/move the title to different location.\n\n\n\n"
                      "Select the title to go back and edit.");
            break;
        // The next button's first argument is true when exactly one video item is selected and it
        // lies on the track with index 0.
        case 2104:
            if (LD::InfoWindow* info = workflow->GetInfoWindow())
                info->SetNextButtonState(oneVideoItem && videoItems.front()->GetTrackIndex() == 0, true);
            break;
        case 1504:
            highlightOff();
            if (TrackView* row = (*mOwner->GetVideoTrackTypeViewArea()).FindTrackView(TrackTypeViewArea::kKindVideo, 0))
                if (row->GetContentView() != nullptr) row->GetContentView()->SetPaintHighlight(false);
            break;
        case 1505:
        case 1508:
        case 2158:
            highlightOff();
            if (LD::ArrowWindowImpl* arrow = workflow->GetArrowWindow(); arrow != nullptr && arrow->IsShown()) arrow->HideArrowWindow();
            break;
        default:
            break;
    }
}

// Picks one announcement by what is selected, in a fixed order: a single clip with its links, a
// lone transition, several items, the gap, nothing. The single-clip test comes before the count
// because a linked video and audio pair holds two items and would otherwise be reported as
// several. Without a sequence the nothing-selected report is made.
void SelectionEditor::AnnounceSelectedItems() {
    const bool audioFrames = mOwner != nullptr && mOwner->GetAudioFrameAlignment() != 0;
    const SequenceRef sequence = Sequence();
    const qorcore::utility::ImmutableString station(QV::kStation_TrackItemActivation);
    auto announceItem = [&](const ItemRef& item) {
        QV::TrackItemSelectedMessage message;
        message.sequence = sequence;
        message.item = item;
        message.audioFrames = audioFrames;
        qorcore::messaging::BroadcastMessage(station, message);
    };
    const std::size_t count = mSelectionGroup ? mSelectionGroup->GetItemCount() : 0;
    ItemRef single;
    SelectionRef links;
    if (sequence && IsSingleClipSelection(single, links, false)) {
        ItemRef video;
        ItemRef audio;
        // The last video item and the first audio item win. A clip linked to audio items A and B,
        // in that order, is announced as a pair with A. When either side is missing, the single
        // item is announced instead.
        for (const ItemRef& item : ItemsOf(links)) {
            if (item->GetMediaType() == TK::kMediaType_Video) video = item;
            if (item->GetMediaType() == TK::kMediaType_Audio && !audio) audio = item;
        }
        if (video && audio) {
            QV::LinkedTrackItemPairSelectedMessage message;
            message.sequence = sequence;
            message.video = video;
            message.audio = audio;
            message.audioFrames = audioFrames;
            qorcore::messaging::BroadcastMessage(station, message);
        } else {
            announceItem(single);
        }
    } else if (sequence && count == 1) {
        const TK::TrackItemList transitions = mSelectionGroup->GetItemsOfType(TK::kTrackItemType_Transition);
        if (!transitions.empty()) announceItem(transitions.front());
    } else if (sequence && count >= 2) {
        QV::Info::MultipleItemsSelected(mSelection, audioFrames);
    } else if (sequence && mSelectedEmptyItem) {
        announceItem(mSelectedEmptyItem);
    } else {
        QV::Info::NothingSelected(audioFrames);
    }
}

// ---- clicks

bool SelectionEditor::HitTestTrackItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, ItemRef& item,
                                       std::int32_t& kind) {
    item.Reset();
    kind = 0;
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    const TickTime t = TimeAtContentX(p.x);
    TrackView* row = view->GetTrackView();
    const InterfaceRef<TK::IClipTrack> clipTrack(row->GetTrack());
    if (!clipTrack || row->UsesKeyframeDisplay() || t < kTime_Zero) return false;
    ItemRef transition;
    bool edgeZone = false;
    // Transitions are tested before the track is asked for its item, so that a transition lying
    // over a clip is reported rather than the clip.
    if (view->HitTestTransition(p, mods, transition, edgeZone) && transition) {
        item = transition;
        kind = TK::kTrackItemType_Transition;
        return true;
    }
    item = clipTrack->GetItemAt(t);
    if (!item) return false;
    kind = item->GetType();
    return true;
}

// True over the plain body of a clip on an unlocked track; transitions, gaps and the effects badge
// do not count. The upper half is the rows above half the height in whole pixels: with a height of
// 41 it is y below 20.
bool SelectionEditor::IsOverClipBody(const ZAF::Point& p, TrackContentView* view, bool& upperHalf) {
    upperHalf = false;
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    TrackView* row = view->GetTrackView();
    const TrackRef track = row->GetTrack();
    const InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack || row->UsesKeyframeDisplay()) return false;
    ItemRef transition;
    bool edgeZone = false;
    if (view->HitTestTransition(p, 0, transition, edgeZone) && transition) return false;
    const ItemRef item = clipTrack->GetItemAt(TimeAtContentX(p.x));
    if (!item || item->GetType() == TK::kTrackItemType_Empty || view->HitTestEffectsBadgeAt(item, p) || track->IsLocked())
        return false;
    upperHalf = p.y < view->GetSize().height / 2;
    return true;
}

// Tries the possible targets in order: track-select tools, keyframe rows, then transition, clip or
// gap under the point, then the badge, then a keyframe on the clip's band. Ordinary item selection
// comes last. The first target that takes the click ends the method, so moving a step changes
// which one wins. handled means that a badge took the click, changed that the selection was acted
// on and announced, and gap hands back an empty item for the caller to deal with.
void SelectionEditor::SelectAtPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, bool singleItem, TrackContentView* view,
                                    std::uint32_t tool, ItemRef& gap, bool& changed, bool& handled) {
    gap.Reset();
    changed = false;
    handled = false;
    const bool shift = (mods & kShift) != 0;
    // Used where the click hits nothing selectable. With Shift the selection stays as it was, but
    // changed is still set and the items are announced again.
    auto clearUnlessShift = [&] {
        if (!shift) ClearSelection();
        changed = true;
        AnnounceSelectedItems();
    };
    if (IsTrackSelectTool(tool)) {
        SelectTrackItemsFromPoint(p, mods, view, tool);
        changed = true;
        AnnounceSelectedItems();
        return;
    }
    if (view == nullptr || view->GetTrackView() == nullptr) {
        clearUnlessShift();
        return;
    }
    if (SelectKeyframeRowItem(p, mods, view, tool, handled)) return;

    const TrackRef track = view->GetTrackView()->GetTrack();
    const InterfaceRef<TK::IClipTrack> clipTrack(track);
    ItemRef item;
    if (clipTrack && !track->IsLocked()) {
        ItemRef transition;
        bool edgeZone = false;
        // In a transition's edge zone the click goes to the item that the track reports at that
        // time, not to the transition.
        if (view->HitTestTransition(p, mods, transition, edgeZone) && transition && !edgeZone) {
            item = transition;
        } else {
            const TickTime t = TimeAtContentX(p.x);
            if (t >= kTime_Zero) item = clipTrack->GetItemAt(t);
        }
    }
    if (!item) {
        clearUnlessShift();
        return;
    }
    // The gap is returned without being selected and changed stays false; SelectEmptyItem does the
    // selecting.
    if (item->GetType() == TK::kTrackItemType_Empty) {
        gap = item;
        return;
    }
    // The badge of the clip's band opens its chooser instead of selecting (where the remix badge
    // lies over it, the remix badge takes the click at the release).
    if (item->GetType() == TK::kTrackItemType_Clip && IsSelectionTool(tool) && !mContextMenuActive &&
        view->HitTestEffectsBadgeAt(item, p) && !view->IsOnRemixBadge(item, p)) {
        view->ClickEffectsBadgeAt(item, p, mods);
        handled = true;
        return;
    }
    // Must come before the ordinary selection below, which would otherwise take the click. A click
    // that takes no keyframe returns false and falls through to it.
    if (item->GetType() == TK::kTrackItemType_Clip && SelectRubberBandKeyframe(p, mods, view, item, tool, handled)) return;
    // A click in best-scenes mode also selects the section under it.
    if (item->GetType() == TK::kTrackItemType_Clip && mAllowSectionSelection && QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn())
        ParewayEditor::GetInstance()->SelectSectionAtPoint(p, view, item);

    if (shift) {
        if (tool == 1100) return;
        ForgetSelectedGap();
        // A Shift click adds an unselected item. A selected one is removed when the current cursor
        // is the one for code 100; under another cursor it stays selected, yet the change is still
        // announced.
        if (!IsItemSelected(item)) {
            AddItemToCurrentClipSelection(item, mods, true);
        } else if (mController->GetCurrentCursor() == mController->GetCursorForCode(100)) {
            RemoveItemFromCurrentClipSelection(item, mods);
        }
        changed = true;
        AnnounceSelectedItems();
        return;
    }
    if (!singleItem) {
        // A plain click on an already selected item keeps the selection, so several clips can be
        // dragged together. With Alt alone the selection is narrowed to that item.
        if (!IsItemSelected(item) || AltAlone(mods)) {
            ClearSelection();
            AddItemToCurrentClipSelection(item, mods, true);
            changed = true;
            AnnounceSelectedItems();
        }
    } else if (!IsItemSelected(item)) {
        ClearSelection();
        // Ctrl is taken out and Alt put in so that AltAlone holds whatever keys are down, and the
        // item is added without its partners.
        AddItemToCurrentClipSelection(item, static_cast<ZAF::KeyModifiers>((mods & ~kCtrl) | kAlt), true);
        changed = true;
        AnnounceSelectedItems();
    }
}

// A gap that runs to kTime_Max, after a track's last item, cannot be selected. Such a gap, or the
// one already selected, clears the selection when toggle is set and otherwise changes nothing.
void SelectionEditor::SelectEmptyItem(const ItemRef& gap, bool toggle) {
    if (!gap || gap->GetType() != TK::kTrackItemType_Empty) return;
    if (gap->GetEnd() == kTime_Max || IsSameGap(gap, mSelectedEmptyItem)) {
        if (toggle) {
            ClearSelection();
            NotifySelectionChanged();
        }
        return;
    }
    ClearSelection();
    mSelectedEmptyItem = gap;
    RedrawItem(gap);
    NotifySelectionChanged();
}

// Follows the same rules as a click on an item, but here Shift removes a selected item whatever
// the cursor is. When nothing is altered, changed keeps the value the caller gave it.
void SelectionEditor::SelectClipAtEdge(const ItemRef& item, ZAF::KeyModifiers mods, bool& changed) {
    if (!item || item->GetType() == TK::kTrackItemType_Empty) return;
    if ((mods & kShift) == 0) {
        if (!IsItemSelected(item) || AltAlone(mods)) {
            ClearSelection();
            AddItemToCurrentClipSelection(item, mods, true);
            changed = true;
            AnnounceSelectedItems();
        }
        return;
    }
    ForgetSelectedGap();
    if (!IsItemSelected(item)) AddItemToCurrentClipSelection(item, mods, true);
    else RemoveItemFromCurrentClipSelection(item, mods);
    changed = true;
    AnnounceSelectedItems();
}

// The old selection is cleared even when the click is on no row. With a click at time 5, tools 200
// and 201 select from 5 onward and tools 202 and 203 from zero to 5; the even numbers take the
// clicked track, the odd ones the video and audio tracks. The caller makes the announcement.
void SelectionEditor::SelectTrackItemsFromPoint(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                                std::uint32_t tool) {
    ClearSelection();
    if (view == nullptr || view->GetTrackView() == nullptr) return;
    const bool alt = AltAlone(mods);
    TickTime t = TimeAtContentX(p.x);
    if (t < kTime_Zero) t = kTime_Zero;
    const TrackRef track = view->GetTrackView()->GetTrack();
    switch (tool) {
        case 200: SelectSingleTrackItems(track, t, kTime_Max, alt, mSelection); break;
        case 201: SelectItemsInRange(t, kTime_Max, alt); break;
        case 202: SelectSingleTrackItems(track, kTime_Zero, t, alt, mSelection); break;
        case 203: SelectItemsInRange(kTime_Zero, t, alt); break;
        default: break;
    }
    RedrawItems(ItemsOf(mSelection));
}

// True means that the row has taken the click, even if nothing was selected, as on a locked track
// or with another tool. SelectAtPoint then stops, so no clip is selected in a row that shows
// keyframes.
bool SelectionEditor::SelectKeyframeRowItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                            std::uint32_t tool, bool& handled) {
    TrackView* row = view != nullptr ? view->GetTrackView() : nullptr;
    if (row == nullptr || !row->IsExpanded() || !row->UsesKeyframeDisplay()) return false;
    const TrackRef track = row->GetTrack();
    if ((track && track->IsLocked()) || !IsSelectionTool(tool)) return true;
    if (!mContextMenuActive && view->ClickTrackEffectsBadgeAt(p, mods)) {
        handled = true;
        return true;
    }
    KeyframeHit hit;
    if (!HitTestKeyframe(p, mods, view, hit)) {
        if ((mods & kShift) == 0) {
            RefreshSelectedKeyframes(false);
            ClearKeyframeSelection();
        }
        return true;
    }
    TickTime at = hit.keyframeTime;
    const bool onKeyframe = !hit.onConnectorLine && !hit.onHandleLine;
    // Ctrl on the connector line adds a keyframe there, after the old keyframe selection is
    // cleared, and the new time replaces the hit's keyframe time for the selection below. Without
    // Ctrl, or where none may be added, a click on the line ends here.
    if (hit.onConnectorLine && (mods & kCtrl) != 0 && hit.keyframeMayBeAdded) {
        RefreshSelectedKeyframes(false);
        ClearKeyframeSelection();
        if (!AddKeyframeAtTime(view, ItemRef{}, hit.lineTime)) return true;
        at = hit.lineTime;
    } else if (hit.onConnectorLine) {
        return true;
    }
    // Without Shift, a keyframe outside the current keyframe selection replaces everything
    // selected. One that is already selected keeps the others, so they can be moved together.
    if ((mods & kShift) == 0 && !IsKeyframeSelected(view, ItemRef{}, at)) DeselectAll();
    SelectKeyframeAt(p, mods, view, ItemRef{}, at, !(hit.onHandleEnd || onKeyframe) && !mContextMenuActive);
    return true;
}

bool SelectionEditor::SelectRubberBandKeyframe(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                               const ItemRef& item, std::uint32_t tool, bool& /*handled*/) {
    TrackView* row = view != nullptr ? view->GetTrackView() : nullptr;
    if (row == nullptr || !item || !row->IsExpanded() || row->UsesKeyframeDisplay() || !IsSelectionTool(tool)) return false;
    const TrackRef track = row->GetTrack();
    if (track && track->IsLocked()) return false;
    // Keyframes on a clip's band can be reached once the clip is selected: the first click selects
    // the clip, the next can take a keyframe.
    if (!IsItemSelected(item)) return false;
    KeyframeHit hit;
    const bool found = HitTestKeyframe(p, mods, view, hit);
    TickTime at = hit.keyframeTime;
    bool select = found && !hit.onConnectorLine;
    if (found && hit.onConnectorLine && (mods & kCtrl) != 0 && hit.keyframeMayBeAdded) {
        RefreshSelectedKeyframes(false);
        ClearKeyframeSelection();
        select = AddKeyframeAtTime(view, item, hit.lineTime);
        at = hit.lineTime;
    }
    // No keyframe was taken, so the keyframe selection is dropped unless Shift is held. The false
    // result sends the click on to ordinary item selection.
    if (!select) {
        if ((mods & kShift) == 0) {
            RefreshSelectedKeyframes(false);
            ClearKeyframeSelection();
        }
        return false;
    }
    const bool wasSelected = IsItemSelected(item);
    if (!wasSelected) ClearSelection();
    const bool onKeyframe = !hit.onConnectorLine && !hit.onHandleLine;
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    const bool guided = workflow != nullptr && workflow->IsActive();
    SelectKeyframeAt(p, mods, view, item, at, !guided && !(hit.onHandleEnd || onKeyframe) && !mContextMenuActive);
    if (!wasSelected) {
        AddItemToCurrentClipSelection(item, mods, true);
        NotifySelectionChanged();
    }
    return true;
}

// ---- the rubber band

bool SelectionEditor::BeginMarquee(const ZAF::Point& p, ZAF::KeyModifiers mods, std::int32_t code) {
    if (code == 1103) return BeginKeyframeMarquee(p, mods);
    if (mMarqueeActive) return false;
    mMarqueeStart = p;
    mMarqueeModifiers = mods;
    mMarqueeStartTime = TimeAtAreaX(p.x);
    ForgetSelectedGap();
    if ((mods & kShift) != 0 && mSelection) {
        mMarqueeStartSet = mSelection->Clone();
    } else {
        ClearSelection();
        mMarqueeStartSet = TK::TrackItemSelectionFactory::CreateSelection();
    }
    mMarqueeCoveredSet = TK::TrackItemSelectionFactory::CreateSelection();
    mMarqueeTouchedSet = TK::TrackItemSelectionFactory::CreateSelection();
    mMarqueePreviousSet = TK::TrackItemSelectionFactory::CreateSelection();
    mMarqueeActive = true;
    return true;
}

// The four steps depend on their order: collect what the band covers, drop what it no longer
// covers, rebuild the selection, then move starting items to the touched set. The modifiers of the
// start count, so pressing or releasing Alt during the drag has no effect. No announcement is made
// until EndMarquee.
void SelectionEditor::UpdateMarquee(const ZAF::Point& p, ZAF::KeyModifiers /*mods*/, std::int32_t code) {
    if (code == 1103) {
        UpdateKeyframeMarquee(p);
        return;
    }
    if (!mMarqueeActive || !mSelection) return;
    CollectMarqueeItems(p, (mMarqueeModifiers & kAlt) != 0);
    DropUncoveredItems();
    MergeMarqueeItems();
    UpdateTouchedItems();
}

void SelectionEditor::GetTracksBetween(std::int32_t y1, std::int32_t y2, std::vector<TrackRef>& tracks) const {
    const TrackTypeViewArea& video = *mOwner->GetVideoTrackTypeViewArea();
    // The y values are those of the track area, while the lookup wants them relative to the video
    // stack: with its top at 30, y = 50 is looked up as 20.
    const std::int32_t top = video.GetBoundsInTrackViewArea().top;
    std::int32_t index = 0;
    bool upper = false;
    TrackView* a = video.FindTrackViewAtY(y1 - top, index, upper);
    TrackView* b = video.FindTrackViewAtY(y2 - top, index, upper);
    tracks.clear();
    if (a == nullptr && b == nullptr) return;
    video.CollectTracksBetween(a, b, tracks);
}

// Gives the lowest and highest track index touched for video and for audio, with -1 for a kind
// that has none. Video tracks 2, 0 and 1 without audio give 0 and 2 for video and -1 twice for
// audio. The two y values may come in either order.
void SelectionEditor::GetTrackSpans(std::int32_t y1, std::int32_t y2, std::int32_t& videoFirst, std::int32_t& videoLast,
                                    std::int32_t& audioFirst, std::int32_t& audioLast) const {
    videoFirst = videoLast = audioFirst = audioLast = -1;
    std::vector<TrackRef> tracks;
    GetTracksBetween(std::min(y1, y2), std::max(y1, y2), tracks);
    for (const TrackRef& track : tracks) {
        if (!track) continue;
        const bool isVideo = track->GetMediaType() == TK::kMediaType_Video;
        std::int32_t& first = isVideo ? videoFirst : audioFirst;
        std::int32_t& last = isVideo ? videoLast : audioLast;
        const std::int32_t index = track->GetIndex();
        if (first < 0 || index < first) first = index;
        if (last < 0 || index > last) last = index;
    }
}

void SelectionEditor::CollectMarqueeItems(const ZAF::Point& p, bool alt) {
    // The new empty set is made before the early returns. A band without width or height then
    // covers nothing, and the next step drops the items it had selected.
    mMarqueeCoveredSet = TK::TrackItemSelectionFactory::CreateSelection();
    const ZAF::Rect& video = (*mOwner->GetVideoTrackTypeViewArea()).GetBoundsInTrackViewArea();
    const ZAF::Rect& audio = (*mOwner->GetAudioTrackTypeViewArea()).GetBoundsInTrackViewArea();
    const TickTime t = TimeAtAreaX(p.x);
    if (t == mMarqueeStartTime) return;
    const TickTime start = std::min(t, mMarqueeStartTime);
    const TickTime end = std::max(t, mMarqueeStartTime);
    if (p.y == mMarqueeStart.y) return;
    std::int32_t low = std::min(p.y, mMarqueeStart.y);
    std::int32_t high = std::max(p.y, mMarqueeStart.y);
    // The band between the two stacks counts as the nearest edge of a stack.
    const std::int32_t videoBottom = video.top + video.Height();
    const std::int32_t audioTop = audio.top;
    // With the video stack ending at 100 and the audio stack starting at 110, a band from 105 to
    // 108 becomes 110 to 111, and one from 105 to 150 becomes 110 to 150. A band from 50 to 105 is
    // cut by the second test to 50 to 99. The one-pixel corrections keep low below high.
    if (low >= videoBottom && low < audioTop) {
        low = audioTop;
        if (high <= low) high = audioTop + 1;
    }
    if (high >= videoBottom && high < audioTop) {
        high = videoBottom - 1;
        if (low >= high) low = high - 1;
    }
    std::vector<TrackRef> tracks;
    GetTracksBetween(low, high, tracks);
    for (const TrackRef& track : tracks) SelectSingleTrackItems(track, start, end, alt, mMarqueeCoveredSet);
}

void SelectionEditor::DropUncoveredItems() {
    for (const ItemRef& item : ItemsOf(mSelection)) {
        if (Holds(mMarqueeStartSet, item) || Holds(mMarqueeCoveredSet, item)) continue;
        mSelection->RemoveItem(item);
        RedrawItem(item);
    }
}

void SelectionEditor::MergeMarqueeItems() {
    // The previous state is cloned before the rebuild, so that items selected already are not
    // redrawn at every mouse move.
    mMarqueePreviousSet = mSelection->Clone();
    mSelection->Clear();
    mSelection->AddSelection(mMarqueeStartSet);
    for (const ItemRef& item : ItemsOf(mMarqueeCoveredSet)) {
        if (SelectionContains(item)) continue;
        mSelection->AddItem(item);
        if (!Holds(mMarqueePreviousSet, item)) RedrawItem(item);
    }
}

// Items of the start selection that the band has covered belong to the band from then on: they
// stay selected exactly while it covers them.
void SelectionEditor::UpdateTouchedItems() {
    for (const ItemRef& item : ItemsOf(mMarqueeCoveredSet)) {
        if (!Holds(mMarqueeStartSet, item)) continue;
        mMarqueeStartSet->RemoveItem(item);
        mMarqueeTouchedSet->AddItem(item);
    }
    for (const ItemRef& item : ItemsOf(mMarqueeTouchedSet)) {
        if (Holds(mMarqueeCoveredSet, item)) continue;
        mMarqueeTouchedSet->RemoveItem(item);
        RedrawItem(item);
    }
}

// The selection already holds the final result from the last update, so the end point is not used.
// The helper sets are released, the active flag is cleared to permit the next begin, and the whole
// drag is announced once.
void SelectionEditor::EndMarquee(const ZAF::Point& /*p*/, ZAF::KeyModifiers /*mods*/, std::int32_t code) {
    if (code == 1103) {
        EndKeyframeMarquee();
        return;
    }
    if (!mMarqueeActive) return;
    mMarqueeStartSet.Reset();
    mMarqueeCoveredSet.Reset();
    mMarqueeTouchedSet.Reset();
    mMarqueePreviousSet.Reset();
    mMarqueeActive = false;
    NotifySelectionChanged();
}

}  // namespace Vantrel
