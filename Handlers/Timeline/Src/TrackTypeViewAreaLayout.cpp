// The track stack's slot order, row walk, layout, scrolling and row lifetime.
#include <algorithm>
#include <memory>
#include <optional>
#include "AudioTrackContentView.h"
#include "AudioTrackHeaderView.h"
#include "AudioTrackView.h"
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "MediaRequestCache.h"
#include "RemoveOldTrackViewsMessage.h"
#include "TK/ITrackGroup.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "VideoTrackContentView.h"
#include "VideoTrackHeaderView.h"
#include "VideoTrackView.h"
#include "ZUN/ApplicationType.h"

namespace Vantrel {

using qorcore::classref::IsSameObject;
using qormediatypes::TickTime;

// Turns the tracks of a sequence into a stack of row views and shows the part that fits the
// window. Slots are listed from the bottom up; BuildTrackRows walks them, adds up their heights
// and makes or reuses a row wherever a slot overlaps the range of mHeight pixels starting at
// mVisibleBase. Relayout recycles rows through mKeptTrackViews, while RebuildTrackViews discards
// them all, through mRemovalQueue if the owner is busy. Rows are raw pointers held by these lists
// until RemoveTrackView ends them. ScrollTrackIntoView repeats the arithmetic of the walk, so gap
// or height rules must change in both.
std::vector<TrackTypeViewArea::Slot> TrackTypeViewArea::BuildSlotList(bool withMixTracks) const {
    std::vector<Slot> slots;
    if (!mSequence) return slots;
    const auto video = mSequence->GetVideoTrackGroup();
    const auto audio = mSequence->GetAudioTrackGroup();
    if (!video || !audio) return slots;
    // The soundtrack and the narration track sit at the bottom; a sequence without one simply
    // has no slot for it.
    const TrackRef soundtrack = mSequence->GetSoundtrackTrack();
    const TrackRef narration = mSequence->GetNarrationTrack();
    // -1 equals no track index, so the exclusion test in the loop below has no effect for an
    // absent track.
    const std::int32_t soundtrackIndex = soundtrack ? soundtrack->GetIndex() : -1;
    const std::int32_t narrationIndex = narration ? narration->GetIndex() : -1;
    // The last field is the section: 0 for these bottom slots, 1 for the regular tracks and 2 for
    // the mix tracks. Only section 1 is grouped by index in the row walk.
    if (soundtrack) slots.push_back({soundtrack, TK::kMediaType_Audio, soundtrackIndex, kKindAudio, 0});
    if (narration) slots.push_back({narration, TK::kMediaType_Audio, narrationIndex, kKindAudio, 0});
    const std::int32_t videoCount = video->GetTrackCount();
    const std::int32_t audioCount = audio->GetTrackCount();
    // Audio comes before video at each index: three audio and two video tracks give A0, V0, A1,
    // V1, A2 from the bottom up.
    for (std::int32_t i = 0; i < std::max(videoCount, audioCount); ++i) {
        // The soundtrack and narration already have slots, so they are left out here. Index 0
        // stays even when the toggle is off.
        if (i < audioCount && i != narrationIndex && i != soundtrackIndex && !(i > 0 && !mShowAudioTracks)) {
            if (TrackRef track = audio->GetTrack(i)) slots.push_back({track, TK::kMediaType_Audio, i, kKindAudio, 1});
        }
        if (i < videoCount && !(i > 0 && !mShowVideoTracks)) {
            if (TrackRef track = video->GetTrack(i)) slots.push_back({track, TK::kMediaType_Video, i, kKindVideo, 1});
        }
    }
    if (withMixTracks) {
        if (audioCount >= 1) {
            if (TrackRef submix = mSequence->GetSubmixTrack()) slots.push_back({submix, TK::kMediaType_Audio, 0, kKindSubmix, 2});
        }
        if (ZUN::GetApplicationType() == 5) {
            if (TrackRef master = mSequence->GetMasterTrack()) slots.push_back({master, TK::kMediaType_Audio, 0, kKindMaster, 2});
        }
    }
    return slots;
}

// Highest audio index that is neither soundtrack nor narration, or -1. With four audio tracks and
// the narration at index 3 the result is 2. The row walk uses it to leave out the gap above the
// topmost audio track.
std::int32_t TrackTypeViewArea::TopRegularAudioIndex() const {
    if (!mSequence) return -1;
    const auto audio = mSequence->GetAudioTrackGroup();
    if (!audio) return -1;
    const TrackRef soundtrack = mSequence->GetSoundtrackTrack();
    const TrackRef narration = mSequence->GetNarrationTrack();
    for (std::int32_t i = audio->GetTrackCount() - 1; i >= 0; --i) {
        if (soundtrack && soundtrack->GetIndex() == i) continue;
        if (narration && narration->GetIndex() == i) continue;
        return i;
    }
    return -1;
}

ZAF::Rect TrackTypeViewArea::RowTemplate() const {
    // The scroll bar's width is taken off the right side; a view narrower than the bar gives width
    // 0 rather than a negative one.
    return ZAF::Rect::FromXYWH(0, 0, std::max(0, mWidth - TrackScrollBar::GetDefaultSize()), mHeight);
}

// Turns a y counted from the bottom into window coordinates. In a view of 300, a row of height 34
// at y 0 has its top at 266; at y -10 its top is 276 and its lower 10 pixels fall outside the
// view.
ZAF::Rect TrackTypeViewArea::RowWindowRect(const ZAF::Rect& rowTemplate, std::int32_t y, std::int32_t height) const {
    return ZAF::Rect::FromXYWH(rowTemplate.left, rowTemplate.Height() - y - height, rowTemplate.Width() - rowTemplate.left,
                               height);
}

void TrackTypeViewArea::PlaceRow(TrackView* row, const ZAF::Rect& rowTemplate, std::int32_t y, std::int32_t height) {
    // The layout rectangle keeps the y counted from the bottom, while the bounds hold the flipped
    // one; both must be set together.
    row->SetLayoutRect(ZAF::Rect::FromXYWH(rowTemplate.left, y, rowTemplate.Width() - rowTemplate.left, height));
    row->SetBounds(RowWindowRect(rowTemplate, y, height));
}

// With create false the walk only measures, refreshing the totals without touching any row. With
// reuse true, rows are taken from mKeptTrackViews first and created only when none matches.
void TrackTypeViewArea::BuildTrackRows(bool create, bool reuse) {
    mTotalHeight = 0;
    mLaidOutHeight = 0;
    if (mHeight < 1) return;
    const std::vector<Slot> slots = BuildSlotList(true);
    const ZAF::Rect rowTemplate = RowTemplate();
    const bool audioView = mOwner && mOwner->IsAudioView();
    const std::int32_t videoCount = mSequence ? mSequence->GetVideoTrackGroup()->GetTrackCount() : 0;
    const std::int32_t topAudio = TopRegularAudioIndex();
    std::int32_t p = 0;
    std::int32_t pair = -1;
    bool audioPlaced = false;
    bool videoPlaced = false;
    // One gap pixel follows an index group below the topmost one of its media type.
    auto endPair = [&] {
        if (pair < 0) return;
        // The gap goes into both p and mTotalHeight, so that positions and the total stay in step.
        // An index group that placed nothing gets no gap.
        if ((audioPlaced && pair < topAudio) || (videoPlaced && pair < videoCount - 1)) {
            ++p;
            ++mTotalHeight;
        }
        pair = -1;
        audioPlaced = videoPlaced = false;
    };
    for (const Slot& slot : slots) {
        // Runs before the hidden test, so that a hidden track still closes the group before it.
        if (slot.section != 1 || slot.trackIndex != pair) endPair();
        if (slot.section == 1) pair = slot.trackIndex;
        if (IsTrackHidden(slot.track)) continue;
        // A full rebuild in the audio view opens its audio tracks, mix tracks excepted. It must
        // come before the height is read below. A Relayout passes reuse and so leaves a collapsed
        // row collapsed.
        if (create && !reuse && audioView && slot.section != 2 && slot.mediaType == TK::kMediaType_Audio)
            SetTrackExpanded(slot.track, true);
        const std::int32_t h = GetTrackRowHeight(slot.track);
        mTotalHeight += h;
        const std::int32_t before = p;
        // Overlap test: with base 100 and a view of 300, a row from 80 to 114 is partly visible
        // and gets a view, while one starting at 400 does not.
        if (create && mVisibleBase < p + h && p < mVisibleBase + mHeight) {
            TrackView* row = reuse ? TakeKeptTrackView(slot.track) : nullptr;
            if (row) {
                PlaceRow(row, rowTemplate, p - mVisibleBase, h);
                RefreshTrackViewMedia(row);
            } else {
                row = CreateTrackView(slot.track, slot.kind, slot.trackIndex, rowTemplate, p - mVisibleBase, h);
            }
            // A slot for which no row could be made leaves p unchanged, so the next row takes its
            // place.
            if (row) {
                mTrackViews.push_back(row);
                p += h;
            }
        } else {
            p += h;
        }
        // Only a slot that took up space counts as placed and can earn its group a gap.
        if (slot.section == 1 && p > before) (slot.mediaType == TK::kMediaType_Audio ? audioPlaced : videoPlaced) = true;
    }
    endPair();
    mLaidOutHeight = mTotalHeight;
}

// Matches by track identity. The row leaves the kept list here, which passes it to the caller;
// whatever remains in the list is removed after the walk.
TrackView* TrackTypeViewArea::TakeKeptTrackView(const TrackRef& track) {
    for (auto it = mKeptTrackViews.begin(); it != mKeptTrackViews.end(); ++it) {
        if (IsSameObject((*it)->GetTrack(), track)) {
            TrackView* row = *it;
            mKeptTrackViews.erase(it);
            return row;
        }
    }
    return nullptr;
}

void TrackTypeViewArea::RemoveKeptTrackViews() {
    std::vector<TrackView*> kept;
    // The member is emptied before any row is destroyed, so a nested call finds nothing to remove
    // twice.
    kept.swap(mKeptTrackViews);
    for (TrackView* row : kept) RemoveTrackView(row);
}

void TrackTypeViewArea::Relayout() {
    // Every row is offered to the walk; the rows it does not take back have left the view.
    for (TrackView* row : mTrackViews) mKeptTrackViews.push_back(row);
    // The walk appends to mTrackViews, so the list must be empty first. If the view has no height
    // the walk stops early, and all rows end up removed.
    mTrackViews.clear();
    BuildTrackRows(true, true);
    RemoveKeptTrackViews();
}

void TrackTypeViewArea::InvalidateEmptyStrip() {
    // Height that the content covers above the base. A content of 250 at base 0 in a view of 300
    // leaves a strip of 50, which lies at the top in a video stack because its rows are stacked
    // from the bottom.
    const std::int32_t shown = std::max(0, mLaidOutHeight - mVisibleBase);
    if (shown >= mHeight) return;
    if (IsVideoStack()) {
        InvalidateRect(ZAF::Rect::FromXYWH(0, 0, mWidth, mHeight - shown));
    } else {
        InvalidateRect(ZAF::Rect::FromXYWH(0, shown, mWidth, mHeight - shown));
    }
    if (mOwner) mOwner->SetRefreshState(3);
}

void TrackTypeViewArea::LayoutTracks(std::int32_t width, std::int32_t height) {
    if (height < 1) {
        // A view without height drops its rows but keeps mVisibleBase and the stored base, so the
        // scroll position is still there when it gets a size again.
        RemoveOldTrackViews();
        mLaidOutHeight = 0;
        mHeight = 0;
        mWidth = width;
        return;
    }
    // Must be taken before mHeight is overwritten.
    const bool grew = height > mHeight;
    if (!mSequence || !mSequence->GetVideoTrackGroup() || !mSequence->GetAudioTrackGroup()) {
        RemoveOldTrackViews();
        mWidth = width;
        mHeight = height;
        mTotalHeight = mLaidOutHeight = 0;
        Invalidate();
        return;
    }
    if (grew) {
        if (mTrackViews.empty()) {
            // Without rows the totals may be out of date, so a measuring pass comes before the
            // scroll maximum is asked. mHeight has to be set first because the walk stops below a
            // height of 1.
            mHeight = height;
            BuildTrackRows(false, false);
        }
        // The base comes down only as far as the content needs: a stack that gets its first
        // size after the binding keeps the sequence's stored base.
        const std::int32_t maximum = GetScrollMaximum();
        if (mVisibleBase + height > maximum) {
            const std::int32_t base = std::max(0, maximum - height);
            if (base != mVisibleBase) {
                mVisibleBase = base;
                SaveVisibleBase(base);
            }
        }
    }
    mWidth = width;
    mHeight = height;
    // Needs the new width and height in place, since RowTemplate and the visibility test read the
    // members.
    Relayout();
    if (grew) InvalidateEmptyStrip();
    Invalidate();
}

void TrackTypeViewArea::RebuildTrackViews() {
    // Old rows go first because the walk below is told not to reuse any and appends new ones to
    // the list.
    RemoveOldTrackViews();
    if (mSequence) {
        BuildTrackRows(true, false);
    } else {
        mTotalHeight = mLaidOutHeight = 0;
    }
    if (mScrollBar.IsCreated()) {
        const std::int32_t sw = TrackScrollBar::GetDefaultSize();
        mScrollBar.SetBounds(ZAF::Rect::FromXYWH(mWidth - sw, 0, sw, mHeight));
        mScrollBar.Show();
    }
    UpdateScrollBar();
}

void TrackTypeViewArea::SetScrollPosition(std::int32_t position) {
    // Without a scroll bar, a sequence or a height, the position is remembered instead; a later
    // request replaces it.
    if (mScrollBar.IsCreated() && mSequence && mHeight >= 1) {
        mPendingScrollPosition.reset();
        mScrollBar.SetPosition(position);
    } else {
        mPendingScrollPosition = position;
    }
}

void TrackTypeViewArea::ScrollByWheel(std::int32_t amount) {
    if (!mScrollBar.IsCreated()) return;
    const std::int32_t before = mScrollBar.GetPosition();
    // A positive amount lowers the position: with a line step of 20, an amount of 3 moves it by
    // -60.
    mScrollBar.OffsetScrollBarPosition(-(mScrollBar.GetLineStep() * amount));
    if (mScrollBar.GetPosition() != before) Invalidate();
}

void TrackTypeViewArea::SetVisibleBase(std::int32_t position) {
    // In a video stack the position counts from the top and the base from the bottom. With a
    // maximum of 1000 and a view of 300, position 0 gives base 700 and position 700 gives base 0.
    const std::int32_t base = IsVideoStack() ? std::max(0, GetScrollMaximum() - mHeight - position) : position;
    if (base == mVisibleBase) return;
    const bool wentUp = base > mVisibleBase;
    mVisibleBase = base;
    SaveVisibleBase(base);
    // The new base is already saved at this point; a view without height merely has no rows to lay
    // out.
    if (mHeight < 1) return;
    Relayout();
    // A higher base can bring the empty room beyond the last row into view, which then needs
    // repainting.
    if (wentUp) InvalidateEmptyStrip();
    Invalidate();
}

void TrackTypeViewArea::ScrollTrackIntoView(std::int32_t trackIndex) {
    if (!mSequence) return;
    // Only the slots that take space count, with the gaps of the row walk.
    const std::vector<Slot> slots = BuildSlotList(false);
    const std::int32_t videoCount = mSequence->GetVideoTrackGroup()->GetTrackCount();
    const std::int32_t topAudio = TopRegularAudioIndex();
    std::int32_t p = 0;
    std::optional<std::int32_t> target;
    std::size_t k = 0;
    while (k < slots.size() && slots[k].section == 0) {
        if (!IsTrackHidden(slots[k].track)) p += GetTrackRowHeight(slots[k].track);
        ++k;
    }
    while (k < slots.size()) {
        const std::int32_t pair = slots[k].trackIndex;
        const std::int32_t start = p;
        bool audioPlaced = false;
        bool videoPlaced = false;
        for (; k < slots.size() && slots[k].trackIndex == pair; ++k) {
            if (IsTrackHidden(slots[k].track)) continue;
            const std::int32_t h = GetTrackRowHeight(slots[k].track);
            p += h;
            if (h > 0) (slots[k].mediaType == TK::kMediaType_Audio ? audioPlaced : videoPlaced) = true;
        }
        // Same gap rule as endPair in BuildTrackRows.
        if ((audioPlaced && pair < topAudio) || (videoPlaced && pair < videoCount - 1)) ++p;
        // If the wanted index has no slot, the next higher one serves as the target.
        if (pair >= trackIndex) {
            // Centres the index group: with a start of 400, a group height of 100 and a view of
            // 300, the target is 300 and the group fills 400 to 500 of the visible 300 to 600.
            target = start - (mHeight - (p - start)) / 2;
            break;
        }
    }
    // An index beyond the last pair scrolls to the position after it.
    if (!target) target = p;
    if (IsVideoStack()) {
        // The scroll bar runs against the base here: going from base 500 to target 300 moves it by
        // +200.
        mScrollBar.OffsetScrollBarPosition(mVisibleBase - *target);
    } else {
        mScrollBar.OffsetScrollBarPosition(*target - mVisibleBase);
    }
}

void TrackTypeViewArea::OnSequenceStructureChanged(const SequenceRef& /*sequence*/) {
    const std::int64_t count = CountTracks();
    Invalidate();
    if (mOwner) mOwner->RequestRefresh();
    // The count is compared before it is replaced. Losing tracks sends the view back to the base
    // of 0, while added tracks leave it where it was; the rebuild then places rows by the result.
    if (count < mTrackCount) mVisibleBase = 0;
    mTrackCount = count;
    SaveVisibleBase(mVisibleBase);
    RebuildTrackViews();
}

void TrackTypeViewArea::RefreshTrackViewMedia(TrackView* row) {
    const bool video = row->GetKind() == kKindVideo;
    const std::int32_t style = row->GetDisplayStyle();
    // Video rows in style 2 and other rows in style 1 skip this step and are only refreshed; for
    // the rest, the requests for the whole time range are invalidated first.
    if (mSequence && ((video && style != 2) || (!video && style != 1)))
        InvalidateMediaRequests(mSequence, row->GetContentView(), TickTime(0), qormediatypes::kTime_Max, true);
    row->Refresh();
}

// Returns null for a missing track, for a master row under application type 4, and for a media
// type other than video or audio. The y is relative to the visible base, so it is negative for a
// row cut off at the bottom.
TrackView* TrackTypeViewArea::CreateTrackView(TrackRef track, std::uint32_t kind, std::int32_t trackIndex,
                                              const ZAF::Rect& rowTemplate, std::int32_t y, std::int32_t height) {
    if (ZUN::GetApplicationType() == 4 && kind == kKindMaster) return nullptr;
    if (!track) return nullptr;
    const TK::MediaType type = track->GetMediaType();
    const bool audioView = mOwner && mOwner->IsAudioView();
    // The content view starts to the right of the header, so the playback position is shifted: 250
    // with a header of 200 becomes 50.
    const std::int32_t contentPosition = mPlaybackPosition - mHeaderWidth;
    // The row owns its parts from Init on; until then they are held here so that nothing leaks
    // when a part throws.
    std::unique_ptr<TrackView> row;
    std::unique_ptr<TrackHeaderView> header;
    std::unique_ptr<TrackContentView> content;
    if (type == TK::kMediaType_Video) {
        row = std::make_unique<VideoTrackView>(this, track, kind, trackIndex);
        header = std::make_unique<VideoTrackHeaderView>(this, track, row.get(), audioView);
        content = std::make_unique<VideoTrackContentView>(this, row.get(), mPlaybackDrawingMode, contentPosition);
    } else if (type == TK::kMediaType_Audio) {
        row = std::make_unique<AudioTrackView>(this, track, kind, trackIndex);
        header = std::make_unique<AudioTrackHeaderView>(this, track, row.get(), audioView);
        content = std::make_unique<AudioTrackContentView>(this, row.get(), mPlaybackDrawingMode, contentPosition);
    } else {
        return nullptr;
    }
    row->SetHeaderWidth(static_cast<std::uint32_t>(mHeaderWidth));
    // Kept because header is empty after the move into Init, while the display style is set
    // further down.
    TrackHeaderView* headerView = header.get();
    row->Init(std::move(header), std::move(content), this, mEditorController);
    row->SetVisibleTimeRange(mViewStart, mSecondsPerPixel, false, false);
    if (type == TK::kMediaType_Video) row->SetFrameAspectRatio(mFrameAspectRatio, false);
    row->SetLayoutRect(ZAF::Rect::FromXYWH(rowTemplate.left, y, rowTemplate.Width() - rowTemplate.left, height));
    // Without a window of its own the stack cannot host row windows; the row then exists with its
    // layout rectangle only.
    if (IsCreated()) row->Create(RowWindowRect(rowTemplate, y, height));
    if (audioView && type == TK::kMediaType_Video) headerView->SetDisplayStyle(2);
    if (row->IsCreated()) row->Show();
    // From here the caller holds the row, which must end in RemoveTrackView.
    return row.release();
}

// The order matters: media requests and the control point editor are released from the content
// view while it still exists, then the window is destroyed, and DeleteRow comes last because the
// steps before it use the row.
void TrackTypeViewArea::RemoveTrackView(TrackView* row) {
    if (!row) return;
    if (mSequence) InvalidateMediaRequests(mSequence, row->GetContentView(), TickTime(0), qormediatypes::kTime_Max, true);
    if (mEditorController) mEditorController->GetControlPointEditor().DetachContentView(mEditorController, row->GetContentView());
    if (row->IsCreated()) row->Destroy();
    row->DeleteRow();
}

void TrackTypeViewArea::RemoveOldTrackViews() {
    // A stack without an owner counts as idle and removes its rows at once. Otherwise they are
    // queued and a message is posted to the UI thread.
    const bool idle = mOwner ? mOwner->IsIdle() : true;
    if (idle) {
        // Rows queued earlier are still owned by the queue; they go with this batch.
        for (TrackView* row : mTrackViews)
            if (std::find(mRemovalQueue.begin(), mRemovalQueue.end(), row) == mRemovalQueue.end()) mRemovalQueue.push_back(row);
        mTrackViews.clear();
        RemoveQueuedTrackViews();
        return;
    }
    bool appended = false;
    for (TrackView* row : mTrackViews) {
        if (std::find(mRemovalQueue.begin(), mRemovalQueue.end(), row) != mRemovalQueue.end()) continue;
        mRemovalQueue.push_back(row);
        // A queued row stays alive until the batch is removed, but no longer shows.
        if (row->IsCreated()) row->Hide();
        appended = true;
    }
    mTrackViews.clear();
    // mMayPostRemoval allows one message per batch. Rows queued while it is under way join that
    // batch, and RemoveQueuedTrackViews opens the way for the next message.
    if (!mRemovalQueue.empty() && appended && mMayPostRemoval) {
        mMayPostRemoval = false;
        // The sequence's station takes precedence; the stack's own serves when that is empty.
        const qorcore::utility::ImmutableString station = mSequenceStation.empty() ? mStation : mSequenceStation;
        qorcore::messaging::PostMessageToUIThread(station, RemoveOldTrackViewsMessage(), true);
    }
}

void TrackTypeViewArea::RemoveQueuedTrackViews() {
    mMayPostRemoval = true;
    std::vector<TrackView*> queue;
    // Swapped out before the loop, so rows queued while this batch is destroyed go into a fresh
    // list instead of altering the one being walked.
    queue.swap(mRemovalQueue);
    for (TrackView* row : queue) RemoveTrackView(row);
}

}  // namespace Vantrel
