/*
 * Sets how far a sequence's timeline scrolls and holds the shared limiter. The static methods of
 * CommonZoomLimiter work on the one pointer in Slot, so a replacement is seen by the next Instance
 * call.
 */
#include "RUV/SequenceZoomLimiter.h"
#include "RUV/SequenceTimeLimits.h"

namespace RUV {
namespace {
std::shared_ptr<CommonZoomLimiter>& Slot() {
    static std::shared_ptr<CommonZoomLimiter> instance = std::make_shared<CommonZoomLimiter>();
    return instance;
}
}  // namespace

SequenceZoomLimiter::~SequenceZoomLimiter() = default;

qormediatypes::TickTime SequenceZoomLimiter::GetTimeMax() const {
    // Without a sequence the base class's limit applies.
    if (!mSequence) return ZAF::ZoomLimiter::GetTimeMax();
    return PaddedEndTime(mSequence->GetEndTime());
}

std::shared_ptr<CommonZoomLimiter> CommonZoomLimiter::Instance() { return Slot(); }
void CommonZoomLimiter::SetInstance(std::shared_ptr<CommonZoomLimiter> instance) { Slot() = std::move(instance); }
// The fresh limiter has no sequence until one is set on it again.
void CommonZoomLimiter::ResetInstance() { Slot() = std::make_shared<CommonZoomLimiter>(); }

}  // namespace RUV
