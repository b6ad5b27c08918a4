/*
 * Runs the common course of a timeline drag, leaving the edit itself to QueryEdit and CommitEdit.
 * BeginEdit stores the owner, the selection and the anchor time; DragTo turns each pointer
 * position into an offset from that anchor, queries it and shows the result; EndEdit queries once
 * more and commits, while CancelEdit announces the cancel and clears the state. The highlighted
 * group and snap set of the last accepted move are kept in members, so they can be taken off the
 * screen later.
 */
#include "Editor.h"
#include <algorithm>
#include "KEL/Timecode.h"
#include "TK/INotification.h"
#include "TK/IProject.h"
#include "TK/ITrack.h"
#include "TimelineHandler.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

Editor::Editor() : mModifiers(qorui::utility::GetCurrentModKeys()), mFrameRate(qormediatypes::kTime_Max) {}

Editor::SequenceRef Editor::GetSequence() const {
    if (mOwner == nullptr) return {};
    return mOwner->GetVideoTrackTypeViewArea()->GetSequence();
}

// Without a sequence the message is dropped silently; a sequence that offers no notification
// interface is an error and throws.
void Editor::BroadcastOnSequence(const qorcore::messaging::Message& message) const {
    const SequenceRef sequence = GetSequence();
    if (!sequence) return;
    InterfaceRef<TK::INotification> notification(sequence);
    if (!notification) throw qorcore::classref::NullInterfaceException();
    qorcore::messaging::BroadcastMessage(notification->GetStationName(), message);
}

// Needs mOwner to be set, which is why BeginEdit stores the area before it computes the anchor.
TickTime Editor::TimeAtX(std::int32_t x) const {
    const TrackTypeViewArea& stack = *mOwner->GetVideoTrackTypeViewArea();
    return stack.GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(x, stack.GetTimePerPixel());
}

// Both times include the view start, so scrolling during a drag counts as movement. At one time
// unit per pixel, a press at x 100 with the view at 0 anchors at 100; after a scroll to 50 the
// same x gives 150, an offset of 50.
void Editor::PixelDeltaToTime(const ZAF::Point& point, TrackContentView* /*view*/, TickTime& offset) const {
    offset = TimeAtX(point.x) - mAnchor;
}

bool Editor::BeginEdit(TrackViewArea* area, const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                       SelectionRef selection) {
    // A second call during a drag reports success but keeps the first anchor and selection.
    if (mEditing) return true;
    mOwner = area;
    mStartPoint = point;
    mModifiers = modifiers;
    mSelection = std::move(selection);
    mAnchor = TimeAtX(point.x);
    mFeedbackGroup.Reset();
    mSnapSet.Clear();
    ShowOffsetToolTip(point, view);
    EditOccurringInfo info;
    FillFeedbackInfo(QV::kEditPhase_Start, view, TickTime(0), info);
    BroadcastEditOccurring(info);
    mEditing = true;
    return true;
}

// Reads alignment, tolerance and snapping flags afresh for each query. The alignment is handed
// back in mode so that EndEdit can pass it on to CommitEdit.
bool Editor::RunQuery(const TickTime& offset, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result,
                      std::uint32_t& mode) {
    mode = mOwner->GetAudioFrameAlignment();
    const TickTime tolerance = mOwner->GetSnapTolerance(1);
    const std::uint32_t mask = mOwner->GetSnappingFlags();
    result = TickTime(0);
    return QueryEdit(offset, mode, tolerance, mask, snapSet, feedback, result);
}

void Editor::DragTo(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/, TrackContentView* view) {
    if (!mEditing) return;
    TickTime offset;
    PixelDeltaToTime(point, view, offset);
    QV::EdgeSnapInfoSet snapSet;
    GroupRef feedback;
    TickTime result;
    std::uint32_t mode = 0;
    // A refused query returns before anything is changed, so the feedback of the last accepted
    // position stays on screen.
    if (!RunQuery(offset, snapSet, feedback, result, mode)) return;
    RefreshItems({});
    ShowEditFeedback(mSnapSet, false);
    mFeedbackGroup = feedback;
    RefreshItems(mFeedbackGroup);
    ShowEditFeedback(snapSet, false);
    mSnapSet = snapSet;
    ShowTimeOffset(result);
    EditOccurringInfo info;
    FillFeedbackInfo(QV::kEditPhase_Move, view, result, info);
    BroadcastEditOccurring(info);
}

bool Editor::EndEdit(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/, TrackContentView* view) {
    if (!mEditing) return false;
    TickTime offset;
    PixelDeltaToTime(point, view, offset);
    // The tooltip, highlights and snap marks are removed before the query, so they are gone even
    // when it refuses the edit.
    HideOffsetToolTip();
    if (mFeedbackGroup) {
        mFeedbackGroup.Reset();
        RefreshItems({});
    }
    mSnapSet.Clear();
    ShowEditFeedback(mSnapSet, false);
    QV::EdgeSnapInfoSet snapSet;
    GroupRef feedback;
    TickTime result;
    std::uint32_t mode = 0;
    // The release point is queried anew, and the offset committed is the query's result, not the
    // raw pointer offset.
    if (!RunQuery(offset, snapSet, feedback, result, mode)) return false;
    return CommitEdit(result, mode);
}

void Editor::CancelEdit() {
    if (!mEditing) return;
    // The message is filled before mSelection is reset, because it carries the selection being
    // cancelled. With no view, its media type and track index keep their defaults.
    EditOccurringInfo info;
    FillFeedbackInfo(QV::kEditPhase_Cancel, nullptr, TickTime(0), info);
    BroadcastEditOccurring(info);
    HideOffsetToolTip();
    mSelection.Reset();
    if (mFeedbackGroup) {
        mFeedbackGroup.Reset();
        RefreshItems({});
    }
    mSnapSet.Clear();
    ShowEditFeedback(mSnapSet, false);
    mEditItem.Reset();
    mEditing = false;
}

// The same group goes to both stacks, and an empty one clears their highlights.
void Editor::RefreshItems(GroupRef feedback) {
    if (mOwner == nullptr) return;
    mOwner->GetAudioTrackTypeViewArea()->SetHighlightedItems(feedback, 1);
    mOwner->GetVideoTrackTypeViewArea()->SetHighlightedItems(feedback, 1);
}

void Editor::FillFeedbackInfo(std::uint32_t phase, TrackContentView* view, const TickTime& offset,
                              EditOccurringInfo& info) const {
    info = EditOccurringInfo{};
    info.phase = phase;
    info.selection = mSelection;
    info.offset = offset;
    if (view != nullptr && view->GetTrackView() != nullptr) {
        const InterfaceRef<TK::ITrack> track = view->GetTrackView()->GetTrack();
        if (track) info.mediaType = track->GetMediaType();
        info.trackIndex = view->GetTrackView()->GetTrackIndex();
    }
    if (mOwner == nullptr) return;
    const TrackTypeViewArea& stack = *mOwner->GetVideoTrackTypeViewArea();
    info.sequence = stack.GetSequence();
    info.frameAlignmentMode = static_cast<std::uint32_t>(stack.GetAudioFrameAlignment());
    info.viewStart = stack.GetViewStartTime();
    info.secondsPerPixel = stack.GetTimePerPixel();
}

void Editor::ShowEditFeedback(const QV::EdgeSnapInfoSet& snapSet, bool /*unused*/) {
    if (mOwner != nullptr) mOwner->SetEditFeedback(snapSet, false);
}

void Editor::ShowOffsetToolTip(const ZAF::Point& point, TrackContentView* view) {
    if (mOwner == nullptr) return;
    // Audio units are used only when the alignment is not zero and the row is not a video track;
    // with no view the alignment alone decides.
    bool audio = mOwner->GetAudioFrameAlignment() != 0;
    if (audio && view != nullptr && view->GetTrackView() != nullptr) {
        const InterfaceRef<TK::ITrack> track = view->GetTrackView()->GetTrack();
        if (track && track->GetMediaType() == TK::kMediaType_Video) audio = false;
    }
    const SequenceRef sequence = GetSequence();
    InterfaceRef<TK::IProject> project = GetCurrentProject();
    if (!project && sequence) project = sequence->GetProject();
    const TK::ProjectSettings settings = project ? project->GetSettings() : TK::ProjectSettings{};
    mTimeDisplay = static_cast<std::int32_t>(audio ? settings.audioTimeDisplay : settings.videoTimeDisplay);
    // The track groups of this model share the sequence's rates.
    if (sequence) mFrameRate = audio ? sequence->GetAudioFrameRate() : sequence->GetVideoFrameRate();
    // A single space opens the tooltip before there is an offset; ShowTimeOffset fills in the text
    // on the first accepted move.
    mOwner->ActivateToolTipBelowRow(view, point, Utf16String(u" "), true);
}

void Editor::HideOffsetToolTip() {
    if (mOwner != nullptr) mOwner->ClearToolTip(true);
}

// The sign is written separately so that the timecode conversion gets a magnitude: -5 becomes a
// minus followed by the text for 5. Zero gets a plus.
Utf16String Editor::OffsetText(const TickTime& offset, qormediatypes::FrameRate rate, int timeDisplay) {
    const bool negative = offset < TickTime(0);
    const TickTime magnitude = negative ? TickTime(0) - offset : offset;
    return Utf16String(negative ? u"-" : u"+") + KEL::Timecode::ToText(magnitude, rate, timeDisplay);
}

void Editor::ShowTimeOffset(const TickTime& offset) {
    if (mOwner != nullptr) mOwner->UpdateToolTipText(OffsetText(offset, mFrameRate, mTimeDisplay));
}

// Converts the point in place, and leaves it unchanged without a view or an owner.
void Editor::ViewPointToAreaPoint(TrackContentView* view, ZAF::Point& point) const {
    if (view == nullptr || mOwner == nullptr) return;
    point = mOwner->RowPointToAreaPoint(*view, point);
}

}  // namespace Vantrel
