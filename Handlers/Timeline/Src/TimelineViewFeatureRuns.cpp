/*
 * Holds separate entry points that act on the view's selection, the active sequence or the child
 * areas. The motion tracking and best scenes handlers follow one pattern: check the clips, tell
 * the user in a message box when they do not fit, and only then switch the mode. Tracking keeps
 * its state in mObjectTrackingMode, while the best scenes mode is kept by its manager. A missing
 * interface, such as the backend's properties, raises NullInterfaceException, but the view
 * switches simply pass over an absent child area.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"

#include <cctype>
#include <cstdio>
#include "LodestepItems.h"
#include "ORV/ORVMessages.h"
#include "QBW/MediaCatalog.h"
#include "QV/CAUtils.h"
#include "QV/ExecuteAction.h"
#include "QV/ClipKinds.h"
#include "QV/FeaturePreferences.h"
#include "QV/ObjectTrackingHelper.h"
#include "QV/SequenceEditActions.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/ToolTipWindowLauncher.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/CompoundAction.h"
#include "TK/TrackItemSelection.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "ZAF/Application.h"
#include "ZAF/Commander.h"
#include "ZAF/MessageBox.h"
#include "qorcore/debug/DebugDatabase.h"
#include "qorcore/utility/DebugTrace.h"
#include "qorcore/utility/Localizer.h"

// The features the timeline view starts for the user: motion tracking on the selected clip,
// best scenes over the timeline's clips, a title's duration from the title editor, the remix tip
// and the switch between the track view and the scene view.
namespace Vantrel {

using namespace timelineview;

namespace {

std::wstring Text(const char* key) { return qorcore::utility::Utf8ToWide(qorcore::utility::LocalizeUtf8(key)); }

// Throws for an item that is not a clip track item, but returns an empty reference for a clip
// without a child clip, so callers must test the result.
InterfaceRef<TK::IMasterClip> MasterOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) throw NullInterfaceException();
    const auto child = clip->GetChildClip();
    return child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>{};
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool BackendBool(const char* key, bool absent) {
    InterfaceRef<TK::IProperties> properties(TK::GetBackend());
    if (!properties) throw NullInterfaceException();
    // The absent argument is the fallback handed to the property read.
    return TK::GetPropertyValue<bool>(properties, qorcore::utility::ImmutableString(key), absent);
}

// The integer value of a decimal text; the default for text that is not a whole number.
std::int64_t ParseCount(const std::string& text, std::int64_t fallback) {
    if (text.empty()) return fallback;
    std::size_t used = 0;
    try {
        const long long value = std::stoll(text, &used, 10);
        // stoll stops at the first character that is not a digit, so the consumed length is
        // compared with the whole text: "12" uses 2 of 2 and gives 12, "12a" uses 2 of 3 and gives
        // the fallback.
        return used == text.size() ? value : fallback;
    } catch (const std::exception&) {
        // stoll throws for text without a number and for values too large for long long; both end
        // in the fallback.
        return fallback;
    }
}

}  // namespace

// ---------------------------------------------------------------- motion tracking

bool TimelineView::OnObjectTrackingButtonSelected() {
    // The track view area's sequence takes precedence over the view's own. Without a sequence the
    // group stays empty, and the selection counts as unsuitable.
    const auto sequence = mTrackViewArea ? mTrackViewArea->GetSequence() : mSequence;
    const InterfaceRef<TK::ITrackItemGroup> group(sequence ? sequence->GetSelection() : InterfaceRef<TK::ITrackItemSelection>{});
    InterfaceRef<TK::ITrackItem> item;
    bool ok = false;
    if (group) {
        const TK::TrackItemList video = group->GetItemsOfMediaType(TK::kMediaType_Video);
        std::size_t videoClips = 0;
        for (const auto& i : video)
            if (i->GetType() == TK::kTrackItemType_Clip) ++videoClips;
        // Both counts are needed: the list may hold video items that are not clips, and one clip
        // with such an item beside it is not a single-clip selection.
        if (videoClips == 1 && video.size() == 1) {
            // A single video clip (its linked audio may be selected with it).
            const auto master = MasterOf(video.front());
            // A single clip must have a master clip that is not a still, must not be a rich title
            // and must have content type 0.
            ok = master && !master->IsStill() && !QV::RichTitles::IsRichTitlesTrackItem(video.front()) &&
                 master->GetContentType() == 0;
            // Set even when the clip is unsuitable, because switching the mode off skips the error
            // below and still passes the item on.
            item = video.front();
        } else if (videoClips == 2 && video.size() == 2) {
            // A masked pair: usable when either clip moves.
            const auto first = MasterOf(video[0]);
            const auto second = MasterOf(video[1]);
            ok = (first && !first->IsStill()) || (second && !second->IsStill());
            // The first clip is preferred if it moves; with a still first and a moving clip
            // second, the second is tracked.
            if (ok) item = first && !first->IsStill() ? video[0] : video[1];
        }
    }
    // An unsuitable selection blocks only switching on. While tracking is active the button must
    // still be able to end it, whatever is selected.
    if (!ok && !mObjectTrackingMode) {
        ZAF::MessageBoxW(Text("$$$/Handlers/TimelineHandler/ObjectTracking/SelectionErrorMessage1=To start the Motion Tracking tool, select a single video clip."),
                         Text("$$$/Handlers/TimelineHandler/ObjectTracking/ObjectTrackingHeader1=Please select a Clip"), 1, 0, 0);
        return true;
    }
    const bool was = mObjectTrackingMode;
    // Flipped before the catalog work, so the failure path below has to set it back to false.
    mObjectTrackingMode = !was;
    // Only clips of a media file are in the catalog (the track item's catalog query).
    if (!was && item && MasterOf(item) && !MasterOf(item)->GetMediaPath().empty()) {
        const auto master = MasterOf(item);
        QBW::MediaCatalog* catalog = QBW::GetQBWManager();
        QBW::MediaCatalog* manager = catalog;
        QOR_CONTRACT(manager != NULL);
        // An ID of -1 is treated below as no catalog entry.
        std::int64_t id = catalog->GetMediaID(master);
        const std::string catalogPath = catalog->GetFilePath(id);
        const std::string mediaPath = master ? master->GetMediaPath() : std::string();
        // The paths reach the trace only while tracing is on.
        if (qorcore::utility::IsDebugTraceEnabled())
            qorcore::utility::DebugTrace("object tracking: catalog " + Lower(catalogPath) + ", media " + Lower(mediaPath));
        // Differing paths mean the clip's ID does not lead to the file it plays, so the link
        // between clip and catalog has to be renewed.
        if (!QBW::MediaCatalog::SamePath(catalogPath, mediaPath)) {
            std::int64_t foundID = -1;
            const bool found = !mediaPath.empty() && catalog->LookUp(mediaPath, foundID);
            // The clip is added when it has no ID, when its media path is unknown to the catalog
            // or when its present ID fails the check; the ID is then read again.
            if (id == -1 || !found || !catalog->Check(id)) {
                catalog->AddMasterClip(master);
                id = catalog->GetMediaID(master);
            }
            // An entry already found for the path wins over the ID just assigned. With id -1 and a
            // lookup that finds 42, the clip is added first, then tied to 42, and 42 is used from
            // here on.
            if (found) {
                catalog->SetMediaID(master, foundID);
                id = foundID;
            }
        }
        // Reached with -1 when the steps above gave no ID, or when the paths matched but the clip
        // had none. The mode goes back to off, and the helper is not called.
        if (id == -1) {
            mObjectTrackingMode = false;
            ZAF::MessageBoxW(Text("$$$/Ambrel/ObjectTracking/MediaErrorMessage=The media file seems to have an invalid entry in the catalog, Please rename it for use."),
                             Text("$$$/Ambrel/ObjectTracking/ObjectTrackingHeader=Motion Tracking"), 1, 0x20, 0);
            return true;
        }
    }
    // Serves both directions: the flag already holds the new state, and the item may be empty when
    // switching off.
    QV::ObjectTrackingHelper::SetObjectTrackingMode(sequence, item, mObjectTrackingMode, true, false);
    return true;
}

// ---------------------------------------------------------------- best scenes

void TimelineView::RunPareway() {
    const auto sequence = QV::GetActiveSequence();
    QV::Pareway::ParewayManager* manager = QV::Pareway::GetParewayManagerInstance();
    if (!manager) throw NullInterfaceException();
    // With the mode already on, both the clip check and the analysis are skipped, and result stays
    // false, which switches the mode off at the end.
    const bool on = manager->IsParewayModeOn();
    bool empty = false;
    if (!on) {
        // Taken as empty until a clip turns up on the first video track. A missing sequence counts
        // as empty, and so does one whose clips all lie on higher tracks.
        empty = true;
        if (sequence) {
            const auto group = sequence->GetVideoTrackGroup();
            const InterfaceRef<TK::IClipTrack> first(group && group->GetTrackCount() > 0 ? group->GetTrack(0) : InterfaceRef<TK::ITrack>{});
            if (!first) throw NullInterfaceException();
            // The range from zero to the largest time covers the whole track; items other than
            // clips do not count.
            for (const auto& i : first->GetItems(qormediatypes::kTime_Zero, qormediatypes::kTime_Max, false, false))
                if (i->GetType() == TK::kTrackItemType_Clip) empty = false;
        }
    }
    if (empty) {
        // Only the wording depends on the application mode; the test above is the same for both.
        const bool quick = ZAF::WULApplication::Instance().GetApplicationMode() == 1;
        ZAF::MessageBoxW(quick ? Text("$$$/Timeline/ParewayEmplyTimelineAssetsWarningQuick=To use Pareway, you need at least one video clip.\r\nPlease drag and drop some video clips on timeline.")
                               : Text("$$$/Timeline/ParewayEmplyTimelineAssetsWarningExpert=To use Pareway, you need at least one video clip on video track 1. Please drag and drop some video clips on video track 1."),
                         Text("$$$/Timeline/ParewayWarningTitle=Pareway"), 1, 0, 0);
        // The creations view is told to hide because the mode is not entered; the manager is left
        // untouched.
        ORV::HideViewMessage hide;
        hide.viewID = ORV::kCreationsViewID;
        msg::BroadcastMessage(msg::StationName(ORV::kStation_Workspace), hide);
        return;
    }
    bool result = false;
    if (!on) {
        RUV::ContextualControlLauncher::CloseContextualControlPopups(false, false);
        // The analysis gets the video and audio items that LodestepItems collects for the
        // sequence, not just those of the track checked above.
        auto all = TK::TrackItemSelectionFactory::CreateSelection();
        const LodestepItems items = LodestepItems::All(sequence);
        for (const auto* list : {&items.Video(), &items.Audio()})
            for (const auto& i : *list) all->AddItem(i);
        result = QV::CAUtils::DoContentAnalysisForTrackItems(all, true);
    }
    // When switching on, the mode follows the answer of the analysis: false leaves it off.
    manager->SetParewayMode(result);
}

// ---------------------------------------------------------------- the title's duration

void TimelineView::OnTitleTrackDurationChanged(std::uint32_t seconds) {
    const auto sequence = QV::GetActiveSequence();
    if (!sequence) throw NullInterfaceException();
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) throw NullInterfaceException();
    // An empty or multiple selection is ignored without a message. The check also keeps front()
    // below from being called on an empty list.
    if (group->GetItemCount() != 1) return;
    const auto item = group->GetItems().front();
    // The seconds are widened to 64 bits before multiplying, so the tick count does not wrap at 32
    // bits.
    const TickTime wanted{static_cast<std::int64_t>(seconds) * TickTime::kTicksPerSecond};
    // The change is relative to the present length: an item from 2 s to 7 s with 8 s wanted gives
    // +3 s, and with 4 s wanted gives -1 s.
    const TickTime delta = wanted - (item->GetEnd() - item->GetStart());
    // An unchanged length ends here, so no empty step is executed under the title's name.
    if (delta == qormediatypes::kTime_Zero) return;
    auto only = TK::TrackItemSelectionFactory::CreateSelection();
    only->AddItem(item);
    // The new end as one step of the journal, under the title editor's own name.
    const InterfaceRef<TK::ICompoundAction> compound(TK::CompoundAction::Create());
    // The trim is given the compound action to fill, and ExecuteAction below runs it. If the trim
    // is refused, nothing is executed.
    if (!QV::SequenceActions::TrimItems(sequence, only, 1, delta, false, false, false, false, false, false, compound)) return;
    QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), QV::SequenceActions::kAction_SetEnd,
                      qorcore::utility::Localize("$$$/Timeline/ChangeTitleDuration=Change Title Duration"));
}

// ---------------------------------------------------------------- the remix tip

void TimelineView::ShowRemixToolTip() {
    // A count that is not a number counts as the default.
    const std::int64_t count = ParseCount(qorcore::debug::DebugDatabase::GetEntry("RemixLaunched", "1"), 1);
    // With the preference off, the launch is neither counted nor shown.
    if (!BackendBool(JIV::Remix::kRemixMusicClipsOnTrim, true)) return;
    char text[32];
    // The first launch finds no entry, reads the default 1 and stores 2. The cast matches the %i
    // format, and 32 characters are enough for an int.
    std::snprintf(text, sizeof text, "%i", static_cast<int>(count + 1));
    qorcore::debug::DebugDatabase::SetEntry("RemixLaunched", text);
    // Comes after the counter is stored, so a call without a track view area still counts.
    if (!mTrackViewArea) return;
    TrackTypeViewArea& stack = *mTrackViewArea->GetVideoTrackTypeViewArea();
    const ZAF::Rect r = stack.ClientToScreen(stack.GetBoundsInTrackViewArea());
    const float scale = ZAF::GetViewScaleFactor();
    // The tip is anchored 80 scaled units right of the video area's left edge and 40 above its
    // bottom. With scale 2, left 100, top 200 and height 300 the point is (260, 420).
    const ZAF::Point at{static_cast<int>(static_cast<float>(r.left) + 80.0f * scale),
                        static_cast<int>(static_cast<float>(r.top + r.Height()) - 40.0f * scale)};
    RUV::ToolTipWindowLauncher* launcher = RUV::ToolTipWindowLauncher::Instance();
    if (!launcher) throw NullInterfaceException();
    launcher->LaunchToolTipWindow(ZAF::Commander::GetTarget(),
                                  qorcore::utility::Localize("$$$/Handlers/Timeline/Editor/RemixTipMsg=Audio clips on this track can be remixed when trimmed."),
                                  qorcore::utility::Localize("$$$/Handlers/Timeline/Editor/RemixTipHeader=Remix"), at, 4500, 2, ZAF::Color{},
                                  ZAF::Color{}, std::string(), ZAF::Rect{});
}

// ---------------------------------------------------------------- the view switch

namespace {
void WriteSceneViewPreference(bool visible) {
    InterfaceRef<TK::IProperties> properties(TK::GetBackend());
    if (!properties) throw NullInterfaceException();
    const qorcore::utility::ImmutableString key(QV::kPrefsTimelineSceneviewVisible);
    // Writes only when the stored value differs. An absent preference reads as false, so switching
    // to the track view does not create it.
    if (TK::GetPropertyValue<bool>(properties, key, false) != visible) TK::SetPropertyValue(properties, key, visible, true);
}
}  // namespace

bool TimelineView::SwitchToSceneView(std::int32_t) {
    const ZAF::Rect c = ClientRect();
    SetSize(ZAF::Size{c.Width(), c.Height()});
    Invalidate();
    // Stored before the areas are hidden and the message is sent, so a receiver that reads the
    // preference finds the new value.
    WriteSceneViewPreference(true);
    if (mTrackViewArea) mTrackViewArea->Show(false);
    if (mTimeBarArea) mTimeBarArea->Show(false);
    // Sent last, when the track view and time bar areas are already hidden.
    msg::BroadcastMessage(msg::StationName(RUV::kStation_TimelineView), RUV::TimelineViewSwitchedToSceneView());
    return true;
}

bool TimelineView::SwitchToTrackView(std::int32_t) {
    const ZAF::Rect c = ClientRect();
    SetSize(ZAF::Size{c.Width(), c.Height()});
    Invalidate();
    // The counterpart of SwitchToSceneView: the preference goes first, then the areas, then the
    // message.
    WriteSceneViewPreference(false);
    if (mTimeBarArea) mTimeBarArea->Show(true);
    if (mTrackViewArea) {
        mTrackViewArea->Show(true);
        // Focus is given only after the area has been shown again.
        mTrackViewArea->SetFocus();
    }
    msg::BroadcastMessage(msg::StationName(RUV::kStation_TimelineView), RUV::TimelineViewSwitchedToTrackView());
    return true;
}

}  // namespace Vantrel
