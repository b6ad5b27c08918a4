#include "QV/MarkerActions.h"
#include "QV/ExecuteAction.h"
#include "TK/AddMarkerAction.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/Markers.h"
#include "TK/ModelAccess.h"
#include "TK/RemoveMarkerAction.h"
#include "qorcore/utility/Localizer.h"

namespace QV::MarkerActions {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {


TK::MarkerList SequenceMarkers(const MarkersRef& markers) {
    return markers ? markers->GetMarkersOfKind(TK::MarkerKind::kSequence) : TK::MarkerList{};
}

InterfaceRef<TK::IExecutor> ExecutorOf(const MarkersRef& markers) { return InterfaceRef<TK::IExecutor>(markers); }

}  // namespace

bool IsBeatMarker(const MarkerRef& marker) { return marker && marker->GetKind() == TK::MarkerKind::kBeat; }

std::size_t GetNumberOfMarkers(const MarkersRef& markers) { return SequenceMarkers(markers).size(); }

TK::MarkerList GetMarkers(const MarkersRef& markers) { return SequenceMarkers(markers); }

MarkerRef GetMarker(const MarkersRef& markers, TickTime t) {
    for (const auto& m : SequenceMarkers(markers))
        if (m->GetTime() == t) return m;
    return {};
}

MarkerRef GetNextMarker(const MarkersRef& markers, TickTime t) {
    for (const auto& m : SequenceMarkers(markers))
        if (m->GetTime() > t) return m;
    return {};
}

MarkerRef GetPreviousMarker(const MarkersRef& markers, TickTime t) {
    MarkerRef found;
    for (const auto& m : SequenceMarkers(markers))
        if (m->GetTime() < t) found = m;
    return found;
}

TickTime GetTime(const MarkerRef& marker) { return marker ? marker->GetTime() : qormediatypes::kTime_Invalid; }

MarkerRef AddMarker(const MarkersRef& markers, TK::MarkerKind kind, TickTime t, const Utf16String& name) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    if (!list) return {};
    TK::MarkerInfo info;
    info.kind = kind;
    info.time = t;
    info.name = name;
    auto action = TK::AddMarkerAction::Create(list, info);
    if (!QV::ExecuteAction(ExecutorOf(markers), action, {},
                           qorcore::utility::Localize("$$$/Ambrel/QVAddMarkerActionName=Add Marker")))
        return {};
    auto* add = dynamic_cast<TK::AddMarkerAction*>(action.Get());
    return add ? MarkerRef(add->GetMarker()) : MarkerRef();
}

bool RemoveMarker(const MarkersRef& markers, const MarkerRef& marker) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    InterfaceRef<TK::Marker> object(TK::AsMarkerObject(marker));
    if (!list || !object) return false;
    return QV::ExecuteAction(ExecutorOf(markers), TK::RemoveMarkerAction::Create(list, object), {},
                             qorcore::utility::Localize("$$$/Ambrel/QVRemoveMarkerActionName=Remove Marker"));
}

bool RemoveAllSequenceMarkers(const MarkersRef& markers) {
    InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
    if (!list) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveAllMarkersActionName=Remove All Markers"));
    for (const auto& m : SequenceMarkers(markers))
        if (InterfaceRef<TK::Marker> object{TK::AsMarkerObject(m)}) compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    return QV::ExecuteAction(ExecutorOf(markers), InterfaceRef<TK::IAction>(compound));
}

namespace {

// Runs the compound on the journal of the first list; nothing when it holds no step.
bool ExecuteOnLists(const MarkersRef& first, const InterfaceRef<TK::ICompoundAction>& compound) {
    if (!first || compound->IsEmpty()) return false;
    return QV::ExecuteAction(ExecutorOf(first), InterfaceRef<TK::IAction>(compound));
}

}  // namespace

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

bool RemoveAllMarkers(const std::vector<MarkersRef>& lists) {
    if (lists.empty()) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveAllMarkersActionName=Remove All Markers"));
    for (const MarkersRef& markers : lists) {
        InterfaceRef<TK::Markers> list(TK::AsMarkersObject(markers));
        if (!list) continue;
        for (const auto& m : SequenceMarkers(markers))
            if (InterfaceRef<TK::Marker> object{TK::AsMarkerObject(m)}) compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    }
    return ExecuteOnLists(lists.front(), compound);
}

bool RemoveMarkers(const std::vector<MarkersRef>& lists, const TK::MarkerList& markers) {
    if (lists.empty() || lists.size() != markers.size()) return false;
    auto compound = TK::CompoundAction::Create(qorcore::utility::Localize("$$$/Ambrel/QVRemoveMarkerActionName=Remove Marker"));
    for (std::size_t i = 0; i < lists.size(); ++i) {
        InterfaceRef<TK::Markers> list(TK::AsMarkersObject(lists[i]));
        InterfaceRef<TK::Marker> object(TK::AsMarkerObject(markers[i]));
        if (!list || !object) return false;
        compound->AddAction(TK::RemoveMarkerAction::Create(list, object));
    }
    return ExecuteOnLists(lists.front(), compound);
}

MarkerRef GetMarkerByName(const MarkersRef& markers, const Utf16String& name) {
    for (const auto& m : SequenceMarkers(markers))
        if (m->GetName() == name) return m;
    return {};
}

}  // namespace QV::MarkerActions
