#pragma once
#include "ZAF/WindowImpl.h"

namespace Vantrel {

class TimelineView;

// The panel window (the part the timeline view calls).
class TimelineHandler : public ZAF::WindowImpl {
public:
    TimelineHandler() = default;
    bool IsAudioMode() const { return mMode == 1; }
    void SetMode(int mode) { mMode = mode; }
    void ToggleSnapping() { mSnapping = !mSnapping; }
    bool GetSnappingState() const { return mSnapping; }
    void SetCommandTarget(TimelineView* view) { mCommandTarget = view; }
    TimelineView* GetCommandTarget() const { return mCommandTarget; }

private:
    int mMode = 0;
    bool mSnapping = false;
    TimelineView* mCommandTarget = nullptr;
};

}  // namespace Vantrel
