/*
 * Keeps the keyframe selection of one param, shown by one content view for one clip or for a whole
 * track, and carries out hit tests, marquee selection and keyframe commands on it. The view, the
 * item, the param and the selection belong together: a press or marquee elsewhere replaces them as
 * a group. View calls that read the rubber band run between PrepareRubberBandParam and
 * ReleaseRubberBandParam. Callers pass sequence times to the click, add and remove commands, and
 * these are converted to param times before keyframes are looked up. A watcher on the param's
 * station cleans up the selection when the param changes.
 */
#include "ControlPointEditor.h"
#include "KeyframeTimes.h"
#include <algorithm>
#include <cmath>
#include "QV/KeyframeSelection.h"
#include "QV/KeyframeUtilities.h"
#include "RUV/SequenceTimeLimits.h"
#include "TK/IClipTrack.h"
#include "TK/INotification.h"
#include "TK/ParamMessages.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Min;
using qormediatypes::TickTime;

namespace {

constexpr TickTime kEpsilon = kKeyframeEpsilon;
constexpr TickTime kTwoEpsilon = kKeyframeNeighbourGap;

}  // namespace

ControlPointEditor::ControlPointEditor() : mWatcher(std::make_unique<ParamWatcher>(this)) {}

// The station knows the watcher by plain pointer, so it has to be left before mWatcher is
// destroyed. An empty station name means that nothing was joined.
ControlPointEditor::~ControlPointEditor() {
    if (!mParamStation.empty()) qorcore::messaging::RemoveListener(mParamStation, mWatcher.get());
}

void ControlPointEditor::ParamWatcher::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (const auto* m = qorcore::messaging::MessageCast<TK::ParamChangedMessage>(message)) mEditor->OnParamChanged(m->param);
}

void ControlPointEditor::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (const auto* m = qorcore::messaging::MessageCast<TK::ParamChangedMessage>(message)) OnParamChanged(m->param);
}

// While a param is edited, only messages that carry that very param count. Without one, only
// messages that carry no param get through. Other params' changes leave the selection alone.
void ControlPointEditor::OnParamChanged(const ParamRef& param) {
    if (!mSelection) return;
    if (mEditedParam ? !(param && param == mEditedParam) : static_cast<bool>(param)) return;
    QV::KeyframeSelection::CleanUpSelection(mEditedParam, mSelection);
}

// The old station is left and its name emptied before anything can throw. If the new param offers
// no INotification, the exception therefore leaves no name behind that the destructor would try to
// leave a second time. A null param only ends the listening.
void ControlPointEditor::SetEditedParam(const ParamRef& param) {
    if (!mParamStation.empty()) qorcore::messaging::RemoveListener(mParamStation, mWatcher.get());
    mParamStation = {};
    mEditedParam = param;
    if (!param) return;
    const InterfaceRef<TK::INotification> notification(param);
    if (!notification) throw qorcore::classref::NullInterfaceException();
    mParamStation = notification->GetStationName();
    qorcore::messaging::AddListener(mParamStation, mWatcher.get());
}

// Drops the selection and the edited param but leaves mView and mEditedItem as they are. Code that
// starts a new selection must therefore call this first and set its own fields afterwards.
void ControlPointEditor::ClearKeyframeSelection() {
    ++mSelectionClears;
    if (mSelection) {
        mSelection->Clear();
        mSelection.Reset();
    }
    SetEditedParam(ParamRef());
}

// Detaching some other view changes nothing. For the current one, mView is set to null so that
// later redraws and commands do not reach a view that has gone.
void ControlPointEditor::DetachContentView(EditorController* /*controller*/, TrackContentView* view) {
    if (view == nullptr || view != mView) return;
    ClearKeyframeSelection();
    mView = nullptr;
}

bool ControlPointEditor::HasSelectedKeyframes() const { return mSelection && mEditedParam && mSelection->GetCount() > 0; }

// A selection is valid for one view and one item only, so the same time in another clip does not
// count as selected. The selection holds exact keyframe times; the given time is first matched to
// the nearest keyframe within kEpsilon and that keyframe's own time is looked up.
bool ControlPointEditor::IsKeyframeSelected(const TrackContentView* view, const ItemRef& item, TickTime paramTime) const {
    if (!mSelection || !mEditedParam || view == nullptr || view != mView) return false;
    if (!(item == mEditedItem)) return false;
    const TickTime found = mEditedParam->FindNearestKeyframe(paramTime, kEpsilon);
    return found != kTime_Invalid && mSelection->Contains(found);
}

// Without a view or a row the answer is false, which makes the commands refuse as they do for a
// locked track.
bool ControlPointEditor::IsTrackUnlocked(TrackContentView* view, const ItemRef& /*item*/) const {
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    return !view->GetTrackView()->GetTrack()->IsLocked();
}

// Finds out whose keyframes lie under a point. A row that shows track keyframes gives a null item
// and the range from 0 to the maximum timecode; otherwise the clip under the point gives itself
// and its own range. Collapsed rows, gaps and items other than clips give false, and then the
// output arguments are not written.
bool ControlPointEditor::GetKeyframeContextAt(TrackContentView* view, const ZAF::Point& p, ItemRef& item, TickTime& start,
                                              TickTime& end) const {
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (row == nullptr || !row->IsExpanded()) return false;
    if (row->UsesKeyframeDisplay()) {
        item.Reset();
        start = TickTime(0);
        end = MaximumTimecodeTime();
        return true;
    }
    const InterfaceRef<TK::IClipTrack> track(row->GetTrack());
    if (!track) return false;
    const TrackTypeViewArea* stack = view->GetTrackTypeViewArea();
    // The stack's scale and start are preferred to the view's own. With a start of 10 s and 0.02
    // seconds per pixel, x 100 looks for a clip at 12 s.
    const double spp = stack ? stack->GetTimePerPixel() : view->GetTimePerPixel();
    const TickTime origin = stack ? stack->GetViewStartTime() : view->GetViewStartTime();
    const TickTime t = origin + ContentPixelGrid::PixelsToTicks(static_cast<double>(p.x), spp);
    const ItemRef found = track->GetItemAt(t);
    if (!found || found->GetType() != TK::kTrackItemType_Clip) return false;
    item = found;
    start = found->GetStart();
    end = found->GetEnd();
    return true;
}

bool ControlPointEditor::HitTestKeyframe(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view, KeyframeHit& hit) {
    // Reset before the first early return, so a caller never reads the result of an earlier test.
    hit = KeyframeHit{};
    if (view == nullptr) return false;
    ItemRef item;
    TickTime start, end;
    if (!GetKeyframeContextAt(view, point, item, start, end)) return false;
    if (!IsTrackUnlocked(view, item)) return false;
    if (!view->PrepareRubberBandParam(item)) return false;
    TrackContentView::RubberBandHit r;
    const bool found = view->HitTestRubberBand(point, modifiers, r);
    // Released before the result is looked at, so hit and miss both end the preparation. The
    // fields are copied in both cases; the return value alone tells whether something was hit.
    view->ReleaseRubberBandParam();
    hit.keyframeTime = r.keyframeTime;
    hit.lineTime = r.bandTime;
    hit.onConnectorLine = r.onBand;
    hit.lineMovableVertically = r.bandHasRange;
    hit.keyframeMayBeAdded = r.bandEditable;
    hit.onHandleEnd = r.onHandle;
    hit.onHandleLine = r.onHandleLine;
    hit.handle = r.handleOutgoing ? 1 : 0;
    return found;
}

// ---- selection

void ControlPointEditor::SelectKeyframeAt(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item,
                                          TickTime time, bool showTooltip) {
    if (view == nullptr || !view->PrepareRubberBandParam(item)) return;
    // Redraws the old selection while its view and item are still known, then clears it and binds
    // the new one. SetEditedParam comes after the clearing because ClearKeyframeSelection resets
    // the param. A null item stands for track keyframes and takes the whole timecode range.
    auto startNew = [&] {
        RefreshSelectedKeyframes(false);
        view->PrepareRubberBandParam(item);
        ClearKeyframeSelection();
        const ParamRef param = view->GetBoundParam();
        mSelection = TK::KeyframeSelectionFactory::CreateSelection(param);
        SetEditedParam(param);
        mView = view;
        mEditedItem = item;
        mItemStart = item ? item->GetStart() : TickTime(0);
        mItemEnd = item ? item->GetEnd() : MaximumTimecodeTime();
    };
    if (!mEditedParam || !(view->GetBoundParam() == mEditedParam) || view != mView || !(item == mEditedItem)) startNew();
    view->PrepareRubberBandParam(item);
    const TickTime paramTime = view->SequenceTimeToParamTime(time);
    // Shift toggles one keyframe; a plain press replaces the selection unless the keyframe is
    // already in it, so pressing one of a group keeps the group. With keyframes at 1 s and 2 s
    // selected, a plain press on 2 s keeps both, one on 3 s leaves only 3 s, and Shift on 2 s
    // leaves 1 s.
    if ((mods & ZAF::kModifierShift) != 0) {
        if (IsKeyframeSelected(view, item, paramTime)) {
            RemoveKeyframeFromSelection(paramTime);
        } else {
            AddKeyframeToSelection(paramTime);
        }
    } else if (!IsKeyframeSelected(view, item, paramTime)) {
        startNew();
        view->PrepareRubberBandParam(item);
        AddKeyframeToSelection(paramTime);
    }
    if (showTooltip) {
        view->PrepareRubberBandParam(item);
        ZAF::Rect band;
        double low = 0.0, high = 0.0;
        bool inverted = false;
        view->GetRubberBandGeometry(band, low, high, inverted);
        BuildDragTooltipText(mTooltipText, time, mEditedParam, true, low != high, mods);
        // A click shows it until the release; a drag from here keeps it until its finish.
        ShowTooltipBelowRow(view, p.x, mTooltipText, false);
    }
    view->ReleaseRubberBandParam();
}

// The keyframe's own time goes into the selection, not the time passed in, so that later exact
// lookups find it. If no keyframe lies within kEpsilon, nothing is added.
void ControlPointEditor::AddKeyframeToSelection(TickTime paramTime) {
    if (!mSelection || !mEditedParam) return;
    const TickTime found = mEditedParam->FindNearestKeyframe(paramTime, kEpsilon);
    if (found == kTime_Invalid) return;
    mSelection->Add(found);
    if (mView) mView->RedrawItem(mEditedItem);
}

// Matches the time in the same way as adding does; otherwise a slightly different time would miss
// the stored one.
void ControlPointEditor::RemoveKeyframeFromSelection(TickTime paramTime) {
    if (!mSelection || !mEditedParam) return;
    const TickTime found = mEditedParam->FindNearestKeyframe(paramTime, kEpsilon);
    if (found == kTime_Invalid) return;
    mSelection->Remove(found);
    if (mView) mView->RedrawItem(mEditedItem);
}

void ControlPointEditor::RefreshSelectedKeyframes(bool /*selected*/) {
    // The views repaint the item; the selection state is read while painting.
    if (mSelection && mEditedParam && mView) {
        // Track keyframes have no item to redraw, so the whole time range is repainted instead.
        if (mEditedItem) mView->RedrawItem(mEditedItem);
        else mView->RedrawTimeRange(TickTime(0), MaximumTimecodeTime());
    }
}

// Needs only a view, not a selection, so it also works after the last keyframe has been
// deselected. Both arguments are ignored: the whole item or track is redrawn.
void ControlPointEditor::RefreshKeyframeSegments(TickTime /*time*/, bool /*drawNow*/) {
    if (!mView) return;
    if (mEditedItem) mView->RedrawItem(mEditedItem);
    else mView->RedrawTimeRange(TickTime(0), MaximumTimecodeTime());
}

// Starts a marquee in the row under the point; keyframes of other rows take no part, however far
// the pointer goes later. The point comes in track area coordinates, is made relative to the stack
// to find the row, and is then taken through the screen into the content view. Returns false if a
// marquee is already running or the point has no keyframe context.
bool ControlPointEditor::BeginKeyframeMarquee(const ZAF::Point& areaPoint, ZAF::KeyModifiers mods) {
    if (mMarqueeActive || mOwner == nullptr) return false;
    TrackViewArea& area = *mOwner;
    TrackTypeViewArea* stacks[2] = {area.GetVideoTrackTypeViewArea(), area.GetAudioTrackTypeViewArea()};
    for (TrackTypeViewArea* stack : stacks) {
        const ZAF::Rect bounds = stack->GetBoundsInTrackViewArea();
        if (!bounds.Contains(areaPoint)) continue;
        const ZAF::Point local{areaPoint.x - bounds.left - static_cast<int>(area.GetHeaderWidth()), areaPoint.y - bounds.top};
        std::int32_t index = 0;
        bool upper = false;
        TrackView* row = stack->FindTrackViewAtY(local.y, index, upper);
        if (row == nullptr || row->GetContentView() == nullptr) return false;
        TrackContentView* view = row->GetContentView();
        const ZAF::Point viewPoint = view->ScreenToClient(area.ClientToScreen(areaPoint));
        ItemRef item;
        TickTime start, end;
        if (!GetKeyframeContextAt(view, viewPoint, item, start, end)) return false;
        if (!view->PrepareRubberBandParam(item)) return false;
        if (!mEditedParam || !(view->GetBoundParam() == mEditedParam) || view != mView || !(item == mEditedItem)) {
            RefreshSelectedKeyframes(false);
            ClearKeyframeSelection();
            view->PrepareRubberBandParam(item);
            mSelection = TK::KeyframeSelectionFactory::CreateSelection(view->GetBoundParam());
            SetEditedParam(view->GetBoundParam());
            mView = view;
            mEditedItem = item;
        }
        // Without Shift the marquee starts from an empty selection. The clone is the fixed base to
        // which every update adds its hits.
        if ((mods & ZAF::kModifierShift) == 0) mSelection->Clear();
        mMarqueeStartSelection = mSelection->Clone();
        mMarqueeStart = viewPoint;
        mMarqueeModifiers = mods;
        // The start is also kept as a time, so the horizontal anchor stays on its spot in the
        // sequence if the view scrolls during the drag.
        mMarqueeStartTime = view->TimeAtX(viewPoint.x);
        mMarqueeView = view;
        mMarqueeActive = true;
        view->ReleaseRubberBandParam();
        return true;
    }
    return false;
}

// Works out the hits afresh on each move and sets the selection to the start selection plus these
// hits. Keyframes that a shrinking marquee no longer covers thus drop out again, while those
// selected beforehand stay.
void ControlPointEditor::UpdateKeyframeMarquee(const ZAF::Point& areaPoint) {
    if (!mMarqueeActive || mMarqueeView == nullptr || mOwner == nullptr) return;
    TrackContentView* view = mMarqueeView;
    if (!view->PrepareRubberBandParam(mEditedItem)) return;
    const ZAF::Point p = view->ScreenToClient(mOwner->ClientToScreen(areaPoint));
    // Times before the sequence start are raised to 0, and the two ends are put in order because
    // the drag may go to the left.
    TickTime t0 = std::max(TickTime(0), mMarqueeStartTime), t1 = std::max(TickTime(0), view->TimeAtX(p.x));
    if (t1 < t0) std::swap(t0, t1);
    SelectionRef hits = TK::KeyframeSelectionFactory::CreateSelection(mEditedParam);
    // A marquee without width or height hits nothing.
    if (t0 != t1 && p.y != mMarqueeStart.y) {
        double v0 = 0.0, v1 = 0.0;
        view->YToParamValue(ZAF::Point{p.x, mMarqueeStart.y}, v0);
        view->YToParamValue(p, v1);
        // The drag may go up or down, so the two values are sorted before the range test.
        if (v1 < v0) std::swap(v0, v1);
        std::vector<TickTime> times;
        view->GetKeyframeTimesInRange(t0, t1, times);
        for (TickTime t : times) {
            ZAF::Point kp;
            double value = 0.0;
            if (!view->GetKeyframePosition(t, kp, value)) continue;
            // For velocity params, a marquee whose upper edge comes within 12 pixels of the band's
            // top takes in each keyframe of its time span, as v1 always passes the range test.
            // With a band top at 40, that holds for an upper edge at 52 or above.
            if (mVelocityKind && std::min(p.y, mMarqueeStart.y) <= view->GetRubberBandRect().y + 12) value = v1;
            if (value >= v0 && value <= v1) {
                const TickTime found = mEditedParam->FindNearestKeyframe(view->SequenceTimeToParamTime(t), kEpsilon);
                if (found != kTime_Invalid) hits->Add(found);
            }
        }
    }
    // The selection object is refilled and not replaced, so references to it stay valid.
    mSelection->Clear();
    for (TickTime t : mMarqueeStartSelection->GetTimes()) mSelection->Add(t);
    for (TickTime t : hits->GetTimes()) mSelection->Add(t);
    view->ReleaseRubberBandParam();
    RefreshSelectedKeyframes(true);
}

// The selection stays as the last update left it; only the marquee's own state ends.
void ControlPointEditor::EndKeyframeMarquee() {
    if (!mMarqueeActive) return;
    mMarqueeStartSelection.Reset();
    mMarqueeView = nullptr;
    mMarqueeActive = false;
}

// ---- commands

bool ControlPointEditor::AddKeyframeAtTime(TrackContentView* view, const ItemRef& item, TickTime time) {
    if (view == nullptr || !IsTrackUnlocked(view, item)) return false;
    if (!view->PrepareRubberBandParam(item)) return false;
    ChainPtr chain;
    ParamRef param;
    view->GetRubberBandParamContext(chain, param);
    bool added = false;
    if (param) {
        const TickTime paramTime = view->SequenceTimeToParamTime(time);
        ComponentPtr component;
        ParamRef shown;
        view->GetDisplayedParam(chain, false, component, shown);
        if (component && shown) {
            QV::KeyframeUtilities utilities(Sequence() ? Sequence() : view->GetRequestSequence(), component->GetComponent(), shown);
            added = utilities.AddInterpolatedKeyframe(paramTime);
        }
    }
    view->ReleaseRubberBandParam();
    return added;
}

bool ControlPointEditor::RemoveKeyframeAtTime(TrackContentView* view, const ItemRef& item, TickTime time) {
    if (view == nullptr || !IsTrackUnlocked(view, item)) return false;
    if (!view->PrepareRubberBandParam(item)) return false;
    ChainPtr chain;
    ParamRef param;
    view->GetRubberBandParamContext(chain, param);
    bool removed = false;
    if (param) {
        const TickTime paramTime = view->SequenceTimeToParamTime(time);
        TickTime at = param->FindNearestKeyframe(paramTime, kEpsilon);
        // If no keyframe lies within kEpsilon, the converted time itself is passed on, and the
        // result depends on what RemoveKeyframe makes of it.
        if (at == kTime_Invalid) at = paramTime;
        ComponentPtr component;
        ParamRef shown;
        view->GetDisplayedParam(chain, false, component, shown);
        bool allowed = component && shown;
        // The first and the last speed keyframe cannot be removed. With speed keyframes at 0, 4
        // and 9 s, only the one at 4 s may go.
        if (allowed && IsSpeed(shown)) {
            const auto all = shown->GetKeyframes(kTime_Min, kTime_Max);
            allowed = !all.empty() && at != all.front().position && at != all.back().position;
        }
        if (allowed) {
            QV::KeyframeUtilities utilities(view->GetRequestSequence(), component->GetComponent(), shown);
            removed = utilities.RemoveKeyframe(at);
        }
    }
    view->ReleaseRubberBandParam();
    return removed;
}

// Returns false without touching the selection if it is empty, has no view or lies on a locked
// track. Otherwise the selection is cleared afterwards whatever the outcome, since its times may
// no longer belong to keyframes.
bool ControlPointEditor::DeleteSelectedKeyframes() {
    if (!mSelection || !mEditedParam || mSelection->GetCount() == 0) return false;
    if (mView == nullptr || !IsTrackUnlocked(mView, mEditedItem)) return false;
    QV::KeyframeSelection selection(Sequence(), mSelection);
    if (IsSpeed(mEditedParam)) {
        // The first and the last speed keyframe stay.
        const auto all = mEditedParam->GetKeyframes(kTime_Min, kTime_Max);
        if (!all.empty()) {
            mSelection->Remove(all.front().position);
            mSelection->Remove(all.back().position);
        }
    }
    const bool removed = selection.RemoveSelection();
    ClearKeyframeSelection();
    return removed;
}

// Picks the new interpolation from the present one of the keyframe at keyframeTime, then applies
// it to the whole selection. Selected keyframes with different interpolations therefore all end up
// with the same one.
bool ControlPointEditor::ChangeInterpolation(TickTime keyframeTime, std::uint32_t operation, ZAF::Point* handlePosition) {
    if (!HasSelectedKeyframes() || mView == nullptr || !IsTrackUnlocked(mView, mEditedItem)) return false;
    if (!mView->PrepareRubberBandParam(mEditedItem)) return false;
    const bool velocity = mView->IsVelocityParam();
    const std::uint32_t m = mView->GetKeyframeInterpolation(keyframeTime);
    // A code of -1 means that the operation does not apply, and the method then returns false
    // without a change. Operation 1 turns 0 and 1 into 4, and 2 to 4 into 1; operation 3 swaps 2
    // and 3. Operations 2 and 5 do nothing for velocity params.
    std::int64_t code = -1;
    switch (operation) {
        case 1:
            if (m == 0 || m == 1) code = 4;
            else if (m >= 2 && m <= 4) code = 1;
            break;
        case 2:
            if (!velocity && m != 3) code = 3;
            break;
        case 3:
            if (m == 2) code = 3;
            else if (m == 3) code = 2;
            break;
        case 4:
            if (m == 4) code = 3;
            break;
        case 5:
            if (velocity) break;
            if (m == 2) code = 3;
            else if (m == 3 || m == 4) code = 2;
            break;
        default: break;
    }
    bool done = false;
    if (code >= 0) {
        QV::KeyframeSelection selection(Sequence(), mSelection);
        done = selection.SetKeyframeTemporalInterpolation(static_cast<std::uint32_t>(code));
        // Operation 2 also looks up a handle of the changed keyframe. Its return value is then
        // that of the lookup, and handlePosition, which may be null, is written only on success.
        if (done && operation == 2) {
            mView->PrepareRubberBandParam(mEditedItem);
            double value = 0.0;
            ZAF::Point position;
            done = mView->GetHandlePosition(keyframeTime, !mView->GetItemClipFlag(), false, mEditedItem, value, position);
            if (done && handlePosition) *handlePosition = position;
        }
    }
    mView->ReleaseRubberBandParam();
    return done;
}

// Gives the parts of the current selection: for a clip, its chain and its own range; for track
// keyframes, the track's chain and the whole timecode range. param is the edited param, while the
// displayed one is fetched only to obtain its component. Without a view the result is null and
// component is not written; for track keyframes, chain is not written either.
TrackContentView* ControlPointEditor::GetKeyframeTarget(ItemRef& item, ChainPtr& chain, ComponentPtr& component, ParamRef& param,
                                                        TickTime& start, TickTime& end) const {
    item = mEditedItem;
    param = mEditedParam;
    ParamRef shown;
    if (mEditedItem) {
        start = mEditedItem->GetStart();
        end = mEditedItem->GetEnd();
        const InterfaceRef<TK::IComponentOwner> owner(mEditedItem);
        chain = QV::ComponentChain::Create(owner->GetComponentChain(), mEditedItem, Sequence());
        if (mView) mView->GetDisplayedParam(chain, false, component, shown);
        return mView;
    }
    start = TickTime(0);
    end = MaximumTimecodeTime();
    if (mView == nullptr) return nullptr;
    const InterfaceRef<TK::IComponentOwner> owner(mView->GetTrackView()->GetTrack());
    chain = QV::ComponentChain::Create(owner->GetComponentChain(), mView->GetTrackView()->GetTrack());
    mView->GetDisplayedParam(chain, false, component, shown);
    return mView;
}

// Returns 0 when there is no edited param or no keyframe within kEpsilon, so a 0 alone does not
// prove that a keyframe exists.
std::uint32_t ControlPointEditor::GetTimeRemapKeyframeKind(TrackContentView* /*view*/, const ItemRef& /*item*/, TickTime paramTime) const {
    if (!mEditedParam) return 0;
    const TickTime found = mEditedParam->FindNearestKeyframe(paramTime, kEpsilon);
    RL::Keyframe k;
    if (found == kTime_Invalid || !mEditedParam->GetKeyframe(found, k)) return 0;
    return k.kind;
}

// Null until a selection or marquee has set mView, and again after that view is detached.
InterfaceRef<TK::ISequence> ControlPointEditor::Sequence() const {
    if (mView && mView->GetTrackView()) return mView->GetTrackView()->GetSequence();
    return {};
}

bool ControlPointEditor::IsSpeed(const ParamRef& param) const { return param && param->GetValueKind() == TK::kParamKind_TimeRemapping; }

}  // namespace Vantrel
