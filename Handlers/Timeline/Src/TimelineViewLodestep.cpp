/*
 * Turns workflow step numbers into view actions. OnLodestepStep runs one if-chain in which the
 * first matching branch wins; its branches combine the small procedures above it: look up an
 * item's time through the track area, centre it, move the player, then pass the selection on.
 * OnLodestepStepDone gets the same number with a completion code and finishes what the step left
 * open, while OnLodestepArrowStep places the arrow again. The conversions share mTimePerPixel, and
 * the highlight's phase and timer flag tie SetLodestepHighlight to PaintHighlight.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"

#include <algorithm>
#include <initializer_list>
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "LodestepItems.h"
#include "RUV/ContextualControlLauncher.h"
#include "TK/ITrackItemGroup.h"
#include "ZAF/ActiveView.h"
#include "ZAF/ColorManager.h"
#include "ZAF/GDIObjectID.h"

// The timeline view's part of the guided workflow: for each step it scrolls or zooms to what
// the step is about, has the track area select it, restricts which sub-views stay usable,
// points the workflow's arrow at a button or the playhead and frames the playhead with a pulse.
namespace Vantrel {

using namespace timelineview;

namespace {

constexpr std::uint32_t kHighlightMs = 70;
constexpr float kPulse[12] = {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.7f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr int kArrowDown = LD::ArrowWindowImpl::kDirectionDown;

// Throws when there is no manager; PaintHighlight and EndWorkflowHint call Instance() themselves,
// because for them a missing manager just means there is nothing to do.
LD::LodestepManager& Manager() {
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager) throw NullInterfaceException();
    return *manager;
}

bool In(std::int32_t step, std::initializer_list<std::int32_t> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}
bool InRange(std::int32_t step, std::int32_t from, std::int32_t to) { return from <= step && step <= to; }

// Shared by the step, arrow, paint and end-of-hint code, so a number added here takes effect in
// all of them. OnLodestepStepDone lists these four by hand in two branches and needs the same
// addition, or the step's end does not switch the frame off.
bool IsPlayheadHintStep(std::int32_t s) { return In(s, {1153, 1302, 1752, 1802}); }

// The steps that only hand their selection to the track area.
bool IsSelectionOnlyStep(std::int32_t s) {
    // Tested last in OnLodestepStep, so a number with a branch of its own there never gets this
    // far. Both ends of a range count: 1454 to 1462 is nine steps.
    return In(s, {1355, 1504, 1505, 1508, 1514, 1515, 1857, 1859, 1861, 1955, 2057, 2058, 2159, 2160}) ||
           InRange(s, 1454, 1462) || InRange(s, 1552, 1556) || InRange(s, 1602, 1606) || InRange(s, 1652, 1654) ||
           InRange(s, 1707, 1709) || InRange(s, 1852, 1855) || InRange(s, 1902, 1904) || InRange(s, 1908, 1914) ||
           InRange(s, 1959, 1966) || InRange(s, 2104, 2110) || InRange(s, 2152, 2154) || InRange(s, 1052, 1058);
}

// The one item of the active sequence's current selection; empty unless it holds exactly one.
InterfaceRef<TK::ITrackItem> SingleSelectedItem() {
    const auto sequence = QV::GetActiveSequence();
    const InterfaceRef<TK::ITrackItemGroup> group(sequence ? sequence->GetSelection() : InterfaceRef<TK::ITrackItemSelection>{});
    if (!group || group->GetItemCount() != 1) return {};
    return group->GetItems().front();
}

}  // namespace

// ---------------------------------------------------------------- procedures

std::int64_t TimelineView::PixelOfTime(TickTime time) const {
    // mTimePerPixel is in seconds, so perPixel is the number of ticks one pixel covers. At 0.5
    // seconds per pixel, a time of 10 seconds lands on pixel 20, counted from time zero. An
    // unusable zoom gives 0.
    if (!IsUsableZoom(mTimePerPixel)) return 0;
    const auto perPixel = static_cast<std::int64_t>(kTicksPerSecond / (1.0 / mTimePerPixel));
    // Truncation can leave 0 at a very deep zoom, and the division below would then fail.
    if (perPixel <= 0) return 0;
    return std::clamp<std::int64_t>(time.GetTicks() / perPixel, -1000000000, 1000000000);
}

void TimelineView::CentreOnPixel(std::int64_t pixel) {
    if (!mScrollBar || !IsUsableZoom(mTimePerPixel)) return;
    // The left edge that puts the pixel in the middle: in a view 1000 wide, pixel 1200 gives 700
    // and pixel 300 gives -200. The scroll bar receives the negative value, while the base time
    // below is computed from 0 at the least.
    const std::int64_t left = pixel - ClientRect().Width() / 2;
    mScrollBar->SetScrollBarPosition(static_cast<std::int32_t>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)), true);
    // The thumb's new place scrolls the view as a user's move of it would.
    TickTime base;
    ConstrainVisibleBaseTime(PixelsToTicks(static_cast<double>(std::max<std::int64_t>(0, left)), mTimePerPixel),
                             mTimePerPixel, base);
    if (base != mVisibleBaseTime) SetVisibleBaseTime(base, mTimePerPixel, true, false);
}

void TimelineView::CentreTime(TickTime time) { CentreOnPixel(PixelOfTime(time)); }

void TimelineView::CentrePlayhead() {
    if (mTrackViewArea) CentreOnPixel(mTrackViewArea->GetCTIAbsolutePosition() - mHeaderWidth);
}

// Fetches the active sequence's player on each call. If it already stands at the time, nothing
// happens and mWorkflowPlayheadMoved stays as it was, even with mark set.
void TimelineView::MovePlayerTo(TickTime time, bool mark) {
    std::shared_ptr<RUV::SequencePlayer> player;
    RUV::SequencePlayer::Create(QV::GetActiveSequence(), QV::GetProject(), player);
    if (!player || player->GetCurrentPosition() == time) return;
    player->SetPosition(time);
    if (mark) mWorkflowPlayheadMoved = true;
}

void TimelineView::ArrowAtButton(ZAF::ThemeButton& button) {
    // The button becomes usable and highlighted before the arrow is looked up, so the step can
    // still be carried out without an arrow window.
    ZAF::ActiveView::AddActiveView(&button);
    button.SetPaintHighlight(true);
    LD::ArrowWindowImpl* arrow = Manager().GetArrowWindow();
    if (!arrow || !button.IsCreated()) return;
    const ZAF::Rect r = ClientToScreen(button.ClientRect(true));
    arrow->ShowArrowWindow(ZAF::Point{(2 * r.left + r.Width()) / 2, r.top - 2}, kArrowDown);
}

void TimelineView::ArrowAtPlayhead() {
    // Centring comes first because scrolling moves the playhead on screen, and the arrow's place
    // is read from GetCTIPosition afterwards.
    CentrePlayhead();
    SetLodestepHighlight(true);
    LD::ArrowWindowImpl* arrow = Manager().GetArrowWindow();
    if (arrow && mTrackViewArea) arrow->ShowArrowWindow(ClientToScreen(ZAF::Point{mTrackViewArea->GetCTIPosition(), 2}), kArrowDown);
}

// Works in both directions: a step that passes true depends on a later one passing false, such as
// 2055 followed by 2056. The scroll bar and time bar leave or join the active views, whereas the
// track area is disabled or enabled as a whole.
void TimelineView::RestrictForWorkflow(bool restrict) {
    for (ZAF::SubView* view : {static_cast<ZAF::SubView*>(mScrollBar.get()), static_cast<ZAF::SubView*>(mTimeBarArea.get())}) {
        if (!view) continue;
        if (restrict) ZAF::ActiveView::RemoveActiveView(view);
        else ZAF::ActiveView::AddActiveView(view);
    }
    if (mTrackViewArea) mTrackViewArea->Enable(!restrict);
}

void TimelineView::OpenTransitionsPanel() {
    if (ZAF::SubView* panel = RUV::ContextualControlLauncher::GetContextualControlsView(1)) ZAF::ActiveView::AddActiveView(panel);
    else if (mTrackViewArea) mTrackViewArea->SelectDroppedItemAndLaunchTransitions();
}

void TimelineView::OpenScorePanel(std::int32_t step) {
    // Only step 1404 launches the panel; 1405 and 2163 use one that is already there and otherwise
    // do nothing.
    if (ZAF::SubView* panel = RUV::ContextualControlLauncher::GetContextualControlsView(4)) ZAF::ActiveView::AddActiveView(panel);
    else if (step == 1404 && mTrackViewArea) mTrackViewArea->LaunchScoreContextualControl();
}

void TimelineView::ZoomToSequenceForWorkflow() { PostCommand(FourCC("ZmSq")); }

// ---------------------------------------------------------------- the pulsing frame

void TimelineView::SetLodestepHighlight(bool on) {
    SetPaintHighlight(on);
    mHighlightPhase = 0;
    // mHighlightTimerRunning still holds the previous state here, so a repeated call with the same
    // value neither starts a second timer nor kills one that is not running. For that reason the
    // flag is updated last.
    if (on && !mHighlightTimerRunning) SetTimer(kHighlightTimerID, kHighlightMs);
    if (!on && mHighlightTimerRunning) KillTimer(kHighlightTimerID);
    Invalidate();
    mHighlightTimerRunning = on;
}

ZAF::Rect TimelineView::GetLodestepHighlightRect() const {
    const ZAF::Rect c = ClientRect();
    // The frame is 20 pixels wide with the playhead in its middle: a playhead at 300 gives 290 to
    // 310.
    const std::int32_t x = (mTrackViewArea ? mTrackViewArea->GetCTIPosition() : 0) - 10;
    const std::int32_t top = c.top + 4;
    const std::int32_t height = c.bottom - top - ZAF::ScrollBar::GetDefaultSize() + 5;
    return ZAF::Rect::FromXYWH(x, top, 20, height);
}

void TimelineView::PaintHighlight(ZAF::DC& dc) {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager || !manager->IsActive() || !IsPlayheadHintStep(static_cast<std::int32_t>(manager->GetWorkflowStepID())))
        return;
    // The phase advances with each paint and not with each timer tick, so extra repaints speed up
    // the pulse. Wrapping before the lookup keeps the index within 0 to 11.
    if (mHighlightPhase >= 12) mHighlightPhase = 0;
    const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
    dc.FrameRect(GetLodestepHighlightRect(), ZAF::Color{c.red, c.green, c.blue, 255}, 5, kPulse[mHighlightPhase]);
    ++mHighlightPhase;
}

void TimelineView::EndWorkflowHint() {
    auto* workflow = LD::LodestepManager::Instance();
    if (!workflow || !workflow->IsActive()) return;
    const auto step = static_cast<std::int32_t>(workflow->GetWorkflowStepID());
    if (IsPlayheadHintStep(step)) {
        SetLodestepHighlight(false);
        workflow->GetArrowWindow()->HideArrowWindow();
    } else if ((step == 1156 || step == 1354) && mTrackViewArea) {
        mTrackViewArea->SetPaintHighlight(false);
        workflow->GetArrowWindow()->HideArrowWindow();
    }
}

// ---------------------------------------------------------------- steps

void TimelineView::OnLodestepStep(std::int32_t s, std::int32_t, std::int32_t) {
    LD::LodestepManager& manager = Manager();
    TrackViewArea* area = mTrackViewArea.get();
    // The three helpers accept a missing track area: two do nothing, and itemTime returns time
    // zero, which makes the view centre on the sequence's start.
    auto selection = [&] {
        if (area) area->SetLodestepStepSelection(s);
    };
    auto itemTime = [&](std::uint32_t n, bool useEnd, bool current) {
        TickTime t{};
        if (area) area->GetItemByIndex(t, n, useEnd, current);
        return t;
    };
    auto scrollItem = [&](std::uint32_t n, bool current) {
        if (area) area->ScrollItemTrackIntoView(n, current);
    };
    if (s == 1) {
        if (mScrollBar) ZAF::ActiveView::AddActiveView(mScrollBar.get());
        if (mTimeBarArea) ZAF::ActiveView::AddActiveView(mTimeBarArea.get());
        selection();
        if (mTimeBarArea) {
            mTimeBarArea->EnableMouseEventForThumbControls(true);
            mTimeBarArea->WantsRightClickEvents(false);
        }
    } else if (s == 2) {
        if (mTimeBarArea) mTimeBarArea->EnableMouseEventForThumbControls(true);
        SetLodestepHighlight(false);
        if (area) area->Enable(true);
    } else if (s >= 1000 && s <= 2150 && s % 50 == 0 && s != 1100 && s != 1200 && s != 1400) {
        // Reached by multiples of 50 from 1000 to 2150, such as 1150 or 2000. Steps 1200 and 1400
        // go to the audio button instead, and 1100 matches no branch.
        ArrowAtButton(mClassicViewButton);
    } else if (s == 1200 || s == 1400) {
        ArrowAtButton(mAudioViewButton);
    } else if (In(s, {1003, 1159, 2007})) {
        OpenTransitionsPanel();
    } else if (In(s, {1404, 1405, 2163})) {
        OpenScorePanel(s);
    } else if (s == 1406) {
        // If the panel is still closed when step 1406 ends, OnLodestepStepDone launches it again.
        if (RUV::ContextualControlLauncher::GetContextualControlsView(4)) RUV::ContextualControlLauncher::CloseScoreContextualControl();
    } else if (IsPlayheadHintStep(s)) {
        ArrowAtPlayhead();
    } else if (In(s, {1155, 1353})) {
        scrollItem(0, false);
        CentreTime(itemTime(0, true, false));
        selection();
    } else if (s == 1156) {
        CentrePlayhead();
        selection();
    } else if (s == 1304) {
        std::uint32_t n = 0;
        // If there is no track area or the count fails, the step ends without scrolling or
        // selecting.
        if (!area || !area->CountVideoClips(n)) return;
        scrollItem(n, true);
        CentreTime(itemTime(n, true, true));
        selection();
    } else if (s == 1352) {
        scrollItem(0, false);
        const TickTime a = itemTime(0, false, false);
        const TickTime b = itemTime(0, true, false);
        const std::int64_t span = PixelOfTime(b - a);
        const std::int32_t w = ClientRect().Width();
        // Zooms in until item 0 fills half the view. With a width of 1000, a span of 100 pixels
        // and 0.02 seconds per pixel, the new value is 2 * 0.02 * 100 / 1000 = 0.004, and the same
        // two seconds take 500 pixels. An item that already fills half the width keeps the zoom.
        if (w > 0 && span < w / 2) {
            ChangeZoom(2.0 * mTimePerPixel * static_cast<double>(span) / w, false);
            BroadcastZoomSliderRefresh();
        }
        // Centring waits until after the zoom, since the item's pixel depends on mTimePerPixel.
        CentreTime(itemTime(0, false, false));
        selection();
    } else if (s == 1354) {
        const TickTime a = itemTime(0, false, false);
        const TickTime b = itemTime(0, true, false);
        const TickTime middle = TickTime{(a.GetTicks() + b.GetTicks()) / 2};
        CentreTime(middle);
        MovePlayerTo(middle, true);
        selection();
    } else if (s == 1705) {
        const std::uint32_t k = area ? area->GetReferenceItemIndex() : 0;
        scrollItem(k, false);
        ZoomToSequenceForWorkflow();
        CentreTime(itemTime(k, false, false));
        selection();
    } else if (s == 1706) {
        const std::uint32_t k = area ? area->GetReferenceItemIndex() : 0;
        const LodestepItems all = LodestepItems::All(QV::GetActiveSequence());
        if (k < all.Video().size()) MovePlayerTo(all.Video()[k]->GetStart(), true);
        selection();
    } else if (s == 1755) {
        if (mScrollBar) ZAF::ActiveView::RemoveActiveView(mScrollBar.get());
    } else if (In(s, {1756, 1757, 1758, 1805, 1806, 1807})) {
        RestrictForWorkflow(true);
    } else if (In(s, {1759, 1808, 2056})) {
        RestrictForWorkflow(false);
    } else if (In(s, {1809, 1810})) {
        RestrictForWorkflow(false);
        scrollItem(0, false);
        // The comparison serves as the useEnd argument: 1809 centres the item's start, 1810 its
        // end.
        CentreTime(itemTime(0, s == 1810, false));
        selection();
    } else if (s == 1860) {
        if (const auto item = SingleSelectedItem()) MovePlayerTo(item->GetEnd(), false);
        selection();
    } else if (In(s, {2006, 2059})) {
        // Past the video items the index goes on into the audio items; it never wraps.
        const auto v = static_cast<std::int64_t>(LodestepItems::All(QV::GetActiveSequence()).Video().size());
        // With five video items, 2006 takes index 3, the last but one, and 2059 takes index 5, the
        // first audio item. The signed type lets v - 2 fall below zero when there are fewer than
        // two, and the view then centres on time zero.
        const std::int64_t n = s == 2006 ? v - 2 : v;
        TickTime t{};
        if (n >= 0) {
            scrollItem(static_cast<std::uint32_t>(n), false);
            t = itemTime(static_cast<std::uint32_t>(n), true, false);
        }
        CentreTime(t);
        selection();
    } else if (s == 2008) {
        const LodestepItems all = LodestepItems::All(QV::GetActiveSequence());
        const auto& video = all.Video();
        // The range runs from the middle of the last but one video item to the middle of the last:
        // items of 0 to 10 and 10 to 20 seconds give 5 to 15. The test m1 < m2 keeps an empty or
        // reversed range from being set.
        if (video.size() >= 2 && mSequence) {
            const auto& p = video[video.size() - 2];
            const auto& q = video.back();
            const TickTime m1{(p->GetStart().GetTicks() + p->GetEnd().GetTicks()) / 2};
            const TickTime m2{(q->GetStart().GetTicks() + q->GetEnd().GetTicks()) / 2};
            if (m1 < m2) QV::SequenceActions::SetWorkInOutPoint(mSequence, m1, m2);
        }
    } else if (s == 2053) {
        ZoomToSequenceForWorkflow();
        selection();
    } else if (s == 2054) {
        if (const auto item = SingleSelectedItem()) MovePlayerTo(item->GetStart(), false);
        CentrePlayhead();
        selection();
    } else if (s == 2055) {
        ZoomToSequenceForWorkflow();
        RestrictForWorkflow(true);
    } else if (s == 2060) {
        if (const auto item = SingleSelectedItem()) MovePlayerTo(item->GetStart(), false);
    } else if (s == 2155) {
        ZoomToSequenceForWorkflow();
    } else if (In(s, {2157, 2158, 2162, 2207})) {
        ZoomToSequenceForWorkflow();
        selection();
    } else if (s == 2164) {
        std::shared_ptr<RUV::SequencePlayer> player;
        RUV::SequencePlayer::Create(QV::GetActiveSequence(), QV::GetProject(), player);
        if (!player || !mSequence) return;
        // The range ends at the player's position or the latest clip end, whichever is later. With
        // the player at 4 seconds, clips ending at 6 and 9 and an edit line at 3, it becomes 3 to
        // 9.
        TickTime e = player->GetCurrentPosition();
        for (const auto& clip : LodestepItems::All(QV::GetActiveSequence()).Clips()) e = std::max(e, clip->GetEnd());
        const TickTime editLine = QV::SequenceActions::GetEditLine(mSequence);
        if (editLine < e) QV::SequenceActions::SetWorkInOutPoint(mSequence, editLine, e);
    } else if (In(s, {3001, 3002})) {
        if (manager.IsActive() && manager.GetCurrentWorkflowName() == L"SkyReplacement") selection();
    } else if (s == 3003) {
        if (manager.IsActive() && manager.GetCurrentWorkflowName() == L"LumaKey" && mCommander && mSequence)
            mCommander->HandleNavigation(mSequence, 2);
    } else if (IsSelectionOnlyStep(s)) {
        selection();
    }
}

void TimelineView::OnLodestepStepDone(std::int32_t s, std::int32_t c, std::int32_t) {
    TrackViewArea* area = mTrackViewArea.get();
    auto clipItems = [] { return LodestepItems::All(QV::GetActiveSequence()).Clips(); };
    // Unlike OnLodestepStep, this test keeps 1200 and 1400, so both kinds of view button end with
    // the same command.
    if (s >= 1000 && s <= 2150 && s % 50 == 0 && s != 1100) {
        // Done by its own action (the view button), the mode switched already; Next and cancel
        // switch it here.
        if (c != LD::LodestepManager::kCompletionByAction)
            qorcore::threads::AsyncCallFromMainThread([] { ZAF::PostCommand(5229, true); });
    } else if (In(s, {1003, 1159, 2007})) {
        if (c > 1) return;
        // With no panel open there is nothing to save, so the view itself reports the step as done
        // to the manager.
        if (RUV::ContextualControlLauncher::GetContextualControlsView(1)) RUV::ContextualControlLauncher::SaveAndClosePanel(1);
        else msg::BroadcastMessage(msg::StationName(LD::kStation_Manager), LD::LDStepDoneMessage());
    } else if (In(s, {1153, 1302})) {
        SetLodestepHighlight(false);
        if (area) area->ProcessLodestepStepDone(s);
    } else if (In(s, {1155, 1156, 1304, 1352, 1353, 1354, 1355, 1705, 1809, 1810, 1854, 1855, 2006, 2059, 2207})) {
        if (area) area->ProcessLodestepStepDone(s);
    } else if ((s == 1404 && c == 1) || ((s == 1405 || s == 2163) && c == 0)) {
        if (RUV::ContextualControlLauncher::GetContextualControlsView(4)) RUV::ContextualControlLauncher::SaveAndClosePanel(4);
    } else if (s == 1406) {
        if (!RUV::ContextualControlLauncher::GetContextualControlsView(4) && area) area->LaunchScoreContextualControl();
    } else if (s == 1708) {
        if (c != 0) return;
        const std::uint32_t k = area ? area->GetReferenceItemIndex() : 0;
        const LodestepItems all = LodestepItems::All(QV::GetActiveSequence());
        if (k < all.Video().size()) MovePlayerTo(all.Video()[k]->GetStart(), true);
    } else if (s == 1709) {
        if (c != 0) return;
        std::shared_ptr<RUV::SequencePlayer> player;
        RUV::SequencePlayer::Create(QV::GetActiveSequence(), QV::GetProject(), player);
        // Set directly, so this jump to the start leaves mWorkflowPlayheadMoved unchanged.
        if (player) player->SetPosition(qormediatypes::kTime_Zero);
    } else if (In(s, {1752, 1802, 2054})) {
        if (c == 0) {
            const TK::TrackItemList clips = clipItems();
            std::shared_ptr<RUV::SequencePlayer> player;
            RUV::SequencePlayer::Create(QV::GetActiveSequence(), QV::GetProject(), player);
            if (player && !clips.empty()) {
                const TickTime p = player->GetCurrentPosition();
                // Both ends of a clip count as inside. With clips of 0 to 10 and 20 to 30 seconds,
                // a playhead at 10 stays, while one at 15 goes to 5, the middle of the first clip.
                const bool inside = std::any_of(clips.begin(), clips.end(),
                                                [&](const auto& i) { return i->GetStart() <= p && p <= i->GetEnd(); });
                if (!inside) {
                    const auto& first = clips.front();
                    player->SetPosition(TickTime{(first->GetStart().GetTicks() + first->GetEnd().GetTicks()) / 2});
                    mWorkflowPlayheadMoved = true;
                }
            }
        }
        // Runs whatever the completion code, as the frame's timer would otherwise go on.
        SetLodestepHighlight(false);
    } else if (s == 1759) {
        const TK::TrackItemList clips = clipItems();
        if (!clips.empty()) MovePlayerTo(clips.front()->GetStart(), true);
    } else if (s == 2153) {
        if (c == 0) PostCommand(FourCC("Sped"));
    }
}

void TimelineView::OnLodestepArrowStep(std::int32_t s) {
    if (In(s, {1156, 1354})) {
        if (mTrackViewArea) mTrackViewArea->UpdateArrowWindowPosition(s);
    } else if (IsPlayheadHintStep(s)) {
        LD::ArrowWindowImpl* arrow = Manager().GetArrowWindow();
        if (!arrow) return;
        // Hidden before the checks, so that the arrow does not stay behind at its old place when
        // the playhead has scrolled out of sight.
        arrow->HideArrowWindow();
        if (!mTrackViewArea) return;
        const std::int32_t x = mTrackViewArea->GetCTIPosition();
        const ZAF::Rect c = ClientRect();
        if (x < mHeaderWidth || x >= c.right - ZAF::ScrollBar::GetDefaultSize()) return;
        const ZAF::Rect box = ClientToScreen(ZAF::Rect::FromXYWH(x - 10, c.top + 4, 20, 20));
        arrow->ShowArrowWindow(ZAF::Point{box.left + box.Width() / 2, box.top - 2}, kArrowDown);
    }
}

}  // namespace Vantrel
