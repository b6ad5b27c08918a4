// TrackViewAreaCommander: the dispatch and status of the clip option, clip media and clip
// dialog commands.
#include "QV/ClipActions.h"
#include "QV/RichTitleEditManager.h"
#include "QV/SoundScoreUtils.h"
#include "RUV/ExternalRequests.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"

namespace Vantrel {

using ZAF::FourCC;

// The return value says only whether the id belongs to this group, while handled carries the
// outcome that ObeyCommand passes on. handled is set to true before the switch, so it also reads
// true when the default case returns false, and a caller must ignore it then.
bool TrackViewAreaCommander::ObeyClipOption(const ZAF::Command& command, bool& handled) {
    const ZAF::CommandID id = command.GetID();
    handled = true;
    switch (id) {
        case 5193: case 5194: ReplaceClip(command); return true;
        // This case and the gain case can turn handled to false, which lets the command travel on.
        // The other cases drop whatever their method returns, so those commands count as done even
        // when nothing changed.
        case FourCC("RinO"): handled = RevealInMossary(); return true;
        case FourCC("RvlP"): RevealInProject(); return true;
        case FourCC("EdOr"): EditOriginal(); return true;
        case FourCC("EdPS"): EditInCompanionPhotoEditor(); return true;
        case FourCC("Sped"): ChangeClipSpeed(); return true;
        case FourCC("AuGn"): ChangeAudioGain(handled); return true;
        case FourCC("Renm"): RenameClip(); return true;
        case FourCC("Feld"): case FourCC("FrHd"): case FourCC("FrBl"): ClipVideoOption(id); return true;
        case 5811: case 5812: case FourCC("RotR"): Rotate(id); return true;
        case FourCC("SPrp"): ShowClipProperties(); return true;
        default: return false;
    }
}

// enabled and checked come in with the caller's values, and a case writes only what it decides. A
// false return does not prove that nothing was written: 'FrBl' may set checked and still return
// false.
bool TrackViewAreaCommander::FindClipOptionStatus(ZAF::CommandID id, bool& enabled, bool& checked) {
    switch (id) {
        case 5193: case 5194:
            // Set only when a replacement is offered.
            if (CanReplaceClip(id)) enabled = true;
            return true;
        case FourCC("EdOr"):
            enabled = !SelectedMediaFile().empty() && RUV::CanEditOriginal(SelectedMediaFile());
            return true;
        case FourCC("EdPS"): {
            ItemRef item;
            auto master = SelectedMasterClip(item);
            // master is tested first, so item is dereferenced only once a master clip has been
            // found for it.
            enabled = master && item->GetMediaType() == TK::kMediaType_Video &&
                      RUV::EditInPelloryTalven::CanBeEdited(SelectedMediaFile(), master->IsStill());
            return true;
        }
        case FourCC("Sped"): {
            SequenceRef sequence = mArea->GetSequence();
            std::int32_t scores = 0;
            // The sequence test must stay first, because the later terms call GetSelection() on
            // it. scores only receives the count that the query hands back and is not read here.
            enabled = sequence && HasTimedSelection() && !QV::SoundScoreUtils::IsScorePresentInSelection(sequence->GetSelection(), scores) &&
                      !QV::RichTitles::RichTitleEditManager::Instance().IsEditingInProgres() &&
                      QV::QueryClipSpeed(sequence, sequence->GetSelection());
            return true;
        }
        case FourCC("FrBl"): {
            ItemRef item;
            SelectionRef group;
            if (IsSingleClipSelection(item, group)) {
                checked = QV::ClipActions::GetFrameBlend(item);
                // The first clip's value is replaced by that of each video clip in the link group,
                // so the last video clip decides. With an audio clip first and one linked video
                // clip, the mark shows the video clip's setting.
                if (qorcore::classref::InterfaceRef<TK::ITrackItemGroup> members{group})
                    for (const auto& m : members->GetItemsOfType(TK::kTrackItemType_Clip))
                        if (m->GetMediaType() == TK::kMediaType_Video) checked = QV::ClipActions::GetFrameBlend(m);
            }
            return false;  // enabled by the commander's common rule
        }
        default: return false;
    }
}

}  // namespace Vantrel
