#pragma once
#include <unordered_map>
#include <vector>
#include "HostExport.h"
#include "HostPolicy.h"
#include "TK/IExecutor.h"
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "TK/Markers.h"
#include "TK/PropertiesOwner.h"
#include "TK/SequenceEditor.h"
#include "TK/TrackGroup.h"
#include "TK/TrackItemSelection.h"

namespace TK {

class Project;

// The points of a sequence that are not items.
struct SequencePoints {
    TickTime inPoint = qormediatypes::kTime_Invalid;
    TickTime outPoint = qormediatypes::kTime_Invalid;
    TickTime workAreaStart = qormediatypes::kTime_Invalid;
    TickTime workAreaEnd = qormediatypes::kTime_Invalid;
    TickTime zeroPoint = qormediatypes::kTime_Zero;
    bool operator==(const SequencePoints&) const = default;
};

// How a new sequence is laid out.
struct SequenceLayout {
    Utf16String name;
    qormediatypes::FrameRate videoFrameRate = qormediatypes::kFrameRate_Video30;
    qormediatypes::FrameRate audioFrameRate = qormediatypes::kFrameRate_Audio48000;
    // Normal tracks; the audio group also gets the narration and soundtrack tracks after them.
    std::int32_t videoTracks = host::policy::kNewSequenceVideoTracks;
    std::int32_t audioTracks = host::policy::kNewSequenceAudioTracks;
    // Whether the narration and soundtrack tracks are made (a project file brings its own).
    bool roleTracks = true;
};

class HOST_API Sequence : public PropertiesOwner<ISequence, IExecutor, IMarkerOwner, IDVDMarkerOwner>, public SequenceEditor {
public:
    // A sequence of project (which keeps it; see Project::AddSequence) with the usual tracks:
    // "Video 1".., "Audio 1".., "Narration", "Soundtrack", and the submix and master tracks.
    static qorcore::classref::InterfaceRef<Sequence> Create(Project& project, const SequenceLayout& layout);
    ~Sequence() override;

    // ISequence
    Utf16String GetName() const override { return mName; }
    qormediatypes::FrameRate GetVideoFrameRate() const override { return mVideoFrameRate; }
    qormediatypes::FrameRate GetAudioFrameRate() const override { return mAudioFrameRate; }
    qorcore::classref::InterfaceRef<ITrackGroup> GetTrackGroup(const MediaType& type) const override;
    qorcore::classref::InterfaceRef<ITrackGroup> GetVideoTrackGroup() const override;
    qorcore::classref::InterfaceRef<ITrackGroup> GetAudioTrackGroup() const override;
    qorcore::classref::InterfaceRef<ITrack> GetTrack(const MediaType& type, std::int32_t index) const override;
    qorcore::classref::InterfaceRef<ITrack> GetNarrationTrack() const override;
    qorcore::classref::InterfaceRef<ITrack> GetSoundtrackTrack() const override;
    qorcore::classref::InterfaceRef<ITrack> GetSubmixTrack() const override;
    qorcore::classref::InterfaceRef<ITrack> GetMasterTrack() const override;
    TickTime GetInPoint() const override { return mPoints.inPoint; }
    TickTime GetOutPoint() const override { return mPoints.outPoint; }
    TickTime GetWorkAreaStart() const override { return mPoints.workAreaStart; }
    TickTime GetWorkAreaEnd() const override { return mPoints.workAreaEnd; }
    TickTime GetZeroPoint() const override { return mPoints.zeroPoint; }
    TickTime GetEndTime() const override;
    qorcore::classref::InterfaceRef<ITrackItemSelection> GetSelection() const override;
    qorcore::classref::InterfaceRef<ITrackItemSelection> GetLinkedItems(const qorcore::classref::InterfaceRef<ITrackItem>& item,
                                                                        bool includeSelf) const override;
    qorcore::classref::InterfaceRef<ITrackItemSelection> GetGroupItems(
        const qorcore::classref::InterfaceRef<ITrackItem>& item) const override;
    qorcore::classref::InterfaceRef<IProject> GetProject() const override;
    // IExecutor (the project's journal)
    bool ExecuteAction(qorcore::classref::InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                       const Utf16String& name, bool withUndo) override;
    // IMarkerOwner, IDVDMarkerOwner
    qorcore::classref::InterfaceRef<IMarkers> GetMarkers() const override;
    qorcore::classref::InterfaceRef<IMarkers> GetDVDMarkers() const override;

    // Model side.
    Project* GetProjectObject() const noexcept { return mProject; }
    TrackGroup& GetTrackGroupObject(const MediaType& type) const;
    Track* GetTrackObject(const MediaType& type, std::int32_t index) const;
    Track& GetSubmixTrackObject() const { return *mSubmix; }
    Track& GetMasterTrackObject() const { return *mMaster; }
    Markers& GetMarkersObject() const { return *mMarkers; }
    Markers& GetDVDMarkersObject() const { return *mDVDMarkers; }
    TrackItemSelection& GetSelectionObject() const { return *mSelection; }
    const SequencePoints& GetPoints() const noexcept { return mPoints; }
    void SetPoints(const SequencePoints& points);
    void SetName(const Utf16String& name) { mName = name; }
    // The player position (the edit line). It is view state, not a step of the journal.
    TickTime GetEditLine() const noexcept { return mEditLine; }
    void SetEditLine(TickTime t);
    // Every track of both groups, video first.
    std::vector<Track*> AllTracks() const;

    // The index of links and groups over the clips that are on tracks.
    void RegisterClip(ClipTrackItem& clip);
    void UnregisterClip(ClipTrackItem& clip);
    const std::vector<ClipTrackItem*>* LinkedClips(std::uint64_t linkID) const;
    const std::vector<ClipTrackItem*>* GroupedClips(std::uint64_t groupID) const;
    // The ids the index holds (for the consistency check).
    std::vector<std::uint64_t> IndexedLinkIDs() const;
    std::vector<std::uint64_t> IndexedGroupIDs() const;
    // A link or group id that no clip of this sequence uses yet.
    std::uint64_t NewLinkOrGroupID() noexcept { return mNextLinkID++; }
    void ReserveLinkOrGroupID(std::uint64_t id) noexcept {
        if (id >= mNextLinkID) mNextLinkID = id + 1;
    }

    void NoteContentChanged();
    void NoteStructureChanged();
    void NoteInfoChanged();
    void Detach() noexcept { mProject = nullptr; }

protected:
    void* QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept override;

private:
    Sequence(Project& project, const SequenceLayout& layout);
    using ClipIndex = std::unordered_map<std::uint64_t, std::vector<ClipTrackItem*>>;

    Project* mProject;  // not owned
    Utf16String mName;
    qormediatypes::FrameRate mVideoFrameRate;
    qormediatypes::FrameRate mAudioFrameRate;
    qorcore::classref::InterfaceRef<TrackGroup> mVideoGroup;
    qorcore::classref::InterfaceRef<TrackGroup> mAudioGroup;
    qorcore::classref::InterfaceRef<Track> mSubmix;
    qorcore::classref::InterfaceRef<Track> mMaster;
    qorcore::classref::InterfaceRef<Markers> mMarkers;
    qorcore::classref::InterfaceRef<Markers> mDVDMarkers;
    qorcore::classref::InterfaceRef<TrackItemSelection> mSelection;
    SequencePoints mPoints;
    TickTime mEditLine = qormediatypes::kTime_Zero;
    ClipIndex mLinks;
    ClipIndex mGroups;
    std::uint64_t mNextLinkID = 1;
};

}  // namespace TK
