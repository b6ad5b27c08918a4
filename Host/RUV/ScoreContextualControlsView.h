#pragma once
#include "HostExport.h"
#include "RUV/ContextualControlsView.h"

namespace RUV {

// The score panel: a score's length, composed anew from its media (RUV::TrimScore).
class HOST_API ScoreContextualControlsView : public ContextualControlsView {
protected:
    bool CanEdit(const ItemRef& item) const override;
    Utf16String Heading() const override;
    Utf16String ItemName() const override;
    TickTime Shortest() const override;
    TickTime Longest() const override;
    bool Save(TickTime duration) override;
};

}  // namespace RUV
