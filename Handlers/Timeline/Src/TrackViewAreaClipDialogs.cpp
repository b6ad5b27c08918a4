// TrackViewAreaCommander: the clip dialogs (speed, gain, rename, field options, frame hold) and
// the clip options without a dialog (frame blend, rotation, properties).
#include <algorithm>
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "QV/ClipActions.h"
#include "QV/ClipKinds.h"
#include "QV/StabilizerEffect.h"
#include "RUV/ClipDialogs.h"
#include "RUV/ClipRequestMessages.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/Commander.h"
#include "ZAF/MessageBox.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"
#include "qorcore/utility/Utf16String.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// The localized text comes as UTF-16 while the message box takes wide strings, so it passes
// through UTF-8 on the way.
std::wstring Text(const char* key) {
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

// Shared by the three refusals of ChangeClipSpeed. The box's answer is dropped, so the caller has
// to return by itself afterwards.
void Refuse(const char* textKey, const char* titleKey) { ZAF::MessageBoxW(Text(textKey), Text(titleKey), 1, 0x40, 0, {}, {}, {}); }

constexpr const char* kStabilizedSpeed =
    "$$$/Plugin/FennickStabilizerAnalysis/Error/SpeedError=Shake Reduction and Speed can't be used on same clip";
constexpr const char* kErrorTitle = "$$$/Handlers/TimelineHandler/TimeStretch/TimeStretchErrorTitle=Error";
constexpr const char* kScoreSpeed =
    "$$$/Handlers/TimelineHandler/TimeStretch/ScoreSelectedForTimeStretch=Regenerative Scores cannot be time stretched !";
constexpr const char* kScoreTitle =
    "$$$/Handlers/TimelineHandler/TimeStretch/ScoreSelectedFotTimeStretchTitle=Time-Stretch not possible ";
constexpr const char* kNoClip =
    "$$$/Handlers/TimelineHandler/TimeStretch/NoClipSelectionMessage=To start the Time Stretch tool, select a single video clip.";
constexpr const char* kNoClipTitle = "$$$/Handlers/TimelineHandler/TimeStretch/NoClipSelectionMessageTitle=Please select a clip";

// A selection that is missing or is no item group gives an empty list, so callers can loop without
// a test. The sequence itself must not be null, since it is used unchecked.
TK::TrackItemList SelectedItems(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    return group ? group->GetItems() : TK::TrackItemList{};
}

// One score among the selected items is enough, and an empty selection gives false.
bool ScoreInSelection(const InterfaceRef<TK::ISequence>& sequence) {
    const auto items = SelectedItems(sequence);
    return std::any_of(items.begin(), items.end(), [](const auto& i) { return QV::SoundScoreUtils::IsScoreTrackItem(i); });
}

// The video clip of a single clip selection: the first video member of its link group, else itself.
InterfaceRef<TK::ITrackItem> VideoOfSingleClip(const TrackViewAreaCommander& commander) {
    TrackViewAreaCommander::ItemRef item;
    TrackViewAreaCommander::SelectionRef group;
    if (!commander.IsSingleClipSelection(item, group)) return {};
    // The group may be null even for a valid single selection. The loop is then skipped and the
    // item itself is judged on the last line.
    if (InterfaceRef<TK::ITrackItemGroup> members{group})
        for (const auto& m : members->GetItemsOfType(TK::kTrackItemType_Clip))
            if (m->GetMediaType() == TK::kMediaType_Video) return m;
    // An audio clip without a video partner gives null, which ClipVideoOption takes as nothing to
    // do.
    return item->GetMediaType() == TK::kMediaType_Video ? item : InterfaceRef<TK::ITrackItem>{};
}

}  // namespace

// Returns true on each path, also after a refusal or a cancelled dialog, so the result does not
// tell whether the speed changed. All checks run before the dialog opens, and nothing is written
// to the clips until SetClipSpeed at the end.
bool TrackViewAreaCommander::ChangeClipSpeed() {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    const bool timed = HasTimedSelection();
    bool stabilized = false;
    // The value returned for the item is just tested for null and then dropped. A single video
    // item that yields one blocks the command for the whole selection.
    if (timed)
        for (const auto& item : SelectedItems(sequence))
            if (item->GetMediaType() == TK::kMediaType_Video && QV::Utilities::CreateCancelStabilizerAction(sequence, item))
                stabilized = true;
    const bool score = ScoreInSelection(sequence);
    // The order of the refusals decides which message shows. A selection with both a stabilized
    // clip and a score gets the stabilizer text, and a score gets its own text even where there is
    // no timed selection, because that test comes last.
    if (stabilized) {
        Refuse(kStabilizedSpeed, kErrorTitle);
        return true;
    }
    if (score) {
        Refuse(kScoreSpeed, kScoreTitle);
        return true;
    }
    if (!timed) {
        Refuse(kNoClip, kNoClipTitle);
        return true;
    }
    SelectionRef selection = sequence->GetSelection();
    // Unlike the three refusals above, this one ends the command without a message.
    if (!QV::QueryClipSpeed(sequence, selection)) return true;
    // The dialog starts from the first selected clip's speed.
    double percent = 100.0;
    bool reversed = false;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    // Only the first clip is read, hence the break. If the selection holds no clip item, the
    // dialog starts from 100 percent, forward.
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        auto clip = InterfaceRef<TK::IClipTrackItem>(item)->GetChildClip()->GetClip();
        // The clip stores a factor and the dialog works in percent: 0.5 becomes 50.0 here, and
        // 50.0 is divided back to 0.5 for SetClipSpeed.
        percent = clip->GetSpeed() * 100.0;
        reversed = clip->IsReversed();
        break;
    }
    RUV::ClipSpeedDialog dialog;
    if (!dialog.DoClipSpeedDialog(percent, reversed)) return true;
    // The guided step is done only once the user accepted the dialog.
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    // The manager may be null or idle. In a guided step other than these three no message goes
    // out, but the speed is still changed.
    if (manager && manager->IsActive()) {
        const std::uint32_t step = manager->GetWorkflowStepID();
        if (step == 1857 || step == 1861 || step == 2153)
            qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(LD::kStation_Manager), LD::LDStepDoneMessage());
    }
    QV::SetClipSpeed(sequence, selection, percent / 100.0, reversed);
    return true;
}

// The result is true on each path; what the caller learns comes through handled. It is set before
// the first return and says whether there was a selection, so it stays true when that selection
// holds no audio clip and no dialog opens.
bool TrackViewAreaCommander::ChangeAudioGain(bool& handled) {
    SequenceRef sequence = mArea->GetSequence();
    SelectionRef selection = sequence ? sequence->GetSelection() : SelectionRef{};
    handled = static_cast<bool>(selection);
    if (!selection) return true;
    // The two vectors run in parallel: levels[i] belongs to clips[i]. Anything added to or skipped
    // in one must be so in the other, since both go to the dialog and to SetAudioClipGainLevel
    // together.
    std::vector<ItemRef> clips;
    std::vector<double> levels;
    for (const auto& item : SelectedItems(sequence)) {
        if (item->GetMediaType() != TK::kMediaType_Audio || item->GetType() != TK::kTrackItemType_Clip) continue;
        clips.push_back(item);
        levels.push_back(QV::ClipActions::GetAudioClipGainLevel(item));
    }
    // The test for an empty list comes first so that the dialog does not open with nothing to
    // adjust. If the dialog returns false, no level is written.
    if (!clips.empty() && RUV::ClipGainDialog::DoClipGainDialog(clips, levels))
        QV::ClipActions::SetAudioClipGainLevel(sequence, clips, levels);
    return true;
}

// Works on exactly one selected clip. With no sequence or another kind of selection it returns
// true without opening the dialog.
bool TrackViewAreaCommander::RenameClip() {
    ItemRef item;
    SelectionRef group;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !IsSingleClipSelection(item, group)) return true;
    const Utf16String current = InterfaceRef<TK::IClipTrackItem>(item)->GetChildClip()->GetName();
    RUV::RenameClipDialog dialog(nullptr, current);
    // Zero is the accepting result here; any other value leaves the name as it was.
    if (dialog.DoModal() != 0) return true;
    // Any change of a code unit is a rename, letter case included.
    const Utf16String name = dialog.GetClipName();
    if (name != current) QV::SequenceActions::RenameTrackItem(sequence, item, group, name);
    return true;
}

// Serves three commands that differ just in the last step. The target is the video clip of the
// selection, so choosing the audio half of a linked pair still reaches its video partner.
bool TrackViewAreaCommander::ClipVideoOption(ZAF::CommandID id) {
    SequenceRef sequence = mArea->GetSequence();
    ItemRef video = sequence ? VideoOfSingleClip(*this) : ItemRef{};
    if (!video) return true;
    // The last branch has no test of its own: an id other than these two toggles frame blending. A
    // further command sent here needs its own branch before it.
    if (id == FourCC("Feld")) RUV::FieldOptionsDialog::DoFieldOptionsDialog(sequence, video);
    else if (id == FourCC("FrHd")) RUV::FrameHoldOptionsDialog::DoFrameHoldOptionsDialog(sequence, video);
    else QV::ClipActions::SetFrameBlend(sequence, video, !QV::ClipActions::GetFrameBlend(video));
    return true;
}

// Collects the selected video clips first and passes them on in a single call. Transitions and
// audio items are skipped, and with no video clip left nothing is called.
bool TrackViewAreaCommander::Rotate(ZAF::CommandID id) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    std::vector<ItemRef> clips;
    for (const auto& item : SelectedItems(sequence))
        if (item->GetMediaType() == TK::kMediaType_Video && item->GetType() == TK::kTrackItemType_Clip) clips.push_back(item);
    // Left exactly for 5811; 5812 and 'RotR' turn right. All of them in one step.
    if (!clips.empty()) QV::ClipActions::Rotate(sequence, clips, id == 5811);
    return true;
}

// Works in two passes: it first gathers the distinct master clips of the selection, then sends one
// message for each to the project's station. Nothing is sent until the whole list is known and the
// project is found.
bool TrackViewAreaCommander::ShowClipProperties() {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) return true;
    std::vector<InterfaceRef<TK::IMasterClip>> kept;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        auto master = InterfaceRef<TK::IClipTrackItem>(item)->GetChildClip()->GetMasterClip();
        // Masters are compared by object identity, so three clips cut from masters A, A and B give
        // two entries. Clips without a master are passed over.
        if (!master || std::any_of(kept.begin(), kept.end(), [&](const auto& m) { return m.Get() == master.Get(); })) continue;
        kept.push_back(master);
        // Duplicates were skipped above, so the limit counts distinct masters and not selected
        // clips.
        if (kept.size() == kMaxPropertiesClips) break;
    }
    auto project = sequence->GetProject();
    if (kept.empty() || !project) return true;
    const qorcore::messaging::StationName station(InterfaceRef<TK::INotification>(project)->GetStationName());
    for (const auto& m : kept) {
        RUV::ShowPropertiesViewForMasterClipMessage message;
        message.masterClip = m;
        qorcore::messaging::BroadcastMessage(station, message);
    }
    // Posted once, after the messages for all kept masters have been broadcast.
    ZAF::PostCommand(FourCC("GePo"), true);
    return true;
}

}  // namespace Vantrel
