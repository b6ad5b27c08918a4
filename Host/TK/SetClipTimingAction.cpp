/*
 * Checks a clip's new timing against its track, then swaps old and new timing through one shared
 * setter.
 */
#include "TK/SetClipTimingAction.h"
#include <cmath>

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetClipTimingAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                                     const ClipTiming& timing) {
    return qorcore::classref::InterfaceRef<IAction>(new SetClipTimingAction(clip, timing));
}

bool SetClipTimingAction::Prepare() {
    // The negated comparison refuses NaN as well as zero and negative speeds; infinity needs the
    // second test.
    if (!mClip || !mClip->GetTrackObject() || !(mNew.speed > 0.0) || !std::isfinite(mNew.speed)) return false;
    if (!mClip->GetTrackObject()->CanPlaceClip(mNew.start, mNew.end, mClip.Get())) return false;
    mOld = mClip->GetTiming();
    return true;
}

// The track sets start and end, the clip its media side. The clip must be on a track at each call.
void SetClipTimingAction::Set(const ClipTiming& timing) {
    mClip->GetTrackObject()->SetClipTimes(*mClip, timing.start, timing.end);
    mClip->SetMediaTiming(timing);
}

void SetClipTimingAction::Apply() { Set(mNew); }
void SetClipTimingAction::Revert() { Set(mOld); }

}  // namespace TK
