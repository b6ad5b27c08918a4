// The remix control of a remixed clip on the background track: a click on the badge at the
// clip's right end opens it, as a double click on the clip does.
#include <cmath>
#include <cstdlib>
#include "EditorController.h"
#include "JIV/Remix.h"
#include "QV/SequenceTrackActions.h"
#include "RUV/ContextualControlLauncher.h"
#include "ResourceModule.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "ZAF/Application.h"
#include "ZAF/Bitmap.h"
#include "ZAF/Commander.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {

constexpr const char* kRemixSelectionInfo =
    "$$$/Handlers/Timeline/RemixSelectionInfo=Please select a single remixed clip for editing.";
constexpr const char* kRemixCaption = "$$$Libraries/RUV/ContextualControlLauncher/RemixContextualControlsTitle=Remix";

std::wstring Wide(const Utf16String& text) { return std::wstring(text.begin(), text.end()); }

InterfaceRef<TK::IMasterClip> MasterOf(const EditorController::ItemRef& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>{};
    return child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>{};
}

}  // namespace

bool EditorController::ClickRemixBadge(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    ItemRef item;
    std::int32_t kind = 0;
    if (!HitTestTrackItem(p, mods, view, item, kind) || !item || kind != TK::kTrackItemType_Clip) return false;
    TrackView* row = view->GetTrackView();
    if (!QV::SequenceActions::IsBackgroundTrack(row->GetTrack()) || !JIV::Remix::IsRemixItem(MasterOf(item))) return false;
    ZAF::Rect r;
    view->GetItemRect(view->ClientRect(), item, r);
    const ZAF::Bitmap icon = ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString("TLRemixIcon.png"));
    if (!icon.IsValid() || std::abs(r.Width()) <= icon.Width()) return false;
    const float scale = ZAF::GetViewScaleFactor();
    const ZAF::Rect badge{r.right - static_cast<std::int32_t>(32.0f * scale), r.top, r.right,
                          row->IsExpanded() ? r.top + static_cast<std::int32_t>(std::floor(16.0f * scale)) : r.bottom};
    if (badge.IsEmpty() || !badge.Contains(p)) return false;
    OpenRemixControl(p, view, item);
    return true;
}

void EditorController::OpenRemixControl(const ZAF::Point& p, TrackContentView* view, const ItemRef& item) {
    if (IsSingleClipSelection()) {
        const ZAF::Point screen = view->ClientToScreen(p);
        ZAF::WULApplication::Instance().PrepareForContextualControl();
        RUV::ContextualControlLauncher::LaunchRemixContextualControl(ZAF::Commander::GetTarget(), screen, item, false);
    } else {
        ZAF::MessageBoxW(Wide(qorcore::utility::Localize(kRemixSelectionInfo)), Wide(qorcore::utility::Localize(kRemixCaption)), 1, 64,
                         0);
    }
}

}  // namespace Vantrel
