/*
 * Joins a header view and a content view into one row of a track stack and keeps them in step with
 * a track in the model. Init must run before the row is used: it takes over both child views,
 * loads the stored state and subscribes to the track's message station. From then on, control
 * arrives from two sides. The stack calls in for highlights, animation and tutorial steps, most of
 * which are handed to the content view, while track messages refresh the header and content.
 * Expanded, shy and targeted are cached here, and their setters write cache and model together.
 */
#include "TrackView.h"
#include <algorithm>
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "ZAF/ActiveView.h"
#include "QV/SequenceTrackActions.h"
#include "QV/TrackShy.h"
#include "ReadOnlyWarningGate.h"
#include "SelectionEditor.h"
#include "TK/INotification.h"
#include "TK/IProperties.h"
#include "TK/ModelMessages.h"
#include "TrackContentView.h"
#include "TrackHeaderView.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "TrackViewProperties.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/utility/Contract.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qormediatypes::TickTime;

namespace {

qorcore::utility::ImmutableString TrackStationOf(const TrackView::TrackRef& track) {
    InterfaceRef<TK::INotification> notification(track);
    return notification->GetStationName();
}

// Throws rather than returning null, so callers use the result without testing it.
InterfaceRef<TK::IProperties> PropertiesOf(const TrackView::TrackRef& track) {
    InterfaceRef<TK::IProperties> properties(track);
    if (!properties) throw qorcore::classref::NullInterfaceException();
    return properties;
}

}  // namespace

TrackView::TrackView(ZAF::SubView* parent, TrackRef track, std::uint32_t kind, std::uint64_t trackIndex)
    : ZAF::SubView(parent), mTrack(std::move(track)), mTrackIndex(trackIndex), mKind(kind) {}

TrackView::~TrackView() {
    // DestroySelf empties mTrackStation once it has unsubscribed, so this covers a row that was
    // never destroyed as a window, or whose station name had changed by then.
    if (!mTrackStation.empty()) qorcore::messaging::RemoveListener(mTrackStation, this);
    mHeaderView.reset();
    mContentView.reset();
    mTrack.Reset();
}

void TrackView::Init(std::unique_ptr<TrackHeaderView> header, std::unique_ptr<TrackContentView> content,
                     TrackTypeViewArea* stack, EditorController* controller) {
    mHeaderView = std::move(header);
    mContentView = std::move(content);
    // The stack has to be set before the first property access below, because both ExpandedKey and
    // SetTrackProperty reach the track view area through it.
    mStack = stack;
    mEditorController = controller;
    mFrameAspectRatio = 1.35;
    const InterfaceRef<TK::IProperties> properties = PropertiesOf(mTrack);
    std::int32_t expanded = 0;
    // A track without the property gets it written as 0, so merely creating a row can change the
    // model.
    if (!GetIntProperty(properties, ExpandedKey(), expanded)) SetTrackProperty(ExpandedKey(), 0);
    mExpanded = expanded != 0;
    const bool audioView = mStack && mStack->GetTrackViewArea() && mStack->GetTrackViewArea()->IsAudioView();
    // In the audio view a row of kind 1 starts collapsed whatever is stored. Only the cached flag
    // is changed, so the stored value survives.
    if (audioView && mKind == 1) mExpanded = false;
    if (mHeaderView) mHeaderView->RefreshTrackTypeViewArea();
    if (mContentView) mContentView->LoadImages();
    std::int32_t shy = 0;
    if (!GetIntProperty(properties, QV::kPropTrackShy, shy)) SetTrackProperty(QV::kPropTrackShy, 0);
    mShy = shy != 0;
    mTargeted = QV::SequenceActions::GetTargeted(mTrack);
    mTrackStation = TrackStationOf(mTrack);
    // Subscribing comes last, when the child views and cached flags that the message handlers use
    // are in place.
    qorcore::messaging::AddListener(mTrackStation, this);
}

// The audio view has a key of its own, so the same track can be expanded there and collapsed in
// the other view.
qorcore::utility::ImmutableString TrackView::ExpandedKey() const {
    const bool audioView = mStack && mStack->GetTrackViewArea() && mStack->GetTrackViewArea()->IsAudioView();
    return audioView ? kPropAudioViewTrackExpanded : kPropTrackExpanded;
}

qorcore::classref::InterfaceRef<TK::ISequence> TrackView::GetSequence() const {
    return mStack ? mStack->GetSequence() : qorcore::classref::InterfaceRef<TK::ISequence>();
}

void TrackView::SetHeaderWidth(std::uint32_t width) {
    if (width == mHeaderWidth) return;
    mHeaderWidth = width;
    // Before the row is created there is nothing to lay out; Create picks up the stored width
    // later.
    if (IsCreated()) LayoutChildren(GetSize());
}

// An unchanged value returns early and so causes no property write. Only the flag and the property
// change here; the row's size is not touched.
void TrackView::SetExpanded(bool expanded) {
    if (expanded == mExpanded) return;
    mExpanded = expanded;
    SetTrackProperty(ExpandedKey(), expanded ? 1 : 0);
}

void TrackView::SetShy(bool shy) {
    if (shy == mShy) return;
    mShy = shy;
    SetTrackProperty(QV::kPropTrackShy, shy ? 1 : 0);
}

void TrackView::SetTargeted(bool targeted) {
    // With an application type other than 5 the call does nothing at all, so the cached flag keeps
    // the value that Init read from the model.
    if (ZUN::GetApplicationType() != 5 || targeted == mTargeted) return;
    mTargeted = targeted;
    QV::SequenceActions::SetTargeted(mTrack, targeted);
    if (mHeaderView) mHeaderView->InvalidateWithTrackArea();
    // The in/out range is redrawn only on rows that are not in keyframe display.
    if (!UsesKeyframeDisplay() && mContentView) mContentView->RedrawInOutRange();
}

void TrackView::ForwardItemToStack(const ItemRef& item) {
    if (mStack) mStack->ForwardItemToTrackViews(item);
}

void TrackView::ForwardItem(const ItemRef& item) {
    if (mContentView && mContentView->ConcernsItem(item)) mContentView->InvalidateWithTrackArea();
}

void TrackView::SetVisibleTimeRange(TickTime start, double secondsPerPixel, bool force, bool update) {
    if (mContentView) mContentView->SetVisibleTimeRange(start, secondsPerPixel, force, update);
}

void TrackView::SetFrameAspectRatio(double ratio, bool invalidate) {
    mFrameAspectRatio = ratio;
    if (invalidate && mContentView) mContentView->InvalidateWithTrackArea();
}

void TrackView::RedrawItem(const ItemRef& item) {
    if (mContentView) mContentView->InvalidateItem(item);
}

void TrackView::DrawItemsHighlighted(const std::vector<ItemRef>& items, std::uint8_t style, bool on) {
    // The content view takes the flag before the style, the reverse of this method. Both types
    // convert to each other silently, so swapped arguments would still compile.
    if (mContentView) mContentView->DrawItemsHighlighted(items, on, style);
}

std::int32_t TrackView::GetDisplayStyle() const { return mHeaderView ? mHeaderView->GetDisplayStyle() : 0; }
std::int32_t TrackView::GetKeyframeStyle() const { return mHeaderView ? mHeaderView->GetKeyframeStyle() : 0; }

// Kinds 3 and 4 always count, kind 2 only while expanded with keyframe style 2 or 3, and other
// kinds never do. Without a header the style reads as 0, so a row of kind 2 then gives false.
bool TrackView::UsesKeyframeDisplay() const {
    if (mKind == 3 || mKind == 4) return true;
    if (mKind == 2) {
        const std::int32_t style = GetKeyframeStyle();
        return mExpanded && (style == 2 || style == 3);
    }
    return false;
}

void TrackView::SetTrackProperty(const qorcore::utility::ImmutableString& key, std::int32_t value) {
    const InterfaceRef<TK::IProperties> properties = PropertiesOf(mTrack);
    TrackViewArea* area = mStack ? mStack->GetTrackViewArea() : nullptr;
    if (area) {
        // Writes go through the area's shared writer when there is one. A row without a stack or
        // area uses a temporary gate, so the property is still passed on for writing.
        area->GetPropertyWriter().WriteInt(properties, key, value, true);
    } else {
        ReadOnlyWarningGate plain;
        plain.WriteInt(properties, key, value, true);
    }
}

std::int32_t TrackView::GetTrackProperty(const qorcore::utility::ImmutableString& key, std::int32_t defaultValue) const {
    std::int32_t value = defaultValue;
    // The result is not checked: for a missing key this relies on GetIntProperty leaving the
    // preset default in place.
    GetIntProperty(PropertiesOf(mTrack), key, value);
    return value;
}

void TrackView::Refresh() {
    Invalidate();
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RequestRefresh();
}

void TrackView::SetPlaybackDrawingMode(std::uint8_t mode, std::int32_t x) {
    // x is measured from the row's left edge, the content view starts after the header: x 150 with
    // a header of 100 becomes 50. The cast keeps the subtraction signed, so a point over the
    // header gives a negative number instead of wrapping.
    if (mContentView) mContentView->SetAnimating(mode, x - static_cast<std::int32_t>(mHeaderWidth));
}

void TrackView::PrepareTrackAnimation(std::int32_t shift) {
    if (mContentView) mContentView->RenderAnimationImage(shift);
}

void TrackView::StepClipMoveAnimation(std::int32_t stepCount, std::int32_t step, std::int32_t startColumn, std::int32_t distance,
                                      std::int32_t widthLimit, bool source) {
    if (mContentView) mContentView->BlitAnimationFrame(stepCount, step, startColumn, distance, widthLimit, source);
}

void TrackView::EndClipMoveAnimation() {
    if (mContentView) mContentView->ReleaseAnimationImage();
}

void TrackView::ApplyLodestepStep(std::int32_t step) {
    // Stored before the content test, so the number is kept even in a row without content. Some
    // steps the stack passes on, such as 1906, match no branch below and have only this effect.
    mLodestepStep = step;
    TrackContentView* content = mContentView.get();
    if (content == nullptr) return;
    auto in = [step](std::int32_t from, std::int32_t to) { return from <= step && step <= to; };
    auto any = [step](std::initializer_list<std::int32_t> steps) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
    if (step == 1) {
        ZAF::ActiveView::AddActiveView(content);
        content->WantsRightClickEvents(false);
    } else if (any({1052, 1552, 1602, 1652, 1852, 1860, 1902, 2104})) {
        content->SetPaintHighlight(true);
    } else if (step == 1504) {
        content->SetPaintHighlight(true);
        LD::LodestepManager* manager = LD::LodestepManager::Instance();
        if (LD::ArrowWindowImpl* arrow = manager ? manager->GetArrowWindow() : nullptr) {
            const ZAF::Point corner = ClientToScreen(ZAF::Point{0, 0});
            // The arrow points down from two pixels above the row, half the content width from the
            // row's left edge. With the row at screen position 300, 500 and content 800 wide, that
            // is 700, 498.
            arrow->ShowArrowWindow(ZAF::Point{corner.x + content->GetSize().width / 2, corner.y - 2},
                                   LD::ArrowWindowImpl::kDirectionDown);
        }
    } else if (in(1053, 1058) || in(1454, 1462) || any({1514, 1515}) || in(1603, 1606) || any({1653, 1654}) ||
               in(1706, 1709) || any({1903, 1904}) || in(1908, 1914) || step == 1959 || in(1964, 1966) ||
               any({2058, 2105, 2106, 2110})) {
        ZAF::ActiveView::RemoveActiveView(content);
    }
}

// The origin goes unused because the children are placed in the row's own coordinates.
void TrackView::Create(const ZAF::Point& /*origin*/, const ZAF::Size& size) {
    const std::int32_t hw = static_cast<std::int32_t>(mHeaderWidth);
    if (mHeaderView) {
        mHeaderView->Create(ZAF::Rect::FromXYWH(0, 0, hw, size.height));
        mHeaderView->Show();
    }
    if (mContentView) {
        // The clamp matters when the row is narrower than its header: width 80 with a header of
        // 100 gives 0, not -20.
        mContentView->Create(ZAF::Rect::FromXYWH(hw, 0, std::max(0, size.width - hw), size.height));
        mContentView->Show();
    }
    WantsDragAndDropEvents(false);
}

void TrackView::FinishCreateSelf(const ZAF::Rect& bounds) { Create(bounds.TopLeft(), bounds.GetSize()); }

// Uses the same split as Create, so a change to one must be made in both or the children will jump
// at the first resize.
void TrackView::LayoutChildren(const ZAF::Size& size) {
    const std::int32_t hw = static_cast<std::int32_t>(mHeaderWidth);
    if (mHeaderView) mHeaderView->SetBounds(ZAF::Rect::FromXYWH(0, 0, hw, size.height));
    if (mContentView) mContentView->SetBounds(ZAF::Rect::FromXYWH(hw, 0, std::max(0, size.width - hw), size.height));
}

void TrackView::SetBoundsSelf(const ZAF::Rect& bounds) { LayoutChildren(bounds.GetSize()); }

void TrackView::DestroySelf() {
    if (mTrack) {
        const qorcore::utility::ImmutableString station = TrackStationOf(mTrack);
        qorcore::messaging::RemoveListener(station, this);
        // The remembered name is cleared only if it is the one just unsubscribed. If the track now
        // reports another name, the destructor still removes the listener from the old one.
        if (station == mTrackStation) mTrackStation = {};
    }
    if (mHeaderView && mHeaderView->IsCreated()) mHeaderView->Destroy();
    if (mContentView && mContentView->IsCreated()) mContentView->Destroy();
}

// The casts are tried in turn, and a message of any other type is ignored.
void TrackView::ReceiveMessage(const qorcore::messaging::Message& message) {
    using qorcore::messaging::MessageCast;
    if (auto* m = MessageCast<TK::TrackLockChangedMessage>(message)) {
        OnTrackLockChanged(m->track);
    } else if (auto* m = MessageCast<TK::TrackMuteChangedMessage>(message)) {
        OnTrackMuteChanged(m->track);
    } else if (auto* m = MessageCast<TK::TrackInfoChangedMessage>(message)) {
        OnTrackInfoChanged(m->track, TickTime(m->start), TickTime(m->end));
    }
}

void TrackView::OnTrackLockChanged(const TrackRef& inTrack) {
    // The station belongs to this row's track, so a message about another track breaks the
    // contract. The new state is then read from the track, as the message carries only the track
    // here.
    QOR_CONTRACT(inTrack == mTrack);
    if (mHeaderView) mHeaderView->SetLockState(mTrack->IsLocked());
}

void TrackView::OnTrackMuteChanged(const TrackRef& inTrack) {
    QOR_CONTRACT(inTrack == mTrack);
    if (mHeaderView) mHeaderView->SetMuteState(mTrack->IsMuted());
}

// Drops a selected gap that the change has touched, then has the content view update the changed
// range, and finally refreshes the keyframe buttons if the row is expanded.
void TrackView::OnTrackInfoChanged(const TrackRef& inTrack, TickTime start, TickTime end) {
    QOR_CONTRACT(inTrack == mTrack);
    if (!UsesKeyframeDisplay() && mEditorController) {
        SelectionEditor& selection = mEditorController->GetSelectionEditor();
        ItemRef gap;
        selection.GetSelectedEmptyItem(gap);
        // Ranges that only meet do not overlap. A gap from 10 to 20 stays selected after a change
        // from 20 to 30, but is released after one from 15 to 30. Media type and index must both
        // match, since the selected gap may lie on another track.
        if (gap && gap->GetMediaType() == mTrack->GetMediaType() &&
            gap->GetTrackIndex() == static_cast<std::int32_t>(mTrackIndex) && gap->GetStart() < end && start < gap->GetEnd())
            selection.ReleaseSelectedEmptyItem();
    }
    if (mContentView) mContentView->UpdateTimeRange(start, end);
    if (mExpanded && mHeaderView) {
        const std::int32_t style = GetKeyframeStyle();
        // Style 2 rules out the button update for kind 1, and style 4 does so for the other kinds.
        const bool hidden = (mKind == 1 && style == 2) || (mKind != 1 && style == 4);
        if (!hidden) mHeaderView->UpdateKeyframeButtons();
    }
}

}  // namespace Vantrel
