#pragma once
#include "ItemEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The slip tool: a drag moves the selected clips' media under them; their places stay. Shows no snap marks.
class SlipEditor : public ItemEditor, public ToolSingleton<SlipEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<SlipEditor>;
    SlipEditor();
};

}  // namespace Vantrel
