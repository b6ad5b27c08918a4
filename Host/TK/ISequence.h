#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TKTypes.h"
#include "qormediatypes/FrameRate.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

class IProject;

// A sequence: a video and an audio track group (the narration and soundtrack tracks are the
// last tracks of the audio group), a submix and a master track, in and out points, a work
// area, a zero point and its own clip selection. It also answers INotification, IProperties,
// IExecutor, IMarkerOwner and IDVDMarkerOwner.
class HOST_API ISequence : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0019, 0x0001, 0x0000, 0x53455155454E4345ull);
    virtual Utf16String GetName() const = 0;
    virtual qormediatypes::FrameRate GetVideoFrameRate() const = 0;
    virtual qormediatypes::FrameRate GetAudioFrameRate() const = 0;
    // The track group of a media type (video or audio); empty for any other.
    virtual qorcore::classref::InterfaceRef<ITrackGroup> GetTrackGroup(const MediaType& type) const = 0;
    virtual qorcore::classref::InterfaceRef<ITrackGroup> GetVideoTrackGroup() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrackGroup> GetAudioTrackGroup() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrack> GetTrack(const MediaType& type, std::int32_t index) const = 0;
    virtual qorcore::classref::InterfaceRef<ITrack> GetNarrationTrack() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrack> GetSoundtrackTrack() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrack> GetSubmixTrack() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrack> GetMasterTrack() const = 0;

    // kTime_Invalid when not set.
    virtual TickTime GetInPoint() const = 0;
    virtual TickTime GetOutPoint() const = 0;
    virtual TickTime GetWorkAreaStart() const = 0;
    virtual TickTime GetWorkAreaEnd() const = 0;
    // The time shown as zero on the ruler.
    virtual TickTime GetZeroPoint() const = 0;
    // The end of the last clip on any track.
    virtual TickTime GetEndTime() const = 0;

    // The sequence's own clip selection (always the same object).
    virtual qorcore::classref::InterfaceRef<ITrackItemSelection> GetSelection() const = 0;
    // The items linked with item (item included) when it has links; with includeSelf false
    // the item itself is left out. Empty selection when there are none.
    virtual qorcore::classref::InterfaceRef<ITrackItemSelection> GetLinkedItems(
        const qorcore::classref::InterfaceRef<ITrackItem>& item, bool includeSelf) const = 0;
    // The items of item's group (item included); empty selection when it is in none.
    virtual qorcore::classref::InterfaceRef<ITrackItemSelection> GetGroupItems(
        const qorcore::classref::InterfaceRef<ITrackItem>& item) const = 0;

    virtual qorcore::classref::InterfaceRef<IProject> GetProject() const = 0;
};

}  // namespace TK
