// The track area as a drop target: what is dragged over it is recognised at the enter, its
// placement shown on every move (status text, cursor, drop feedback, the rest timer of an
// insert), and the drag ends when it leaves.
#include <algorithm>
#include "EditorController.h"
#include "HostPolicy.h"
#include "LD/LodestepManager.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/SequencePointActions.h"
#include "TK/ITrackGroup.h"
#include "TK/Preferences.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TrackItemSelection.h"
#include "TK/IClipTrack.h"
#include "TimelineView.h"
#include "TrackAreaTimeScale.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "YM/ITransitionModule.h"
#include "ZAF/Application.h"
#include "ZAF/CursorTimeChangedMessage.h"
#include "ZAF/DataObject.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// This is the id of the timer, passed to both SetTimer and KillTimer. The interval in
// UpdateRestRegion happens to be the same number but is a separate value, so changing one does not
// call for changing the other.
constexpr std::uint32_t kRestTimer = 500;
// These modifiers make a drag at an unmoved point count as changed. Shift is left out, so pressing
// Shift alone does not rebuild the feedback of the move handlers.
constexpr std::uint8_t kCtrlAlt = ZAF::kModifierControl | ZAF::kModifierAlt;
// The rest check compares Shift as well as Ctrl and Alt, so it uses a wider mask than the move
// handlers.
constexpr std::uint8_t kRestBits = ZAF::kModifierControl | ZAF::kModifierAlt | ZAF::kModifierShift;

Utf16String Text(const char* key) { return qorcore::utility::Localize(key); }

// Each literal holds a key path and, after the equals sign, the English text. Text() hands the
// whole literal to Localize, so the two parts have to stay together.
const char* const kInsertText = "$$$/Handlers/TimelineHandler/TLInsertClipStatusString=Drop in track to Insert.";
const char* const kOverwriteText = "$$$/Handlers/TimelineHandler/TLOverwriteClipStatusString=Drop in track to Overwrite.";
const char* const kDropClipText =
    "$$$/Handlers/TimelineHandler/TLDropClipStatusString_FENNICK_TALVEN/Win=Drop in track to Insert. Use Ctrl to enable "
    "Overwrite.";
const char* const kLimitedShiftText =
    "$$$/Handlers/TimelineHandler/TLInsertClipLimitedShiftStatusString=Drop in track to Insert. Use Alt to limit the tracks "
    "that shift.";
const char* const kCanRearrangeText =
    "$$$/Handlers/TimelineHandler/TLInsertClipCanRearrangeStatusString=Drop in track to Insert. Use Alt to enable "
    "rearranging, limiting the tracks that shift.";
const char* const kRearrangeLeftText =
    "$$$/Handlers/TimelineHandler/TLRearrangeLeftStatusString=Drag later within the same tracks to rearrange, shifting only "
    "those tracks.";
const char* const kRearrangeRightText =
    "$$$/Handlers/TimelineHandler/TLRearrangeRightStatusString=Drag earlier within the same tracks to rearrange, shifting "
    "only those tracks.";
const char* const kEffectText = "$$$/Handlers/TimelineHandler/TLApplyEffectStatusString=Drop onto a clip to apply the effect.";
const char* const kTransitionText =
    "$$$/Handlers/TimelineHandler/TLApplyTransitionStatusString=Drop onto an edit point to apply the transition.";

// Null stands both for no manager and for an inactive one, so callers need only the one pointer
// test before they read the step id.
const LD::LodestepManager* ActiveWorkflow() {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    return manager && manager->IsActive() ? manager : nullptr;
}

// The status text of a clip drop and the mode kept for it.
const char* ClipDropText(bool insertMode, bool inserting, bool alt, std::int32_t& mode) {
    // Outside insert mode the mode value is left untouched. Application type 4 gets the plain
    // overwrite text, and other types get the text that mentions Ctrl.
    if (!insertMode) return ZUN::GetApplicationType() == 4 ? kOverwriteText : kDropClipText;
    if (!inserting) return kDropClipText;
    // Without Alt, modes 1 and 2 only pick a hint about what Alt would do, and then the mode drops
    // to 0. For example, mode 2 returns the "can rearrange" text and leaves 0, so the cursor
    // chosen from it later is the plain insert one.
    if (!alt) {
        const char* text = mode == 1 ? kLimitedShiftText : mode == 2 ? kCanRearrangeText : kInsertText;
        mode = 0;
        return text;
    }
    // With Alt held the mode is in effect, so it is kept for the cursor: mode 3 gives the
    // rearrange-left text here and code 124 in ClipCursorCode.
    switch (mode) {
        case 1: return kLimitedShiftText;
        case 3: return kRearrangeLeftText;
        case 4: return kRearrangeRightText;
        default: return kInsertText;
    }
}

// The mode matters only for an insert; an overwrite is 123 whatever the mode. Modes without a
// case, 0 and 2 among them, fall back to the plain insert code 122.
std::uint32_t ClipCursorCode(bool insert, std::int32_t mode) {
    if (!insert) return 123;
    switch (mode) {
        case 1: return 126;
        case 3: return 124;
        case 4: return 125;
        default: return 122;
    }
}

// The file drop time on the nearest frame.
TickTime SnapToNearestFrame(TickTime t, const qormediatypes::FrameRate& rate) {
    // An invalid rate has no usable frame duration, so the time goes back unchanged.
    if (!rate.IsValid()) return t;
    const TickTime half = rate.FrameDuration() / 2;
    // Half a frame is added away from zero, which rounds to the nearest frame provided
    // AlignToFrame cuts toward zero. With a frame of 10 ticks, 17 becomes 22 and aligns to 20, and
    // -17 becomes -22 and aligns to -20.
    const TickTime shifted = t < TickTime(0) ? t - half : t + half;
    return std::clamp(rate.AlignToFrame(shifted), qormediatypes::kTime_Min, qormediatypes::kTime_Max);
}

}  // namespace

// The data types are tested in a fixed order, and the first match decides which Begin call the
// editor gets: media, track items, effects, effect presets, movie looks, transitions. Data that
// offers both media and track items is therefore handled as media. The method then resets the
// per-drag state and runs the first move itself.
std::int32_t TrackViewArea::DragEnterSelf(ZAF::DataObject& data, const ZAF::KeyModifiers& mods, const ZAF::Point& p) {
    // Both flags are cleared before the early return, so a refused enter cannot leave
    // UpdateRestRegion with the answer of an earlier drag.
    mDraggingMedia = false;
    mDraggingClips = false;
    if (ZAF::WULApplication::Instance().GetApplicationMode() == 3) return 0;
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    using namespace ZAF;
    // These three checks stand outside the chain below, so they can run in addition to one of its
    // branches.
    if (data.IsDataAvailable(kDataTypeName_MovieThemeSelection)) dnd.BeginMovieThemeDrag();
    if (data.IsDataAvailable(kDataTypeName_OnlineMovieThemeSelection)) dnd.BeginOnlineMovieThemeDrag();
    if (data.IsDataAvailable(kDataTypeName_OnlineEffectItemSelection)) dnd.BeginOnlineEffectDrag();

    const char* const mediaTypes[] = {kDataTypeName_SceneSelection,
                                      kDataTypeName_MasterClipVector,
                                      kDataTypeName_TitleTemplateSelection,
                                      kDataTypeName_RichTitleTemplateSelection,
                                      kDataTypeName_MossaryItemsSelection,
                                      kDataTypeName_ClipArtSelection,
                                      kDataTypeName_Files,
                                      kDataTypeName_OnlineClipArtSelection,
                                      kDataTypeName_OnlineTitleTemplateSelection,
                                      kDataTypeName_OnlineRichTitleTemplateSelection,
                                      kDataTypeName_EmbeddedTMAssets};
    const bool media = std::any_of(std::begin(mediaTypes), std::end(mediaTypes),
                                   [&](const char* type) { return data.IsDataAvailable(type); });
    // The drag origin and the empty drag group of a drop that lands where the pointer is.
    const auto hitOrigin = [&](bool& started) {
        TickTime time(0);
        std::int32_t index = -1;
        TK::MediaType type;
        TrackContentView* view = nullptr;
        bool upper = true;
        const bool hit = dnd.HitTestTrackAreas(p, time, index, type, view, upper);
        // A point also counts when a track index was found but no content view belongs to it. When
        // neither holds, the origin stays as it was and the caller begins no drag.
        started = hit || (index >= 0 && view == nullptr);
        if (!started) return;
        mDragOriginTime = time;
        // The member is unsigned, so an index of -1 is raised to 0 before the cast instead of
        // wrapping to a huge track number.
        mDragOriginTrack = static_cast<std::uint32_t>(std::max(index, 0));
        mDragOriginMediaType = type;
        dnd.SetDragOrigin(time, index, type);
        dnd.SetDragGroup({}, true, false);
    };
    const bool scores = data.IsDataAvailable(kDataTypeName_OnlineTonvaleScoreSelection) ||
                        data.IsDataAvailable(kDataTypeName_TonvaleScores);
    if (media) {
        SelectionRef selection;
        if (data.IsDataAvailable(kDataTypeName_SceneSelection)) {
            const auto scenes = data.Get<std::vector<SelectionRef>>(kDataTypeName_SceneSelection);
            // Only the first scene is used, and as a clone, so the drag works on its own selection
            // and not on the object held by the drag data. An empty list or a null first entry
            // leaves the selection null, and no clip drag begins below.
            if (scenes && !scenes->Get().empty() && scenes->Get().front()) selection = scenes->Get().front()->Clone();
        } else if (data.IsDataAvailable(kDataTypeName_TitleTemplateSelection) ||
                   data.IsDataAvailable(kDataTypeName_RichTitleTemplateSelection)) {
            // Either title type may carry the list; the rich one is read only if the plain one
            // gives nothing. The flags ask for video without audio.
            auto list = data.Get<DragAndDropEditor::MasterClipList>(kDataTypeName_TitleTemplateSelection);
            if (!list) list = data.Get<DragAndDropEditor::MasterClipList>(kDataTypeName_RichTitleTemplateSelection);
            if (list) dnd.CreateSelectionFromMasterClips(list->Get(), true, false, selection);
        } else if (data.IsDataAvailable(kDataTypeName_Files) || data.IsDataAvailable(kDataTypeName_EmbeddedTMAssets)) {
            // Files have no selection to analyse yet, so the origin comes from the pointer. It has
            // to be set before BeginFileDrag, and the selection block further down is skipped
            // because the selection remains null.
            bool started = false;
            hitOrigin(started);
            if (started) dnd.BeginFileDrag(p, mods, false);
        } else if (data.IsDataAvailable(kDataTypeName_OnlineClipArtSelection) ||
                   data.IsDataAvailable(kDataTypeName_OnlineTitleTemplateSelection) ||
                   data.IsDataAvailable(kDataTypeName_OnlineRichTitleTemplateSelection) || scores) {
            bool started = false;
            hitOrigin(started);
            if (started) dnd.BeginOnlineContentDrag(p, mods, false);
        } else {
            std::shared_ptr<DragValue<DragAndDropEditor::MasterClipList>> list;
            // The first type that yields a list wins, in the order written here; later types are
            // not read once the list is set.
            for (const char* type : {kDataTypeName_MossaryItemsSelection, kDataTypeName_ClipArtSelection,
                                     kDataTypeName_MasterClipVector})
                if (!list) list = data.Get<DragAndDropEditor::MasterClipList>(type);
            // Both kinds of media are taken unless the data carries a flag that says otherwise, so
            // a source that sends no flags gets video and audio.
            bool takeVideo = true, takeAudio = true;
            if (const auto v = data.Get<bool>(kDataTypeName_TakeVideo)) takeVideo = v->Get();
            if (const auto a = data.Get<bool>(kDataTypeName_TakeAudio)) takeAudio = a->Get();
            if (list) dnd.CreateSelectionFromMasterClips(list->Get(), takeVideo, takeAudio, selection);
        }
        mDraggingMedia = true;
        TickTime anchor(0);
        std::int32_t range = 0;
        TK::MediaType type;
        // The analysis supplies the anchor time and media type that become the drag origin. Origin
        // and group are set before BeginClipDrag, and if the selection is null or the analysis
        // fails, none of the three calls is made.
        if (selection && dnd.AnalyzeDraggedItems(selection, anchor, range, type, false)) {
            mDragOriginTime = anchor;
            mDragOriginTrack = 0;
            mDragOriginMediaType = type;
            dnd.SetDragOrigin(anchor, 0, type);
            dnd.SetDragGroup({}, true, false);
            dnd.BeginClipDrag(p, mods, false, selection);
        }
    } else if (const auto record = data.Get<TrackItemDragRecord>(kDataTypeName_TrackItemSelection)) {
        mDraggingClips = true;
        const SelectionRef selection(record->Get().selection);
        SequenceRef group;
        bool notInsert = false, extract = false;
        dnd.GetDragGroup(group, notInsert, extract);
        // An active group drag or an existing group means the editor already knows the origin and
        // group of this drag, so they must not be overwritten. Otherwise they are worked out here
        // from the selection, as for media.
        const bool announced = dnd.IsGroupDragActive() || static_cast<bool>(group);
        if (!announced && selection) {
            TickTime anchor(0);
            std::int32_t range = 0;
            TK::MediaType type;
            if (dnd.AnalyzeDraggedItems(selection, anchor, range, type, false)) {
                dnd.SetDragOrigin(anchor, 0, type);
                dnd.SetDragGroup({}, true, false);
            }
        }
        // Unlike the media branch, the clip drag begins even when the analysis found no origin;
        // only a null selection prevents it.
        if (selection) dnd.BeginClipDrag(p, mods, announced, selection);
    } else if (const auto effects = data.Get<DragAndDropEditor::EffectList>(kDataTypeName_FilterVector)) {
        // The guided workflow compares the match name of the effect it asks for.
        if (const LD::LodestepManager* workflow = ActiveWorkflow(); workflow && workflow->GetWorkflowStepID() == 2057) {
            Utf16String name;
            // The loop stops at the wanted effect. If none matches, the name of the last non-null
            // module is what gets stored, and if there is no such module the name is empty.
            for (const auto& module : effects->Get())
                if (module) {
                    name = qorcore::utility::Utf8ToUtf16(module->GetEffect().matchName);
                    if (name == u"QO.VEXA Ultra Key") break;
                }
            dnd.SetDraggedEffectMatchName(name);
        }
        dnd.BeginEffectDrag(p, mods, effects->Get());
        SetStatusText(Text(kEffectText));
    } else if (const auto presets = data.Get<DragAndDropEditor::PresetList>(kDataTypeName_FilterPresetVector)) {
        if (const LD::LodestepManager* workflow = ActiveWorkflow()) {
            std::vector<std::u16string> wanted;
            // Each step lists the match names it accepts; 1961 and 2108 accept either of two
            // blurs. For other steps the list stays empty and the stored match name is not
            // touched.
            switch (workflow->GetWorkflowStepID()) {
                case 1909: wanted = {u"KJ.VEXA Lens Distortion"}; break;
                case 1958: wanted = {u"QO.VEXA Legacy Key Track Matte"}; break;
                case 2057: wanted = {u"QO.VEXA Ultra Key"}; break;
                case 1961:
                case 2108: wanted = {u"QO.VEXA Fast Blur", u"QO.VEXA Gaussian Blur 2"}; break;
                default: break;
            }
            if (!wanted.empty()) {
                Utf16String name;
                bool found = false;
                for (const auto& preset : presets->Get()) {
                    // The break below leaves only the inner loop, so this test keeps later presets
                    // from replacing a name that was found. With effects A, Gaussian Blur 2, C in
                    // step 1961, the name ends as Gaussian Blur 2 and C is not looked at.
                    if (!preset || found) continue;
                    for (const auto& effect : preset->GetEffects()) {
                        name = qorcore::utility::Utf8ToUtf16(effect.matchName);
                        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
                            found = true;
                            break;
                        }
                    }
                }
                dnd.SetDraggedEffectMatchName(name);
            }
        }
        dnd.BeginEffectPresetDrag(p, mods, presets->Get());
        SetStatusText(Text(kEffectText));
    } else if (const auto look = data.Get<DragAndDropEditor::PresetList>(kDataTypeName_MovieLooksFilterPreset)) {
        Utf16String name;
        if (const auto n = data.Get<Utf16String>(kDataTypeName_MovieLooksFilterName)) name = n->Get();
        dnd.BeginMovieLookDrag(p, mods, name, look->Get());
        SetStatusText(Text(kEffectText));
    } else if (const auto transition = data.Get<TransitionDragRecord>(kDataTypeName_Transition)) {
        // The durations below need the frame rate of the sequence, so without one no transition
        // drag begins and the method returns before the reset and the first move.
        if (!mSequence) return 0;
        const InterfaceRef<YM::ITransitionModule> module(transition->Get().transition);
        const bool audio = transition->Get().mediaType == TK::kMediaType_Audio;
        // For this step it is the module's display name, not a match name, that goes into the
        // editor's match name slot, and only for transitions that are not audio.
        if (const LD::LodestepManager* workflow = ActiveWorkflow();
            workflow && workflow->GetWorkflowStepID() == 2006 && !audio && module)
            dnd.SetDraggedEffectMatchName(module->GetDisplayName());
        mDragMediaType = transition->Get().mediaType;
        // The default durations of the back end's preferences; audio outside audio units on a
        // whole video frame.
        const qormediatypes::FrameRate rate = mSequence->GetVideoFrameRate();
        // The policy value survives only for a video transition on a sequence whose rate is
        // invalid; the next lines replace it in the other cases.
        TickTime duration(host::policy::kDefaultTransitionTicks);
        if (!audio && rate.IsValid()) duration = TK::GetDefaultVideoTransitionDuration(rate);
        if (audio) duration = TK::GetDefaultAudioTransitionDuration();
        // Half a frame is added before aligning so that the length rounds instead of being cut.
        // With a frame of 10 ticks, 27 becomes 32 and then 30, if AlignToFrame rounds down.
        if (audio && GetAudioFrameAlignment() == 0 && rate.IsValid())
            duration = rate.AlignToFrame(duration + rate.FrameDuration() / 2);
        mTransitionPlacement = 2;
        dnd.SetDraggedTransitionMediaType(mDragMediaType);
        dnd.BeginTransitionDrag(p, mods, module, duration, 0.5f);
        SetStatusText(Text(kTransitionText));
    }
    mDragAutoScrollArmed = false;
    // The point lies far outside any real pointer position, so the DragOverSelf call at the end
    // counts as a change and builds the first feedback even if the pointer has not moved.
    mLastDragPoint = ZAF::Point{-32000, -32000};
    mLastDragModifiers = 0;
    // The override is taken only when one of the branches really began a drag. EndDragFeedback
    // gives it back.
    if (dnd.GetDragKind() != 0 && mTimelineView) mTimelineView->SetCommandTargetOverride(true);
    mRestStartColumn = mRestEndColumn = -1;
    mRestVideoFirstTrack = mRestVideoLastTrack = mRestAudioFirstTrack = mRestAudioLastTrack = -1;
    // The rest point gets the same out-of-range start, so the first placement cannot be mistaken
    // for a pointer that stayed where it was.
    mRestPoint = ZAF::Point{-32000, -32000};
    mRestModifiers = qorui::utility::GetCurrentModKeys();
    return DragOverSelf(data, mods, p);
}

// Guided workflow steps may refuse the move first; after that the pointer time is published and
// the drag kind picks the handler. Every path returns 0, so acceptance shows in the cursor and
// feedback and not in the result.
std::int32_t TrackViewArea::DragOverSelf(ZAF::DataObject& /*data*/, const ZAF::KeyModifiers& mods, const ZAF::Point& p) {
    if (const LD::LodestepManager* workflow = ActiveWorkflow()) {
        const std::uint32_t step = workflow->GetWorkflowStepID();
        // In these two steps the drop is refused everywhere. The return comes before the time
        // broadcast and the switch, so neither runs.
        if (step == 1303 || step == 1804) {
            mEditorController->SetCursor(mEditorController->GetNotAllowedCursor());
            return 0;
        }
        if (step == 1755) {
            // Only on a clip of the first video track.
            const ZAF::Rect stack = mVideoStack.GetBoundsInTrackViewArea();
            std::int32_t index = -1;
            bool upper = false;
            // FindTrackViewAtY gets a y relative to the stack, hence the subtraction of its top.
            // The bounds test runs first, so the lookup is made only for points inside the stack.
            bool allowed = stack.Contains(p) && mVideoStack.FindTrackViewAtY(p.y - stack.top, index, upper) && index == 0;
            // With a sequence, the row test is not enough and the item under the pointer has to
            // agree; without one, the row test alone decides.
            if (allowed && mSequence) {
                allowed = false;
                // The header width is taken off before scaling. With a header of 100 pixels and
                // the pointer at 150, the time is the view start plus the time of 50 pixels.
                const TickTime t = mViewStart + TrackAreaTimeScale::PixelsToTime(p.x - static_cast<std::int32_t>(mHeaderWidth),
                                                                                  mTimePerPixel);
                const auto group = mSequence->GetTrackGroup(TK::kMediaType_Video);
                const InterfaceRef<TK::IClipTrack> track(group && group->GetTrackCount() > 0 ? group->GetTrack(0) : nullptr);
                const ItemRef item = track ? track->GetItemAt(t) : ItemRef{};
                // GetItemAt can also return an item that stands for empty space, so a non-null
                // item is no proof of a clip and the type is checked too.
                allowed = item && item->GetType() == TK::kTrackItemType_Clip;
            }
            if (!allowed) {
                ShowDropGroupFeedback({});
                SetEditFeedback(*mDropFeedback, true);
                ClearStatusText();
                mEditorController->SetCursor(ZAF::Cursor::kDirectSelectNo);
                return 0;
            }
            mEditorController->SetCursor(mEditorController->GetCursorForCode(122));
        }
    }
    // The time under the pointer for the other views.
    TickTime t = mViewStart + TrackAreaTimeScale::PixelsToTime(p.x - static_cast<std::int32_t>(mHeaderWidth), mTimePerPixel);
    // Over the header the pixel offset is negative, so near the start of the sequence the time
    // would fall below zero without this limit.
    if (t < qormediatypes::kTime_Zero) t = qormediatypes::kTime_Zero;
    // The broadcast carries the time shifted by the sequence's zero point, while the timeline view
    // gets the unshifted time along with the sequence.
    const TickTime zero = mSequence ? QV::SequenceActions::GetZeroPoint(mSequence) : qormediatypes::kTime_Zero;
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName("kel.cursortime"),
                                         ZAF::CursorTimeChangedMessage(t + zero, GetAudioFrameAlignment() != 0));
    if (mTimelineView && mSequence) mTimelineView->SetCursorTime(mSequence, t);

    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    const std::int32_t kind = dnd.GetDragKind();
    // This is worked out once, before a case stores the new point. The effect and transition cases
    // use it; the clip and media handlers make the same comparison themselves.
    const bool changed = p.x != mLastDragPoint.x || p.y != mLastDragPoint.y ||
                         (mods & kCtrlAlt) != (mLastDragModifiers & kCtrlAlt);
    switch (kind) {
        case 1: DragOverClips(p, mods); break;
        case 2:
        case 3:
        case 10: {
            SelectionRef current;
            GroupRef targets;
            if (!EffectDropAllowed(p, mods, current, targets)) {
                HighlightDropTargets({});
                mEditorController->SetCursor(mEditorController->GetNotAllowedCursor());
            } else {
                // The highlight is rebuilt only on a change, but the cursor is set on every move.
                // mHighlightForEffect is set before HighlightDropTargets and tells an effect
                // highlight from a transition one.
                if (changed) {
                    mLastDragPoint = p;
                    mLastDragModifiers = mods;
                    mHighlightForEffect = true;
                    HighlightDropTargets(targets);
                }
                mEditorController->SetCursor(mEditorController->GetCursorForCode(100));
            }
            break;
        }
        case 4: {
            GroupRef targets;
            if (dnd.DragOverTransition(p, mods, targets, mTransitionPlacement)) {
                const InterfaceRef<TK::ITrackItemGroup> group(targets);
                if (changed) {
                    mLastDragPoint = p;
                    mLastDragModifiers = mods;
                    mHighlightForEffect = false;
                    // Only the transition items of the target group are highlighted. The clips in
                    // it serve solely for the count that selects the cursor below.
                    SelectionRef transitions = TK::TrackItemSelectionFactory::CreateSelection();
                    if (group)
                        for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Transition)) transitions->AddItem(item);
                    HighlightDropTargets(GroupRef(transitions));
                }
                const bool several = group && group->GetItemsOfType(TK::kTrackItemType_Clip).size() > 1;
                std::uint32_t code = 100;
                switch (mTransitionPlacement) {
                    case 1:
                    case 2: code = 151; break;
                    case 3: code = 150; break;
                    case 4: code = 152; break;
                    default: break;
                }
                // The cursors for more than one clip lie three codes above the single ones:
                // placement 3 gives 150, or 153 with two clips. A placement without a case stays
                // at 100 and is not shifted.
                if (code != 100 && several) code += 3;
                mEditorController->SetCursor(mEditorController->GetCursorForCode(code));
            } else {
                HighlightDropTargets({});
                const ZAF::Rect clip = GetClipRegion();
                const ZAF::Rect stack = mVideoStack.GetBoundsInTrackViewArea();
                std::int32_t index = -1;
                bool upper = false;
                const TrackView* row = clip.Contains(p) && stack.Contains(p)
                                           ? mVideoStack.FindTrackViewAtY(p.y - stack.top, index, upper)
                                           : nullptr;
                const bool clipRow = row && (row->GetKind() == TrackTypeViewArea::kKindVideo ||
                                             row->GetKind() == TrackTypeViewArea::kKindAudio);
                const TK::MediaType rowType =
                    row && row->GetKind() == TrackTypeViewArea::kKindVideo ? TK::kMediaType_Video : TK::kMediaType_Audio;
                // The editor refused this point, not necessarily the track. Over an unlocked track
                // whose type equals the dragged one the cursor stays at 100, and elsewhere it
                // turns to not allowed.
                const bool usable = clipRow && row->GetTrack() && !row->GetTrack()->IsLocked() && rowType == mDragMediaType;
                mEditorController->SetCursor(usable ? mEditorController->GetCursorForCode(100)
                                                    : mEditorController->GetNotAllowedCursor());
            }
            break;
        }
        case 5:
        case 7: {
            // These kinds are not tied to a position: any point will do as long as a sequence is
            // open.
            mEditorController->SetCursor(mSequence ? mEditorController->GetCursorForCode(122)
                                                   : mEditorController->GetNotAllowedCursor());
            break;
        }
        case 8: mEditorController->SetCursor(mEditorController->GetCursorForCode(122)); break;
        case 6:
        // The kind is passed on because one handler serves both: 9 goes to DragOverFiles, 6 to
        // DragOverOnlineContent.
        case 9: DragOverMedia(kind, p, mods); break;
        default: break;
    }
    Redraw();
    return 0;
}

// ComputeDropPlacement is asked on every move, but its result is shown and stored only when the
// point, Ctrl or Alt changed. The stored insert flag and mode then drive the cursor.
void TrackViewArea::DragOverClips(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    SelectionRef selection;
    if (!dnd.GetDraggedClipSelection(selection) || !selection) return;
    bool insert = false;
    std::int32_t mode = 0;
    GroupRef placed;
    QV::EdgeSnapInfoSet feedback;
    // A refused placement clears the feedback set first and then shows the emptied set, which
    // removes the marks of the last accepted point.
    if (!dnd.ComputeDropPlacement(selection, p, mods, insert, mode, placed, feedback)) {
        mDropFeedback->Clear();
        ShowDropGroupFeedback({});
        SetEditFeedback(*mDropFeedback, true);
        ClearStatusText();
        mEditorController->SetCursor(mEditorController->GetNotAllowedCursor());
        // A later move over the same point computes again.
        mLastDragPoint = ZAF::Point{-32000, -32000};
        return;
    }
    if (p.x != mLastDragPoint.x || p.y != mLastDragPoint.y || (mods & kCtrlAlt) != (mLastDragModifiers & kCtrlAlt)) {
        mLastDragPoint = p;
        mLastDragModifiers = mods;
        // ClipDropText may reset the mode to 0, so this has to run before the mode is stored in
        // mDropMode. In the other order, text and cursor could disagree when Alt is up.
        SetStatusText(Text(ClipDropText(dnd.IsInsertMode(mods), insert, (mods & ZAF::kModifierAlt) != 0, mode)));
        // The old group is taken down before the new edit feedback appears, and the new group is
        // shown only after the insert flag and mode are stored.
        ShowDropGroupFeedback({});
        SetEditFeedback(feedback, true);
        *mDropFeedback = feedback;
        mDropIsInsert = insert;
        mDropMode = mode;
        ShowDropGroupFeedback(placed);
        UpdateRestRegion(p, mods, placed);
    }
    // The members are used here, not the local values: on an unchanged point the locals have not
    // been through ClipDropText and may hold a mode it would have reset.
    mEditorController->SetCursor(mEditorController->GetCursorForCode(ClipCursorCode(mDropIsInsert, mDropMode)));
}

void TrackViewArea::DragOverMedia(std::int32_t kind, const ZAF::Point& p, ZAF::KeyModifiers mods) {
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    QV::EdgeSnapInfoSet feedback;
    TickTime t = mViewStart + TrackAreaTimeScale::PixelsToTime(p.x - static_cast<std::int32_t>(mHeaderWidth), mTimePerPixel);
    const bool accepted = kind == 9 ? dnd.DragOverFiles(p, mods, feedback, t) : dnd.DragOverOnlineContent(p, mods, feedback, t);
    if (!accepted) {
        mDropFeedback->Clear();
        ShowDropGroupFeedback({});
        SetEditFeedback(*mDropFeedback, true);
        ClearStatusText();
        mEditorController->SetCursor(mEditorController->GetNotAllowedCursor());
        return;
    }
    if (p.x != mLastDragPoint.x || p.y != mLastDragPoint.y || (mods & kCtrlAlt) != (mLastDragModifiers & kCtrlAlt)) {
        mLastDragPoint = p;
        mLastDragModifiers = mods;
        // Audio units select the audio frame rate and otherwise the video rate applies, so the
        // drop time snaps to the grid in use. SnapToNearestFrame passes the time through if the
        // rate is not valid.
        const qormediatypes::FrameRate rate =
            !mSequence ? qormediatypes::FrameRate{}
                       : GetAudioFrameAlignment() != 0 ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
        t = SnapToNearestFrame(t, rate);
        // Files in overwrite mode show the overwrite cursor with their overwrite text.
        mDropIsInsert = kind == 9 ? dnd.IsInsertMode(mods) : true;
        // Files and online content have no rearranging modes, so the cursor can only be 122 for
        // insert or 123 for overwrite.
        mDropMode = 0;
        *mDropFeedback = feedback;
        ShowDropTimeFeedback(t, true);
        if (kind == 9) {
            // The mode is a throwaway here. With mode 0 and no Alt, insert mode gives the plain
            // insert text, and the modifiers that chose the cursor flag above choose the text as
            // well.
            std::int32_t mode = 0;
            SetStatusText(Text(ClipDropText(dnd.IsInsertMode(mods), dnd.IsInsertMode(mods), false, mode)));
        }
    }
    mEditorController->SetCursor(mEditorController->GetCursorForCode(ClipCursorCode(mDropIsInsert, mDropMode)));
}

// Computes the columns and tracks that an insert would shift, then arms the timer that waits for
// the pointer to rest. It applies only to media or clips dragged in insert mode with a placement
// and a sequence; otherwise a running timer is stopped.
void TrackViewArea::UpdateRestRegion(const ZAF::Point& p, ZAF::KeyModifiers mods, const GroupRef& placed) {
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    if (!(mDraggingMedia || mDraggingClips) || !dnd.IsInsertMode(mods) || !placed || !mSequence) {
        StopRestTimer();
        return;
    }
    if (p.x == mRestPoint.x && p.y == mRestPoint.y && (mods & kRestBits) == (mRestModifiers & kRestBits)) {
        StopRestTimer();
        return;
    }
    mRestPoint = p;
    const double spp = mTimePerPixel;
    const auto column = [spp](TickTime t) { return TrackAreaTimeScale::TimeToPixels(t, spp); };
    // Columns of the view (a time less the view start).
    mRestStartColumn = column(placed->GetStart() - mViewStart);
    mRestEndColumn = column(placed->GetEnd() - mViewStart);
    const SelectionRef current = mSequence->GetSelection();
    const InterfaceRef<TK::ITrackItemGroup> selected(current);
    bool videoNew = false, audioNew = false;
    // Video is handled before audio and both write the same start column, so when both tracks need
    // an adjustment the audio one remains.
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        std::int32_t first = 0, last = 0;
        if (!placed->GetTrackExtent(type, first, last)) continue;
        const bool video = type == TK::kMediaType_Video;
        (video ? mRestVideoFirstTrack : mRestAudioFirstTrack) = first;
        (video ? mRestVideoLastTrack : mRestAudioLastTrack) = last;
        const auto group = mSequence->GetTrackGroup(type);
        // The placement starts on a track that does not exist yet, so there is nothing on it to
        // shift. The flag is kept per media type because the timer is given up only if both are
        // new.
        if (!group || first >= group->GetTrackCount()) {
            (video ? videoNew : audioNew) = true;
            continue;
        }
        const InterfaceRef<TK::IClipTrack> track(group->GetTrack(first));
        ItemRef item = track ? track->GetItemAt(placed->GetStart()) : ItemRef{};
        if (!item) continue;
        // Where the placement starts in a gap or on a dragged clip, that stretch is not what
        // shifts, so the start moves to its end. On any other clip the start column of the
        // placement stands.
        if (item->GetType() == TK::kTrackItemType_Empty || (mDraggingClips && selected && selected->Contains(item))) {
            // The shifting part starts after the dragged clips that follow on the track.
            TickTime end = item->GetEnd();
            // The condition only guards against a null selection; the loop ends at the break. If
            // the placement starts on dragged clip A (0 to 10), followed by dragged B (10 to 20)
            // and an undragged C, the end moves from 10 to 20 and the region starts one column
            // after 20.
            while (selected) {
                const ItemRef next = track->GetItemAt(end);
                if (!next || next->GetType() == TK::kTrackItemType_Empty || !selected->Contains(next)) break;
                end = next->GetEnd();
            }
            mRestStartColumn = column(end - mViewStart) + 1;
        }
    }
    mRestModifiers = mods;
    // A region without width has nothing to show: a start of 121 and an end of 120 stop the timer.
    // The point and modifiers are already stored by now, so the next call compares with this one.
    if (mRestEndColumn <= mRestStartColumn || (videoNew && audioNew)) {
        StopRestTimer();
        return;
    }
    SetTimer(kRestTimer, 500);
    mRestTimerArmed = true;
}

// The flag makes repeated calls harmless, which matters since several paths of UpdateRestRegion
// and the end of the drag all call it without checking first.
void TrackViewArea::StopRestTimer() {
    if (!mRestTimerArmed) return;
    KillTimer(kRestTimer);
    mRestTimerArmed = false;
}

void TrackViewArea::DragLeaveSelf() { EndDragFeedback(); }

// Undoes what the enter and the moves set up. The timer goes first so that it cannot stay armed
// once the feedback is gone, and the editor's drag is ended after the view has been cleaned up.
void TrackViewArea::EndDragFeedback() {
    StopRestTimer();
    ClearDropFeedback();
    ClearStatusText();
    if (mTimelineView) mTimelineView->SetCommandTargetOverride(false);
    if (mEditorController) mEditorController->GetDragAndDropEditor().EndCurrentDrag();
    // A repaint put off during the drag is made up for here, and the flag is cleared so that it
    // happens once.
    if (mCTIRepaintPending) {
        InvalidateCTI();
        mCTIRepaintPending = false;
    }
}

// Both references are outputs. The current selection is fetched first because DragOverEffect takes
// it as input, and the targets it fills in are what DragOverSelf highlights.
bool TrackViewArea::EffectDropAllowed(const ZAF::Point& p, ZAF::KeyModifiers mods, SelectionRef& current, GroupRef& targets) {
    mEditorController->GetSelectionEditor().GetCurrentSelection(current);
    return mEditorController->GetDragAndDropEditor().DragOverEffect(p, mods, current, targets);
}

}  // namespace Vantrel
