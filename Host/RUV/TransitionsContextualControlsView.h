#pragma once
#include "HostExport.h"
#include "RUV/ContextualControlsView.h"

namespace RUV {

// The transitions panel: a transition's duration over its cut (its alignment stays).
class HOST_API TransitionsContextualControlsView : public ContextualControlsView {
protected:
    bool CanEdit(const ItemRef& item) const override;
    Utf16String Heading() const override;
    Utf16String ItemName() const override;
    TickTime Shortest() const override;
    TickTime Longest() const override;
    bool Save(TickTime duration) override;
};

}  // namespace RUV
