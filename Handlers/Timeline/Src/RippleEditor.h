#pragma once
#include "EdgeEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The ripple tool: an edge drag trims the selected clips and shifts the clips after the edge by the change.
class RippleEditor : public EdgeEditor, public ToolSingleton<RippleEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<RippleEditor>;
    RippleEditor();
};

}  // namespace Vantrel
