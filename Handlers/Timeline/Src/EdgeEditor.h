#pragma once
#include "Editor.h"

namespace Vantrel {

// A tool that edits an edge of the selected clips or of a transition; it can be switched off as
// a whole (the track area does so while object tracking is on).
class EdgeEditor : public Editor {
public:
    void SetEdgeEditingEnabled(bool enabled) noexcept { mEdgeEditingEnabled = enabled; }
    bool IsEdgeEditingEnabled() const noexcept { return mEdgeEditingEnabled; }

private:
    bool mEdgeEditingEnabled = true;
};

}  // namespace Vantrel
