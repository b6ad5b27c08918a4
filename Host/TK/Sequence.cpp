/*
 * Builds the tracks and marker lists of a sequence, answers lookups on them, indexes linked and
 * grouped clips, and announces changes on the sequence's station. Tracks and marker lists point
 * back to the sequence, so the constructor ties them to it and the destructor cuts them loose.
 * RegisterClip and UnregisterClip maintain the two indexes from ids to clips, which the linked and
 * group item queries read. Actions are passed on to the project, so they need a sequence that is
 * still attached to one.
 */
#include "TK/Sequence.h"
#include <algorithm>
#include <string>
#include "TK/ModelMessages.h"
#include "TK/Project.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

namespace {
// Joins base and number with a space: "Video" and 1 give "Video 1".
Utf16String NumberedName(const char* base, std::int32_t n) {
    return qorcore::utility::Utf8ToUtf16(std::string(base) + " " + std::to_string(n));
}
// Turns an index entry into a new selection. A missing entry or one with a single clip gives an
// empty selection, since a clip alone has no partners. With clips A, B and C and leaveOut B, A and
// C are added.
InterfaceRef<ITrackItemSelection> SelectionOf(const std::vector<ClipTrackItem*>* clips, const ITrackItem* leaveOut) {
    auto selection = TrackItemSelection::Create();
    if (clips && clips->size() >= 2)
        for (ClipTrackItem* c : *clips)
            if (static_cast<const ITrackItem*>(c) != leaveOut) selection->AddItem(InterfaceRef<ITrackItem>(static_cast<ITrackItem*>(c)));
    return InterfaceRef<ITrackItemSelection>(selection);
}
}  // namespace

InterfaceRef<Sequence> Sequence::Create(Project& project, const SequenceLayout& layout) {
    // Zero tracks are allowed; a negative count is not.
    QOR_CONTRACT(layout.videoTracks >= 0 && layout.audioTracks >= 0);
    QOR_CONTRACT(layout.videoFrameRate.IsValid() && layout.audioFrameRate.IsValid());
    return InterfaceRef<Sequence>(new Sequence(project, layout));
}

Sequence::Sequence(Project& project, const SequenceLayout& layout)
    : PropertiesOwner("tk.sequence"),
      SequenceEditor(*this),
      mProject(&project),
      mName(layout.name),
      mVideoFrameRate(layout.videoFrameRate),
      mAudioFrameRate(layout.audioFrameRate),
      mVideoGroup(TrackGroup::Create(kMediaType_Video)),
      mAudioGroup(TrackGroup::Create(kMediaType_Audio)),
      mSelection(TrackItemSelection::Create()) {
    mMarkers = Markers::Create(*this, false);
    mDVDMarkers = Markers::Create(*this, true);
    // Indexes count from 0 and names from 1, so index 0 becomes "Video 1".
    for (std::int32_t i = 0; i < layout.videoTracks; ++i)
        mVideoGroup->InsertTrack(i, Track::Create(kMediaType_Video, TrackRole::kNormal, TrackState{NumberedName("Video", i + 1)}), this);
    for (std::int32_t i = 0; i < layout.audioTracks; ++i)
        mAudioGroup->InsertTrack(i, Track::Create(kMediaType_Audio, TrackRole::kNormal, TrackState{NumberedName("Audio", i + 1)}), this);
    // These follow the normal audio tracks: with three of those at indexes 0 to 2, narration goes
    // in at 3 and soundtrack at 4.
    if (layout.roleTracks) {
        mAudioGroup->InsertTrack(mAudioGroup->GetTrackCount(),
                                 Track::Create(kMediaType_Audio, TrackRole::kNarration, TrackState{u"Narration"}), this);
        mAudioGroup->InsertTrack(mAudioGroup->GetTrackCount(),
                                 Track::Create(kMediaType_Audio, TrackRole::kSoundtrack, TrackState{u"Soundtrack"}), this);
    }
    mSubmix = Track::Create(kMediaType_Audio, TrackRole::kSubmix, TrackState{u"Submix"});
    // Submix and master are in neither group; they are attached directly with index -1, so
    // AllTracks does not list them.
    mSubmix->AttachToSequence(this, -1);
    TrackState master{u"Master"};
    master.fader.value = 1.0;  // the master volume is a linear gain
    mMaster = Track::Create(kMediaType_Audio, TrackRole::kMaster, master);
    mMaster->AttachToSequence(this, -1);
}

// The groups, tracks and marker lists are reference counted and may be held elsewhere after the
// sequence is gone, so their ties to it are cut here.
Sequence::~Sequence() {
    mSelection->Clear();
    mVideoGroup->DetachAll();
    mAudioGroup->DetachAll();
    mSubmix->AttachToSequence(nullptr, -1);
    mMaster->AttachToSequence(nullptr, -1);
    mMarkers->Detach();
    mDVDMarkers->Detach();
}

void* Sequence::QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept {
    // This interface comes from the SequenceEditor base, not from the list given to
    // PropertiesOwner, so it is answered here.
    if (iid == ISequenceEditor::kIID) return static_cast<ISequenceEditor*>(this);
    return nullptr;
}

InterfaceRef<ITrackGroup> Sequence::GetTrackGroup(const MediaType& type) const {
    if (type == kMediaType_Video) return InterfaceRef<ITrackGroup>(mVideoGroup);
    if (type == kMediaType_Audio) return InterfaceRef<ITrackGroup>(mAudioGroup);
    return {};
}
InterfaceRef<ITrackGroup> Sequence::GetVideoTrackGroup() const { return InterfaceRef<ITrackGroup>(mVideoGroup); }
InterfaceRef<ITrackGroup> Sequence::GetAudioTrackGroup() const { return InterfaceRef<ITrackGroup>(mAudioGroup); }

InterfaceRef<ITrack> Sequence::GetTrack(const MediaType& type, std::int32_t index) const {
    return InterfaceRef<ITrack>(static_cast<ITrack*>(GetTrackObject(type, index)));
}

// Demands a video or audio type by contract, where GetTrackGroup answers other types with an empty
// reference and GetTrackObject with null.
TrackGroup& Sequence::GetTrackGroupObject(const MediaType& type) const {
    QOR_CONTRACT(type == kMediaType_Video || type == kMediaType_Audio);
    return type == kMediaType_Video ? *mVideoGroup : *mAudioGroup;
}

Track* Sequence::GetTrackObject(const MediaType& type, std::int32_t index) const {
    if (type == kMediaType_Video) return mVideoGroup->GetTrackObject(index);
    if (type == kMediaType_Audio) return mAudioGroup->GetTrackObject(index);
    return nullptr;
}

// Gives the first track in group order with the role, or an empty reference. That is the result
// for a sequence laid out without role tracks until such a track is inserted.
static InterfaceRef<ITrack> FindRole(const TrackGroup& group, TrackRole role) {
    for (auto& t : group.Tracks())
        if (t->GetRole() == role) return InterfaceRef<ITrack>(t);
    return {};
}
InterfaceRef<ITrack> Sequence::GetNarrationTrack() const { return FindRole(*mAudioGroup, TrackRole::kNarration); }
InterfaceRef<ITrack> Sequence::GetSoundtrackTrack() const { return FindRole(*mAudioGroup, TrackRole::kSoundtrack); }
InterfaceRef<ITrack> Sequence::GetSubmixTrack() const { return InterfaceRef<ITrack>(mSubmix); }
InterfaceRef<ITrack> Sequence::GetMasterTrack() const { return InterfaceRef<ITrack>(mMaster); }

TickTime Sequence::GetEndTime() const {
    // Starting from zero makes a sequence without tracks end at zero. Submix and master do not
    // count, and track ends of 5 and 8 seconds give 8.
    TickTime end = qormediatypes::kTime_Zero;
    for (Track* t : AllTracks()) end = std::max(end, t->GetEndTime());
    return end;
}

// The pointers hold no references, so they are good only while the tracks live.
std::vector<Track*> Sequence::AllTracks() const {
    std::vector<Track*> result;
    for (auto& t : mVideoGroup->Tracks()) result.push_back(t.Get());
    for (auto& t : mAudioGroup->Tracks()) result.push_back(t.Get());
    return result;
}

InterfaceRef<ITrackItemSelection> Sequence::GetSelection() const { return InterfaceRef<ITrackItemSelection>(mSelection); }

InterfaceRef<ITrackItemSelection> Sequence::GetLinkedItems(const InterfaceRef<ITrackItem>& item, bool includeSelf) const {
    InterfaceRef<IClipTrackItem> clip(item);
    // Link id 0 means unlinked; such a clip, or an item that is not a clip, gets an empty
    // selection.
    if (!clip || clip->GetLinkID() == 0) return SelectionOf(nullptr, nullptr);
    // For two linked clips, includeSelf false leaves just the partner.
    return SelectionOf(LinkedClips(clip->GetLinkID()), includeSelf ? nullptr : item.Get());
}

InterfaceRef<ITrackItemSelection> Sequence::GetGroupItems(const InterfaceRef<ITrackItem>& item) const {
    InterfaceRef<IClipTrackItem> clip(item);
    if (!clip || clip->GetGroupID() == 0) return SelectionOf(nullptr, nullptr);
    // Unlike the linked items, the group includes the item asked about.
    return SelectionOf(GroupedClips(clip->GetGroupID()), nullptr);
}

InterfaceRef<IProject> Sequence::GetProject() const { return InterfaceRef<IProject>(static_cast<IProject*>(mProject)); }

bool Sequence::ExecuteAction(InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                             const Utf16String& name, bool withUndo) {
    // Project's destructor clears mProject through Detach; executing an action after that breaks
    // the contract.
    QOR_CONTRACT(mProject != nullptr);
    return mProject->ExecuteAction(std::move(action), id, name, withUndo);
}

InterfaceRef<IMarkers> Sequence::GetMarkers() const { return InterfaceRef<IMarkers>(mMarkers); }
InterfaceRef<IMarkers> Sequence::GetDVDMarkers() const { return InterfaceRef<IMarkers>(mDVDMarkers); }

void Sequence::SetPoints(const SequencePoints& points) {
    // Setting equal points sends no message.
    if (points == mPoints) return;
    mPoints = points;
    NoteInfoChanged();
}

// Files the clip under its current link and group ids. These must stay the same until
// UnregisterClip, which looks the clip up by the ids it has then; otherwise a stale pointer stays
// in the index.
void Sequence::RegisterClip(ClipTrackItem& clip) {
    if (clip.GetLinkID() != 0) mLinks[clip.GetLinkID()].push_back(&clip);
    if (clip.GetGroupID() != 0) mGroups[clip.GetGroupID()].push_back(&clip);
    // Links and groups draw new ids from one counter, which has to stay above those in use: if the
    // next id is 5, registering id 9 moves it to 10. Id 0 changes nothing, as the counter starts
    // at 1.
    ReserveLinkOrGroupID(clip.GetLinkID());
    ReserveLinkOrGroupID(clip.GetGroupID());
}

static void Unregister(std::unordered_map<std::uint64_t, std::vector<ClipTrackItem*>>& index, std::uint64_t id,
                       ClipTrackItem& clip) {
    if (id == 0) return;
    auto it = index.find(id);
    if (it == index.end()) return;
    auto& v = it->second;
    // Drops every occurrence of the clip, even if it was registered twice.
    v.erase(std::remove(v.begin(), v.end(), &clip), v.end());
    // Without this, IndexedLinkIDs and IndexedGroupIDs would list ids that no registered clip has.
    if (v.empty()) index.erase(it);
}

void Sequence::UnregisterClip(ClipTrackItem& clip) {
    Unregister(mLinks, clip.GetLinkID(), clip);
    Unregister(mGroups, clip.GetGroupID(), clip);
}

// The result points into the index. Unregistering the link's last clip destroys that vector, so
// the pointer must not be kept across such a call.
const std::vector<ClipTrackItem*>* Sequence::LinkedClips(std::uint64_t linkID) const {
    auto it = mLinks.find(linkID);
    return it == mLinks.end() ? nullptr : &it->second;
}

const std::vector<ClipTrackItem*>* Sequence::GroupedClips(std::uint64_t groupID) const {
    auto it = mGroups.find(groupID);
    return it == mGroups.end() ? nullptr : &it->second;
}

// The ids come in no particular order, as the map is unordered.
static std::vector<std::uint64_t> IDsOf(const std::unordered_map<std::uint64_t, std::vector<ClipTrackItem*>>& index) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, clips] : index) ids.push_back(id);
    return ids;
}
std::vector<std::uint64_t> Sequence::IndexedLinkIDs() const { return IDsOf(mLinks); }
std::vector<std::uint64_t> Sequence::IndexedGroupIDs() const { return IDsOf(mGroups); }

void Sequence::SetEditLine(TickTime t) {
    if (t == mEditLine) return;
    mEditLine = t;
    NoteInfoChanged();
}

void Sequence::NoteContentChanged() {
    // Returning here also skips the preview status note below.
    if (!HasStation()) return;
    auto msg = std::make_unique<SequenceChangedMessage>();
    auto* self = static_cast<ISequence*>(this);
    msg->sequence = InterfaceRef<ISequence>(self);
    ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
    // What needs rendering follows the contents.
    if (mVideoGroup) mVideoGroup->NotePreviewStatusChanged();
}

void Sequence::NoteStructureChanged() {
    // A structure change counts as a content change too, so both messages are noted, content
    // first.
    NoteContentChanged();
    if (!HasStation()) return;
    auto msg = std::make_unique<SequenceStructureChangedMessage>();
    auto* self = static_cast<ISequence*>(this);
    msg->sequence = InterfaceRef<ISequence>(self);
    ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
}

// Serves the points and the edit line; unlike a content change, it leaves the preview status
// alone.
void Sequence::NoteInfoChanged() {
    if (!HasStation()) return;
    auto msg = std::make_unique<SequenceInfoChangedMessage>();
    auto* self = static_cast<ISequence*>(this);
    msg->sequence = InterfaceRef<ISequence>(self);
    ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
}

}  // namespace TK
