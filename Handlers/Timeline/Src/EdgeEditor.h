#pragma once
#include "Editor.h"

namespace Vantrel {

// The drag tool of one edge of a track item (trim, ripple, rolling, rate stretch, transition
// trim): finds the head or tail under the pointer, offers the hover cursor and status text, and
// starts a drag only on an edge. The edge found when the drag starts rules the whole drag.
//
// An edge's grab zone reaches 7 pixels into the item from its start (start included) and 7
// pixels back from its end (end excluded); an item too short for two zones and a pixel offers
// none. Over a gap the nearest clip edge within 7 pixels counts (the earlier clip's tail on a
// tie). When the selection holds several items on the track (or, without any, the clip's links
// on the track do), only the outer edges of the run are offered; Shift offers the inner ones.
class EdgeEditor : public Editor {
public:
    static constexpr std::int32_t kGrabWidth = 7;

    EdgeEditor(ZAF::Cursor::ID headCursor, ZAF::Cursor::ID tailCursor) noexcept
        : mHeadCursor(headCursor), mTailCursor(tailCursor) {}

    bool BeginEdit(TrackViewArea* area, const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                   SelectionRef selection) override;
    ZAF::Cursor::ID GetCursorAndStatus(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                                      SelectionRef selection) override;

    virtual bool IsEnabled() const noexcept { return mEnabled; }
    virtual void SetEnabled(bool enabled) noexcept { mEnabled = enabled; }
    // True when an edge lies under the point; the edge field then names it.
    virtual bool HitTestEdge(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                             SelectionRef selection);

    std::uint32_t GetEdge() const noexcept { return mEdge; }

protected:
    // The message payload's edge and the announcement of an edge tool (the record, then the edge).
    template <class Message>
    void BroadcastEdgeMessage(const EditOccurringInfo& info) const {
        BroadcastOnSequence(Message(info, mEdge));
    }

    std::uint32_t mEdge = 0;
    std::int32_t mGrabWidth = kGrabWidth;
    ZAF::Cursor::ID mIdleCursor = ZAF::Cursor::kInvalid;
    ZAF::Cursor::ID mHeadCursor;
    ZAF::Cursor::ID mTailCursor;
    bool mEnabled = true;
};

}  // namespace Vantrel
