// Track heights, expanded and shy states, the persisted visible base and the show-tracks toggles.
#include <algorithm>
#include <cmath>
#include "QV/TrackShy.h"
#include "ReadOnlyWarningGate.h"
#include "TK/IClipTrack.h"
#include "TK/IProperties.h"
#include "TK/SerializeableValue.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackViewProperties.h"
#include "ZAF/ScaleFactor.h"
#include "ZUN/ApplicationType.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::utility::ImmutableString;
using PropertiesRef = InterfaceRef<TK::IProperties>;

namespace {

// Keeps each track's row height, expanded state and shy mark as properties on the track, and each
// stack's scroll base as a property on the sequence. The getters fill a missing value with a
// default and store it, so even a read can write. Writes go through the owner's property writer
// when there is an owner, and through a local gate otherwise. The methods that change heights
// store the new values first and call Relayout afterwards, because the row walk reads the heights
// back from the properties. A moved base must likewise be set before Relayout, since rows are
// placed relative to it.
std::int32_t Scaled(double design) { return static_cast<std::int32_t>(design * ZAF::GetViewScaleFactor()); }

bool WriteInt(TrackViewArea* area, const PropertiesRef& properties, const ImmutableString& key, std::int32_t value) {
    // With an owner, its shared writer handles the call; without one, the gate lives for this
    // single write and keeps no state between calls.
    if (area) return area->GetPropertyWriter().WriteInt(properties, key, value);
    ReadOnlyWarningGate plain;
    return plain.WriteInt(properties, key, value);
}

bool WriteFloat(TrackViewArea* area, const PropertiesRef& properties, const ImmutableString& key, float value) {
    if (area) return area->GetPropertyWriter().WriteFloat(properties, key, value);
    ReadOnlyWarningGate plain;
    return plain.WriteFloat(properties, key, value);
}

// A required property set: an owner without one raises NullInterfaceException.
PropertiesRef PropertiesOf(const qorcore::classref::InterfaceRef<TK::ITrack>& track) {
    PropertiesRef properties(track);
    if (!properties) throw qorcore::classref::NullInterfaceException();
    return properties;
}

}  // namespace

std::int32_t TrackTypeViewArea::DefaultExpandedHeight() { return Scaled(56); }
// 34 pixels at scale 1.0 (6 + 20 + 8).
std::int32_t TrackTypeViewArea::DefaultCollapsedHeight() { return Scaled(6) + Scaled(20) + Scaled(8); }
std::int32_t TrackTypeViewArea::MinimumExpandedHeight() { return Scaled(20) + 2 * Scaled(6) + Scaled(20) + Scaled(8); }
std::int32_t TrackTypeViewArea::MaximumExpandedHeight() {
    // The range above the minimum grows with the scale: 60 + 500 = 560 at 1.0, and 74 + 625 = 699
    // at 1.25.
    return static_cast<std::int32_t>(static_cast<float>(MinimumExpandedHeight()) + 500.0f * ZAF::GetViewScaleFactor());
}

// The height is in current pixels, so the current scale is stored beside it; ReadHeight needs that
// scale to convert the value on a display with another one.
void TrackTypeViewArea::SetExpandedTrackHeight(const TrackRef& track, std::int32_t height) {
    const PropertiesRef properties = PropertiesOf(track);
    WriteInt(mOwner, properties, kPropTrackExpandedHeight, height);
    WriteFloat(mOwner, properties, kPropMonitorDPI, ZAF::GetViewScaleFactor());
}

void TrackTypeViewArea::SetCollapsedTrackHeight(const TrackRef& track, std::int32_t height) {
    const PropertiesRef properties = PropertiesOf(track);
    WriteInt(mOwner, properties, kPropTrackCollapsedHeight, height);
    WriteFloat(mOwner, properties, kPropMonitorDPI, ZAF::GetViewScaleFactor());
}

namespace {

// Reads one of the two heights in current pixels; the other is the second key. Heights stored
// with a scale are rescaled when the scale differs by 0.05 or more; heights stored without one
// are multiplied by the current scale once and written back with it.
template <class WriteThis, class WriteOther>
std::int32_t ReadHeight(const PropertiesRef& properties, const ImmutableString& key, const ImmutableString& otherKey,
                        std::int32_t defaultHeight, WriteThis writeThis, WriteOther writeOther) {
    // A track without a stored height gets the default, written together with the current scale,
    // so the next read takes the converting path below.
    std::int32_t h = defaultHeight;
    if (!GetIntProperty(properties, key, h)) {
        writeThis(h);
        return h;
    }
    // A height of 56 recorded at 1.0 reads as 1.5 * 56 / 1.0 = 84 at scale 1.5. This result is not
    // written back, so repeated reads start from the same stored pixels and rounding does not
    // build up.
    const float s = ZAF::GetViewScaleFactor();
    TK::SerializeableValue<float> recorded(1.0f);
    if (properties->GetValue(kPropMonitorDPI, recorded)) {
        const float r = recorded.GetValue();
        // A recorded scale that is zero, negative or not finite cannot be divided by: the stored
        // pixels are used as they are.
        if (std::isfinite(r) && r > 0.0f && std::fabs(r - s) >= 0.05f) h = static_cast<std::int32_t>(s * h / r);
    } else {
        h = static_cast<std::int32_t>(s * h);
        writeThis(h);
        std::int32_t other = 0;
        // One recorded scale serves both heights, and writeThis has just stored it. The other
        // height must be converted in the same step, or its next read would take the raw pixels as
        // already scaled.
        if (GetIntProperty(properties, otherKey, other)) writeOther(static_cast<std::int32_t>(s * other));
    }
    return h;
}

}  // namespace

std::int32_t TrackTypeViewArea::GetExpandedTrackHeight(const TrackRef& track) {
    const PropertiesRef properties = PropertiesOf(track);
    return ReadHeight(
        properties, kPropTrackExpandedHeight, kPropTrackCollapsedHeight, DefaultExpandedHeight(),
        [&](std::int32_t h) { SetExpandedTrackHeight(track, h); }, [&](std::int32_t h) { SetCollapsedTrackHeight(track, h); });
}

// Mirror of GetExpandedTrackHeight: keys and setters are swapped as pairs, so the first setter
// must write the first key.
std::int32_t TrackTypeViewArea::GetCollapsedTrackHeight(const TrackRef& track) {
    const PropertiesRef properties = PropertiesOf(track);
    return ReadHeight(
        properties, kPropTrackCollapsedHeight, kPropTrackExpandedHeight, DefaultCollapsedHeight(),
        [&](std::int32_t h) { SetCollapsedTrackHeight(track, h); }, [&](std::int32_t h) { SetExpandedTrackHeight(track, h); });
}

std::int32_t TrackTypeViewArea::IsTrackExpanded(const TrackRef& track) {
    const std::int32_t type = ZUN::GetApplicationType();
    // Under other application types the rows count as collapsed and nothing is stored.
    if (type != 4 && type != 5) return 0;
    const PropertiesRef properties = PropertiesOf(track);
    const bool audioView = mOwner && mOwner->IsAudioView();
    std::int32_t expanded = 0;
    // The audio view has its own key, so expanding a track there leaves its state in the other
    // view alone. Without a stored state only a track of index 0 starts expanded, and that choice
    // is stored.
    if (!GetIntProperty(properties, audioView ? kPropAudioViewTrackExpanded : kPropTrackExpanded, expanded)) {
        expanded = track->GetIndex() == 0 ? 1 : 0;
        SetTrackExpanded(track, expanded != 0);
    }
    return expanded;
}

// Asking can change the stored state: a missing mark is written as not shy, and a shy track whose
// end time is past zero has its mark cleared. A shy track that offers no IClipTrack stays hidden.
bool TrackTypeViewArea::IsTrackHidden(const TrackRef& track) {
    const PropertiesRef properties = PropertiesOf(track);
    std::int32_t shy = 0;
    if (!GetIntProperty(properties, QV::kPropTrackShy, shy)) {
        SetTrackShy(track, false);
        return false;
    }
    if (shy == 0) return false;
    // Only an empty shy track is hidden; one with content loses its mark.
    InterfaceRef<TK::IClipTrack> items(track);
    if (items && items->GetEndTime() > qormediatypes::kTime_Zero) {
        SetTrackShy(track, false);
        return false;
    }
    return true;
}

// The row walk and ScrollTrackIntoView both take their heights from here, which keeps their
// positions in agreement.
std::int32_t TrackTypeViewArea::GetTrackRowHeight(const TrackRef& track) {
    return IsTrackExpanded(track) != 0 ? GetExpandedTrackHeight(track) : GetCollapsedTrackHeight(track);
}

void TrackTypeViewArea::SetTrackExpanded(const TrackRef& track, bool expanded) {
    // The key must be chosen exactly as in IsTrackExpanded, or the written state would not be the
    // one read back.
    const bool audioView = mOwner && mOwner->IsAudioView();
    WriteInt(mOwner, PropertiesOf(track), audioView ? kPropAudioViewTrackExpanded : kPropTrackExpanded, expanded ? 1 : 0);
}

void TrackTypeViewArea::SetTrackShy(const TrackRef& track, bool shy) {
    WriteInt(mOwner, PropertiesOf(track), QV::kPropTrackShy, shy ? 1 : 0);
}

std::int32_t TrackTypeViewArea::ReadVisibleBase() {
    if (!mSequence) return 0;
    PropertiesRef properties(mSequence);
    if (!properties) throw qorcore::classref::NullInterfaceException();
    // The two kinds of stack scroll independently on the same sequence, hence one key for each.
    const ImmutableString& key = IsVideoStack() ? kPropVideoVisibleBase : kPropAudioVisibleBase;
    std::int32_t base = 0;
    if (!GetIntProperty(properties, key, base)) {
        WriteInt(mOwner, properties, key, 0);
        return 0;
    }
    // A negative stored base is read as 0; the property itself stays as it is.
    return std::max(0, base);
}

void TrackTypeViewArea::SaveVisibleBase(std::int32_t base) {
    if (!mSequence) return;
    PropertiesRef properties(mSequence);
    if (!properties) throw qorcore::classref::NullInterfaceException();
    const ImmutableString& key = IsVideoStack() ? kPropVideoVisibleBase : kPropAudioVisibleBase;
    std::int32_t stored = 0;
    // An unchanged base is not written again, so callers may save after each layout step without
    // touching the sequence's properties.
    if (GetIntProperty(properties, key, stored) && stored == base) return;
    WriteInt(mOwner, properties, key, base);
}

void TrackTypeViewArea::SetTrackHeight(TrackView* row, std::int32_t oldHeight, std::int32_t newHeight) {
    if (!row) return;
    const TrackRef track = row->GetTrack();
    // Only the height of the state now showing is changed; the other one keeps its value.
    if (IsTrackExpanded(track) != 0) {
        SetExpandedTrackHeight(track, newHeight);
    } else {
        SetCollapsedTrackHeight(track, newHeight);
    }
    // A growing row pushes the rows above it up (those pushed out leave); a shrinking row lets
    // rows come in above, and the base comes down when the content no longer fills the view.
    Relayout();
    if (newHeight < oldHeight) {
        const std::int32_t maximum = GetScrollMaximum();
        // Example: with a maximum of 500, a view of 300 and a base of 250, the view would end at
        // 550, so the base drops to 200. The second Relayout is needed because the first placed
        // the rows by the old base.
        if (mVisibleBase > 0 && mVisibleBase + mHeight > maximum) {
            const std::int32_t base = std::max(0, maximum - mHeight);
            if (base != mVisibleBase) {
                mVisibleBase = base;
                SaveVisibleBase(base);
                Relayout();
            }
        }
        InvalidateEmptyStrip();
    }
    Invalidate();
    UpdateScrollBar();
}

// Either adds delta to each matching expanded height, clamped to the allowed range, or with exact
// set stores exactHeight unclamped. A null onlyType matches every track.
void TrackTypeViewArea::ApplyHeightChanges(const std::vector<Slot>& slots, const TK::MediaType* onlyType, std::int32_t delta,
                                           bool exact, std::int32_t exactHeight) {
    const std::int32_t minimum = MinimumExpandedHeight();
    const std::int32_t maximum = MaximumExpandedHeight();
    // At scale 1.0 a height of 555 with a delta of 10 stops at 560.
    auto newHeightOf = [&](std::int32_t e) { return exact ? exactHeight : std::clamp(e + delta, minimum, maximum); };
    std::int32_t oldSum = 0;
    std::int32_t newSum = 0;
    std::int32_t baseShift = 0;
    std::int32_t totalChange = 0;
    for (const Slot& slot : slots) {
        if (IsTrackHidden(slot.track)) continue;
        const bool matches = onlyType == nullptr || slot.mediaType == *onlyType;
        if (IsTrackExpanded(slot.track) != 0) {
            const std::int32_t e = GetExpandedTrackHeight(slot.track);
            const std::int32_t n = matches ? newHeightOf(e) : e;
            // Both sums advance before the unchanged rows are skipped, since they mark the upper
            // edge of the current row before and after the change.
            oldSum += e;
            newSum += n;
            if (n == e) continue;
            SetExpandedTrackHeight(slot.track, n);
            totalChange += n - e;
            // Content below the view grows or shrinks without moving what is shown.
            if (oldSum < mVisibleBase) {
                baseShift += n - e;
            } else if (newSum < mVisibleBase && (exact || delta < 0)) {
                // This row reached the base before but now ends below it. With base 100, an old
                // edge of 110 and a change of -20, the new edge is 90 and the base follows to 80.
                baseShift += n - e;
            }
        } else {
            const std::int32_t c = GetCollapsedTrackHeight(slot.track);
            oldSum += c;
            newSum += c;
            if (!matches) continue;
            // The collapsed row keeps its height; its expanded height follows for later.
            const std::int32_t e = GetExpandedTrackHeight(slot.track);
            const std::int32_t n = newHeightOf(e);
            if (n != e) SetExpandedTrackHeight(slot.track, n);
        }
    }
    // Collapsed rows do not add to totalChange, so a pass that altered only their stored expanded
    // heights ends here without a layout.
    if (totalChange == 0) return;
    mVisibleBase += baseShift;
    // The walk has not run yet, so the new total is predicted from the last one. At scale 1.0, a
    // total of 600, a change of -100 and a view of 300 give a limit of 600 - 100 + 34 - 1 - 300 =
    // 233. A negative limit is raised to 0 below.
    const std::int32_t limit = mTotalHeight + totalChange + DefaultCollapsedHeight() - 1 - mHeight;
    if (mVisibleBase > 0 && mVisibleBase > limit) mVisibleBase = limit;
    if (mVisibleBase < 0) mVisibleBase = 0;
    SaveVisibleBase(mVisibleBase);
    Relayout();
    InvalidateEmptyStrip();
    Invalidate();
    UpdateScrollBar();
}

void TrackTypeViewArea::ChangeExpandedTracksHeight(std::int32_t delta) { ChangeExpandedTracksHeight(delta, mMediaType); }

void TrackTypeViewArea::ChangeExpandedTracksHeight(std::int32_t delta, const TK::MediaType& mediaType) {
    if (!mSequence) return;
    // The list includes the mix tracks, which carry the audio media type and so follow an audio
    // change.
    ApplyHeightChanges(BuildSlotList(true), &mediaType, delta, false, 0);
}

void TrackTypeViewArea::SetTrackSize(std::int32_t height) {
    if (!mSequence) return;
    ApplyHeightChanges(BuildSlotList(true), nullptr, 0, true, height);
}

bool TrackTypeViewArea::ToggleShowAudioTracks() {
    // Read before the rebuild, which updates the scroll bar and may move it.
    const std::int32_t position = GetScrollPosition();
    // These are the conditions under which SetScrollPosition acts at once. Otherwise the call is
    // skipped, so a position already pending is not overwritten.
    const bool live = !mPendingScrollPosition && mScrollBar.IsCreated() && mSequence && mHeight >= 1;
    mShowAudioTracks = !mShowAudioTracks;
    RebuildTrackViews();
    // The scroll position stays where the content allows.
    if (live) SetScrollPosition(position);
    Invalidate();
    return true;
}

// Affects video tracks above index 0 only; BuildSlotList keeps the first one in either state.
bool TrackTypeViewArea::ToggleShowVideoTracks() {
    const std::int32_t position = GetScrollPosition();
    const bool live = !mPendingScrollPosition && mScrollBar.IsCreated() && mSequence && mHeight >= 1;
    mShowVideoTracks = !mShowVideoTracks;
    RebuildTrackViews();
    if (live) SetScrollPosition(position);
    Invalidate();
    return true;
}

}  // namespace Vantrel
