// TrackViewAreaCommander: the commands that hand the selection to an analysis of the editing
// model or the host: best scenes ('STrS', 'STss') and beat detection ('DeBe').
#include "QV/ParewayManager.h"
#include "RUV/BeatDetection.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/MasterClipUtils.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/Command.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// The bound sequence's selection when it holds items.
InterfaceRef<TK::ITrackItemSelection> SelectionWithItems(const TrackViewArea& area) {
    const auto sequence = area.GetSequence();
    const InterfaceRef<TK::ITrackItemSelection> selection = sequence ? sequence->GetSelection() : InterfaceRef<TK::ITrackItemSelection>();
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    return group && group->GetItemCount() > 0 ? selection : InterfaceRef<TK::ITrackItemSelection>();
}

QV::Pareway::ParewayManager& Manager() {
    QV::Pareway::ParewayManager* manager = QV::Pareway::GetParewayManagerInstance();
    if (!manager) throw qorcore::classref::NullInterfaceException();
    return *manager;
}

bool IsAudioClip(const TrackViewAreaCommander::ItemRef& item) {
    return item && item->GetType() == TK::kTrackItemType_Clip && item->GetMediaType() == TK::kMediaType_Audio &&
           InterfaceRef<TK::IClipTrackItem>(item);
}

}  // namespace

InterfaceRef<TK::IClipTrackItem> TrackViewAreaCommander::GetBeatDetectionItem() const {
    ItemRef item;
    SelectionRef linkGroup;
    if (!IsSingleClipSelection(item, linkGroup)) return {};
    if (IsAudioClip(item)) return InterfaceRef<TK::IClipTrackItem>(item);
    // A clip selected alone still has its link group in the sequence.
    if (!linkGroup) linkGroup = mArea->GetSequence()->GetLinkedItems(item, true);
    const InterfaceRef<TK::ITrackItemGroup> group(linkGroup);
    if (!group) return {};
    for (const auto& member : group->GetItemsOfMediaType(TK::kMediaType_Audio))
        if (IsAudioClip(member)) return InterfaceRef<TK::IClipTrackItem>(member);
    return {};
}

bool TrackViewAreaCommander::CanDetectBeats() const {
    const InterfaceRef<TK::IClipTrackItem> clip = GetBeatDetectionItem();
    const auto child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
    const auto master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
    if (!master) return false;
    // Sound, or pictures with sound; not what the program's automatic features made.
    switch (TK::MasterClipUtils::GetContentType(master)) {
        case TK::MasterClipUtils::kContent_Audio: return true;
        case TK::MasterClipUtils::kContent_Video: return TK::MasterClipUtils::GetAudioStream(master, 0).has_value();
        default: return false;
    }
}

bool TrackViewAreaCommander::DetectBeats() {
    // The markers go to the sequence this area shows, whichever sequence is active.
    if (const InterfaceRef<TK::IClipTrackItem> clip = GetBeatDetectionItem()) RUV::DoBeatDetect(clip, mArea->GetSequence());
    return true;
}

bool TrackViewAreaCommander::ParewayOnSelection() {
    QV::Pareway::ParewayManager& manager = Manager();
    if (const auto selection = SelectionWithItems(*mArea); selection && manager.IsParewayModeOn())
        manager.ParewayOnSelection(selection, true);
    return true;
}

bool TrackViewAreaCommander::ParewayTrimSelectedSections() {
    const auto selection = SelectionWithItems(*mArea);
    const auto sequence = mArea->GetSequence();
    // The manager takes the stabilizer off the clips it cuts, inside the trim's own step, and
    // only when something is trimmed.
    if (selection && sequence) Manager().TrimSelectedSections(sequence->GetProject(), selection);
    return true;
}

bool TrackViewAreaCommander::FindAnalysisStatus(ZAF::CommandID id, bool& enabled) const {
    switch (id) {
        case FourCC("DeBe"):
            enabled = CanDetectBeats();
            return true;
        case FourCC("STss"): {
            const auto selection = SelectionWithItems(*mArea);
            enabled = selection && Manager().IsParewayModeOn() && Manager().HasSelectedSections(selection);
            return true;
        }
        case FourCC("STrS"): {
            // Only ever enables: otherwise it stays as the caller passed it.
            const auto selection = SelectionWithItems(*mArea);
            if (!selection || !Manager().IsParewayModeOn()) return true;
            for (const auto& item : InterfaceRef<TK::ITrackItemGroup>(selection)->GetItemsOfMediaType(TK::kMediaType_Video))
                if (QV::Pareway::IsItemValidToPareway(item)) enabled = true;
            return true;
        }
        default: return false;
    }
}

bool TrackViewAreaCommander::ObeyAnalysisCommand(ZAF::CommandID id, bool& handled) {
    switch (id) {
        case FourCC("DeBe"): handled = DetectBeats(); return true;
        case FourCC("STrS"): handled = ParewayOnSelection(); return true;
        case FourCC("STss"): handled = ParewayTrimSelectedSections(); return true;
        default: return false;
    }
}

}  // namespace Vantrel
