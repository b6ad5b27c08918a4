// The clip marker commands of the track area: markers that a clip keeps in its media time, set
// at the playhead on the selected clip and its linked clips, visited and cleared.
#include <algorithm>
#include "QV/MarkerActions.h"
#include "RL/ITimeTransform.h"
#include "RUV/Player.h"
#include "RUV/SequenceMarkers.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemGroup.h"
#include "TimelineView.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using ZAF::FourCC;
using TickTime = qormediatypes::TickTime;

namespace {

// Gives null for an item that is no clip item or has no child clip, and leaves the test to the
// caller.
InterfaceRef<TK::IClip> ClipOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) return {};
    const auto child = clipItem->GetChildClip();
    return child ? child->GetClip() : InterfaceRef<TK::IClip>();
}

// Both ends count as inside: with in point 100 and out point 200, the times 100 and 200 pass. A
// null clip or an invalid time gives false, so callers may hand over unchecked results.
bool InUsedRange(const InterfaceRef<TK::IClip>& clip, TickTime t) {
    return clip && t != kTime_Invalid && t >= clip->GetInPoint() && t <= clip->GetOutPoint();
}

}  // namespace

// An item that is no clip item gives a null list, which callers have to test. A clip item without
// a marker owner is taken as a broken state and throws.
TrackViewAreaCommander::MarkersRef TrackViewAreaCommander::ClipMarkerList(const ItemRef& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) return {};
    const InterfaceRef<TK::IMarkerOwner> owner(ClipOf(item));
    if (!owner) throw qorcore::classref::NullInterfaceException();
    return owner->GetMarkers();
}

// The common source of targets for the clip marker commands. Unless exactly one clip is selected
// the list is empty, so the callers' loops simply do not run. On success first holds the selected
// clip.
TK::TrackItemList TrackViewAreaCommander::ClipMarkerItems(ItemRef& first) const {
    SelectionRef group;
    if (!mArea->GetSequence() || !IsSingleClipSelection(first, group)) return {};
    // A clip selected alone still takes its linked clips along.
    if (!group) {
        const InterfaceRef<TK::IClipTrackItem> clipItem(first);
        if (clipItem && clipItem->HasLinks()) group = mArea->GetSequence()->GetLinkedItems(first, true);
    }
    const InterfaceRef<TK::ITrackItemGroup> items(group);
    // Without a selection group or linked items the clip stands alone in the list.
    return items ? items->GetItems() : TK::TrackItemList{first};
}

// Snaps the playhead to a frame of the rate the area works in, audio or video. Setting, finding
// and clearing all start from this one time, so they agree on where the playhead is. With no
// sequence or an invalid rate the raw time is returned.
TickTime TrackViewAreaCommander::ClipMarkerPlayhead() const {
    const auto sequence = mArea->GetSequence();
    const TickTime playhead = GetPlayheadTime();
    if (!sequence) return playhead;
    const qormediatypes::FrameRate rate =
        mArea->GetAudioFrameAlignment() != 0 ? sequence->GetAudioFrameRate() : sequence->GetVideoFrameRate();
    return rate.IsValid() ? rate.AlignToFrame(playhead) : playhead;
}

// The result may lie outside the clip's used range, because the playhead need not be over the
// clip. Callers that write or remove markers check it with InUsedRange.
TickTime TrackViewAreaCommander::GetClipTimeAtPlayhead(const ItemRef& item) const {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    const InterfaceRef<RL::ITimeTransform> transform(item);
    if (!clipItem || !transform) return kTime_Invalid;
    // Through speed and reverse, so that the marker lands under the playhead.
    return transform->ForwardMap(ClipMarkerPlayhead() - item->GetStart(), false);
}

// The way back from GetClipTimeAtPlayhead: media time through the reverse map, plus the clip's
// start. A null marker gives kTime_Invalid, so callers can pass on a failed lookup without testing
// it.
TickTime TrackViewAreaCommander::ClipMarkerToSequenceTime(const ItemRef& item, const MarkerRef& marker) {
    const InterfaceRef<RL::ITimeTransform> transform(item);
    if (!marker || !transform || !InterfaceRef<TK::IClipTrackItem>(item)) return kTime_Invalid;
    return item->GetStart() + transform->ReverseMap(QV::MarkerActions::GetTime(marker), false);
}

// Searches one clip in its media time, where direction 0 means later in the sequence and any other
// value earlier. The marker is written only when true is returned.
bool TrackViewAreaCommander::FindAdjacentClipMarker(const ItemRef& item, TickTime clipTime, std::int32_t direction,
                                                    MarkerRef& marker) {
    const auto clip = ClipOf(item);
    if (!clip) return false;
    const MarkersRef markers = ClipMarkerList(item);
    // A reversed clip plays its media backwards: later in the sequence is earlier in the media.
    const bool forward = (direction == 0) != clip->IsReversed();
    TickTime from = clipTime;
    for (;;) {
        MarkerRef candidate = forward ? QV::MarkerActions::GetNextMarker(markers, from) : QV::MarkerActions::GetPreviousMarker(markers, from);
        if (!candidate) return false;
        from = QV::MarkerActions::GetTime(candidate);
        // A marker outside the used part does not end the search, because the visible part may
        // still lie ahead. With the range 100 to 200 and a start at 50, a marker at 70 is passed
        // over and one at 150 is found.
        if (InUsedRange(clip, from)) {
            marker = candidate;
            return true;
        }
    }
}

// Each clip gives its own nearest marker, and the one nearest to the playhead wins. The comparison
// is made in sequence time, since media times of different clips cannot be compared.
TickTime TrackViewAreaCommander::FindClipMarkerTime(std::int32_t direction) const {
    ItemRef first;
    TickTime result = kTime_Invalid;
    for (const auto& item : ClipMarkerItems(first)) {
        const TickTime clipTime = GetClipTimeAtPlayhead(item);
        MarkerRef marker;
        if (clipTime == kTime_Invalid || !FindAdjacentClipMarker(item, clipTime, direction, marker)) continue;
        const TickTime t = ClipMarkerToSequenceTime(item, marker);
        if (t == kTime_Invalid) continue;
        // For direction 0 the earliest candidate wins, so 40 beats 55; otherwise the latest, so 25
        // beats 10. The invalid time stands for no result yet and must be tested first.
        if (result == kTime_Invalid || (direction == 0 ? t < result : t > result)) result = t;
    }
    return result;
}

// True as soon as one clip of the link group has a marker, even if the selected clip has none.
bool TrackViewAreaCommander::SelectedClipHasMarkers() const {
    ItemRef first;
    for (const auto& item : ClipMarkerItems(first))
        if (const MarkersRef markers = ClipMarkerList(item); markers && QV::MarkerActions::GetNumberOfMarkers(markers) > 0) return true;
    return false;
}

// A marker at the playhead on any one of the linked clips is enough. CanSetClipMarker relies on
// this to refuse a second marker at the same place.
bool TrackViewAreaCommander::SelectedClipHasMarkerAtPlayhead() const {
    ItemRef first;
    for (const auto& item : ClipMarkerItems(first)) {
        const TickTime t = GetClipTimeAtPlayhead(item);
        if (t == kTime_Invalid) continue;
        if (QV::MarkerActions::GetMarker(ClipMarkerList(item), t)) return true;
    }
    return false;
}

// Pairs each clip's marker list with that clip's own media time, since linked clips may differ in
// in point or speed. Clips whose used range does not hold the playhead are left out.
std::vector<QV::MarkerActions::MarkerPlace> TrackViewAreaCommander::ClipMarkerPlaces() const {
    std::vector<QV::MarkerActions::MarkerPlace> places;
    ItemRef first;
    for (const auto& item : ClipMarkerItems(first)) {
        const TickTime t = GetClipTimeAtPlayhead(item);
        if (InUsedRange(ClipOf(item), t)) places.push_back({ClipMarkerList(item), t});
    }
    return places;
}

bool TrackViewAreaCommander::CanSetClipMarker() const { return !ClipMarkerPlaces().empty() && !SelectedClipHasMarkerAtPlayhead(); }

void TrackViewAreaCommander::SetClipMarker(std::int32_t kind) {
    // The status's test, so that a disabled command does nothing from a key either.
    if (!CanSetClipMarker()) return;
    const auto places = ClipMarkerPlaces();
    // Kind 2 sets an unnumbered marker and 1 a numbered one; any other value takes the next free
    // number. All places go into one call, so the linked clips are marked together.
    if (kind == 2) RUV::SequenceMarkers::AddUnnumberedMarker(places);
    else if (kind == 1) RUV::SequenceMarkers::AddNumberedMarker(places);
    else RUV::SequenceMarkers::AddNextAvailableNumberedMarker(places);
}

// The lists are gathered first and emptied with a single call, which is not made when there are
// none.
void TrackViewAreaCommander::ClearAllClipMarkers() {
    ItemRef first;
    std::vector<MarkersRef> lists;
    for (const auto& item : ClipMarkerItems(first))
        if (const MarkersRef markers = ClipMarkerList(item)) lists.push_back(markers);
    if (!lists.empty()) QV::MarkerActions::RemoveAllMarkers(lists);
}

void TrackViewAreaCommander::ClearClipMarkerAtPlayhead() {
    ItemRef first;
    // The two lists run in parallel: markers[i] is to be removed from lists[i]. They must grow
    // together, as RemoveMarkers gets both.
    std::vector<MarkersRef> lists;
    TK::MarkerList markers;
    for (const auto& item : ClipMarkerItems(first)) {
        const TickTime t = GetClipTimeAtPlayhead(item);
        if (!InUsedRange(ClipOf(item), t)) continue;
        const MarkersRef list = ClipMarkerList(item);
        if (const MarkerRef marker = QV::MarkerActions::GetMarker(list, t)) {
            lists.push_back(list);
            markers.push_back(marker);
        }
    }
    if (!lists.empty()) QV::MarkerActions::RemoveMarkers(lists, markers);
}

// Uses the selected clip's own list and leaves its linked clips out of the choice.
void TrackViewAreaCommander::GoToNumberedClipMarker() {
    ItemRef item;
    SelectionRef group;
    if (!mArea->GetSequence() || !IsSingleClipSelection(item, group)) return;
    const MarkersRef markers = ClipMarkerList(item);
    TickTime chosen = kTime_Invalid;
    if (!markers || !RUV::SequenceMarkers::GotoNumberedMarkersList(markers, chosen, qormediatypes::kTime_Zero)) return;
    // The choice comes back as a time, which is turned into its marker again and then into
    // sequence time. If no marker is found, the conversion gives kTime_Invalid and the playhead
    // stays.
    const MarkerRef marker = chosen != kTime_Invalid ? QV::MarkerActions::GetMarker(markers, chosen) : MarkerRef();
    const TickTime t = ClipMarkerToSequenceTime(item, marker);
    if (t != kTime_Invalid && mArea->GetTimelineView()) mArea->GetTimelineView()->SetPlayerPosition(t);
}

// The choice is made from the selected clip's list, but the removal reaches the linked clips too.
// All matches are collected before the one call that removes them.
void TrackViewAreaCommander::ClearNumberedClipMarker() {
    ItemRef item;
    SelectionRef group;
    if (!mArea->GetSequence() || !IsSingleClipSelection(item, group)) return;
    const MarkersRef markers = ClipMarkerList(item);
    TickTime chosen = kTime_Invalid;
    if (!markers || !RUV::SequenceMarkers::ClearNumberedMarkersList(markers, chosen, qormediatypes::kTime_Zero)) return;
    const MarkerRef marker = chosen != kTime_Invalid ? QV::MarkerActions::GetMarker(markers, chosen) : MarkerRef();
    if (!marker) return;
    std::vector<MarkersRef> lists;
    TK::MarkerList removed;
    // The linked clips lose their marker of the same name, wherever it lies.
    const TK::TrackItemList items = ClipMarkerItems(item);
    for (const auto& other : items) {
        const MarkersRef list = ClipMarkerList(other);
        // In the list the choice came from, the chosen marker itself is taken, because a search by
        // name could hit another marker of the same name. The other lists can be searched by name
        // alone.
        const MarkerRef match = qorcore::classref::IsSameObject(list, markers) ? marker : QV::MarkerActions::GetMarkerByName(list, marker->GetName());
        // A linked clip without a marker of that name is skipped and does not stop the removal on
        // the others.
        if (!list || !match) continue;
        lists.push_back(list);
        removed.push_back(match);
    }
    if (!lists.empty()) QV::MarkerActions::RemoveMarkers(lists, removed);
}

// The result says whether the id is a clip marker command; enabled is written only in that case.
// The tests call the same finders as the commands, so both follow the same targets.
bool TrackViewAreaCommander::FindClipMarkerStatus(ZAF::CommandID id, bool& enabled) const {
    switch (id) {
        case FourCC("SCMU"): case FourCC("SCMN"): case FourCC("SCMX"): enabled = CanSetClipMarker(); return true;
        case FourCC("GCMX"): enabled = FindClipMarkerTime(0) != kTime_Invalid; return true;
        case FourCC("GCMP"): enabled = FindClipMarkerTime(1) != kTime_Invalid; return true;
        // These need some marker on the selected or linked clips, wherever the playhead stands.
        case FourCC("GCMN"): case FourCC("CCMA"): case FourCC("CCMN"): enabled = SelectedClipHasMarkers(); return true;
        case FourCC("CCMC"): enabled = SelectedClipHasMarkerAtPlayhead(); return true;
        default: return false;
    }
}

// Handles the same ids as FindClipMarkerStatus, and a command added to one belongs in the other
// too. True means that the id was recognized, even if there was nothing to do.
bool TrackViewAreaCommander::ObeyClipMarkerCommand(ZAF::CommandID id) {
    switch (id) {
        case FourCC("SCMU"): SetClipMarker(2); return true;
        case FourCC("SCMN"): SetClipMarker(1); return true;
        case FourCC("GCMN"): GoToNumberedClipMarker(); return true;
        case FourCC("CCMN"): ClearNumberedClipMarker(); return true;
        case FourCC("SCMX"): SetClipMarker(0); return true;
        // Both directions share one path: 0 looks later and 1 earlier. Without a marker that way
        // the playhead stays where it is, and the command still counts as handled.
        case FourCC("GCMX"): case FourCC("GCMP"): {
            const TickTime t = FindClipMarkerTime(id == FourCC("GCMX") ? 0 : 1);
            if (t != kTime_Invalid && mArea->GetTimelineView()) mArea->GetTimelineView()->SetPlayerPosition(t);
            return true;
        }
        case FourCC("CCMA"): ClearAllClipMarkers(); return true;
        case FourCC("CCMC"): ClearClipMarkerAtPlayhead(); return true;
        default: return false;
    }
}

}  // namespace Vantrel
