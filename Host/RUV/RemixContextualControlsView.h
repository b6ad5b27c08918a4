#pragma once
#include "HostExport.h"
#include "RUV/ContextualControlsView.h"

namespace RUV {

// The remix panel: a remixed music clip's length, remixed anew from the same music (its
// parameters kept) and put in the clip's place.
class HOST_API RemixContextualControlsView : public ContextualControlsView {
protected:
    bool CanEdit(const ItemRef& item) const override;
    Utf16String Heading() const override;
    Utf16String ItemName() const override;
    TickTime Shortest() const override;
    TickTime Longest() const override;
    bool Save(TickTime duration) override;
};

}  // namespace RUV
