// TrackViewAreaCommander: multicam groups and angles, the random pan-and-zoom preset and the
// removal of a selected audio clip's keyframes.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include "EditorController.h"
#include "QV/ComponentChain.h"
#include "QV/KeyframeSelection.h"
#include "QV/MUI.h"
#include "QV/Multicam.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/KeyframeSelection.h"
#include "TK/MasterClipUtils.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// One picker is shared by all commanders, created empty on first use. The pointer is returned by
// reference so that SetPresetPicker can replace it; while it is empty, DrawIndex draws at random.
std::unique_ptr<TrackViewAreaCommander::PresetPicker>& Picker() {
    static std::unique_ptr<TrackViewAreaCommander::PresetPicker> picker;
    return picker;
}

// Draws uniformly from [0, count); seeded once from the clock.
std::size_t DrawIndex(std::size_t count) {
    // An installed picker replaces the random draw, and the modulo keeps its answer in range: a
    // pick of 7 among 3 files gives 1. The count must not be zero here or in the draw below;
    // ApplyRandomPanAndZoom returns earlier on an empty list.
    if (Picker() && *Picker()) return (*Picker())(count) % count;
    // Being static, the generator carries on from call to call. Seeding it anew each time from a
    // clock that counts in seconds would repeat the same draw within one second.
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

// "<orientation> Pan and Zoom <n>.fnfpset" with n a whole number from 1, as "%i" writes it.
bool IsPresetName(const std::string& name, const std::string& orientation) {
    const std::string prefix = orientation + " Pan and Zoom ", suffix = ".fnfpset";
    // The length must exceed prefix and suffix together, so at least one character is left for the
    // number. "Portrait Pan and Zoom " and ".fnfpset" make 30 characters, so a name of 30 is
    // refused. This also makes the call to front() below valid.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // "Portrait Pan and Zoom 12.fnfpset" leaves "12", which passes; "0", "04" and "1a" do not. The
    // limit of nine digits keeps the number within a 32-bit integer.
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return number.size() <= 9 && number.front() != '0' &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Turns the command into an index from zero: 'MCm1' gives 0 and 'MCm4' gives 3. Callers must pass
// an id from that run.
std::int32_t AngleOf(ZAF::CommandID id) { return static_cast<std::int32_t>(id - FourCC("MCm1")); }

}  // namespace

// An empty function removes the picker and brings back the random draw.
void TrackViewAreaCommander::SetPresetPicker(PresetPicker picker) {
    Picker() = picker ? std::make_unique<PresetPicker>(std::move(picker)) : nullptr;
}

bool TrackViewAreaCommander::IsMulticamSelection() const {
    return mController && mController->GetSelectionEditor().IsMulticamSelection();
}

// An angle index of zero or more counts as multicam. The selected item is tried first, then the
// clips linked to it, so a sound clip qualifies through its linked picture.
bool TrackViewAreaCommander::IsMulticamClipSelected() const {
    ItemRef item;
    SelectionRef group;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !IsSingleClipSelection(item, group)) return false;
    if (QV::Multicam::GetAngleIndex(sequence, item) >= 0) return true;
    if (InterfaceRef<TK::ITrackItemGroup> members{group})
        for (const auto& m : members->GetItemsOfType(TK::kTrackItemType_Clip))
            if (QV::Multicam::GetAngleIndex(sequence, m) >= 0) return true;
    return false;
}

// The return value says only whether the id is a multicam command; the state goes into enabled and
// checked. 'EnMC' writes both, while the angle commands only ever set checked to true and
// otherwise leave the caller's value.
bool TrackViewAreaCommander::FindMulticamStatus(ZAF::CommandID id, bool& enabled, bool& checked) const {
    SequenceRef sequence = mArea->GetSequence();
    const SelectionRef selection = sequence ? sequence->GetSelection() : SelectionRef();
    // The tests below depend on this one: the multicam queries run only when there is a sequence
    // with a suitable selection, so they are not handed the empty selection made above.
    const bool open = sequence && HasTimedSelection() && IsMulticamSelection();
    const bool multicam = open && QV::Multicam::AreItemsMulticam(sequence, selection);
    if (id == FourCC("EnMC")) {
        // Offered where toggling changes something: a new group needs angles on two tracks.
        enabled = open && QV::Multicam::QueryMulticamItems(sequence, selection, !multicam);
        checked = multicam;
        return true;
    }
    if (id < FourCC("MCm1") || id > FourCC("MCm4")) return false;
    enabled = multicam && QV::Multicam::QueryMulticamSelectTrackIndexItems(sequence, selection, AngleOf(id));
    // At most one angle gets the check mark, the one whose index equals the selected track index.
    // With index 1 selected, that is 'MCm2'.
    if (enabled && QV::Multicam::GetMulticamItemsSelectedTrackIndex(sequence, selection) == AngleOf(id)) checked = true;
    return true;
}

// The direction comes from the present state: items that are already multicam are switched off,
// others on. The same query as in FindMulticamStatus guards the change, so the command acts only
// where the status offers it.
bool TrackViewAreaCommander::ToggleMulticam() {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection() || !IsMulticamSelection()) return true;
    const SelectionRef selection = sequence->GetSelection();
    const bool on = !QV::Multicam::AreItemsMulticam(sequence, selection);
    if (QV::Multicam::QueryMulticamItems(sequence, selection, on)) QV::Multicam::MulticamItems(sequence, selection, on);
    return true;
}

bool TrackViewAreaCommander::SelectMulticamAngle(const ZAF::Command& command) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection() || !IsMulticamSelection()) return true;
    const SelectionRef selection = sequence->GetSelection();
    const std::int32_t index = AngleOf(command.GetID());
    // The query is repeated here because the command can arrive without its status having been
    // asked for.
    if (QV::Multicam::QueryMulticamSelectTrackIndexItems(sequence, selection, index))
        QV::Multicam::MulticamSelectTrackItems(sequence, selection, index);
    return true;
}

// The result names both the preset folder and the start of the file names in it, so its two
// spellings must match them. "Landscape" is also the answer when the target is no video clip or
// its stream has no usable size.
std::string TrackViewAreaCommander::PanAndZoomOrientation(const ItemRef& target) {
    InterfaceRef<TK::IClipTrackItem> clip(target);
    if (!clip || target->GetType() != TK::kTrackItemType_Clip || target->GetMediaType() != TK::kMediaType_Video)
        return "Landscape";
    auto master = clip->GetChildClip()->GetMasterClip();
    if (TK::MasterClipUtils::GetContentType(master) != TK::MasterClipUtils::kContent_Video) return "Landscape";
    const auto stream = TK::MasterClipUtils::GetVideoStream(master);
    if (!stream || stream->width <= 0 || stream->height <= 0) return "Landscape";
    // The pixel aspect ratio turns the stored size into the displayed shape. 1080 by 1920 with
    // square pixels gives 0.5625, so portrait; 1440 by 1080 with a ratio of 4/3 gives about 1.78,
    // so landscape. An exact square counts as portrait.
    const double shape = stream->pixelAspectRatio * static_cast<double>(stream->width) / static_cast<double>(stream->height);
    return shape <= 1.0 ? "Portrait" : "Landscape";
}

// Each exit returns true, also when there is no video clip, no folder or no matching preset; the
// clip is then left unchanged.
bool TrackViewAreaCommander::ApplyRandomPanAndZoom(const ZAF::Command&) {
    // The preset goes onto the bound sequence's clip, whichever sequence is active.
    SequenceRef sequence = mArea->GetSequence();
    InterfaceRef<TK::ITrackItemGroup> group(sequence ? sequence->GetSelection() : SelectionRef());
    if (!group || group->GetItemsOfType(TK::kTrackItemType_Clip).empty()) return true;
    ItemRef target;
    // The first video item in the group's order becomes the target, so linked sound listed before
    // it does not matter.
    for (const auto& item : group->GetItems())
        if (item->GetMediaType() == TK::kMediaType_Video) {
            target = item;
            break;
        }
    if (!target) return true;
    const std::string orientation = PanAndZoomOrientation(target);
    namespace fs = std::filesystem;
    // With an error code passed in, is_directory reports a missing or unreadable path as false
    // instead of throwing.
    std::error_code error;
    const fs::path folder = fs::path(QV::MUI::GetQuickRoomPresetsLocation()) / orientation;
    if (!fs::is_directory(folder.parent_path(), error) || !fs::is_directory(folder, error)) return true;
    std::vector<std::string> files;
    ListPresetFiles(folder.string(), files);
    // The pick is drawn among the files that carry a preset's name ("Portrait Pan and Zoom 4.fnfpset"),
    // so a folder with gaps in its numbers still yields a preset.
    std::vector<std::string> named;
    // Only the last path component is matched against the naming pattern, while the whole entry is
    // kept because loading needs it.
    for (const std::string& file : files)
        if (IsPresetName(fs::path(file).filename().string(), orientation)) named.push_back(file);
    if (named.empty()) return true;
    std::string reason;
    if (const PresetRef preset = LoadFilterPresetFile(named[DrawIndex(named.size())], reason))
        AppendPresetKeepingOpacityOrder(target, sequence, preset);
    return true;
}

// Finds the one audio clip of the selection and tells whether its active parameter has keyframes.
// The caller must pass an empty reference: audio is written only when a clip is found, and it may
// be set even though the result is false.
bool TrackViewAreaCommander::FindAudioClipKeyframes(ItemRef& audio) const {
    ItemRef item;
    SelectionRef group;
    if (!IsSingleClipSelection(item, group)) return false;
    if (InterfaceRef<TK::ITrackItemGroup> members{group}) {
        ItemRef found;
        std::size_t count = 0;
        for (const auto& m : members->GetItems())
            if (m->GetMediaType() == TK::kMediaType_Audio) {
                found = m;
                ++count;
            }
        // Only an unambiguous link group yields a clip. With no audio member or with two, audio
        // stays empty and the test below returns false.
        if (count == 1) audio = found;
    } else if (item->GetMediaType() == TK::kMediaType_Audio) {
        audio = item;
    }
    SequenceRef sequence = mArea->GetSequence();
    auto tracks = sequence ? sequence->GetAudioTrackGroup() : qorcore::classref::InterfaceRef<TK::ITrackGroup>();
    // The clip's track index must lie within the sequence's audio tracks: with two tracks, only 0
    // and 1 pass.
    if (!audio || !tracks || audio->GetTrackIndex() >= tracks->GetTrackCount()) return false;
    InterfaceRef<TK::IComponentOwner> owner(audio);
    if (!owner) return false;
    const auto chain = QV::ComponentChain::Create(owner->GetComponentChain(), audio, sequence);
    // Only the parameter currently active in the clip's user interface is examined, so keyframes
    // on its other parameters do not count. Each step is tested because a chain may have no active
    // component.
    const auto component = chain ? chain->GetActiveUIComponent() : nullptr;
    const auto param = component ? component->GetParam(chain->GetActiveUIComponentParam()) : InterfaceRef<TK::IComponentParam>();
    return param && !param->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max).empty();
}

// Relies on the search having succeeded: it has already found the owner, the chain, the component
// and the parameter to be present, so they are fetched again here without tests.
bool TrackViewAreaCommander::RemoveAudioClipKeyframes() {
    ItemRef audio;
    if (!FindAudioClipKeyframes(audio)) return true;
    SequenceRef sequence = mArea->GetSequence();
    InterfaceRef<TK::IComponentOwner> owner(audio);
    const auto chain = QV::ComponentChain::Create(owner->GetComponentChain(), audio, sequence);
    const auto param = chain->GetActiveUIComponent()->GetParam(chain->GetActiveUIComponentParam());
    auto selection = TK::KeyframeSelectionFactory::CreateSelection(param);
    // The loop only gathers positions over the whole time range. The keyframes are removed
    // together by RemoveSelection afterwards, so the list is not altered while it is being walked.
    for (const auto& k : param->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max)) selection->Add(k.position);
    QV::KeyframeSelection(sequence, selection).RemoveSelection();
    return true;
}

}  // namespace Vantrel
