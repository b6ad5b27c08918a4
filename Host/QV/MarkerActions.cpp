/*
 * Finds, adds, moves, edits and removes markers on marker lists, with one set of functions for
 * sequence and beat markers and another for disc markers. Queries filter the list by kind and then
 * scan it by time. Changes first get the model objects behind the interfaces, build an action or a
 * compound of them, and run it through the executor of the list. Compounds are filled completely
 * before they run, so several changes become one undo step. The one change made outside the
 * journal is the moving of a marker during a drag, in SetMarkerTime.
 */
#include "QV/MarkerActions.h"
#include <algorithm>
#include "QV/ExecuteAction.h"
#include "TK/AddMarkerAction.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/Markers.h"
#include "TK/ModelAccess.h"
#include "TK/RemoveMarkerAction.h"
#include "TK/SetMarkerAction.h"
#include "qorcore/utility/Localizer.h"

namespace QV::MarkerActions {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The marker list is itself asked for its executor interface, so a change needs no separate
// sequence or project argument.
InterfaceRef<TK::IExecutor> ExecutorOf(const MarkersRef& markers) { return InterfaceRef<TK::IExecutor>(markers); }

// A null list counts as an empty one, so the queries built on this need no null check of their
// own.
TK::MarkerList OfKind(const MarkersRef& markers, TK::MarkerKind kind) {
    return markers ? markers->GetMarkersOfKind(kind) : TK::MarkerList{};
}

// The time must match to the tick, and the first match in list order wins.
MarkerRef AtTime(const MarkersRef& markers, TK::MarkerKind kind, TickTime t) {
    for (const auto& m : OfKind(markers, kind))
        if (m->GetTime() == t) return m;
    return {};
}

// The first marker past t is the nearest one only because the list is expected in time order. With
// markers at 100 and 200, t = 100 gives the one at 200 and t = 200 gives an empty reference.
MarkerRef After(const MarkersRef& markers, TK::MarkerKind kind, TickTime t) {
    for (const auto& m : OfKind(markers, kind))
        if (m->GetTime() > t) return m;
    return {};
}

// Overwriting found on each match leaves the last marker before t, which is the nearest one in a
// time-ordered list. With markers at 100 and 200, t = 200 gives the one at 100.
MarkerRef Before(const MarkersRef& markers, TK::MarkerKind kind, TickTime t) {
    MarkerRef found;
    for (const auto& m : OfKind(markers, kind))
        if (m->GetTime() < t) found = m;
    return found;
}

// Empty when the list has no model object behind it or the action did not run. The new marker is
// taken from the action itself after it has run, so no search by time is needed, which could find
// another marker at the same time.
MarkerRef Add(const MarkersRef& markers, const TK::MarkerInfo& info, const qorcore::utility::ImmutableString& id,
              const char* name) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    if (!list) return {};
    auto action = TK::AddMarkerAction::Create(list, info);
    if (!QV::ExecuteAction(ExecutorOf(markers), action, id, qorcore::utility::Localize(name))) return {};
    auto* add = dynamic_cast<TK::AddMarkerAction*>(action.Get());
    return add ? MarkerRef(add->GetMarker()) : MarkerRef();
}

bool RemoveAllOfKind(const MarkersRef& markers, TK::MarkerKind kind, const qorcore::utility::ImmutableString& id,
                     const char* name) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    if (!list) return false;
    // The compound carries the name of the step, so the run below passes only the id. Gathering
    // all removals before running them also keeps the list unchanged during the loop.
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize(name));
    for (const auto& m : OfKind(markers, kind))
        if (InterfaceRef<TK::Marker> object{TK::AsMarkerObject(m)}) compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    return QV::ExecuteAction(ExecutorOf(markers), InterfaceRef<TK::IAction>(compound), id);
}

constexpr TK::MarkerKind kSequenceKind = TK::MarkerKind::kSequence;
constexpr TK::MarkerKind kBeatKind = TK::MarkerKind::kBeat;

}  // namespace

bool IsBeatMarker(const MarkerRef& marker) { return marker && marker->GetKind() == kBeatKind; }

std::size_t GetNumberOfMarkers(const MarkersRef& markers) { return OfKind(markers, kSequenceKind).size(); }
TK::MarkerList GetMarkers(const MarkersRef& markers) { return OfKind(markers, kSequenceKind); }
MarkerRef GetMarker(const MarkersRef& markers, TickTime t) { return AtTime(markers, kSequenceKind, t); }
MarkerRef GetNextMarker(const MarkersRef& markers, TickTime t) { return After(markers, kSequenceKind, t); }
MarkerRef GetPreviousMarker(const MarkersRef& markers, TickTime t) { return Before(markers, kSequenceKind, t); }

std::size_t GetNumberOfBeatMarkers(const MarkersRef& markers) { return OfKind(markers, kBeatKind).size(); }
TK::MarkerList GetBeatMarkers(const MarkersRef& markers) { return OfKind(markers, kBeatKind); }
MarkerRef GetBeatMarker(const MarkersRef& markers, TickTime t) { return AtTime(markers, kBeatKind, t); }
MarkerRef GetNextBeatMarker(const MarkersRef& markers, TickTime t) { return After(markers, kBeatKind, t); }
MarkerRef GetPreviousBeatMarker(const MarkersRef& markers, TickTime t) { return Before(markers, kBeatKind, t); }

// A null marker gives kTime_Invalid, so callers must test for that before doing arithmetic with
// the result.
TickTime GetTime(const MarkerRef& marker) { return marker ? marker->GetTime() : qormediatypes::kTime_Invalid; }

// Each kind added here is recorded under the same id, so the id does not tell the kinds apart. The
// duration keeps the default of MarkerInfo.
MarkerRef AddMarker(const MarkersRef& markers, TK::MarkerKind kind, TickTime t, const Utf16String& name) {
    TK::MarkerInfo info;
    info.kind = kind;
    info.time = t;
    info.name = name;
    return Add(markers, info, kAction_AddMarker, "$$$/Ambrel/QVAddMarkerActionName=Add Marker");
}

// Unlike AddMarker, this sets a duration and leaves the name at its default.
MarkerRef AddBeatMarker(const MarkersRef& markers, TickTime t, TickTime duration) {
    TK::MarkerInfo info;
    info.kind = kBeatKind;
    info.time = t;
    info.duration = duration;
    return Add(markers, info, kAction_AddBeatMarker, "$$$/Ambrel/QVAddBeatMarkerActionName=Add Beat Marker");
}

// The step has a name to show but an empty id.
bool RemoveMarker(const MarkersRef& markers, const MarkerRef& marker) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    InterfaceRef<TK::Marker> object(TK::AsMarkerObject(marker));
    if (!list || !object) return false;
    return QV::ExecuteAction(ExecutorOf(markers), TK::RemoveMarkerAction::Create(list, object), {},
                             qorcore::utility::Localize("$$$/Ambrel/QVRemoveMarkerActionName=Remove Marker"));
}

bool RemoveAllSequenceMarkers(const MarkersRef& markers) {
    return RemoveAllOfKind(markers, kSequenceKind, {}, "$$$/Ambrel/QVRemoveAllMarkersActionName=Remove All Markers");
}

bool RemoveAllBeatMarkers(const MarkersRef& markers) {
    return RemoveAllOfKind(markers, kBeatKind, kAction_RemoveAllBeatMarkers,
                           "$$$/Ambrel/QVRemoveBeatMarkerActionName=Remove All Beat Markers");
}

// During a drag this is called repeatedly with final false and then once with final true. Only the
// last call records a step, so a long drag does not fill the undo journal.
bool SetMarkerTime(const MarkersRef& markers, const MarkerRef& marker, TickTime t, TickTime dragStart, bool final) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    InterfaceRef<TK::Marker> object(TK::AsMarkerObject(marker));
    if (!list || !object || t == qormediatypes::kTime_Invalid || t < TickTime(0)) return false;
    // The lookup by id refuses a marker that belongs to another list or has already been removed,
    // even though the caller still holds a reference to it.
    if (!list->FindMarker(object->GetID())) return false;
    // Starting from the marker's current info keeps its name, comment, kind and duration; only the
    // time changes.
    auto moved = [&](TickTime at) {
        TK::MarkerInfo info = object->GetInfo();
        info.time = at;
        return TK::SetMarkerAction::Create(list, object, info);
    };
    // A preview at the time the marker already has counts as success without running an action.
    if (!final) return object->GetTime() == t || QV::ExecuteActionWithoutUndo(ExecutorOf(markers), moved(t));
    // The step runs from the drag's start, so its undo puts the marker back there.
    if (dragStart != qormediatypes::kTime_Invalid && dragStart >= TickTime(0) && object->GetTime() != dragStart)
        QV::ExecuteActionWithoutUndo(ExecutorOf(markers), moved(dragStart));
    // With dragStart 100, a preview at 250 and t = 300, the marker has gone back to 100 above and
    // the step below records 100 to 300. If t is 100 as well, the marker is already in place and
    // false means that no step was recorded. The test must therefore come after the reset, not
    // before it.
    if (object->GetTime() == t) return false;
    return QV::ExecuteAction(ExecutorOf(markers), moved(t), kAction_MoveMarker,
                             qorcore::utility::Localize("$$$/Ambrel/QVMoveMarkerActionName=Move Marker"));
}

namespace {

// Runs the compound on the journal of the first list; nothing when it holds no step.
bool ExecuteOnLists(const MarkersRef& first, const InterfaceRef<TK::ICompoundAction>& compound) {
    // The emptiness test keeps a step that does nothing out of the journal, and callers get false
    // for it. No id or name is passed, since the compound was created with its name.
    if (!first || compound->IsEmpty()) return false;
    return QV::ExecuteAction(ExecutorOf(first), InterfaceRef<TK::IAction>(compound));
}

}  // namespace

// Nothing runs until every place has been checked. If the third of three lists has no model
// object, the first two stay unchanged as well.
bool AddMarkers(const std::vector<MarkerPlace>& places, TK::MarkerKind kind, const Utf16String& name) {
    if (places.empty()) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVAddMarkerActionName=Add Marker"));
    for (const MarkerPlace& place : places) {
        InterfaceRef<TK::Markers> list(TK::AsMarkersObject(place.markers));
        if (!list) return false;
        TK::MarkerInfo info;
        info.kind = kind;
        info.time = place.time;
        info.name = name;
        compound->AddAction(TK::AddMarkerAction::Create(list, info));
    }
    return ExecuteOnLists(places.front().markers, compound);
}

// A list without a model object is skipped here, where AddMarkers would refuse the whole call. The
// first list must not be null, since it supplies the executor for all of them.
bool RemoveAllMarkers(const std::vector<MarkersRef>& lists) {
    if (lists.empty()) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveAllMarkersActionName=Remove All Markers"));
    for (const MarkersRef& markers : lists) {
        InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
        if (!list) continue;
        for (const auto& m : OfKind(markers, kSequenceKind))
            if (InterfaceRef<TK::Marker> object{TK::AsMarkerObject(m)}) compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    }
    return ExecuteOnLists(lists.front(), compound);
}

bool RemoveMarkers(const std::vector<MarkersRef>& lists, const TK::MarkerList& markers) {
    // The two vectors are read in parallel by index, so a difference in length is refused before
    // any pair is looked at.
    if (lists.empty() || lists.size() != markers.size()) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveMarkerActionName=Remove Marker"));
    for (std::size_t i = 0; i < lists.size(); ++i) {
        InterfaceRef<TK::Markers> list(TK::AsMarkersObject(lists[i]));
        InterfaceRef<TK::Marker> object(TK::AsMarkerObject(markers[i]));
        // One bad pair refuses the whole call; the removals gathered so far are dropped without
        // having run.
        if (!list || !object) return false;
        compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    }
    return ExecuteOnLists(lists.front(), compound);
}

// Only sequence markers are searched, so a beat or disc marker with the same name is not found.
// When names repeat, the first in list order is returned.
MarkerRef GetMarkerByName(const MarkersRef& markers, const Utf16String& name) {
    for (const auto& m : OfKind(markers, kSequenceKind))
        if (m->GetName() == name) return m;
    return {};
}

bool SetMarkerText(const MarkersRef& markers, const MarkerRef& marker, const Utf16String& name, const Utf16String& comment) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    InterfaceRef<TK::Marker> object(TK::AsMarkerObject(marker));
    if (!list || !object) return false;
    // The info is a full copy, so the time, kind and duration go back unchanged with the new
    // texts.
    TK::MarkerInfo info = object->GetInfo();
    if (info.name == name && info.comment == comment) return false;
    info.name = name;
    info.comment = comment;
    return QV::ExecuteAction(ExecutorOf(markers), TK::SetMarkerAction::Create(list, object, info), {},
                             qorcore::utility::Localize("$$$/Ambrel/QVEditMarkerActionName=Edit Marker"));
}

// Unusable times are skipped rather than refusing the call. With a beat marker already at 200, the
// times 100, 100, -5 and 200 add one marker, at 100.
bool AddBeatMarkers(const MarkersRef& markers, const std::vector<TickTime>& times, TickTime duration, const Utf16String& stepName) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    if (!list) return false;
    auto compound = TK::CompoundAction::Create(stepName);
    // The compound has not run yet, so GetBeatMarker cannot see the markers queued in this loop.
    // This list is what catches a time given twice.
    std::vector<TickTime> added;
    for (const TickTime t : times) {
        if (t == qormediatypes::kTime_Invalid || t < TickTime(0) || GetBeatMarker(markers, t) ||
            std::find(added.begin(), added.end(), t) != added.end())
            continue;
        TK::MarkerInfo info;
        info.kind = kBeatKind;
        info.time = t;
        info.duration = duration;
        compound->AddAction(TK::AddMarkerAction::Create(list, info));
        added.push_back(t);
    }
    return ExecuteOnLists(markers, compound);
}

}  // namespace QV::MarkerActions

namespace QV::DVDMarkerActions {

using qorcore::classref::InterfaceRef;

using qormediatypes::TickTime;

// Disc markers come in several kinds, so the whole list is scanned with a kind test instead of
// being asked for a single kind.
MarkerRef GetMarker(const MarkersRef& markers, TickTime t) {
    if (!markers) return {};
    for (const auto& m : markers->GetMarkers())
        if (TK::IsDiscMarkerKind(m->GetKind()) && m->GetTime() == t) return m;
    return {};
}

// Forwarding works because the shared function finds the marker by id and does not look at its
// kind. The drag and undo rules are the same as there.
bool SetMarkerTime(const MarkersRef& markers, const MarkerRef& marker, TickTime t, TickTime dragStart, bool final) {
    return MarkerActions::SetMarkerTime(markers, marker, t, dragStart, final);
}

// The flag is ignored: both values give the same removal, recorded as one step.
bool RemoveMarker(const MarkersRef& markers, const MarkerRef& marker, bool) { return MarkerActions::RemoveMarker(markers, marker); }

namespace {
// Keeps the order of the full list, which the next and previous searches below depend on. A null
// list gives an empty result.
TK::MarkerList DiscMarkers(const MarkersRef& markers) {
    TK::MarkerList out;
    if (markers)
        for (const auto& m : markers->GetMarkers())
            if (TK::IsDiscMarkerKind(m->GetKind())) out.push_back(m);
    return out;
}
}  // namespace

std::size_t GetNumberOfMarkers(const MarkersRef& markers) { return DiscMarkers(markers).size(); }
TK::MarkerList GetMarkers(const MarkersRef& markers) { return DiscMarkers(markers); }
// Stops at the first disc marker strictly after t, so calling it again with the time of the result
// steps forward through the list.
MarkerRef GetNextMarker(const MarkersRef& markers, TickTime t) {
    for (const auto& m : DiscMarkers(markers))
        if (m->GetTime() > t) return m;
    return {};
}
// Keeps the last disc marker strictly before t; a marker exactly at t is not returned.
MarkerRef GetPreviousMarker(const MarkersRef& markers, TickTime t) {
    MarkerRef found;
    for (const auto& m : DiscMarkers(markers))
        if (m->GetTime() < t) found = m;
    return found;
}
TickTime GetTime(const MarkerRef& marker) { return MarkerActions::GetTime(marker); }

// Removes disc markers only, despite the shared name; sequence and beat markers in the same list
// stay.
bool RemoveAllSequenceMarkers(const MarkersRef& markers) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    if (!list) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveAllDVDMarkersActionName=Remove All Disc Markers"));
    for (const auto& m : DiscMarkers(markers))
        if (InterfaceRef<TK::Marker> object{TK::AsMarkerObject(m)}) compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    // Without a disc marker there is nothing to undo, so the call answers false and leaves the
    // journal alone.
    if (compound->IsEmpty()) return false;
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(markers), InterfaceRef<TK::IAction>(compound));
}

}  // namespace QV::DVDMarkerActions
