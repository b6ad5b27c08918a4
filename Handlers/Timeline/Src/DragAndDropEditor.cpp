/*
 * Holds the state of drags over the timeline: which kinds are running, what they carry, and the
 * pointer and modifiers they began with. A begin call stores its payload and raises a flag in
 * mKinds, GetDragKind ranks the raised flags, and the matching end call drops the payload and
 * lowers the flag. Drags that carry a track item selection also broadcast their start and end to
 * listeners of the owner's sequence. A drag group is tracked separately, with its source, its
 * insert choice and a tooltip showing the time offset. The view area is reached through the
 * controller, and without it tooltips and broadcasts are skipped.
 */
#include "DragAndDropEditor.h"
#include <algorithm>
#include "EditorController.h"
#include "KEL/Timecode.h"
#include "QV/ActiveProject.h"
#include "TimelineHandler.h"
#include "TK/INotification.h"
#include "TK/IProject.h"
#include "TK/ProjectSettings.h"
#include "TK/TrackItemSelection.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

DragAndDropEditor::DragAndDropEditor(EditorController* controller)
    : mController(controller), mToolTipFrameRate(qormediatypes::kTime_Max) {}

DragAndDropEditor::~DragAndDropEditor() = default;

TrackViewArea* DragAndDropEditor::Owner() const { return mController ? mController->GetTrackViewArea() : nullptr; }

DragAndDropEditor::SequenceRef DragAndDropEditor::OwnerSequence() const {
    TrackViewArea* owner = Owner();
    return owner ? owner->GetVideoTrackTypeViewArea()->GetSequence() : SequenceRef{};
}

// ---- kinds

std::int32_t DragAndDropEditor::GetDragKind() const noexcept {
    // The order of these tests is the ranking, not the numbers: 10 is tested ahead of 4. Several
    // flags can be up at once, and only the first match is reported. The numbers must agree with
    // the cases in EndDragKind.
    if (mKinds.clips) return 1;
    if (mKinds.effects) return 2;
    if (mKinds.presets) return 3;
    if (mKinds.movieLook) return 10;
    if (mKinds.transition) return 4;
    if (mKinds.movieTheme) return 5;
    if (mKinds.onlineContent) return 6;
    if (mKinds.onlineMovieTheme) return 7;
    if (mKinds.onlineEffect) return 8;
    if (mKinds.files) return 9;
    return 0;
}

void DragAndDropEditor::BeginSelectionDrag(bool& kind, const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup,
                                           SelectionRef selection) {
    // A repeated begin is ignored, so the point, modifiers and selection of the first one stand.
    if (kind) return;
    mDragPoint = p;
    mDragModifiers = mods;
    mFromDragGroup = fromDragGroup;
    // Must be stored before the broadcast, which reads mDraggedSelection for its message.
    mDraggedSelection = std::move(selection);
    BroadcastMoveEditOccurring(QV::kEditPhase_Start, TK::kMediaType_Any, 0, TickTime(0), false, false);
    // Raised after the broadcast, so a listener asking GetDragKind during the start message does
    // not see this kind yet.
    kind = true;
}

void DragAndDropEditor::EndSelectionDrag(bool& kind) {
    if (!kind) return;
    // Sent while mDraggedSelection is still held, so the message carries the items that were
    // dragged. The phase is cancel however the drag came to its end.
    BroadcastMoveEditOccurring(QV::kEditPhase_Cancel, TK::kMediaType_Any, 0, TickTime(0), false, false);
    mDraggedSelection.Reset();
    kind = false;
}

void DragAndDropEditor::BeginClipDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup, SelectionRef selection) {
    BeginSelectionDrag(mKinds.clips, p, mods, fromDragGroup, std::move(selection));
}

// Files and online content become clips at the drop; until then their selection is empty.
void DragAndDropEditor::BeginFileDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup) {
    // Tested here as well as in BeginSelectionDrag, so a repeated call does not create a selection
    // just to discard it.
    if (!mKinds.files) BeginSelectionDrag(mKinds.files, p, mods, fromDragGroup, TK::TrackItemSelectionFactory::CreateSelection());
}

void DragAndDropEditor::BeginOnlineContentDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup) {
    if (!mKinds.onlineContent)
        BeginSelectionDrag(mKinds.onlineContent, p, mods, fromDragGroup, TK::TrackItemSelectionFactory::CreateSelection());
}

// Unlike the selection drags, this sends no start message and leaves mDraggedSelection and
// mFromDragGroup alone.
void DragAndDropEditor::BeginEffectDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, EffectList effects) {
    if (mKinds.effects) return;
    mDragPoint = p;
    mDragModifiers = mods;
    mEffects = std::move(effects);
    mKinds.effects = true;
}

void DragAndDropEditor::BeginEffectPresetDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, PresetList presets) {
    if (mKinds.presets) return;
    mDragPoint = p;
    mDragModifiers = mods;
    mPresets = std::move(presets);
    mKinds.presets = true;
}

void DragAndDropEditor::BeginMovieLookDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, Utf16String name, PresetList presets) {
    if (mKinds.movieLook) return;
    mDragPoint = p;
    mDragModifiers = mods;
    // The same list serves preset drags, so ending either kind empties it.
    mPresets = std::move(presets);
    mDraggedEffectName = std::move(name);
    mKinds.movieLook = true;
}

void DragAndDropEditor::BeginTransitionDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TransitionRef transition,
                                            TickTime duration, float alignment) {
    if (mKinds.transition) return;
    mDragPoint = p;
    mDragModifiers = mods;
    mDraggedTransition = std::move(transition);
    mTransitionDuration = duration;
    mTransitionAlignment = alignment;
    // 15 pixels at the drag's start.
    const double spp = Owner() ? Owner()->GetVideoTrackTypeViewArea()->GetTimePerPixel() : 0.0;
    // Seconds per pixel times 15, turned into ticks with the fraction cut off: at 0.02 seconds per
    // pixel this is 0.3 seconds' worth of ticks. It is computed once, so zooming during the drag
    // does not alter it. Without an owner it is zero.
    mTransitionSnapDistance = TickTime(static_cast<std::int64_t>(spp * 15.0 * static_cast<double>(TickTime::kTicksPerSecond)));
    mKinds.transition = true;
}

void DragAndDropEditor::EndClipDrag() { EndSelectionDrag(mKinds.clips); }
void DragAndDropEditor::EndFileDrag() { EndSelectionDrag(mKinds.files); }
void DragAndDropEditor::EndOnlineContentDrag() { EndSelectionDrag(mKinds.onlineContent); }

void DragAndDropEditor::EndEffectDrag() {
    if (!mKinds.effects) return;
    mEffects.clear();
    mKinds.effects = false;
}

void DragAndDropEditor::EndEffectPresetDrag() {
    if (!mKinds.presets) return;
    mPresets.clear();
    mKinds.presets = false;
}

void DragAndDropEditor::EndMovieLookDrag() {
    if (!mKinds.movieLook) return;
    mPresets.clear();
    mDraggedEffectName.clear();
    mKinds.movieLook = false;
}

void DragAndDropEditor::EndTransitionDrag() {
    if (!mKinds.transition) return;
    // Duration, alignment and snap distance keep their old values; the next BeginTransitionDrag
    // overwrites them.
    mDraggedTransition.Reset();
    mKinds.transition = false;
}

// With clips and transition both raised, the passes see 1, then 4, then 0. The loop ends only
// because each end call lowers its own flag; one that left it up would make GetDragKind return the
// same number forever.
void DragAndDropEditor::EndCurrentDrag() {
    // Every kind the drag started ends, not only the one that ranks first.
    for (std::int32_t kind = GetDragKind(); kind != 0; kind = GetDragKind()) EndDragKind(kind);
}

// A kind added to GetDragKind needs a case here too, or it would fall to the default and
// EndCurrentDrag would never finish.
void DragAndDropEditor::EndDragKind(std::int32_t kind) {
    switch (kind) {
        case 1: EndClipDrag(); break;
        case 2: EndEffectDrag(); break;
        case 3: EndEffectPresetDrag(); break;
        case 4: EndTransitionDrag(); break;
        case 5: EndMovieThemeDrag(); break;
        case 6: EndOnlineContentDrag(); break;
        case 7: EndOnlineMovieThemeDrag(); break;
        case 8: EndOnlineEffectDrag(); break;
        case 9: EndFileDrag(); break;
        case 10: EndMovieLookDrag(); break;
        default: break;
    }
}

// Answers for clip drags only. File and online content drags use the same member but get false
// here, with selection left unchanged.
bool DragAndDropEditor::GetDraggedClipSelection(SelectionRef& selection) const {
    if (!mKinds.clips) return false;
    selection = mDraggedSelection;
    return true;
}

bool DragAndDropEditor::IsInsertMode(ZAF::KeyModifiers mods) const {
    const bool ctrl = (mods & ZAF::kModifierControl) != 0;
    // Ctrl has opposite meanings: in type 4 it turns inserting off, in type 5 it turns it on.
    // Other types never insert.
    switch (ZUN::GetApplicationType()) {
        case 4: return !ctrl;
        case 5: return ctrl;
        default: return false;
    }
}

bool DragAndDropEditor::IsApplicationType4() { return ZUN::GetApplicationType() == 4; }

// ---- origin and group

void DragAndDropEditor::SetDragOrigin(TickTime time, std::int32_t trackIndex, const TK::MediaType& mediaType) {
    mOriginTime = time;
    mOriginTrackIndex = trackIndex;
    mOriginMediaType = mediaType;
}

void DragAndDropEditor::GetDragOrigin(TickTime& time, std::int32_t& trackIndex, TK::MediaType& mediaType) const {
    time = mOriginTime;
    trackIndex = mOriginTrackIndex;
    mediaType = mOriginMediaType;
}

// BeginDragGroup also sets the source sequence and the not-insert flag but leaves mGroupExtract
// alone, so that value carries over between groups until it is set again.
void DragAndDropEditor::SetDragGroup(SequenceRef sourceSequence, bool notInsert, bool extract) {
    mGroupSourceSequence = std::move(sourceSequence);
    mGroupNotInsert = notInsert;
    mGroupExtract = extract;
}

void DragAndDropEditor::GetDragGroup(SequenceRef& sourceSequence, bool& notInsert, bool& extract) const {
    sourceSequence = mGroupSourceSequence;
    notInsert = mGroupNotInsert;
    extract = mGroupExtract;
}

void DragAndDropEditor::BeginDragGroup(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                       SequenceRef sourceSequence, SelectionRef sourceSelection) {
    if (mGroupDragActive) return;
    mGroupGrabPoint = p;
    mGroupModifiers = mods;
    mGroupSourceSequence = std::move(sourceSequence);
    mSourceSelection = std::move(sourceSelection);
    // Reads the member because the parameter has just been moved from. If this throws,
    // mGroupDragActive is still false, so a later begin is not turned away.
    mGroupNotInsert = !IsInsertDrag(mods, mSourceSelection);
    ShowDragTimeToolTip(p, view);
    mToolTipActive = true;
    mGroupDragActive = true;
}

std::int32_t DragAndDropEditor::TrackRange(const GroupRef& group) {
    std::int32_t range = 0;
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        std::int32_t lowest = 0, highest = 0;
        // The result is the wider of the two spans, not their sum: video on tracks 0 to 2 with
        // audio on track 1 alone gives 2. One video row plus one audio row gives 0. A type without
        // an extent adds nothing.
        if (group->GetTrackExtent(type, lowest, highest)) range = std::max(range, highest - lowest);
    }
    return range;
}

bool DragAndDropEditor::IsInsertDrag(ZAF::KeyModifiers mods, const SelectionRef& selection) const {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) throw qorcore::classref::NullInterfaceException();
    // Items spread over several tracks of one type are never inserted, whatever the keys. An empty
    // group skips this test and follows the modifiers.
    if (group->GetItemCount() > 0 && TrackRange(group) != 0) return false;
    return IsInsertMode(mods);
}

// Does not test mGroupDragActive, so it also clears up when no group is running.
void DragAndDropEditor::EndDragGroup() {
    mSourceSelection.Reset();
    mGroupSourceSequence.Reset();
    if (TrackViewArea* owner = Owner()) owner->ClearToolTip(true);
    mToolTipActive = false;
    mGroupDragActive = false;
}

// ---- tool tip

void DragAndDropEditor::ShowDragTimeToolTip(const ZAF::Point& p, TrackContentView* view) {
    TrackViewArea* owner = Owner();
    if (!owner) return;
    const SequenceRef sequence = OwnerSequence();
    bool audio = owner->GetAudioFrameAlignment() != 0;
    // A non-zero alignment asks for audio units, but a video row still shows video time. Without a
    // view the alignment alone decides.
    if (audio && view && view->GetTrackView() && view->GetTrackView()->GetKind() == TrackTypeViewArea::kKindVideo) audio = false;
    InterfaceRef<TK::IProject> project = GetCurrentProject();
    // The sequence's own project stands in when there is no current one; if neither exists,
    // default settings are used.
    if (!project && sequence) project = sequence->GetProject();
    const TK::ProjectSettings settings = project ? project->GetSettings() : TK::ProjectSettings{};
    mToolTipTimeDisplay = static_cast<std::int32_t>(audio ? settings.audioTimeDisplay : settings.videoTimeDisplay);
    // The display format and rate are kept in members because DragTimeText uses them on later
    // updates, so this method has to run first. Without a sequence the previous rate stays.
    if (sequence) mToolTipFrameRate = audio ? sequence->GetAudioFrameRate() : sequence->GetVideoFrameRate();
    ZAF::Point anchor = p;
    if (view && view->GetTrackView()) {
        // 10 pixels above the grabbed row's bottom, no lower than 2 pixels below the area.
        const ZAF::Rect row = owner->GetTrackRect(static_cast<std::int32_t>(view->GetTrackView()->GetTrackIndex()),
                                                  view->GetTrackView()->GetKind() == TrackTypeViewArea::kKindVideo
                                                      ? TK::kMediaType_Video
                                                      : TK::kMediaType_Audio);
        if (row.Height() > 0) anchor.y = row.bottom - 10;
        // For a row bottom at 200 in an area 150 high, the anchor goes from 190 to 152. A row with
        // no height keeps the pointer's own y, under the same limit.
        anchor.y = std::min(anchor.y, owner->GetSize().height + 2);
    }
    // Opens with a single space; the offset text arrives through UpdateDragTimeToolTip.
    owner->ActivateToolTip(anchor, view, Utf16String(u" "), true);
}

Utf16String DragAndDropEditor::DragTimeText(TickTime offset) const {
    // The sign is written separately, so the timecode formatter only gets a non-negative time.
    // Minus five seconds becomes a minus sign and the text for five seconds; zero gets a plus.
    const TickTime magnitude = offset < TickTime(0) ? -offset : offset;
    Utf16String text = offset < TickTime(0) ? u"-" : u"+";
    text += KEL::Timecode::ToText(magnitude, mToolTipFrameRate, mToolTipTimeDisplay);
    return text;
}

void DragAndDropEditor::UpdateDragTimeToolTip(TickTime offset) {
    if (TrackViewArea* owner = Owner()) owner->UpdateToolTipText(DragTimeText(offset));
}

// ---- the move-feedback broadcast

void DragAndDropEditor::BroadcastMoveEditOccurring(std::uint32_t phase, const TK::MediaType& mediaType, std::int64_t track,
                                                   TickTime time, bool insert, bool sameSequence) const {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence) return;
    QV::EditOccurringInfo info;
    info.phase = phase;
    info.sequence = sequence;
    info.selection = mDraggedSelection;
    info.mediaType = mediaType;
    // A negative track wraps in the unsigned field: -1 arrives as the largest 64-bit value.
    info.trackIndex = static_cast<std::uint64_t>(track);
    info.offset = time;
    if (TrackViewArea* owner = Owner()) {
        const TrackTypeViewArea& stack = *owner->GetVideoTrackTypeViewArea();
        info.frameAlignmentMode = static_cast<std::uint32_t>(stack.GetAudioFrameAlignment());
        info.viewStart = stack.GetViewStartTime();
        info.secondsPerPixel = stack.GetTimePerPixel();
    }
    const InterfaceRef<TK::INotification> notification(sequence);
    if (!notification) throw qorcore::classref::NullInterfaceException();
    // Sent to the station of the sequence itself, so listeners on other sequences' stations are
    // not addressed. The two flags travel as 1 or 0.
    qorcore::messaging::BroadcastMessage(notification->GetStationName(),
                                         QV::MoveEditOccurringMessage(std::move(info), insert ? 1u : 0u, sameSequence ? 1u : 0u));
}

}  // namespace Vantrel
