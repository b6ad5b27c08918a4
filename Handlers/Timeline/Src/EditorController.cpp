/*
 * Turns mouse presses, moves and releases over the timeline into clicks, selections and drags. A
 * left press records where and how it happened and settles what can be settled at once; the first
 * move past a small threshold makes TrackMouseDrag choose a gesture, later moves feed it through
 * ContinueDrag, and the release finishes it in EndDrag. The choice lives in mActiveTool for the
 * clip and transition editors and in mDragCode for marquees, hand and playhead drags, while
 * keyframe and section gestures are offered each step before mDragCode is read. The recorded press
 * point, modifiers and view must stay unchanged until the release, because capture, threshold and
 * tool choice are worked out from them.
 */
#include "EditorController.h"
#include <cstdlib>
#include "LD/LodestepManager.h"
#include "QV/SequencePointActions.h"
#include "RateEditor.h"
#include "RippleEditor.h"
#include "RollingEditor.h"
#include "SlideEditor.h"
#include "SlideTransitionEditor.h"
#include "SlipEditor.h"
#include "TK/IClipTrack.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrimEditor.h"
#include "TrimTransitionEditor.h"
#include "ZAF/Application.h"
#include "ZAF/Command.h"
#include "ZAF/Commander.h"
#include "ZAF/CursorTimeChangedMessage.h"
#include "ZAF/PlayerControl.h"
#include "qorcore/messaging/Messaging.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

bool IsRazor(std::uint32_t tool) {
    return tool == TimelineToolManager::kToolRazor || tool == TimelineToolManager::kToolRazorAllTracks;
}
bool IsZoom(std::uint32_t tool) {
    return tool == TimelineToolManager::kToolZoomIn || tool == TimelineToolManager::kToolZoomOut;
}

// The row's track is locked (an empty track reference raises NullInterfaceException).
bool IsRowLocked(TrackContentView* view) {
    // A press outside any row counts as unlocked, so callers that need a row must test the view
    // themselves.
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    return view->GetTrackView()->GetTrack()->IsLocked();
}

bool RowSuppressesClipEditing(TrackContentView* view) {
    return view != nullptr && view->GetTrackView() != nullptr && view->GetTrackView()->UsesKeyframeDisplay();
}

// The row's stack, or the area's video stack.
TrackTypeViewArea& StackOf(TrackContentView* view, TrackViewArea* owner) {
    if (view != nullptr && view->GetTrackView() != nullptr && view->GetTrackView()->GetTrackTypeViewArea() != nullptr)
        return *view->GetTrackView()->GetTrackTypeViewArea();
    // The fallback lets callers convert pixels to time without a row; it dereferences the owner's
    // video stack, which must therefore exist.
    return *owner->GetVideoTrackTypeViewArea();
}

}  // namespace

// Two bases receive this before the controller's own members are constructed, so their
// constructors may keep the pointer but must not use those members through it.
EditorController::EditorController(TrackViewArea* area)
    : SelectionEditor(area, this),
      TimelineToolManager(area),
      DragAndDropEditor(this),
      RazorEditor(area),
      mOwner(area),
      mPressModifiers(qorui::utility::GetCurrentModKeys()),
      mRightPressModifiers(qorui::utility::GetCurrentModKeys()) {
    SetOwner(area);
}

EditorController::~EditorController() { mPressedEmptyItem.Reset(); }

// ---- points and capture

ZAF::Point EditorController::ContentPointToAreaPoint(const ZAF::Point& p, TrackContentView* view) const {
    // Without a view the point is measured from the right edge of the header, so only x is
    // shifted: with a header 120 wide, x = 30 becomes 150 and y stays as it is.
    if (view == nullptr) return ZAF::Point{p.x + static_cast<int>(mOwner->GetHeaderWidth()), p.y};
    // Through the views' positions, whatever the stack's row order.
    return view->ClientToScreen(p) - mOwner->ClientToScreen(ZAF::Point{0, 0});
}

// Takes a point that belongs to no row. Whatever lies outside the video stack's bounds is given to
// the audio stack, so there is always an answer.
TrackTypeViewArea& EditorController::StackForStackPoint(const ZAF::Point& p) {
    TrackTypeViewArea& video = (*mOwner->GetVideoTrackTypeViewArea());
    return video.GetBoundsInTrackViewArea().Contains(ContentPointToAreaPoint(p, nullptr)) ? video
                                                                                          : (*mOwner->GetAudioTrackTypeViewArea());
}

// A press outside the rows finds its stack from mPressPoint, so that point has to be stored before
// this call.
void EditorController::BeginCapture(TrackContentView* view) {
    if (view != nullptr) {
        view->BeginMouseCapture();
    } else {
        StackForStackPoint(mPressPoint).BeginMouseCapture();
    }
}

// Finds the capturing view or stack again from mPressContentView and mPressPoint rather than from
// the current pointer, so both must still hold the press values here.
void EditorController::ReleaseCapture() {
    if (mPressContentView != nullptr) {
        mPressContentView->EndMouseCapture();
    } else {
        StackForStackPoint(mPressPoint).EndMouseCapture();
    }
}

// ---- the left button

bool EditorController::LeftButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return false;
    mOwner->ClearToolTip(false);

    // The split icon takes the press ahead of every tool. Returning before mLeftButtonDown is set
    // means the press starts no drag.
    ZAF::Rect icon;
    mOwner->GetSplitClipIconRect(icon, -1);
    if (mOwner->IsSplitClipIconShown() && !icon.IsEmpty() && icon.Contains(ContentPointToAreaPoint(p, view))) {
        mOwner->InvalidateRect(icon);
        ZAF::PostCommand(ZAF::FourCC("SpCl"), false);
        return true;
    }

    const std::uint32_t tool = GetToolVariant(mods);
    // Razor tools do their whole work on the press: no capture is taken and no drag state is set.
    if (IsRazor(tool)) {
        RazorAtPoint(p, mods, tool, view);
        return true;
    }
    // Arms a click zoom that waits for the release. If the pointer is dragged instead,
    // TrackMouseDrag disarms it and starts a zoom marquee.
    if (IsZoom(tool)) {
        mZoomClick = true;
        mDragCode = tool;
    }

    mLeftButtonDown = true;
    mDragOutStarted = false;
    mDragging = false;
    mCancelled = false;
    mPressPoint = p;
    mPressModifiers = mods;
    mPressContentView = view;
    mCaptured = false;
    BeginCapture(view);
    mCaptured = true;
    // Zoom and hand presses stop here, so they neither touch keyframes nor change the selection.
    if (mZoomClick || tool == kToolHand) return true;

    mKeyframeAdd = false;
    mConvertKeyframeOnRelease = false;
    mConvertHandleOnRelease = false;
    std::uint32_t code = tool;
    const bool ctrl = (mods & ZAF::kModifierControl) != 0;
    KeyframeHit hit;
    // Only selection tools on an unlocked row reach the keyframe test. A handle end wins over a
    // keyframe, and a keyframe over the lines. With Control held, a hit on a handle end or a
    // keyframe only remembers the keyframe's time; LeftButtonUp makes the conversion.
    if (view != nullptr && IsSelectionTool(tool) && !IsRowLocked(view) && HitTestKeyframe(p, mods, view, hit)) {
        if (hit.onHandleEnd) {
            code = ctrl ? kCodeConvertKeyframe : kCodeDirectionHandle;
            if (ctrl) {
                mConvertHandleOnRelease = true;
                mPressedKeyframeTime = hit.keyframeTime;
            }
        } else if (!hit.onConnectorLine && !hit.onHandleLine) {
            if (ctrl) {
                code = kCodeConvertKeyframe;
                mConvertKeyframeOnRelease = true;
                mPressedKeyframeTime = hit.keyframeTime;
            } else {
                code = tool == kToolPen ? kCodePenKeyframe : kCodeKeyframe;
            }
        } else {
            if (tool == kToolSelection && hit.onHandleLine) code = kCodeDirectionHandle;
            // The connector line has two uses split by Control: with it a keyframe may be added,
            // without it the line may be moved vertically. If the hit allows neither, code stays
            // as it was and the press goes on as an ordinary one.
            if (IsSelectionTool(code) && hit.onConnectorLine) {
                if (ctrl && hit.keyframeMayBeAdded) {
                    code = tool == kToolPen ? kCodePenAddKeyframe : kCodeAddKeyframe;
                    mKeyframeAdd = true;
                } else if (!ctrl && hit.lineMovableVertically) {
                    code = tool == kToolPen ? kCodePenLineAdjust : kCodeLineAdjust;
                    ZAF::PlayerControl::StopAllPlayers();
                }
            }
        }
    }

    // Edges and the playhead wait for the drag.
    if (IsOverEditableEdge(p, mods, view)) return true;
    // Returning here leaves the selection untouched by the press. TrackMouseDrag repeats the test
    // with the press point once the pointer has really moved.
    if (ShouldDragCTI(p, mods, view, code)) return true;

    // Section selection is switched off only when the tool grabs a section edge on an unlocked
    // row; on a locked row the press can still select a section.
    SetAllowSectionSelection(!GrabsSectionEdge(tool, view) || IsRowLocked(view));
    bool changed = false;
    bool handled = false;
    SelectAtPoint(p, mods, false, view, tool, mPressedEmptyItem, changed, handled);
    // A handled press is complete, so the button is treated as already up and no drag can follow.
    // ReleaseCapture must run before mPressContentView is cleared, because it looks there for the
    // view that holds the capture.
    if (handled) {
        mLeftButtonDown = false;
        if (mCaptured) ReleaseCapture();
        mCaptured = false;
        mPressContentView = nullptr;
    }
    // While the button is still down the notification is held back until the release or the start
    // of a drag-out, so a press followed by a drag does not announce its selection midway. A
    // handled press has nothing to wait for and announces at once.
    if (changed) {
        if (mLeftButtonDown) {
            mSelectionNotificationPending = true;
        } else {
            NotifySelectionChanged();
        }
    }
    return true;
}

bool EditorController::LeftButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return false;
    // Offered to the area first, then along its command chain to the player.
    if (mResumePlayback) mOwner->DispatchCommand(ZAF::Command(ZAF::FourCC("Play")));
    mResumePlayback = false;

    ZAF::Rect icon;
    mOwner->GetSplitClipIconRect(icon, -1);
    if (mOwner->IsSplitClipIconShown() && !icon.IsEmpty() && icon.Contains(ContentPointToAreaPoint(p, view)))
        mOwner->InvalidateRect(icon);

    // The button state and the capture are given up before the gesture is finished, so a move that
    // arrives while EndDrag works is treated as hover and not as another drag step.
    mLeftButtonDown = false;
    mDragOutStarted = false;
    if (mCaptured) ReleaseCapture();
    mCaptured = false;

    bool afterGesture = false;
    if (mDragging) {
        EndDrag(p, mods, view);
        mDragging = false;
        afterGesture = true;
    }
    // Cleared only after EndDrag, which reads it to decide whether the edit is committed or
    // dropped.
    mCancelled = false;
    // Still set only when no zoom marquee was started. The zoom uses the press point and press
    // modifiers, so small pointer movement or a key let go before the release does not alter it.
    if (mZoomClick) {
        ZoomAtPoint(ContentPointToAreaPoint(mPressPoint, mPressContentView), mPressModifiers, mDragCode);
        mZoomClick = false;
        afterGesture = true;
    }
    if (mConvertKeyframeOnRelease) {
        ChangeInterpolation(mPressedKeyframeTime, 1);
        mConvertKeyframeOnRelease = false;
    }
    if (mConvertHandleOnRelease) {
        ChangeInterpolation(mPressedKeyframeTime, 3);
        mConvertHandleOnRelease = false;
    }
    mKeyframeAdd = false;
    // The gap remembered by SelectAtPoint is selected only now, because a drag may still turn the
    // press into a marquee or a playhead drag; both clear the item, and then nothing is selected
    // here.
    if (mPressedEmptyItem) {
        SelectEmptyItem(mPressedEmptyItem, true);
        mPressedEmptyItem.Reset();
    }
    // Comes after the gap selection, so listeners that read the selection find it in its final
    // state.
    if (mSelectionNotificationPending) {
        NotifySelectionChanged();
        mSelectionNotificationPending = false;
    }
    // The badge reacts to a plain click only; a finished drag or a click zoom has already used up
    // the release.
    if (!afterGesture) ClickRemixBadge(p, mods, view);
    return true;
}

// ---- the right button

bool EditorController::RightButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return false;
    mRightButtonDown = true;
    mRightPressPoint = p;
    mRightPressModifiers = mods;
    mRightPressContentView = view;
    mOwner->ClearToolTip(false);
    return true;
}

bool EditorController::RightButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    return FinishRightButton(p, mods, view, false);
}

// RightButtonUp passes false for inEveryMode, which makes application mode 3 suppress the menu; a
// caller passing true skips that check.
bool EditorController::FinishRightButton(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool inEveryMode) {
    // Cleared whatever happens next, so that the hover never stays blocked.
    mRightButtonDown = false;
    if (!inEveryMode && ZAF::WULApplication::Instance().GetApplicationMode() == 3) return false;
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return false;
    // The menu opens only when the release is in the view that took the press and no left press is
    // in progress, so a right click during a drag does not interrupt it.
    if (view == mRightPressContentView && !mLeftButtonDown) {
        SetContextMenuActive(true);
        mOwner->ShowContextMenu(p, mods, view);
        SetContextMenuActive(false);
    }
    return true;
}

// ---- moves

bool EditorController::MouseMove(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, DragDataSource* source) {
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return false;
    mOwner->ClearToolTip(false);
    // With the button up a move is hover, unless the right button is down. With it down,
    // TrackMouseDrag is tried on each move until it reports a running gesture. After AbortDrag
    // moves are ignored until the release, and mDragOutStarted keeps a second drag from starting
    // inside a drag-out.
    if (!mLeftButtonDown) {
        if (!mRightButtonDown) UpdateHoverStatus(p, mods, view);
    } else if (!mCancelled) {
        if (mDragging) {
            ContinueDrag(p, mods, view);
        } else if (!mDragOutStarted) {
            mDragging = TrackMouseDrag(p, mods, view, source);
        }
    }
    BroadcastCursorTime(p);
    return true;
}

// Converts x to sequence time and clamps it at zero. Listeners get the time with the sequence's
// zero point added, the owner gets it without: if the view starts at 10 s, x is worth 1 s and the
// zero point is 3600 s, 3611 s is broadcast and 11 s is stored.
void EditorController::BroadcastCursorTime(const ZAF::Point& p) {
    TrackTypeViewArea& stack = (*mOwner->GetVideoTrackTypeViewArea());
    const SequenceRef sequence = stack.GetSequence();
    TickTime t = stack.GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(p.x, stack.GetTimePerPixel());
    if (t < qormediatypes::kTime_Zero) t = qormediatypes::kTime_Zero;
    const TickTime zero = sequence ? QV::SequenceActions::GetZeroPoint(sequence) : qormediatypes::kTime_Zero;
    qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(ZAF::kStation_CursorTime),
                                         ZAF::CursorTimeChangedMessage(t + zero, mOwner->GetAudioFrameAlignment() != 0));
    mOwner->SetCursorTime(t);
}

// ---- small operations

void EditorController::AbortDrag() {
    // Ends the tool without a commit but leaves mDragging set, so the release still passes through
    // EndDrag and resets the rest. mCancelled makes the moves in between do nothing and stops a
    // zoom marquee from being applied.
    if (!mDragging) return;
    mCancelled = true;
    if (mActiveTool != nullptr) {
        mActiveTool->CancelEdit();
        mActiveTool = nullptr;
    }
}

// The editors are process-wide objects, so this switch reaches beyond this controller's own
// timeline. The slide, slip and slide-transition editors are not affected.
void EditorController::SetEdgeEditingEnabled(bool enabled) {
    mEdgeEditingEnabled = enabled;
    RateEditor::GetInstance()->SetEnabled(enabled);
    RippleEditor::GetInstance()->SetEnabled(enabled);
    RollingEditor::GetInstance()->SetEnabled(enabled);
    TrimEditor::GetInstance()->SetEnabled(enabled);
    TrimTransitionEditor::GetInstance()->SetEnabled(enabled);
}

// ---- drags

Editor* EditorController::EdgeToolFor(std::uint32_t tool, ZAF::KeyModifiers mods) {
    // Returns null for tools that do not edit edges, which callers with an arbitrary tool must
    // check. The selection tool normally trims, but ripples when the modifiers and the current
    // selection make the drag an insert.
    SelectionRef selection;
    switch (tool) {
        case 400: case 401: return RippleEditor::GetInstance();
        case 300: case 301: return RollingEditor::GetInstance();
        case 140: case 141: return RateEditor::GetInstance();
        case kToolSelection:
            GetCurrentSelection(selection);
            if (IsInsertDrag(mods, selection)) return RippleEditor::GetInstance();
            return TrimEditor::GetInstance();
        default: return nullptr;
    }
}

// True only for a point in a gap of an unlocked clip row where the edge tool would show something
// other than the selection cursor. The tool's own hover test decides, so press and hover agree.
// That test may also set the area's status text.
bool EditorController::IsOverEditableEdge(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    InterfaceRef<TK::ITrack> track = view->GetTrackView()->GetTrack();
    InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack || RowSuppressesClipEditing(view) || track->IsLocked()) return false;
    const TrackTypeViewArea& stack = StackOf(view, mOwner);
    const TickTime t = stack.GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(p.x, stack.GetTimePerPixel());
    const ItemRef item = clipTrack->GetItemAt(t);
    if (!item || item->GetType() != TK::kTrackItemType_Empty) return false;
    Editor* tool = EdgeToolFor(GetToolVariant(mods), mods);
    if (tool == nullptr) return false;
    SelectionRef selection;
    GetCurrentSelection(selection);
    return tool->GetCursorAndStatus(p, mods, view, selection) != GetCursorForCode(kToolSelection);
}

// Returns the item under the point or, in a gap, the nearer adjoining clip within tolerance
// pixels; a tie goes to the clip before. In a gap from 10 s to 12 s with a reach of 0.14 s, a
// point at 11.9 s is 1.9 s and 0.1 s from the neighbours and gives the clip after, while 11 s
// gives none.
EditorController::ItemRef EditorController::FindClipNearPoint(const ZAF::Point& p, std::int32_t tolerance, TrackContentView* view) {
    if (view == nullptr || view->GetTrackView() == nullptr) return {};
    InterfaceRef<TK::IClipTrack> clipTrack(view->GetTrackView()->GetTrack());
    if (!clipTrack) return {};
    const TrackTypeViewArea& stack = StackOf(view, mOwner);
    const TickTime t = stack.GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(p.x, stack.GetTimePerPixel());
    const ItemRef item = clipTrack->GetItemAt(t);
    if (!item) return {};
    if (item->GetType() != TK::kTrackItemType_Empty) return item;
    const TickTime reach = TrackAreaTimeScale::PixelsToTime(tolerance, stack.GetTimePerPixel());
    ItemRef before = clipTrack->GetClipEndingAtOrBefore(t);
    // The neighbour must touch the gap exactly; a clip further away, or an item that is not a
    // clip, is dropped.
    if (before && (before->GetType() != TK::kTrackItemType_Clip || before->GetEnd() != item->GetStart())) before.Reset();
    ItemRef after;
    if (item->GetEnd() != qormediatypes::kTime_Max) {
        after = clipTrack->GetClipStartingAtOrAfter(t);
        if (after && (after->GetType() != TK::kTrackItemType_Clip || after->GetStart() != item->GetEnd())) after.Reset();
    }
    // A missing neighbour counts as twice the reach away, so it loses to any neighbour within
    // reach.
    const TickTime distanceBefore = before ? t - before->GetEnd() : reach * std::int64_t{2};
    const TickTime distanceAfter = after ? after->GetStart() - t : reach * std::int64_t{2};
    if (distanceAfter < distanceBefore) return after && distanceAfter <= reach ? after : ItemRef{};
    return before && distanceBefore <= reach ? before : ItemRef{};
}

// Decides whether a press near the playhead drags it. The listed codes never do. Outside the rows,
// or on a row where clips cannot be edited, nearness is enough; on other rows clips come first, so
// it takes a gap with no clip within 7 pixels.
bool EditorController::ShouldDragCTI(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, std::uint32_t code) {
    switch (code) {
        case 110: case 111: case 112: case 700: case 701: case 800: case 801: case 900:
        case 1101: case 1102: case 1104: case 1105: case 1106:
            return false;
        default: break;
    }
    if (!mOwner->IsNearCTI(p)) return false;
    if (view == nullptr || IsRowLocked(view) || RowSuppressesClipEditing(view)) return true;
    ItemRef item;
    std::int32_t kind = 0;
    if (HitTestTrackItem(p, mods, view, item, kind) && item && kind == TK::kTrackItemType_Empty)
        return !FindClipNearPoint(p, 7, view);
    return false;
}

// Returns true once a gesture is running, and MouseMove keeps the answer in mDragging. A drag-out
// returns false, because by then the press has been fully dealt with.
bool EditorController::TrackMouseDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                      DragDataSource* source) {
    if (view != mPressContentView) return false;
    const ZAF::Point areaPress = ContentPointToAreaPoint(mPressPoint, mPressContentView);
    const ZAF::Point areaPoint = ContentPointToAreaPoint(p, view);
    // Both axes must stay below the threshold for the press to remain a click: with a threshold of
    // 4, moving 3 across and 4 down starts a drag.
    if (std::abs(areaPoint.x - areaPress.x) < kDragThreshold && std::abs(areaPoint.y - areaPress.y) < kDragThreshold)
        return false;

    bool playbackStopped = false;
    if (view != nullptr && mOwner->IsPlayerPlaying()) {
        playbackStopped = true;
        ZAF::PlayerControl::StopAllPlayers();
    }
    // A press on a gap beside a clip edge selects that clip for the edge drag.
    bool edgeClipSelected = false;
    if (IsOverEditableEdge(mPressPoint, mPressModifiers, mPressContentView)) {
        const ItemRef clip = FindClipNearPoint(mPressPoint, 7, mPressContentView);
        if (clip) {
            bool changed = false;
            SelectClipAtEdge(clip, mPressModifiers, changed);
            if (changed) mSelectionNotificationPending = true;
            edgeClipSelected = true;
        }
    }
    // Read after the edge clip has been selected, so that clip counts. A remembered gap makes it
    // false, which keeps the clip tools from starting on a press in empty space.
    const bool timedSelection = HasTimedSelection() && !mPressedEmptyItem;
    const bool locked = IsRowLocked(mPressContentView);
    ItemRef transition;
    bool transitionEdgeFlag = false;
    const bool onTransition = mPressContentView != nullptr &&
                              mPressContentView->HitTestTransition(mPressPoint, mPressModifiers, transition, transitionEdgeFlag);

    // Uses the modifiers of the press, so a key pressed or let go on the way to the threshold does
    // not change the gesture. Keyframe and section gestures get the first chance, except on a
    // locked row.
    std::uint32_t code = GetToolVariant(mPressModifiers);
    if (!locked && (StartKeyframeGesture(code) || StartSectionGesture(code))) {
        ContinueDrag(p, mods, view);
        return true;
    }
    // Besides a press near the playhead, a drag that has just stopped playback while clips are
    // selected also moves the playhead. Dragging with the slip tool during playback therefore
    // scrubs and does not slip the clips.
    if (ShouldDragCTI(mPressPoint, mPressModifiers, mPressContentView, code) ||
        (playbackStopped && timedSelection && code != kToolSelection && code != kCodeKeyframe)) {
        code = kCodePlayheadDrag;
        mPressedEmptyItem.Reset();
        mResumePlayback = true;
    }

    SelectionRef selection;
    GetCurrentSelection(selection);
    bool started = false;
    bool dragOut = false;
    // The tool is made active before BeginEdit so that it is already in place during that call,
    // and taken back if the edit is refused. mDragCode changes only on success.
    auto beginTool = [&](Editor* tool) {
        mActiveTool = tool;
        if (!tool->BeginEdit(mOwner, mPressPoint, mPressModifiers, mPressContentView, selection)) {
            mActiveTool = nullptr;
            return false;
        }
        mDragCode = code;
        return true;
    };
    switch (code) {
        case kToolZoomIn:
        case kToolZoomOut:
            // Without this the release would also perform the click zoom after the marquee.
            mZoomClick = false;
            mDragCode = kCodeZoomMarquee;
            StartZoomMarquee(areaPress, mPressModifiers);
            started = true;
            break;
        case kToolHand:
            mDragCode = kToolHand;
            StartHandDrag(areaPress, mPressModifiers);
            started = true;
            break;
        case kCodePlayheadDrag:
            mDragCode = kCodePlayheadDrag;
            mOwner->EnterScrubMode();
            mOwner->ShowHoverTime(mPressPoint, mPressModifiers, mPressContentView);
            started = true;
            break;
        case kToolSlide:
        case kToolSlip:
            if (timedSelection && !locked && mPressContentView != nullptr)
                started = beginTool(code == kToolSlide ? static_cast<Editor*>(SlideEditor::GetInstance())
                                                       : static_cast<Editor*>(SlipEditor::GetInstance()));
            break;
        case 400: case 401: case 300: case 301: case 140: case 141:
            if (timedSelection && !onTransition && !locked) started = beginTool(EdgeToolFor(code, mPressModifiers));
            break;
        case kToolSelection:
            // A press on a gap, outside the rows, on a keyframe row or on a locked row draws a
            // marquee, unless it was close enough to an edge to select that clip. Clearing the gap
            // item stops the release from selecting it as well.
            if (!edgeClipSelected && (mPressedEmptyItem || mPressContentView == nullptr ||
                                      RowSuppressesClipEditing(mPressContentView) || locked)) {
                mPressedEmptyItem.Reset();
                mDragCode = kCodeSelectionMarquee;
                SetCursor(GetCursorForCode(kCodeSelectionMarquee));
                mOwner->StartSelectionMarquee(areaPress, mPressModifiers, kCodeSelectionMarquee);
                started = true;
            } else if (timedSelection && !locked) {
                if (onTransition && !transitionEdgeFlag) {
                    // A transition's edge trims it; its body slides it along its cut.
                    Editor* tool = TrimTransitionEditor::GetInstance();
                    // The selection cursor is the trim tool's way of saying the point is not on an
                    // edge it can trim, so the slide tool takes over.
                    if (tool->GetCursorAndStatus(mPressPoint, mPressModifiers, mPressContentView, selection) ==
                        GetCursorForCode(kToolSelection))
                        tool = SlideTransitionEditor::GetInstance();
                    mActiveTool = tool;
                    started = tool->BeginEdit(mOwner, mPressPoint, mPressModifiers, mPressContentView, selection);
                    // BeginEdit is not told which transition was hit, so it is handed over here,
                    // before the first DragTo at the end of this method.
                    tool->SetEditItem(transition);
                    if (started) {
                        mDragCode = code;
                    } else {
                        mActiveTool = nullptr;
                    }
                } else {
                    started = beginTool(EdgeToolFor(kToolSelection, mPressModifiers));
                }
                // When no tool accepts the edit, the selected clips are dragged out instead.
                dragOut = !started;
            }
            break;
        case 200: case 201: case 202: case 203:
            dragOut = timedSelection && !locked;
            break;
        default:
            break;
    }
    // A guided workflow lets clips be dragged out only at its step 1504.
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (dragOut && workflow != nullptr && workflow->IsActive() && workflow->GetWorkflowStepID() != 1504) dragOut = false;
    if (dragOut) {
        // Set before StartDragOut so that moves delivered while it runs do not start a second
        // drag.
        mDragOutStarted = true;
        if (mCaptured) ReleaseCapture();
        mCaptured = false;
        bool upperHalf = false;
        SetDragGroupExtract((mPressModifiers & ZAF::kModifierControl) != 0 &&
                            IsOverClipBody(mPressPoint, mPressContentView, upperHalf));
        const CursorID cursor = GetCurrentCursor();
        mOwner->StartDragOut(areaPress, mPressModifiers, selection, source);
        // While the drag runs its drop target shows the cursor.
        if (!mOwner->IsDragOutRunning()) SetCursor(cursor);
        // The controller returns to its idle state here without relying on a later button release.
        // For the same reason the held-back selection notification is sent now.
        mLeftButtonDown = false;
        mZoomClick = false;
        mDragOutStarted = false;
        if (mSelectionNotificationPending) {
            NotifySelectionChanged();
            mSelectionNotificationPending = false;
        }
        return false;
    }
    if (!started) return false;
    // Applies the distance already covered to get past the threshold, so the gesture starts under
    // the pointer and not one move behind.
    ContinueDrag(p, mods, view);
    return true;
}

// An active tool takes the step alone; otherwise the keyframe and section gestures are asked in
// turn, and mDragCode is consulted only when both decline. Marquee, zoom and hand steps use area
// points, because they are not tied to one row.
void EditorController::ContinueDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (mActiveTool != nullptr) {
        mActiveTool->DragTo(p, mods, view);
    } else if (!ContinueKeyframeGesture(p, mods) && !ContinueSectionGesture(p, mods, view)) {
        switch (mDragCode) {
            case kCodeSelectionMarquee:
            case kCodePenMarquee:
                mOwner->ContinueSelectionMarquee(ContentPointToAreaPoint(p, view), mods, static_cast<std::int32_t>(mDragCode));
                break;
            case kCodeZoomMarquee: ContinueZoomMarquee(ContentPointToAreaPoint(p, view), mods); break;
            case kToolHand: ContinueHandDrag(ContentPointToAreaPoint(p, view), mods); break;
            case kCodePlayheadDrag: mOwner->ShowHoverTime(p, mods, view); break;
            default: break;
        }
    }
    SetCursor(GetCurrentCursor());
}

void EditorController::EndDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (mActiveTool != nullptr) {
        // EndEdit commits but does not end the drag, so CancelEdit follows in both cases to
        // announce the end and let the shared tool forget it.
        if (!mCancelled) mActiveTool->EndEdit(p, mods, view);
        mActiveTool->CancelEdit();
        mActiveTool = nullptr;
        return;
    }
    if (EndKeyframeGesture(p, mods) || EndSectionGesture(view)) return;
    switch (mDragCode) {
        case kCodeSelectionMarquee:
        case kCodePenMarquee:
            mOwner->EndSelectionMarquee(ContentPointToAreaPoint(p, view), mods, static_cast<std::int32_t>(mDragCode));
            SetCursor(GetCursorForCode(mDragCode == kCodePenMarquee ? kToolPen : kToolSelection));
            break;
        case kCodeZoomMarquee:
            // An aborted marquee skips the zoom, yet CancelZoomMarquee runs either way to end the
            // marquee.
            if (!mCancelled) EndZoomMarquee(ContentPointToAreaPoint(p, view), mods);
            CancelZoomMarquee();
            break;
        case kToolHand: EndHandDrag(); break;
        case kCodePlayheadDrag: mOwner->ClearEditFeedback(); break;
        default: break;
    }
}

}  // namespace Vantrel
