/*
 * Answers a context click on the timeline's rows: it selects what lies under the pointer, then
 * opens at most one menu for it. ShowContextMenu drives this and tries the special cases first, in
 * order: selected keyframes, the sync badge, a best-scenes section, and last the item's own menu.
 * Selecting must come before choosing, because ClipContextMenuName reads the sequence's selection,
 * not the clicked item. Menus are loaded by name and run on the clicked row, so their points are
 * shifted from the content view to the row.
 */
#include <algorithm>
#include "ControlPointEditor.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "EditorController.h"
#include "QV/ClipKinds.h"
#include "ResourceModule.h"
#include "SelectionEditor.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "TimelineToolManager.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/MenuFile.h"
#include "ZAF/Command.h"
#include "ZAF/MenuUtils.h"

namespace Vantrel {

namespace {

// These match the kind that HitTestTrackItem writes; ShowContextMenu starts kind at -1, which
// matches none of them and would open no item menu.
constexpr std::int32_t kHitEmpty = 0;
constexpr std::int32_t kHitClip = 1;
constexpr std::int32_t kHitTransition = 2;

// A null item, or one without a track, counts as not locked, so the caller tests for null itself.
bool IsLockedItem(const TrackViewArea::ItemRef& item) {
    const auto track = item ? item->GetTrack() : nullptr;
    return track && track->IsLocked();
}

// Inside a best-scenes section of a clip while the best-scenes mode is on, the section's menu is
// the only one: its 'MnTr' hands the section to the manager, other choices go along the row's
// chain. False when the point is not in a section.
bool ShowBestScenesMenu(const ZAF::Point& p, TrackContentView* view, const TrackViewArea::ItemRef& item) {
    const QV::Pareway::ParewayManager* manager = QV::Pareway::GetParewayManagerInstance();
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (!manager || !manager->IsParewayModeOn() || !row ||
        !ParewayEditor::GetInstance()->IsPointInSection(p, row->GetTrackTypeViewArea(), item))
        return false;
    const auto menu = ZAF::CreateNewMenuFromFile(GetResourceModuleRef(), "kResRUVParewayContextMenu", "Menus_Win");
    // A section whose menu cannot be loaded still counts as handled, so the ordinary clip menu
    // does not open in its place.
    if (!menu) return true;
    const ZAF::CommandID chosen =
        ZAF::MenuUtils::TrackContextMenu(menu, ZAF::Point{p.x + static_cast<int>(row->GetHeaderWidth()), p.y}, row, false);
    // PickSectionAtPoint gets the unshifted p, since it also gets the content view that p belongs
    // to. A result of 0 leaves nothing to dispatch.
    if (chosen == ZAF::FourCC("MnTr")) ParewayEditor::GetInstance()->PickSectionAtPoint(item, view, p);
    else if (chosen != 0) row->DispatchCommand(ZAF::Command(chosen));
    return true;
}

}  // namespace

// With a row, x gains the header width: p.x 30 and a header of 120 give 150 in the row. Without
// one, the area itself hosts the menu at p unchanged.
void TrackViewArea::TrackPanelMenu(const char* name, const ZAF::Point& p, TrackContentView* view) {
    const auto menu = ZAF::CreateNewMenuFromFile(GetResourceModuleRef(), name, "Menus_Win");
    if (!menu) return;
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (!row) {
        ZAF::MenuUtils::TrackContextMenu(menu, p, this, true);
        return;
    }
    // The content view lies right of the header in its row.
    ZAF::MenuUtils::TrackContextMenu(menu, ZAF::Point{p.x + static_cast<int>(row->GetHeaderWidth()), p.y}, row, true);
}

void TrackViewArea::ShowContextMenu(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    const std::uint32_t tool = mEditorController->GetToolManager().GetTool();
    SelectionEditor& selection = mEditorController->GetSelectionEditor();
    selection.SetAllowSectionSelection(false);
    SelectionEditor::ItemRef gap;
    bool changed = false;
    bool handled = false;
    selection.SelectAtPoint(p, mods, false, view, tool, gap, changed, handled);
    if (gap) selection.SelectEmptyItem(gap, false);
    // Sent before the early returns below, so listeners hear of the selection even when the click
    // ends with no menu.
    selection.NotifySelectionChanged();
    if (!view) return;

    ItemRef item;
    std::int32_t kind = -1;
    if (!selection.HitTestTrackItem(p, mods, view, item, kind) || !item || IsLockedItem(item)) return;

    ControlPointEditor& keyframes = mEditorController->GetControlPointEditor();
    if ((tool == 100 || tool == 1100) && kind != kHitTransition && keyframes.HasSelectedKeyframes()) {
        ControlPointEditor::KeyframeHit hit;
        // A keyframe itself, not one of its handles or the line between keyframes.
        if (keyframes.HitTestKeyframe(p, mods, view, hit) && !hit.onConnectorLine && !hit.onHandleEnd && !hit.onHandleLine) {
            ShowKeyframeInterpolationMenu(p, mods, view, item);
            return;
        }
    }
    // Over the out-of-sync badge the click is the badge's, not a menu's.
    if (kind == kHitClip && view->IsOnSyncIndicator(item, p, mods)) return;
    if (kind == kHitClip && ShowBestScenesMenu(p, view, item)) return;
    ShowItemContextMenu(p, mods, view, item, kind);
}

void TrackViewArea::ShowKeyframeInterpolationMenu(const ZAF::Point& p, ZAF::KeyModifiers, TrackContentView* view,
                                                  const ItemRef&) {
    TrackPanelMenu("kResTLKeyframeInterpolationModeMenu", p, view);
}

// The name follows the whole selection: one video clip with audio gives the AV menu, or the
// Tessolo one for a ZY item. Two rich titles without audio give the plain video menu, as the
// special menus need exactly one video clip. No sequence, no selection or neither media type gives
// an empty name, and no menu opens.
std::string TrackViewArea::ClipContextMenuName(const ItemRef& clicked) const {
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> selection(mSequence ? mSequence->GetSelection() : nullptr);
    if (!selection) return {};
    const bool video = selection->HasMediaType(TK::kMediaType_Video);
    const bool audio = selection->HasMediaType(TK::kMediaType_Audio);
    std::vector<ItemRef> videoClips;
    for (const auto& i : selection->GetItemsOfMediaType(TK::kMediaType_Video))
        if (i && i->GetType() == TK::kTrackItemType_Clip) videoClips.push_back(i);
    if (videoClips.size() == 1) {
        if (!audio && QV::RichTitles::IsRichTitlesTrackItem(videoClips.front())) return "kResTLRichTitleContextMenu";
        if (audio && QV::ZY::IsZYTrackItem(videoClips.front())) return "kResTLTessoloContextMenu";
    }
    (void)clicked;
    if (video && !audio) return "kResTLVideoClipContextMenu";
    if (audio && !video) return "kResTLAudioClipContextMenu";
    if (audio && video) return "kResTLAVClipContextMenu";
    return {};
}

void TrackViewArea::ShowItemContextMenu(const ZAF::Point& p, ZAF::KeyModifiers, TrackContentView* view, const ItemRef& item,
                                        std::int32_t hitKind) {
    switch (hitKind) {
        case kHitEmpty:
            // An empty item that reaches kTime_Max is the open end of the track and gets the
            // flyout menu; a gap with an end gets the empty-clip menu. item is used unchecked
            // because ShowContextMenu has already turned null away.
            TrackPanelMenu(item->GetEnd() >= qormediatypes::kTime_Max ? "kResTLFlyoutMenu" : "kResTLEmptyClipContextMenu", p, view);
            break;
        case kHitTransition:
            TrackPanelMenu("kResTLTransitionContextMenu", p, view);
            break;
        case kHitClip: {
            const std::string name = ClipContextMenuName(item);
            if (!name.empty()) TrackPanelMenu(name.c_str(), p, view);
            break;
        }
        default:
            break;
    }
}

}  // namespace Vantrel
