// The selection editor's clicks on rubber bands: they select keyframes, and a Ctrl-click on the
// line adds one.
#include "EditorController.h"
#include "SelectionEditor.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackItemGroup.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "LD/LodestepManager.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// Both click handlers act for these two tools alone. With another tool a keyframe row still takes
// the press, while a clip's rubber band leaves it.
bool IsKeyframeTool(std::uint32_t tool) { return tool == TimelineToolManager::kToolSelection || tool == TimelineToolManager::kToolPen; }

}  // namespace

// Looks up by time only, so p.y plays no part. The result is empty for a row in keyframe display,
// a track without the clip interface, and a time where a gap or nothing lies.
SelectionEditor::ItemRef SelectionEditor::ClipAtPoint(TrackContentView* view, const ZAF::Point& p) {
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (row == nullptr || row->UsesKeyframeDisplay()) return {};
    const InterfaceRef<TK::IClipTrack> track(row->GetTrack());
    if (!track) return {};
    const ItemRef item = track->GetItemAt(view->TimeAtX(p.x));
    return item && item->GetType() == TK::kTrackItemType_Clip ? item : ItemRef();
}

bool SelectionEditor::IsItemSelected(const ItemRef& item) const {
    const InterfaceRef<TK::ITrackItemGroup> group(mSelection);
    return group && item && group->Contains(item);
}

// Resolves a press to the keyframe time it should select; false means there is nothing to select.
// onKeyOrHandle tells the callers whether an existing keyframe or a handle end was hit, and they
// pass its negation on to SelectKeyframeAt.
bool SelectionEditor::KeyframeClickTime(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item,
                                        std::uint32_t tool, TickTime& time, bool& onKeyOrHandle) {
    KeyframeHit hit;
    onKeyOrHandle = false;
    if (!HitTestKeyframe(p, mods, view, hit)) {
        // A miss drops the keyframe selection unless Shift is held. The refresh comes first, while
        // the keyframes to redraw are still known as selected.
        if ((mods & ZAF::kModifierShift) == 0) {
            RefreshSelectedKeyframes(false);
            ClearKeyframeSelection();
        }
        return false;
    }
    // A hit on none of the line or handle parts is a hit on the keyframe itself.
    const bool onKeyframe = !hit.onConnectorLine && !hit.onHandleLine && !hit.onHandleEnd;
    if (hit.onHandleEnd || (tool == TimelineToolManager::kToolSelection && onKeyframe)) {
        onKeyOrHandle = true;
        if (!view->PrepareRubberBandParam(item)) return false;
        // Only the visibility answer matters here; position and value are discarded. The parameter
        // prepared above must be released before returning.
        ZAF::Point position;
        double value = 0.0;
        const bool visible = view->GetKeyframePosition(hit.keyframeTime, position, value);
        view->ReleaseRubberBandParam();
        time = hit.keyframeTime;
        return visible;
    }
    // Handle lines get here, and keyframes hit with the pen. Only the keyframe sets onKeyOrHandle.
    if (!hit.onConnectorLine) {
        onKeyOrHandle = onKeyframe;
        time = hit.keyframeTime;
        return true;
    }
    // A press on the line counts only with Ctrl and where a keyframe may be added; otherwise the
    // function ends with false.
    if ((mods & ZAF::kModifierControl) != 0 && hit.keyframeMayBeAdded) {
        RefreshSelectedKeyframes(false);
        ClearKeyframeSelection();
        TickTime at = hit.lineTime;
        if (view->PrepareRubberBandParam(item)) {
            if (view->ParamKind() == TK::kParamKind_TimeRemapping) {
                const TickTime frame = view->GetRequestSequence()->GetVideoFrameRate().FrameDuration();
                // Time remapping keyframes sit on whole video frames, so the time is rounded
                // towards zero: with a frame of 10 ticks, 47 becomes 40. The test for a positive
                // frame keeps the modulo from dividing by zero.
                if (frame > TickTime(0)) at = TickTime(at.GetTicks() - at.GetTicks() % frame.GetTicks());
            }
            view->ReleaseRubberBandParam();
        }
        if (!AddKeyframeAtTime(view, item, at)) return false;
        time = at;
        return true;
    }
    return false;
}

// True means the row has taken the press, even if it is locked, the tool does not fit or no
// keyframe was hit. Only a collapsed row or one without keyframe display returns false.
bool SelectionEditor::SelectKeyframeRowItem(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, std::uint32_t tool,
                                            bool& handled) {
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (row == nullptr || !row->IsExpanded() || !row->UsesKeyframeDisplay()) return false;
    if (row->GetTrack()->IsLocked() || !IsKeyframeTool(tool)) return true;
    (void)handled;
    TickTime time;
    bool onKeyOrHandle = false;
    if (!KeyframeClickTime(p, mods, view, ItemRef(), tool, time, onKeyOrHandle)) return true;
    // Pressing an unselected keyframe without Shift empties the clip selection; pressing one
    // already selected leaves it alone.
    if ((mods & ZAF::kModifierShift) == 0 && !IsKeyframeSelected(view, ItemRef(), time)) {
        if (mSelection) mSelection->Clear();
        NotifySelectionChanged();
    }
    SelectKeyframeAt(p, mods, view, ItemRef(), time, !onKeyOrHandle && !IsContextMenuActive());
    return true;
}

// Unlike the keyframe row version, every refusal returns false. The clip must already be selected
// for its rubber band to react.
bool SelectionEditor::SelectRubberBandKeyframe(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item,
                                               std::uint32_t tool, bool& handled) {
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (row == nullptr || !row->IsExpanded() || row->UsesKeyframeDisplay() || row->GetTrack()->IsLocked() || !IsKeyframeTool(tool))
        return false;
    if (!IsItemSelected(item)) return false;
    (void)handled;
    TickTime time;
    bool onKeyOrHandle = false;
    if (!KeyframeClickTime(p, mods, view, item, tool, time, onKeyOrHandle)) return false;
    const bool wasSelected = IsItemSelected(item);
    if (!wasSelected && mSelection) mSelection->Clear();
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    // No manager counts as no active workflow.
    const bool workflow = manager != nullptr && manager->IsActive();
    SelectKeyframeAt(p, mods, view, item, time, !workflow && !onKeyOrHandle && !IsContextMenuActive());
    if (!wasSelected) {
        AddItemToCurrentClipSelection(item);
        NotifySelectionChanged();
    }
    return true;
}

}  // namespace Vantrel
