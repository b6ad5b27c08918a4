/*
 * Changes the length of a remixed audio clip by making a new remix and putting it where the old
 * item was. CanEdit picks the items the panel accepts, and Save works on the current item. Save
 * first gathers all steps in one compound action and executes it last, so each earlier failure
 * returns with nothing executed and a success is a single step.
 */
#include "RUV/RemixContextualControlsView.h"
#include "JIV/Remix.h"
#include "QV/ExecuteAction.h"
#include "TK/CompoundAction.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IExecutor.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/TrackItemSelection.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

using qorcore::classref::InterfaceRef;

namespace {

// Goes from the item through its child clip to the master clip; a missing link, or an item that is
// not a clip, gives null.
InterfaceRef<TK::IMasterClip> MasterOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    const auto child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
    return child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
}

}  // namespace

bool RemixContextualControlsView::CanEdit(const ItemRef& item) const {
    // The null test must come first, as the later ones use the item. A track is required because
    // Save reaches the sequence and project through it.
    return item && item->GetType() == TK::kTrackItemType_Clip && item->GetMediaType() == TK::kMediaType_Audio && item->GetTrack() &&
           JIV::Remix::IsRemixItem(MasterOf(item));
}

Utf16String RemixContextualControlsView::Heading() const {
    return qorcore::utility::Localize("$$$Libraries/RUV/ContextualControlLauncher/RemixContextualControlsTitle=Remix");
}

Utf16String RemixContextualControlsView::ItemName() const {
    const InterfaceRef<TK::IClipTrackItem> clip(GetItem());
    const auto child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>();
    return child ? child->GetName() : Utf16String();
}

ContextualControlsView::TickTime RemixContextualControlsView::Shortest() const { return JIV::Remix::kMinimumRemixDuration; }
ContextualControlsView::TickTime RemixContextualControlsView::Longest() const { return JIV::Remix::kMaximumRemixDuration; }

bool RemixContextualControlsView::Save(TickTime duration) {
    // The item must not be null here: it is used without a test.
    const ItemRef& item = GetItem();
    const InterfaceRef<TK::ITrack> track = item->GetTrack();
    const InterfaceRef<TK::ISequence> sequence = track ? track->GetSequence() : InterfaceRef<TK::ISequence>();
    const InterfaceRef<TK::IProject> project = sequence ? sequence->GetProject() : InterfaceRef<TK::IProject>();
    InterfaceRef<TK::IMasterClip> master = MasterOf(item);
    // A missing track or sequence also leaves the project null, so this one test covers the whole
    // chain and the sequence can be used below.
    if (!project || !master) return false;
    JIV::Remix::Params params;
    // Read from the current master clip, so the new remix differs in length and keeps the other
    // settings.
    JIV::Remix::GetRemixParamsForClip(master, params);
    // The remix of the music it came from, as long as asked (in whole frames of the video).
    const TickTime length = sequence->GetVideoFrameRate().AlignToFrame(duration);
    const InterfaceRef<TK::IAction> remix = JIV::Remix::CreateActionToRemixToDuration(project, master, length, params);
    if (!remix) return false;
    // One selection names the item to take away, the other the audio to put in.
    auto old = TK::TrackItemSelectionFactory::CreateSelection();
    old->AddItem(item);
    const InterfaceRef<TK::ITrackItemSelection> placed = TK::TrackItemSelectionFactory::CreateSelection(master, TK::kMediaType_Audio);
    const Utf16String name = qorcore::utility::Localize("$$$/JIV/Remix/JIVRemixTrimAction=Remix Trim");
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create(name);
    compound->AddAction(remix);
    // The old item's start and track index are passed on, so the new clip begins at the same time
    // on the same track. On failure the compound is dropped unexecuted.
    if (!JIV::Remix::AddPlacementSteps(sequence, old, placed, item->GetStart(), item->GetTrackIndex(), compound)) return false;
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "JIV.Remix.Trim", name);
}

}  // namespace RUV
