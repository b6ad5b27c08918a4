// What a drag shows over the rows: the drop position (snap marks), the ghost of the dropped
// group (its items' outlines at their would-be places, drawn straight onto the window and
// erased by putting back the saved pixels), the highlighted drop targets, and the clip-move
// animation of the rows.
#include <algorithm>
#include "EditFeedbackState.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TrackAreaTimeScale.h"
#include "TrackColorIDs.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "Win/Win.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr std::int32_t kGhostLine = 2;
// The ghost's outline: the edit line's colour.
constexpr std::int32_t kGhostColor = 5033;

}  // namespace

// With paint false an empty set goes out, which takes the marks off while mDropFeedback keeps its
// contents.
void TrackViewArea::ShowDropTimeFeedback(TickTime /*time*/, bool paint) {
    SetEditFeedback(paint ? *mDropFeedback : QV::EdgeSnapInfoSet{}, true);
}

// Erases the old ghost, then draws one for the new group; a null group just erases. The saved
// pixels are right only while the rows beneath stay as they were, so DropSelf clears the feedback
// before it performs a clip drop.
void TrackViewArea::ShowDropGroupFeedback(GroupRef group) {
    EditFeedbackState& f = *mFeedback;
    ZAF::DC dc = GetDC();
    // Newest first, because strips overlap at the corners: the left strip saved pixels that
    // already held the top line, and restoring it last would bring that bit of line back.
    for (auto it = f.ghostPieces.rbegin(); it != f.ghostPieces.rend(); ++it) {
        BackgroundPatch& piece = **it;
        if (piece.image.IsImageValid()) dc.BitBlt(piece.rect, piece.image, ZAF::Point{0, 0}, 1.0f);
    }
    f.ghostPieces.clear();
    mDropGroup = std::move(group);
    if (!mDropGroup || !IsCreated()) return;
    const ZAF::Rect clip = GetClipRegion();
    const ZAF::Color color = TrackColor(kGhostColor);
    const auto put = [&](const ZAF::Rect& wanted) {
        const ZAF::Rect rect = wanted.Intersect(clip);
        if (rect.IsEmpty()) return;
        auto piece = std::make_shared<BackgroundPatch>(rect.Width(), rect.Height());
        piece->rect = rect;
        piece->color = color;
        // Without a saved background the strip could not be erased later, so it is not drawn.
        if (!piece->image.IsImageValid()) return;
        piece->image.BitBlt(ZAF::Rect::FromXYWH(0, 0, rect.Width(), rect.Height()), dc, rect.TopLeft(), 1.0f);
        piece->Draw(dc);
        f.ghostPieces.push_back(piece);
    };
    for (const auto& item : mDropGroup->GetItems()) {
        if (!item || item->GetType() != TK::kTrackItemType_Clip) continue;
        const ZAF::Rect row = GetTrackRect(item->GetTrackIndex(), item->GetMediaType());
        if (row.Width() <= 0 || row.Height() <= 0) continue;
        std::int32_t x0 = 0, x1 = 0;
        if (!FeedbackColumn(item->GetStart(), x0) || !FeedbackColumn(item->GetEnd(), x1)) continue;
        // A clip that starts and ends in the same column still gets one pixel. For columns 100 to
        // 180 and a row at top 50, height 30, the bottom strip starts at 78 and the right one at
        // 178.
        const ZAF::Rect r = ZAF::Rect::FromXYWH(x0, row.top, std::max(1, x1 - x0), row.Height());
        put(ZAF::Rect::FromXYWH(r.left, r.top, r.Width(), kGhostLine));
        put(ZAF::Rect::FromXYWH(r.left, r.top + r.Height() - kGhostLine, r.Width(), kGhostLine));
        put(ZAF::Rect::FromXYWH(r.left, r.top, kGhostLine, r.Height()));
        put(ZAF::Rect::FromXYWH(r.left + r.Width() - kGhostLine, r.top, kGhostLine, r.Height()));
    }
}

void TrackViewArea::HighlightDropTargets(GroupRef group) {
    mHighlightedTargets = group;
    mVideoStack.SetFeedbackHighlightedItems(std::move(group), mHighlightForEffect ? 1 : 2);
}

// mDropFeedback is emptied first because the last call sends that same set on as the new marks.
void TrackViewArea::ClearDropFeedback() {
    mDropFeedback->Clear();
    ShowDropGroupFeedback({});
    HighlightDropTargets({});
    SetEditFeedback(*mDropFeedback, true);
}

// ---- the clip-move animation

void TrackViewArea::PrepareTrackAnimation(const TK::MediaType& mediaType, std::int64_t trackIndex, std::uint32_t value) {
    // The row of that track, audio rows included.
    const std::uint32_t kind = mediaType == TK::kMediaType_Audio ? TrackTypeViewArea::kKindAudio : TrackTypeViewArea::kKindVideo;
    if (trackIndex < 0) return;
    // The value carries a sign through its unsigned type: a ripple delete's -80 arrives as a large
    // number and the cast back restores -80.
    if (TrackView* row = mVideoStack.FindTrackView(kind, static_cast<std::int32_t>(trackIndex)))
        row->PrepareTrackAnimation(static_cast<std::int32_t>(value));
}

// Rows are prepared beforehand with PrepareTrackAnimation, and the caller ends the animation
// afterwards. Steps run from 1 so that the last one equals the total passed with it; the thread
// sleeps after each, and the call returns when all have run.
void TrackViewArea::AnimateClipMoveFeedback(const std::vector<std::shared_ptr<ClipMoveUIFeedbackNode>>& nodes) {
    for (std::int32_t step = 1; step <= kAnimationSteps; ++step) {
        mVideoStack.StepClipMoveAnimation(kAnimationSteps, step, nodes);
        ::Sleep(kAnimationStepMilliseconds);
    }
}

void TrackViewArea::EndClipMoveAnimation() { mVideoStack.EndClipMoveAnimation(); }

void TrackViewArea::RestTimerTick() {
    // Stopped first so that the timer does not fire again, even when there is no sequence to
    // animate.
    KillTimer(500);
    if (!mSequence) return;
    const std::int32_t distance = mRestEndColumn - mRestStartColumn;
    std::vector<std::shared_ptr<ClipMoveUIFeedbackNode>> nodes;
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        const auto group = mSequence->GetTrackGroup(type);
        if (!group) throw qorcore::classref::NullInterfaceException();
        const bool video = type == TK::kMediaType_Video;
        const std::int64_t first = video ? mRestVideoFirstTrack : mRestAudioFirstTrack;
        const std::int64_t last = video ? mRestVideoLastTrack : mRestAudioLastTrack;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            PrepareTrackAnimation(type, i, static_cast<std::uint32_t>(distance));
            auto node = std::make_shared<ClipMoveUIFeedbackNode>();
            node->mediaType = type;
            node->trackIndex = static_cast<std::uint64_t>(i);
            // Clamped before the cast: a start column of -5 would otherwise turn into a huge
            // unsigned one.
            node->startColumn = static_cast<std::uint32_t>(std::max(0, mRestStartColumn));
            node->distance = std::max(0, distance);
            node->widthLimit = -1;
            // Set when the range holds a single track: first and last both 1 flag track 1, while 0
            // to 2 flags none.
            node->sourceFlag = i == first && first == last;
            nodes.push_back(std::move(node));
        }
    }
    AnimateClipMoveFeedback(nodes);
    EndClipMoveAnimation();
}

}  // namespace Vantrel

namespace Vantrel {

// Must run while the selected clips are still in their tracks, as it finds them there by time. For
// each track it adds up the lengths of the ranges that close and moves what follows left by the
// running total.
void TrackViewArea::AnimateRippleDelete(const SelectionRef& selection) {
    const InterfaceRef<TK::ITrackItemGroup> selected(selection);
    if (!mSequence || !selected || mTimePerPixel <= 0.0) return;
    // The time ranges the deletion removes: the selected clips' spans, merged.
    std::vector<std::pair<TickTime, TickTime>> ranges;
    for (const auto& item : selected->GetItemsOfType(TK::kTrackItemType_Clip)) ranges.emplace_back(item->GetStart(), item->GetEnd());
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<TickTime, TickTime>> merged;
    for (const auto& r : ranges) {
        // Sorting makes one pass enough, and touching ranges join: 0-10, 5-20 and 20-30 become
        // 0-30, while 35-40 stays apart.
        if (!merged.empty() && r.first <= merged.back().second) merged.back().second = std::max(merged.back().second, r.second);
        else merged.push_back(r);
    }
    const auto pixel = [this](TickTime t) { return TrackAreaTimeScale::TimeToPixels(t - mViewStart, mTimePerPixel); };
    const auto isTrailingGap = [](const ItemRef& item) {
        return item && item->GetType() == TK::kTrackItemType_Empty && item->GetEnd() >= qormediatypes::kTime_Max;
    };
    std::vector<std::shared_ptr<ClipMoveUIFeedbackNode>> nodes;
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        const auto group = mSequence->GetTrackGroup(type);
        if (!group) continue;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            const InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
            if (!track) continue;
            std::int32_t shift = 0;
            for (const auto& [start, end] : merged) {
                const ItemRef at = track->GetItemAt(start);
                if (!at || at->GetEnd() >= qormediatypes::kTime_Max) continue;
                const bool removed =
                    selected->Contains(at) || (at->GetType() == TK::kTrackItemType_Empty && !isTrailingGap(at));
                const ItemRef first = track->GetItemAt(at->GetEnd());
                ItemRef following = first;
                // A gap with an end is stepped over to reach the item behind it, whether or not
                // the item before the gap is removed. Without such a gap, an item that stays
                // blocks the move: following is reset and the range adds no shift on this track.
                if (following && following->GetType() == TK::kTrackItemType_Empty && !isTrailingGap(following))
                    following = track->GetItemAt(following->GetEnd());
                else if (!removed)
                    following.Reset();
                if (!following) continue;
                // The clips after the range close it: they move left by its length.
                shift += TrackAreaTimeScale::TimeToPixels(end - start, mTimePerPixel);
                // A following item that is itself selected needs no node, yet its range still
                // counts in shift. Ranges of 50 and 30 pixels give nodes of -50 and then -80.
                if (!selected->Contains(following)) {
                    auto node = std::make_shared<ClipMoveUIFeedbackNode>();
                    node->mediaType = type;
                    node->trackIndex = static_cast<std::uint64_t>(i);
                    node->startColumn = static_cast<std::uint32_t>(std::max(0, pixel(first ? first->GetStart() : end)));
                    node->distance = -shift;
                    nodes.push_back(std::move(node));
                }
            }
            // The row is prepared with the final total, -80 in that case; tracks where nothing
            // moves are left out.
            if (shift != 0) PrepareTrackAnimation(type, i, static_cast<std::uint32_t>(-shift));
        }
    }
    AnimateClipMoveFeedback(nodes);
    EndClipMoveAnimation();
}

}  // namespace Vantrel
