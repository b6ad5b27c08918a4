#pragma once
#include "EdgeEditor.h"
#include "ToolSingleton.h"

namespace Vantrel {

// The transition trim tool: an edge drag lengthens or shortens the transition set with SetEditItem.
class TrimTransitionEditor : public EdgeEditor, public ToolSingleton<TrimTransitionEditor> {
public:
    bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                   std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) override;
    bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) override;
    void BroadcastEditOccurring(const EditOccurringInfo& info) override;
    bool HitTestEdge(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                     SelectionRef selection) override;

private:
    friend class ToolSingleton<TrimTransitionEditor>;
    TrimTransitionEditor();
};

}  // namespace Vantrel
