#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/IClipTrackItem.h"
#include "TK/IComponentParam.h"
#include "TK/ISequence.h"
#include "TK/ParamData.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::TimeRemapping {

// Dragging a speed segment up or down changes its speed: every 50 pixels up double it, every 50
// down halve it (between 10 % and 1000 %). The segment keeps its place in the sequence; the media
// it plays ends earlier or later, and the keyframes after it slip by as much in media time, so
// their own speeds stay. A frozen or reversed segment, or one that would need media outside the
// clip's, is refused. `upPixels` is how far the pointer moved up since the press.
HOST_API bool SegmentSpeedChange(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                 const qorcore::classref::InterfaceRef<TK::IClipTrackItem>& clip, qormediatypes::TickTime paramTime,
                                 double upPixels, TK::ParamData& out, qormediatypes::TickTime& segmentEnd);
// The drag feedback of that change: a copy of the parameter as it would leave it.
HOST_API bool ConstructConnectorFeedback(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                         const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                         qormediatypes::TickTime paramTime, std::int32_t startY, std::int32_t currentY,
                                         const qorcore::classref::InterfaceRef<TK::IClipTrackItem>& clip,
                                         qorcore::classref::InterfaceRef<TK::IComponentParam>& feedback, qormediatypes::TickTime& time);
// The change as an action to execute (empty when refused).
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateMoveTimeRemappingSegmentAction(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
    qormediatypes::TickTime paramTime, std::int32_t startY, std::int32_t releaseY,
    const qorcore::classref::InterfaceRef<TK::IClipTrackItem>& clip, qormediatypes::TickTime& time);

// Dragging a speed keyframe's handle opens it into a speed ramp: the keyframe splits into two
// halves `halfWidth` before and after its time (kinds 8 and 7), the speed before it changing
// smoothly into the speed after it between them; dragging an open keyframe's handle widens
// (positive) or narrows the ramp around its middle. Refused when the ramp would be narrower
// than a frame or reach within a frame of the neighbouring keyframes, and for the ends.
HOST_API bool SpeedRampChange(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param, qormediatypes::TickTime keyframe,
                              qormediatypes::TickTime halfWidth, qormediatypes::TickTime frame, TK::ParamData& out);

// What a speed keyframe drag with modifiers makes, keeping the clip's length: a slip (Alt, or
// any drag of an open keyframe's half) moves the keyframe's media time by the drag, the keyframe
// staying in place; a hold frame (Ctrl+Alt) freezes the keyframe's frame for the drag's length
// after it; a palindrome (Ctrl) plays the drag's length backwards from the keyframe and forwards
// again. Hold and palindrome take the time from the segment after the keyframe, which plays
// faster; they need a drag to the right that leaves that segment a frame.
enum class SpeedKeyframeDrag { kSlip = 1, kPalindrome = 2, kHoldFrame = 3 };
HOST_API bool SpeedKeyframeDragChange(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                      const qorcore::classref::InterfaceRef<TK::IClipTrackItem>& clip, qormediatypes::TickTime keyframe,
                                      qormediatypes::TickTime delta, SpeedKeyframeDrag kind, qormediatypes::TickTime frame,
                                      TK::ParamData& out);

}  // namespace QV::TimeRemapping
