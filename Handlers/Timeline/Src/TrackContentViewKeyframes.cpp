// The keyframe target of a content view: which parameter its rubber band shows, and the
// mappings between sequence time, parameter time, pixels and values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include "ControlPointEditor.h"
#include "KeyframeTimes.h"
#include "EditorController.h"
#include "QV/InterpolationModeUtilities.h"
#include "RL/IControl.h"
#include "RUV/SequencePlayer.h"
#include "RUV/SequenceTimeLimits.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Min;
using qormediatypes::TickTime;

namespace {

// Two times this close count as the same keyframe, which absorbs small differences left by mapping
// between sequence and parameter time.
constexpr TickTime kEpsilon = kKeyframeEpsilon;
// Offset added or subtracted before a next or previous search, to get clear of a keyframe at the
// starting time.
constexpr TickTime kTwoEpsilon = kKeyframeNeighbourGap;

}  // namespace

std::int32_t TrackContentView::ParamKind() const { return mParam ? mParam->GetValueKind() : 0; }

// Makes an item, or the row's track when item is null, the target that the mapping functions work
// on. The old transform and parameter are dropped first, so a false return never leaves the former
// target's parameter in place.
bool TrackContentView::SetKeyframeTarget(ItemRef item) {
    mKeyItem = item;
    mTimeTransform.Reset();
    mParam.Reset();
    ChainPtr chain;
    if (item) {
        // An item that is not a clip item gets no transform, and its sequence and parameter times
        // are then treated as equal.
        const InterfaceRef<TK::IClipTrackItem> clipItem(item);
        if (clipItem) {
            const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
            const InterfaceRef<TK::IClip> clip = child->GetClip();
            if (!clip) throw qorcore::classref::NullInterfaceException();
            mTimeTransform = InterfaceRef<RL::ITimeTransform>(clip);
        }
        const InterfaceRef<TK::IComponentOwner> owner(item);
        chain = QV::ComponentChain::Create(owner->GetComponentChain(), item, mRow ? mRow->GetSequence() : InterfaceRef<TK::ISequence>());
    } else {
        const InterfaceRef<TK::IComponentOwner> owner(mRow ? mRow->GetTrack() : InterfaceRef<TK::ITrack>());
        chain = QV::ComponentChain::Create(owner->GetComponentChain(), mRow->GetTrack());
    }
    // Stored before the parameter is looked up, so the chain stays set even when no parameter is
    // found and the result is false.
    mComponentChain = chain;
    if (!chain) return false;
    ComponentPtr component;
    ParamRef param;
    FindRubberBandParam(chain, false, component, param);
    // Both are needed: the active component may be found while its parameter index is out of
    // range.
    if (!component || !param) return false;
    mParam = param;
    UpdateValueRange();
    UpdateKeyframeArea();
    return true;
}

// Drops the references only. The value range and the rectangles keep their last numbers, so check
// mParam before relying on them.
void TrackContentView::ClearKeyframeTarget() {
    mComponentChain.reset();
    mParam.Reset();
    mKeyItem.Reset();
    mTimeTransform.Reset();
}

// Sets the shown and the edited parameter together, without recomputing the value range or the
// keyframe area.
void TrackContentView::SetRubberBandParam(ChainPtr chain, ParamRef param) {
    mComponentChain = std::move(chain);
    mParam = param;
    mEditedParam = param;
}

void TrackContentView::GetRubberBandParam(ChainPtr& chain, ParamRef& param) const {
    chain = mComponentChain;
    param = mParam;
}

void TrackContentView::SetFeedbackParam(ChainPtr chain, ParamRef param) {
    // A null chain means keep the present one. Only the edited parameter changes here; the shown
    // one, mParam, stays.
    if (chain) mComponentChain = std::move(chain);
    mEditedParam = param;
}

// Parameter time counts from the item's start: with a start of 1000, sequence time 1250 enters the
// transform as 250. Without an item or a transform the time is returned unchanged.
TickTime TrackContentView::SequenceTimeToParamTime(TickTime t) const {
    if (!mTimeTransform || !mKeyItem) return t;
    return mTimeTransform->ForwardMap(t - mKeyItem->GetStart(), true);
}

TickTime TrackContentView::ParamTimeToSequenceTime(TickTime p) const {
    if (!mTimeTransform || !mKeyItem) return p;
    // Undoes the steps in reverse order: first the transform, then the item's start is added back.
    return mKeyItem->GetStart() + mTimeTransform->ReverseMap(p, false);
}

// Chooses by the row's kind and keyframe style; useDefault overrides the style. The outputs are
// left as they were when nothing fits, so callers must pass them in empty.
void TrackContentView::FindRubberBandParam(const ChainPtr& chain, bool useDefault, ComponentPtr& component, ParamRef& param) const {
    if (!chain || !mRow) return;
    const std::uint32_t kind = mRow->GetKind();
    const std::int32_t style = mRow->GetKeyframeStyle();
    const bool trackLevel = mRow->UsesKeyframeDisplay();
    auto active = [&] {
        ComponentPtr c = chain->GetActiveUIComponent();
        if (!c) return;
        component = c;
        const std::size_t index = chain->GetActiveUIComponentParam();
        // With an index out of range the component is still reported but the parameter stays
        // empty.
        if (index < c->GetParamCount()) param = c->GetParam(index);
    };
    if (trackLevel) {
        if (kind != 2 && kind != 3 && kind != 4) return;
        // On track level style 3 selects the fader and style 2 the active component. Any other
        // style yields nothing unless the default is asked for.
        if (useDefault || style == 3) chain->GetAudioTrackFaderParameter(param, component);
        else if (style == 2) active();
        return;
    }
    if (kind == 1) {
        // The item level numbers its styles differently: 1 is the fixed parameter, opacity or
        // volume by row kind, and 0 the active component.
        if (useDefault || style == 1) chain->GetVideoTrackItemOpacityParameter(param, component);
        else if (style == 0) active();
    } else if (kind == 2) {
        if (useDefault || style == 1) chain->GetAudioTrackItemVolumeParameter(param, component);
        else if (style == 0) active();
    }
}

// Gives the value and the pixel of the band at a sequence time. It succeeds whenever there is a
// parameter, even for times outside the view, so visibility has to be checked separately.
bool TrackContentView::TimeToRubberBandPoint(TickTime t, double& value, ZAF::Point& point) const {
    if (!mParam) return false;
    const TickTime p = SequenceTimeToParamTime(t);
    double v = 0.0;
    switch (mParam->GetValueKind()) {
        // Each kind is brought to the form the band uses: whole numbers for 1, 0 or 1 split at 0.5
        // for 4, float precision for 2, 3 and 17. Unlisted kinds, 6 among them, give 0.
        case 1: v = std::trunc(mParam->GetValueAt(p)); break;
        case 4: v = mParam->GetValueAt(p) >= 0.5 ? 1.0 : 0.0; break;
        case 2:
        case 3:
        case 17: v = static_cast<double>(static_cast<float>(mParam->GetValueAt(p))); break;
        case 8:
        case 21: v = mParam->GetValueAt(p); break;
        default: v = 0.0;
    }
    value = v;
    const double h = static_cast<double>(mRubberBandRect.height);
    double offset;
    // An empty range has no scale to divide by, so the band lies at half height, and inversion
    // makes no difference there.
    if (mMaxValue - mMinValue == 0.0) {
        offset = h * 0.5;
    } else {
        offset = (v - mMinValue) * h / (mMaxValue - mMinValue);
        if (mInverted) offset = h - offset;
    }
    // Pixels grow downwards, so the offset is taken off the bottom. With y 10, height 80 and range
    // 0 to 200, value 50 gives offset 20 and pixel 70; inverted, offset 60 and pixel 30.
    point.y = static_cast<std::int32_t>(static_cast<double>(mRubberBandRect.y) + h - offset);
    point.x = XOfTime(t);
    return true;
}

// The inverse of the mapping in TimeToRubberBandPoint: with y 10, height 80 and range 0 to 200,
// pixel 70 is 20 above the bottom and gives 20 / 80 * 200 = 50. The result is not clamped, so a
// point off the band gives a value outside the range.
void TrackContentView::YToRubberBandValue(const ZAF::Point& p, double& value) const {
    value = 0.0;
    // With an empty range or a band without height no value can be derived, and the result stays
    // 0.
    if (mMaxValue - mMinValue == 0.0) return;
    const double h = static_cast<double>(mRubberBandRect.height);
    if (h <= 0.0) return;
    const double bottom = static_cast<double>(mRubberBandRect.y) + h;
    const double d = bottom - p.y;
    value = (mInverted ? h - d : d) / h * (mMaxValue - mMinValue) + mMinValue;
}

// Appends to times without clearing it, in the order that runs from start to end.
void TrackContentView::GetKeyframeTimes(TickTime start, TickTime end, std::vector<TickTime>& times) const {
    if (!mComponentChain || !mParam) return;
    TickTime ps = SequenceTimeToParamTime(start), pe = SequenceTimeToParamTime(end);
    const bool backward = pe < ps;
    // On a reversed clip the later sequence time maps to the earlier parameter time. The query
    // needs an ascending range, so the bounds are swapped and the results turned round afterwards.
    if (backward) std::swap(ps, pe);
    switch (mParam->GetValueKind()) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 17: case 21: break;
        default: return;
    }
    const std::size_t first = times.size();
    for (const RL::Keyframe& k : mParam->GetKeyframes(ps, pe)) times.push_back(ParamTimeToSequenceTime(k.position));
    // Only the part added by this call is reversed; entries that were already in the vector keep
    // their order.
    if (backward) std::reverse(times.begin() + static_cast<std::ptrdiff_t>(first), times.end());
}

void TrackContentView::GetRubberBandGeometry(ZAF::Rect& area, double& minimum, double& maximum, bool& inverted) const {
    area = mKeyframeAreaRect;
    minimum = mMinValue;
    maximum = mMaxValue;
    inverted = mInverted;
}

// False for a track target, for an item that is not a clip and when no parameter is set. The hit
// test uses it to swap incoming and outgoing sides.
bool TrackContentView::IsItemReversed() const {
    if (!mParam || !mKeyItem) return false;
    const InterfaceRef<TK::IClipTrackItem> clipItem(mKeyItem);
    if (!clipItem) return false;
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    if (!child) return false;
    const InterfaceRef<TK::IClip> clip = child->GetClip();
    return clip->IsReversed();
}

bool TrackContentView::IsVelocityParam() const {
    const std::int32_t k = ParamKind();
    return mParam && (k == 6 || k == 21);
}

// Joins the keyframe's incoming and outgoing codes into one mode. 0xFFFFFFFF means there is none:
// no parameter, one that does not vary, or no keyframe within kEpsilon of the time.
std::uint32_t TrackContentView::GetKeyframeInterpolationMode(TickTime t) const {
    if (!mParam || !mParam->IsTimeVarying()) return 0xFFFFFFFFu;
    const TickTime found = mParam->FindNearestKeyframe(SequenceTimeToParamTime(t), kEpsilon);
    if (found == kTime_Invalid) return 0xFFFFFFFFu;
    RL::Keyframe k;
    if (!mParam->GetKeyframe(found, k)) return 0xFFFFFFFFu;
    return QV::InterpolationModeUtilities::TKtoQVInterpolationMode(k.inCode, k.outCode);
}

bool TrackContentView::HasBezierHandles(TickTime t) const {
    const std::uint32_t m = GetKeyframeInterpolationMode(t);
    // The no-mode value fails all three comparisons, so a time without a keyframe has no handles
    // either.
    return m == 2 || m == 3 || m == 4;
}

// Two conditions must hold: the time lies within the item, or within the sequence for a track,
// with both ends included; and it is in the visible part, whose right end is excluded.
bool TrackContentView::IsTimeInKeyframeRange(TickTime t) const {
    if (!mParam) return false;
    if (mKeyItem) {
        // For kind 21 the first and last keyframes are never in range. The count is tested first
        // because front() and back() need a list that is not empty.
        if (mParam->GetValueKind() == 21 && mParam->GetKeyframeCount() > 0) {
            const auto all = mParam->GetKeyframes(kTime_Min, kTime_Max);
            const TickTime p = SequenceTimeToParamTime(t);
            if (p == all.front().position || p == all.back().position) return false;
        }
        if (t < mKeyItem->GetStart() || t > mKeyItem->GetEnd()) return false;
    } else if (t < TickTime(0) || t > MaximumTimecodeTime()) {
        return false;
    }
    const TickTime visibleEnd = mViewStart + ContentPixelGrid::PixelsToTicks(ClientRect().Width(), mSecondsPerPixel);
    return mViewStart <= t && t < visibleEnd;
}

// Searches up to one view width away. The result is in parameter time, unlike the argument, and
// must be mapped back before it is compared with sequence times.
TickTime TrackContentView::FindKeyframeNear(TickTime t) const {
    if (!mParam) return kTime_Invalid;
    const TickTime tolerance(static_cast<std::int64_t>(ClientRect().Width()) * Grid().TicksPerPixel());
    return mParam->FindNearestKeyframe(SequenceTimeToParamTime(t), tolerance);
}

// The pointer refers to a member of this view, so it must not outlive the view. An unknown name
// gives null.
ZAF::Bitmap* TrackContentView::GetKeyframeBitmap(qorcore::utility::ImmutableString name) {
    static const char* const kNames[6] = {"P_TLKey_N.png", "P_TLKey_S.png", "P_TLKey_N.png",
                                          "P_TLKey_S.png", "P_TLTrackKey_N.png", "P_TLTrackKey_S.png"};
    for (int i = 0; i < 6; ++i)
        if (name.str() == kNames[i]) return &mKeyframeImages[i];
    return nullptr;
}

void TrackContentView::SetKeyframeBitmaps(ZAF::Bitmap* normal, ZAF::Bitmap* selected) {
    if (!normal || !selected) return;
    // The size is taken from the first normal bitmap and then kept while the width is not 0. The
    // hit boxes are built from it, so later bitmaps do not change them.
    if (mKeyframeImageWidth == 0) {
        mKeyframeImageWidth = normal->Width();
        mKeyframeImageHeight = normal->Height();
    }
    mNormalKeyframeBitmap = normal;
    mSelectedKeyframeBitmap = selected;
}

// Builds a chain of its own and leaves the view's current target alone. The result is null when no
// chain can be made.
TrackContentView::ComponentPtr TrackContentView::CreateTimeRemappingComponent(ItemRef item) const {
    const InterfaceRef<TK::IComponentOwner> owner(item);
    const ChainPtr chain = QV::ComponentChain::Create(owner->GetComponentChain(), item, mRow->GetSequence());
    ParamRef param;
    ComponentPtr component;
    if (chain) chain->GetTimeRemappingParameter(param, component);
    return component;
}

// Reports the keyframes around the playhead for an expanded row. previous, next and now are
// written only when found, so read them only after their flags. The work goes through the view's
// shared target, and a target set before a completed call is gone afterwards.
void TrackContentView::GetKeyframeNavigation(bool& hasPrevious, bool& atPlayhead, bool& hasNext, TickTime& previous, TickTime& now,
                                             TickTime& next, ItemRef& item, bool& canAdd) {
    hasPrevious = atPlayhead = hasNext = canAdd = false;
    if (!mRow || !mRow->IsExpanded()) return;
    TickTime start(0), end = MaximumTimecodeTime();
    if (mRow->UsesKeyframeDisplay()) {
        // The target has to be in place before any time is mapped below, as the mapping reads the
        // item and transform it sets.
        if (!SetKeyframeTargetForItem(ItemRef())) return;
        item.Reset();
    } else {
        if (!mEditorController) return;
        SelectionEditor::SelectionRef selection;
        mEditorController->GetSelectionEditor().GetCurrentSelection(selection);
        const InterfaceRef<TK::ITrackItemGroup> group(selection);
        if (!group) return;
        const InterfaceRef<TK::ITrack> track = mRow->GetTrack();
        ItemRef found;
        int clips = 0;
        for (const ItemRef& i : group->GetItems()) {
            if (!i || i->GetType() != TK::kTrackItemType_Clip) continue;
            // Counts all selected clips, while found takes only one on this row's track, the last
            // match if there are several.
            ++clips;
            if (i->GetMediaType() == track->GetMediaType() && i->GetTrackIndex() == track->GetIndex()) found = i;
        }
        // One clip, or one linked or grouped set with one member on this track.
        if (!found || (clips > 1 && !InterfaceRef<TK::IClipTrackItem>(found)->HasLinks() &&
                       !InterfaceRef<TK::IClipTrackItem>(found)->IsGrouped()))
            return;
        if (!SetKeyframeTargetForItem(found)) return;
        item = found;
        start = found->GetStart();
        end = found->GetEnd();
    }
    std::shared_ptr<RUV::SequencePlayer> player;
    const InterfaceRef<TK::ISequence> sequence = mRow->GetSequence();
    RUV::SequencePlayer::Create(sequence, sequence ? sequence->GetProject() : InterfaceRef<TK::IProject>(), player);
    // Without a player the playhead is taken to be at 0.
    const TickTime t = player ? player->GetCurrentPosition() : TickTime(0);
    const TickTime pnow = SequenceTimeToParamTime(t);
    if (start <= t && t <= end && mParam) {
        const bool varying = mParam->IsTimeVarying() || ZUN::GetApplicationType() == 4;
        now = t;
        // Adding is offered only where no keyframe lies under the playhead, so atPlayhead and
        // canAdd are never both true.
        if (mParam->FindNearestKeyframe(pnow, kEpsilon) != kTime_Invalid && varying) atPlayhead = true;
        else canAdd = varying;
        // Sorts a result by its sequence time, not by the direction of the search: on a reversed
        // clip the previous keyframe in parameter time may lie after the playhead and becomes
        // next. Keyframes outside the item's span are dropped.
        auto place = [&](TickTime found) {
            if (found == kTime_Invalid) return;
            const TickTime s = ParamTimeToSequenceTime(found);
            if (s < start || s > end) return;
            if (s < t) {
                previous = s;
                hasPrevious = true;
            } else {
                next = s;
                hasNext = true;
            }
        };
        place(mParam->GetPreviousKeyframe(pnow - kTwoEpsilon));
        place(mParam->GetNextKeyframe(pnow + kTwoEpsilon));
    }
    // The target was needed only for this query; releasing it keeps it from being taken for the
    // one on display.
    ClearKeyframeTarget();
}

// Sets the view's target for calls that map times or values; pair it with ReleaseRubberBandParam,
// which clears it again.
bool TrackContentView::PrepareRubberBandParam(ItemRef item) { return SetKeyframeTargetForItem(item); }

void TrackContentView::ReleaseRubberBandParam() { ClearKeyframeTarget(); }

bool TrackContentView::GetKeyframePosition(TickTime t, ZAF::Point& position, double& value) const {
    if (!mParam) return false;
    if (!TimeToRubberBandPoint(t, value, position)) return false;
    // Only x is tested against the area, by using the area's own top as y. A false result here
    // still leaves position and value filled in.
    return mKeyframeAreaRect.Contains(ZAF::Point{position.x, mKeyframeAreaRect.top}) && IsTimeInKeyframeRange(t);
}

// Unlike IsItemReversed this does not need a parameter, only a clip item as the target.
bool TrackContentView::GetItemClipFlag() const {
    const InterfaceRef<TK::IClipTrackItem> clipItem(mKeyItem);
    if (!clipItem) return false;
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    const InterfaceRef<TK::IClip> clip = child ? child->GetClip() : InterfaceRef<TK::IClip>();
    return clip && clip->IsReversed();
}

// The unnamed arguments are ignored: the parameter kind decides between speed and value handles,
// and the current target supplies the item.
bool TrackContentView::GetHandlePosition(TickTime t, bool outgoing, bool, ItemRef, double& value, ZAF::Point& position) const {
    TickTime handleTime;
    return GetBezierHandlePoint(t, outgoing, IsVelocityParam(), handleTime, value, position);
}

// ---- value text

namespace {

// Copies the text up to the decimal point and at most `digits` digits after it.
Utf16String CutDigits(const Utf16String& text, int digits) {
    // Cuts without rounding, so 12.3789 with two digits becomes 12.37. After the point it stops at
    // the first character that is not a digit, which drops any suffix; text without a point is
    // copied whole.
    Utf16String out;
    bool afterPoint = false;
    int kept = 0;
    for (char16_t c : text) {
        if (afterPoint) {
            if (c < u'0' || c > u'9' || kept >= digits) break;
            out.push_back(c);
            ++kept;
            continue;
        }
        out.push_back(c);
        if (c == u'.') afterPoint = true;
    }
    return out;
}

}  // namespace

// Formats param, which need not be the shown parameter, but the time is mapped through the current
// target. The text is empty when either parameter is missing, param has no control or its kind is
// not listed.
void TrackContentView::GetKeyframeValueText(Utf16String& text, ParamRef param, TickTime t) const {
    text.clear();
    if (!mParam || !param) return;
    const InterfaceRef<RL::IControl> control(param);
    if (!control) return;
    const double value = control->ToDisplay(param->GetValueAt(SequenceTimeToParamTime(t)));
    switch (param->GetValueKind()) {
        case 1: text = control->GetDisplayText(std::trunc(value)) + control->GetUnitText(); break;
        // Kind 3 is shown as whole turns and a remainder: 765 gives 2 turns and 45, and -400 gives
        // -1 and -40, as both the cast and fmod cut towards zero. The remainder keeps at most one
        // decimal.
        case 3: {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%i", static_cast<int>(value / 360.0));
            Utf16String turns = qorcore::utility::Utf8ToUtf16(buffer);
            std::snprintf(buffer, sizeof buffer, "%1.*lg", 12, std::fmod(value, 360.0));
            text = turns + qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLSpeedPrefixString= x ") +
                   CutDigits(qorcore::utility::Utf8ToUtf16(buffer), 1) + control->GetUnitText();
            break;
        }
        case 2:
        case 17:
        case 8: text = CutDigits(control->GetDisplayText(value), 2) + control->GetUnitText(); break;
        case 21: {
            std::ostringstream out;
            try {
                out.imbue(std::locale(""));
            } catch (const std::runtime_error&) {
                // An unknown user locale: the classic one.
            }
            // Fixed notation with two digits rounds, unlike CutDigits: 99.996 appears as 100.00.
            out.setf(std::ios::fixed);
            out.precision(2);
            out << value;
            text = qorcore::utility::Utf8ToUtf16(out.str()) + control->GetUnitText();
            break;
        }
        case 4: {
            Utf16String name = param->GetName();
            // A single space counts as no name, just like an empty string. The name then comes
            // from the component that the row's style selects, which need not own param.
            if ((name.empty() || name == u" ") && mComponentChain) {
                ComponentPtr component;
                ParamRef shown;
                FindRubberBandParam(mComponentChain, false, component, shown);
                // The component names a parameter that has no name of its own.
                if (component) name = component->GetDisplayName();
            }
            if (!name.empty() && name != u" ") text = name + u": ";
            // Uses the same 0.5 threshold as the band position, here on the display value. Without
            // a name the on or off word stands alone.
            text += qorcore::utility::Localize(value >= 0.5 ? "$$$/Handlers/TimelineHandler/TLBooleanKeyframeOnString=On"
                                                            : "$$$/Handlers/TimelineHandler/TLBooleanKeyframeOffString=Off");
            break;
        }
        default: break;
    }
}

}  // namespace Vantrel
