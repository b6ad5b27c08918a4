#include "RUV/SequenceMarkers.h"
#include <set>
#include <string>
#include <algorithm>
#include <map>
#include "QV/ExecuteAction.h"
#include "QV/MarkerActions.h"
#include "TK/AddMarkerAction.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ModelAccess.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

bool SequenceMarkers::AddUnnumberedMarker(const MarkersRef& markers, const MarkersRef&, qormediatypes::TickTime t) {
    return static_cast<bool>(QV::MarkerActions::AddMarker(markers, TK::MarkerKind::kSequence, t));
}

namespace {

// Adds to the set rather than replacing it, so the numbers of several lists can be gathered by
// repeated calls.
void CollectNumbers(const SequenceMarkers::MarkersRef& markers, std::set<std::int32_t>& used) {
    for (const auto& m : QV::MarkerActions::GetMarkers(markers)) {
        const std::string name = qorcore::utility::Utf16ToUtf8(m->GetName());
        // Only names made wholly of digits count. The cap of nine digits keeps std::stoi within 32
        // bits, as 999999999 is below 2147483647. Leading zeros are dropped, so "007" takes number
        // 7.
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) continue;
        used.insert(std::stoi(name));
    }
}

// Searches upward from 1, so gaps are filled first: {1, 2, 4} gives 3 and an empty set gives 1. A
// 0 in the set has no effect.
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

// The lists are pooled, so the number is free in each of them: with 1 used in one list and 2 in
// another it gives 3.
std::int32_t SequenceMarkers::NextFreeNumber(const std::vector<QV::MarkerActions::MarkerPlace>& places) {
    std::set<std::int32_t> used;
    for (const auto& place : places) CollectNumbers(place.markers, used);
    return LowestFree(used);
}

bool SequenceMarkers::AddUnnumberedMarker(const std::vector<QV::MarkerActions::MarkerPlace>& places) {
    return QV::MarkerActions::AddMarkers(places, TK::MarkerKind::kSequence);
}

// The number is worked out once before the add, so the markers of all places get the same name.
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
// Built on first use and shared by the whole process, so an editor once set serves every
// SequenceMarkers. It starts empty, which the edit methods test for.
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

namespace {

std::wstring Wide(const Utf16String& s) { return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(s)); }
std::wstring Text(const char* key) { return Wide(qorcore::utility::Localize(key)); }

// The editor dialog of a marker: its name and comment.
bool EditMarkerText(const SequenceMarkers::MarkersRef& markers, const QV::MarkerActions::MarkerRef& marker, const char* caption) {
    if (!marker) return false;
    // The order matters: the values are read back by index below, the name from 0 and the comment
    // from 1.
    std::vector<ZAF::DialogField> fields{
        {qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLMarkerNameLabel=Name")),
         qorcore::utility::Utf16ToUtf8(marker->GetName())},
        {qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLMarkerCommentLabel=Comment")),
         qorcore::utility::Utf16ToUtf8(marker->GetComment())}};
    if (!ZAF::RunModalDialog(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(caption)), fields)) return false;
    return QV::MarkerActions::SetMarkerText(markers, marker, qorcore::utility::Utf8ToUtf16(fields[0].value),
                                            qorcore::utility::Utf8ToUtf16(fields[1].value));
}

// The numbered markers of a list by number.
std::map<std::int32_t, QV::MarkerActions::MarkerRef> Numbered(const SequenceMarkers::MarkersRef& markers) {
    std::map<std::int32_t, QV::MarkerActions::MarkerRef> out;
    for (const auto& m : QV::MarkerActions::GetMarkers(markers)) {
        const std::string name = qorcore::utility::Utf16ToUtf8(m->GetName());
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) continue;
        // emplace keeps the first marker found for a number; a later one that reads as the same
        // number, such as "7" after "07", is not listed.
        out.emplace(std::stoi(name), m);
    }
    return out;
}

// Shows the numbered markers as a popup menu in ascending order and gives the time of the picked
// one. chosen is written only on success.
bool ChooseNumbered(const SequenceMarkers::MarkersRef& markers, qormediatypes::TickTime& chosen) {
    const auto numbered = Numbered(markers);
    if (numbered.empty()) return false;
    auto menu = ZAF::MenuUtils::CreatePopupMenu();
    std::vector<qormediatypes::TickTime> times;
    for (const auto& [number, marker] : numbered) {
        times.push_back(marker->GetTime());
        // Command ids count from 1 because 0 means that nothing was picked. With markers 2 and 5
        // the ids are 1 and 2, and id 2 leads to times[1], the time of marker 5.
        menu->AppendItem(static_cast<ZAF::CommandID>(times.size()), std::to_string(number));
    }
    const ZAF::CommandID id = ZAF::MenuUtils::TrackPopupMenu(menu, ZAF::Point{0, 0}, nullptr, false);
    if (id == 0 || id > times.size()) return false;
    chosen = times[id - 1];
    return true;
}

}  // namespace

bool SequenceMarkers::EditSequenceMarker(const MarkersRef& markers, qormediatypes::TickTime t,
                                         const qorcore::classref::InterfaceRef<TK::ISequence>&) {
    // An editor that is set takes over fully and its answer is returned as it is; only without one
    // does the dialog open.
    if (TheEditor()) return TheEditor()(markers, t, false);
    return EditMarkerText(markers, QV::MarkerActions::GetMarker(markers, t), "$$$/Handlers/TimelineHandler/TLMarkerEditorTitle=Marker");
}

bool SequenceMarkers::EditSequenceDVDMarker(const MarkersRef& discMarkers, qormediatypes::TickTime t,
                                            const qorcore::classref::InterfaceRef<TK::ISequence>&, bool, bool) {
    // The last argument tells the editor, which also serves sequence markers, that this list holds
    // disc markers.
    if (TheEditor()) return TheEditor()(discMarkers, t, true);
    return EditMarkerText(discMarkers, QV::DVDMarkerActions::GetMarker(discMarkers, t),
                          "$$$/Handlers/TimelineHandler/TLDVDMarkerEditorTitle=Disc Marker");
}

namespace {

// The number prompt of a numbered marker: it offers the next free number and refuses one that is
// not a whole number from 1 up, or one in use, with a message. 0 when cancelled or refused.
std::int32_t PromptMarkerNumber(std::int32_t nextFree, const std::set<std::int32_t>& used) {
    const auto title = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLMarkerNumberTitle=Set Numbered Marker");
    std::vector<ZAF::DialogField> fields{
        {qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLMarkerNumberLabel=Number")),
         std::to_string(nextFree)}};
    if (!ZAF::RunModalDialog(qorcore::utility::Utf16ToUtf8(title), fields)) return 0;
    const std::string text = fields[0].value;
    // Input that is empty, too long or has other characters becomes 0 and so meets the same
    // refusal as a typed 0. At most nine digits keep std::stoi from overflowing.
    const bool digits = !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    const std::int32_t number = digits ? std::stoi(text) : 0;
    if (number < 1) {
        ZAF::MessageBoxW(Text("$$$/Handlers/TimelineHandler/TLMarkerNumberInvalid=A marker number is a whole number from 1 up."),
                         Wide(title), 0, 0, 1);
        return 0;
    }
    if (used.count(number)) {
        ZAF::MessageBoxW(Text("$$$/Handlers/TimelineHandler/TLMarkerNumberInUse=That marker number is in use."), Wide(title), 0, 0, 1);
        return 0;
    }
    return number;
}

}  // namespace

bool SequenceMarkers::AddNumberedMarker(const MarkersRef& markers, const MarkersRef&, qormediatypes::TickTime t) {
    std::set<std::int32_t> used;
    CollectNumbers(markers, used);
    // One set supplies both the offered number and the check for numbers in use, so the two agree.
    const std::int32_t number = PromptMarkerNumber(LowestFree(used), used);
    if (number < 1) return false;
    return static_cast<bool>(QV::MarkerActions::AddMarker(markers, TK::MarkerKind::kSequence, t,
                                                          qorcore::utility::Utf8ToUtf16(std::to_string(number))));
}

bool SequenceMarkers::AddNumberedMarker(const std::vector<QV::MarkerActions::MarkerPlace>& places) {
    // Ends before the dialog opens, so the user is not asked for a number that no list would take.
    if (places.empty()) return false;
    std::set<std::int32_t> used;
    for (const auto& place : places) CollectNumbers(place.markers, used);
    const std::int32_t number = PromptMarkerNumber(LowestFree(used), used);
    if (number < 1) return false;
    return QV::MarkerActions::AddMarkers(places, TK::MarkerKind::kSequence, qorcore::utility::Utf8ToUtf16(std::to_string(number)));
}

bool SequenceMarkers::AddDVDMarker(const MarkersRef& discMarkers, qormediatypes::TickTime t, TK::MarkerKind kind) {
    // Refuses a missing list, a kind that is not a disc kind, a time already marked and a full
    // list. The missing list is tested first because the later lookups use it.
    if (!discMarkers || !TK::IsDiscMarkerKind(kind) || QV::DVDMarkerActions::GetMarker(discMarkers, t) ||
        QV::DVDMarkerActions::GetNumberOfMarkers(discMarkers) >= kMaxDVDMarkers)
        return false;
    return static_cast<bool>(QV::MarkerActions::AddMarker(discMarkers, kind, t));
}

bool SequenceMarkers::GotoNumberedMarkersList(const MarkersRef& markers, qormediatypes::TickTime& chosen, qormediatypes::TickTime) {
    return ChooseNumbered(markers, chosen);
}

// Removes nothing itself: it only gives the time of the picked marker.
bool SequenceMarkers::ClearNumberedMarkersList(const MarkersRef& markers, qormediatypes::TickTime& chosen, qormediatypes::TickTime) {
    return ChooseNumbered(markers, chosen);
}

// Puts disc scene markers at the cuts of all video tracks. The cuts are gathered first and turned
// into add actions, which are then executed together as one compound action. Answers false when
// there is no disc marker list or nothing to add.
bool SequenceMarkers::AutoGenerateDVDMarkers(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    const qorcore::classref::InterfaceRef<TK::IDVDMarkerOwner> owner(sequence);
    if (!owner) return false;
    const MarkersRef disc = owner->GetDVDMarkers();
    qorcore::classref::InterfaceRef<TK::Markers> list(TK::AsMarkersObject(disc));
    if (!list) return false;
    // The cuts: where a clip of a video track starts after time 0.
    std::vector<qormediatypes::TickTime> cuts;
    const auto group = sequence->GetVideoTrackGroup();
    for (std::int32_t i = 0; group && i < group->GetTrackCount(); ++i) {
        const qorcore::classref::InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
        if (!track) continue;
        for (const auto& clip : track->GetClips())
            if (clip->GetStart() > qormediatypes::kTime_Zero) cuts.push_back(clip->GetStart());
    }
    // Sorting lets std::unique drop equal times, which tracks cut at the same moment produce, and
    // makes the earliest cuts win when room runs out. Starts at 10, 5 and 10 s become 5 and 10 s.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    auto compound = TK::CompoundAction::Create(
        qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLAutoGenerateDVDMarkers=Auto-Generate Disc Markers"));
    // Counted by hand from here on, since the adds gathered below have not been executed yet.
    std::size_t count = QV::DVDMarkerActions::GetNumberOfMarkers(disc);
    for (const auto t : cuts) {
        if (count >= kMaxDVDMarkers) break;
        // A cut that already has a marker uses up none of the remaining room.
        if (QV::DVDMarkerActions::GetMarker(disc, t)) continue;
        TK::MarkerInfo info;
        info.kind = TK::MarkerKind::kDiscScene;
        info.time = t;
        compound->AddAction(TK::AddMarkerAction::Create(list, info));
        ++count;
    }
    if (compound->IsEmpty()) return false;
    return QV::ExecuteAction(qorcore::classref::InterfaceRef<TK::IExecutor>(disc), qorcore::classref::InterfaceRef<TK::IAction>(compound));
}

void ShowInvalidDVDMarkersMessage(std::int32_t, std::int32_t) {
    // The limit is written into the text, not taken from kMaxDVDMarkers, so a change of one needs
    // a change of the other.
    ZAF::MessageBoxW(Text("$$$/Handlers/TimelineHandler/TLTooManyDVDMarkers=A disc holds at most 99 markers: this one was not added."),
                     Text("$$$/Handlers/TimelineHandler/TLDVDMarkersTitle=Disc Markers"), 0, 0, 1);
}

}  // namespace RUV
