#pragma once
#include "ItemEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The transition slide tool: a drag moves the transition set with SetEditItem along its cut.
class SlideTransitionEditor : public ItemEditor, public ToolSingleton<SlideTransitionEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;

private:
    friend class ToolSingleton<SlideTransitionEditor>;
    SlideTransitionEditor();
};

}  // namespace Vantrel
