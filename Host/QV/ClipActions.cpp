/*
 * Reads clip attributes and edits attributes and speed, each edit as one named action on the
 * sequence. An editing function checks its values, narrows its clips with Editable, and gathers
 * the changes in a compound that ExecuteAction runs. ChangeAttributes does this for the attribute
 * edits; SetClipSpeed builds its own compound, since it changes timing and may remove transitions.
 * An edit that would change nothing runs no action and answers false.
 */
#include "QV/ClipActions.h"
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "QV/ExecuteAction.h"
#include "TK/CompoundAction.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ModelAccess.h"
#include "TK/RemoveTransitionAction.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/SetClipTimingAction.h"
#include "qorcore/utility/Localizer.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// Null for anything that is not a clip on an unlocked track. Callers may put that null straight
// into the list for ChangeAttributes, which skips it.
TK::ClipTrackItem* Editable(const InterfaceRef<TK::ITrackItem>& item) {
    TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip || !clip->GetTrackObject() || clip->GetTrackObject()->IsLocked()) return nullptr;
    return clip;
}

// One step that changes the attributes of clips; edit answers the new attributes.
template <class Edit>
bool ChangeAttributes(const InterfaceRef<TK::ISequence>& sequence, const std::vector<TK::ClipTrackItem*>& clips, const char* id,
                      const char* nameKey, Edit edit) {
    if (!sequence) return false;
    const Utf16String name = qorcore::utility::Localize(nameKey);
    auto compound = TK::CompoundAction::Create(name);
    bool any = false;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        TK::ClipTrackItem* clip = clips[i];
        // A skipped null still uses up its index, so edit can look up a value by the clip's
        // position.
        if (!clip) continue;
        TK::ClipAttributes a = clip->GetAttributes();
        edit(i, a);
        // Unchanged clips add no action, so setting a value that is already there leaves no step
        // behind.
        if (a == clip->GetAttributes()) continue;
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), a));
        any = true;
    }
    return any && ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), id, name);
}

// The clips of a selection and their linked clips, on unlocked tracks, each once.
std::vector<TK::ClipTrackItem*> SelectedWithLinks(const InterfaceRef<TK::ISequence>& sequence,
                                                  const InterfaceRef<TK::ITrackItemSelection>& selection) {
    std::vector<TK::ClipTrackItem*> out;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!sequence || !group) return out;
    // When a clip and its linked partner are both selected, each may turn up twice, as an item and
    // as a partner. The search keeps the first, so a clip does not get two actions in one step.
    auto add = [&](const InterfaceRef<TK::ITrackItem>& item) {
        TK::ClipTrackItem* clip = Editable(item);
        if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    };
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        add(item);
        if (InterfaceRef<TK::ITrackItemGroup> linked{sequence->GetLinkedItems(item, false)})
            for (const auto& partner : linked->GetItemsOfType(TK::kTrackItemType_Clip)) add(partner);
    }
    return out;
}

}  // namespace

namespace ClipActions {

bool GetFrameBlend(const ItemRef& clip) {
    const TK::ClipTrackItem* c = TK::AsClipObject(clip);
    return c && c->GetAttributes().frameBlend;
}

bool SetFrameBlend(const SequenceRef& sequence, const ItemRef& clip, bool on) {
    return ChangeAttributes(sequence, {Editable(clip)}, "QV.FrameBlend", "$$$/QV/ClipActions/FrameBlend=Frame Blend",
                            [on](std::size_t, TK::ClipAttributes& a) { a.frameBlend = on; });
}

bool Rotate(const SequenceRef& sequence, const std::vector<ItemRef>& clips, bool left) {
    std::vector<TK::ClipTrackItem*> objects;
    for (const auto& c : clips)
        if (TK::ClipTrackItem* o = Editable(c); o && o->GetMediaType() == TK::kMediaType_Video) objects.push_back(o);
    // Rotation counts quarter turns from 0 to 3. Left adds 3 where 1 could be subtracted, which
    // keeps the value from going negative: 0 turned left gives 3, and 3 turned right gives 0
    // again.
    return ChangeAttributes(sequence, objects, "QV.Rotate", left ? "$$$/QV/ClipActions/RotateLeft=Rotate 90 Left"
                                                                 : "$$$/QV/ClipActions/RotateRight=Rotate 90 Right",
                            [left](std::size_t, TK::ClipAttributes& a) { a.rotation = (a.rotation + (left ? 3 : 1)) % 4; });
}

double GetAudioClipGainLevel(const ItemRef& clip) {
    const TK::ClipTrackItem* c = TK::AsClipObject(clip);
    return c ? c->GetAttributes().gain : 0.0;
}

bool SetAudioClipGainLevel(const SequenceRef& sequence, const std::vector<ItemRef>& clips, const std::vector<double>& levels) {
    if (clips.size() != levels.size()) return false;
    // All levels are checked before a clip is touched, so one bad value rejects the whole call.
    // NaN needs the isfinite test, because it compares false with the limit.
    for (double level : levels)
        if (!std::isfinite(level) || std::fabs(level) > TK::kMaxClipGain) return false;
    std::vector<TK::ClipTrackItem*> objects;
    for (const auto& c : clips) {
        TK::ClipTrackItem* o = Editable(c);
        // A clip that cannot take a gain leaves a null in its place. For a video clip and an audio
        // clip with levels 0 and 6, the audio clip stays at index 1 and gets 6.
        objects.push_back(o && o->GetMediaType() == TK::kMediaType_Audio ? o : nullptr);
    }
    return ChangeAttributes(sequence, objects, "QV.AudioGain", "$$$/QV/ClipActions/AudioGain=Audio Gain",
                            [&levels](std::size_t i, TK::ClipAttributes& a) { a.gain = levels[i]; });
}

bool SetFieldOptions(const SequenceRef& sequence, const ItemRef& clip, bool reverseDominance, std::int32_t processing) {
    if (processing < TK::kFieldProcessing_None || processing > TK::kFieldProcessing_FlickerRemoval) return false;
    return ChangeAttributes(sequence, {Editable(clip)}, "QV.FieldOptions", "$$$/QV/ClipActions/FieldOptions=Field Options",
                            [&](std::size_t, TK::ClipAttributes& a) {
                                a.reverseFieldDominance = reverseDominance;
                                a.fieldProcessing = processing;
                            });
}

bool SetFrameHold(const SequenceRef& sequence, const ItemRef& clip, bool hold, TickTime at) {
    TK::ClipTrackItem* c = Editable(clip);
    if (!c) return false;
    // The hold time is a media time from the media start up to, but not including, a fixed media
    // end. Media without a fixed end has only the lower bound, and releasing a hold ignores the
    // time.
    if (hold && (at < c->GetMediaStart() || (c->HasFixedMediaEnd() && at >= c->GetMediaEnd()))) return false;
    return ChangeAttributes(sequence, {c}, "QV.FrameHold", "$$$/QV/ClipActions/FrameHold=Frame Hold",
                            [&](std::size_t, TK::ClipAttributes& a) {
                                a.frameHold = hold;
                                // Without a hold the time goes back to zero, so releasing a clip
                                // that has none compares equal and makes no step.
                                a.frameHoldTime = hold ? at : qormediatypes::kTime_Zero;
                            });
}

}  // namespace ClipActions

namespace SequenceActions {

bool RenameTrackItem(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item,
                     const InterfaceRef<TK::ITrackItemSelection>& linkGroup, const Utf16String& name) {
    // Also true for an empty name, which is refused like one of spaces and tabs only.
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c == u' ' || c == u'\t'; })) return false;
    // The item goes first and may be null; a link group that contains it does not add it again.
    std::vector<TK::ClipTrackItem*> clips{Editable(item)};
    if (InterfaceRef<TK::ITrackItemGroup> group{linkGroup})
        for (const auto& partner : group->GetItemsOfType(TK::kTrackItemType_Clip))
            if (TK::ClipTrackItem* c = Editable(partner); c && std::find(clips.begin(), clips.end(), c) == clips.end())
                clips.push_back(c);
    return ChangeAttributes(sequence, clips, "QV.RenameClip", "$$$/QV/SequenceActions/RenameClip=Rename Clip",
                            [&name](std::size_t, TK::ClipAttributes& a) { a.name = name; });
}

}  // namespace SequenceActions

// Takes the same clips as SetClipSpeed would; true means there is a clip to work on, not that a
// particular speed will be accepted.
bool QueryClipSpeed(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection) {
    return !SelectedWithLinks(sequence, selection).empty();
}

bool SetClipSpeed(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                  double speed, bool reversed) {
    if (!std::isfinite(speed) || speed < host::policy::kMinClipSpeed || speed > host::policy::kMaxClipSpeed) return false;
    const std::vector<TK::ClipTrackItem*> clips = SelectedWithLinks(sequence, selection);
    // A non-empty list also proves that the sequence is set, because SelectedWithLinks returns
    // nothing without one; the frame rate is read from it next.
    if (clips.empty()) return false;
    const qormediatypes::FrameRate videoRate = sequence->GetVideoFrameRate();
    const Utf16String name = qorcore::utility::Localize("$$$/QV/ClipActions/ClipSpeed=Clip Speed");
    auto compound = TK::CompoundAction::Create(name);
    bool any = false;
    for (TK::ClipTrackItem* clip : clips) {
        TK::ClipTiming t = clip->GetTiming();
        if (t.speed == speed && t.reversed == reversed) continue;
        const double media = static_cast<double>((t.outPoint - t.inPoint).GetTicks());
        // The same media plays longer when slower: 1000 ticks at speed 0.5 take 2000, at speed 2
        // they take 500.
        TickTime length(static_cast<std::int64_t>(std::llround(media / speed)));
        // Up to the next clip of the track (a speed change does not push clips along).
        const TK::Track* track = clip->GetTrackObject();
        // The first clip that starts after this one sets the limit. With this clip at 100 and the
        // next at 1500, a length of 2000 is cut to 1400.
        auto next = track->Clips().upper_bound(t.start);
        if (next != track->Clips().end()) length = std::min(length, next->first - t.start);
        // Frame alignment comes after the cut and applies to video only; sound keeps its length in
        // ticks.
        if (clip->GetMediaType() == TK::kMediaType_Video && videoRate.IsValid()) length = videoRate.AlignToFrame(length);
        // Alignment may leave no length at all; such a clip stays as it was while the others still
        // change.
        if (length <= TickTime(0)) continue;
        // A transition at the clip's end does not follow a moved end.
        if (t.start + length != t.end)
            if (auto tail = clip->GetTailTransition())
                compound->AddAction(TK::RemoveTransitionAction::Create(
                    InterfaceRef<TK::TransitionTrackItem>(TK::AsTransitionObject(tail))));
        t.end = t.start + length;
        // The out point follows the final length, which may have been cut: 1400 ticks at speed 0.5
        // use 700 of the 1000 media ticks. The minimum keeps rounding from taking in more media
        // than the clip used before.
        t.outPoint = t.inPoint + TickTime(std::min<std::int64_t>(
                                     static_cast<std::int64_t>(media), std::llround(static_cast<double>(length.GetTicks()) * speed)));
        t.speed = speed;
        t.reversed = reversed;
        compound->AddAction(TK::SetClipTimingAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), t));
        any = true;
    }
    return any && ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "QV.ClipSpeed", name);
}

}  // namespace QV
