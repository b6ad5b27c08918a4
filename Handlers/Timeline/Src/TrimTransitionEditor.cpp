/*
 * Finds the edge of a transition under the mouse and passes its drag on to a temporary
 * TLSequenceEditor. HitTestEdge records only which edge was hit, in mEdge; QueryEdit and
 * CommitEdit also need mEditItem, which the hit test does not set, and they answer false without
 * it.
 */
#include "TrimTransitionEditor.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TLSequenceEditor.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

TrimTransitionEditor::TrimTransitionEditor() : EdgeEditor(ZAF::Cursor::kTrimHead, ZAF::Cursor::kTrimTail) {}

bool TrimTransitionEditor::HitTestEdge(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/, TrackContentView* view,
                                       SelectionRef /*selection*/) {
    // The enabled flag is not consulted: transitions stay trimmable while object tracking is on.
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    TrackView* row = view->GetTrackView();
    const InterfaceRef<TK::ITrack> track = row->GetTrack();
    const InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack || view->GetTrackView()->UsesKeyframeDisplay() || track->IsLocked()) return false;
    const TrackTypeViewArea* stack = row->GetTrackTypeViewArea();
    const double s = stack ? stack->GetTimePerPixel() : 0.0;
    // Mouse x counts from the left edge of the view, so the view's start time is added to reach
    // sequence time.
    const TickTime t = (stack ? stack->GetViewStartTime() : TickTime(0)) + TrackAreaTimeScale::PixelsToTime(point.x, s);
    const ItemRef transition = clipTrack->GetTransitionAt(t);
    if (!transition || transition->GetType() != TK::kTrackItemType_Transition) return false;
    const TickTime start = transition->GetStart();
    const TickTime end = transition->GetEnd();
    const TickTime tol = TrackAreaTimeScale::PixelsToTime(mGrabWidth, s);
    // Both grab zones must fit with more than a pixel between them, or the edges could not be told
    // apart. With a grab width of 4 pixels, a transition 9 pixels wide is refused and a wider one
    // accepted.
    if (start + tol + TrackAreaTimeScale::PixelsToTime(1, s) + tol >= end) return false;
    if (start <= t && t <= start + tol) {
        mEdge = 0;
        return true;
    }
    // The end itself is excluded, since that time already belongs to whatever follows. A miss on
    // both zones leaves mEdge as it was.
    if (end - tol <= t && t < end) {
        mEdge = 1;
        return true;
    }
    return false;
}

bool TrimTransitionEditor::QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                                     std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback,
                                     TickTime& result) {
    SequenceRef sequence = GetSequence();
    if (!sequence || !mEditItem) return false;
    return TLSequenceEditor(std::move(sequence))
        .QueryTrimTransition(mEditItem, mEdge, offset, frameAlignmentMode, snapTolerance, snapKindMask, snapSet, &feedback, &result);
}

bool TrimTransitionEditor::CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) {
    SequenceRef sequence = GetSequence();
    if (!sequence || !mEditItem) return false;
    return TLSequenceEditor(std::move(sequence)).TrimTransition(mEditItem, mEdge, result, frameAlignmentMode);
}

void TrimTransitionEditor::BroadcastEditOccurring(const EditOccurringInfo& info) {
    BroadcastEdgeMessage<QV::TrimEditOccurringMessage>(info);
}

}  // namespace Vantrel
