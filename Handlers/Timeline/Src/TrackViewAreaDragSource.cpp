// The track area as a drag source: its selected clips are dragged out (to another time or track
// of this timeline, or to other views) as a drag group that every track area hears of.
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "NotifyDragGroupMessages.h"
#include "TimelineHandler.h"
#include "TimelineView.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/Commander.h"
#include "ZAF/DataSource.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

void TrackViewArea::StartDragOut(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& selection,
                                 DragDataSource* /*source*/) {
    if (const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
        workflow && workflow->IsActive() && workflow->GetWorkflowStepID() == 1504) {
        SetPaintHighlight(false);
        if (TrackView* row = mVideoStack.FindTrackView(TrackTypeViewArea::kKindVideo, 0))
            if (row->GetContentView()) row->GetContentView()->SetPaintHighlight(false);
    }
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    TickTime time(0);
    std::int32_t trackIndex = -1;
    TK::MediaType mediaType;
    TrackContentView* view = nullptr;
    bool upper = true;
    if (!dnd.HitTestTrackAreas(p, time, trackIndex, mediaType, view, upper)) return;
    dnd.BeginDragGroup(p, mods, view, mSequence, selection);
    if (!selection) return;
    SequenceRef group;
    bool notInsert = false, extract = false;
    dnd.GetDragGroup(group, notInsert, extract);
    // The selection that travels with the drag: the dragged clips as they are now.
    const SelectionRef travelling = selection->Clone();
    BroadcastDragGroupInfo(group, time, static_cast<std::uint32_t>(trackIndex), mediaType, notInsert, extract);
    ZAF::TrackItemDragRecord record;
    record.group = InterfaceRef<qorcore::classref::Unknown>(group);
    record.selection = InterfaceRef<qorcore::classref::Unknown>(travelling);
    auto source = std::make_shared<ZAF::DataSource>();
    source->Add(ZAF::kDataTypeName_TrackItemSelection, std::move(record));
    // The drag goes on with the pointer; when it ends, every area hears that the group stopped
    // (unless this area has gone meanwhile).
    const std::weak_ptr<TrackViewArea*> alive = mAliveToken;
    mDragOutRunning = true;
    source->DoDragAndDrop(5, [alive, source](bool) {
        const auto area = alive.lock();
        if (!area) return;
        TrackViewArea& self = **area;
        self.mDragOutRunning = false;
        self.BroadcastStopDragGroup();
        if (self.mCTIRepaintPending) {
            self.InvalidateCTI();
            self.mCTIRepaintPending = false;
        }
    });
}

void TrackViewArea::BroadcastDragGroupInfo(SequenceRef group, TickTime time, std::uint32_t trackIndex,
                                           const TK::MediaType& mediaType, bool notInsert, bool extract) {
    const std::uint32_t flags = (notInsert ? 1u : 0u) | (extract ? 2u : 0u);
    if (!mPanelStation.empty())
        qorcore::messaging::BroadcastMessage(mPanelStation,
                                             NotifyDragGroupInfoMessage(std::move(group), time, trackIndex, mediaType, flags));
    if (mTimelineView)
        if (ZAF::Commander* super = mTimelineView->GetSuperCommander()) ZAF::Commander::SetTarget(super);
}

void TrackViewArea::BroadcastStopDragGroup() {
    if (!mPanelStation.empty()) qorcore::messaging::BroadcastMessage(mPanelStation, NotifyStopDragGroupMessage());
}

void TrackViewArea::OnDragGroupInfo(const SequenceRef& group, TickTime time, std::uint32_t trackIndex,
                                    const TK::MediaType& mediaType, std::uint32_t flags) {
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    dnd.SetDragOrigin(time, static_cast<std::int32_t>(trackIndex), mediaType);
    mDragOriginTime = time;
    mDragOriginTrack = trackIndex;
    mDragOriginMediaType = mediaType;
    dnd.SetDragGroup(group, (flags & 1u) != 0, (flags & 2u) != 0);
}

}  // namespace Vantrel
