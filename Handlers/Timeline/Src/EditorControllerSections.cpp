// The best-scenes section gestures of the editor controller: hovering a section's edge and
// dragging it (codes 1107 start edge, 1108 end edge).
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "TK/IClipTrack.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"

namespace Vantrel {

// Every path reports to the editor, including the failing ones, so a hover from an earlier move
// does not linger after the pointer leaves an edge. This matters because GrabsSectionEdge decides
// from that stored hover. code is written only when true is returned.
bool EditorController::HoverSectionEdge(const ZAF::Point& p, TrackContentView* view, std::uint32_t& code) {
    const auto editor = ParewayEditor::GetInstance();
    if (!QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn() || view == nullptr || view->GetTrackView() == nullptr) {
        editor->SetHoverSectionEdge(false, {}, {}, 2);
        return false;
    }
    const qorcore::classref::InterfaceRef<TK::IClipTrack> track(view->GetTrackView()->GetTrack());
    // Pixels times seconds per pixel, turned into ticks and added to the view's start: at 0.01 s
    // per pixel, x = 200 in a view starting at 5 s gives 7 s.
    const TickTime t = view->GetViewStartTime() + TickTime(static_cast<std::int64_t>(p.x * view->GetTimePerPixel() * TickTime::kTicksPerSecond));
    // A time before zero or a track without the clip interface gives an empty item. The edge test
    // is then skipped and edge keeps 2, the value for no edge.
    const ItemRef item = track && t >= TickTime(0) ? track->GetItemAt(t) : ItemRef();
    std::uint32_t edge = 2;
    QV::Pareway::SectionRef section;
    const bool near = item && editor->IsNearSectionEdge(p, view->GetTrackView()->GetTrackTypeViewArea(), item, edge, section);
    editor->SetHoverSectionEdge(near, item, section, edge);
    if (!near) return false;
    code = edge == 0 ? kCodeSectionStart : kCodeSectionEnd;
    return true;
}

// Makes no hit test of its own: the answer is the hover left by the last HoverSectionEdge call.
bool EditorController::GrabsSectionEdge(std::uint32_t tool, TrackContentView* view) {
    const LD::LodestepManager* lodestep = LD::LodestepManager::Instance();
    if (tool != kToolSelection || view == nullptr || (lodestep != nullptr && lodestep->IsActive())) return false;
    if (!QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn()) return false;
    return ParewayEditor::GetInstance()->IsHoveringSectionEdge();
}

// On entry code is the tool; it becomes the start or end edge code once the editor has accepted
// the drag.
bool EditorController::StartSectionGesture(std::uint32_t& code) {
    if (!GrabsSectionEdge(code, mPressContentView)) return false;
    const auto editor = ParewayEditor::GetInstance();
    SelectionRef selection;
    GetCurrentSelection(selection);
    if (!editor->BeginSectionEdgeDrag(mPressPoint, mPressModifiers, mPressContentView, selection)) return false;
    code = editor->GetHoverEdgeType() == 0 ? kCodeSectionStart : kCodeSectionEnd;
    mDragCode = code;
    return true;
}

bool EditorController::ContinueSectionGesture(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (mDragCode != kCodeSectionStart && mDragCode != kCodeSectionEnd) return false;
    // Without a view under the pointer, the drag goes on in the view where it was pressed.
    ParewayEditor::GetInstance()->DragSectionEdge(p, mods, view != nullptr ? view : mPressContentView);
    return true;
}

bool EditorController::EndSectionGesture(TrackContentView* view) {
    if (mDragCode != kCodeSectionStart && mDragCode != kCodeSectionEnd) return false;
    ParewayEditor::GetInstance()->EndSectionEdgeDrag(view != nullptr ? view : mPressContentView);
    mDragCode = 0;
    return true;
}

}  // namespace Vantrel
