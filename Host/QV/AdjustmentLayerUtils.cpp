/*
 * Keeps one process-wide table from a sequence to its designated layer, and works out the span
 * such a layer should cover. The setter fills the table, the getter reads it, and Reset empties it
 * along with the count. The span comes from walking the tracks and does not use the table. No lock
 * guards the shared state, so callers keep to one thread.
 */
#include "QV/AdjustmentLayerUtils.h"
#include <algorithm>
#include <map>
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"

namespace QV::AdjustmentLayerUtils {

namespace {
struct State {
    // Keyed by the sequence's bare address, which does not keep the sequence alive.
    std::map<const void*, qorcore::classref::InterfaceRef<TK::ITrackItem>> layers;
    std::size_t fits = 0;
};
State& S() {
    static State state;
    return state;
}
const void* Key(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    return sequence ? static_cast<const void*>(sequence.Get()) : nullptr;
}
}  // namespace

qorcore::classref::InterfaceRef<TK::ITrackItem> GetGlobalAdjustmentLayer(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    // An empty sequence has the null key, which the setter does not store, so the lookup misses.
    const auto it = S().layers.find(Key(sequence));
    return it == S().layers.end() ? qorcore::classref::InterfaceRef<TK::ITrackItem>{} : it->second;
}

void SetGlobalAdjustmentLayer(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                              const qorcore::classref::InterfaceRef<TK::ITrackItem>& layer) {
    if (!sequence) return;
    if (layer) S().layers[Key(sequence)] = layer;
    else S().layers.erase(Key(sequence));
}

// The times passed in are only widened: with start 50 and end 60, a clip from 70 to 90 gives 50 to
// 90. For the clips' own span, seed start late and end early.
void GetSequenceStartEnd(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime& start,
                         qormediatypes::TickTime& end, const qorcore::classref::InterfaceRef<TK::ITrackItem>& layer) {
    if (!sequence) return;
    for (const TK::MediaType* type : {&TK::kMediaType_Video, &TK::kMediaType_Audio}) {
        const auto group = sequence->GetTrackGroup(*type);
        if (!group) continue;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            const qorcore::classref::InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
            if (!track) continue;
            for (const auto& item : track->GetItems(qormediatypes::kTime_Zero, qormediatypes::kTime_Max, false, false)) {
                if (item->GetType() != TK::kTrackItemType_Clip || qorcore::classref::IsSameObject(item, layer)) continue;
                start = std::min(start, item->GetStart());
                end = std::max(end, item->GetEnd());
            }
        }
    }
}

void AutoFitAdjustmentLayer(const qorcore::classref::InterfaceRef<TK::ISequence>&, const qorcore::classref::InterfaceRef<TK::ITrackItem>&) {
    ++S().fits;
}

std::size_t AutoFitCount() { return S().fits; }

void Reset() { S() = State{}; }

}  // namespace QV::AdjustmentLayerUtils
