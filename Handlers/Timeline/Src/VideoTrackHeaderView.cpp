/*
 * Builds and runs the controls of one video row's header. BuildControls creates the triangle, hide
 * button, name and keyframe controls and loads the row's stored display style; user input then
 * arrives through ObeyCommand or, for the triangle, as a station message in ReceiveMessage.
 * mHidden mirrors the track's mute state, while the thumbnail style lives in a row property, from
 * which the menu check marks are read. DestroySelf must take the header off the triangle's station
 * that BuildControls joined.
 */
#include "VideoTrackHeaderView.h"
#include <cmath>
#include "QV/SequenceTrackActions.h"
#include "TrackColorIDs.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "ZAF/ControlMessages.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::messaging::MessageCast;

namespace {
const qorcore::utility::ImmutableString kDisplayStyleKey{"TL.SQTrackVideoDisplayStyle"};
const qorcore::utility::ImmutableString kKeyframeStyleKey{"TL.SQTrackVideoKeyframeStyle"};
constexpr std::int32_t kMissing = -1;  // 0xFFFFFFFF: the property is not stored
}  // namespace

VideoTrackHeaderView::VideoTrackHeaderView(TrackTypeViewArea* stack, InterfaceRef<TK::ITrack> track, TrackView* row,
                                           bool audioView)
    : TrackHeaderViewCommon(stack, std::move(track), row, audioView), mHideButton(this, kHideVideoCommand, false, -1),
      mTriangle(this) {}

VideoTrackHeaderView::~VideoTrackHeaderView() = default;

// Positions run left to right and each depends on the one before: the triangle's default width
// places the hide button, whose right edge places the name and the keyframe area. The row may be
// null, in which case no style is loaded.
void VideoTrackHeaderView::BuildControls(const ZAF::Size& size) {
    const int W = size.width;
    JoinTrackStation();
    const ZAF::Size tri = ZAF::DisclosureTriangle::DefaultSize();
    mTriangle.CreateTriangle(ZAF::Point{Scaled(6), Scaled(8)});
    mTriangle.SetIsExpertRoomControl(true);
    qorcore::messaging::AddListener(mTriangle.GetStationID(), this);
    mTriangle.SetToolTip("$$$/Fennick/Handlers/Timeline/CollapseExpandTrack=Collapse-Expand Track");
    // Raised around the calls that set up the triangle, so that a state message arriving meanwhile
    // is dropped by OnTriangle and building the header does not resize the row.
    mSettingTriangle = true;
    mTriangle.SetState(IsRowExpanded(), true);
    mTriangle.SetColor(TrackColor(kColorTrackHeaderNormalBack));
    if (IsAudioView()) mTriangle.Hide();
    else mTriangle.Show(true);
    mSettingTriangle = false;

    mHideRect = ZAF::Rect::FromXYWH(Scaled(6) + tri.width + 5, Scaled(8) - 1, Scaled(23), Scaled(15));
    ZAF::ThemeButton::Info info;
    info.normal = Image("E_Clip_Sm_N.png");
    info.rollover = Image("E_Clip_Sm_R.png");
    info.dimmed = DimmedImage("E_Clip_Sm_R.png");
    info.toggles = true;
    info.toggledNormal = Image("E_HideVideo_Sm_N.png");
    info.toggledRollover = Image("E_HideVideo_Sm_R.png");
    info.toggledDimmed = DimmedImage("E_HideVideo_Sm_R.png");
    info.toolTip = "$$$/Handlers/TimelineHandler/TLVideoShowToolTipString=Hide Video:\nExport without Video";
    info.toggledToolTip = "$$$/Handlers/TimelineHandler/TLVideoHideToolTipString=Show Video:\nExport with Video";
    info.background = this;
    mHideButton.CreateThemeButton(info, mHideRect);
    mHidden = mTrack && mTrack->IsMuted();
    mHideButton.SetToggle(mHidden);

    const int nameX = mHideRect.right + 8;
    mNameRect = ZAF::Rect::FromXYWH(nameX, Scaled(3) + 2, W - Scaled(10) - 4 - nameX, Scaled(17));
    const int keyY = Scaled(8) + tri.height + Scaled(8);
    mKeyframeAreaRect = ZAF::Rect::FromXYWH(nameX, keyY, Scaled(55), Scaled(16));
    CreateNameEditor(521);
    CreateKeyframeButtons(nameX, keyY);
    LoadTargetImages();

    if (mRow) {
        std::int32_t style = mRow->GetTrackProperty(kDisplayStyleKey, kMissing);
        if (style == kMissing) {
            // Stored at once, because the menu checks its items against the property: left at -1,
            // no thumbnail item would show a check mark.
            style = 0;
            mRow->SetTrackProperty(kDisplayStyleKey, style);
        }
        // In the audio view the row factory has set style 2 already; it stays.
        if (!IsAudioView()) SetDisplayStyle(style);
        // Unlike the display style, the keyframe style is not restored: each build overwrites the
        // stored value with 0.
        mRow->SetTrackProperty(kKeyframeStyleKey, 0);
        SetKeyframeStyle(0);
    }
    JoinPlayerStation();
    UpdateKeyframeButtonVisibility();
}

void VideoTrackHeaderView::DestroySelf() {
    TrackHeaderViewCommon::DestroySelf();
    qorcore::messaging::RemoveListener(mTriangle.GetStationID(), this);
    for (ZAF::SubView* control : {static_cast<ZAF::SubView*>(&mTriangle), static_cast<ZAF::SubView*>(&mHideButton)})
        if (control->IsCreated()) control->Destroy();
}

// A collapsed row shows no keyframe buttons. For an expanded one the navigator is applied first,
// so the buttons do not appear with an outdated state.
void VideoTrackHeaderView::UpdateKeyframeButtonVisibility() {
    const bool expanded = IsRowExpanded();
    if (expanded) ApplyNavigatorToButtons();
    ShowKeyframeButtons(expanded);
}

// Only brings the flag and the button in line with the given state; the track is not touched.
// HideVideo is the path that mutes it.
void VideoTrackHeaderView::SetMuteState(bool muted) {
    mHidden = muted;
    mHideButton.SetToggle(muted);
}

void VideoTrackHeaderView::HideVideo() {
    mHidden = !mHidden;
    mHideButton.SetToggle(mHidden);
    QV::SequenceActions::MuteTrack(mTrack, mHidden);
    RefreshContentView();
}

void VideoTrackHeaderView::SetThumbnailStyle(std::int32_t style, const char* event) {
    if (mRow) mRow->SetTrackProperty(kDisplayStyleKey, style);
    SetDisplayStyle(style);
    LogUsage(event);
    RefreshContentView();
}

// The numbers are the stored style values and must match those ObeyCommand passes to
// SetThumbnailStyle, or the check mark lands on the wrong item. Any other id returns false and
// leaves both outputs as they were.
bool VideoTrackHeaderView::FindStyleCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked) {
    std::int32_t wanted = 0;
    switch (id) {
        case kNoThumbnailsCommand: wanted = 2; break;
        case kAllThumbnailsCommand: wanted = 3; break;
        case kHeadAndTailThumbnailsCommand: wanted = 0; break;
        case kHeadThumbnailCommand: wanted = 1; break;
        default: return false;
    }
    enabled = true;
    checked = mRow && mRow->GetTrackProperty(kDisplayStyleKey, kMissing) == wanted;
    return true;
}

bool VideoTrackHeaderView::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                             std::wstring& text) {
    // The range test relies on the four thumbnail ids being consecutive, 5225 to 5228; an id added
    // outside that run would go to the base class.
    if (id >= kNoThumbnailsCommand && id <= kHeadThumbnailCommand) {
        FindStyleCommandStatus(id, enabled, checked);
        mark = checked ? ZAF::MenuMark::kCheck : ZAF::MenuMark::kNone;
        return true;
    }
    return ZAF::SubView::FindCommandStatus(id, enabled, checked, mark, text);
}

bool VideoTrackHeaderView::ObeyCommand(const ZAF::Command& command) {
    switch (command.GetID()) {
        case kHideVideoCommand: HideVideo(); return true;
        case kNoThumbnailsCommand: SetThumbnailStyle(2, "VideoNoThumbnails"); return true;
        case kAllThumbnailsCommand: SetThumbnailStyle(3, "VideoAllThumbnails"); return true;
        case kHeadAndTailThumbnailsCommand: SetThumbnailStyle(0, "VideoFirstAndLastThumbnails"); return true;
        case kHeadThumbnailCommand: SetThumbnailStyle(1, "VideoFirstThumbnail"); return true;
        default: return TrackHeaderViewCommon::ObeyCommand(command);
    }
}

// Both heights and the old state are read before SetExpanded changes the row. With heights of 30
// collapsed and 80 expanded, opening a collapsed row passes 30, then 80, to SetTrackHeight.
void VideoTrackHeaderView::OnTriangle(bool open) {
    if (mSettingTriangle || !mRow || !mStack) return;
    const auto track = mRow->GetTrack();
    const bool wasExpanded = mRow->IsExpanded();
    const std::int32_t expandedHeight = mStack->GetExpandedTrackHeight(track);
    const std::int32_t collapsedHeight = mStack->GetCollapsedTrackHeight(track);
    mRow->SetExpanded(open);
    mStack->SetTrackHeight(mRow, wasExpanded ? expandedHeight : collapsedHeight, wasExpanded ? collapsedHeight : expandedHeight);
    UpdateKeyframeButtons();
    UpdateKeyframeButtonVisibility();
}

void VideoTrackHeaderView::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (auto* m = MessageCast<ZAF::DisclosureTriangleStateChangedMessage>(message)) OnTriangle(m->open);
    else TrackHeaderViewCommon::ReceiveMessage(message);
}

void VideoTrackHeaderView::PaintSelf(ZAF::DC& dc) {
    const bool targeted = mRow && mRow->IsTargeted();
    PaintHeaderFrame(dc);
    if (!targeted) return;
    const ZAF::Rect r = ClientRect();
    const int five = Scaled(5), tile = Scaled(20);
    DrawImage(dc, ZAF::Rect::FromXYWH(five - 1, 0, 0, 0), mTargetImages[0]);
    DrawImage(dc, ZAF::Rect::FromXYWH(five - 1, r.Height() - five - 1, 0, 0), mTargetImages[1]);
    // A scale small enough to make the tile 0 would divide by zero below.
    if (tile <= 0) return;
    // Rounds up so that the bar reaches the bottom: a height of 50 with 20-pixel tiles gives (50 +
    // 19) / 20 = 3 tiles, at 0, 20 and 40.
    const int tiles = (r.Height() + tile - 1) / tile;
    for (int k = 0; k < tiles; ++k) DrawImage(dc, ZAF::Rect::FromXYWH(0, k * tile, 0, 0), mTargetImages[2]);
}

}  // namespace Vantrel
