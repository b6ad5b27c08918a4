#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include "HostExport.h"
#include "TK/IClipTrackItem.h"
#include "TK/MasterClip.h"
#include "RL/ITimeTransform.h"
#include "TK/ChunkStore.h"
#include "TK/ClipEffect.h"
#include "TK/ComponentChain.h"
#include "TK/ITimeRemapping.h"
#include "TK/Markers.h"
#include "TK/ParamData.h"
#include "TK/PropertiesOwner.h"

namespace TK {

class Track;

// Where a clip lies on its track and which part of its media it plays.
struct ClipTiming {
    TickTime start;
    TickTime end;
    TickTime inPoint;
    TickTime outPoint;
    double speed = 1.0;
    bool reversed = false;
    bool operator==(const ClipTiming&) const = default;
};

// A clip parameter that every clip has (opacity of video clips, volume of audio clips, time
// remapping): a value and its keyframes, in the clip's parameter time.
using ClipParameter = ParamData;

// How a video clip's fields are treated.
enum ClipFieldProcessing : std::int32_t {
    kFieldProcessing_None = 0,
    kFieldProcessing_InterlaceConsecutiveFrames = 1,
    kFieldProcessing_AlwaysDeinterlace = 2,
    kFieldProcessing_FlickerRemoval = 3,
};
inline constexpr double kMaxClipGain = 96.0;

// Names, switches and parameters of a clip that are not its timing.
struct ClipAttributes {
    Utf16String name;
    bool disabled = false;
    std::int32_t audioStreamIndex = 0;
    // Percent, 0 to 100.
    ClipParameter opacity{100.0, {}};
    // Decibels of gain, 0 for unchanged.
    ClipParameter volume{0.0, {}};
    // Media seconds at each parameter time; on while it has keyframes.
    ClipParameter timeRemapping{0.0, {}};
    // The clip's options. Gain in decibels (audio clips), before the volume.
    double gain = 0.0;
    // Quarter turns clockwise, 0 to 3 (video clips).
    std::int32_t rotation = 0;
    bool frameBlend = false;
    // Field options: the other field first, and how fields are treated (ClipFieldProcessing).
    bool reverseFieldDominance = false;
    std::int32_t fieldProcessing = 0;
    // Frame hold: the clip shows the one frame at that media time for its whole length.
    bool frameHold = false;
    TickTime frameHoldTime = qormediatypes::kTime_Zero;
    // The channel layout (AudioChannelType) an audio clip's sound is mapped to; -1 as its file has it.
    std::int32_t channelMap = -1;
    // The effects the user applied, in the order they apply.
    ClipEffectList effects;
    // Best-scenes sections (video clips), ordered by id.
    BestScenesSectionList sections;
    // The multicam group the clip is an angle of; 0 for none (see QV/Multicam.h).
    std::uint64_t multicamGroup = 0;
    bool operator==(const ClipAttributes&) const = default;
};

// What edits read and write of a clip (ClipTrackItem keeps it apart from the rest).
struct ClipEditState {
    ClipTiming timing;
    Track* track = nullptr;  // not owned; set while the clip is on a track
    std::uint64_t linkID = 0;
    std::uint64_t groupID = 0;
    bool hasStation = false;
    // The clip's reference count: taking and dropping references to many clips reads only
    // their records.
    mutable std::atomic<std::uint32_t> references{0};
};

// A clip on a track: the item, its child clip and its clip are this one object. It is also the
// marker owner of its media: its own markers, in media time. Clips live in a ChunkStore: what
// edits read and write of a clip (its edit record) lies apart from the clip, beside the
// records of the clips made before and after it.
class HOST_API ClipTrackItem final
    : public PropertiesOwner<ITrackItem, IClipTrackItem, IChildClip, IClip, IComponentOwner, RL::ITimeTransform, IMarkerOwner>,
      public ITimeRemapping {
public:
    // A clip of one media type of the master clip; it is on no track until inserted.
    static qorcore::classref::InterfaceRef<ClipTrackItem> Create(const qorcore::classref::InterfaceRef<MasterClip>& masterClip,
                                                                 const MediaType& type, const ClipTiming& timing);

    // Unknown: the count is kept in the edit record.
    std::uint32_t AddRef() const noexcept override { return ++State().references; }
    std::uint32_t Release() const noexcept override {
        const std::uint32_t left = --State().references;
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t RefCount() const noexcept override { return State().references.load(); }

    // ITrackItem
    TrackItemType GetType() const override { return kTrackItemType_Clip; }
    MediaType GetMediaType() const override { return mMediaType; }
    std::int32_t GetTrackIndex() const override;
    TickTime GetStart() const override { return State().timing.start; }
    TickTime GetEnd() const override { return State().timing.end; }
    qorcore::classref::InterfaceRef<ITrack> GetTrack() const override;
    // IClipTrackItem
    qorcore::classref::InterfaceRef<IChildClip> GetChildClip() const override;
    bool HasLinks() const override;
    bool IsGrouped() const override;
    bool IsDisabled() const override { return mAttributes.disabled; }
    qorcore::classref::InterfaceRef<ITrackItem> GetHeadTransition() const override;
    qorcore::classref::InterfaceRef<ITrackItem> GetTailTransition() const override;
    std::uint64_t GetLinkID() const override { return State().linkID; }
    std::uint64_t GetGroupID() const override { return State().groupID; }
    // IChildClip
    Utf16String GetName() const override { return mAttributes.name; }
    qorcore::classref::InterfaceRef<IClip> GetClip() const override;
    qorcore::classref::InterfaceRef<IMasterClip> GetMasterClip() const override;
    // IClip
    TickTime GetInPoint() const override { return State().timing.inPoint; }
    TickTime GetOutPoint() const override { return State().timing.outPoint; }
    double GetSpeed() const override { return State().timing.speed; }
    bool IsReversed() const override { return State().timing.reversed; }
    bool HasFixedMediaEnd() const override { return mMasterClip->HasFixedEnd(); }
    TickTime GetMediaStart() const override { return mMasterClip->GetMediaStart(); }
    TickTime GetMediaEnd() const override;
    std::int32_t GetAudioStreamIndex() const override { return mAttributes.audioStreamIndex; }
    // IComponentOwner: video clips Opacity then Time Remapping, audio clips Volume; then one
    // component for each applied effect, in effect order, with the effect's parameters.
    qorcore::classref::InterfaceRef<IComponentChain> GetComponentChain() const override;
    // RL::ITimeTransform
    TickTime ForwardMap(TickTime offset, bool flag) const override;
    TickTime ReverseMap(TickTime paramTime, bool flag) const override;
    // IMarkerOwner: the clip's markers in media time.
    qorcore::classref::InterfaceRef<IMarkers> GetMarkers() const override;
    // ITimeRemapping, answered while the clip has speed keyframes.
    std::vector<TickTime> GetSpeedKeyframes(TickTime start, TickTime end) const override;
    ~ClipTrackItem() override;

    // Model side (used by the actions, the track and the project files).
    const ClipTiming& GetTiming() const noexcept { return State().timing; }
    const ClipAttributes& GetAttributes() const noexcept { return mAttributes; }
    const qorcore::classref::InterfaceRef<MasterClip>& GetMasterClipObject() const noexcept { return mMasterClip; }
    Track* GetTrackObject() const noexcept { return State().track; }
    // A hint for long runs of edits, to start fetching a clip while earlier clips are worked
    // on: what an edit reads and writes of it (its station, timing, ids, track and count).
    void PrefetchEditState() const noexcept {
        const char* record = reinterpret_cast<const char*>(&State());
        __builtin_prefetch(record, 1);
        __builtin_prefetch(record + sizeof(EditState) - 1, 1);
    }
    // Changes the media side of the timing (in, out, speed, reverse); start and end change
    // only through the track (Track::SetClipTimes).
    void SetMediaTiming(const ClipTiming& timing);
    void SetAttributes(const ClipAttributes& attributes);
    // Makes the clip play another master clip, which must offer the clip's media type.
    void SetMasterClip(const qorcore::classref::InterfaceRef<MasterClip>& masterClip);
    // Changes the link and group ids, keeping the sequence's index of links up to date.
    void SetLinkAndGroup(std::uint64_t linkID, std::uint64_t groupID);
    // Gives a clip that is on no track its whole timing, the place it takes when inserted.
    void SetDetachedTiming(const ClipTiming& timing);
    Markers& GetMarkersObject() const noexcept { return *mMarkers; }
    // A change of the clip's markers shows as a change of the clip.
    void NoteMarkersChanged() { NoteChanged(); }
    // Where a linked clip is in sync: the sequence time at which media time 0 played when the
    // link was made, less that of its partners (only differences between linked clips count;
    // 0 for clips of one file). See QV::SequenceActions::GetSyncOffset.
    TickTime GetSyncReference() const noexcept { return mSyncReference; }
    void SetSyncReference(TickTime reference);
    // The sequence time at which media time 0 plays (through speed and reverse).
    TickTime GetMediaZeroTime() const;
    // What a new copy of this clip takes along besides its timing: attributes, markers and sync
    // reference. The copy is on no track yet.
    void CopyContentTo(ClipTrackItem& copy) const;

    // INotification: the first call makes the clip's station; from then on changes of the clip
    // make messages.
    qorcore::utility::ImmutableString GetStationName() const override;

    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

protected:
    void* QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept override;

private:
    friend class Track;
    using EditState = ClipEditState;
    EditState& State() const noexcept;
    ClipTrackItem(const qorcore::classref::InterfaceRef<MasterClip>& masterClip, const MediaType& type, const ClipTiming& timing);
    // Notes the clip's change: its message, its track's changed span (unless whoever moves a
    // run of clips notes it once for them all) and its linked clips' spans.
    enum class TrackSpan { kNote, kNotedByCaller };
    void NoteChanged(TrackSpan span = TrackSpan::kNote);
    // The components of the applied effects, their parameter objects made anew.
    std::vector<qorcore::classref::InterfaceRef<Component>> MakeEffectComponents() const;
    void DetachEffectParams() const;

    qorcore::classref::InterfaceRef<MasterClip> mMasterClip;
    MediaType mMediaType;
    ClipAttributes mAttributes;
    TickTime mSyncReference = qormediatypes::kTime_Zero;
    qorcore::classref::InterfaceRef<Markers> mMarkers;
    // Made on first use; each parameter object is the parameter's identity.
    mutable qorcore::classref::InterfaceRef<ComponentChain> mChain;
    mutable qorcore::classref::InterfaceRef<ComponentParam> mParams[3];
    // The applied effects' parameters, by effect and position, while the chain exists.
    mutable std::vector<std::vector<qorcore::classref::InterfaceRef<ComponentParam>>> mEffectParams;
};

inline constexpr ChunkStore::Layout kClipStoreLayout = ChunkStore::MakeLayout(sizeof(ClipTrackItem), sizeof(ClipEditState));

inline ClipTrackItem::EditState& ClipTrackItem::State() const noexcept {
    return *static_cast<EditState*>(ChunkStore::RecordOf<kClipStoreLayout>(this));
}

}  // namespace TK
