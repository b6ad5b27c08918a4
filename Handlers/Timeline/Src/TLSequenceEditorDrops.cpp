/*
 * Builds a selection of new clips from master clips, and handles drops that put a selection on new
 * tracks. The first job only makes the clips, laid end to end from time zero, and leaves the
 * sequence unchanged. The second is split in two: a query snaps and constrains the time, and a
 * commit passes a time to the model as given, so the caller carries the query's result over to the
 * commit. Both halves turn away an empty selection before they ask the model.
 */
#include "HostPolicy.h"
#include "QV/Sequence.h"
#include "QV/SequenceAddTracks.h"
#include "TK/ClipTrackItem.h"
#include "TK/MasterClip.h"
#include "TK/TrackItemSelection.h"
#include "TLSequenceEditor.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

bool TLSequenceEditor::CreateSelectionFromMasterClips(const MasterClipList& masterClips, std::uint32_t frameAlignmentMode,
                                                      bool takeVideo, bool takeAudio, SelectionRef& selection) {
    // Cleared before any check, so that each false return leaves the caller with an empty
    // selection rather than an old one.
    selection.Reset();
    if (!mSequence) return false;
    const qormediatypes::FrameRate rate = frameAlignmentMode != 0 ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
    const SelectionRef made = TK::TrackItemSelectionFactory::CreateSelection();
    TickTime at(0);
    std::uint64_t link = 1;
    for (const auto& entry : masterClips) {
        // An empty entry, or one that is not a TK::MasterClip, is skipped without leaving a gap in
        // time or using up a link id.
        auto* master = dynamic_cast<TK::MasterClip*>(entry.Get());
        if (!master) continue;
        const InterfaceRef<TK::MasterClip> media(master);
        const bool video = takeVideo && master->HasMediaType(TK::kMediaType_Video);
        const bool audio = takeAudio && master->HasMediaType(TK::kMediaType_Audio);
        if (!video && !audio) continue;
        // The clips are as long as the shorter of the streams they take (so neither ends after
        // its media); a still as long as the host makes stills.
        TickTime length(0);
        // Streams without a positive duration don't count. With video of 100 ticks and audio of 80
        // the length becomes 80; with audio of 0 it stays 100.
        for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
            if (type == TK::kMediaType_Video ? !video : !audio) continue;
            const TickTime own = master->GetDuration(type);
            if (own > TickTime(0) && (length <= TickTime(0) || own < length)) length = own;
        }
        if (master->IsStill() || length <= TickTime(0)) length = TickTime::FromSeconds(host::policy::kSyntheticClipSeconds);
        // The aligned length is used only when it is above zero, so a very short clip keeps its
        // own length instead of becoming empty.
        if (rate.IsValid() && rate.AlignToFrame(length) > TickTime(0)) length = rate.AlignToFrame(length);
        const TK::ClipTiming timing{at, at + length, master->GetMediaStart(), master->GetMediaStart() + length};
        for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
            if (type == TK::kMediaType_Video ? !video : !audio) continue;
            auto clip = TK::ClipTrackItem::Create(media, type, timing);
            // The link id only pairs the two clips of one master clip; adding them gives a new one.
            if (video && audio) clip->SetLinkAndGroup(link, 0);
            made->AddItem(InterfaceRef<TK::ITrackItem>(clip));
        }
        ++link;
        // The next clip starts where this one ends: lengths of 100 and 50 ticks give 0 to 100 and
        // 100 to 150.
        at = at + length;
    }
    // The count is read through the group interface. It is zero when every entry was skipped, and
    // the caller's selection then stays empty.
    const InterfaceRef<TK::ITrackItemGroup> group(made);
    if (!group || group->GetItemCount() == 0) return false;
    selection = made;
    return true;
}

namespace {

// A reference that yields no group counts as empty, so callers need no null check of their own.
bool HasItems(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    return group && group->GetItemCount() > 0;
}

}  // namespace

bool TLSequenceEditor::QueryNewTracksSnap(SelectionRef selection, const TickTime& proposed, bool insert,
                                          std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                                          std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, TickTime* result) {
    if (!HasItems(selection)) return false;
    // Snapping comes first and the model's limit second, so the result can differ from the snapped
    // time, while the snap set was filled for the snapped one.
    const TickTime snapped = QV::Sequence(mSequence).GetMoveSnapInfo(selection, proposed, insert, snapTolerance, snapKindMask,
                                                                     mSequence->GetVideoFrameRate(),
                                                                     mSequence->GetAudioFrameRate(), frameAlignmentMode, snapSet);
    const TickTime constrained = QV::SequenceActions::QueryAddItemsOnNewTracks(mSequence, selection, snapped, frameAlignmentMode == 0);
    if (result) *result = constrained;
    return true;
}

// No snapping or constraining happens here, and the return value is the model's own answer.
bool TLSequenceEditor::AddItemsOnNewTracks(SelectionRef selection, const TickTime& time, bool insert, bool limitToTargetTracks,
                                           std::uint32_t frameAlignmentMode, CompoundRef compound) {
    if (!HasItems(selection)) return false;
    return QV::SequenceActions::AddItemsOnNewTracks(mSequence, selection, time, insert, limitToTargetTracks,
                                                    frameAlignmentMode == 0, compound);
}

}  // namespace Vantrel
