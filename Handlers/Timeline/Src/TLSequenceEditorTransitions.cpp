/*
 * Finds where a transition dropped on a track belongs and then tests, applies or packages it as an
 * action. FindTransitionSpot either takes over the cut and alignment of a transition already at
 * that time or finds the nearest edit and lets ChooseTransitionAlignment pick a side. The result
 * travels in a TransitionSpot, whose fields become arguments of the QV sequence actions. Query,
 * apply and action creation share this search, so a preview and its commit agree only when they
 * are given the same time, window, force flag and placement choice. After a successful apply, the
 * control for the new transition may be opened.
 */
#include <cstdlib>
#include "QV/ClipKinds.h"
#include "QV/EditResult.h"
#include "QV/GeneralPreferences.h"
#include "QV/SequenceTransitionActions.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/PluginErrorDialog.h"
#include "TK/Backend.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/IProperties.h"
#include "TK/ITrackGroup.h"
#include "TK/ITransitionTrackItem.h"
#include "TK/SetPropertyValue.h"
#include "TLSequenceEditor.h"
#include "YM/TransitionFactory.h"
#include "ZAF/Commander.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Contract.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// One step back from a cut reaches the clip that ends there, and one step forward reaches the clip
// that starts there.
constexpr TickTime kNeighbourOffset{254};  // one nanosecond
constexpr TickTime kLongestSidedWindow{508032000000};  // two seconds

// These codes are reported to the caller. 1 and 2 both stand for a centred placement, but 1 adds
// that neither clip has media to spare, and it is the one code passed on to the actions, as a
// flag. 0 means that nothing has been decided yet, so a decided code is always nonzero;
// QueryApplyTransition relies on that.
constexpr std::uint32_t kCodeCentredNoMedia = 1;
constexpr std::uint32_t kCodeCentred = 2;
constexpr std::uint32_t kCodeStartsAtCut = 3;
constexpr std::uint32_t kCodeEndsAtCut = 4;

// Throws instead of returning an empty reference, so the result can be used without a test.
// Callers have to rule out a missing track first if they want a plain false.
InterfaceRef<TK::IClipTrack> ClipTrackOf(const InterfaceRef<TK::ITrack>& track) {
    InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack) throw qorcore::classref::NullInterfaceException();
    return clipTrack;
}

// The clip item at t; empty for a gap, before zero or on a transition-only spot.
InterfaceRef<TK::ITrackItem> ClipAt(const InterfaceRef<TK::IClipTrack>& clipTrack, TickTime t) {
    if (t < qormediatypes::kTime_Zero) return {};
    InterfaceRef<TK::ITrackItem> item = clipTrack->GetItemAt(t);
    if (!item || item->GetType() != TK::kTrackItemType_Clip) return {};
    return item;
}

// The clip at the time, or else the one just before it.
InterfaceRef<TK::ITrackItem> ClipAtOrJustBefore(const InterfaceRef<TK::IClipTrack>& clipTrack, TickTime t) {
    InterfaceRef<TK::ITrackItem> clip = ClipAt(clipTrack, t);
    // This matters at the end of a clip that is followed by a gap: for a clip from 0 to 10 s, a
    // lookup at 10 s finds nothing, but one nanosecond earlier the clip is there. At time zero the
    // second lookup goes negative and ClipAt answers with an empty reference.
    if (!clip) clip = ClipAt(clipTrack, t - kNeighbourOffset);
    return clip;
}

InterfaceRef<TK::IClip> MediaOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    // A missing link in the chain from item to child clip to media gives an empty reference, which
    // ChooseTransitionAlignment counts as having no spare media.
    if (!clipItem) return {};
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    return child ? child->GetClip() : InterfaceRef<TK::IClip>();
}

bool IsVideoTrack(const InterfaceRef<TK::ITrack>& track) { return track->GetMediaType() == TK::kMediaType_Video; }

// The cut an existing transition lies on: the clip's head when it is the clip's head
// transition, else the clip's end; its own cut when no clip is known.
TickTime ReplacementEditPoint(const InterfaceRef<TK::ITrackItem>& transition, const InterfaceRef<TK::ITrackItem>& clip) {
    if (clip) {
        const InterfaceRef<TK::IClipTrackItem> clipItem(clip);
        // The test is on object identity, not on times. For a clip from 5 s to 9 s, its own head
        // transition gives 5 s and any other transition gives 9 s.
        if (clipItem && qorcore::classref::IsSameObject(clipItem->GetHeadTransition(), transition)) return clip->GetStart();
        return clip->GetEnd();
    }
    const InterfaceRef<TK::ITransitionTrackItem> info(transition);
    return info ? info->GetCutPoint() : transition->GetStart();
}

float ExistingAlignment(const InterfaceRef<TK::ITrackItem>& transition) {
    const InterfaceRef<TK::ITransitionTrackItem> info(transition);
    // An item without transition details is taken as centred.
    return info ? static_cast<float>(info->GetAlignment()) : 0.5f;
}

std::uint32_t CodeForAlignment(float alignment) {
    // Only the exact values 0 and 1 get a sided code. An alignment of 0.25 is reported as centred,
    // yet the spot still carries 0.25 to the actions.
    if (alignment == 0.0f) return kCodeStartsAtCut;
    if (alignment == 1.0f) return kCodeEndsAtCut;
    return kCodeCentred;
}

// The transition's name as its track's factory gives it.
Utf16String TransitionName(const InterfaceRef<TK::ITrack>& track, const InterfaceRef<YM::ITransitionModule>& module) {
    // The factories are registered before they are created by class ID below. If no factory or no
    // transition can be had, the name is empty and the error dialog is shown with that.
    YM::RegisterTransitionFactories();
    using qorcore::classref::ClassFactory;
    InterfaceRef<YM::ITransition> transition;
    if (IsVideoTrack(track)) {
        const auto factory = ClassFactory::CreateAs<YM::IVideoTransitionFactory>(YM::kVideoTransitionFactoryClassID);
        if (factory) transition = factory->GetTransition(module);
    } else {
        const auto factory = ClassFactory::CreateAs<YM::IAudioTransitionFactory>(YM::kAudioTransitionFactoryClassID);
        if (factory) transition = factory->GetTransition(module);
    }
    return transition ? transition->GetName() : Utf16String();
}

}  // namespace

// The outcome of one search: the cut, the share of the transition that lies before it (0 starts at
// the cut, 1 ends there), the code for the caller, and whether a new transition is made or one
// already there is replaced. editPoint stays kTime_Invalid when no edit is found.
struct TLSequenceEditor::TransitionSpot {
    TickTime editPoint = qormediatypes::kTime_Invalid;
    float alignment = 0.5f;
    std::uint32_t code = 0;
    bool isNew = true;
};

TLSequenceEditor::TrackRef TLSequenceEditor::FindTrack(const TK::MediaType& mediaType, std::uint64_t trackIndex) const {
    const InterfaceRef<TK::ITrackGroup> group = mSequence->GetTrackGroup(mediaType);
    // The range test precedes the narrowing cast, so an index of 4294967296 is turned down instead
    // of wrapping round to track 0.
    if (!group || trackIndex >= static_cast<std::uint64_t>(group->GetTrackCount())) return {};
    return group->GetTrack(static_cast<std::int32_t>(trackIndex));
}

// Picks the side of the cut from the clips that meet there and the media they have beyond their
// trimmed ends. The transition needs material from the clip that is not playing on its side: one
// that ends at the cut uses the right clip's media before its in point, and one that starts there
// uses the left clip's media after its out point.
void TLSequenceEditor::ChooseTransitionAlignment(TrackRef track, const TickTime& dropTime, const TickTime& editPoint,
                                                 const TickTime& window, bool force, std::uint32_t frameAlignmentMode,
                                                 float defaultAlignment, float* alignment, std::uint32_t* placementCode) {
    float chosen = defaultAlignment;
    std::uint32_t code = 0;
    const auto decide = [&](float a, std::uint32_t c) {
        chosen = a;
        code = c;
    };
    const bool before = dropTime < editPoint;
    if (force) {
        // With force, the neighbours are not examined. A drop exactly on the cut is not before it
        // and so starts at the cut.
        before ? decide(1.0f, kCodeEndsAtCut) : decide(0.0f, kCodeStartsAtCut);
    } else {
        const InterfaceRef<TK::IClipTrack> clipTrack = ClipTrackOf(track);
        InterfaceRef<TK::ITrackItem> right = ClipAt(clipTrack, editPoint);
        InterfaceRef<TK::ITrackItem> left;
        if (right) {
            const TickTime start = right->GetStart();
            // The left neighbour is sought from the start of the right clip, not from editPoint,
            // and it counts only if it ends exactly there. A clip that stops short of that point
            // leaves a gap, so the right clip is treated as standing alone.
            if (start > qormediatypes::kTime_Zero) left = ClipAt(clipTrack, start - kNeighbourOffset);
            if (left && left->GetEnd() != start) left = {};
        } else if (editPoint > qormediatypes::kTime_Zero) {
            left = ClipAt(clipTrack, editPoint - kNeighbourOffset);
        }
        code = kCodeCentred;
        // In and out points are rounded with this rate before they are compared, so spare media
        // that vanishes in the rounding is not counted as a handle.
        const qormediatypes::FrameRate rate =
            frameAlignmentMode != 0 ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
        bool tailHandle = false;
        bool headHandle = false;
        if (left && !QV::SoundScoreUtils::IsScoreTrackItem(left)) {
            const InterfaceRef<TK::IClip> clip = MediaOf(left);
            tailHandle = clip && clip->HasFixedMediaEnd() &&
                         rate.AlignToFrame(clip->GetOutPoint()) < rate.AlignToFrame(clip->GetMediaEnd());
        }
        if (right && !QV::SoundScoreUtils::IsScoreTrackItem(right)) {
            const InterfaceRef<TK::IClip> clip = MediaOf(right);
            headHandle = clip && rate.AlignToFrame(clip->GetInPoint()) > qormediatypes::kTime_Zero;
        }
        // With placeByEdit the drop time equals the cut, so this distance is 0 and the drop has no
        // side of its own.
        const TickTime distance(std::llabs(dropTime.GetTicks() - editPoint.GetTicks()));
        // The order matters: missing neighbours are settled first, then a handle on one side only,
        // then no handles at all. The distance rule is reached only when both clips have media to
        // spare.
        if (!left && !right) decide(0.5f, kCodeCentred);
        else if (!right) decide(1.0f, kCodeEndsAtCut);
        else if (!left) decide(0.0f, kCodeStartsAtCut);
        else if (headHandle && !tailHandle) decide(1.0f, kCodeEndsAtCut);
        else if (tailHandle && !headHandle) decide(0.0f, kCodeStartsAtCut);
        else if (!tailHandle && !headHandle) {
            // Without media to spare an audio transition goes to the drop's side; a video one is
            // centred on frozen frames.
            if (!IsVideoTrack(track)) before ? decide(1.0f, kCodeEndsAtCut) : decide(0.0f, kCodeStartsAtCut);
            else decide(0.5f, kCodeCentredNoMedia);
        } else if (window < distance && distance <= window + window && window <= kLongestSidedWindow) {
            // With a window of 1 s, a drop 1.5 s before the cut ends at the cut, whereas drops at
            // 0.5 s or 2.5 s are centred. A window of 3 s exceeds the two-second limit, so with it
            // the transition is centred at any distance.
            before ? decide(1.0f, kCodeEndsAtCut) : decide(0.0f, kCodeStartsAtCut);
        } else {
            decide(0.5f, kCodeCentred);
        }
    }
    if (alignment) *alignment = chosen;
    if (placementCode) *placementCode = code;
}

bool TLSequenceEditor::FindTransitionSpot(const TrackRef& track, const TickTime& time, std::uint32_t frameAlignmentMode,
                                          const TickTime& window, bool force, float defaultAlignment, bool placeByEdit,
                                          TransitionSpot& spot) {
    const InterfaceRef<TK::IClipTrack> clipTrack = ClipTrackOf(track);
    const InterfaceRef<TK::ITrackItem> existing = clipTrack->GetTransitionAt(time);
    // A transition already at this time fixes the spot: its cut and alignment are kept, and the
    // window, force and default alignment have no say in it.
    if (existing && existing->GetType() == TK::kTrackItemType_Transition) {
        spot.editPoint = ReplacementEditPoint(existing, ClipAtOrJustBefore(clipTrack, time));
        spot.alignment = ExistingAlignment(existing);
        spot.code = CodeForAlignment(spot.alignment);
        spot.isNew = false;
        return true;
    }
    spot.editPoint = QV::SequenceActions::FindNearestEdit(track, time, window);
    // No edit was found for this time and window, so there is nothing to attach a transition to.
    if (spot.editPoint == qormediatypes::kTime_Invalid) return false;
    // Using the cut itself as the drop time makes the choice independent of where the pointer was:
    // two clips that both have handles then get a centred transition.
    const TickTime dropTime = placeByEdit ? spot.editPoint : time;
    ChooseTransitionAlignment(track, dropTime, spot.editPoint, window, force, frameAlignmentMode, defaultAlignment,
                              &spot.alignment, &spot.code);
    spot.isNew = true;
    return true;
}

bool TLSequenceEditor::QueryApplyTransition(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& time,
                                            std::uint32_t frameAlignmentMode, ModuleRef module, const TickTime& duration,
                                            float defaultAlignment, const TickTime& window, bool force, GroupRef* feedback,
                                            std::uint32_t* placementCode) {
    const TrackRef track = FindTrack(mediaType, trackIndex);
    if (!track) return false;
    const InterfaceRef<TK::IClipTrack> clipTrack = ClipTrackOf(track);
    const InterfaceRef<TK::ITrackItem> clip = ClipAtOrJustBefore(clipTrack, time);
    // The time must touch a clip or lie right behind one, and a score clip takes no transition.
    if (!clip || QV::SoundScoreUtils::IsScoreTrackItem(clip)) return false;

    const InterfaceRef<TK::ITrackItem> existing = clipTrack->GetTransitionAt(time);
    TransitionSpot spot;
    if (existing && existing->GetType() == TK::kTrackItemType_Transition) {
        spot.editPoint = ReplacementEditPoint(existing, clip);
        const bool timeAfterZero = time > qormediatypes::kTime_Zero;
        // The clip under the pointer has been checked, but the cut of the existing transition may
        // lie at either end of it. Both neighbours of that cut are therefore looked at, and a
        // score on either side refuses the replacement.
        if (timeAfterZero && spot.editPoint > qormediatypes::kTime_Zero &&
            QV::SoundScoreUtils::IsScoreTrackItem(ClipAt(clipTrack, spot.editPoint - kNeighbourOffset)))
            return false;
        if (timeAfterZero && QV::SoundScoreUtils::IsScoreTrackItem(ClipAt(clipTrack, spot.editPoint + kNeighbourOffset)))
            return false;
        spot.alignment = ExistingAlignment(existing);
        spot.code = CodeForAlignment(spot.alignment);
    } else {
        // placementCode works in both directions. A nonzero value on entry asks for placement by
        // the edit, and on exit the variable holds the chosen code. A caller that passes the same
        // variable again without setting it to 0 thus asks for placement by the edit the second
        // time.
        const bool placeByEdit = placementCode && *placementCode != 0;
        if (!FindTransitionSpot(track, time, frameAlignmentMode, window, force, defaultAlignment, placeByEdit, spot))
            return false;
    }
    // Written once a spot is known, even if the query below then says no; the earlier returns
    // leave it unchanged.
    if (placementCode) *placementCode = spot.code;
    // Mode 0 stands for video frames, as in ChooseTransitionAlignment, where any other mode
    // selects the audio rate.
    return QV::SequenceActions::QueryApplyTransition(mSequence, track, module, spot.editPoint, duration, spot.alignment, force,
                                                     frameAlignmentMode == 0, feedback,
                                                     spot.code == kCodeCentredNoMedia) == QV::kEditResult_OK;
}

bool TLSequenceEditor::ApplyTransition(const TK::MediaType& mediaType, std::uint64_t trackIndex, TickTime* time,
                                       std::uint32_t frameAlignmentMode, ModuleRef module, const TickTime& duration,
                                       float defaultAlignment, const TickTime& window, bool force,
                                       std::int32_t nearestEditSelector, ZAF::Point* screenPoint, bool launchControl) {
    if (!mSequence)
        qorcore::utility::ContractFailed("mSequence != NULL", "Handlers/Timeline/Src/TLSequenceEditorTransitions",
                                         "Vantrel::TLSequenceEditor::ApplyTransition", __LINE__);
    const TrackRef track = FindTrack(mediaType, trackIndex);
    if (!track || !time) return false;
    TransitionSpot spot;
    // The selector counts on video tracks only; on an audio track the real drop time decides the
    // side.
    const bool placeByEdit = IsVideoTrack(track) && nearestEditSelector != 0;
    if (!FindTransitionSpot(track, *time, frameAlignmentMode, window, force, defaultAlignment, placeByEdit, spot)) return false;
    const QV::EditResult answer = QV::SequenceActions::ApplyTransition(
        mSequence, track, module, spot.editPoint, duration, spot.alignment, force, frameAlignmentMode == 0, spot.isNew,
        spot.code == kCodeCentredNoMedia);
    // Negative answers are errors and are shown with the name of the transition. Any other answer
    // but OK fails without a dialog.
    if (answer < 0) RUV::PluginErrorDialog::DisplayDialog(answer, TransitionName(track, module));
    if (answer != QV::kEditResult_OK) return false;
    *time = spot.editPoint;
    // By now the caller's time has been moved to the cut, which happens only after success. The
    // control must come after the apply, because it searches the track for the transition just
    // placed.
    if (launchControl) LaunchTransitionControl(track, spot.editPoint, screenPoint);
    return true;
}

TLSequenceEditor::ActionRef TLSequenceEditor::CreateApplyTransitionAction(
    const TK::MediaType& mediaType, std::uint64_t trackIndex, TickTime* time, std::uint32_t frameAlignmentMode, ModuleRef module,
    const TickTime& duration, float defaultAlignment, const TickTime& window, bool force, std::int32_t nearestEditSelector) {
    const TrackRef track = FindTrack(mediaType, trackIndex);
    if (!track || !time) return {};
    TransitionSpot spot;
    // When a spot is found, the caller's time is set to the cut before the action is built, so it
    // has moved even if the action comes back empty.
    if (!FindTransitionSpot(track, *time, frameAlignmentMode, window, force, defaultAlignment, nearestEditSelector != 0, spot))
        return {};
    *time = spot.editPoint;
    return QV::SequenceActions::CreateApplyTransitionAction(mSequence, track, module, spot.editPoint, duration, spot.alignment,
                                                            force, frameAlignmentMode == 0, spot.isNew,
                                                            spot.code == kCodeCentredNoMedia);
}

void TLSequenceEditor::LaunchTransitionControl(const TrackRef& track, const TickTime& editPoint, ZAF::Point* screenPoint) const {
    const InterfaceRef<TK::IClipTrack> clipTrack = ClipTrackOf(track);
    const TickTime frame = mSequence->GetVideoFrameRate().FrameDuration();
    // The search covers one frame on each side of the cut: for a cut at frame 100 it runs from 99
    // to 101. At zero there is no earlier frame, so it begins at the cut.
    const TickTime windowStart = editPoint > qormediatypes::kTime_Zero ? editPoint - frame : editPoint;
    const TickTime windowEnd = editPoint + frame;
    InterfaceRef<TK::ITrackItem> found;
    TK::TrackItemList inWindow;
    for (const auto& item : clipTrack->GetItems(windowStart, windowEnd, false, true))
        if (item && item->GetType() == TK::kTrackItemType_Transition) inWindow.push_back(item);
    // No clip lies before time zero whose tail could be matched, so the first transition in the
    // window is taken.
    if (editPoint == qormediatypes::kTime_Zero) {
        if (!inWindow.empty()) found = inWindow.front();
    } else {
        const InterfaceRef<TK::IClipTrackItem> atStart(ClipAt(clipTrack, windowStart));
        const InterfaceRef<TK::IClipTrackItem> atEnd(ClipAt(clipTrack, windowEnd));
        // Several transitions may lie within these two frames. The one wanted is the tail
        // transition of the clip just before the cut, matched by identity.
        for (const auto& item : inWindow)
            if (atStart && qorcore::classref::IsSameObject(atStart->GetTailTransition(), item)) {
                found = item;
                break;
            }
        // Only when the clip before the cut gives no match is the head transition of the clip
        // after it tried, for example when a gap lies before the cut.
        if (!found)
            for (const auto& item : inWindow)
                if (atEnd && qorcore::classref::IsSameObject(atEnd->GetHeadTransition(), item)) {
                    found = item;
                    break;
                }
    }
    if (!found) return;
    const InterfaceRef<TK::IProperties> properties(TK::GetBackend());
    // A preference that is not set reads as false, so the control opens only when it has been
    // turned on.
    if (!properties || !TK::GetPropertyValue<bool>(properties, QV::kPrefsGeneralShowContextualPopUps, false)) return;
    RUV::ContextualControlLauncher::LaunchTransitionsContextualControl(ZAF::Commander::GetTarget(),
                                                                       screenPoint ? *screenPoint : ZAF::Point{0, 0},
                                                                       InterfaceRef<TK::ITransitionTrackItem>(found));
}

}  // namespace Vantrel
