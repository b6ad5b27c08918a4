/*
 * Runs the header cell of an audio row. BuildControls lays out the controls and joins the message
 * stations; from then on ObeyCommand turns clicks and menu choices into changes of the track's
 * mute, solo and stored styles, while ReceiveMessage brings the buttons back in line with the
 * track, the triangle and the workspace views. The mute button shows two things at once, the
 * track's own mute and silence caused by another track's solo, so a change of solo here is passed
 * to the whole stack. The narration and solo buttons exist just in the audio view, which is why
 * other methods test IsCreated first.
 */
#include "AudioTrackHeaderView.h"
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "ORV/ORVMessages.h"
#include "QV/SequenceTrackActions.h"
#include "QV/TrackMuteControl.h"
#include "TK/ISequence.h"
#include "TK/ITrackGroup.h"
#include "TK/ModelMessages.h"
#include "TrackColorIDs.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "RUV/Player.h"
#include "ZAF/ControlMessages.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::messaging::MessageCast;

namespace {
// Both styles are stored with the track under these keys. Display style: 0 full waveform, 1 none,
// 2 half. Keyframe style: 0 the clips' keyframes, 2 the track's.
const qorcore::utility::ImmutableString kDisplayStyleKey{"TL.SQTrackAudioDisplayStyle"};
const qorcore::utility::ImmutableString kKeyframeStyleKey{"TL.SQTrackAudioKeyframeStyle"};
constexpr std::int32_t kMissing = -1;  // 0xFFFFFFFF: the property is not stored
}  // namespace

// The mute control is looked up through mTrack, because the track parameter has already been moved
// into the base class. The result can be null, and its users test for that.
AudioTrackHeaderView::AudioTrackHeaderView(TrackTypeViewArea* stack, InterfaceRef<TK::ITrack> track, TrackView* row,
                                           bool audioView)
    : TrackHeaderViewCommon(stack, std::move(track), row, audioView),
      mMuteButton(this, kMuteCommand, false, -1),
      mSoloButton(this, kSoloCommand, false, -1),
      mNarrationButton(this, kNarrationCommand, false, -1),
      mTriangle(this),
      mMuteControl(QV::GetTrackMuteControl(mTrack)) {}

AudioTrackHeaderView::~AudioTrackHeaderView() = default;

// The dimmed states are derived from the rollover image and the given toggled image, so callers
// name no plain dimmed file. A null toggledTip leaves the toggled tool tip unset.
void AudioTrackHeaderView::CreateButton(ZAF::ThemeButton& button, const ZAF::Rect& r, const char* normal,
                                        const char* rollover, const char* toggledNormal, const char* toggledRollover,
                                        const char* toggledDimmed, const char* tip, const char* toggledTip) {
    ZAF::ThemeButton::Info info;
    info.normal = Image(normal);
    info.rollover = Image(rollover);
    info.dimmed = DimmedImage(rollover);
    info.toggles = true;
    info.toggledNormal = Image(toggledNormal);
    info.toggledRollover = Image(toggledRollover);
    info.toggledDimmed = DimmedImage(toggledDimmed);
    info.toolTip = tip;
    if (toggledTip) info.toggledToolTip = toggledTip;
    info.background = this;
    button.CreateThemeButton(info, r);
}

void AudioTrackHeaderView::BuildControls(const ZAF::Size& size) {
    const int W = size.width, H = size.height;
    JoinTrackStation();
    qorcore::messaging::AddListener(ORV::kStation_OpenCloseView, this);
    qorcore::messaging::AddListener(ORV::kStation_Workspace, this);

    // The triangle, set to the row's state without answering its own message.
    const ZAF::Size tri = ZAF::DisclosureTriangle::DefaultSize();
    mTriangle.CreateTriangle(ZAF::Point{Scaled(6), Scaled(8)});
    mTriangle.SetIsExpertRoomControl(true);
    qorcore::messaging::AddListener(mTriangle.GetStationID(), this);
    mTriangle.SetToolTip("$$$/Fennick/Handlers/Timeline/CollapseExpandTrack=Collapse-Expand Track");
    mSettingTriangle = true;
    mTriangle.SetState(IsRowExpanded(), true);
    mTriangle.SetColor(TrackColor(kColorTrackHeaderNormalBack));
    mTriangle.Show(true);
    mSettingTriangle = false;

    // The mute button and, from its place, the name and the navigator. A track without a mute
    // control keeps the same layout; its button does nothing.
    mMuteRect = ZAF::Rect::FromXYWH(Scaled(6) + tri.width + 5, Scaled(8) - 1, Scaled(23), Scaled(15));
    // Without a row or sequence both special tracks stay null, and the button gets the images of
    // an ordinary audio track.
    const auto sequence = mRow ? mRow->GetSequence() : nullptr;
    const auto narration = sequence ? QV::SequenceActions::GetNarrationTrack(sequence) : nullptr;
    const auto background = sequence ? QV::SequenceActions::GetBackgroundTrack(sequence) : nullptr;
    const char* const muteTip = "$$$/Handlers/TimelineHandler/TLAudioMuteToolTipString=Mute Track:\nExport without Audio";
    const char* const unmuteTip = "$$$/Handlers/TimelineHandler/TLAudioUnMuteToolTipString=Unmute Track:\nExport with Audio";
    if (narration && IsSameObject(narration, mTrack)) {
        CreateButton(mMuteButton, mMuteRect, "E_Narration_Sm_N.png", "E_Narration_Sm_R.png", "E_MuteNarration_Sm_N.png",
                     "E_MuteNarration_Sm_R.png", "E_MuteNarration_Sm_R.png", muteTip, unmuteTip);
    } else if (background && IsSameObject(background, mTrack)) {
        CreateButton(mMuteButton, mMuteRect, "E_Soundtrack_Sm_N.png", "E_Soundtrack_Sm_R.png", "E_MuteSoundtrack_Sm_N.png",
                     "E_MuteSoundtrack_Sm_R.png", "E_MuteSoundtrack_Sm_R.png", muteTip, unmuteTip);
    } else {
        CreateButton(mMuteButton, mMuteRect, "E_Audio_Sm_N.png", "E_Audio_Sm_R.png", "E_MuteTrack_N.png", "E_MuteTrack_R.png",
                     "E_MuteTrack_R.png", muteTip, unmuteTip);
    }
    if (!mMuteControl) mMuteButton.EnableWindow(false);

    const int nameX = mMuteRect.right + 8;
    const int nameY = IsAudioView() ? mMuteRect.top : Scaled(3) + 2;
    // The name takes the width left over at the right. With Scaled(n) equal to n, a header 200
    // wide and nameX at 54, it is 200 - 10 - 4 - 54 = 132 wide and ends at 186.
    mNameRect = ZAF::Rect::FromXYWH(nameX, nameY, W - Scaled(10) - 4 - nameX, Scaled(17));
    const int keyY = Scaled(8) + tri.height + Scaled(8);
    mKeyframeAreaRect = ZAF::Rect::FromXYWH(nameX, keyY, Scaled(55), Scaled(16));
    CreateNameEditor(520);
    // In the audio view the keyframe buttons start under the mute button, elsewhere under the
    // name.
    CreateKeyframeButtons(IsAudioView() ? mMuteRect.left : nameX, keyY);

    LoadTargetImages();
    const char* const channels[8] = {"P_ChannelL_N.png",  "P_ChannelR_N.png",  "P_ChannelLF_N.png",  "P_ChannelRF_N.png",
                                     "P_ChannelLR_N.png", "P_ChannelRR_N.png", "P_ChannelCen_N.png", "P_ChannelLFE_N.png"};
    for (std::size_t i = 0; i < mChannelImages.size(); ++i) mChannelImages[i] = Image(channels[i]);
    mChannelColumn = ZAF::Rect::FromXYWH(W - Scaled(3) - Scaled(15), Scaled(16), Scaled(3) + Scaled(15), H - Scaled(16));

    if (mRow) {
        // A track without a stored style gets 2, and the value is written back: the menu's check
        // mark compares the stored property, so no waveform item would be checked otherwise.
        std::int32_t style = mRow->GetTrackProperty(kDisplayStyleKey, kMissing);
        if (style == kMissing) {
            style = 2;
            mRow->SetTrackProperty(kDisplayStyleKey, style);
        }
        SetDisplayStyle(style);
        // Unlike the display style, the keyframe style is set back to 0 on each build, whatever
        // the track had stored.
        mRow->SetTrackProperty(kKeyframeStyleKey, 0);
        SetKeyframeStyle(0);
    }

    if (IsAudioView()) {
        const ZAF::Bitmap recorder = Image("E_Recorder_N.png");
        // Placed to the right of mNextRect, so that rectangle has to be valid by now. The solo
        // button then takes its position and size from this one.
        const ZAF::Rect narrationRect =
            ZAF::Rect::FromXYWH(mNextRect.right + Scaled(12), mNextRect.top, recorder.Width(), recorder.Height());
        CreateButton(mNarrationButton, narrationRect, "E_Recorder_N.png", "E_Recorder_R.png", "E_Recorder_S.png",
                     "E_Recorder_R.png", "E_Recorder_S.png", "$$$/Handlers/TimelineHandler/HeaderRecorderButton=Add Narration",
                     nullptr);
        if (narration && IsSameObject(narration, mTrack)) {
            mNarrationButton.SetIsOn(true);
            mNarrationButton.SetToggle(true);
        }
        const auto player = mStack && mStack->GetTrackViewArea() ? mStack->GetTrackViewArea()->GetPlayer() : nullptr;
        // Narration cannot be started while the player runs or the narration view is open;
        // OnPlayerStopped and the view's close message enable the button again.
        if ((player && !player->IsStopped()) || IsNarrationViewOpen()) mNarrationButton.EnableWindow(false);
        CreateButton(mSoloButton, ZAF::Rect::FromXYWH(narrationRect.right + Scaled(10), narrationRect.top, narrationRect.Width(),
                                                      narrationRect.Height()),
                     "E_Solo_N.png", "E_Solo_R.png", "E_Solo_S.png", "E_Solo_R.png", "E_Solo_S.png",
                     "$$$/Handlers/TimelineHandler/HeaderSoloButton=Solo track", nullptr);
    }
    JoinPlayerStation();
    // Comes last, since it shows, hides and toggles the controls created above.
    UpdateControls();
}

bool AudioTrackHeaderView::IsNarrationViewOpen() const {
    ORV::ORVIsViewOpen question;
    question.viewID = ORV::kAudioNarrationViewID;
    // The answer comes back in the message itself: a listener fills in answered and open during
    // the broadcast, and both are read right after it.
    qorcore::messaging::BroadcastMessage(ORV::kStation_Workspace, question);
    // Nobody answering counts as open: the button stays off rather than start a second narration.
    return !question.answered || question.open;
}

void AudioTrackHeaderView::DestroySelf() {
    TrackHeaderViewCommon::DestroySelf();
    qorcore::messaging::RemoveListener(mTriangle.GetStationID(), this);
    // The buttons that exist just in the audio view may not have been created, hence the test
    // before each Destroy.
    for (ZAF::SubView* control : {static_cast<ZAF::SubView*>(&mTriangle), static_cast<ZAF::SubView*>(&mMuteButton),
                                  static_cast<ZAF::SubView*>(&mNarrationButton), static_cast<ZAF::SubView*>(&mSoloButton)})
        if (control->IsCreated()) control->Destroy();
}

void AudioTrackHeaderView::UpdateControls() {
    mSoloed = mTrack && mTrack->IsSolo();
    // Forced, because a newly built button needs its toggle set even when the flags have not
    // changed since the last call.
    UpdateMuteButton(true);
    const bool expanded = IsRowExpanded();
    if (expanded) ApplyNavigatorToButtons();
    ShowKeyframeButtons(expanded);
    // A collapsed row has no room for the lower controls, so they are hidden rather than destroyed
    // and come back on expanding.
    for (ZAF::ThemeButton* b : {&mSoloButton, &mNarrationButton}) {
        if (!b->IsCreated()) continue;
        if (expanded) b->Show(true);
        else b->Hide();
    }
    if (expanded && mSoloButton.IsCreated()) mSoloButton.SetToggle(mSoloed);
}

// Looks through the sequence's audio tracks for a soloed one other than this. A missing row,
// sequence or group counts as no solo.
bool AudioTrackHeaderView::AnotherTrackSoloed() const {
    const auto sequence = mRow ? mRow->GetSequence() : nullptr;
    const auto group = sequence ? sequence->GetTrackGroup(TK::kMediaType_Audio) : nullptr;
    if (!group) return false;
    for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
        const auto other = group->GetTrack(i);
        if (other && !IsSameObject(other, mTrack) && other->IsSolo()) return true;
    }
    return false;
}

void AudioTrackHeaderView::UpdateMuteButton(bool force) {
    const bool oldMuted = mMuted, oldImplicit = mImplicitlyMuted;
    mSoloed = mTrack && mTrack->IsSolo();
    mMuted = mMuteControl && mMuteControl->GetBoolValue();
    // With tracks A and B and B soloed, A is implicitly muted as long as it is neither soloed nor
    // muted itself. If A has its own mute, this flag is false and mMuted alone keeps the button
    // toggled.
    mImplicitlyMuted = AnotherTrackSoloed() && !mSoloed && !mMuted;
    // The toggle is left alone when neither flag moved; force skips this shortcut.
    if (!force && oldMuted == mMuted && oldImplicit == mImplicitlyMuted) return;
    mMuteButton.SetToggle(mMuted || mImplicitlyMuted);
}

// The argument is ignored: the state is read afresh from the mute control and the solo flags.
void AudioTrackHeaderView::SetMuteState(bool) { UpdateMuteButton(false); }

// Switches the button off and also disables it. It becomes usable again when the narration view
// closes, or when the player stops while that view is not open.
void AudioTrackHeaderView::ResetNarrationButton() {
    if (!mNarrationButton.IsCreated()) return;
    mNarrationButton.SetIsOn(false);
    mNarrationButton.SetToggle(false);
    mNarrationButton.EnableWindow(false);
}

void AudioTrackHeaderView::StartNameEdit() {
    if (!IsRegularRow()) return;
    TrackHeaderViewCommon::StartNameEdit();
}

// ---- commands

void AudioTrackHeaderView::Mute() {
    // The button does one of two things. Normally it flips the track's own mute; on a track
    // silenced by another's solo it leaves the mute control alone and solos this track too.
    if (!mImplicitlyMuted) {
        LogUsage(mMuted ? "AudioUnMute" : "AudioMute");
        // Without the back end's control there is nothing to switch.
        if (mMuteControl) {
            const bool muted = !mMuted;
            // mMuted is a cached value and the control may have been switched elsewhere. If the
            // cache says unmuted while the control is already muted, the target equals the
            // control's value, nothing is applied, and the update below refreshes the cache.
            if (mMuteControl->GetBoolValue() != muted) {
                mMuteControl->SetBoolValue(muted);
                mMuteControl->Apply();
            }
        }
        // Forced, so that the toggle is set again even if the flags stayed the same, as they do on
        // a track without a mute control.
        UpdateMuteButton(true);
    } else if (!mMuted) {
        // Silenced by another track's solo: this track joins the soloed ones instead.
        LogUsage("AudioMute");
        Solo();
        UpdateMuteButton(false);
    }
    RefreshContentView();
}

void AudioTrackHeaderView::Solo() {
    LogUsage(mSoloed ? "TrackUnSolo" : "TrackSolo");
    mSoloed = !mSoloed;
    mSoloButton.SetIsOn(mSoloed);
    mSoloButton.SetToggle(mSoloed);
    // The track is changed just when it differs from the new state, so a solo already in place is
    // not applied a second time.
    if (mTrack && mTrack->IsSolo() != mSoloed) {
        QV::SequenceActions::SoloTrack(mTrack, mSoloed);
        // A solo changes which other tracks are implicitly muted, so the whole stack has to
        // refresh, not this header alone.
        if (mStack) mStack->UpdateAudioMuteButtons();
    }
}

void AudioTrackHeaderView::Narrate() {
    LogUsage("AudioRecord");
    // The reset for the whole stack runs before this button is lit; in the opposite order it could
    // switch it off again.
    if (mStack) mStack->ResetNarrationButtons();
    mNarrationButton.SetIsOn(true);
    mNarrationButton.SetToggle(true);
    ORV::AddNarrationForTrackMessage message;
    message.track = mTrack;
    qorcore::messaging::BroadcastMessage(ORV::kStation_Workspace, message);
}

// The style goes both to the stored property, which the menu's check mark reads, and to the
// current setting. The content view is refreshed after both are set.
void AudioTrackHeaderView::SetWaveformStyle(std::int32_t style, const char* event) {
    if (mRow) mRow->SetTrackProperty(kDisplayStyleKey, style);
    SetDisplayStyle(style);
    LogUsage(event);
    RefreshContentView();
}

void AudioTrackHeaderView::SetKeyframeDisplay(std::int32_t style) {
    // Choosing the current style again returns here, so keyframes being edited keep their
    // attachment.
    if (!mRow || GetKeyframeStyle() == style) return;
    // The keyframes being edited belong to the band that goes.
    if (EditorController* controller = mRow->GetEditorController())
        controller->GetControlPointEditor().DetachContentView(controller, mRow->GetContentView());
    mRow->SetTrackProperty(kKeyframeStyleKey, style);
    SetKeyframeStyle(style);
    RefreshContentView();
    UpdateKeyframeButtons();
}

// Answers for the five style commands. For another ID it returns false and leaves enabled and
// checked untouched.
bool AudioTrackHeaderView::FindStyleCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked) {
    if (id == kClipKeyframesCommand || id == kTrackKeyframesCommand) {
        // Rows of the mixed tracks have no clips: they always show the track's band.
        const bool mixRow = mRow && mRow->GetKind() != TrackTypeViewArea::kKindAudio;
        enabled = mRow && (id == kTrackKeyframesCommand || !mixRow);
        // On a mixed-track row the clip item is neither enabled nor checked, even if the style is
        // 0. On a clip row with style 2 the track item is checked and the clip item is not.
        checked = mRow && (id == kTrackKeyframesCommand ? GetKeyframeStyle() == 2 : !mixRow && GetKeyframeStyle() == 0);
        return true;
    }
    std::int32_t wanted = 0;
    switch (id) {
        case kNoWaveformCommand: wanted = 1; break;
        case kHalfWaveformCommand: wanted = 2; break;
        case kFullWaveformCommand: wanted = 0; break;
        default: return false;
    }
    enabled = true;
    // Compares the stored property. Without a row the item stays enabled but unchecked.
    checked = mRow && mRow->GetTrackProperty(kDisplayStyleKey, kMissing) == wanted;
    return true;
}

bool AudioTrackHeaderView::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                             std::wstring& text) {
    if (id == kNoWaveformCommand || id == kHalfWaveformCommand || id == kFullWaveformCommand || id == kClipKeyframesCommand ||
        id == kTrackKeyframesCommand) {
        // The result can be ignored: the five IDs tested above are the ones this call answers with
        // true.
        FindStyleCommandStatus(id, enabled, checked);
        mark = checked ? ZAF::MenuMark::kCheck : ZAF::MenuMark::kNone;
        return true;
    }
    return ZAF::SubView::FindCommandStatus(id, enabled, checked, mark, text);
}

bool AudioTrackHeaderView::ObeyCommand(const ZAF::Command& command) {
    switch (command.GetID()) {
        case kMuteCommand: Mute(); return true;
        case kNarrationCommand: Narrate(); return true;
        case kSoloCommand: Solo(); return true;
        case kNoWaveformCommand: SetWaveformStyle(1, "AudioNoWaveform"); return true;
        case kHalfWaveformCommand: SetWaveformStyle(2, "AudioHalfWaveform"); return true;
        case kFullWaveformCommand: SetWaveformStyle(0, "AudioFullWaveform"); return true;
        case kClipKeyframesCommand:
            // On a mixed-track row the command is taken but changes nothing, in line with its
            // disabled menu item.
            if (mRow && mRow->GetKind() == TrackTypeViewArea::kKindAudio) SetKeyframeDisplay(0);
            return true;
        case kTrackKeyframesCommand: SetKeyframeDisplay(2); return true;
        default: return TrackHeaderViewCommon::ObeyCommand(command);
    }
}

// ---- expand and collapse, the player

void AudioTrackHeaderView::OnTriangle(bool open) {
    // The flag is set while BuildControls gives the triangle its first state; the header already
    // listens to the triangle then, and would resize the row without this test.
    if (mSettingTriangle || !mRow || !mStack) return;
    if (open && !IsAudioView()) LogUsage("AudioTrackExpanded");
    const auto track = mRow->GetTrack();
    // Both heights are fetched before the row's state changes. If collapsed is 20 and expanded 60,
    // opening a collapsed row passes 20 as the old height and 60 as the new. The new height is the
    // opposite of the row's earlier state, so this relies on the message reporting a real flip.
    const std::int32_t expandedHeight = mStack->GetExpandedTrackHeight(track);
    const std::int32_t collapsedHeight = mStack->GetCollapsedTrackHeight(track);
    const bool wasExpanded = mRow->IsExpanded();
    const std::int32_t oldHeight = wasExpanded ? expandedHeight : collapsedHeight;
    const std::int32_t newHeight = wasExpanded ? collapsedHeight : expandedHeight;
    mRow->SetExpanded(open);
    mStack->SetTrackHeight(mRow, oldHeight, newHeight);
    UpdateKeyframeButtons();
    // Runs after SetExpanded, because it shows or hides the lower controls by the row's new state.
    UpdateControls();
}

void AudioTrackHeaderView::OnPlayerStarted() {
    TrackHeaderViewCommon::OnPlayerStarted();
    mAddRemoveButton.EnableWindow(false);
    mNarrationButton.EnableWindow(false);
}

void AudioTrackHeaderView::OnPlayerStopped() {
    // The narration view may still be open when playback stops, and then the button stays
    // disabled. Testing IsCreated first also saves headers without the button the broadcast.
    if (mNarrationButton.IsCreated() && !IsNarrationViewOpen()) {
        mNarrationButton.EnableWindow(true);
        mNarrationButton.Invalidate();
    }
    TrackHeaderViewCommon::OnPlayerStopped();
}

void AudioTrackHeaderView::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (auto* m = MessageCast<ZAF::DisclosureTriangleStateChangedMessage>(message)) {
        OnTriangle(m->open);
    } else if (auto* closed = MessageCast<ORV::ORVViewCloseMessage>(message)) {
        // Closing the narration view makes the button available again and clears its lit state, on
        // each audio header that has one.
        if (closed->viewID == ORV::kAudioNarrationViewID && mNarrationButton.IsCreated()) {
            mNarrationButton.EnableWindow(true);
            mNarrationButton.SetIsOn(false);
            mNarrationButton.SetToggle(false);
            UpdateMuteButton(false);
        } else if (closed->viewID == ORV::kAudioMixerViewID && mMuted && mMuteControl && !mMuteControl->GetBoolValue()) {
            // When the mixer view closes, a track that this header still holds as muted but whose
            // control says otherwise is muted again. The cached mMuted decides, so it must not be
            // refreshed before this test.
            mMuteControl->SetBoolValue(true);
            mMuteControl->Apply();
        }
    } else if (auto* opened = MessageCast<ORV::ORVViewOpenMessage>(message)) {
        if (opened->viewID == ORV::kAudioNarrationViewID && mNarrationButton.IsCreated()) {
            const auto sequence = mRow ? mRow->GetSequence() : nullptr;
            const auto narration = sequence ? QV::SequenceActions::GetNarrationTrack(sequence) : nullptr;
            const bool n = narration && IsSameObject(narration, mTrack);
            // While the narration view is open, the button is lit on the header of the sequence's
            // narration track alone and disabled on each header that receives the message.
            mNarrationButton.SetIsOn(n);
            mNarrationButton.SetToggle(n);
            mNarrationButton.EnableWindow(false);
            UpdateMuteButton(false);
        }
    } else if (MessageCast<TK::TrackChangedMessage>(message)) {
        // A solo switched (also by undo): every audio header's mute button follows.
        if (mStack) mStack->UpdateAudioMuteButtons();
        // The base class handles the change as well, after the mute buttons have been brought up
        // to date.
        TrackHeaderViewCommon::ReceiveMessage(message);
    } else {
        TrackHeaderViewCommon::ReceiveMessage(message);
    }
}

// ---- drawing

void AudioTrackHeaderView::PaintSelf(ZAF::DC& dc) {
    // A master row shows no name or controls; its cell is still filled, so that nothing left
    // from an earlier frame shows through.
    if (!IsRegularRow()) {
        PaintBackground(dc);
        return;
    }
    PaintHeaderFrame(dc);
    // A collapsed row ends with the frame; the badge and channel symbols need the expanded height.
    if (!IsRowExpanded()) return;
    const ZAF::Rect r = ClientRect();
    if (mBadge.IsValid() && mBadge.Width() >= 1)
        DrawImage(dc, ZAF::Rect::FromXYWH(r.left + r.Width() - Scaled(3) - mBadge.Width(), r.top + Scaled(1), mBadge.Width(),
                                          mBadge.Height()),
                  mBadge);
    const int c = mChannelCount;
    const int h = r.Height() - Scaled(16);
    // Mono shows no symbols. Layouts other than stereo need room for six of them, whatever their
    // real count: with Scaled(n) equal to n that is 6 * 8 = 48 pixels, so a header at least 64
    // high.
    if (c <= 1 || (c != 2 && 6 * (Scaled(7) + 1) > h)) return;
    const int slot = h / c;
    for (int i = 0; i < c; ++i) {
        // Stereo uses images 0 and 1, other layouts start at 2. Six channels take images 2 to 7;
        // with eight, the seventh would need image 8 and the loop ends after six.
        const std::size_t image = static_cast<std::size_t>(c == 2 ? i : i + 2);
        if (image >= mChannelImages.size()) break;
        // Each symbol is centred in its slot. With Scaled(n) equal to n, h = 60 and six channels,
        // a slot is 10 high and the inset (10 - 7) / 2 = 1, so the fourth symbol sits 31 pixels
        // below the column's top.
        DrawImage(dc, ZAF::Rect::FromXYWH(mChannelColumn.left, mChannelColumn.top + i * slot + (slot - Scaled(7)) / 2, 0, 0),
                  mChannelImages[image]);
    }
}


}  // namespace Vantrel
