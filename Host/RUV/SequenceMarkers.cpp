#include "RUV/SequenceMarkers.h"
#include <set>
#include <string>
#include "QV/MarkerActions.h"

namespace RUV {

bool SequenceMarkers::AddUnnumberedMarker(const MarkersRef& markers, const MarkersRef&, qormediatypes::TickTime t) {
    return static_cast<bool>(QV::MarkerActions::AddMarker(markers, TK::MarkerKind::kSequence, t));
}

namespace {

void CollectNumbers(const SequenceMarkers::MarkersRef& markers, std::set<std::int32_t>& used) {
    for (const auto& m : QV::MarkerActions::GetMarkers(markers)) {
        const std::string name = qorcore::utility::Utf16ToUtf8(m->GetName());
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) continue;
        used.insert(std::stoi(name));
    }
}

std::int32_t LowestFree(const std::set<std::int32_t>& used) {
    std::int32_t n = 1;
    while (used.count(n)) ++n;
    return n;
}

}  // namespace

std::int32_t SequenceMarkers::NextFreeNumber(const MarkersRef& markers) {
    std::set<std::int32_t> used;
    CollectNumbers(markers, used);
    return LowestFree(used);
}

std::int32_t SequenceMarkers::NextFreeNumber(const std::vector<QV::MarkerActions::MarkerPlace>& places) {
    std::set<std::int32_t> used;
    for (const auto& place : places) CollectNumbers(place.markers, used);
    return LowestFree(used);
}

bool SequenceMarkers::AddUnnumberedMarker(const std::vector<QV::MarkerActions::MarkerPlace>& places) {
    return QV::MarkerActions::AddMarkers(places, TK::MarkerKind::kSequence);
}

bool SequenceMarkers::AddNextAvailableNumberedMarker(const std::vector<QV::MarkerActions::MarkerPlace>& places) {
    return QV::MarkerActions::AddMarkers(places, TK::MarkerKind::kSequence,
                                         qorcore::utility::Utf8ToUtf16(std::to_string(NextFreeNumber(places))));
}

bool SequenceMarkers::AddNextAvailableNumberedMarker(const MarkersRef& markers, const MarkersRef&, qormediatypes::TickTime t) {
    const std::int32_t number = NextFreeNumber(markers);
    return static_cast<bool>(QV::MarkerActions::AddMarker(markers, TK::MarkerKind::kSequence, t,
                                                          qorcore::utility::Utf8ToUtf16(std::to_string(number))));
}

namespace {
SequenceMarkers::Editor& TheEditor() {
    static SequenceMarkers::Editor editor;
    return editor;
}
}  // namespace

bool SequenceMarkers::AddDVDMarker(const MarkersRef& discMarkers, qormediatypes::TickTime t, bool, std::int32_t, bool) {
    if (!discMarkers || QV::DVDMarkerActions::GetMarker(discMarkers, t)) return false;
    return static_cast<bool>(QV::MarkerActions::AddMarker(discMarkers, TK::MarkerKind::kDiscScene, t));
}

void SequenceMarkers::SetEditor(Editor editor) { TheEditor() = std::move(editor); }

bool SequenceMarkers::EditSequenceMarker(const MarkersRef& markers, qormediatypes::TickTime t,
                                         const qorcore::classref::InterfaceRef<TK::ISequence>&) {
    return TheEditor() ? TheEditor()(markers, t, false) : false;
}

bool SequenceMarkers::EditSequenceDVDMarker(const MarkersRef& discMarkers, qormediatypes::TickTime t,
                                            const qorcore::classref::InterfaceRef<TK::ISequence>&, bool, bool) {
    return TheEditor() ? TheEditor()(discMarkers, t, true) : false;
}

}  // namespace RUV
