// The remix control of a remixed clip on the background track: a click on the badge at the
// clip's right end opens it, as a double click on the clip does.
#include "EditorController.h"
#include "RUV/ContextualControlLauncher.h"
#include "TrackContentView.h"
#include "ZAF/Application.h"
#include "ZAF/Commander.h"
#include "ZAF/MessageBox.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {

constexpr const char* kRemixSelectionInfo =
    "$$$/Handlers/Timeline/RemixSelectionInfo=Please select a single remixed clip for editing.";
constexpr const char* kRemixCaption = "$$$Libraries/RUV/ContextualControlLauncher/RemixContextualControlsTitle=Remix";

std::wstring Wide(const Utf16String& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

bool EditorController::ClickRemixBadge(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    ItemRef item;
    std::int32_t kind = 0;
    if (!HitTestTrackItem(p, mods, view, item, kind) || !item || kind != TK::kTrackItemType_Clip) return false;
    if (!view->IsOnRemixBadge(item, p)) return false;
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
