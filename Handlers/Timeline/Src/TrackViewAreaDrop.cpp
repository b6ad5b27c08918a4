// The drop on the track area: dragged media become clips first (files are imported), then the
// drop is carried out by its kind, as one undo step; a drop that ends early changes nothing and
// still ends the drag everywhere.
#include "EditorController.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/SequencePointActions.h"
#include "RUV/MediaDrop.h"
#include "TK/CompoundAction.h"
#include "TK/ITrackItemSelection.h"
#include "TimelineView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/Commander.h"
#include "ZAF/DataObject.h"
#include "qorcore/messaging/Messaging.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// Clears the idle flag while a drop runs, so rows its edits make obsolete stay alive until it
// has finished.
class DropRun {
public:
    explicit DropRun(TrackViewArea& area) : mArea(area) { mArea.SetIdle(false); }
    ~DropRun() { mArea.SetIdle(true); }
    DropRun(const DropRun&) = delete;
    DropRun& operator=(const DropRun&) = delete;

private:
    TrackViewArea& mArea;
};

}  // namespace

std::int32_t TrackViewArea::DropRowIndex(const ZAF::Point& p) const {
    const DropRow where = FindDropRow(p);
    return where.row ? where.index : -1;
}

TrackViewArea::DropRow TrackViewArea::FindDropRow(const ZAF::Point& p) const {
    DropRow where;
    const ZAF::Rect stack = mVideoStack.GetBoundsInTrackViewArea();
    if (p.y < stack.top || p.y >= stack.top + stack.Height()) return where;
    bool upper = false;
    where.row = mVideoStack.FindTrackViewAtY(p.y - stack.top, where.index, upper) != nullptr;
    return where;
}

bool TrackViewArea::DropSelf(ZAF::DataObject& data, const ZAF::KeyModifiers& /*unused*/, const ZAF::Point& p) {
    DropRun run(*this);
    // Where the user dropped, before the drop adds or removes rows.
    const DropRow where = FindDropRow(p);
    DragAndDropEditor& dnd = mEditorController->GetDragAndDropEditor();
    const qorcore::classref::InterfaceRef<TK::ICompoundAction> compound(TK::CompoundAction::Create());
    // A drop that ends early still ends the feedback and the drag, here and in the other areas.
    const auto endEarly = [&]() {
        EndDragFeedback();
        dnd.EndClipDrag();
        dnd.EndFileDrag();
        dnd.EndOnlineContentDrag();
        BroadcastStopDragGroup();
        return false;
    };
    // The selection made from dropped media replaces the drag as a drag of clips.
    const auto restartAsClipDrag = [&](const SelectionRef& selection) {
        TickTime anchor(0);
        std::int32_t range = 0;
        TK::MediaType type;
        if (!dnd.AnalyzeDraggedItems(selection, anchor, range, type, true)) return false;
        dnd.SetDragOrigin(anchor, 0, type);
        dnd.SetDragGroup({}, true, false);
        dnd.BeginClipDrag(p, qorui::utility::GetCurrentModKeys(), false, selection);
        return true;
    };

    // ---- stage 1: dragged media become clips
    if (const auto files = data.Get<std::vector<std::string>>(ZAF::kDataTypeName_Files)) {
        dnd.EndFileDrag();
        std::string reason;
        const DragAndDropEditor::MasterClipList clips =
            RUV::ImportMediaAndProvideMasterClip(data, RUV::GetAllPossiblePaths(files->Get()), reason);
        if (clips.empty()) {
            const bool ended = endEarly();
            if (!reason.empty()) SetStatusText(qorcore::utility::Utf8ToUtf16(reason));
            return ended;
        }
        SelectionRef selection;
        if (!dnd.CreateSelectionFromMasterClips(clips, true, true, selection) || !restartAsClipDrag(selection)) return endEarly();
        mDraggingMedia = true;
    } else if (data.IsDataAvailable(ZAF::kDataTypeName_EmbeddedTMAssets) ||
               data.IsDataAvailable(ZAF::kDataTypeName_OnlineClipArtSelection) ||
               data.IsDataAvailable(ZAF::kDataTypeName_OnlineTitleTemplateSelection) ||
               data.IsDataAvailable(ZAF::kDataTypeName_OnlineRichTitleTemplateSelection) ||
               data.IsDataAvailable(ZAF::kDataTypeName_OnlineTonvaleScoreSelection)) {
        // The catalog, online and download sources are the host's, which has none here.
        dnd.EndOnlineContentDrag();
        SetStatusText(qorcore::utility::Utf8ToUtf16(RUV::DownloadNotAvailableText()));
        return endEarly();
    }

    // ---- stage 2: the drop by its kind
    const ZAF::KeyModifiers mods = qorui::utility::GetCurrentModKeys();
    dnd.SetSelectDroppedItems(false);
    bool dropped = false;
    switch (dnd.GetDragKind()) {
        case 1: {
            SelectionRef selection;
            if (dnd.GetDraggedClipSelection(selection) && selection) {
                bool insert = false;
                std::int32_t mode = 0;
                GroupRef placed;
                QV::EdgeSnapInfoSet feedback;
                const bool placeable = dnd.ComputeDropPlacement(selection, p, mods, insert, mode, placed, feedback);
                ClearDropFeedback();
                SequenceRef group;
                bool notInsert = false, extract = false;
                dnd.GetDragGroup(group, notInsert, extract);
                if (group && mSequence && group == mSequence) notInsert = false;
                BroadcastStopDragGroup();
                if (placeable) {
                    dropped = dnd.PerformDrop(group, selection, notInsert, extract, p, mods, {}, true, compound);
                    dnd.SetSelectDroppedItems(false);
                }
            }
            EndDragFeedback();
            dnd.EndClipDrag();
            BroadcastStopDragGroup();
            break;
        }
        case 2:
        case 3:
        case 10: {
            SelectionRef current;
            GroupRef targets;
            const bool allowed = EffectDropAllowed(p, mods, current, targets);
            HighlightDropTargets({});
            if (allowed) {
                SetAutoScrollSuppressed(true);
                dropped = dnd.DropEffect(p, mods, current);
                SetAutoScrollSuppressed(false);
            }
            EndDragFeedback();
            break;
        }
        case 4: {
            GroupRef targets;
            const bool allowed = dnd.DragOverTransition(p, mods, targets, mTransitionPlacement);
            HighlightDropTargets({});
            if (allowed) {
                SetAutoScrollSuppressed(true);
                ZAF::Point screen = ClientToScreen(p);
                dropped = dnd.DropTransition(p, mods, &screen);
                if (dropped && mTransitionPlacement == 1) mTransitionPlacement = 2;
                // The guided workflow hears of the step only when the transition was applied.
                const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
                if (dropped && workflow && workflow->IsActive())
                    qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName("ld.manager"), LD::LDStepDoneMessage());
                SetAutoScrollSuppressed(false);
            }
            EndDragFeedback();
            break;
        }
        case 5:
            // Movie themes are the host's; it has none here.
            EndDragFeedback();
            break;
        case 7:
        case 8: {
            // The sender hears that its online items were taken.
            const char* type = dnd.GetDragKind() == 7 ? ZAF::kDataTypeName_OnlineMovieThemeSelection
                                                      : ZAF::kDataTypeName_OnlineEffectItemSelection;
            if (const auto record = data.Get<ZAF::OnlineItemDragRecord>(type)) record->Get().taken = true;
            EndDragFeedback();
            break;
        }
        default:
            // Nothing this area knows: the drag still ends here.
            EndDragFeedback();
            BroadcastStopDragGroup();
            break;
    }
    if (dropped) AfterDrop(where);
    return dropped;
}

void TrackViewArea::AfterDrop(const DropRow& where) {
    ZAF::Commander::SetTarget(this);
    TellWorkflowAfterDrop(where);
    if (!mSequence) return;
    // A single dropped video clip brings the player to it.
    const InterfaceRef<TK::ITrackItemGroup> selection(mSequence->GetSelection());
    if (!selection) return;
    const auto clips = selection->GetItemsOfMediaType(TK::kMediaType_Video);
    if (clips.size() == 1 && clips.front() && clips.front()->GetType() == TK::kTrackItemType_Clip)
        QV::SequenceActions::SetSequencePlayerPosition(mSequence, clips.front()->GetStart());
}

void TrackViewArea::TellWorkflowAfterDrop(const DropRow& where) {
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (!workflow || !workflow->IsActive()) return;
    const std::uint32_t step = workflow->GetWorkflowStepID();
    const bool sky = workflow->GetCurrentWorkflowName() == L"SkyReplacement";
    const std::int32_t index = where.index;
    const auto post = [](const qorcore::messaging::Message& message) {
        qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager), message);
    };
    const auto dropDone = [&](bool done) { post(LD::LDDragNDropDoneMessage(done ? 1 : 0)); };
    switch (step) {
        case 1504:
        case 1704:
        case 1954:
        case 2103:
            if ((where.row && index == 1) || (!where.row && index == 2)) post(LD::LDStepDoneMessage());
            break;
        case 1755: dropDone(true); break;
        case 1956:
            if (index == 2) dropDone(true);
            break;
        case 2054:
            if (index == 0) dropDone(true);
            break;
        case 2057:
        case 2157:
            if (index == 1) dropDone(true);
            break;
        case 3001:
        case 3002:
            if (!sky) break;
            [[fallthrough]];
        case 1507: dropDone(index == 2 || (!where.row && index == 3)); break;
        default: break;
    }
}

}  // namespace Vantrel
