#pragma once
#include <array>
#include <cstdint>
#include "NotifierRangeControl.h"
#include "ZAF/Cursor.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackViewArea;

// The tool part of an editor controller: the current tool and the variant that the modifier
// keys make of it, the cursor of every tool id and hit-zone code, and the three gestures that
// need no drag tool: the zoom click, the zoom rubber band and the hand scroll. Points are in the
// track area's coordinates.
class TimelineToolManager {
public:
    using CursorID = ZAF::Cursor::ID;
    using TickTime = qormediatypes::TickTime;

    // Tool ids.
    static constexpr std::uint32_t kToolSelection = 100;
    static constexpr std::uint32_t kToolPointer = kToolSelection;
    static constexpr std::uint32_t kToolRateStretch = 140;
    static constexpr std::uint32_t kToolTrackSelectForward = 200;
    static constexpr std::uint32_t kToolTrackSelectForwardAll = 201;
    static constexpr std::uint32_t kToolTrackSelectBackward = 202;
    static constexpr std::uint32_t kToolTrackSelectBackwardAll = 203;
    static constexpr std::uint32_t kToolRolling = 300;
    static constexpr std::uint32_t kToolRipple = 400;
    static constexpr std::uint32_t kToolSlip = 500;
    static constexpr std::uint32_t kToolSlide = 600;
    static constexpr std::uint32_t kToolRazor = 700;
    static constexpr std::uint32_t kToolRazorAllTracks = 701;
    static constexpr std::uint32_t kToolZoomIn = 800;
    static constexpr std::uint32_t kToolZoomOut = 801;
    static constexpr std::uint32_t kToolHand = 900;
    static constexpr std::uint32_t kToolPen = 1100;
    // A code with this flag asks for the not-allowed cursor of the rest of the code.
    static constexpr std::uint32_t kNotAllowedFlag = 0x8000;

    explicit TimelineToolManager(TrackViewArea* owner);

    std::uint32_t GetTool() const noexcept { return mTool; }
    void SetTool(std::uint32_t tool) noexcept { mTool = tool; }
    std::uint32_t GetSecondTool() const noexcept { return mSecondTool; }
    void SetSecondTool(std::uint32_t tool) noexcept { mSecondTool = tool; }
    // Shift makes the track-select and razor tools work on all tracks; Alt makes zoom in zoom out.
    std::uint32_t GetToolVariant(ZAF::KeyModifiers modifiers) const noexcept;

    CursorID GetCursorForCode(std::uint32_t code) const noexcept;
    // Remembers the cursor and shows it.
    void SetCursor(CursorID cursor);
    CursorID GetCurrentCursor() const noexcept { return mCurrentCursor; }
    CursorID GetCursor() const noexcept { return mCurrentCursor; }
    CursorID GetNotAllowedCursor() const noexcept { return mNotAllowedCursor; }
    void InitCursorTable();

    // The zoom click: code 800 halves the time per pixel, any other code doubles it; the time
    // under the point moves to the middle of the visible width.
    void ZoomAtPoint(const ZAF::Point& point, ZAF::KeyModifiers modifiers, std::uint32_t code);
    // The hand scroll: the time under the press follows the pointer.
    void StartHandDrag(const ZAF::Point& point, ZAF::KeyModifiers modifiers);
    void ContinueHandDrag(const ZAF::Point& point, ZAF::KeyModifiers modifiers);
    void EndHandDrag() noexcept { mHandDragActive = false; }
    bool IsHandDragActive() const noexcept { return mHandDragActive; }
    // The zoom rubber band: the dragged range fills the visible width at the end.
    void StartZoomMarquee(const ZAF::Point& point, ZAF::KeyModifiers modifiers);
    void ContinueZoomMarquee(const ZAF::Point& point, ZAF::KeyModifiers modifiers);
    void EndZoomMarquee(const ZAF::Point& point, ZAF::KeyModifiers modifiers);
    void CancelZoomMarquee();
    bool IsZoomMarqueeActive() const noexcept { return mZoomMarqueeActive; }
    // The time under a point of the track area, on the video track stack's scale.
    void PointToTime(const ZAF::Point& point, TickTime& time) const;

    // Where the zoom and scroll gestures send the visible range: the timeline view's notifier
    // unless another control is set; with neither the gestures change nothing.
    void SetVisibleRangeControl(VisibleRangeControl* control) noexcept { mRangeControl = control; }
    VisibleRangeControl* GetVisibleRangeControl();

private:
    // The width of the time area: the video stack's width less its header and the scroll bar.
    std::int32_t TimeAreaWidth() const;

    TrackViewArea* mToolOwner;
    NotifierRangeControl mNotifierControl;
    VisibleRangeControl* mRangeControl = nullptr;
    std::uint32_t mTool = kToolSelection;
    std::uint32_t mSecondTool = kToolSelection;
    CursorID mCurrentCursor = ZAF::Cursor::kInvalid;
    CursorID mNotAllowedCursor = ZAF::Cursor::kNo;
    std::array<CursorID, 43> mCursorTable{};
    bool mHandDragActive = false;
    bool mZoomMarqueeActive = false;
    ZAF::Point mDragStartPoint{0, 0};
    ZAF::KeyModifiers mDragModifiers;
    TickTime mDragStartTime{0};
    ZAF::Point mRubberBandAnchor{0, 0};
};

}  // namespace Vantrel
