/*
 * Runs an interactive track header: dragging its edges, clicking to target the track, renaming,
 * and stepping through keyframes. A press either starts a tracked resize or is remembered, and the
 * release ends that resize or counts as a click. Keyframe state is fetched into one navigation
 * record that sets the buttons and that the keyframe commands read later, so the two agree.
 * Messages from the name editor, the track and the player all arrive in one receiver, and
 * DestroySelf leaves the stations that were joined.
 */
#include "TrackHeaderViewCommon.h"
#include <algorithm>
#include <cmath>
#include "ChangeExpandedTracksHeightMessage.h"
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "FWK/Analytics.h"
#include "MediaRequestCache.h"
#include "QV/SequencePointActions.h"
#include "QV/Track.h"
#include "ResourceModule.h"
#include "RUV/Player.h"
#include "TK/INotification.h"
#include "TK/ModelMessages.h"
#include "TimelineToolManager.h"
#include "TrackColorIDs.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "YM/PlayerMessages.h"
#include "ZAF/Application.h"
#include "qorui/utility/ModKeys.h"
#include "ZAF/BitmapDB.h"
#include "ZAF/ControlMessages.h"
#include "ZAF/FontManager.h"
#include "ZAF/MenuFile.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::messaging::MessageCast;

// Rounds each design size by itself: at a view scale of 1.25, 14 becomes 17.5 and then 18. Sums of
// scaled parts can therefore differ slightly from the scaled sum.
int TrackHeaderViewCommon::Scaled(double design) {
    return static_cast<int>(std::lround(design * ZAF::GetViewScaleFactor()));
}

std::int32_t TrackHeaderViewCommon::MaximumDragWidth() {
    const double s = ZAF::GetViewScaleFactor();
    // At scale 1 the parts add up to 18 + 1 + 14 + 8 + 14 + 85 + 6 = 146, and the 100 added below
    // gives a limit of 246.
    const double base = std::round(Scaled(18) + 1 + Scaled(14) + 4 * Scaled(2) + Scaled(14) + 85 * s + Scaled(6));
    return static_cast<std::int32_t>(std::lround(base + 100 * s));
}

// At scale 1 this is 20 + 12 + 20 + 8 = 60, which makes the maximum below 560.
std::int32_t TrackHeaderViewCommon::MinimumTrackHeight() { return Scaled(20) + 2 * Scaled(6) + Scaled(20) + Scaled(8); }

std::int32_t TrackHeaderViewCommon::MaximumTrackHeight() {
    return static_cast<std::int32_t>(std::lround(MinimumTrackHeight() + 500 * ZAF::GetViewScaleFactor()));
}

TrackHeaderViewCommon::TrackHeaderViewCommon(TrackTypeViewArea* stack, InterfaceRef<TK::ITrack> track, TrackView* row,
                                             bool audioView)
    : TrackHeaderView(stack, std::move(track), row, audioView),
      mPreviousButton(this, kPreviousKeyframeCommand, false, -1),
      mAddRemoveButton(this, kAddRemoveKeyframeCommand, false, -1),
      mNextButton(this, kNextKeyframeCommand, false, -1),
      mNameEditor(this),
      mLeftDownMods(qorui::utility::GetCurrentModKeys()),
      mRightDownMods(qorui::utility::GetCurrentModKeys()) {}

// Covers the case where the header goes away without DestroySelf: no station is left holding a
// pointer to a dead listener.
TrackHeaderViewCommon::~TrackHeaderViewCommon() { qorcore::messaging::RemoveListenerFromAllStations(this); }

ZAF::Bitmap TrackHeaderViewCommon::Image(const char* name) { return ZAF::Bitmap::GetBitmap(GetResourceModule(), name); }

ZAF::Bitmap TrackHeaderViewCommon::DimmedImage(const char* name) {
    return ZAF::Bitmap::LoadDimmedBitmap(GetResourceModule(), name);
}

void TrackHeaderViewCommon::LogUsage(const char* event) { FWK::LogEvent("WULCommand", "", event); }

bool TrackHeaderViewCommon::IsRowExpanded() const { return mRow && mRow->IsExpanded(); }

// A header without a row counts as regular, so callers that go on to use the row must test it
// themselves.
bool TrackHeaderViewCommon::IsRegularRow() const { return !mRow || mRow->GetKind() != TrackTypeViewArea::kKindMaster; }

// ---- building

void TrackHeaderViewCommon::FinishCreateSelf(const ZAF::Rect& bounds) {
    WantsDragAndDropEvents(false);
    BuildControls(bounds.GetSize());
}

// Stops listening before the controls are destroyed, so no player, track or editor message reaches
// a header that is half taken apart. The editor's station ID is read while the editor still
// exists.
void TrackHeaderViewCommon::DestroySelf() {
    LeavePlayerStation();
    LeaveTrackStation();
    qorcore::messaging::RemoveListener(mNameEditor.GetStationID(), this);
    // The controls are created by separate methods, so some may never have been made; only created
    // ones are destroyed.
    for (ZAF::SubView* control : {static_cast<ZAF::SubView*>(&mPreviousButton), static_cast<ZAF::SubView*>(&mAddRemoveButton),
                                  static_cast<ZAF::SubView*>(&mNextButton), static_cast<ZAF::SubView*>(&mNameEditor)})
        if (control->IsCreated()) control->Destroy();
}

// Needs a track that offers the notification interface. The station name is kept so that leaving
// uses the very name that was joined.
void TrackHeaderViewCommon::JoinTrackStation() {
    InterfaceRef<TK::INotification> notification(mTrack);
    mTrackStation = notification->GetStationName();
    qorcore::messaging::AddListener(mTrackStation, this);
}

void TrackHeaderViewCommon::LeaveTrackStation() {
    if (!mTrackStation.empty()) qorcore::messaging::RemoveListener(mTrackStation, this);
    // Clearing the name makes a second call do nothing.
    mTrackStation = {};
}

void TrackHeaderViewCommon::CreateNameEditor(std::uint32_t) {
    // The name rectangle must be set before this, as the editor's place is taken from it once and
    // not updated here.
    mNameEditor.CreateEditText(ZAF::Rect::FromXYWH(mNameRect.left - 5, mNameRect.top, mNameRect.Width(), mNameRect.Height()),
                               false, QV::Track::kMaxNameLength, ZAF::KeyFilterStandard::AcceptAll);
    mNameEditor.SetWantsReturnMessage(true);
    mNameEditor.SetTextColor(ZAF::Color{209, 209, 209, 255});
    mNameEditor.SetFont(ZAF::FontManager::GetFontID(1, 0));
    // This is how an edited name gets back: the editor's value message arrives in ReceiveMessage,
    // which passes it to CommitNameEdit.
    qorcore::messaging::AddListener(mNameEditor.GetStationID(), this);
}

// Lays the three buttons edge to edge: at scale 1 and previousX 10 they span 10 to 25, 25 to 38
// and 38 to 53. The rectangles are kept because Click uses them to ignore presses on the buttons.
void TrackHeaderViewCommon::CreateKeyframeButtons(int previousX, int y) {
    using ZAF::BitmapID;
    const int h = Scaled(14);
    mPreviousRect = ZAF::Rect::FromXYWH(previousX, y, Scaled(13) + 2, h);
    mAddRemoveRect = ZAF::Rect::FromXYWH(mPreviousRect.right, y, Scaled(13), h);
    mNextRect = ZAF::Rect::FromXYWH(mAddRemoveRect.right, y, Scaled(13) + 2, h);
    auto make = [&](ZAF::ThemeButton& button, const ZAF::Rect& r, BitmapID normal, BitmapID rollover, BitmapID dimmed,
                    const char* tip, bool toggles) {
        ZAF::ThemeButton::Info info;
        info.normal = ZAF::BitmapDB::Get(normal);
        info.rollover = ZAF::BitmapDB::Get(rollover);
        info.dimmed = ZAF::BitmapDB::Get(dimmed);
        // Only the add/remove button toggles; its toggled state stands for a keyframe at the
        // current time.
        if (toggles) {
            info.toggles = true;
            info.toggledNormal = info.toggledRollover = ZAF::BitmapDB::Get(BitmapID::kKeyCurrentNavButtonSelectedBitmap);
            info.toggledDimmed = ZAF::BitmapDB::Get(BitmapID::kKeyCurrentNavButtonDimmedBitmap);
        }
        info.toolTip = tip;
        info.background = this;
        // Buttons start hidden and disabled. ShowKeyframeButtons makes them visible and
        // ApplyNavigatorToButtons enables them, so each needs both steps before it can be used.
        info.visible = false;
        button.CreateThemeButton(info, r);
        button.EnableWindow(false);
    };
    make(mPreviousButton, mPreviousRect, BitmapID::kKeyPrevNavButtonNormalBitmap, BitmapID::kKeyPrevNavButtonRolloverBitmap,
         BitmapID::kKeyPrevNavButtonDimmedBitmap,
         "$$$/Handlers/TimelineHandler/TLPreviousKeyframeTooltipString=Go to Previous Keyframe", false);
    make(mAddRemoveButton, mAddRemoveRect, BitmapID::kKeyCurrentNavButtonNormalBitmap,
         BitmapID::kKeyCurrentNavButtonRolloverBitmap, BitmapID::kKeyCurrentNavButtonDimmedBitmap,
         "$$$/Handlers/TimelineHandler/TLAddKeyframeTooltipString=Add/Remove Keyframe", true);
    make(mNextButton, mNextRect, BitmapID::kKeyNextNavButtonNormalBitmap, BitmapID::kKeyNextNavButtonRolloverBitmap,
         BitmapID::kKeyNextNavButtonDimmedBitmap, "$$$/Handlers/TimelineHandler/TLNextKeyframeTooltipString=Go to Next Keyframe",
         false);
}

void TrackHeaderViewCommon::ShowKeyframeButtons(bool show) {
    for (ZAF::ThemeButton* b : {&mPreviousButton, &mAddRemoveButton, &mNextButton}) {
        if (!b->IsCreated()) continue;
        if (show) {
            b->Invalidate();
            b->Show(true);
        } else {
            b->Hide();
        }
    }
}

void TrackHeaderViewCommon::LoadTargetImages() {
    mTargetImages = {Image("P_TargetTrackUpCorner_S.png"), Image("P_TargetTrackBottomCorner_S.png"), Image("P_TargetTrack_S.png")};
}

// The order matters where lines meet: the two right-hand columns are painted after the top line,
// and the bottom line stops two pixels short to leave them whole. In a header 100 wide, the bottom
// line covers 0 to 97 and the columns are 98 and 99.
void TrackHeaderViewCommon::PaintHeaderFrame(ZAF::DC& dc) {
    const ZAF::Rect r = ClientRect();
    dc.FillRect(ZAF::Rect::FromXYWH(r.left, r.top, r.Width() - 1, r.Height() - 1), TrackColor(kColorTrackHeaderNormalBack));
    dc.FillRect(ZAF::Rect::FromXYWH(r.left, r.top, r.Width(), 1), TrackColor(kColorTrackHeaderTopEdge));
    dc.FillRect(ZAF::Rect::FromXYWH(r.right - 1, r.top, 1, r.Height()), TrackColor(kColorTrackHeaderTopEdge));
    dc.FillRect(ZAF::Rect::FromXYWH(r.right - 2, r.top, 1, r.Height()), TrackColor(kColorTrackDividerDark));
    dc.FillRect(ZAF::Rect::FromXYWH(r.left, r.bottom - 1, r.Width() - 2, 1), TrackColor(kColorTrackDividerNormal));
    DrawTrackName(dc, mNameRect, TrackColor(kColorTrackHeaderText));
}

void TrackHeaderViewCommon::PaintBackground(ZAF::DC& dc) {
    dc.FillRect(ZAF::Rect::FromXYWH(0, 0, dc.Width(), dc.Height()), TrackColor(kColorTrackHeaderNormalBack));
}

// ---- player

void TrackHeaderViewCommon::JoinPlayerStation() {
    TrackViewArea* area = mStack ? mStack->GetTrackViewArea() : nullptr;
    const auto player = area ? area->GetPlayer() : nullptr;
    // With no player the station name isn't set here, and LeavePlayerStation skips an empty name.
    if (!player) return;
    mPlayerStation = player->GetStationID();
    qorcore::messaging::AddListener(mPlayerStation, this);
    // Takes the state from the player itself, since a header made during playback has missed the
    // start message. Without this, the later stop message would be ignored by ReceiveMessage.
    mPlaying = !player->IsStopped();
}

void TrackHeaderViewCommon::LeavePlayerStation() {
    if (!mPlayerStation.empty()) qorcore::messaging::RemoveListener(mPlayerStation, this);
    mPlayerStation = {};
}

// Stepping is turned off while the player runs. The add/remove button is left as it is.
void TrackHeaderViewCommon::OnPlayerStarted() {
    mPreviousButton.EnableWindow(false);
    mNextButton.EnableWindow(false);
}

// ---- keyframe navigator

void TrackHeaderViewCommon::ApplyNavigatorToButtons() {
    // Records whether any button really changed, so the track area is asked to refresh only then
    // and repeated updates with the same state cost no repaint.
    bool changed = false;
    auto enable = [&](ZAF::ThemeButton& b, bool on) {
        if (b.IsWindowEnabled() == on) return;
        b.EnableWindow(on);
        changed = true;
    };
    enable(mPreviousButton, mNavigation.hasPrevious);
    // Three cases: if a keyframe can be added, the button is enabled and untoggled; if one lies at
    // the current time, it is enabled and toggled, and a press removes it; if neither holds, it is
    // disabled and untoggled.
    if (mNavigation.canAdd) {
        if (mAddRemoveButton.IsToggled()) {
            mAddRemoveButton.SetToggle(false);
            changed = true;
        }
        enable(mAddRemoveButton, true);
    } else {
        if (mAddRemoveButton.IsToggled() != mNavigation.keyframeAtTime) {
            mAddRemoveButton.SetToggle(mNavigation.keyframeAtTime);
            changed = true;
        }
        enable(mAddRemoveButton, mNavigation.keyframeAtTime);
    }
    enable(mNextButton, mNavigation.hasNext);
    if (changed && mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->SetRefreshState(3);
}

void TrackHeaderViewCommon::UpdateKeyframeButtons() {
    TrackHeaderView::UpdateKeyframeButtons();
    // A collapsed row clears the record, so a keyframe command can't act on the item or times of
    // an earlier expanded state. The buttons themselves are not touched here.
    if (!IsRowExpanded()) {
        mNavigation = KeyframeNavigation{};
        return;
    }
    // Otherwise the last record and the button states stay in force until an update that does
    // follow.
    if (!NavigatorFollowsNow()) return;
    // The row can be used without a test because IsRowExpanded is false when there is none. If it
    // has no content view, the buttons are set again from the record already held.
    if (TrackContentView* content = mRow->GetContentView()) GetKeyframeNavigation(*content, mNavigation);
    ApplyNavigatorToButtons();
}

// ---- commands

// The common header has no display styles of its own: the audio and video headers answer for
// theirs, and every other header leaves the style commands to the framework.
bool TrackHeaderViewCommon::FindStyleCommandStatus(ZAF::CommandID, bool&, bool&) { return false; }

bool TrackHeaderViewCommon::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                             std::wstring& text) {
    // Style commands are asked about first; a true answer ends the search, and only the rest go on
    // to the base class.
    if (FindStyleCommandStatus(id, enabled, checked)) return true;
    return TrackHeaderView::FindCommandStatus(id, enabled, checked, mark, text);
}

bool TrackHeaderViewCommon::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    if (id == kPreviousKeyframeCommand || id == kNextKeyframeCommand) {
        // Jumps to the time stored at the last navigator update and doesn't search again. The
        // command counts as handled even when there is no sequence to move.
        if (const auto sequence = mRow ? mRow->GetSequence() : nullptr)
            QV::SequenceActions::SetSequencePlayerPosition(
                sequence, id == kPreviousKeyframeCommand ? mNavigation.previousTime : mNavigation.nextTime);
        return true;
    }
    if (id == kAddRemoveKeyframeCommand) {
        EditorController* controller = mRow ? mRow->GetEditorController() : nullptr;
        TrackContentView* content = mRow ? mRow->GetContentView() : nullptr;
        if (controller && content) {
            ControlPointEditor& editor = controller->GetControlPointEditor();
            // The same flag that set the button's look chooses the action, so the press does what
            // the button showed. Item and time come from the record too, not from where the
            // playhead is by now.
            if (mNavigation.canAdd) editor.AddKeyframeAtTime(content, mNavigation.item, mNavigation.currentTime);
            else editor.RemoveKeyframeAtTime(content, mNavigation.item, mNavigation.currentTime);
        }
        return true;
    }
    return TrackHeaderView::ObeyCommand(command);
}

void TrackHeaderViewCommon::RefreshContentView() {
    TrackContentView* content = mRow ? mRow->GetContentView() : nullptr;
    if (!content) return;
    // Only an expanded row drops its media requests, over the whole time range from 0 to the
    // maximum. The content is repainted in both cases.
    if (IsRowExpanded()) InvalidateMediaRequests(mRow->GetSequence(), content, qormediatypes::TickTime(0), qormediatypes::kTime_Max, true);
    content->InvalidateWithTrackArea();
}

// ---- names

void TrackHeaderViewCommon::StartNameEdit() {
    if (!mNameEditor.IsCreated()) return;
    // The current name goes in before the editor is shown, and selecting it all lets typing
    // replace it.
    mNameEditor.SetText(GetTrackName());
    mNameEditor.Show(true);
    mNameEditor.SelectAll();
    mNameEditor.ActivateTextEdit();
}

void TrackHeaderViewCommon::BeginNameEditAtPoint() {
    // Uses the point saved by the last double click, so this must run after
    // LeftButtonDoubleClickSelf. An empty name rectangle, as before layout, never starts an edit.
    if (mNameRect.Width() > 0 && mNameRect.Height() > 0 && mNameRect.Contains(mDoubleClickPoint)) StartNameEdit();
}

bool TrackHeaderViewCommon::IsEditingName() const { return mNameEditor.HasFocus(); }

void TrackHeaderViewCommon::CommitNameEdit(const Utf16String& text) {
    // The editor goes away first: renaming repaints the rows.
    const bool hadFocus = mNameEditor.HasFocus();
    // The focus was read before hiding because hiding can change it. It goes to the top level
    // window only if the editor had it, so a commit doesn't pull it away from another view.
    mNameEditor.Hide();
    if (hadFocus) GetTopLevel()->SetFocus();
    // A name that fails the check is dropped without a message and the track keeps its old one.
    if (QV::Track::IsNameValid(mRow ? mRow->GetSequence() : nullptr, text)) QV::Track(mTrack).SetName(text);
}

void TrackHeaderViewCommon::OnTrackNameChanged() { InvalidateWithTrackArea(); }

// ---- mouse

bool TrackHeaderViewCommon::InRightEdge(const ZAF::Point& p) const {
    const ZAF::Rect r = ClientRect();
    return p.x > r.left + r.Width() - kRightEdgeZone;
}

bool TrackHeaderViewCommon::InTopEdge(const ZAF::Point& p) const {
    // Collapsed rows have no top edge zone, so their height can't be dragged.
    return IsRowExpanded() && p.y < ClientRect().top + kTopEdgeZone;
}

// Goes through window coordinates: with the header's origin at (40, 200) and the stack's at (40,
// 50), the point (5, 3) becomes (5, 153). Without a stack the point comes back unchanged.
ZAF::Point TrackHeaderViewCommon::ToStackPoint(const ZAF::Point& p) const {
    if (!mStack) return p;
    return p + ClientToWindow(ZAF::Point{0, 0}) - mStack->ClientToWindow(ZAF::Point{0, 0});
}

void TrackHeaderViewCommon::SetChosenCursor(std::uint32_t code) {
    EditorController* controller = mRow ? mRow->GetEditorController() : nullptr;
    if (!controller) return;
    // The cursor is stored as well as set, so that SetCursorSelf can put the same one back when
    // asked.
    mCursor = controller->GetToolManager().GetCursorForCode(code);
    controller->GetToolManager().SetCursor(mCursor);
}

void TrackHeaderViewCommon::StartDrag(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    const ZAF::Rect r = ClientRect();
    if (!mStack) return;
    // The right edge is tested first, so in the corner where both zones meet the drag changes the
    // width.
    if (InRightEdge(p)) {
        mWidthDrag = true;
        CaptureMouse();
        // The anchor is the header's edge, not the pointer. EndDrag adds the distance moved to it,
        // so grabbing the zone a few pixels off the edge doesn't shift the result.
        mDragAnchor = ZAF::Point{r.left + r.Width() - 1, ToStackPoint(p).y};
        const std::int32_t lower = TrackHeaderView::GetDefaultWidth();
        // At scale 1 the width can go from 50 to 246. Taking the larger of the two as upper limit
        // keeps the range valid.
        mStack->StartTrackingLine(ToStackPoint(p), mods, false, lower, std::max(MaximumDragWidth(), lower));
    } else if (InTopEdge(p)) {
        mHeightDrag = true;
        CaptureMouse();
        mDragAnchor = ToStackPoint(ZAF::Point{p.x, r.top});
        // The row's bottom stays fixed and its top moves, so the greatest height gives the
        // smallest y. With the bottom at 300 and scale 1, the line may run from -260 (height 560)
        // to 240 (height 60).
        const std::int32_t lower = ToStackPoint(ZAF::Point{0, r.top + r.Height() - MaximumTrackHeight()}).y;
        const std::int32_t upper = ToStackPoint(ZAF::Point{0, r.top + r.Height() - MinimumTrackHeight()}).y;
        mStack->StartTrackingLine(ToStackPoint(p), mods, true, lower, std::max(upper, lower));
    }
}

bool TrackHeaderViewCommon::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    mLeftDown = true;
    mLeftDownPoint = p;
    mLeftDownMods = mods;
    // Both flags are cleared before StartDrag may set one, since the release treats a press with
    // neither set as a click.
    mWidthDrag = mHeightDrag = false;
    StartDrag(p, mods);
    return true;
}

bool TrackHeaderViewCommon::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    std::uint32_t code = 100;
    TrackViewArea* area = mStack ? mStack->GetTrackViewArea() : nullptr;
    // During a drag the cursor follows the kind of drag and not the pointer's place, so it doesn't
    // flicker when the pointer leaves the edge zone.
    if (mLeftDown && (mWidthDrag || mHeightDrag)) {
        code = mWidthDrag ? 1001 : 1000;
        if (mStack) mStack->ContinueTrackingLine(ToStackPoint(p), mods);
    } else if (!mLeftDown && !mRightDown && area) {
        if (InRightEdge(p)) {
            code = 1001;
            area->SetStatusText(qorcore::utility::Localize(
                "$$$/Handlers/TimelineHandler/TLVerticalAdjustStatusString=Drag to adjust the width of the track headers."));
        } else if (InTopEdge(p)) {
            code = 1000;
            area->SetStatusText(qorcore::utility::Localize(
                "$$$/Handlers/TimelineHandler/TLHorizontalAdjustStatusString=Drag to adjust the height of the track."));
        } else {
            area->ClearStatusText();
        }
    }
    SetChosenCursor(code);
    return true;
}

// Returns false, setting nothing, while the application may not set the cursor or the stored one
// is invalid.
bool TrackHeaderViewCommon::SetCursorSelf() {
    if (!ZAF::WULApplication::Instance().MaySetCursor() || mCursor == ZAF::Cursor::kInvalid) return false;
    ZAF::Cursor::Set(mCursor);
    return true;
}

void TrackHeaderViewCommon::EndDrag(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    const ZAF::Point stackPoint = ToStackPoint(p);
    ReleaseMouse();
    // Filled by EndTrackingLine with the distance the line moved. It stays 0 without a stack, and
    // 0 means that no size is changed.
    std::int32_t d = 0;
    if (mStack) mStack->EndTrackingLine(stackPoint, mods, d);
    if (d != 0 && mStack && mRow) {
        if (mWidthDrag) {
            // With the header's left at 0 and a width of 150, the anchor is 149; a move of 20 asks
            // for 169.
            mStack->AdjustHeaderWidth(mDragAnchor.x + d);
        } else {
            const ZAF::Rect r = ClientRect();
            // Moving up gives a negative distance: a row from 200 to 300 dragged by -30 gets its
            // top at 170, so its new height is 130.
            const std::int32_t top = mDragAnchor.y + d;
            const std::int32_t bottom = ToStackPoint(ZAF::Point{0, r.top + r.Height()}).y;
            const auto track = mRow->GetTrack();
            const std::int32_t oldHeight =
                mRow->IsExpanded() ? mStack->GetExpandedTrackHeight(track) : mStack->GetCollapsedTrackHeight(track);
            const std::int32_t newHeight = bottom - top;
            // With Shift held, the change in height is broadcast with the track's media type
            // instead of this row's new height being set. In an example with an old height of 100
            // and a new one of 130, the message carries 30.
            if (mods & ZAF::kModifierShift) {
                qorcore::messaging::BroadcastMessage(mStack->GetStationName(),
                                                     ChangeExpandedTracksHeightMessage(newHeight - oldHeight, track->GetMediaType()));
            } else {
                mStack->SetTrackHeight(mRow, oldHeight, newHeight);
            }
        }
    }
    SetChosenCursor(100);
    // Cleared last, because the choice between width and height above reads them.
    mWidthDrag = mHeightDrag = false;
}

void TrackHeaderViewCommon::Click() {
    // Tests where the button went down, not where it was released. An empty rectangle, such as
    // that of a button never laid out, matches nothing.
    auto inside = [&](const ZAF::Rect& r) { return r.Width() > 0 && r.Height() > 0 && r.Contains(mLeftDownPoint); };
    if (inside(mPreviousRect) || inside(mAddRemoveRect) || inside(mNextRect)) return;
    // Rows of the master kind, and locked tracks, can't be targeted by a click.
    if (!mRow || !IsRegularRow() || !mTrack || mTrack->IsLocked()) return;
    mRow->SetTargeted(!mRow->IsTargeted());
    // The stack hears of it only when targeting was switched on, after the row's own state has
    // changed.
    if (mRow->IsTargeted() && mStack) mStack->SetTargetTrack(mRow);
}

bool TrackHeaderViewCommon::LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    mLeftDown = false;
    // A press that started no drag is a click wherever the button comes up. A release after a drag
    // never counts as one, even if the line didn't move.
    if (!mWidthDrag && !mHeightDrag) {
        Click();
        return true;
    }
    EndDrag(p, mods);
    return true;
}

bool TrackHeaderViewCommon::LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    // Only remembers the point; the name edit itself starts in BeginNameEditAtPoint.
    mDoubleClickPoint = p;
    return true;
}

bool TrackHeaderViewCommon::RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    mRightDown = true;
    mRightDownPoint = p;
    mRightDownMods = mods;
    return true;
}

bool TrackHeaderViewCommon::RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    mRightDown = false;
    if (!mRow) return true;
    // Marked before the menu opens, so its commands can find the row they are meant for. A master
    // row is marked too but gets no menu from here.
    mRow->SetContextMenuTarget(true);
    if (!IsRegularRow()) return true;
    const auto menu = ZAF::CreateNewMenuFromFile(GetResourceModuleRef(), ContextMenuName(), "Menus_Win");
    if (menu) ZAF::MenuUtils::TrackContextMenu(menu, p, this, true);
    return true;
}

// ---- messages

void TrackHeaderViewCommon::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (auto* m = MessageCast<ZAF::ValueChangedMessage>(message)) {
        CommitNameEdit(m->value);
    } else if (auto* changed = MessageCast<TK::TrackChangedMessage>(message)) {
        // Compares object identity, so a change message about another track doesn't repaint this
        // header.
        if (changed->track && mTrack && IsSameObject(changed->track, mTrack)) OnTrackNameChanged();
    } else if (MessageCast<YM::PlayerIsPlayingMessage>(message)) {
        // Buttons are disabled before the flag is set and the track area is asked to refresh, so
        // that refresh shows them in their new state.
        OnPlayerStarted();
        mPlaying = true;
        if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->SetRefreshState(3);
    } else if (MessageCast<YM::PlayerIsStoppedMessage>(message)) {
        // A stop without a known start is ignored, so repeated stop messages run OnPlayerStopped
        // once. The flag is cleared before the call, which therefore already sees the player as
        // stopped.
        if (!mPlaying) return;
        mPlaying = false;
        OnPlayerStopped();
    }
}

}  // namespace Vantrel
