/*
 * Decides whether the pointer holds the head or the tail of a track item, for the hover cursor and
 * for starting a drag. HitTestEdge turns the pixel into a time, picks the item there or a clip
 * beside a gap, narrows the choice to the outer edges of a selected or linked run, and stores the
 * result in mEdge. GetCursorAndStatus and BeginEdit both rely on it. A miss leaves mEdge at its
 * former value, so read it only after a true result.
 */
#include "EdgeEditor.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/SequenceTrackActions.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr const char* kTrimStatus = "$$$/Handlers/TimelineHandler/TLTrimStatusString=Drag edge to trim the selection.";

// The workflow steps at which an edge drag turns the guided highlight off.
bool IsHighlightStep(std::uint32_t step) {
    switch (step) {
        case 1155: case 1304: case 1352: case 1353: case 1355: case 1505: case 1508: case 1809: case 1810:
        case 1854: case 1855: case 2059: case 2158:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool EdgeEditor::HitTestEdge(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                             SelectionRef selection) {
    if (!mEnabled || view == nullptr || view->GetTrackView() == nullptr) return false;
    TrackView* row = view->GetTrackView();
    const InterfaceRef<TK::ITrack> track = row->GetTrack();
    const InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack || view->GetTrackView()->UsesKeyframeDisplay() || track->IsLocked()) return false;

    const TrackTypeViewArea* stack = row->GetTrackTypeViewArea();
    const double s = stack ? stack->GetTimePerPixel() : 0.0;
    const TickTime viewStart = stack ? stack->GetViewStartTime() : TickTime(0);
    const TickTime t = viewStart + TrackAreaTimeScale::PixelsToTime(point.x, s);
    const TickTime tol = TrackAreaTimeScale::PixelsToTime(mGrabWidth, s);
    const TickTime onePixel = TrackAreaTimeScale::PixelsToTime(1, s);

    const ItemRef item = clipTrack->GetItemAt(t);
    if (!item) return false;
    ItemRef candidate;
    std::uint32_t gapEdge = 0;
    const bool gap = item->GetType() == TK::kTrackItemType_Empty;
    if (gap) {
        // The clip found may lie further left, so it is dropped unless it ends exactly where the
        // gap starts. The following clip is held to the same rule.
        ItemRef prev = clipTrack->GetClipEndingAtOrBefore(item->GetStart());
        if (prev && (prev->GetType() != TK::kTrackItemType_Clip || prev->GetEnd() != item->GetStart())) prev.Reset();
        ItemRef next;
        if (item->GetEnd() != qormediatypes::kTime_Max) {
            next = clipTrack->GetClipStartingAtOrAfter(item->GetEnd());
            if (next && (next->GetType() != TK::kTrackItemType_Clip || next->GetStart() != item->GetEnd())) next.Reset();
        }
        // A missing neighbour is given twice the tolerance, so it loses to any clip within reach.
        // In a gap 10 pixels wide, a pointer 4 pixels after the earlier clip is 6 from the later
        // one and takes the earlier clip's tail.
        const TickTime dPrev = prev ? t - prev->GetEnd() : tol * std::int64_t{2};
        const TickTime dNext = next ? next->GetStart() - t : tol * std::int64_t{2};
        if (dNext < dPrev) {
            if (next && dNext <= tol) {
                candidate = next;
                gapEdge = 0;
            }
        } else if (prev && dPrev <= tol) {
            candidate = prev;
            gapEdge = 1;
        }
        if (!candidate) return false;
    } else {
        candidate = item;
        // With the default width the limit is 7 + 1 + 7 = 15: an item 15 pixels wide offers
        // nothing, one of 16 does. The two zones therefore cannot overlap, and the order of the
        // head and tail tests below does not matter.
        if (candidate->GetEnd() <= candidate->GetStart() + tol + onePixel + tol) return false;
    }

    // Runs of linked or selected items on the track offer only their outer edges (Shift: all).
    TK::TrackItemList linked;
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (group) linked = group->GetItemsOnTrack(candidate->GetMediaType(), candidate->GetTrackIndex());
    // The selection has priority; links are looked up only when it holds nothing on this track.
    if (linked.empty()) {
        const SequenceRef sequence = row->GetSequence();
        if (sequence) {
            const InterfaceRef<TK::ITrackItemGroup> links(sequence->GetLinkedItems(candidate, true));
            if (links)
                for (const auto& other : links->GetItemsOnTrack(candidate->GetMediaType(), candidate->GetTrackIndex()))
                    if (other && other->GetType() == TK::kTrackItemType_Clip) linked.push_back(other);
        }
    }
    bool headAllowed = true;
    bool tailAllowed = true;
    if (!linked.empty()) {
        bool same = false, noneBefore = true, noneAfter = true;
        for (const auto& other : linked) {
            if (!other) continue;
            if (other->GetStart() == candidate->GetStart()) same = true;
            if (other->GetStart() < candidate->GetStart()) noneBefore = false;
            if (other->GetStart() > candidate->GetStart()) noneAfter = false;
        }
        const bool shift = (modifiers & ZAF::kModifierShift) != 0;
        // In a run starting at 0, 100 and 200 without Shift, the item at 0 offers its head, the
        // one at 200 its tail and the one at 100 neither. With Shift, an item of the run makes the
        // two flags equal, so both of its edges stay allowed.
        if (same != shift) {
            headAllowed = noneBefore;
            tailAllowed = noneAfter;
        }
    }

    if (gap) {
        if (gapEdge == 0 ? !headAllowed : !tailAllowed) return false;
        mEdge = gapEdge;
        return true;
    }
    const TickTime start = candidate->GetStart();
    const TickTime end = candidate->GetEnd();
    if (headAllowed && start <= t && t <= start + tol) {
        mEdge = 0;
        return true;
    }
    if (tailAllowed && end - tol <= t && t < end) {
        mEdge = 1;
        // Hovering goes through this method too, so the message is sent when the pointer moves
        // near a tail as well as on a press.
        const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
        if (workflow != nullptr && workflow->IsActive() && workflow->GetWorkflowStepID() == 2059)
            qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(LD::kStation_Manager),
                                                 LD::LDUpdateInfoPanelMessage(1));
        return true;
    }
    return false;
}

ZAF::Cursor::ID EdgeEditor::GetCursorAndStatus(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                                               SelectionRef selection) {
    // A miss returns before the status text is touched, so the former text stays.
    if (!HitTestEdge(point, modifiers, view, std::move(selection))) return mIdleCursor;
    // This model has no background-music remix, so every edge offers the trim text.
    TrackViewArea* area = view->GetTrackView()->GetTrackTypeViewArea()->GetTrackViewArea();
    if (area != nullptr) area->SetStatusText(qorcore::utility::Localize(kTrimStatus));
    return mEdge == 0 ? mHeadCursor : mTailCursor;
}

bool EdgeEditor::BeginEdit(TrackViewArea* area, const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                           SelectionRef selection) {
    // The highlight goes off before the edge is tested, so at these steps a press that misses the
    // edges turns it off too.
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (workflow != nullptr && workflow->IsActive() && IsHighlightStep(workflow->GetWorkflowStepID()) && area != nullptr)
        area->SetPaintHighlight(false);
    // Testing again at the press point renews mEdge for the drag. The selection is copied here
    // because the base class still needs it; only the last use may move it.
    if (!HitTestEdge(point, modifiers, view, selection)) return false;
    return Editor::BeginEdit(area, point, modifiers, view, std::move(selection));
}

}  // namespace Vantrel
