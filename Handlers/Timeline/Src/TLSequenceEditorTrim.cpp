/*
 * Previews and commits edge trims on the timeline, with separate paths for score clips, for music
 * that is remixed to a new length, and for plain trims. QueryTrim snaps the requested change and
 * then limits it by the path that fits the selection. TrimItems makes the same split for the
 * commit: scores first, then TrimByRemix, and the plain trim only when that answers kPlainTrim.
 * Edge 0 is the head and edge 1 the tail throughout, so a positive delta shortens an item at the
 * head and lengthens it at the tail. The one state shared between calls is the process-wide choice
 * not to be asked about short remixes.
 */
#include <atomic>
#include "FWK/Analytics.h"
#include "JIV/Remix.h"
#include "ORV/ORVMessages.h"
#include "ORV/ToolsTip.h"
#include "QV/ClipKinds.h"
#include "QV/ExecuteAction.h"
#include "QV/GeneralPreferences.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequenceTrackActions.h"
#include "QV/SoundScoreUtils.h"
#include "QV/StabilizerEffect.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/TrimScore.h"
#include "TK/Backend.h"
#include "TK/CompoundAction.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IExecutor.h"
#include "TK/IProperties.h"
#include "TK/ISequenceEditor.h"
#include "TK/MasterClipUtils.h"
#include "TK/SetPropertyValue.h"
#include "TK/TrackItemSelection.h"
#include "TLSequenceEditor.h"
#include "ToolsTipOffer.h"
#include "ZAF/Commander.h"
#include "ZAF/MessageBox.h"
#include "ZAF/MousePosition.h"
#include "ZAF/Preferences.h"
#include "qorcore/debug/DebugDatabase.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/threads/Threads.h"
#include "qorcore/utility/Localizer.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;
using qorcore::utility::ImmutableString;

namespace {

constexpr const char* kRemixLaunchedEntry = "RemixLaunchedDlg";
constexpr const char* kContentTypeError =
    "$$$/Handlers/TimeLine/TLRemixSequenceError=You can apply Tunefit to an Audio clip only. It does not work on outputs created from "
    "Zephrom, Pareway or Tessolo.";
constexpr const char* kSelectAudioClip = "$$$/Handlers/TimeLine/TLSelectAudioClip=Select an Audio clip";
constexpr const char* kRemoveEffects = "$$$/Handlers/TimeLine/TLRemoveEffectWarningString=All users applied effects etc shall be removed. Continue?";
constexpr const char* kRemixTitle = "$$$/Handlers/TimeLine/TLRemix=Remix";
constexpr const char* kBelowMinimum =
    "$$$/Handlers/TimeLine/TLRemixBelowMinDurnWarningString=Remixing below 60 seconds might not give best remixed audio. Do you want "
    "to continue ?";
constexpr const char* kRemixTrimName = "$$$/JIV/Remix/JIVRemixTrimAction=Remix Trim";
constexpr ToolsTipText kParewayTip{
    0x4D6F5472,  // 'MoTr'
    "$$$/Handlers/Pondrel/Parebits/ToolsTipHeader=Explore Pareway",
    "$$$/Handlers/Pondrel/Parebits/ToolsTip=Try 'Pareway' to choose best scenes from your clips at once",
    "$$$/Handlers/Pondrel/Parebits/PBTooltipHeaderString=Select the video and click on 'Pareway' tool to extract best scenes"};

// There are 254016000000 ticks to the second, so 6 s is 1524096000000. These two gates work
// together in TrimByRemix, while the third value only decides whether the user is asked.
constexpr TickTime kRemixSourceGate = TickTime(1524096000000);   // 6 s
constexpr TickTime kRemixDurationGate = TickTime(1270080000000); // 5 s
constexpr TickTime kRemixMinimumAdvised = TickTime(15240960000000); // 60 s

// The do-not-show-again choice of the below-60-seconds question, for the process.
std::atomic<bool> gDoNotShowBelowMinimum{false};

std::wstring Text(const char* key) { return qorcore::utility::Utf8ToWide(qorcore::utility::LocalizeUtf8(key)); }

InterfaceRef<TK::IProperties> Preferences() { return InterfaceRef<TK::IProperties>(TK::GetBackend()); }

template <class T>
T ReadPreference(const char* key, T fallback) {
    const InterfaceRef<TK::IProperties> prefs = Preferences();
    // The fallback is also the answer when the backend offers no properties; WritePreference does
    // nothing in that case.
    return prefs ? TK::GetPropertyValue(prefs, ImmutableString(key), fallback) : fallback;
}

template <class T>
void WritePreference(const char* key, T value, bool flag) {
    if (const InterfaceRef<TK::IProperties> prefs = Preferences()) TK::SetPropertyValue(prefs, ImmutableString(key), value, flag);
}

InterfaceRef<TK::IMasterClip> MasterOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    // A missing item, child clip or master clip gives an empty reference rather than an exception,
    // and ClipOf keeps to the same rule.
    const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
    return child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
}

InterfaceRef<TK::IClip> ClipOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
    return child ? child->GetClip() : InterfaceRef<TK::IClip>();
}

// The questions before a remix, in order; false when the user (or the content) says no.
bool AskRemixQuestions(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item,
                       const InterfaceRef<TK::IMasterClip>& master, TickTime newDuration) {
    // Generated audio is turned down with a message and no choice, unless it is itself the result
    // of a remix, which may be remixed again.
    if (TK::MasterClipUtils::GetContentType(master) == TK::MasterClipUtils::kContent_Generated && !JIV::Remix::IsRemixItem(master)) {
        ZAF::MessageBoxW(Text(kContentTypeError), Text(kSelectAudioClip), 1, 0x40, 0);
        return false;
    }
    // The answer to this question is final. A clip with effects is therefore not asked about the
    // 60 seconds as well, even if it is to become 40 s long.
    if (QV::Utilities::TrackItemHasEffectsApplied(item, sequence, false))
        return ZAF::MessageBoxW(Text(kRemoveEffects), Text(kRemixTitle), ZAF::kMessageBoxYesNo, 0, ZAF::kMessageBoxResultNo) ==
               ZAF::kMessageBoxResultYes;
    if (newDuration >= kRemixMinimumAdvised) return true;
    // This preference brings hidden questions back, so the remembered choice is dropped before it
    // is consulted.
    if (ReadPreference(ZAF::kPrefsGeneralShowAllDoNotShowAgainMessages, false)) gDoNotShowBelowMinimum = false;
    std::int32_t answer = ZAF::kMessageBoxResultYes;
    // With the question hidden, the answer stays at yes and the remix goes ahead.
    if (!gDoNotShowBelowMinimum) {
        bool doNotShow = false;
        answer = ZAF::MessageBoxWithDoNotShow(Text(kBelowMinimum), Text(kRemixTitle), ZAF::kMessageBoxYesNo, 0, ZAF::kMessageBoxResultNo,
                                              doNotShow);
        gDoNotShowBelowMinimum = doNotShow;
    }
    // The preference is cleared once the user has chosen not to be asked. Otherwise it would undo
    // that choice at the next remix.
    if (gDoNotShowBelowMinimum) WritePreference(ZAF::kPrefsGeneralShowAllDoNotShowAgainMessages, false, true);
    return answer == ZAF::kMessageBoxResultYes;
}

void OfferParewayTip(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    OfferToolsTip(kParewayTip, QV::kPrefsParebitsTooltipShown, QV::kPrefsParebitsTooltipShownCount, selection);
}

}  // namespace

// After this, the next remix that reaches the 60-second question asks it again.
void TLSequenceEditor::ResetRemixQuestionChoice() { gDoNotShowBelowMinimum = false; }

bool TLSequenceEditor::QueryTrim(SelectionRef selection, std::uint32_t edge, const TickTime& delta, bool flag1, bool flag2,
                                 bool flag3, bool flag4, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                                 std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef* feedback,
                                 TickTime* result) {
    // Snapping comes first, and every limit below is applied to the snapped change, not to the raw
    // delta.
    const TickTime snapped = QV::Sequence(mSequence).GetTrimSnapInfo(selection, edge, delta, flag1, flag2, flag3, flag4,
                                                                     snapTolerance, snapKindMask, snapSet);
    const InterfaceRef<TK::ISequenceEditor> editor(mSequence);
    if (!editor) throw qorcore::classref::NullInterfaceException();
    const TK::MediaType alignType = AlignType(frameAlignmentMode);
    TickTime constrained;
    std::int32_t scores = 0;
    InterfaceRef<TK::ITrackItem> remix;
    if (QV::SoundScoreUtils::IsScorePresentInSelection(selection, scores)) {
        const SelectionRef others = QV::SoundScoreUtils::RemoveScoreTrackItemFromSelection(selection);
        if (InterfaceRef<TK::ITrackItemGroup>(others)->GetItemCount() == 0) {
            // With nothing but scores selected, the score query alone sets the limit and the
            // sequence editor is not consulted.
            constrained = QV::SoundScoreUtils::QueryTrimItemsForScore(selection, edge, snapped, feedback, false);
        } else {
            // Scores limit a shortening trim only; a lengthening one is not held by them.
            std::optional<TickTime> limit;
            // Shortening is a change of zero or more at the head and of zero or less at the tail.
            // In the other direction limit stays empty and only the other items hold the trim.
            if ((edge == 0 && snapped >= TickTime(0)) || (edge == 1 && snapped <= TickTime(0)))
                limit = QV::SoundScoreUtils::QueryTrimItemsForScore(selection, edge, snapped, feedback, flag1);
            constrained = editor->QueryTrimItems(others, edge, snapped, flag1, flag2, flag3, true, false, flag4, alignType, feedback);
            // The smaller movement wins. At the head, 30 frames from the editor and 20 from the
            // scores give min = 20; at the tail, -30 and -20 give max = -20.
            if (limit) constrained = edge == 0 ? std::min(constrained, *limit) : std::max(constrained, *limit);
            // The feedback is put together last because it needs the final change, which neither
            // query above knows by itself.
            QV::SoundScoreUtils::ConstructFeedbackGroupHavingScores(selection, feedback, edge, constrained);
        }
    } else if (JIV::Remix::GetItemForRemixFromSelection(selection, remix, (qorui::utility::GetCurrentModKeys() & 0x10) != 0) &&
               QV::SequenceActions::IsBackgroundTrack(mSequence->GetTrack(TK::kMediaType_Audio, remix->GetTrackIndex()))) {
        // The remix candidate of the bound sequence (the commit edits that one too).
        constrained = mSequence->GetVideoFrameRate().AlignToFrame(
            JIV::Remix::QueryRemixItem(mSequence, remix, edge, snapped, feedback, false));
    } else {
        // A selection with neither a score nor a remix candidate on a background track is limited
        // by the editor alone.
        constrained = editor->QueryTrimItems(selection, edge, snapped, flag1, flag2, flag3, true, false, flag4, alignType, feedback);
    }
    if (result) *result = constrained;
    return true;
}

// Tries to make the trim by remixing the audio to the new length. kPlainTrim means that the case
// does not apply and the caller should trim as usual, kRefused that the trim must not happen at
// all, and kRemixed that it has been done.
TLSequenceEditor::RemixAnswer TLSequenceEditor::TrimByRemix(const SelectionRef& selection, std::uint32_t edge, const TickTime& delta) {
    // Read before any question box can open, so the control launched at the end gets the pointer
    // position of the trim and not that of a click on a button.
    const ZAF::Point mouse = ZAF::GetGlobalMousePosition();
    InterfaceRef<TK::ITrackItem> item;
    // The same test, with the same modifier bit, picks the remix path in QueryTrim. Change both
    // together, or the preview will follow another path than the commit.
    if (!JIV::Remix::GetItemForRemixFromSelection(selection, item, (qorui::utility::GetCurrentModKeys() & 0x10) != 0))
        return RemixAnswer::kPlainTrim;
    const std::int32_t trackIndex = item->GetTrackIndex();
    if (!QV::SequenceActions::IsBackgroundTrack(mSequence->GetTrack(TK::kMediaType_Audio, trackIndex))) return RemixAnswer::kPlainTrim;
    const TickTime start = item->GetStart();
    InterfaceRef<TK::IMasterClip> master = MasterOf(item);
    // Moving the head to the right shortens the item, so the sign is turned for edge 0. For an
    // item from 10 s to 100 s and a delta of 20 s, the head trim gives 90 - 20 = 70 s and the tail
    // trim 90 + 20 = 110 s.
    const TickTime change = edge == 0 ? TickTime(0) - delta : delta;
    const auto videoRate = mSequence->GetVideoFrameRate();
    const TickTime newDuration = videoRate.AlignToFrame(item->GetEnd() - start + change);
    const bool longSource = master && master->GetDuration(TK::kMediaType_Audio) > kRemixSourceGate;
    // Only a short source with a short result is trimmed plainly. A 5.5 s source cut to 4 s goes
    // that way, while a 10 s source cut to 4 s is remixed.
    if (!longSource && !(newDuration > kRemixDurationGate)) return RemixAnswer::kPlainTrim;

    // The questions come before the project is touched, so a no needs nothing undone.
    if (!AskRemixQuestions(mSequence, item, master, newDuration)) return RemixAnswer::kRefused;

    const InterfaceRef<TK::IExecutor> executor(mSequence);
    const InterfaceRef<TK::IProject> project = mSequence->GetProject();
    bool controlDue = false, enabled = false;
    if (!JIV::Remix::IsRemixItem(master)) {
        // The control is due only for a clip that is not yet a remix, and only while the entry is
        // absent. The entry is added after success, so a failed attempt leaves the control due for
        // the next one.
        controlDue = !qorcore::debug::DebugDatabase::HasEntry(kRemixLaunchedEntry);
        const auto stream = TK::MasterClipUtils::GetAudioStream(master, 0);
        if (!stream || JIV::Remix::EnableRemix(executor, ClipOf(item), stream->rate, master) != 0) return RemixAnswer::kRefused;
        enabled = true;
    }
    // Every refusal after the enabling takes it back: the project is left as it was.
    const auto refuse = [&]() {
        // A clip that was a remix before this call is left enabled. master is captured by
        // reference, so it has to hold the original clip again whenever this runs.
        if (enabled) JIV::Remix::DisableRemix(project, master);
        return RemixAnswer::kRefused;
    };
    JIV::Remix::Params params;
    JIV::Remix::GetRemixParamsForClip(master, params);
    if (const InterfaceRef<TK::IClip> clip = ClipOf(item)) {
        const InterfaceRef<TK::IProperties> properties(master);
        // Without the property this is 0. A clip whose out point lies more than a frame after zero
        // then fails the test below and keeps the parameters just read.
        const TickTime parentOut =
            properties ? TK::GetPropertyValue(properties, ImmutableString(JIV::Remix::kRemixParentOutPoint), TickTime(0)) : TickTime(0);
        const TickTime in = clip->GetInPoint(), out = clip->GetOutPoint();
        const TickTime gap = out > parentOut ? out - parentOut : parentOut - out;
        // The clip's own range is used when its in point is not past the parent's out point and
        // its out point exceeds that by one frame at most. With a parent out point of 100 s at 25
        // frames per second, 100.04 s still passes and 101 s does not.
        if (parentOut >= in && (out < parentOut || gap <= videoRate.FrameDuration())) {
            // Whole seconds are passed on and the fraction is dropped, so an in point of 12.7 s
            // becomes 12.
            params.sourceIn = static_cast<std::int32_t>(in.GetTicks() / TickTime::kTicksPerSecond);
            params.sourceOut = static_cast<std::int32_t>(out.GetTicks() / TickTime::kTicksPerSecond);
        }
    }
    // The call below is given master, and the selection to place is then built from whatever
    // master holds. parent keeps the original clip so that it can be put back for DisableRemix.
    const InterfaceRef<TK::IMasterClip> parent = master;
    const InterfaceRef<TK::IAction> remix = JIV::Remix::CreateActionToRemixToDuration(project, master, newDuration, params);
    if (!remix) {
        master = parent;
        return refuse();
    }
    // Must be built before master is set back to parent, or the original clip would be placed
    // instead of the result of the remix action.
    const SelectionRef placed = TK::TrackItemSelectionFactory::CreateSelection(master, TK::kMediaType_Audio);
    const Utf16String name = qorcore::utility::Localize(kRemixTrimName);
    const CompoundRef compound = TK::CompoundAction::Create(name);
    // The remix stands ahead of the placement steps in one compound, which is executed under a
    // single name.
    compound->AddAction(remix);
    // A head trim moves the start along with the edge, and a tail trim keeps it. In the example of
    // 10 s to 100 s with a delta of 20 s, the new item goes to 30 s or stays at 10 s.
    const TickTime placeAt = edge == 0 ? start + delta : start;
    master = parent;
    if (!JIV::Remix::AddPlacementSteps(mSequence, selection, placed, placeAt, trackIndex, compound) ||
        !QV::ExecuteAction(executor, InterfaceRef<TK::IAction>(compound), "JIV.Remix.Trim", name))
        return refuse();
    if (controlDue) {
        qorcore::debug::DebugDatabase::AddEntry(kRemixLaunchedEntry);
        const InterfaceRef<TK::ITrackItem> shown = InterfaceRef<TK::ITrackItemGroup>(placed)->GetItems().front();
        ZAF::Commander* target = ZAF::Commander::GetTarget();
        // The lambda runs after this function has returned, so it captures by value; a reference
        // to a local would be dangling by then.
        qorcore::threads::AsyncCallFromMainThread(
            [target, mouse, shown]() { RUV::ContextualControlLauncher::LaunchRemixContextualControl(target, mouse, shown, false); }, 250);
    }
    return RemixAnswer::kRemixed;
}

bool TLSequenceEditor::TrimItems(SelectionRef selection, std::uint32_t edge, const TickTime& delta, bool flag1, bool flag2,
                                 bool flag3, bool flag4, std::uint32_t frameAlignmentMode, const std::vector<ActionRef>& joined) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group || group->GetItemCount() == 0) return false;
    std::int32_t scores = 0;
    if (QV::SoundScoreUtils::IsScorePresentInSelection(selection, scores)) {
        // A zero change to a selection with scores ends here, without the tip or the usage record
        // at the end of the function.
        if (delta == TickTime(0)) return false;
        // A single score has its own trim. With several, the general sequence trim takes the whole
        // selection, including any items that are not scores.
        if (scores == 1) return RUV::TrimScore(selection, edge, delta, false);
        return QV::SequenceActions::TrimItems(mSequence, selection, edge, delta, flag1, flag2, flag3, flag4, frameAlignmentMode == 0,
                                              false, {});
    }
    if (delta != TickTime(0)) {
        const RemixAnswer remix = TrimByRemix(selection, edge, delta);
        // A refusal also ends the trim here. Falling through would trim the clip plainly after the
        // user had said no.
        if (remix != RemixAnswer::kPlainTrim) return remix == RemixAnswer::kRemixed;
    }
    bool trimmed = false;
    if (joined.empty()) {
        trimmed = QV::SequenceActions::TrimItems(mSequence, selection, edge, delta, flag1, flag2, flag3, flag4,
                                                 frameAlignmentMode == 0, false, {});
    } else {
        // The joined actions become part of the trim's undo step, and only when the trim is made.
        const CompoundRef compound = TK::CompoundAction::Create();
        // Null entries are skipped. The joined actions enter the compound before it is handed to
        // the trim.
        for (const ActionRef& action : joined)
            if (action) compound->AddAction(action);
        // Given a compound, the trim is not finished when this returns true: the compound still
        // has to be executed here, and the result of that decides. On false it is dropped and the
        // joined actions are not run.
        if (QV::SequenceActions::TrimItems(mSequence, selection, edge, delta, flag1, flag2, flag3, flag4, frameAlignmentMode == 0,
                                           false, compound))
            trimmed = QV::ExecuteAction(InterfaceRef<TK::IExecutor>(mSequence), InterfaceRef<TK::IAction>(compound), "QV.Trim",
                                        qorcore::utility::Localize("$$$/QV/SequenceActions/Trim=Trim"));
    }
    // A trim that changed nothing (a zero delta) still offers the tip and counts as used.
    if (trimmed || delta == TickTime(0)) {
        OfferParewayTip(selection);
        FWK::FWKDataGroup usage("Trim", "", "", true);
    }
    // For a zero delta this still reports what the trim itself answered, although the tip was
    // offered.
    return trimmed;
}

}  // namespace Vantrel
