#pragma once
#include <memory>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "ZAF/ZoomLimiter.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// The zoom limiter of a sequence's timeline: scrolling reaches the sequence's padded end
// (its end plus the end padding), read from the sequence each time it is asked.
class HOST_API SequenceZoomLimiter : public ZAF::ZoomLimiter {
public:
    SequenceZoomLimiter() = default;
    ~SequenceZoomLimiter() override;

    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) { mSequence = sequence; }
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }
    qormediatypes::TickTime GetTimeMax() const override;

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

// The application-wide holder of the one sequence zoom limiter that all timelines share.
class HOST_API CommonZoomLimiter {
public:
    // The instance; empty after SetInstance with an empty pointer (tests of the missing case).
    static std::shared_ptr<CommonZoomLimiter> Instance();
    static void SetInstance(std::shared_ptr<CommonZoomLimiter> instance);
    // Puts a fresh instance back.
    static void ResetInstance();

    SequenceZoomLimiter* GetCommonZoomLimiter() { return &mLimiter; }

private:
    SequenceZoomLimiter mLimiter;
};

}  // namespace RUV
