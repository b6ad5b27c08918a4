/*
 * Cuts a clip by computing a timing for each side and recording both in an edit plan. Part derives
 * the media points, and Split builds the new right-hand clip.
 */
#include "QV/ClipSplit.h"
#include "QV/ClipMedia.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

TK::ClipTiming ClipSplit::Part(const TK::ClipTrackItem& clip, TickTime start, TickTime end) {
    TK::ClipTiming t = clip.GetTiming();
    // The media before the right part is computed just like the left part's span, so the two meet
    // at the cut without a gap or overlap.
    const TickTime before = ClipMedia::Span(start - t.start, t.speed);
    const TickTime span = ClipMedia::Span(end - start, t.speed);
    // A reversed clip plays from its out point down: in 0, out 100, cut at 40 of 100 leaves the
    // right part 0 to 60.
    if (t.reversed && !ClipMedia::IsUnbounded(clip)) {
        t.outPoint = t.outPoint - before;
        t.inPoint = t.outPoint - span;
    } else {
        t.inPoint = t.inPoint + before;
        t.outPoint = t.inPoint + span;
    }
    t.start = start;
    t.end = end;
    return t;
}

InterfaceRef<TK::ClipTrackItem> ClipSplit::Split(ItemEditPlan& plan, TK::ClipTrackItem& clip, TickTime at,
                                                 std::uint64_t rightLinkID, bool shown) {
    // If the plan already holds the clip, its track, group and end come from there.
    const ClipPlacement* planned = plan.FindClip(&clip);
    ClipPlacement left = planned ? *planned : ItemEditPlan::PlacementOf(clip);
    const TickTime end = left.timing.end;
    auto right = TK::ClipTrackItem::Create(clip.GetMasterClipObject(), clip.GetMediaType(), Part(clip, at, end));
    clip.CopyContentTo(*right);
    right->SetAttachment(clip.GetAttachment());
    left.timing = Part(clip, clip.GetStart(), at);
    plan.SetClip(InterfaceRef<TK::ClipTrackItem>(&clip), left, shown);
    ClipPlacement rp;
    rp.track = left.track;
    rp.timing = right->GetTiming();
    rp.linkID = rightLinkID;
    rp.groupID = left.groupID;
    plan.SetClip(right, rp, shown);
    return right;
}

}  // namespace QV
