// The track stack's services that reach rows: hit test, targeting, highlighting, item redraws,
// header buttons, rename, animation steps, and the painting of what no row covers.
#include <algorithm>
#include "AudioTrackHeaderView.h"
#include "ClipMoveUIFeedbackNode.h"
#include "DragAndDropEditor.h"
#include "EditorController.h"
#include "QV/SequenceTrackActions.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemSelection.h"
#include "TrackColorIDs.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "VideoTrackHeaderView.h"
#include "LD/LDMessages.h"
#include "QV/ActiveProject.h"
#include "ZAF/ActiveView.h"
#include "qorcore/utility/Contract.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;

// Rows in a video stack are laid out from the bottom up, so their layout tops are turned over
// before the test. With mHeight 200 and 120 pixels of content shown, y 0 to 79 is the empty part,
// and a row with layout top 0 and height 40 covers y 160 to 199. A null result has two meanings
// for the caller: trackIndex is -1 when nothing was hit, or the group's track count when the point
// lies in the empty part and a sequence is set.
TrackView* TrackTypeViewArea::FindTrackViewAtY(std::int32_t y, std::int32_t& trackIndex, bool& upperHalf) const {
    trackIndex = -1;
    upperHalf = false;
    if (mHeight < 1) return nullptr;
    const bool video = IsVideoStack();
    // Only the side where the first row starts is rejected here. A point beyond the other end goes
    // on to the next test, where it can still count as the place for a new track.
    if (video ? y >= mHeight : y < 0) return nullptr;
    const std::int32_t shown = mLaidOutHeight - mVisibleBase;
    const bool aboveContent = video ? y < mHeight - shown : y >= shown;
    if (aboveContent) {
        // The index that a new track of the stack's media type would get.
        if (mSequence) {
            if (auto group = mSequence->GetTrackGroup(mMediaType)) trackIndex = group->GetTrackCount();
        }
        return nullptr;
    }
    for (TrackView* row : mTrackViews) {
        const ZAF::Rect layout = row->GetLayoutRect();
        const std::int32_t top = video ? mHeight - layout.top - layout.Height() : layout.top;
        if (y >= top && y < top + layout.Height()) {
            // Integer division gives the odd pixel to the lower half: a row of height 25 at top
            // 100 has its upper half at y 100 to 111 and its lower half at 112 to 124.
            upperHalf = y < top + layout.Height() / 2;
            trackIndex = static_cast<std::int32_t>(row->GetTrackIndex());
            // A hit also changes state in the drag and drop editor, although this method is const,
            // so a call made just to look up a row is not neutral.
            if (mEditorController) mEditorController->GetDragAndDropEditor().SetTrackRowHit();
            return row;
        }
    }
    return nullptr;
}

// Clears targeting on the other tracks of the row's kind and leaves the row's own flag as it is,
// so the caller has to target the row itself. Tracks of other kinds keep their state, which allows
// one video and one audio target side by side.
void TrackTypeViewArea::SetTargetTrack(TrackView* row) {
    if (!row) return;
    const std::uint32_t kind = row->GetKind();
    // Going through the row also brings its cached flag and its header up to date, which the model
    // calls further down do not do.
    for (TrackView* other : mTrackViews)
        if (other != row && other->GetKind() == kind && other->IsTargetable() && other->IsTargeted()) other->SetTargeted(false);
    if (!mSequence) return;
    const TrackRef own = row->GetTrack();
    // The tracks without a row (scrolled out or hidden) are untargeted in the model.
    auto untargetOthers = [&](const TrackRef& track) {
        if (track && !IsSameObject(track, own) && QV::SequenceActions::GetTargeted(track))
            QV::SequenceActions::SetTargeted(track, false);
    };
    if (kind == kKindVideo || kind == kKindAudio) {
        const auto group = kind == kKindVideo ? mSequence->GetVideoTrackGroup() : mSequence->GetAudioTrackGroup();
        if (!group) return;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) untargetOthers(group->GetTrack(i));
    } else if (kind == kKindSubmix) {
        // The sequence hands out a single submix track, so there is nothing to loop over. If the
        // row shows that very track, the identity test leaves it targeted.
        untargetOthers(mSequence->GetSubmixTrack());
    }
}

// The group may span several tracks, so each row asks it for its own share by media type and track
// index and is left alone when that share is empty. Only rows that exist at the time of the call
// are drawn; a track without a row gets nothing.
void TrackTypeViewArea::DrawItemsHighlighted(const GroupRef& group, std::uint8_t style, bool on) {
    if (!group) return;
    for (TrackView* row : mTrackViews) {
        if (row->GetKind() != kKindVideo && row->GetKind() != kKindAudio) continue;
        const TrackRef track = row->GetTrack();
        if (!track) continue;
        const TK::TrackItemList items =
            group->GetItemsOnTrack(track->GetMediaType(), static_cast<std::int32_t>(row->GetTrackIndex()));
        if (!items.empty()) row->DrawItemsHighlighted(items, style, on);
    }
}

// The old group must be switched off with the style it was drawn in, before both members are
// overwritten. Going from group A in style 1 to group B in style 2 draws A off with 1, then B on
// with 2. A null group just ends the highlight, though its style is still stored.
void TrackTypeViewArea::SetHighlightedItems(GroupRef group, std::uint8_t style) {
    if (mHighlightGroup) DrawItemsHighlighted(mHighlightGroup, mHighlightStyle, false);
    mHighlightGroup = std::move(group);
    mHighlightStyle = style;
    if (mHighlightGroup) DrawItemsHighlighted(mHighlightGroup, mHighlightStyle, true);
}

void TrackTypeViewArea::GetHighlightedItems(GroupRef& group, std::uint8_t& style) const {
    group = mHighlightGroup;
    style = mHighlightStyle;
}

// Works like SetHighlightedItems but on its own pair of members, so that setting or clearing one
// highlight leaves the stored group and style of the other alone.
void TrackTypeViewArea::SetFeedbackHighlightedItems(GroupRef group, std::uint8_t style) {
    if (mFeedbackHighlightGroup) DrawItemsHighlighted(mFeedbackHighlightGroup, mFeedbackHighlightStyle, false);
    mFeedbackHighlightGroup = std::move(group);
    mFeedbackHighlightStyle = style;
    if (mFeedbackHighlightGroup) DrawItemsHighlighted(mFeedbackHighlightGroup, mFeedbackHighlightStyle, true);
}

void TrackTypeViewArea::GetFeedbackHighlightedItems(GroupRef& group, std::uint8_t& style) const {
    group = mFeedbackHighlightGroup;
    style = mFeedbackHighlightStyle;
}

void TrackTypeViewArea::RedrawTrackItem(std::int32_t trackIndex, ItemRef item) {
    if (!item) return;
    for (TrackView* row : mTrackViews) {
        if (row->GetKind() != kKindVideo && row->GetKind() != kKindAudio) continue;
        // The cast makes a negative index huge (-1 becomes 2 to the power 64 minus 1), so it
        // matches no real row instead of being taken for a low track.
        if (row->GetTrackIndex() != static_cast<std::uint64_t>(trackIndex)) continue;
        const TrackRef track = row->GetTrack();
        // Video and audio tracks are numbered separately, so the index alone could pick the row of
        // the wrong media type. The first row that fits both ends the search.
        if (track && track->GetMediaType() == item->GetMediaType()) {
            row->RedrawItem(item);
            return;
        }
    }
}

// Repaints the clip on its video row and then, if it is linked to exactly one audio item, that
// item on its audio row. The item must not be null. A missing video row does not stop the audio
// part, since either track may lack a row.
void TrackTypeViewArea::OnParewaySectionsChanged(const ItemRef& inTrackItem) {
    QOR_CONTRACT(inTrackItem != NULL);
    if (TrackView* row = FindTrackView(kKindVideo, inTrackItem->GetTrackIndex())) {
        if (row->GetContentView()) row->GetContentView()->InvalidateItem(inTrackItem);
    }
    InterfaceRef<TK::IClipTrackItem> clip(inTrackItem);
    if (!clip || !clip->HasLinks() || !mSequence) return;
    const auto linked = mSequence->GetLinkedItems(inTrackItem, false);
    InterfaceRef<TK::ITrackItemGroup> group(linked);
    if (!group) return;
    const TK::TrackItemList audio = group->GetItemsOfMediaType(TK::kMediaType_Audio);
    // With no linked audio item, or with two or more, no audio row is repainted.
    if (audio.size() != 1) return;
    if (TrackView* row = FindTrackView(kKindAudio, audio.front()->GetTrackIndex())) {
        if (row->GetContentView()) row->GetContentView()->InvalidateItem(audio.front());
    }
}

void TrackTypeViewArea::UpdateAudioMuteButtons() {
    for (TrackView* row : mTrackViews) {
        const TrackRef track = row->GetTrack();
        if (!track || track->GetMediaType() != TK::kMediaType_Audio) continue;
        // The cast gives null both for a row without a header and for a header of another class,
        // so neither needs a test of its own.
        if (auto* header = dynamic_cast<AudioTrackHeaderView*>(row->GetHeaderView())) header->UpdateMuteButton(true);
    }
}

void TrackTypeViewArea::ResetNarrationButtons() {
    for (TrackView* row : mTrackViews)
        if (auto* header = dynamic_cast<AudioTrackHeaderView*>(row->GetHeaderView())) header->ResetNarrationButton();
}

// Collapsed rows and rows without a header are passed over. The style that rules out an update
// depends on the kind: 2 for a video row, 4 for the others, so a video row with style 4 is still
// updated. TrackView::OnTrackInfoChanged makes a similar choice for a single row, and the two
// should stay in step.
void TrackTypeViewArea::UpdateHeaderKeyframeButtons() {
    for (TrackView* row : mTrackViews) {
        if (!row->IsExpanded() || !row->GetHeaderView()) continue;
        const std::int32_t style = row->GetKeyframeStyle();
        if (row->GetKind() == kKindVideo ? style == 2 : style == 4) continue;
        row->GetHeaderView()->UpdateKeyframeButtons();
    }
}

// Starts the name edit on the first marked row that has a track and a video or audio header. True
// means an edit was started; false means no row qualified.
bool TrackTypeViewArea::RenameContextMenuTrack() {
    for (TrackView* row : mTrackViews) {
        if (!row->IsContextMenuTarget()) continue;
        const TrackRef track = row->GetTrack();
        if (!track) continue;
        if (auto* video = dynamic_cast<VideoTrackHeaderView*>(row->GetHeaderView())) {
            // The mark is taken off before the edit starts, so one menu choice leads to one edit.
            // A marked row with neither kind of header keeps its mark and the search goes on.
            row->SetContextMenuTarget(false);
            video->StartNameEdit();
            return true;
        }
        if (auto* audio = dynamic_cast<AudioTrackHeaderView*>(row->GetHeaderView())) {
            row->SetContextMenuTarget(false);
            audio->StartNameEdit(0);
            return true;
        }
    }
    return false;
}

// This is the middle of three stages: PrepareTrackAnimation has a row render its image, each step
// blits from it, and EndClipMoveAnimation releases it. Several nodes may match one row, and then
// the row is stepped once for each of them.
void TrackTypeViewArea::StepClipMoveAnimation(std::int32_t stepCount, std::int32_t step,
                                              const std::vector<std::shared_ptr<ClipMoveUIFeedbackNode>>& nodes) {
    // Each node moves the row of its own track and media type, audio rows included.
    for (TrackView* row : mTrackViews) {
        if (row->GetKind() != kKindVideo && row->GetKind() != kKindAudio) continue;
        const TK::MediaType rowType = row->GetKind() == kKindVideo ? TK::kMediaType_Video : TK::kMediaType_Audio;
        for (const auto& node : nodes) {
            // The media type is compared as well because video track 0 and audio track 0 share the
            // index 0.
            if (!node || node->trackIndex != row->GetTrackIndex() || node->mediaType != rowType) continue;
            row->StepClipMoveAnimation(stepCount, step, static_cast<std::int32_t>(node->startColumn),
                                       static_cast<std::int32_t>(node->distance), node->widthLimit, node->sourceFlag);
        }
    }
}

void TrackTypeViewArea::EndClipMoveAnimation() {
    for (TrackView* row : mTrackViews) row->EndClipMoveAnimation();
}

void TrackTypeViewArea::PrepareTrackAnimation(std::size_t position, std::int32_t value) {
    // The position counts places in mTrackViews and is not a track index. One past the end is
    // ignored.
    if (position < mTrackViews.size()) mTrackViews[position]->PrepareTrackAnimation(value);
}

void TrackTypeViewArea::OnEffectAppliedOnAdjustmentLayer(const ItemRef& item) {
    if (item) ScrollTrackIntoView(item->GetTrackIndex());
}

namespace {

enum class LodestepAction { kNone, kScrollBarOnly, kRowsClickable, kVideoRow, kStackActive, kRowsOnly, kAudioCheck };

// Maps a step number to what the stack has to do; the first matching test decides. Step 1056 falls
// in 1052 to 1058 and gives kScrollBarOnly, 1555 gives kRowsClickable, and a number in none of the
// lists gives kNone, which leaves the views as they are.
LodestepAction LodestepActionFor(std::int32_t step) {
    auto in = [step](std::int32_t lo, std::int32_t hi) { return step >= lo && step <= hi; };
    if (step == 1) return LodestepAction::kStackActive;
    if (in(1052, 1058) || in(1454, 1462) || step == 1514 || step == 1515 || in(1602, 1606) || in(1652, 1654) ||
        in(1706, 1709) || step == 1852 || in(1902, 1914) || step == 1959 || in(1964, 1966) || step == 2057 || step == 2058 ||
        in(2104, 2110))
        return LodestepAction::kScrollBarOnly;
    if (step == 1504) return LodestepAction::kVideoRow;
    if (step == 1552 || in(1553, 1556) || step == 1857 || step == 1859 || step == 1861 || in(1960, 1962) || step == 2153)
        return LodestepAction::kRowsClickable;
    if (step == 1853 || step == 2152) return LodestepAction::kAudioCheck;
    if (step == 1860) return LodestepAction::kRowsOnly;
    return LodestepAction::kNone;
}

}  // namespace

void TrackTypeViewArea::ApplyLodestepStep(std::int32_t step) {
    // Takes the stack out of the active views and puts its scroll bar in, so the scroll bar stays
    // usable while the stack itself is not.
    auto scrollBarOnly = [this] {
        ZAF::ActiveView::RemoveActiveView(this);
        WantsRightClickEvents(false);
        ZAF::ActiveView::AddActiveView(&mScrollBar);
    };
    auto rowsClickable = [&] {
        scrollBarOnly();
        for (TrackView* row : mTrackViews) {
            row->WantsRightClickEvents(true);
            if (row->GetContentView()) row->GetContentView()->WantsRightClickEvents(true);
        }
    };
    // Rows get the bare step number and choose their own reaction in TrackView::ApplyLodestepStep.
    // A new step may therefore need an entry both there and in LodestepActionFor.
    auto informRows = [&] {
        for (TrackView* row : mTrackViews) row->ApplyLodestepStep(step);
    };
    switch (LodestepActionFor(step)) {
        case LodestepAction::kScrollBarOnly:
            scrollBarOnly();
            informRows();
            break;
        case LodestepAction::kRowsClickable:
            rowsClickable();
            // Of the steps in this group, 1552 is the one that TrackView::ApplyLodestepStep has a
            // branch for. On the others the rows are not told, so the step number they store stays
            // at its earlier value.
            if (step == 1552) informRows();
            break;
        case LodestepAction::kVideoRow:
            // Only the row of video track 0 takes part. If it has no row, the right-click setting
            // is all that changes.
            if (TrackView* row = FindTrackView(kKindVideo, 0)) {
                ZAF::ActiveView::AddActiveView(row);
                row->ApplyLodestepStep(step);
            }
            WantsRightClickEvents(false);
            break;
        case LodestepAction::kStackActive:
            ZAF::ActiveView::AddActiveView(this);
            WantsRightClickEvents(false);
            ZAF::ActiveView::AddActiveView(&mScrollBar);
            informRows();
            break;
        case LodestepAction::kRowsOnly:
            informRows();
            break;
        // The rows become clickable only if the active sequence's selection holds an audio item.
        // With no sequence, no selection or no audio in it, the step is reported as done straight
        // away.
        case LodestepAction::kAudioCheck: {
            bool audio = false;
            if (auto sequence = QV::GetActiveSequence()) {
                InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
                audio = group && !group->GetItemsOfMediaType(TK::kMediaType_Audio).empty();
            }
            if (audio) {
                rowsClickable();
            } else {
                qorcore::messaging::PostMessageToUIThread(LD::kStation_Manager, LD::LDStepDoneMessage(), true);
            }
            break;
        }
        case LodestepAction::kNone:
            break;
    }
}

void TrackTypeViewArea::PaintSelf(ZAF::DC& dc) {
    const std::int32_t w = GetSize().width;
    const std::int32_t h = GetSize().height;
    const std::int32_t hw = mHeaderWidth;
    const std::int32_t clipRight = w - TrackScrollBar::GetDefaultSize();
    // k is the height taken up by rows. With h 300 and k 180, the uncovered strip is y 0 to 119 in
    // a video stack and 180 to 299 otherwise. The clamp keeps the strip from growing taller than
    // the view.
    const std::int32_t k = std::max(0, mLaidOutHeight - mVisibleBase);
    const bool video = IsVideoStack();
    if (h >= 1 && k < h) {
        const ZAF::Rect strip = video ? ZAF::Rect::FromXYWH(0, 0, w, h - k) : ZAF::Rect::FromXYWH(0, k, w, h - k);
        // In a video stack the fills sit one pixel lower, at y 1 to 120 for that strip, and so run
        // over the row where the edge lines belong. The lines at y 119 must therefore be drawn
        // after them.
        const std::int32_t lower = video ? 1 : 0;
        dc.FillRect(ZAF::Rect::FromXYWH(strip.left, strip.top + lower, hw, strip.Height()), TrackColor(kColorTrackHeaderNormalBack));
        dc.FillRect(ZAF::Rect{hw, strip.top + lower, clipRight, strip.bottom + lower}, TrackColor(kColorTrackContentNormalBack));
        if (video) {
            const std::int32_t bottom = strip.bottom - 1;
            dc.FillRect(ZAF::Rect{hw, bottom, clipRight, bottom + 1}, TrackColor(kColorTrackBottomEdge));
            dc.FillRect(ZAF::Rect::FromXYWH(hw - 1, bottom - 1, 1, 2), TrackColor(kColorTrackBottomEdge));
            // With a header 100 wide this covers columns 0 to 97, while the upright stub above
            // sits in column 99. The clamp avoids a negative width for a very narrow header.
            dc.FillRect(ZAF::Rect::FromXYWH(0, bottom, std::max(0, hw - 2), 1), TrackColor(kColorTrackDividerNormal));
        } else {
            dc.FillRect(ZAF::Rect{hw, strip.top, clipRight, strip.top + 1}, TrackColorForKey("colors.kel.Formula.D"));
        }
    }
    dc.FillRect(ZAF::Rect::FromXYWH(w - 2, 0, 1, h), TrackColor(kColorTrackDividerDark));
    dc.FillRect(ZAF::Rect::FromXYWH(w - 1, 0, 1, h), TrackColor(kColorTrackHeaderTopEdge));
    // The gap pixel between two index groups.
    for (std::size_t i = 0; i + 1 < mTrackViews.size(); ++i) {
        TrackView* lower = mTrackViews[i];
        TrackView* upper = mTrackViews[i + 1];
        // A line is drawn only where the track index rises from one row to the next, so neighbours
        // with the same index get none. The loop tests i + 1 against the size because size minus
        // one would wrap around for an empty list.
        if (upper->GetTrackIndex() <= lower->GetTrackIndex()) continue;
        const ZAF::Rect bounds = lower->GetBounds();
        dc.FillRect(ZAF::Rect::FromXYWH(bounds.left, bounds.top - 1, bounds.Width(), 1), TrackColor(kColorTrackDividerDark));
    }
    if (mOwner) mOwner->SetTracksPainted(static_cast<bool>(mSequence), mMediaType);
}

}  // namespace Vantrel
