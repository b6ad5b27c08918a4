// TrackViewAreaCommander: clearing the effects of the selected clips ('Daae', 'Dave', 'Daec'),
// the effects mask ('EMac', 'EMec', 'EMrc') and the automatic treatments (5223 auto keyer,
// 'AAdk' auto ducking).
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "LD/LDMessages.h"
#include "QV/AutoFix.h"
#include "QV/ClipEffectActions.h"
#include "QV/ExecuteAction.h"
#include "QV/ObjectTrackingMessages.h"
#include "RUV/AutoDucking.h"
#include "RUV/EffectsMaskEditor.h"
#include "RUV/FilterRegistry.h"
#include "RUV/FilterServices.h"
#include "TK/IExecutor.h"
#include "TK/ITrackItemGroup.h"
#include "ZAF/MessageBox.h"
#include "qorcore/utility/Localizer.h"
#include "TK/TrackItemSelection.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// Compared with the workflow's current step id once the mask editor has been accepted; at any
// other step no completion is posted.
constexpr std::uint32_t kMaskStep = 1552;

// False when there is no manager or its workflow is not active, so callers need no check of their
// own before they post a step's completion.
bool AtWorkflowStep(std::uint32_t step) {
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    return manager && manager->IsActive() && manager->GetWorkflowStepID() == step;
}

// The manager hears of the step through its message station, posted to the UI thread, not through
// a direct call. It checks nothing itself: callers test AtWorkflowStep first.
void PostStepDone() {
    qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager), LD::LDStepDoneMessage());
}

}  // namespace

// One call serves three commands that differ only in two flags: 'Dave' sets video, 'Daae' sets
// audio and 'Daec' sets both. Without a sequence nothing is cleared, and the result is still true.
bool TrackViewAreaCommander::ClearEffects(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    const bool video = id == FourCC("Dave") || id == FourCC("Daec");
    const bool audio = id == FourCC("Daae") || id == FourCC("Daec");
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    QV::SequenceActions::ClearTrackItemEffects(sequence, sequence->GetSelection(), false, false, video, audio, false, false);
    return true;
}

// Tells whether a clear command has something to work on. It stops at the first selected clip that
// fits the command's media type and carries a visible effect that is not intrinsic.
bool TrackViewAreaCommander::SelectionHasClearableEffects(ZAF::CommandID id) const {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return false;
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) return false;
    for (const ItemRef& clip : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        const bool video = clip->GetMediaType() == TK::kMediaType_Video;
        // 'Daec' accepts a clip of either kind, 'Dave' only video, and the remaining case only
        // audio. An audio clip under 'Dave' has video false, so it is passed over even when it has
        // effects.
        const bool kind = id == FourCC("Daec") || (id == FourCC("Dave") ? video : !video && clip->GetMediaType() == TK::kMediaType_Audio);
        if (kind && QV::HasNonIntrinsicVisibleEffect(clip)) return true;
    }
    return false;
}

bool TrackViewAreaCommander::IsEffectsMaskedSelection() const {
    SequenceRef sequence = mArea->GetSequence();
    return sequence && QV::EffectsMasks::IsEffectsMaskedSelection(sequence->GetSelection());
}

// 'EMrc' removes masks, 'EMec' edits an existing one, and 'EMac' creates one and opens the editor
// on it. Every path returns true, also when the selection does not allow the command, so the
// result does not tell whether a mask changed.
bool TrackViewAreaCommander::EffectsMask(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    ItemRef item;
    SelectionRef linkGroup;
    const bool single = IsSingleClipSelection(item, linkGroup);
    SequenceRef sequence = mArea->GetSequence();
    // Object tracking ends first, whatever follows.
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(QV::kStation_ObjectTrackingActivation),
                                         QV::ExitObjectTrackingMessage());
    if (!sequence) return true;
    const SelectionRef selection = sequence->GetSelection();
    if (id == FourCC("EMrc")) {
        if (QV::EffectsMasks::IsEffectsMaskedSelection(selection)) QV::EffectsMasks::RemoveMasks(sequence, selection);
        return true;
    }
    // The conditions below run from left to right: the editor opens only on a masked selection,
    // and the workflow's step is looked at after the editor returns, not before.
    if (id == FourCC("EMec")) {
        // The workflow's mask step is done only when the editor was accepted.
        if (QV::EffectsMasks::IsEffectsMaskedSelection(selection) && RUV::EffectsMaskEditor::EditEffectMask(selection, sequence) &&
            AtWorkflowStep(kMaskStep))
            PostStepDone();
        return true;
    }
    // Creating a mask needs a single clip selection, a controller and a selected video clip. Any
    // other case leaves the sequence and the selection as they are.
    if (id != FourCC("EMac") || !single || !mController ||
        !mController->GetSelectionEditor().HasSelectedClipOfMediaType(TK::kMediaType_Video))
        return true;
    // The video clip of the selection gets the mask.
    ItemRef video = item;
    // The single item may be the audio side of a linked pair; then the picture is looked up in the
    // link group. The loop does not stop at a match, so with several video members the last one is
    // taken.
    if (video->GetMediaType() != TK::kMediaType_Video) {
        const InterfaceRef<TK::ITrackItemGroup> members(linkGroup);
        for (const ItemRef& member : members ? members->GetItems() : TK::TrackItemList{})
            if (member->GetMediaType() == TK::kMediaType_Video) video = member;
    }
    // The selection is touched only after a mask exists, so a failed creation keeps what the user
    // had selected.
    if (!QV::EffectsMasks::CreateMask(sequence, video)) return true;
    // The editor below works on this selection, so it is narrowed to the masked clip first. The
    // selection object is changed directly, which is why the selection editor is notified
    // afterwards.
    selection->Clear();
    selection->AddItem(video);
    mController->GetSelectionEditor().NotifySelectionChanged();
    if (RUV::EffectsMaskEditor::EditEffectMask(selection, sequence) && AtWorkflowStep(kMaskStep)) PostStepDone();
    return true;
}

// Unlike the mask commands, this returns false when the filter is not registered, when the
// selection is not a single clip or is audio, or when no video clip is found.
bool TrackViewAreaCommander::ApplyAutoKeyer(const ZAF::Command&) {
    const InterfaceRef<YM::IFilterModule> keyer = RUV::FilterRegistry::Instance().FindFilterByMatchName(RUV::kAutoKeyerMatchName);
    if (!keyer) return false;
    ItemRef item;
    SelectionRef linkGroup;
    // IsSingleClipSelection fills item, so it has to come first: the media type is read only after
    // it has succeeded.
    if (!IsSingleClipSelection(item, linkGroup) || item->GetMediaType() == TK::kMediaType_Audio) return false;
    SequenceRef sequence = mArea->GetSequence();
    EditorController* controller = mArea->GetVideoTrackTypeViewArea()->GetEditorController();
    if (!sequence || !controller) return false;
    SelectionRef current;
    controller->GetSelectionEditor().GetCurrentSelection(current);
    const InterfaceRef<TK::ITrackItemGroup> group(current);
    if (!group) throw qorcore::classref::NullInterfaceException();
    // The loop ends at the first video clip and returns the outcome of applying the filter to it;
    // clips of other media types are skipped.
    for (const ItemRef& clip : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        if (clip->GetMediaType() != TK::kMediaType_Video) continue;
        // On the panel's own sequence, whichever sequence is active.
        const SelectionRef only = TK::TrackItemSelectionFactory::CreateSelection();
        // A fresh selection holding just this clip keeps linked audio out of the filter call and
        // leaves the user's selection unchanged.
        only->AddItem(clip);
        return RUV::ApplyFilterOnSelection(sequence, only, {keyer}, TK::kMediaType_Video);
    }
    return false;
}

// Takes one of two routes: with the analysis already done the fix follows at once, otherwise it is
// left to a callback. A missing sequence gives a null group and throws, while an empty selection
// returns false.
bool TrackViewAreaCommander::ApplyAutoFix(const ZAF::Command&) {
    SequenceRef sequence = mArea->GetSequence();
    const SelectionRef selection = sequence ? sequence->GetSelection() : SelectionRef();
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) throw qorcore::classref::NullInterfaceException();
    if (group->GetItemCount() == 0) return false;
    if (QV::AutoFix::IsAutoAnalysisForAutoFixDone(selection)) {
        FinishAutoFix(sequence, selection);
        return true;
    }
    // The frames are read on the workers; the fix follows once their results are in, for the
    // clips selected now, while the area still shows this sequence.
    const SelectionRef clips = selection->Clone();
    // The callback may run after this commander is gone. The weak pointer lets it find that out
    // before it touches any member through the captured this, so its expiry test must stay first.
    const std::weak_ptr<bool> alive = mAlive;
    // The method returns true once the analysis is started, before any fix is applied. If the
    // results are still incomplete when the callback runs, it ends without a fix and without a
    // message.
    QV::AutoFix::StartAutoAnalysis(clips, [this, alive, sequence, clips] {
        if (alive.expired() || !IsSameObject(mArea->GetSequence(), sequence)) return;
        if (QV::AutoFix::IsAutoAnalysisForAutoFixDone(clips)) FinishAutoFix(sequence, clips);
    });
    return true;
}

// Both the immediate and the deferred route end here. The message box appears only when no fix is
// required; a required fix for which no action could be created ends silently.
void TrackViewAreaCommander::FinishAutoFix(const SequenceRef& sequence, const SelectionRef& selection) {
    if (QV::AutoFix::CheckAutoFixRequired(sequence, selection)) {
        if (const InterfaceRef<TK::IAction> fix = QV::AutoFix::CreateActionToApplyAutoFix(sequence, selection))
            QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), fix, "QV.ApplyTrackItemFilterPreset",
                              qorcore::utility::Localize("$$$/Handlers/TimelineHandler/AutoFixString=Apply Effect Preset"));
        return;
    }
    // MessageBoxW takes wide strings while Localize yields UTF-16 text, so the text is converted
    // by way of UTF-8.
    const auto wide = [](const char* key) {
        return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
    };
    ZAF::MessageBoxW(wide("$$$/Handlers/TimelineHandler/MendwiseNotRequiredDescStr= Mendwise did not find problems in this clip!"),
                     wide("$$$/Handlers/TimelineHandler/MendwiseNotRequiredHeadingStr=Mendwise"), 1, 64, 0);
}

bool TrackViewAreaCommander::ApplyAutoDucking(const ZAF::Command&) {
    // Without a narration or a background track there is nothing to duck: nothing changes.
    RUV::PerformAutoDucking(mArea->GetSequence());
    return true;
}

}  // namespace Vantrel
