/*
 * Drives one guided step through a cycle: SetLodestepStepSelection picks a branch by step number,
 * selects or scrolls, and switches the highlight on or off. Switching it on starts a timer whose
 * ticks only invalidate. The paint that follows looks up the target again, draws the frame,
 * advances the pulse and moves the arrow, so the frame follows scrolling, zooming and edits.
 * ProcessLodestepStepDone ends the pulse for the steps it lists. The paths share the pulse phase,
 * the last arrow point and the reference clip's index, which FindReferenceClip must refresh before
 * it is used.
 */
#include "TrackViewArea.h"

#include <algorithm>
#include "DragAndDropEditor.h"
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "LodestepItems.h"
#include "QV/ActiveProject.h"
#include "QV/SequencePointActions.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/SelectTrackItemAtCTI.h"
#include "SelectionEditor.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/ITrackItemSelection.h"
#include "TK/ITransitionTrackItem.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "ZAF/ActiveView.h"
#include "ZAF/ColorManager.h"
#include "ZAF/GDIObjectID.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

// The track area's part of the guided workflow: for each step it selects or scrolls to the
// clips the step works on, frames the place the user acts on with a pulsing outline and points
// the workflow's arrow there.
namespace Vantrel {

namespace {

using qorcore::classref::InterfaceRef;
using ItemRef = InterfaceRef<TK::ITrackItem>;

// Time between repaints. With one paint per tick, the twelve phases below take 12 x 70 = 840 ms
// for a full pulse; extra paints from other causes speed it up, because the phase advances per
// paint.
constexpr std::uint32_t kTimerMs = 70;
// One opacity per phase, dipping to 0.6 at index 6. The wrap test in PaintHighlight uses the
// literal 12, so the length and that test have to change together.
constexpr float kOpacity[12] = {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.7f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr int kArrowDown = LD::ArrowWindowImpl::kDirectionDown;
constexpr int kArrowLeft = LD::ArrowWindowImpl::kDirectionLeft;

// Throws when there is no manager, so callers can use the reference without a test.
// OnLodestepTimer asks for the instance itself instead, because a tick without a manager should
// simply do nothing.
LD::LodestepManager& Manager() {
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager) throw qorcore::classref::NullInterfaceException();
    return *manager;
}

bool In(std::int32_t step, std::initializer_list<std::int32_t> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Both ends count: InRange(s, 1053, 1058) accepts 1053 and 1058.
bool InRange(std::int32_t step, std::int32_t from, std::int32_t to) { return from <= step && step <= to; }

// Steps whose selection scrolls to the reference clip, applies the step to the rows and ends
// the highlight.
bool IsReferenceStep(std::int32_t s) {
    return s == 1 || InRange(s, 1053, 1058) || InRange(s, 1454, 1462) || In(s, {1514, 1515}) || InRange(s, 1553, 1556) ||
           InRange(s, 1603, 1606) || In(s, {1653, 1654}) || InRange(s, 1707, 1709) || In(s, {1903, 1904}) ||
           InRange(s, 1908, 1914) || s == 1955 || InRange(s, 1959, 1962) || InRange(s, 1964, 1966) || s == 2058 ||
           InRange(s, 2105, 2108) || s == 2110;
}

// The item linked to exactly one item of the other media type: that item.
ItemRef LinkedPartner(const TrackViewArea::SequenceRef& sequence, const ItemRef& item) {
    // An empty result covers several cases: no sequence, no item, no links, or more than one
    // linked item of the other type. A video clip linked to two audio clips therefore has no
    // partner.
    if (!sequence || !item) return {};
    const InterfaceRef<TK::ITrackItemGroup> linked(sequence->GetLinkedItems(item, false));
    if (!linked) return {};
    const TK::MediaType other = item->GetMediaType() == TK::kMediaType_Video ? TK::kMediaType_Audio : TK::kMediaType_Video;
    const TK::TrackItemList others = linked->GetItemsOfMediaType(other);
    return others.size() == 1 ? others.front() : ItemRef{};
}

// The reference clip's test: a clip whose media is a moving picture.
bool IsMovingPictureClip(const ItemRef& item) {
    // The conversion gives an empty reference for items that are not clips, such as transitions,
    // so they fail the test here.
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) return false;
    const auto child = clip->GetChildClip();
    const auto master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>{};
    return master && master->HasMediaType(TK::kMediaType_Video) && !master->IsStill();
}

}  // namespace

// The result is not clipped: a time outside the visible range gives a column outside the clip
// region, and callers compare it with mHeaderWidth and the width themselves.
std::int32_t TrackViewArea::XOfTime(TickTime time) const {
    return static_cast<std::int32_t>(mHeaderWidth) + TrackAreaTimeScale::TimeToPixels(time - mViewStart, mTimePerPixel);
}

// Takes the horizontal extent from the two times and the vertical extent from the item's row view.
// It fails, leaving rect untouched, when there is no item or its row has no created view.
bool TrackViewArea::GetItemRowRect(const ItemRef& item, TickTime from, TickTime to, ZAF::Rect& rect) const {
    if (!item) return false;
    const std::uint32_t kind =
        item->GetMediaType() == TK::kMediaType_Video ? TrackTypeViewArea::kKindVideo : TrackTypeViewArea::kKindAudio;
    const TrackView* row = mVideoStack.FindTrackView(kind, item->GetTrackIndex());
    if (!row || !row->IsCreated()) return false;
    // The row has its own client coordinates, so its rectangle goes through screen coordinates to
    // reach those of this area.
    const ZAF::Rect r = ScreenToClient(row->ClientToScreen(row->ClientRect()));
    const std::int32_t left = XOfTime(from);
    // The right edge never falls left of the left one. Equal times, or a second time before the
    // first, give a rectangle of zero width, which GetEditPointMarker uses to get just a column
    // and a row height.
    rect = ZAF::Rect{left, r.top, std::max(left, XOfTime(to)), r.bottom};
    return true;
}

// Builds a band 24 pixels wide around the item's start or end. An edge at x = 300 in a row from 40
// to 80 gives 288 to 312 across and, after the final growth by 10, 30 to 90 down.
bool TrackViewArea::GetEditPointMarker(const ItemRef& item, bool useEnd, ZAF::Rect& marker) const {
    if (!item) return false;
    const TickTime t = useEnd ? item->GetEnd() : item->GetStart();
    ZAF::Rect row;
    if (!GetItemRowRect(item, t, t, row)) return false;
    marker = ZAF::Rect{row.left - 12, row.top, row.left + 12, row.bottom};
    ZAF::Rect linked;
    const ItemRef partner = LinkedPartner(mSequence, item);
    // The band reaches down over the linked item's row only if both edges fall on the same pixel
    // column. If one of the two has been trimmed differently, the band stays on the item's own
    // row.
    if (partner && GetItemRowRect(partner, useEnd ? partner->GetEnd() : partner->GetStart(), t, linked) &&
        linked.left == row.left)
        marker.bottom = std::max(marker.bottom, linked.bottom);
    marker.top -= 10;
    marker.bottom += 10;
    // The marker is already filled in at this point, so the result alone tells whether any part of
    // it lies between the header's edge and the area's right side.
    return marker.right >= static_cast<std::int32_t>(mHeaderWidth) && marker.left <= GetSize().width;
}

// When n has no item, time keeps the value the caller gave it.
bool TrackViewArea::GetItemByIndex(TickTime& time, std::uint32_t n, bool useEnd, bool useCurrentSelection) const {
    const ItemRef item = LodestepItems(QV::GetActiveSequence(), useCurrentSelection).At(n);
    if (!item) return false;
    time = useEnd ? item->GetEnd() : item->GetStart();
    return true;
}

// For a selection of a title, a still and a moving clip, position ends as 2. On a false result it
// holds the number of video items looked at, so it is an index only when the result is true.
bool TrackViewArea::CountVideoClips(std::uint32_t& position) const {
    // The first item whose media is a moving picture (stills and titles are passed over).
    position = 0;
    const LodestepItems selected(QV::GetActiveSequence(), true);
    for (const ItemRef& item : selected.Video()) {
        if (IsMovingPictureClip(item)) return true;
        ++position;
    }
    return false;
}

bool TrackViewArea::ScrollItemTrackIntoView(std::uint32_t n, bool useCurrentSelection) {
    const ItemRef item = LodestepItems(QV::GetActiveSequence(), useCurrentSelection).At(n);
    if (!item) return false;
    mVideoStack.ScrollTrackIntoView(item->GetTrackIndex());
    return true;
}

// Searches from the back, so the last matching clip on track index 1 wins. The index counts within
// the whole sequence's video items, so it goes with useCurrentSelection = false. Without a match
// the earlier index stays.
void TrackViewArea::FindReferenceClip() {
    const TK::TrackItemList video = LodestepItems::All(QV::GetActiveSequence()).Video();
    // The decrement inside the test lets an unsigned index run down to 0: three items are visited
    // as 2, 1, 0, and an empty list is not entered.
    for (std::size_t i = video.size(); i-- > 0;) {
        if (video[i]->GetTrackIndex() == 1 && IsMovingPictureClip(video[i])) {
            mReferenceItemIndex = static_cast<std::uint32_t>(i);
            return;
        }
    }
}

void TrackViewArea::SetPaintHighlight(bool on) {
    // The old state is read first so that the timer is started or stopped only on a real change.
    // Calling this again with the same value just restarts the pulse at phase 0 and repaints.
    const bool was = mLodestepHighlight;
    ZAF::SubView::SetPaintHighlight(on);
    mLodestepFramePhase = 0;
    if (on && !was) SetTimer(kLodestepTimerID, kTimerMs);
    if (!on && was) KillTimer(kLodestepTimerID);
    Invalidate();
    mLodestepHighlight = on;
}

// Invalidates only what shows the current step's pulse. The phase is not touched here, because the
// paint code advances it.
void TrackViewArea::OnLodestepTimer() {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager || !manager->IsActive()) return;
    const auto s = static_cast<std::int32_t>(manager->GetWorkflowStepID());
    // For these steps the content views of the rows are repainted, not the area itself.
    if (In(s, {1052, 1504, 1552, 1602, 1652, 1852, 1902, 2104})) {
        for (TrackView* row : mVideoStack.GetTrackViews())
            if (row->GetContentView()) row->GetContentView()->Invalidate();
    } else if (In(s, {1156, 1354})) {
        // The frame of these two steps is drawn around the split button by PaintSplitClipButton,
        // so repainting the playhead's part is enough.
        InvalidateCTI();
    } else if (In(s, {1155, 1304, 1352, 1353, 1355, 1505, 1508, 1809, 1810, 1854, 1855, 2006, 2059, 2158})) {
        Invalidate();
    }
}

void TrackViewArea::PaintHighlight(ZAF::DC& dc) {
    LD::LodestepManager& manager = Manager();
    if (!manager.IsActive()) return;
    const auto s = static_cast<std::int32_t>(manager.GetWorkflowStepID());
    const auto sequence = QV::GetActiveSequence();
    ZAF::Rect r;
    bool found = false;
    int direction = kArrowLeft;
    // Looks up item n, in the selection if current is set and otherwise in the whole sequence, and
    // sets both r and found from its start or end.
    auto marker = [&](std::uint32_t n, bool useEnd, bool current) {
        found = GetEditPointMarker(LodestepItems(sequence, current).At(n), useEnd, r);
    };
    if (In(s, {1155, 1353, 1810})) {
        marker(0, true, false);
    } else if (In(s, {1352, 1809})) {
        marker(0, false, false);
    } else if (s == 1854) {
        marker(0, false, true);
    } else if (In(s, {1508, 1855, 2059, 2158})) {
        marker(0, true, true);
    } else if (s == 1304) {
        std::uint32_t n = 0;
        // Without a moving picture clip in the selection, found stays false and the arrow is
        // hidden further down.
        if (CountVideoClips(n)) marker(n, true, true);
    } else if (s == 1705) {
        // Looked up at each paint, since edits to the sequence can move the clip to another index.
        FindReferenceClip();
        marker(mReferenceItemIndex, true, false);
    } else if (s == 2006) {
        const std::size_t v = LodestepItems::All(sequence).Video().size();
        // The end of the last but one video item: with five items, index 3. The size test keeps
        // the unsigned subtraction from wrapping round when there are fewer than two.
        if (v >= 2) marker(static_cast<std::uint32_t>(v - 2), true, false);
    } else if (s == 1505) {
        const Utf16String black =
            qorcore::utility::Localize("$$$/Handlers/TimelineHandler/BlackVideoStr=Black Video");
        // A named local keeps the lists alive during the loop, because Video() hands out a
        // reference into this object.
        const LodestepItems all = LodestepItems::All(sequence);
        for (const ItemRef& item : all.Video()) {
            const InterfaceRef<TK::IClipTrackItem> clip(item);
            const auto child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>{};
            // The clip is recognised by its localized name alone, and the first match in list
            // order is framed.
            if (child && child->GetName() == black) {
                found = GetEditPointMarker(item, true, r);
                break;
            }
        }
    } else if (s == 1355) {
        // The range may have been set from right to left, so local copies are put in order and the
        // members stay as they are.
        TickTime a = mRangeStart, b = mRangeEnd;
        if (b < a) std::swap(a, b);
        ZAF::Rect all;
        bool any = false;
        // Grows all to enclose x. The first rectangle is taken over as it is, so that the initial
        // value of all has no part in the union: 100 to 200 joined with 180 to 260 gives 100 to
        // 260.
        auto join = [&](const ZAF::Rect& x) {
            all = any ? ZAF::Rect{std::min(all.left, x.left), std::min(all.top, x.top), std::max(all.right, x.right),
                                  std::max(all.bottom, x.bottom)}
                      : x;
            any = true;
        };
        const LodestepItems items = LodestepItems::All(sequence);
        for (const ItemRef& item : items.Video()) {
            // Only items lying wholly inside the range count. With a range of 10 to 20, an item
            // from 5 to 15 is passed over, and its linked partner with it.
            if (item->GetStart() < a || item->GetEnd() > b) continue;
            ZAF::Rect x;
            if (GetItemRowRect(item, item->GetStart(), item->GetEnd(), x)) join(x);
            const ItemRef partner = LinkedPartner(mSequence, item);
            if (partner && GetItemRowRect(partner, partner->GetStart(), partner->GetEnd(), x)) join(x);
        }
        const std::int32_t header = static_cast<std::int32_t>(mHeaderWidth);
        // Visibility is tested before clamping. Once clamped to the header and the scroll bar, a
        // union that lies off screen could no longer be told from a visible one.
        if (any && all.right >= header && all.left <= GetSize().width) {
            all.left = std::max(all.left, header);
            all.right = std::min(all.right, GetSize().width - ScrollBarWidth());
            r = ZAF::Rect{all.left - 4, all.top - 4, all.right + 4, all.bottom + 4};
            found = true;
            direction = kArrowDown;
        }
    } else {
        // Other steps leave the arrow alone, as it may be in use elsewhere: for 1156 and 1354
        // ShowArrowAtSplitClipIcon has placed it.
        return;
    }
    LD::ArrowWindowImpl* arrow = manager.GetArrowWindow();
    if (!found) {
        if (arrow && arrow->IsShown()) arrow->HideArrowWindow();
        // Forgetting the last point makes the next successful paint show the arrow again, even at
        // the same spot. Otherwise the comparison below would find no change and leave it hidden.
        mLastArrowPoint = ZAF::Point{0, 0};
        return;
    }
    // The wrap comes before the table is read, since the last paint may have left the phase at 12.
    if (mLodestepFramePhase >= 12) mLodestepFramePhase = 0;
    const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
    dc.FrameRect(r, ZAF::Color{c.red, c.green, c.blue, 255}, 5, kOpacity[mLodestepFramePhase]);
    ++mLodestepFramePhase;
    // For a frame from 100 to 200 across and 40 to 80 down, the downward arrow points at (150,
    // 36), above the top edge, and the left one at (202, 60), beside the right edge.
    const ZAF::Point p = direction == kArrowDown ? ZAF::Point{r.left + r.Width() / 2, r.top - 4}
                                                 : ZAF::Point{r.left + r.Width() + 2, r.top + r.Height() / 2};
    const ZAF::Point screen = ClientToScreen(p);
    // This runs on each pulse paint, so the arrow window is touched only when its target on the
    // screen has moved.
    if (arrow && (screen.x != mLastArrowPoint.x || screen.y != mLastArrowPoint.y)) {
        if (arrow->IsShown()) arrow->PositionArrowWindow(screen, direction, true);
        else arrow->ShowArrowWindow(screen, direction);
        mLastArrowPoint = screen;
    }
}

void TrackViewArea::ShowArrowAtSplitClipIcon() {
    LD::ArrowWindowImpl* arrow = Manager().GetArrowWindow();
    const std::int32_t x = GetCTIPosition();
    // No arrow is shown while the playhead is outside the clip region, over the headers or at or
    // beyond the scroll bar.
    if (!arrow || x < static_cast<std::int32_t>(mHeaderWidth) || x >= GetSize().width - ScrollBarWidth()) return;
    ZAF::Rect icon;
    GetSplitClipIconRect(icon, x);
    // Leaves room for the pulsing frame, which PaintSplitClipButton draws 10 pixels outside the
    // icon. With the icon's top at 50, the arrow points at 38.
    icon.top -= 10;
    const ZAF::Point topLeft = ClientToScreen(icon.TopLeft());
    arrow->ShowArrowWindow(ZAF::Point{topLeft.x + icon.Width() / 2, topLeft.y - 2}, kArrowDown);
}

// Each step number takes at most one branch, and numbers found in none of them change nothing.
void TrackViewArea::SetLodestepStepSelection(std::int32_t s) {
    LD::LodestepManager& manager = Manager();
    // The search has to come first, because the scroll uses the index it stores.
    auto referenceScroll = [&] {
        FindReferenceClip();
        ScrollItemTrackIntoView(mReferenceItemIndex, false);
    };
    if (In(s, {1052, 1552, 1602, 1652, 1852, 1853, 1857, 1859, 1860, 1861, 1902, 2104, 2153})) {
        // These steps hand the step number to the rows before the highlight starts, so the first
        // pulse paint comes after the rows have been told.
        mVideoStack.ApplyLodestepStep(s);
        SetPaintHighlight(true);
    } else if (s == 1504) {
        ZAF::ActiveView::AddActiveView(this);
        mVideoStack.ApplyLodestepStep(s);
        SetPaintHighlight(true);
    } else if (In(s, {1156, 1354})) {
        mRangePointCount = 0;
        SetPaintHighlight(true);
        ShowArrowAtSplitClipIcon();
    } else if (In(s, {1155, 1304, 1352, 1353, 1355, 1505, 1508, 1705, 1809, 1810, 1854, 1855, 2006})) {
        // Clears the remembered point so that the first paint of the new step places the arrow,
        // even if the previous step ended at the same spot.
        mLastArrowPoint = ZAF::Point{0, 0};
        SetPaintHighlight(true);
    } else if (In(s, {2057, 2059, 2158})) {
        mVideoStack.ScrollTrackIntoView(1);
        mLastArrowPoint = ZAF::Point{0, 0};
        SetPaintHighlight(true);
    } else if (s == 1706) {
        referenceScroll();
        if (mSequence) {
            const auto selection = mSequence->GetSelection();
            const ItemRef reference = LodestepItems::All(QV::GetActiveSequence()).At(mReferenceItemIndex);
            if (selection) {
                // The old selection goes even if no reference clip is found, so nothing from an
                // earlier step stays selected.
                selection->Clear();
                if (reference) selection->AddItem(reference);
            }
        }
        mVideoStack.ApplyLodestepStep(s);
        SetPaintHighlight(false);
    } else if (s == 2053) {
        referenceScroll();
        mVideoStack.ApplyLodestepStep(s);
        SetPaintHighlight(false);
        RUV::SelectTrackItemAtCTI(1);
    } else if (IsReferenceStep(s)) {
        referenceScroll();
        mVideoStack.ApplyLodestepStep(s);
        SetPaintHighlight(false);
    } else if (In(s, {2152, 2154})) {
        SelectionEditor& editor = GetEditorController()->GetSelectionEditor();
        editor.ClearAllSelections();
        if (mSequence) {
            const TickTime from = QV::SequenceActions::GetEditLine(mSequence);
            const TickTime to = mSequence->GetEndTime();
            // The loop below takes addresses of the two lists, so their owner must be a local that
            // outlives it.
            const LodestepItems all = LodestepItems::All(mSequence);
            // Selects the items that reach into the time from the edit line to the sequence's end.
            // With the line at 100, an item from 50 to 100 is left out and one from 50 to 101 is
            // taken.
            for (const TK::TrackItemList* list : {&all.Video(), &all.Audio()})
                for (const ItemRef& item : *list)
                    if (item->GetEnd() > from && item->GetStart() < to) editor.AddItemToCurrentClipSelection(item);
        }
        // Step 2154 needs just the selection; 2152 also passes the step to the rows and starts the
        // pulse.
        if (s == 2152) {
            mVideoStack.ApplyLodestepStep(s);
            SetPaintHighlight(true);
        }
    } else if (In(s, {2054, 2162, 2207})) {
        mVideoStack.ScrollTrackIntoView(0);
    } else if (In(s, {2157, 2159, 2160})) {
        mVideoStack.ScrollTrackIntoView(1);
    } else if (In(s, {3001, 3002})) {
        if (manager.IsActive() && manager.GetCurrentWorkflowName() == L"SkyReplacement") mVideoStack.ScrollTrackIntoView(1);
    }
}

void TrackViewArea::ProcessLodestepStepDone(std::int32_t s) {
    if (In(s, {1155, 1156, 1304, 1352, 1353, 1354, 1355, 1705, 1809, 1810, 1854, 1855, 2059})) SetPaintHighlight(false);
}

void TrackViewArea::UpdateArrowWindowPosition(std::int32_t s) {
    LD::ArrowWindowImpl* arrow = Manager().GetArrowWindow();
    if (In(s, {1156, 1354})) {
        // Hidden first, because ShowArrowAtSplitClipIcon returns without showing anything when the
        // playhead has left the clip region. The arrow then stays hidden and does not point at the
        // old place.
        if (arrow) arrow->HideArrowWindow();
        if (GetPaintHighlight()) ShowArrowAtSplitClipIcon();
    } else if (In(s, {1155, 1304, 2006})) {
        // Here the arrow is only taken down and its point forgotten; the next PaintHighlight puts
        // it at the new place.
        if (arrow && arrow->IsShown()) arrow->HideArrowWindow();
        mLastArrowPoint = ZAF::Point{0, 0};
    }
}

void TrackViewArea::LaunchScoreContextualControl() {
    if (!Manager().IsActive()) return;
    ItemRef item;
    GetEditorController()->GetDragAndDropEditor().GetLastDroppedItem(item);
    GetEditorController()->GetSelectionEditor().SelectOnly(item, 0);
    ZAF::Rect row;
    // Only the item's left edge and the top of its row are needed as an anchor, so the start time
    // is passed twice.
    if (!item || !GetItemRowRect(item, item->GetStart(), item->GetStart(), row)) return;
    RUV::ContextualControlLauncher::LaunchScoreContextualControl(this, ClientToScreen(ZAF::Point{row.left, row.top}), item, false);
    ZAF::ActiveView::AddActiveView(RUV::ContextualControlLauncher::GetContextualControlsView(4));
}

void TrackViewArea::SelectDroppedItemAndLaunchTransitions() {
    ItemRef item;
    GetEditorController()->GetDragAndDropEditor().GetLastDroppedItem(item);
    GetEditorController()->GetSelectionEditor().SelectOnly(item, 0);
    ZAF::Rect row;
    if (!item || !GetItemRowRect(item, item->GetStart(), item->GetEnd(), row)) return;
    // Middle of the item's top edge, not clipped to the visible part: an item from 100 to 300
    // gives x = 200.
    const ZAF::Point centre{(row.left + row.right) / 2, row.top};
    RUV::ContextualControlLauncher::LaunchTransitionsContextualControl(this, ClientToScreen(centre),
                                                                      InterfaceRef<TK::ITransitionTrackItem>(item));
    LD::LodestepManager& manager = Manager();
    if (manager.IsActive() && manager.GetCurrentWorkflowName() == L"Timelapse")
        ZAF::ActiveView::AddActiveView(RUV::ContextualControlLauncher::GetContextualControlsView(1));
}

}  // namespace Vantrel
