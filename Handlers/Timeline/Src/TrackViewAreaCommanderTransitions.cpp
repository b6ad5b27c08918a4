// TrackViewAreaCommander: the default transitions ('DVFX', 'DAFX', 'DTFX', 'DVtc', 'DAtc') and
// the paste of a clipboard transition at the playhead.
#include <vector>
#include "EditorController.h"
#include "QV/Sequence.h"
#include "QV/SequenceClipboard.h"
#include "QV/SequenceTransitionActions.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TK/Preferences.h"
#include "TLSequenceEditor.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "YM/TransitionFactory.h"
#include "YM/TransitionModule.h"
#include "ZAF/MessageBox.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/utility/Contract.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// Passed alike to the query and to the calls that create or apply, so that the position tested is
// the position used. Change it in one place for all of them.
constexpr float kCentred = 0.5f;
// The starting value, distinct from the two outcomes tested below, so a query that reports nothing
// is taken neither for a warning nor for a refusal.
constexpr std::uint32_t kOutcomeUnset = 2;
constexpr std::uint32_t kOutcomeRepeatsFrames = 1;
constexpr std::uint32_t kOutcomeRefused = 4;
// Returned by PasteTransitionItem in place of 0 when there is no sequence or no transition to
// paste.
constexpr std::uint32_t kNoClipboardTransition = 0xA01200CC;

std::wstring LocalizedText(const char* key) {
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

// Called at most once per command, after the loop over clips or tracks, however many transitions
// repeat frames.
void ShowRepeatedFramesWarning() {
    ZAF::MessageBoxW(
        LocalizedText("$$$/Handlers/TimelineHandler/TransitionWarning=Insufficient media. This transition will contain repeated frames."),
        LocalizedText("$$$/Handlers/TimelineHandler/Transition=Transition"), 1, 64, 0);
}

// Lifts the area's auto-scroll for the duration of a command.
class AutoScrollSuppression {
public:
    // The destructor sets the flag to false and does not restore an earlier state, so do not nest
    // two of these on one area: the inner one would end the suppression for both.
    explicit AutoScrollSuppression(TrackViewArea* area) : mArea(area) { mArea->SetAutoScrollSuppressed(true); }
    ~AutoScrollSuppression() { mArea->SetAutoScrollSuppressed(false); }
    // Not copyable, because the copy's destructor would lift the suppression while the original is
    // still in scope.
    AutoScrollSuppression(const AutoScrollSuppression&) = delete;
    AutoScrollSuppression& operator=(const AutoScrollSuppression&) = delete;

private:
    // Not owned; the area must outlive the command.
    TrackViewArea* mArea;
};

// The conversion yields a null ref for a track that does not offer the clip track interface, and
// that is the whole test.
bool IsClipTrack(const InterfaceRef<TK::ITrack>& track) { return static_cast<bool>(InterfaceRef<TK::IClipTrack>(track)); }

}  // namespace

// A null result means no transition, and duration is then zero. That covers a missing sequence,
// factory or default name, and any media type other than video and audio, so callers need to test
// only the result.
TrackViewAreaCommander::TransitionRef TrackViewAreaCommander::GetDefaultTransition(const TK::MediaType& mediaType,
                                                                                  TickTime& duration) const {
    duration = qormediatypes::kTime_Zero;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return {};
    // Has to come before the CreateAs calls below, which look the factories up by class id.
    YM::RegisterTransitionFactories();
    using qorcore::classref::ClassFactory;
    const qormediatypes::FrameRate videoRate = sequence->GetVideoFrameRate();
    TransitionRef transition;
    if (mediaType == TK::kMediaType_Video) {
        const auto factory = ClassFactory::CreateAs<YM::IVideoTransitionFactory>(YM::kVideoTransitionFactoryClassID);
        const std::string name = TK::GetDefaultTransitionMatchName(true);
        if (factory && !name.empty()) transition = factory->GetTransitionModule(qorcore::utility::ImmutableString(name));
        // The video default is worked out from the frame rate. The audio default takes no rate,
        // which is why it is fitted to frames separately below.
        if (transition) duration = TK::GetDefaultVideoTransitionDuration(videoRate);
    } else if (mediaType == TK::kMediaType_Audio) {
        const auto factory = ClassFactory::CreateAs<YM::IAudioTransitionFactory>(YM::kAudioTransitionFactoryClassID);
        const std::string name = TK::GetDefaultTransitionMatchName(false);
        if (factory && !name.empty()) transition = factory->GetTransitionModule(qorcore::utility::ImmutableString(name));
        if (transition) {
            duration = TK::GetDefaultAudioTransitionDuration();
            // Outside audio units, whole video frames and at least two of them.
            if (mArea->GetAudioFrameAlignment() == 0) {
                const TickTime frame = videoRate.FrameDuration();
                // Half a frame is added first so that aligning down rounds to the nearest frame.
                // With a frame of 40 ticks, 70 becomes 110 less 20, that is 90, and then 80: two
                // frames.
                duration = videoRate.AlignToFrame(duration + TickTime(frame.GetTicks() / 2));
                // A duration that rounds to no frame or to one is raised to two.
                if (duration < frame + frame) duration = frame + frame;
            }
        }
    }
    return transition;
}

// How far from the requested time an edit point may lie, set by screen distance so that zooming in
// narrows it.
TrackViewAreaCommander::TickTime TrackViewAreaCommander::GetTransitionSearchWindow() const {
    const double secondsPerPixel = mArea->GetTimePerPixel();
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(secondsPerPixel > 0.0)) return qormediatypes::kTime_Zero;
    // Fifteen pixels turned into ticks: at 0.01 seconds per pixel the window is 0.15 seconds, or
    // 38102400000 ticks.
    return TickTime(static_cast<std::int64_t>(secondsPerPixel * 15.0 * 254016000000.0));
}

// Asks whether one track takes the transition near the time. Without a sequence or transition it
// returns before touching outcome, so callers set that themselves first.
bool TrackViewAreaCommander::QueryTransitionOnTrack(const TK::MediaType& mediaType, std::int32_t trackIndex, TickTime time,
                                                    const TransitionRef& transition, TickTime duration,
                                                    std::uint32_t& outcome) const {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !transition) return false;
    TLSequenceEditor editor(sequence);
    outcome = kOutcomeUnset;
    // Required by the query but dropped here; callers work from the result and the outcome alone.
    TLSequenceEditor::GroupRef placement;
    return editor.QueryApplyTransition(mediaType, static_cast<std::uint64_t>(trackIndex), time, mArea->GetAudioFrameAlignment(),
                                       transition, duration, kCentred, GetTransitionSearchWindow(), false, &placement, &outcome);
}

// One accepting track of the kind is enough, targeted or not, because ApplyDefaultTransition tries
// all of them through PlaceOnTracks.
bool TrackViewAreaCommander::CanApplyDefaultTransitionAtPlayhead(const TK::MediaType& mediaType) const {
    TickTime duration;
    const TransitionRef transition = GetDefaultTransition(mediaType, duration);
    SequenceRef sequence = mArea->GetSequence();
    if (!transition || !sequence) return false;
    const TickTime playhead = GetPlayheadTime();
    const InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(mediaType);
    // The group is tested in the loop condition, so a missing one leads straight to false.
    for (std::int32_t i = 0; group && i < group->GetTrackCount(); ++i) {
        std::uint32_t outcome = kOutcomeUnset;
        if (QueryTransitionOnTrack(mediaType, i, playhead, transition, duration, outcome)) return true;
    }
    return false;
}

// Looks at the targeted track alone, as ApplyDefaultTransitionAtPlayhead does, so another track
// that would take the transition does not enable the command.
bool TrackViewAreaCommander::CanApplyDefaultTransitionOnTargetedTrack(const TK::MediaType& mediaType) const {
    if (!mArea->GetSequence()) return false;
    // Starts at -1 so that a track returned without an index is refused as well.
    std::int32_t index = -1;
    if (!mArea->GetTargetedTrack(mediaType, index) || index < 0) return false;
    TickTime duration;
    const TransitionRef transition = GetDefaultTransition(mediaType, duration);
    std::uint32_t outcome = kOutcomeUnset;
    return transition && QueryTransitionOnTrack(mediaType, index, GetPlayheadTime(), transition, duration, outcome);
}

// Returns true on every path: the command counts as handled even when nothing could be placed.
bool TrackViewAreaCommander::ApplyDefaultTransitionAtPlayhead(const ZAF::Command& command) {
    // Any id but 'DVFX' is taken as audio, so route only 'DVFX' and 'DAFX' here.
    const TK::MediaType mediaType = command.GetID() == FourCC("DVFX") ? TK::kMediaType_Video : TK::kMediaType_Audio;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    std::int32_t index = -1;
    if (!mArea->GetTargetedTrack(mediaType, index) || index < 0) return true;
    TickTime duration;
    const TransitionRef transition = GetDefaultTransition(mediaType, duration);
    if (!transition) return true;
    TickTime time = GetPlayheadTime();
    std::uint32_t outcome = kOutcomeUnset;
    // Run for its outcome, which ApplyTransition takes as an argument; whether anything was placed
    // is told by that call's own result.
    QueryTransitionOnTrack(mediaType, index, time, transition, duration, outcome);
    AutoScrollSuppression suppressed(mArea);
    TLSequenceEditor editor(sequence);
    const bool applied = editor.ApplyTransition(mediaType, static_cast<std::uint64_t>(index), &time, mArea->GetAudioFrameAlignment(),
                                                transition, duration, kCentred, GetTransitionSearchWindow(), false,
                                                static_cast<std::int32_t>(outcome), nullptr, false);
    // Here the warning follows the placing and shows only in application type 5. The commands that
    // build a compound action warn before they execute it.
    if (ZUN::GetApplicationType() == 5 && applied && outcome == kOutcomeRepeatsFrames)
        ZAF::MessageBoxW(LocalizedText("$$$/Handlers/TimelineHandler/TLTransitionWarningMessageBoxString=Insufficient media. "
                                       "This transition will contain repeated frames."),
                         LocalizedText("$$$/Handlers/TimelineHandler/TLTransitionWarningMessageBoxCaption=Transition"), 1, 64, 0);
    return true;
}

// Puts a transition on each cut between two selected clips that touch. With A at 0-10, B at 10-20
// and C at 20-30 all selected, the cuts at 10 and 20 qualify; with only A and C selected, none
// does.
bool TrackViewAreaCommander::ApplyDefaultTransitionsToSelection(const ZAF::Command&) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    AutoScrollSuppression suppressed(mArea);
    // Collects the transitions of all cuts so that they are executed as one action.
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create();
    TLSequenceEditor editor(sequence);
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) throw qorcore::classref::NullInterfaceException();
    bool warn = false;
    for (const ItemRef& clip : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        const TK::MediaType mediaType = clip->GetMediaType();
        if (mediaType != TK::kMediaType_Video && mediaType != TK::kMediaType_Audio) continue;
        const InterfaceRef<TK::IClipTrack> track(clip->GetTrack());
        if (!track) continue;
        TickTime end = clip->GetEnd();
        const ItemRef next = track->GetItemAt(end);
        // Each cut is visited only from the clip on its left, so it is handled once. The next item
        // must be a selected clip that starts exactly at this one's end; a gap, a transition or an
        // unselected neighbour drops the cut.
        if (!next || next->GetType() != TK::kTrackItemType_Clip || next->GetStart() != end || !group->Contains(next)) continue;
        TickTime duration;
        const TransitionRef transition = GetDefaultTransition(mediaType, duration);
        if (!transition) continue;
        std::uint32_t outcome = kOutcomeUnset;
        const std::int32_t index = clip->GetTrackIndex();
        // A query that succeeds can still report a refusal, so both are tested. The cut is skipped
        // and the others go on.
        if (!QueryTransitionOnTrack(mediaType, index, end, transition, duration, outcome) || outcome == kOutcomeRefused) continue;
        const TLSequenceEditor::ActionRef action =
            editor.CreateApplyTransitionAction(mediaType, static_cast<std::uint64_t>(index), &end, mArea->GetAudioFrameAlignment(),
                                               transition, duration, kCentred, GetTransitionSearchWindow(), false,
                                               static_cast<std::int32_t>(outcome));
        if (!action) continue;
        compound->AddAction(action);
        if (outcome == kOutcomeRepeatsFrames) warn = true;
    }
    if (warn) ShowRepeatedFramesWarning();
    // When no cut qualified nothing is executed, so no empty action is run.
    if (!compound->IsEmpty())
        QV::SequenceActions::ExecuteApplyTransitionAction(sequence, TK::kMediaType_Any, InterfaceRef<TK::IAction>(compound), false);
    return true;
}

// False only for an id that is not one of its two. With no sequence, no default transition or no
// accepting track it still returns true, as handled.
bool TrackViewAreaCommander::ApplyDefaultTransition(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    if (id != FourCC("DVtc") && id != FourCC("DAtc")) return false;
    const TK::MediaType mediaType = id == FourCC("DVtc") ? TK::kMediaType_Video : TK::kMediaType_Audio;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    TickTime duration;
    const TransitionRef transition = GetDefaultTransition(mediaType, duration);
    if (!transition) return true;
    // The null settings make PlaceOnTracks execute this as an apply and not as a paste.
    PlaceOnTracks(mediaType, GetPlayheadTime(), transition, duration, nullptr);
    return true;
}

// Shared by the default transitions and the paste. The sequence is used unchecked, so callers must
// have tested it. A null transition is harmless, since every query then fails and the result is
// false.
bool TrackViewAreaCommander::PlaceOnTracks(const TK::MediaType& mediaType, TickTime time, const TransitionRef& transition,
                                           TickTime duration, const TK::PropertyStore* settings) {
    SequenceRef sequence = mArea->GetSequence();
    AutoScrollSuppression suppressed(mArea);
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create();
    TLSequenceEditor editor(sequence);
    const InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(mediaType);
    bool warn = false;
    for (std::int32_t i = 0; group && i < group->GetTrackCount(); ++i) {
        const InterfaceRef<TK::ITrack> track = group->GetTrack(i);
        if (!IsClipTrack(track)) continue;
        std::uint32_t outcome = kOutcomeUnset;
        if (!QueryTransitionOnTrack(mediaType, i, time, transition, duration, outcome)) continue;
        // A fresh copy for each track: it is passed by address, so a change made for one track
        // must not shift the time used for the next.
        TickTime editPoint = time;
        const TLSequenceEditor::ActionRef action =
            editor.CreateApplyTransitionAction(mediaType, static_cast<std::uint64_t>(i), &editPoint, mArea->GetAudioFrameAlignment(),
                                               transition, duration, kCentred, GetTransitionSearchWindow(), false,
                                               static_cast<std::int32_t>(outcome));
        if (!action) continue;
        // Goes in ahead of the settings action, which names the transition only by its track and
        // edit point and so needs it in place first.
        compound->AddAction(action);
        // The pasted video transition takes the copied one's settings in the same step.
        if (settings && mediaType == TK::kMediaType_Video)
            compound->AddAction(QV::SequenceActions::CreateCopyTransitionSettingsAction(track, editPoint, *settings));
        if (outcome == kOutcomeRepeatsFrames) warn = true;
    }
    if (warn) ShowRepeatedFramesWarning();
    // False means that no track took the transition; the sequence is left alone.
    if (compound->IsEmpty()) return false;
    const InterfaceRef<TK::IAction> action(compound);
    // The presence of settings selects the paste action; otherwise the transitions are applied as
    // new ones of the given media type.
    return settings ? QV::SequenceActions::ExecutePasteTransitionAction(sequence, action)
                    : QV::SequenceActions::ExecuteApplyTransitionAction(sequence, mediaType, action, false);
}

// A negative time breaks the contract and is reported as such. The result is 0 once a paste has
// been tried, even if no track took the transition.
std::uint32_t TrackViewAreaCommander::PasteTransitionItem(TickTime time) {
    if (time < qormediatypes::kTime_Zero)
        qorcore::utility::ContractFailed("inTime >= qormediatypes::kTime_Zero", "Handlers/Timeline/Src/TrackViewAreaCommanderTransitions",
                                         "Vantrel::TrackViewAreaCommander::PasteTransitionItem", __LINE__);
    SequenceRef sequence = mArea->GetSequence();
    TK::MediaType mediaType;
    // mediaType only receives the query's answer; the paste reads the kind from the clipboard
    // again.
    if (!sequence || !QV::Sequence(sequence).CanPasteTransitionItem(mediaType)) return kNoClipboardTransition;
    PasteTransitionOnTracks(time);
    return 0;
}

void TrackViewAreaCommander::PasteTransitionOnTracks(TickTime time) {
    const QV::SequenceClipboard& clipboard = QV::SequenceClipboard::Instance();
    if (!clipboard.HasTransition()) return;
    const QV::SequenceClipboard::Transition& copied = clipboard.GetTransition();
    // The transition is made anew from the copied name, while its duration and settings come from
    // the clipboard and not from the defaults.
    const TransitionRef transition = YM::TransitionModule::Create(copied.name);
    PlaceOnTracks(copied.mediaType, time, transition, copied.duration, &copied.settings);
}

}  // namespace Vantrel
