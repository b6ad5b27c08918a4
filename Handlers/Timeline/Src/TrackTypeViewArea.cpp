/*
 * Binds the stack to a sequence, fits its scroll bar to the size and passes view settings on to
 * the rows. A sequence may be set before or after the window exists: SetSequence restores the
 * saved scroll base and rebuilds the rows, and FinishCreateSelf rebuilds them again for a sequence
 * that came early. The mouse slots share ConvertMousePoint, which turns stack points into the
 * editor controller's coordinates. ReceiveMessage takes the messages of several stations and sorts
 * them by type.
 */
#include "TrackTypeViewArea.h"
#include <algorithm>
#include "ChangeExpandedTracksHeightMessage.h"
#include "EditorController.h"
#include "MediaRequestCache.h"
#include "RemoveOldTrackViewsMessage.h"
#include "TK/INotification.h"
#include "TK/ModelMessages.h"
#include "TrackAreaTimeScale.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "QV/AdjustmentLayerMessages.h"
#include "QV/ParewayMessages.h"
#include "RUV/RefreshUIMessage.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qorcore::messaging::AddListener;
using qorcore::messaging::RemoveListener;
using qormediatypes::TickTime;

TrackTypeViewArea::TrackTypeViewArea(ZAF::SubView* parent, TrackViewArea* owner, const TK::MediaType& mediaType)
    : ZAF::SubView(parent), mOwner(owner), mMediaType(mediaType), mScrollBar(this) {
    // Each stack registers a station of its own, so a message sent there reaches this stack and
    // not another one.
    mStation = qorcore::messaging::RegisterUniqueStation("Vantrel.TrackTypeViewArea");
    AddListener(mStation, this);
    // The destructor repeats this test to undo the subscription, so the media type must stay the
    // same for the stack's whole life.
    if (IsVideoStack()) AddListener(QV::kStation_AdjustmentLayer, this);
}

TrackTypeViewArea::~TrackTypeViewArea() {
    LeaveSequenceStation();
    RemoveListener(QV::Pareway::kStation_Pareway, this);
    if (IsVideoStack()) RemoveListener(QV::kStation_AdjustmentLayer, this);
    RemoveListener(mStation, this);
    qorcore::messaging::DisposeStation(mStation);
    mFeedbackHighlightGroup.Reset();
    mHighlightGroup.Reset();
    mSequence.Reset();
    // Rows that a destroy did not reach (the stack was never created) are deleted here, so none leaks.
    for (TrackView* row : mKeptTrackViews) row->DeleteRow();
    for (TrackView* row : mTrackViews) row->DeleteRow();
    for (TrackView* row : mRemovalQueue) row->DeleteRow();
}

bool TrackTypeViewArea::IsVideoStack() const noexcept { return mMediaType == TK::kMediaType_Video; }

void TrackTypeViewArea::LeaveSequenceStation() {
    // An empty name means that no sequence is listened to. Clearing it below makes a second call
    // do nothing.
    if (!mSequenceStation.empty()) RemoveListener(mSequenceStation, this);
    mSequenceStation = {};
}

// Counts both groups whatever the stack's own media type is: 2 video and 3 audio tracks give 5 in
// either stack.
std::int64_t TrackTypeViewArea::CountTracks() const {
    if (!mSequence) return 0;
    std::int64_t count = 0;
    if (auto video = mSequence->GetVideoTrackGroup()) count += video->GetTrackCount();
    if (auto audio = mSequence->GetAudioTrackGroup()) count += audio->GetTrackCount();
    return count;
}

void TrackTypeViewArea::SetSequence(SequenceRef sequence) {
    // Runs before the new name replaces mSequenceStation, since the old subscription is removed by
    // that name.
    LeaveSequenceStation();
    mSequence = std::move(sequence);
    if (mSequence) {
        InterfaceRef<TK::INotification> notification(mSequence);
        mSequenceStation = notification->GetStationName();
        AddListener(mSequenceStation, this);
    }
    mTrackCount = CountTracks();
    const ZAF::Size size = GetSize();
    if (IsCreated()) {
        mWidth = size.width;
        mHeight = size.height;
    }
    // Without a sequence there is no base to read or save, so the stack goes back to 0 and
    // rebuilds at once.
    if (!mSequence) {
        mVisibleBase = 0;
        RebuildTrackViews();
        return;
    }
    mVisibleBase = ReadVisibleBase();
    BuildTrackRows(false, false);
    // A saved base is dropped when the window is taller than the whole scroll range. With a total
    // height of 200 and a default collapsed height of 25 the maximum is 224, so a stack 300 high
    // starts at 0.
    if (mVisibleBase != 0 && mHeight > GetScrollMaximum()) mVisibleBase = 0;
    SaveVisibleBase(mVisibleBase);
    RebuildTrackViews();
}

// With a header of 200 and x at 250, the result lies 50 pixels after the view start. An x inside
// the header gives a negative pixel count.
TickTime TrackTypeViewArea::PixelToTime(std::int32_t x) const noexcept {
    return mViewStart + TrackAreaTimeScale::PixelsToTime(static_cast<double>(x) - mHeaderWidth, mSecondsPerPixel);
}

std::int32_t TrackTypeViewArea::GetScrollPosition() const {
    // A pending position wins even when the bar already exists, until UpdateScrollBar hands it
    // over.
    if (mPendingScrollPosition) return *mPendingScrollPosition;
    return mScrollBar.IsCreated() ? mScrollBar.GetPosition() : 0;
}

// A negative trackIndex becomes a huge unsigned value in the comparison, so it matches no ordinary
// row.
TrackView* TrackTypeViewArea::FindTrackView(std::uint32_t kind, std::int32_t trackIndex) const {
    for (TrackView* row : mTrackViews)
        if (row->GetKind() == kind && row->GetTrackIndex() == static_cast<std::uint64_t>(trackIndex)) return row;
    return nullptr;
}

TrackView* TrackTypeViewArea::FindTrackViewForTrack(TrackRef track) const {
    for (TrackView* row : mTrackViews)
        if (IsSameObject(row->GetTrack(), track)) return row;
    return nullptr;
}

// Collects from b through a in the order of mTrackViews, both ends included. A null b starts at
// the first row and a null a runs to the last one. With both given, b must not come after a: with
// rows 0 to 4, b at 1 and a at 3 give 1, 2 and 3, but swapped they give 3 and 4.
void TrackTypeViewArea::CollectTracksBetween(TrackView* a, TrackView* b, std::vector<TrackRef>& tracks) const {
    tracks.clear();
    if (!a && !b) return;
    bool collecting = (b == nullptr);
    for (TrackView* row : mTrackViews) {
        if (row == b) collecting = true;
        if (collecting) tracks.push_back(row->GetTrack());
        // Tested after the push, so a itself is included and a equal to b gives one track.
        if (collecting && row == a) break;
    }
}

std::int32_t TrackTypeViewArea::GetScrollMaximum() const noexcept { return mTotalHeight + DefaultCollapsedHeight() - 1; }

void TrackTypeViewArea::SetHeaderWidth(std::int32_t width) {
    if (width == mHeaderWidth) return;
    mHeaderWidth = width;
    for (TrackView* row : mTrackViews) row->SetHeaderWidth(static_cast<std::uint32_t>(width));
}

void TrackTypeViewArea::SetVisibleTimeRange(TickTime start, double secondsPerPixel, bool force, bool update) {
    const bool startChanged = start != mViewStart;
    const bool scaleChanged = secondsPerPixel != mSecondsPerPixel;
    if (!startChanged && !scaleChanged && !force) return;
    if (mSequence) {
        for (TrackView* row : mTrackViews) {
            // A new scale covers the whole time range, while a scroll alone passes just the span
            // that will be in view. With force and no change neither branch runs, so media
            // requests are left alone.
            if (scaleChanged) {
                InvalidateMediaRequests(mSequence, row->GetContentView(), TickTime(0), qormediatypes::kTime_Max, true);
            } else if (startChanged) {
                // The clips get what the header and the scroll bar leave: a width of 1000, a
                // header of 200 and a bar of 20 give 780 pixels.
                const std::int32_t clipWidth = mWidth - mHeaderWidth - TrackScrollBar::GetDefaultSize();
                const TickTime end = start + TrackAreaTimeScale::PixelsToTime(clipWidth, secondsPerPixel);
                InvalidateMediaRequests(mSequence, row->GetContentView(), start, end, false);
            }
        }
    }
    // Stored before the rows are told, so a row that asks the stack back reads the new values.
    mViewStart = start;
    mSecondsPerPixel = secondsPerPixel;
    for (TrackView* row : mTrackViews) row->SetVisibleTimeRange(start, secondsPerPixel, force, update);
}

void TrackTypeViewArea::SetPlaybackDrawingMode(std::uint8_t mode, std::int32_t position) {
    mPlaybackDrawingMode = mode;
    mPlaybackPosition = position;
    for (TrackView* row : mTrackViews) row->SetPlaybackDrawingMode(mode, position);
}

void TrackTypeViewArea::SetFrameAspectRatio(double ratio) {
    mFrameAspectRatio = ratio;
    // An audio stack keeps the ratio too, but its rows are not told.
    if (!IsVideoStack()) return;
    for (TrackView* row : mTrackViews) row->SetFrameAspectRatio(ratio, true);
}

void TrackTypeViewArea::AdjustHeaderWidth(std::int32_t width) {
    // The owner takes an unsigned width, so a negative one is raised to 0 instead of wrapping to a
    // huge value.
    if (mOwner) mOwner->AdjustHeaderWidth(static_cast<std::uint32_t>(std::max(0, width)));
}

void TrackTypeViewArea::StartTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, bool vertical, std::int32_t minimum,
                                          std::int32_t maximum) {
    const ZAF::Point offset = mBoundsInTrackViewArea.TopLeft();
    // The point moves on both axes, but the limits only along the drag. For a stack at top 200, a
    // vertical drag at y 30 with limits 10 to 80 becomes y 230 with limits 210 to 280.
    const std::int32_t axisOffset = vertical ? offset.y : offset.x;
    if (mOwner) mOwner->StartTrackingLine(p + offset, modifiers, vertical, minimum + axisOffset, maximum + axisOffset);
}

void TrackTypeViewArea::ContinueTrackingLine(const ZAF::Point& p, std::uint8_t modifiers) {
    if (mOwner) mOwner->ContinueTrackingLine(p + mBoundsInTrackViewArea.TopLeft(), modifiers);
}

void TrackTypeViewArea::EndTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, std::int32_t& distance) {
    // The owner fills in distance; without an owner it keeps the caller's value.
    if (mOwner) mOwner->EndTrackingLine(p + mBoundsInTrackViewArea.TopLeft(), modifiers, distance);
    Invalidate();
}

void TrackTypeViewArea::BeginMouseCapture() {
    CaptureMouse();
    mMouseCaptured = true;
}

void TrackTypeViewArea::EndMouseCapture() {
    // Releases only a capture that this view still holds, since it may have passed elsewhere
    // meanwhile. The flag is cleared either way, because ConvertMousePoint relies on it.
    if (mMouseCaptured && HasMouseCapture()) ReleaseMouse();
    mMouseCaptured = false;
}

void TrackTypeViewArea::RefreshAll() {
    Invalidate();
    if (mOwner) mOwner->RequestRefresh();
}

void TrackTypeViewArea::ForwardItemToTrackViews(const ItemRef& item) {
    // GetTrackViews returns a copy, so the loop stays valid if forwarding changes the stack's
    // list.
    for (TrackView* row : GetTrackViews()) row->ForwardItem(item);
}

// ---- framework slots

void TrackTypeViewArea::FinishCreateSelf(const ZAF::Rect& bounds) {
    AddListener(RUV::kStation_RefreshUI, this);
    mWidth = bounds.Width();
    mHeight = bounds.Height();
    const std::int32_t sw = TrackScrollBar::GetDefaultSize();
    mScrollBar.Create(ZAF::Rect::FromXYWH(mWidth - sw, 0, sw, mHeight));
    mScrollBar.Show();
    mScrollBar.JoinOwnStation();
    WantsDragAndDropEvents(false);
    AddListener(QV::Pareway::kStation_Pareway, this);
    // A sequence bound before the window existed gets its rows now.
    if (mSequence) RebuildTrackViews();
}

void TrackTypeViewArea::DestroySelf() {
    // Comes before the bar is destroyed, so nothing it sends on the way down moves the stack.
    mScrollBar.LeaveOwnStation();
    mScrollBar.Destroy();
    RemoveListener(QV::Pareway::kStation_Pareway, this);
    RemoveListener(RUV::kStation_RefreshUI, this);
    RemoveKeptTrackViews();
    // Every row goes now, deferred ones included: no row outlives the stack's window.
    const bool idle = mOwner ? mOwner->IsIdle() : true;
    RemoveOldTrackViews();
    // When the owner is not idle, the queue is emptied here instead of waiting for
    // RemoveOldTrackViewsMessage.
    if (!idle) RemoveQueuedTrackViews();
}

void TrackTypeViewArea::SetBoundsSelf(const ZAF::Rect& bounds) {
    // With no height there is nothing to paint, so the tracks are reported as painted right here.
    if (bounds.Height() < 1 && mOwner) mOwner->SetTracksPainted(true, mMediaType);
    if (mSequence) {
        LayoutTracks(bounds.Width(), bounds.Height());
    } else {
        mWidth = bounds.Width();
        mHeight = bounds.Height();
    }
    // Comes last because it places the bar by the stored width and height.
    LayoutScrollBar();
}

void TrackTypeViewArea::LayoutScrollBar() {
    const std::int32_t sw = TrackScrollBar::GetDefaultSize();
    if (mScrollBar.IsCreated()) {
        mScrollBar.SetBounds(ZAF::Rect::FromXYWH(mWidth - sw, 0, sw, mHeight));
        mScrollBar.Show();
    }
    if (mSequence && IsShown()) UpdateScrollBar();
}

void TrackTypeViewArea::UpdateScrollBar() {
    if (!mScrollBar.IsCreated()) return;
    const std::int32_t maximum = GetScrollMaximum();
    // The video stack's base counts from the bottom while the bar counts from the top, so the
    // position is mirrored. With a maximum of 1000 and a height of 300, base 0 puts the bar at 700
    // and base 100 at 600. The lower limit of 0 covers content shorter than the window.
    const std::int32_t position = IsVideoStack() ? std::max(0, maximum - mHeight - mVisibleBase) : mVisibleBase;
    // A page is the visible height and a line a tenth of it, but at least 1: 300 gives 30, and 5
    // gives 1.
    mScrollBar.SetParametersGuarded(0, maximum, mHeight, std::max(mHeight / 10, 1), position);
    // Waits until the bar has a range for a real height, because an earlier position would be held
    // to the wrong limits.
    if (mPendingScrollPosition && mSequence && mHeight >= 1) {
        const std::int32_t pending = *mPendingScrollPosition;
        // Cleared before the move, because SetPosition calls back into the stack, where
        // GetScrollPosition would still answer with the pending value.
        mPendingScrollPosition.reset();
        // Sent without the guard, unlike the parameters above, so that the visible base follows.
        mScrollBar.SetPosition(pending);
    }
}

// Makes x relative to the clip area and y relative to the track area: with a header of 200 and the
// stack at top 150, (260, 40) becomes (60, 190). On false the point is unchanged and the caller
// leaves the event unhandled.
bool TrackTypeViewArea::ConvertMousePoint(ZAF::Point& p) const {
    const ZAF::Rect client = ClientRect();
    const ZAF::Rect clipRegion{mHeaderWidth, 0, client.Width() - TrackScrollBar::GetDefaultSize(), client.Height()};
    if (clipRegion.IsEmpty()) return false;
    // While the mouse is captured, points over the header, the scroll bar or outside the stack
    // still count, so a drag goes on there. The resulting x can then be negative.
    if (!clipRegion.Contains(p) && !mMouseCaptured) return false;
    p.x -= mHeaderWidth;
    p.y += mBoundsInTrackViewArea.top;
    return true;
}

bool TrackTypeViewArea::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    if (!ConvertMousePoint(q) || !mEditorController) return false;
    // Returns the controller's own answer, whereas the other mouse slots here report the event as
    // handled once they have passed it on.
    return mEditorController->LeftButtonDown(q, mods, nullptr);
}

bool TrackTypeViewArea::LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    if (!mSequence || !ConvertMousePoint(q) || !mEditorController) return false;
    mEditorController->LeftButtonUp(q, mods, nullptr);
    return true;
}

bool TrackTypeViewArea::LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    if (!mSequence || !ConvertMousePoint(q) || !mEditorController) return false;
    mEditorController->LeftButtonDoubleClick(q, mods, nullptr);
    return true;
}

bool TrackTypeViewArea::RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    if (!mSequence || !ConvertMousePoint(q) || !mEditorController) return false;
    mEditorController->RightButtonDown(q, mods, nullptr);
    return true;
}

bool TrackTypeViewArea::RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    if (!mSequence || !ConvertMousePoint(q) || !mEditorController) return false;
    mEditorController->RightButtonUp(q, mods, nullptr);
    return true;
}

bool TrackTypeViewArea::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    if (!mSequence || !ConvertMousePoint(q) || !mEditorController) return false;
    mEditorController->MouseMove(q, mods, nullptr, nullptr);
    return true;
}

void TrackTypeViewArea::ReceiveMessage(const qorcore::messaging::Message& message) {
    using qorcore::messaging::MessageCast;
    if (auto* m = MessageCast<TK::SequenceStructureChangedMessage>(message)) {
        OnSequenceStructureChanged(m->sequence);
    } else if (MessageCast<QV::Pareway::ParewayModeChanged>(message) || MessageCast<QV::Pareway::ParewaySectionsInvalidated>(message)) {
        Invalidate();
    } else if (auto* m = MessageCast<QV::Pareway::ParewaySectionsChanged>(message)) {
        OnParewaySectionsChanged(m->item);
    } else if (auto* m = MessageCast<ChangeExpandedTracksHeightMessage>(message)) {
        // A message that names a media type changes that type's tracks; otherwise the stack's own
        // type is used.
        if (m->GetMediaType()) {
            ChangeExpandedTracksHeight(m->GetDelta(), *m->GetMediaType());
        } else {
            ChangeExpandedTracksHeight(m->GetDelta());
        }
    } else if (MessageCast<RemoveOldTrackViewsMessage>(message)) {
        // Rows waiting in mRemovalQueue are removed when this message arrives.
        RemoveQueuedTrackViews();
    } else if (MessageCast<RUV::RefreshUIMessage>(message)) {
        if (IsCreated()) Redraw();
    } else if (auto* m = MessageCast<QV::AdjustmentLayerUtils::OnEffectAppliedOnAdjustmentLayerMessage>(message)) {
        // Only a video stack joins the adjustment layer station, in the constructor.
        OnEffectAppliedOnAdjustmentLayer(m->item);
    }
}

}  // namespace Vantrel
