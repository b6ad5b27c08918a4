/*
 * Watches a sequence for music clips that are new on a background audio track and broadcasts a
 * request for the remix tip. The constructor fills mSeen before it starts listening, so clips
 * already present do not ask. Each later sequence change scans again, and just a clip not yet in
 * mSeen can lead to a request.
 */
#include "RUV/RemixTipNotifier.h"
#include <algorithm>
#include "JIV/Remix.h"
#include "QV/ClipKinds.h"
#include "QV/SequenceTrackActions.h"
#include "RUV/TimelineMessages.h"
#include "TK/Backend.h"
#include "TK/IClipTrack.h"
#include "TK/INotification.h"
#include "TK/IProperties.h"
#include "TK/ITrackGroup.h"
#include "TK/ModelMessages.h"
#include "TK/SetPropertyValue.h"

namespace RUV {

using qorcore::classref::InterfaceRef;

namespace {

// An empty name means there is no station, and both callers then neither listen nor broadcast.
qorcore::utility::ImmutableString StationOf(const InterfaceRef<qorcore::classref::Unknown>& owner) {
    const InterfaceRef<TK::INotification> notification(owner);
    return notification ? notification->GetStationName() : qorcore::utility::ImmutableString();
}

bool RemixingOn() {
    const InterfaceRef<TK::IProperties> properties(TK::GetBackend());
    // Without properties to ask, remixing counts as on.
    return !properties ||
           TK::GetPropertyValue<bool>(properties, qorcore::utility::ImmutableString(JIV::Remix::kRemixMusicClipsOnTrim), true);
}

bool IsMusic(const InterfaceRef<TK::ITrackItem>& item) {
    if (!item || item->GetType() != TK::kTrackItemType_Clip || item->GetMediaType() != TK::kMediaType_Audio) return false;
    const QV::ClipContentType kind = QV::GetClipContentType(item);
    return kind == QV::ClipContentType::kMedia || kind == QV::ClipContentType::kRemix;
}

}  // namespace

RemixTipNotifier::RemixTipNotifier(const InterfaceRef<TK::ISequence>& sequence) : mSequence(sequence) {
    NoteMusicClips();
    const auto station = StationOf(InterfaceRef<qorcore::classref::Unknown>(mSequence));
    if (!station.empty()) qorcore::messaging::AddListener(station, this);
}

// Without this the messaging system would keep a pointer to a destroyed listener.
RemixTipNotifier::~RemixTipNotifier() { qorcore::messaging::RemoveListenerFromAllStations(this); }

bool RemixTipNotifier::NoteMusicClips() {
    bool landed = false;
    const auto group = mSequence ? mSequence->GetAudioTrackGroup() : InterfaceRef<TK::ITrackGroup>();
    // Testing the group in the loop condition makes a missing sequence or group simply yield no
    // tracks.
    for (std::int32_t i = 0; group && i < group->GetTrackCount(); ++i) {
        const InterfaceRef<TK::ITrack> track = group->GetTrack(i);
        const InterfaceRef<TK::IClipTrack> clips(track);
        if (!clips || !QV::SequenceActions::IsBackgroundTrack(track)) continue;
        for (const auto& item : clips->GetItems(qormediatypes::kTime_Zero, qormediatypes::kTime_Max, false, false)) {
            if (!IsMusic(item)) continue;
            // Clips are compared by object identity. Entries are not removed from mSeen when a
            // clip leaves the track, so one that returns as the same object is recognised.
            const bool seen = std::any_of(mSeen.begin(), mSeen.end(), [&](const auto& s) { return qorcore::classref::IsSameObject(s, item); });
            if (seen) continue;
            mSeen.push_back(item);
            // The scan goes on after a find so that all new clips are noted now. Two clips landing
            // in one change give one request, and the second does not ask again at the next
            // change.
            landed = true;
        }
    }
    return landed;
}

void RemixTipNotifier::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (!qorcore::messaging::MessageCast<TK::SequenceChangedMessage>(message)) return;
    // Noting comes before the setting is tested, so clips that land while remixing is off are
    // still remembered and do not ask once it is switched on. A null sequence yields no new clip
    // and returns here, before mSequence is used below.
    if (!NoteMusicClips() || !RemixingOn()) return;
    const auto project = StationOf(InterfaceRef<qorcore::classref::Unknown>(mSequence->GetProject()));
    if (project.empty()) return;
    // Counted after the station test, so a change without a project station is not a request.
    ++mRequests;
    qorcore::messaging::BroadcastMessage(project, ShowRemixToolTipMessage());
}

}  // namespace RUV
