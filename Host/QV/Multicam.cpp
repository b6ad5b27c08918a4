/*
 * Makes and dissolves multicam groups by writing a shared number into the attributes of clips, and
 * switches angles by disabling the clips of the other angles. No separate list of groups is kept
 * here: members and angles are worked out from the clips on the tracks at each call. An angle is
 * the position of a clip's track among the tracks of its group, counted from 0. The functions that
 * change clips run their query first, collect the new attributes in a map and pass them to
 * Execute, which runs them as one compound action.
 */
#include "QV/Multicam.h"
#include <algorithm>
#include <map>
#include <set>
#include <vector>
#include "QV/ExecuteAction.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ModelAccess.h"
#include "TK/SetClipAttributesAction.h"
#include "qorcore/utility/Localizer.h"

namespace QV::Multicam {

using qorcore::classref::InterfaceRef;

namespace {

using Clips = std::vector<TK::ClipTrackItem*>;

Clips AllClips(const SequenceRef& sequence) {
    Clips out;
    if (!sequence) return out;
    for (const auto& group : {sequence->GetVideoTrackGroup(), sequence->GetAudioTrackGroup()}) {
        // A missing track group is passed over by the loop condition, and tracks that hold no
        // clips are skipped below.
        for (std::int32_t i = 0; group && i < group->GetTrackCount(); ++i) {
            InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
            if (!track) continue;
            for (const auto& item : track->GetClips())
                if (TK::ClipTrackItem* clip = TK::AsClipObject(item)) out.push_back(clip);
        }
    }
    return out;
}

Clips GroupMembers(const SequenceRef& sequence, std::uint64_t id) {
    Clips out;
    // Clips outside any group carry 0, so without this test they would all count as one group.
    if (id == 0) return out;
    for (TK::ClipTrackItem* clip : AllClips(sequence))
        if (clip->GetAttributes().multicamGroup == id) out.push_back(clip);
    return out;
}

ItemRef AsItem(TK::ClipTrackItem* clip) { return ItemRef(static_cast<TK::ITrackItem*>(clip)); }

// The angle tracks of a group: its video tracks, else its audio tracks, lowest first.
std::vector<std::int32_t> AngleTracks(const Clips& members, bool& byVideo) {
    std::set<std::int32_t> video, audio;
    // The sets hold each track once and in order, so several clips on a track make one angle, and
    // gaps between tracks do not count. Video tracks 1 and 3 give angles 0 and 1.
    for (TK::ClipTrackItem* clip : members)
        (clip->GetMediaType() == TK::kMediaType_Video ? video : audio).insert(clip->GetTrackIndex());
    byVideo = !video.empty();
    const std::set<std::int32_t>& tracks = byVideo ? video : audio;
    return {tracks.begin(), tracks.end()};
}

std::int32_t AngleOf(const SequenceRef& sequence, const Clips& members, TK::ClipTrackItem* clip) {
    bool byVideo = false;
    const std::vector<std::int32_t> tracks = AngleTracks(members, byVideo);
    auto indexOf = [&](std::int32_t track) {
        const auto it = std::find(tracks.begin(), tracks.end(), track);
        return it == tracks.end() ? -1 : static_cast<std::int32_t>(it - tracks.begin());
    };
    const bool video = clip->GetMediaType() == TK::kMediaType_Video;
    // A clip of the kind that defines the angles is placed by its own track. In a group without
    // video this is how audio clips get their angle.
    if (video == byVideo) return indexOf(clip->GetTrackIndex());
    // An audio clip of a group with video follows the video clip of its group it is linked to.
    InterfaceRef<TK::ITrackItemGroup> linked(sequence->GetLinkedItems(AsItem(clip), false));
    if (!linked) return -1;
    for (const auto& partner : linked->GetItemsOfType(TK::kTrackItemType_Clip)) {
        TK::ClipTrackItem* p = TK::AsClipObject(partner);
        // The linked video clip must belong to the same group, and the first that does decides. An
        // audio clip without such a partner has no angle, and -1 is returned for it.
        if (p && p->GetMediaType() == TK::kMediaType_Video && std::find(members.begin(), members.end(), p) != members.end())
            return indexOf(p->GetTrackIndex());
    }
    return -1;
}

Clips SelectedClips(const SelectionRef& selection) {
    Clips out;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return out;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip))
        if (TK::ClipTrackItem* clip = TK::AsClipObject(item)) out.push_back(clip);
    return out;
}

// The groups the selection touches, by number.
std::vector<std::uint64_t> SelectedGroups(const SelectionRef& selection) {
    // A set, so that a group is handled once however many of its clips are selected.
    std::set<std::uint64_t> ids;
    for (TK::ClipTrackItem* clip : SelectedClips(selection))
        if (clip->GetAttributes().multicamGroup != 0) ids.insert(clip->GetAttributes().multicamGroup);
    return {ids.begin(), ids.end()};
}

// A clip that is on no track is as little editable as one on a locked track.
bool Editable(const TK::ClipTrackItem* clip) { return clip->GetTrackObject() && !clip->GetTrackObject()->IsLocked(); }

bool Execute(const SequenceRef& sequence, const std::map<TK::ClipTrackItem*, TK::ClipAttributes>& changes, const char* id,
             const char* nameKey) {
    // With nothing to change, no action is run and the caller gets false.
    if (changes.empty()) return false;
    const Utf16String name = qorcore::utility::Localize(nameKey);
    auto compound = TK::CompoundAction::Create(name);
    for (const auto& [clip, attributes] : changes)
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes));
    return ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), id, name);
}

}  // namespace

std::int32_t GetAngleIndex(const SequenceRef& sequence, const ItemRef& item) {
    TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!sequence || !clip || clip->GetAttributes().multicamGroup == 0) return -1;
    return AngleOf(sequence, GroupMembers(sequence, clip->GetAttributes().multicamGroup), clip);
}

std::int32_t GetAngleIndex(const ItemRef& item) {
    TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip || clip->GetAttributes().multicamGroup == 0 || !clip->GetTrackObject()) return -1;
    // The sequence is reached through the clip's track, which is why a clip on no track was turned
    // away above.
    TK::Sequence* sequence = clip->GetTrackObject()->GetSequenceObject();
    return sequence ? GetAngleIndex(SequenceRef(static_cast<TK::ISequence*>(sequence)), item) : -1;
}

std::int32_t GetAngleCount(const SequenceRef& sequence, const ItemRef& item) {
    TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!sequence || !clip || clip->GetAttributes().multicamGroup == 0) return 0;
    bool byVideo = false;
    return static_cast<std::int32_t>(AngleTracks(GroupMembers(sequence, clip->GetAttributes().multicamGroup), byVideo).size());
}

bool AreItemsMulticam(const SequenceRef& sequence, const SelectionRef& selection) {
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    // An empty selection is not multicam, though the loop alone would accept it. One item that is
    // not a clip, such as a transition, also makes the answer false.
    if (!sequence || !group || group->GetItemCount() == 0) return false;
    for (const auto& item : group->GetItems()) {
        const TK::ClipTrackItem* clip = TK::AsClipObject(item);
        if (!clip || clip->GetAttributes().multicamGroup == 0) return false;
    }
    return true;
}

bool QueryMulticamItems(const SequenceRef& sequence, const SelectionRef& selection, bool on) {
    // Dissolving needs a selection made up entirely of multicam clips. Making a group needs
    // editable clips on at least two video tracks, whether or not they are in a group already.
    if (!on) return AreItemsMulticam(sequence, selection);
    const Clips clips = SelectedClips(selection);
    std::set<std::int32_t> videoTracks;
    for (const TK::ClipTrackItem* clip : clips) {
        if (!Editable(clip)) return false;
        if (clip->GetMediaType() == TK::kMediaType_Video) videoTracks.insert(clip->GetTrackIndex());
    }
    // Tracks are counted, not clips: two clips on the same video track give one angle and are
    // refused.
    return sequence && videoTracks.size() >= 2;
}

bool MulticamItems(const SequenceRef& sequence, const SelectionRef& selection, bool on) {
    if (!QueryMulticamItems(sequence, selection, on)) return false;
    std::uint64_t id = 0;
    if (on) {
        // The new number is one above the highest in use on the sequence, so it cannot join an
        // existing group: with groups 1 and 4 it is 5. When dissolving, id stays 0, which takes
        // clips out of their group.
        for (const TK::ClipTrackItem* clip : AllClips(sequence)) id = std::max(id, clip->GetAttributes().multicamGroup);
        ++id;
    }
    std::map<TK::ClipTrackItem*, TK::ClipAttributes> changes;
    for (TK::ClipTrackItem* clip : SelectedClips(selection)) {
        // When dissolving, clips on locked tracks are passed over and stay in their group. When
        // making a group, the query has already refused such clips.
        if (!Editable(clip) || clip->GetAttributes().multicamGroup == id) continue;
        TK::ClipAttributes a = clip->GetAttributes();
        a.multicamGroup = id;
        // A clip leaving its group shows again: only its angle had switched it off.
        if (!on) a.disabled = false;
        changes[clip] = a;
    }
    return on ? Execute(sequence, changes, "QV.MulticamOn", "$$$/QV/Multicam/Make=Make Multicam")
              : Execute(sequence, changes, "QV.MulticamOff", "$$$/QV/Multicam/Dissolve=Remove Multicam");
}

bool QueryMulticamSelectTrackIndexItems(const SequenceRef& sequence, const SelectionRef& selection, std::int32_t index) {
    if (index < 0 || !AreItemsMulticam(sequence, selection)) return false;
    for (std::uint64_t id : SelectedGroups(selection)) {
        bool byVideo = false;
        // Every group touched must have the angle, so index 2 is refused as soon as one of them
        // has just two angles.
        if (static_cast<std::int32_t>(AngleTracks(GroupMembers(sequence, id), byVideo).size()) <= index) return false;
    }
    return true;
}

bool MulticamSelectTrackItems(const SequenceRef& sequence, const SelectionRef& selection, std::int32_t index) {
    if (!QueryMulticamSelectTrackIndexItems(sequence, selection, index)) return false;
    std::map<TK::ClipTrackItem*, TK::ClipAttributes> changes;
    for (std::uint64_t id : SelectedGroups(selection)) {
        const Clips members = GroupMembers(sequence, id);
        // All members are switched, not just the selected ones, because showing one angle means
        // turning off the rest of the group.
        for (TK::ClipTrackItem* clip : members) {
            const std::int32_t angle = AngleOf(sequence, members, clip);
            // Clips without an angle and clips on locked tracks keep their present state.
            if (angle < 0 || !Editable(clip)) continue;
            const bool disabled = angle != index;
            // Only real changes are collected, so choosing the angle that is already shown leaves
            // the map empty and returns false.
            if (clip->GetAttributes().disabled == disabled) continue;
            TK::ClipAttributes a = clip->GetAttributes();
            a.disabled = disabled;
            changes[clip] = a;
        }
    }
    return Execute(sequence, changes, "QV.MulticamAngle", "$$$/QV/Multicam/Angle=Switch Multicam Angle");
}

std::int32_t GetMulticamItemsSelectedTrackIndex(const SequenceRef& sequence, const SelectionRef& selection) {
    const std::vector<std::uint64_t> groups = SelectedGroups(selection);
    if (!sequence || groups.empty()) return -1;
    std::int32_t shown = -1;
    for (std::uint64_t id : groups) {
        const Clips members = GroupMembers(sequence, id);
        std::set<std::int32_t> enabled, disabled;
        for (TK::ClipTrackItem* clip : members) {
            const std::int32_t angle = AngleOf(sequence, members, clip);
            if (angle >= 0) (clip->GetAttributes().disabled ? disabled : enabled).insert(angle);
        }
        // An angle counts as shown when it is the only one with enabled clips and none of its own
        // clips is disabled. A group whose angles are all still enabled therefore gives -1.
        if (enabled.size() != 1 || disabled.count(*enabled.begin())) return -1;
        // Groups that show different angles have no common answer.
        if (shown >= 0 && shown != *enabled.begin()) return -1;
        shown = *enabled.begin();
    }
    return shown;
}

}  // namespace QV::Multicam
