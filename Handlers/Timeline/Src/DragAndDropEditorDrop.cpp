/*
 * Carries out the drop that ends a drag: clips are added or moved, effects applied, or a
 * transition placed on a cut. The drop methods share one pattern: turn the point into a track and
 * a time, run the checks that can refuse, change the sequence through an editor or action call,
 * and only then touch selection, prompts and the guided workflow. Added clips pass on to
 * AfterClipsAdded in application type 4, which selects them and may ask about a keyer. The drag
 * state these methods read (kinds, origin, effects, presets, transition) lives in members, so it
 * must still be in place when a drop runs.
 */
#include "DragAndDropEditor.h"
#include "EditorController.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "QV/BeatAlignment.h"
#include "QV/ChannelMapping.h"
#include "QV/ClipEffectActions.h"
#include "QV/ClipKinds.h"
#include "QV/FeaturePreferences.h"
#include "QV/GeneralPreferences.h"
#include "QV/ParewayManager.h"
#include "QV/RichTitleEditManager.h"
#include "QV/SequenceFilterActions.h"
#include "QV/SolidBackground.h"
#include "RUV/FilterRegistry.h"
#include "RUV/ParewayServices.h"
#include "TK/IAudioTrack.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITransitionTrackItem.h"
#include "TLSequenceEditor.h"
#include "TimelineHandler.h"
#include "ToolsTipOffer.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "ZAF/Application.h"
#include "ZAF/Commander.h"
#include "ZAF/Cursor.h"
#include "ZAF/MessageBox.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Takes one of three routes once the offsets are known: new tracks when the point lies past the
// last track, MoveItems for clips dragged out of a timeline, AddItems for everything else. The
// first two pass no compound action for a move; only added clips use the caller's compound.
bool DragAndDropEditor::PerformDrop(SequenceRef groupSource, SelectionRef selection, bool notInsert, bool extract,
                                    const ZAF::Point& p, ZAF::KeyModifiers mods, TimeRanges ranges, bool offerAutoKeyer,
                                    CompoundRef compound) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence || !selection) return false;
    // Cleared before ComputeDropOffsets so that the row test after it cannot see a hit left over
    // from an earlier query.
    ClearTrackRowHit();
    std::int64_t trackOffset = 0;
    TickTime timeOffset(0);
    bool insert = false;
    if (!ComputeDropOffsets(p, mods, trackOffset, timeOffset, insert)) return false;
    // Dropped sound takes the channel layout of the audio track it lands on.
    if (!mFromDragGroup && GetTrackRowHit()) {
        // The offset is relative to the track where the drag began: origin 1 with offset 2 gives
        // audio track 3. The sum is kept in 64 bits and range-checked before it is narrowed, and
        // an index outside the group gives a null track, which is passed on as channel type -1.
        const std::int64_t target = std::int64_t{mOriginTrackIndex} + trackOffset;
        const SequenceRef active = QV::GetActiveSequence();
        const auto audio = active ? active->GetAudioTrackGroup() : nullptr;
        const InterfaceRef<TK::IAudioTrack> track(audio && target >= 0 && target < audio->GetTrackCount()
                                                      ? audio->GetTrack(static_cast<std::int32_t>(target))
                                                      : nullptr);
        QV::SequenceUtils::MapTrackItemSelectionChannelWithTrack(selection, track ? track->GetChannelType() : -1);
    }
    TLSequenceEditor editor(sequence);
    TrackViewArea* owner = Owner();
    const std::uint32_t alignment = owner->GetAudioFrameAlignment();
    const bool alt = (mods & ZAF::kModifierAlt) != 0;
    // Alt limits the shift only in an insert drop; without insert it has no effect here.
    bool limit = insert && alt;
    const bool same = groupSource == sequence;
    TK::MediaType placementType = TK::kMediaType_Any;
    // Within one sequence the items stay with the media type they were dragged from, and the
    // limited shift holds only while they keep their track: an offset of 1 turns it off even with
    // Alt held. From another source any media type is allowed.
    if (same) {
        placementType = mOriginMediaType;
        if (trackOffset != 0) limit = false;
    }
    // With beat markers in the sequence the clips land on a beat.
    if (HasBeatMarkers(sequence)) timeOffset = QV::BeatDetect::AlignSelectionToMarkers(sequence, selection, timeOffset);
    QV::EdgeSnapInfoSet snapInfo;
    GroupRef feedback;
    TickTime snapped(0);
    bool limitRefused = false;
    std::int32_t code = 0;
    // Both conditions are needed: a drag flagged as coming from a group but without a source
    // sequence has nothing to be moved from and is treated as an addition.
    const bool move = mFromDragGroup && groupSource;
    if (DropsOnNewTrack(p)) {
        // Past the last track: new tracks and the clips on them, one step.
        if (!editor.QueryNewTracksSnap(selection, timeOffset, insert, alignment, owner->GetSnapTolerance(0),
                                       owner->GetSnappingFlags(), snapInfo, &snapped))
            return false;
        if (move) ZAF::Cursor::Set(ZAF::Cursor::kWait);
        // The snapped time from the query is used, not the raw offset, so the clips land where the
        // snap put them. A move hands over an empty compound.
        const bool added = editor.AddItemsOnNewTracks(selection, snapped, insert, limit, alignment, move ? CompoundRef() : compound);
        if (move) ZAF::Cursor::Set(ZAF::Cursor::kArrow);
        if (added && !move && IsApplicationType4()) AfterClipsAdded(selection, notInsert, compound, p, mods, offerAutoKeyer);
        if (!move) OfferDropToolsTip(selection);
        return added;
    }
    // The move query decides: a position it refuses is no drop.
    if (!editor.QueryMoveSnap(selection, timeOffset, trackOffset, &placementType, insert, IsApplicationType4(), limit, alignment,
                              owner->GetSnapTolerance(0), owner->GetSnappingFlags(), true, snapInfo, &feedback, &snapped,
                              &limitRefused, &code))
        return false;
    // The query can turn the limited shift down without refusing the drop; the drop then goes on
    // as a plain insert. If the limit stands within the same sequence, notInsert is cleared, which
    // also keeps AfterClipsAdded from pre-processing the clips.
    if (insert) {
        if (limitRefused) limit = false;
        else if (limit && same) notInsert = false;
    }
    if (move) {
        // Clips moved within the timelines.
        ZAF::Cursor::Set(ZAF::Cursor::kWait);
        const bool moved = editor.MoveItems(groupSource, selection, snapped, trackOffset, nullptr, notInsert, extract, insert,
                                            IsApplicationType4(), limit, alignment);
        ZAF::Cursor::Set(ZAF::Cursor::kArrow);
        return moved;
    }
    const InterfaceRef<TK::ITrackItemGroup> items(selection);
    // An empty selection can get this far, since the earlier test only rules out a null one; it
    // counts as a refused drop.
    if (!items || items->GetItemCount() == 0) return false;
    // AddItems takes an unsigned track offset, so a negative one is raised to 0 first; cast
    // directly, -1 would become a huge index.
    const bool added = editor.AddItems(selection, snapped, static_cast<std::uint64_t>(std::max<std::int64_t>(0, trackOffset)),
                                       placementType, insert, IsApplicationType4(), limit, alignment, std::move(ranges), compound);
    if (added && IsApplicationType4()) AfterClipsAdded(selection, notInsert, compound, p, mods, offerAutoKeyer);
    OfferDropToolsTip(selection);
    return added;
}

void DragAndDropEditor::AfterClipsAdded(const SelectionRef& selection, bool notInsert, const CompoundRef& compound,
                                        const ZAF::Point& p, ZAF::KeyModifiers mods, bool offerAutoKeyer) {
    // Selection comes first, so the new clips are already selected when a later step runs.
    SelectDroppedItems(selection);
    if (offerAutoKeyer && !ZAF::WULApplication::Instance().VetoesAutoKeyerOffer()) OfferAutoKeyer(p, mods, selection);
    // In best-scenes mode the dropped clips get their sections, inside the drop's undo step.
    const QV::Pareway::ParewayManager* pareway = QV::Pareway::GetParewayManagerInstance();
    if (!pareway) throw qorcore::classref::NullInterfaceException();
    if (pareway->IsParewayModeOn() && notInsert)
        RUV::Pareway::PreProcessItemsForParewayMode(selection, GetCurrentProject(), InterfaceRef<TK::IAction>(compound));
}

void DragAndDropEditor::OfferDropToolsTip(const SelectionRef& selection) {
    OfferToolsTip({0x4D43616C,  // 'MCal'
                   "$$$/Handlers/PondrelHandler/ToolstipGenericHeaderString=Explore Tools",
                   "$$$/Handlers/PondrelHandler/ToolstipGenericDescString=Bring out the best in your audio or video using "
                   "different tools. e.g. Find best moments or Add slow or fast-motion effect.",
                   "$$$/Handlers/PondrelHandler/CMTooltipString=Auto-extract candid photo moments from your video clips."},
                  QV::kPrefsFotalineTooltipShown, QV::kPrefsFotalineTooltipShownCount, selection);
}

namespace {

// Looks the string up at each call, so the text is localized at the moment the question is shown.
std::wstring Text(const char* key) { return qorcore::utility::Utf8ToWide(qorcore::utility::LocalizeUtf8(key)); }

}  // namespace

// Finds the target again from the same point, now that the clips are already in the sequence.
void DragAndDropEditor::OfferAutoKeyer(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& selection) {
    TK::MediaType mediaType;
    std::int64_t trackIndex = 0;
    TickTime time(0);
    bool hit = FindDropTarget(p, mods, mediaType, trackIndex, time);
    // Without a row the index is the one a further track would get, so the topmost existing track
    // is one below it: 3 becomes 2. An index of 1 would lead to track 0, which has nothing beneath
    // it to show through, so it is left as a miss.
    if (!hit && trackIndex > 1) {
        --trackIndex;
        hit = true;
    }
    if (!hit || trackIndex == 0) return;
    const InterfaceRef<TK::ITrackItemGroup> items(selection);
    if (!items) throw qorcore::classref::NullInterfaceException();
    const TK::TrackItemList video = items->GetItemsOfMediaType(TK::kMediaType_Video);
    // Allows one video item with at most one companion: a video and an audio item pass, while two
    // video items, or one video with two audio items, do not.
    if (items->GetItemCount() > 2 || video.size() != 1) return;
    const ItemRef clip = video.front();
    if (!clip || clip->GetType() != TK::kTrackItemType_Clip || QV::RichTitles::IsRichTitlesTrackItem(clip) ||
        QV::ZY::IsZYTrackItem(clip))
        return;
    const InterfaceRef<YM::IFilterModule> keyer = RUV::FilterRegistry::Instance().FindFilterByMatchName(RUV::kAutoKeyerMatchName);
    if (!keyer) return;
    // The still is decoded on a worker; the question comes once its pixels have been looked at,
    // for the clip as it is then (a drop undone meanwhile asks nothing).
    QV::ClipHasSolidBackground(clip, [clip, keyer](bool solid) {
        // The callback captures the clip and keyer references but not this, so it does not depend
        // on the editor when it runs. A clip that no longer has a track yields a null sequence and
        // ends here.
        const InterfaceRef<TK::ITrack> track = clip->GetTrack();
        const SequenceRef sequence = track ? track->GetSequence() : SequenceRef();
        if (!solid || !sequence) return;
        const std::int32_t answer = ZAF::ShowMessageBoxIfPreferred(
            Text("$$$/Ambrel/QVApplyAutokeyerString=Clip being dropped contains solid background color. Do you want to apply "
                 "Keymeld on this clip?\nThe Keymeld effect automatically determines the background of the selected clip and "
                 "makes it transparent. Video or image clips on the tracks below it become visible through the transparent "
                 "areas."),
            Text("$$$/Ambrel/QVApplyAutokeyerTitle=Keymeld"), ZAF::kMessageBoxYesNo, QV::kPrefsDoNotShowApplyAutoKeyerWarning,
            QV::kPrefsDoNotShowApplyAutoKeyerAction);
        if (answer == ZAF::kMessageBoxResultYes) QV::SequenceActions::InsertTrackItemFilter(sequence, clip, keyer, 0);
    });
}

// Replaces the current selection with dropped clips; items of other types are skipped. Listeners
// are notified once, after the last change.
void DragAndDropEditor::SelectDroppedItems(const SelectionRef& selection) {
    if (!mController) return;
    SelectionEditor& selector = mController->GetSelectionEditor();
    selector.DeselectAll();
    const InterfaceRef<TK::ITrackItemGroup> items(selection);
    if (!items) return;
    const TK::TrackItemList list = items->GetItems();
    // With the flag set only the first item is selected, under the modifier keys held now;
    // otherwise every dropped clip is added with no modifiers.
    if (mSelectDroppedItems) {
        if (!list.empty() && list.front() && list.front()->GetType() == TK::kTrackItemType_Clip)
            selector.AddItemToCurrentClipSelection(list.front(), qorui::utility::GetCurrentModKeys(), true);
    } else {
        for (const auto& item : list)
            if (item && item->GetType() == TK::kTrackItemType_Clip) selector.AddItemToCurrentClipSelection(item, 0, false);
        if (TrackViewArea* owner = Owner()) owner->GetVideoTrackTypeViewArea()->Invalidate();
    }
    selector.NotifySelectionChanged();
}

// Effects need an existing row: a point past the last track is refused, as no track is created for
// them. The gates are asked before ApplyEffects, so a refusal leaves the sequence untouched.
bool DragAndDropEditor::DropEffect(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& selection) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence || !(mKinds.effects || mKinds.presets || mKinds.movieLook)) return false;
    TK::MediaType mediaType;
    std::int64_t trackIndex = 0;
    TickTime time(0);
    if (!FindDropTarget(p, mods, mediaType, trackIndex, time)) return false;
    if (!PassesEffectGates(trackIndex)) return false;
    if (!ApplyEffects(sequence, mediaType, trackIndex, time, selection)) return false;
    // The clip under the drop is selected alone.
    if (const auto group = sequence->GetTrackGroup(mediaType); group && trackIndex >= 0) {
        // A track that is not a clip track gives a null reference here, which skips the selection
        // but not the rest of the drop.
        if (const InterfaceRef<TK::IClipTrack> track(group->GetTrack(static_cast<std::int32_t>(trackIndex))); track) {
            const ItemRef item = track->GetItemAt(time);
            // A clip that is already selected is left alone, so a multiple selection survives:
            // with A and B selected, a drop on A keeps both, while a drop on C selects C alone.
            if (item && item->GetType() == TK::kTrackItemType_Clip && mController &&
                !mController->GetSelectionEditor().IsItemSelected(item))
                mController->GetSelectionEditor().SelectOnly(item, mods);
        }
    }
    // Runs after the selection change because step 1555 is judged by the active sequence's
    // selection.
    TellWorkflowAfterEffectDrop(trackIndex);
    // The host finishes an applied effect: a title being edited is closed first.
    if (QV::RichTitles::RichTitleEditManager::Instance().IsEditingInProgres()) ZAF::PostCommand(ZAF::FourCC("HsRT"), false);
    if (ZAF::Commander* target = ZAF::WULApplication::Instance().GetCommandTarget()) target->PostCommand(ZAF::FourCC("ApPa"));
    return true;
}

// Each known step has its own test of success, and a failed test is reported too, with 0. Steps
// without a case send no message at all.
void DragAndDropEditor::TellWorkflowAfterEffectDrop(std::int64_t trackIndex) const {
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (!workflow || !workflow->IsActive()) return;
    bool done = false;
    switch (workflow->GetWorkflowStepID()) {
        case 1961:
        case 2108: done = trackIndex == 0; break;
        case 1555: {
            const SequenceRef active = QV::GetActiveSequence();
            done = active && QV::EffectsMasks::IsEffectsMaskedSelection(active->GetSelection());
            break;
        }
        case 1512:
        case 1958: {
            // The order of the tests matters: size, null and emptiness are checked before front()
            // is read. Exactly one preset must be dragged, and only its first effect is compared.
            const bool matte = mPresets.size() == 1 && mPresets.front() && !mPresets.front()->GetEffects().empty() &&
                               mPresets.front()->GetEffects().front().matchName == "QO.VEXA Legacy Key Track Matte";
            done = trackIndex == 1 && matte;
            break;
        }
        default: return;
    }
    qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager),
                                              LD::LDDragNDropDoneMessage(done ? 1 : 0));
}

// Returns true once ApplyTransition has succeeded; failing to find the new item afterwards only
// skips the selection.
bool DragAndDropEditor::DropTransition(const ZAF::Point& p, ZAF::KeyModifiers mods, ZAF::Point* screenPoint) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence || !mKinds.transition) return false;
    TK::MediaType mediaType;
    std::int64_t trackIndex = 0;
    TickTime time(0);
    if (!FindDropTarget(p, mods, mediaType, trackIndex, time)) return false;
    // A transition bound to one media type is refused on other tracks; the Any type accepts every
    // row.
    if (mTransitionMediaType != TK::kMediaType_Any && mediaType != mTransitionMediaType) return false;
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    const bool active = workflow && workflow->IsActive();
    if (active && workflow->GetWorkflowStepID() == 2006 && mDraggedEffectName != u"VEXA Gradient Wipe") return false;
    TLSequenceEditor editor(sequence);
    // The time goes in by address, so the call may adjust it, and the lookup of the new transition
    // below uses whatever value it holds afterwards.
    if (!editor.ApplyTransition(mediaType, static_cast<std::uint64_t>(trackIndex), &time, Owner()->GetAudioFrameAlignment(),
                                mDraggedTransition, mTransitionDuration, mTransitionAlignment, mTransitionSnapDistance,
                                (mods & ZAF::kModifierControl) != 0, 2, screenPoint, true))
        return false;
    if (!IsApplicationType4()) return true;
    const auto group = sequence->GetTrackGroup(mediaType);
    const InterfaceRef<TK::IClipTrack> track(group ? group->GetTrack(static_cast<std::int32_t>(trackIndex)) : nullptr);
    if (!track) return true;
    const ItemRef transition = track->GetTransitionAt(time);
    if (transition && mController) mController->GetSelectionEditor().SelectOnly(transition, qorui::utility::GetCurrentModKeys());
    // The last dropped item is kept only for an active guided workflow. Outside one it is reset,
    // and inside one a failed lookup leaves the previous item in place.
    if (!active) mLastDroppedItem.Reset();
    else if (transition) mLastDroppedItem = transition;
    return true;
}

}  // namespace Vantrel
