#pragma once
#include "ItemEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The slide tool: a drag moves the selected clips in time, trimming the neighbours on both sides.
class SlideEditor : public ItemEditor, public ToolSingleton<SlideEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<SlideEditor>;
    SlideEditor();
};

}  // namespace Vantrel
