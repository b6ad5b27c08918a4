#pragma once
#include "EdgeEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The rolling tool: an edge drag moves the cut between a clip and its neighbour, trimming both.
class RollingEditor : public EdgeEditor, public ToolSingleton<RollingEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<RollingEditor>;
    RollingEditor();
};

}  // namespace Vantrel
