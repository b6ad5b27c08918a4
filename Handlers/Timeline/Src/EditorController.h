#pragma once
#include <cstdint>
#include "DragAndDropEditor.h"
#include "RazorEditor.h"
#include "SelectionEditor.h"
#include "TimelineToolManager.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Editor;
class TrackContentView;
class TrackTypeViewArea;
class TrackViewArea;

// The drag data source of a view (drag and drop between views).
class DragDataSource;

// Turns the mouse input of one track area into tool actions. The track area owns one; its
// track stacks and the content views of its rows hand it every button and move event.
//
// The controller is at once the area's clip selection (and keyframe editor), its tool manager,
// its drop handler and its razor.
//
// Points: a row's content view passes its own coordinates and itself; a track stack passes
// its point with x measured from the header's right edge, y in the area's coordinates, and no
// view. Every operation does nothing while the video stack has no sequence.
class EditorController : public SelectionEditor, public TimelineToolManager, public DragAndDropEditor, public RazorEditor {
public:
    using ItemRef = SelectionEditor::ItemRef;
    using SelectionRef = SelectionEditor::SelectionRef;
    using SequenceRef = SelectionEditor::SequenceRef;
    using TickTime = qormediatypes::TickTime;

    // Hit-zone codes the controller itself uses.
    static constexpr std::uint32_t kCodeKeyframe = 110;
    static constexpr std::uint32_t kCodeDirectionHandle = 111;
    static constexpr std::uint32_t kCodeConvertKeyframe = 112;
    static constexpr std::uint32_t kCodePlayheadDrag = 160;
    static constexpr std::uint32_t kCodeSelectionMarquee = 101;
    static constexpr std::uint32_t kCodeZoomMarquee = 802;
    static constexpr std::uint32_t kCodePenAddKeyframe = 1101;
    static constexpr std::uint32_t kCodePenKeyframe = 1102;
    static constexpr std::uint32_t kCodePenMarquee = 1103;
    static constexpr std::uint32_t kCodePenLineAdjust = 1104;
    static constexpr std::uint32_t kCodeAddKeyframe = 1105;
    static constexpr std::uint32_t kCodeLineAdjust = 1106;
    static constexpr std::uint32_t kCodeSectionStart = 1107;
    static constexpr std::uint32_t kCodeSectionEnd = 1108;
    // A drag starts once the pointer is this many pixels from the press in either direction.
    static constexpr std::int32_t kDragThreshold = 3;

    explicit EditorController(TrackViewArea* area);
    ~EditorController() override;
    EditorController(const EditorController&) = delete;
    EditorController& operator=(const EditorController&) = delete;

    // The answers tell whether the controller took the event (a sequence is bound).
    virtual bool LeftButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool LeftButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool LeftButtonDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool RightButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool RightButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual bool MouseMove(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, DragDataSource* source);
    // The hover: the cursor and the status text of what a press at the point would do.
    virtual void UpdateHoverStatus(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    // The status text (localization key) of a hit-zone code with the modifiers; null: none.
    static const char* HoverStatusKey(std::uint32_t code, ZAF::KeyModifiers mods);

    virtual void ClearResumePlayback() { mResumePlayback = false; }
    // The left button is down and a drag runs.
    virtual bool IsDragging() const { return mLeftButtonDown && mDragging; }
    // A drag of the playhead runs.
    virtual bool IsDraggingCTI() const { return IsDragging() && mDragCode == kCodePlayheadDrag; }
    // Makes the rest of a running drag inert: no more steps and no commit at the release.
    virtual void AbortDrag();
    // Switches the edge tools (rate stretch, ripple, rolling, trim, transition trim) on or off.
    virtual void SetEdgeEditingEnabled(bool enabled);
    // The row content view of the last press (null after a press on a stack).
    virtual TrackContentView* GetPressContentView() const { return mPressContentView; }

    // The names the track area knows these by.
    bool IsEditing() const { return IsDragging(); }
    bool IsEditingWithTool160() const { return IsDraggingCTI(); }
    std::int32_t GetEditingTool() const { return static_cast<std::int32_t>(mDragCode); }
    void SetEdgeEditorsEnabled(bool enabled) { SetEdgeEditingEnabled(enabled); }
    bool AreEdgeEditorsEnabled() const noexcept { return mEdgeEditingEnabled; }

    TrackViewArea* GetTrackViewArea() const noexcept { return mOwner; }
    TimelineToolManager& GetToolManager() noexcept { return *this; }
    SelectionEditor& GetSelectionEditor() noexcept { return *this; }
    ControlPointEditor& GetControlPointEditor() noexcept { return *this; }
    DragAndDropEditor& GetDragAndDropEditor() noexcept { return *this; }
    RazorEditor& GetRazorEditor() noexcept { return *this; }

    // The point of a row's content view (or of a stack, with no view) in the area's coordinates.
    ZAF::Point ContentPointToAreaPoint(const ZAF::Point& p, TrackContentView* view) const;

    // State of the gesture, for the track area and tests.
    bool IsLeftButtonDown() const noexcept { return mLeftButtonDown; }
    bool IsRightButtonDown() const noexcept { return mRightButtonDown; }
    bool IsMouseCaptured() const noexcept { return mCaptured; }
    bool IsZoomClick() const noexcept { return mZoomClick; }
    bool GetResumePlayback() const noexcept { return mResumePlayback; }
    std::uint32_t GetDragCode() const noexcept { return mDragCode; }
    bool IsConvertKeyframeOnRelease() const noexcept { return mConvertKeyframeOnRelease; }
    bool IsConvertHandleOnRelease() const noexcept { return mConvertHandleOnRelease; }
    bool IsKeyframeAdd() const noexcept { return mKeyframeAdd; }
    qormediatypes::TickTime GetPressedKeyframeTime() const noexcept { return mPressedKeyframeTime; }
    Editor* GetActiveTool() const noexcept { return mActiveTool; }

protected:
    // The keyframe gestures of a drag (keyframes, direction handles, the line between two
    // keyframes): the start refines the tool's code by the keyframe hit at the press and starts
    // the keyframe editor's drag; true when one started.
    bool StartKeyframeGesture(std::uint32_t& code);
    // A step and the end of a running keyframe gesture; false when the drag is none.
    bool ContinueKeyframeGesture(const ZAF::Point& p, ZAF::KeyModifiers mods);
    bool EndKeyframeGesture(const ZAF::Point& p, ZAF::KeyModifiers mods);
    // The best-scenes section gestures: the hover over a section's edge (refines the code to
    // 1107 or 1108), and the edge drag's start, steps and end; false when not theirs.
    bool HoverSectionEdge(const ZAF::Point& p, TrackContentView* view, std::uint32_t& code);
    bool StartSectionGesture(std::uint32_t& code);
    // Whether a press of the tool on the view grabs the section edge under the pointer: the
    // drag that follows moves that edge, so the press leaves the section's selection alone.
    bool GrabsSectionEdge(std::uint32_t tool, TrackContentView* view);
    bool ContinueSectionGesture(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    bool EndSectionGesture(TrackContentView* view);
    // The right release; inEveryMode shows the context menu in application mode 3 too.
    bool FinishRightButton(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool inEveryMode);
    // The double click; audioView follows the rules of the audio-only view.
    bool RunDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool audioView);
    // A release on the remix badge at the right end of a remixed clip of the background track
    // opens the clip's remix control; false when the point lies on no such badge.
    bool ClickRemixBadge(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    // The remix control of the item at the point, for a single selected clip; with any other
    // selection the message that asks for one.
    void OpenRemixControl(const ZAF::Point& p, TrackContentView* view, const ItemRef& item);
    // What the item under the point opens (titles, transitions, scores, remixes, speed changes).
    void RunDoubleClickAction(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool audioView,
                              std::uint32_t step, bool& openAllowed);
    // The drag gestures: the start on a move past the threshold, a step, the end at the release.
    virtual bool TrackMouseDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, DragDataSource* source);
    virtual void ContinueDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    virtual void EndDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    // True when the press lies on an edge that the current edge tool can drag.
    virtual bool IsOverEditableEdge(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    // True when a press there with the code drags the playhead.
    virtual bool ShouldDragCTI(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, std::uint32_t code);
    // The clip at the point, or when the point lies on a gap the clip whose edge lies nearest
    // within the tolerance; empty when there is none.
    virtual ItemRef FindClipNearPoint(const ZAF::Point& p, std::int32_t tolerance, TrackContentView* view);

private:
    // The stack that takes the capture of a press from a stack: the one whose bounds hold it.
    TrackTypeViewArea& StackForStackPoint(const ZAF::Point& p);
    void BeginCapture(TrackContentView* view);
    void ReleaseCapture();
    // The edge tool that the tool variant uses over an edge, or null.
    Editor* EdgeToolFor(std::uint32_t tool, ZAF::KeyModifiers mods);
    void BroadcastCursorTime(const ZAF::Point& p);

    TrackViewArea* mOwner;
    bool mLeftButtonDown = false;
    bool mRightButtonDown = false;
    ZAF::Point mPressPoint{0, 0};
    ZAF::Point mRightPressPoint{0, 0};
    ZAF::KeyModifiers mPressModifiers;
    ZAF::KeyModifiers mRightPressModifiers;
    TrackContentView* mPressContentView = nullptr;
    TrackContentView* mRightPressContentView = nullptr;
    bool mDragging = false;
    bool mCancelled = false;
    bool mSelectionNotificationPending = false;
    std::uint32_t mDragCode = 0;
    bool mDragOutStarted = false;
    bool mCaptured = false;
    bool mZoomClick = false;
    bool mKeyframeAdd = false;
    bool mConvertKeyframeOnRelease = false;
    bool mConvertHandleOnRelease = false;
    bool mResumePlayback = false;
    qormediatypes::TickTime mPressedKeyframeTime{0};
    ItemRef mPressedEmptyItem;
    Editor* mActiveTool = nullptr;
    bool mEdgeEditingEnabled = true;
};

}  // namespace Vantrel
