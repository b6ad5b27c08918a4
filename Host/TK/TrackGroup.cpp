/*
 * Keeps the ordered tracks of one media type and works out which stretches of them need rendering.
 * InsertTrack and RemoveTrack both end in Renumber, so that a track's own index matches its place
 * in mTracks. Render status is worked out on demand: GetPreviewInfo lays the tracks' transitions
 * against mRendered, the sorted, separate stretches that SetRendered maintains. SetRendered then
 * goes on to NotePreviewStatusChanged, which hands the ChangeNotifier a message with the status of
 * the whole group.
 */
#include "TK/TrackGroup.h"
#include <algorithm>
#include "TK/ChangeNotifier.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<TrackGroup> TrackGroup::Create(const MediaType& type) { return InterfaceRef<TrackGroup>(new TrackGroup(type)); }

TrackGroup::~TrackGroup() {
    if (!mStation.empty()) qorcore::messaging::DisposeStation(mStation);
}

void* TrackGroup::QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept {
    if (iid == IVideoTrackGroup::kIID && mMediaType == kMediaType_Video) return static_cast<IVideoTrackGroup*>(this);
    return nullptr;
}

qorcore::utility::ImmutableString TrackGroup::GetStationName() const {
    // Registered on the first request and kept; the destructor disposes of it only if that
    // happened.
    if (mStation.empty()) mStation = qorcore::messaging::RegisterUniqueStation("tk.trackgroup");
    return mStation;
}

void TrackGroup::GetPreviewInfo(TickTime start, TickTime end, WrappedPreviewInfoVector& out) const {
    // The stretches under transitions, joined where they touch.
    std::vector<TimeRange> needs;
    for (const auto& track : mTracks)
        for (const auto& [at, transition] : track->Transitions()) needs.push_back(TimeRange{transition->GetStart(), transition->GetEnd()});
    // With the stretches sorted by start, one pass can join them, as only the last joined one can
    // still touch the next. Transitions at 0-10 and 5-20 on two tracks become 0-20.
    std::sort(needs.begin(), needs.end(), [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
    std::vector<TimeRange> joined;
    for (const auto& r : needs) {
        if (!joined.empty() && r.start <= joined.back().end) joined.back().end = std::max(joined.back().end, r.end);
        else joined.push_back(r);
    }
    // Each split where a rendered stretch begins or ends.
    for (const auto& r : joined) {
        std::vector<TickTime> cuts{r.start, r.end};
        for (const auto& done : mRendered) {
            // Only edges strictly inside the stretch cut it: for 100-200 with 150-300 rendered,
            // the cuts are 100, 150 and 200, giving 100-150 unrendered and 150-200 rendered.
            if (done.start > r.start && done.start < r.end) cuts.push_back(done.start);
            if (done.end > r.start && done.end < r.end) cuts.push_back(done.end);
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const TimeRange piece{cuts[i], cuts[i + 1]};
            // Pieces that meet [start, end) go out whole, not trimmed to it.
            if (piece.end <= start || piece.start >= end || piece.start == piece.end) continue;
            const bool rendered = std::any_of(mRendered.begin(), mRendered.end(),
                                              [&](const TimeRange& d) { return d.start <= piece.start && piece.end <= d.end; });
            // The status is the same for both kinds of piece; the last field tells them apart, 1
            // for rendered.
            out.push_back(PreviewInfo{piece.start, piece.end, kPreviewStatus_NeedsRender, static_cast<std::uint16_t>(rendered ? 1 : 0)});
        }
    }
}

void TrackGroup::SetRendered(TickTime start, TickTime end, bool rendered) {
    if (!(start < end)) return;
    std::vector<TimeRange> kept;
    for (const auto& r : mRendered) {
        if (r.end <= start || r.start >= end) {
            kept.push_back(r);
            continue;
        }
        // What sticks out on either side survives: taking 40-60 out of 0-100 leaves 0-40 and
        // 60-100.
        if (r.start < start) kept.push_back(TimeRange{r.start, start});
        if (r.end > end) kept.push_back(TimeRange{end, r.end});
    }
    if (rendered) kept.push_back(TimeRange{start, end});
    std::sort(kept.begin(), kept.end(), [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
    mRendered.clear();
    for (const auto& r : kept) {
        // Touching stretches are joined too, so marking 40-60 again gives back a single 0-100.
        if (!mRendered.empty() && r.start <= mRendered.back().end) mRendered.back().end = std::max(mRendered.back().end, r.end);
        else mRendered.push_back(r);
    }
    NotePreviewStatusChanged();
}

void TrackGroup::NotePreviewStatusChanged() {
    if (mMediaType != kMediaType_Video) return;
    auto msg = std::make_unique<PreviewStatusChangedMessage>();
    auto* self = static_cast<ITrackGroup*>(this);
    msg->object = InterfaceRef<qorcore::classref::Unknown>(static_cast<qorcore::classref::Unknown*>(self));
    msg->info = std::make_shared<WrappedPreviewInfoVector>();
    GetPreviewInfo(-qormediatypes::kTime_Max, qormediatypes::kTime_Max, *msg->info);
    msg->start = -qormediatypes::kTime_Max;
    msg->end = qormediatypes::kTime_Max;
    ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
}

InterfaceRef<ITrack> TrackGroup::GetTrack(std::int32_t index) const {
    return InterfaceRef<ITrack>(static_cast<ITrack*>(GetTrackObject(index)));
}

Track* TrackGroup::GetTrackObject(std::int32_t index) const {
    if (index < 0 || index >= GetTrackCount()) return nullptr;
    return mTracks[static_cast<std::size_t>(index)].Get();
}

void TrackGroup::InsertTrack(std::int32_t index, const InterfaceRef<Track>& track, Sequence* sequence) {
    QOR_CONTRACT(track && track->GetMediaType() == mMediaType);
    QOR_CONTRACT(index >= 0 && index <= GetTrackCount());
    mTracks.insert(mTracks.begin() + index, track);
    Renumber(sequence);
}

InterfaceRef<Track> TrackGroup::RemoveTrack(std::int32_t index) {
    QOR_CONTRACT(index >= 0 && index < GetTrackCount());
    // This reference keeps the track alive once the vector has dropped its own.
    InterfaceRef<Track> track = mTracks[static_cast<std::size_t>(index)];
    // Read before the track is detached, since Renumber needs it for the tracks that remain.
    Sequence* sequence = track->GetSequenceObject();
    mTracks.erase(mTracks.begin() + index);
    track->AttachToSequence(nullptr, -1);
    Renumber(sequence);
    return track;
}

void TrackGroup::DetachAll() {
    // The tracks stay in mTracks; only their tie to the sequence and their index are reset.
    for (auto& t : mTracks) t->AttachToSequence(nullptr, -1);
}

void TrackGroup::Renumber(Sequence* sequence) {
    for (std::size_t i = 0; i < mTracks.size(); ++i) mTracks[i]->AttachToSequence(sequence, static_cast<std::int32_t>(i));
}

}  // namespace TK
