#pragma once
#include "TK/AudioMeter.h"
#include "TK/IAudioTrack.h"
#include <utility>
#include <vector>
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/IClipTrack.h"
#include "TK/IMarkers.h"
#include "TK/ITrack.h"
#include "TK/Markers.h"
#include "TK/PropertiesOwner.h"
#include "TK/StartIndex.h"
#include "TK/TransitionTrackItem.h"

namespace TK {

class Sequence;

// The switches and name of a track.
struct TrackState {
    Utf16String name;
    bool locked = false;
    bool muted = false;
    bool solo = false;
    bool targeted = false;
    // The fader of an audio track, in dB, with its keyframes in sequence time.
    ParamData fader{0.0, {}};
    // The channel layout (AudioChannelType) of an audio track.
    std::int32_t channelType = 1;
    bool operator==(const TrackState&) const = default;
};

// A track: clips kept ordered by start (no two overlap), transitions ordered by start (no two
// overlap). The changing operations below are the primitives the actions are built from; each
// checks its input contract and notes the change messages.
class HOST_API Track : public PropertiesOwner<ITrack, IClipTrack, IComponentOwner, IMarkerOwner>, public IAudioTrack {
public:
    using ClipIndex = StartIndex<ClipTrackItem>;
    using TransitionIndex = StartIndex<TransitionTrackItem>;
    // A place in Clips() that no clip has.
    static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

    static qorcore::classref::InterfaceRef<Track> Create(const MediaType& type, TrackRole role, const TrackState& state);
    ~Track() override;

    // ITrack
    MediaType GetMediaType() const override { return mMediaType; }
    std::int32_t GetIndex() const override { return mIndex; }
    TrackRole GetRole() const override { return mRole; }
    Utf16String GetName() const override { return mState.name; }
    bool IsLocked() const override { return mState.locked; }
    bool IsMuted() const override { return mState.muted; }
    bool IsSolo() const override { return mState.solo; }
    bool IsTargeted() const override { return mState.targeted; }
    qorcore::classref::InterfaceRef<ISequence> GetSequence() const override;
    // IClipTrack
    qorcore::classref::InterfaceRef<ITrackItem> GetItemAt(TickTime t) const override;
    bool GetItemSpanAt(TickTime t, TickTime& start, TickTime& end) const override;
    TrackItemList GetItems(TickTime start, TickTime end, bool includeEmpty, bool includeTransitions) const override;
    std::size_t GetClipCount() const override { return mClips.size(); }
    std::size_t GetTransitionCount() const override { return mTransitions.size(); }
    TrackItemList GetClips() const override;
    TrackItemList GetTransitions() const override;
    qorcore::classref::InterfaceRef<ITrackItem> GetClipStartingAtOrAfter(TickTime t) const override;
    qorcore::classref::InterfaceRef<ITrackItem> GetClipEndingAtOrBefore(TickTime t) const override;
    qorcore::classref::InterfaceRef<ITrackItem> GetTransitionAt(TickTime t) const override;
    TickTime GetEndTime() const override;
    // IComponentOwner: an audio track's fader ("AudioFader"); a video track has no components.
    qorcore::classref::InterfaceRef<IComponentChain> GetComponentChain() const override;
    // IAudioTrack, answered by audio tracks only.
    std::int32_t GetChannelType() const override { return mState.channelType; }
    qorcore::classref::InterfaceRef<IAudioMeter> GetAudioMeter() const override;
    // The fader's parameter object of an audio track (null for video).
    const ComponentParam* GetFaderParamObject() const;
    // IMarkerOwner: the track's own markers (sequence and beat markers), in sequence time.
    qorcore::classref::InterfaceRef<IMarkers> GetMarkers() const override;

    // Model side.
    const ClipIndex& Clips() const noexcept { return mClips; }
    const TransitionIndex& Transitions() const noexcept { return mTransitions; }
    const TrackState& GetState() const noexcept { return mState; }
    Markers& GetMarkersObject() const noexcept { return *mMarkers; }
    Sequence* GetSequenceObject() const noexcept { return mSequence; }
    // The clip that covers t, or null.
    ClipTrackItem* FindClipAt(TickTime t) const;
    // The clip that starts exactly at t, or null.
    ClipTrackItem* FindClipStartingAt(TickTime t) const;
    ClipTrackItem* FindClipEndingAt(TickTime t) const;

    // Whether [start, end) may hold a clip: 0 <= start < end and no clip other than ignore
    // overlaps it.
    bool CanPlaceClip(TickTime start, TickTime end, const ClipTrackItem* ignore = nullptr) const;
    bool CanPlaceTransition(const TransitionTiming& timing, const TransitionTrackItem* ignore = nullptr) const;

    void InsertClip(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip);
    void RemoveClip(ClipTrackItem& clip);
    void SetClipTimes(ClipTrackItem& clip, TickTime start, TickTime end);
    // SetClipTimes when the place is free (CanPlaceClip ignoring the clip); false and nothing
    // changed otherwise. A clip that stays between its neighbours costs no search.
    bool MoveClipIfFree(ClipTrackItem& clip, TickTime start, TickTime end);
    // A run of MoveClipIfFree on one track: a clip at or beside the place the last one went to
    // is found without a search, and the track's changed span is noted once for the run (when
    // its first clip moves, widened when the run ends), over every place its clips left or took.
    class MoveRun {
    public:
        // near: a place in the track's clips that an earlier run ended at, or kNoPlace.
        explicit MoveRun(Track& track, std::size_t near = kNoPlace) noexcept : mTrack(track), mNear(near) {}
        ~MoveRun();
        MoveRun(const MoveRun&) = delete;
        MoveRun& operator=(const MoveRun&) = delete;
        bool MoveIfFree(ClipTrackItem& clip, TickTime start, TickTime end);
        Track& GetTrack() const noexcept { return mTrack; }
        // Where the last clip moved went.
        std::size_t Near() const noexcept { return mNear; }

    private:
        Track& mTrack;
        std::size_t mNear;
        // The span of every place the run's clips left or took, and the part already noted.
        TickTime mFrom = qormediatypes::kTime_Max, mTo = qormediatypes::kTime_Zero;
        std::pair<TickTime, TickTime> mNoted{qormediatypes::kTime_Max, qormediatypes::kTime_Zero};
    };
    // RemoveClip for each of clips (all on this track), in that order, with the track's index
    // of clips updated once.
    void RemoveClips(const std::vector<ClipTrackItem*>& clips);
    // InsertClip for each of clips, in that order, with the index updated once.
    void InsertClips(const std::vector<qorcore::classref::InterfaceRef<ClipTrackItem>>& clips);
    void InsertTransition(const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition);
    void RemoveTransition(TransitionTrackItem& transition);
    void SetTransitionTiming(TransitionTrackItem& transition, const TransitionTiming& timing);
    void SetState(const TrackState& state);

    // Set by the sequence when it takes the track in, moves it or lets it go.
    void AttachToSequence(Sequence* sequence, std::int32_t index);

    // Notes TrackInfoChangedMessage for [start, end) and the sequence's change.
    void NoteItemsChanged(TickTime start, TickTime end);

private:
    Track(const MediaType& type, TrackRole role, const TrackState& state);
    void NoteStateMessages(bool lockChanged, bool muteChanged, bool otherChanged);
    // What taking a clip off the track notes, once its entry is gone.
    void NoteRemoved(ClipTrackItem& clip);

    MediaType mMediaType;
    TrackRole mRole;
    TrackState mState;
    Sequence* mSequence = nullptr;  // not owned
    std::int32_t mIndex = -1;
    ClipIndex mClips;
    TransitionIndex mTransitions;
    // The clips' starts and ends in time order, one flat array for span lookups: made on the
    // first lookup after a change, dropped by every change of mClips.
    mutable std::vector<std::pair<TickTime, TickTime>> mSpans;
    mutable bool mSpansMade = false;
    void ForgetSpans() noexcept;
    mutable qorcore::classref::InterfaceRef<ComponentChain> mChain;
    mutable qorcore::classref::InterfaceRef<ComponentParam> mFaderParam;
    mutable qorcore::classref::InterfaceRef<AudioMeter> mMeter;
    qorcore::classref::InterfaceRef<Markers> mMarkers;

protected:
    void* QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept override;
};

}  // namespace TK
