/*
 * Lists a sequence's snap points inside a closed time window, for a search to call through the
 * function that Source returns. Clip edges and markers are walked from near the window's start to
 * its end; the single points, such as the edit line, are tested one by one. The excluded kinds are
 * taken off the mask first, so they stay out of every later step.
 */
#include "QV/SnapTargets.h"
#include "QV/SnapKind.h"
#include "TK/Markers.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

SnapTargets::SnapTargets(const TK::Sequence& sequence, std::unordered_set<const void*> excludedItems, std::uint32_t excludedKinds)
    : mSequence(sequence), mExcluded(std::move(excludedItems)), mExcludedKinds(excludedKinds) {}

SnapSearch::TargetSource SnapTargets::Source() const {
    // The function keeps a pointer to this object, which in turn refers to the sequence, so both
    // must outlive it.
    return [this](TickTime lo, TickTime hi, std::uint32_t mask, std::vector<EdgeSnapInfo>& out) { List(lo, hi, mask, out); };
}

void SnapTargets::List(TickTime lo, TickTime hi, std::uint32_t mask, std::vector<EdgeSnapInfo>& out) const {
    mask &= ~mExcludedKinds;
    const qormediatypes::FrameRate video = mSequence.GetVideoFrameRate();
    auto point = [&](std::uint32_t kind, TickTime t) {
        if ((mask & kind) != 0 && t != qormediatypes::kTime_Invalid && lo <= t && t <= hi)
            out.emplace_back(kind, t, TK::kMediaType_Video, 0, video.IsAligned(t));
    };
    if (mask & kSnapKind_ItemEdge) {
        for (const TK::Track* track : mSequence.AllTracks()) {
            if (track->GetIndex() < 0) continue;
            const auto& clips = track->Clips();
            auto it = clips.lower_bound(lo);
            // The clip that starts before the window may still end inside it. One step back is
            // enough while clips on a track do not overlap.
            if (it != clips.begin()) --it;
            const auto type = track->GetMediaType();
            const auto index = static_cast<std::uint64_t>(track->GetIndex());
            for (; it != clips.end() && it->first <= hi; ++it) {
                if (mExcluded.count(it->second.Get())) continue;
                for (TickTime t : {it->first, it->second->GetEnd()})
                    if (lo <= t && t <= hi) out.emplace_back(kSnapKind_ItemEdge, t, type, index, video.IsAligned(t));
            }
        }
    }
    if (mask & (kSnapKind_Marker | kSnapKind_BeatMarker)) {
        for (const TK::Markers* list : {&mSequence.GetMarkersObject(), &mSequence.GetDVDMarkersObject()}) {
            // Starting one tick before lo lets a marker exactly at lo take part.
            for (auto m = list->GetNextMarker(lo - TickTime(1)); m && m->GetTime() <= hi; m = list->GetNextMarker(m->GetTime()))
                point(m->GetKind() == TK::MarkerKind::kBeat ? kSnapKind_BeatMarker : kSnapKind_Marker, m->GetTime());
        }
    }
    point(kSnapKind_EditLine, mSequence.GetEditLine());
    point(kSnapKind_Zero, TickTime(0));
    point(kSnapKind_InOut, mSequence.GetInPoint());
    point(kSnapKind_InOut, mSequence.GetOutPoint());
    point(kSnapKind_WorkArea, mSequence.GetWorkAreaStart());
    point(kSnapKind_WorkArea, mSequence.GetWorkAreaEnd());
}

}  // namespace QV
