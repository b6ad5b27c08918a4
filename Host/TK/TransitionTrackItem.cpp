/*
 * Implements a transition that finds its neighbouring clips through the track it lies on. The
 * clips are not stored: each request searches the track for a clip that meets the cut point, so
 * the answer follows later edits. While mTrack is null, the track index is -1 and the clip lookups
 * come back empty.
 */
#include "TK/TransitionTrackItem.h"
#include "TK/ModelMessages.h"
#include "TK/Track.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<TransitionTrackItem> TransitionTrackItem::Create(const MediaType& type, const Utf16String& name,
                                                              const TransitionTiming& timing) {
    QOR_CONTRACT(type == kMediaType_Video || type == kMediaType_Audio);
    // The length must be above zero, but the cut may lie on either edge.
    QOR_CONTRACT(timing.start < timing.end && timing.start <= timing.cut && timing.cut <= timing.end);
    return InterfaceRef<TransitionTrackItem>(new TransitionTrackItem(type, name, timing));
}

TransitionTrackItem::TransitionTrackItem(const MediaType& type, const Utf16String& name, const TransitionTiming& timing)
    : PropertiesOwner("tk.transition"), mMediaType(type), mName(name), mTiming(timing) {}

std::int32_t TransitionTrackItem::GetTrackIndex() const { return mTrack ? mTrack->GetIndex() : -1; }

InterfaceRef<ITrack> TransitionTrackItem::GetTrack() const { return InterfaceRef<ITrack>(static_cast<ITrack*>(mTrack)); }

double TransitionTrackItem::GetAlignment() const {
    const TickTime d = mTiming.end - mTiming.start;
    if (d <= qormediatypes::kTime_Zero) return 0.0;
    // The share of the transition that lies before the cut: 100-200 with the cut at 125 gives
    // 0.25. A cut at the start gives 0 and one at the end gives 1.
    return static_cast<double>((mTiming.cut - mTiming.start).GetTicks()) / static_cast<double>(d.GetTicks());
}

InterfaceRef<ITrackItem> TransitionTrackItem::GetLeadingClip() const {
    if (!mTrack) return {};
    ClipTrackItem* c = mTrack->FindClipEndingAt(mTiming.cut);
    return InterfaceRef<ITrackItem>(static_cast<ITrackItem*>(c));
}

InterfaceRef<ITrackItem> TransitionTrackItem::GetTrailingClip() const {
    if (!mTrack) return {};
    ClipTrackItem* c = mTrack->FindClipStartingAt(mTiming.cut);
    return InterfaceRef<ITrackItem>(static_cast<ITrackItem*>(c));
}

void TransitionTrackItem::SetTransitionName(const Utf16String& name) {
    if (name == mName) return;
    mName = name;
    // The item's own message is noted only once it has a station; the track is told of the change
    // either way.
    if (HasStation()) {
        auto msg = std::make_unique<TrackItemChangedMessage>();
        auto* self = static_cast<ITrackItem*>(this);
        msg->item = InterfaceRef<ITrackItem>(self);
        ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
    }
    if (mTrack) mTrack->NoteItemsChanged(mTiming.start, mTiming.end);
}

}  // namespace TK
