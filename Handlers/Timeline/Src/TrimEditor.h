#pragma once
#include "EdgeEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The trim tool: an edge drag trims the selected clips and leaves a gap or fills one, up to the neighbour.
class TrimEditor : public EdgeEditor, public ToolSingleton<TrimEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<TrimEditor>;
    TrimEditor();
};

}  // namespace Vantrel
