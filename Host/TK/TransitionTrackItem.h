/*
 * Declares a transition item and the timing that places it. The item holds its timing by value and
 * a plain pointer to its track, and reports both through the track item interfaces.
 */
#pragma once
#include "HostExport.h"
#include "TK/ITransitionTrackItem.h"
#include "TK/PropertiesOwner.h"

namespace TK {

// Only declared, because Track.h includes this header.
class Track;

// Where a transition lies: [start, end) with the cut inside (start <= cut <= end).
struct TransitionTiming {
    TickTime start;
    TickTime end;
    // May equal start or end, which puts the whole transition on one side of the cut.
    TickTime cut;
    bool operator==(const TransitionTiming&) const = default;
};

class HOST_API TransitionTrackItem : public PropertiesOwner<ITrackItem, ITransitionTrackItem> {
public:
    static qorcore::classref::InterfaceRef<TransitionTrackItem> Create(const MediaType& type, const Utf16String& name,
                                                                       const TransitionTiming& timing);

    // ITrackItem
    TrackItemType GetType() const override { return kTrackItemType_Transition; }
    MediaType GetMediaType() const override { return mMediaType; }
    std::int32_t GetTrackIndex() const override;
    TickTime GetStart() const override { return mTiming.start; }
    TickTime GetEnd() const override { return mTiming.end; }
    qorcore::classref::InterfaceRef<ITrack> GetTrack() const override;
    // ITransitionTrackItem
    Utf16String GetTransitionName() const override { return mName; }
    TickTime GetCutPoint() const override { return mTiming.cut; }
    // From 0 (cut at the start) to 1 (cut at the end).
    double GetAlignment() const override;
    // The clip that ends exactly at the cut, or an empty reference; the trailing clip is the one
    // that starts there.
    qorcore::classref::InterfaceRef<ITrackItem> GetLeadingClip() const override;
    qorcore::classref::InterfaceRef<ITrackItem> GetTrailingClip() const override;

    // Refers to the live timing, so copy it to keep the old values across a change.
    const TransitionTiming& GetTiming() const noexcept { return mTiming; }
    Track* GetTrackObject() const noexcept { return mTrack; }
    void SetTransitionName(const Utf16String& name);
    // Gives a transition that is on no track its timing, the place it takes when inserted.
    void SetDetachedTiming(const TransitionTiming& timing);

private:
    // No public member sets mTrack, so Track needs this access to tie the item to itself.
    friend class Track;
    TransitionTrackItem(const MediaType& type, const Utf16String& name, const TransitionTiming& timing);
    MediaType mMediaType;
    Utf16String mName;
    TransitionTiming mTiming;
    Track* mTrack = nullptr;  // not owned
};

}  // namespace TK
