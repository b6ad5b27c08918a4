#pragma once
#include "EdgeEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The rate-stretch tool: an edge drag changes a clip's length and its speed with it, keeping its media.
class RateEditor : public EdgeEditor, public ToolSingleton<RateEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<RateEditor>;
    RateEditor();
};

}  // namespace Vantrel
