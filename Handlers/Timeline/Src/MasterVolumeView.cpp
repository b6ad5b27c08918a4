/*
 * Shows a sequence's master track as a caption, one level meter per channel and a volume fader,
 * and keeps them in step with the model and the player. SetSequence binds track, audio meter,
 * volume parameter and player; FinishCreateSelf builds the children and SetSizeSelf places them.
 * Events arrive through ReceiveMessage: fader moves are written to the volume control, while
 * player, track and parameter changes flow back to fader and meters. mPlaying decides whether a
 * position change moves the fader or leaves that to OnIdle.
 */
#include "MasterVolumeView.h"
#include <algorithm>
#include <cmath>
#include "KEL/IdleMessages.h"
#include "QV/ActiveProject.h"
#include "RUV/SequencePlayer.h"
#include "TK/IComponentParam.h"
#include "TK/INotification.h"
#include "TK/ModelMessages.h"
#include "TK/ParamMessages.h"
#include "TK/TKTypes.h"
#include "YM/PlayerMessages.h"
#include "ZAF/ColorManager.h"
#include "ZAF/ControlMessages.h"
#include "ZAF/DC.h"
#include "ZAF/FontManager.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ThemeMessages.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;
using qorcore::messaging::MessageCast;
using qormediatypes::TickTime;

namespace {

// The cast drops the fraction: 17 design pixels at a scale of 1.25 give 21.25, so 21. Sums of
// scaled parts can therefore be smaller than the scaled sum.
int Scaled(int designPixels) { return static_cast<int>(designPixels * ZAF::GetViewScaleFactor()); }

// Design pixels, scaled once at load.
const int kCaptionMargin = Scaled(38);
const int kCaptionBox = Scaled(17);
const int kCaptionGap = Scaled(24);
const int kMaximumMeterHeight = Scaled(245);
const int kMeterCreateY = Scaled(100);
const int kMeterCreateHeight = Scaled(134);
const int kFaderCreateY = Scaled(90);
const int kFaderWidth = Scaled(65);
const int kFaderCreateHeight = Scaled(161);
const int kFaderRightMargin = Scaled(10);
const int kWideMeter = Scaled(9);
const int kNarrowMeter = Scaled(3);
const int kFrameX = Scaled(10);
const int kFrameWidth = Scaled(63);
const int kDesignWidth = Scaled(90);
// Below this the fader has no travel (its inset plus one pixel): no meters or fader then.
const int kMinimumMeterHeight = Scaled(12) + 1;

const ZAF::Color kViewBackground{180, 180, 180, 255};
const ZAF::Color kBlack{0, 0, 0, 255};

constexpr const char* kFaderToolTip = "$$$/Handlers/TimelineHandler/TimelineFaderToolTip=Volume";
constexpr const char* kFaderThumb = "E_AMFaderThumb.png";
constexpr const char* kClipLight = "E_AMClipLight.png";
constexpr double kFaderMaximumDb = 0.0;
constexpr double kFaderMinimumDb = -60.0;

}  // namespace

// An unknown type gives 0, which makes FinishCreateSelf build no meters but still create the
// fader.
std::int32_t MasterVolumeView::ChannelCountForChannelType(std::int32_t channelType) {
    switch (channelType) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 6;
        case 3: return 32;
        case 4: return 4;
        case 5: return 8;
        default: return 0;
    }
}

// Left edge of meter `index` among n meters, or of the fader when index is negative. At scale 1,
// two meters give start = (85 - 20 - 2 - 20 - 30) / 2 + 10 = 16, so the meters sit at 16 and 28
// and the fader at 40.
std::int32_t MasterVolumeView::MeterColumnX(std::int32_t n, std::int32_t index) {
    if (n > 8) {
        // Too many for the design width: 3-pixel meters every 5 pixels from x 8, the fader after.
        const int start = Scaled(8);
        return index < 0 ? start + Scaled(5) * n + 2 : start + Scaled(5) * index;
    }
    if (n >= 6) {
        // Six narrow meters at scale 1: (85 - 16 - 18 - 10 - 30) / 2 + 8 = 13, so the meters run
        // from 13 to 38 in steps of 5 and the fader starts at 45.
        const int start = (Scaled(85) - 2 * Scaled(8) - Scaled(3) * n - Scaled(2) * (n - 1) - Scaled(30)) / 2 + Scaled(8);
        return index < 0 ? start + Scaled(5) * n + 2 : start + Scaled(5) * index;
    }
    const int area = n > 2 ? Scaled(170) : Scaled(85);
    const int start = (area - Scaled(10) * n - Scaled(2) * (n - 1) - 2 * Scaled(10) - Scaled(30)) / 2 + Scaled(10);
    return index < 0 ? start + Scaled(12) * n : start + Scaled(12) * index;
}

// Up to 8 channels keep the design width. At scale 1, 32 channels put the fader at 8 + 160 + 2 =
// 170, so the view asks for 170 + 40 + 10 = 220 pixels.
std::int32_t MasterVolumeView::PreferredWidthFor(std::int32_t n) {
    if (n <= 8) return kDesignWidth;
    return std::max(kDesignWidth, MeterColumnX(n, -1) + Scaled(40) + kFaderRightMargin);
}

double MasterVolumeView::GainToFaderDb(double gain, double minimumDb, double maximumDb) {
    const double floor = std::pow(10.0, minimumDb / 20.0), ceiling = std::pow(10.0, maximumDb / 20.0);
    // std::clamp passes NaN through, so it has to be replaced first; it then reads as the bottom
    // of the scale.
    if (std::isnan(gain)) gain = floor;
    return 20.0 * std::log10(std::clamp(gain, floor, ceiling));
}

// Joins the idle stations and the view's own station, on which the children will broadcast. The
// audio meter, volume parameter and player stay unset until SetSequence.
MasterVolumeView::MasterVolumeView(ZAF::SubView* parent, const InterfaceRef<TK::ISequence>& sequence,
                                   const InterfaceRef<TK::ITrack>& masterTrack, const qorcore::messaging::StationName& panelStation)
    : ZAF::WindowImpl(parent), mSequence(sequence), mMasterTrack(masterTrack), mFader(this), mPanelStation(panelStation) {
    mInterpolator.SetPixelRange(static_cast<std::uint32_t>(Scaled(134) - Scaled(9) - Scaled(2)), static_cast<std::uint32_t>(Scaled(1)));
    mViewStation = qorcore::messaging::RegisterUniqueStation("timeline.mastervolume");
    KEL::EnsureIdleMessages();
    qorcore::messaging::AddListener(KEL::kStation_Idle, this);
    qorcore::messaging::AddListener(KEL::kStation_Repeat, this);
    qorcore::messaging::AddListener(mViewStation, this);
}

// Repeats the clean-up of DestroySelf for a view that never went through it. The emptied station
// names keep the view station from being disposed twice.
MasterVolumeView::~MasterVolumeView() {
    if (!mTrackStation.empty()) qorcore::messaging::RemoveListener(mTrackStation, this);
    if (!mParamStation.empty()) qorcore::messaging::RemoveListener(mParamStation, this);
    if (!mPlayerStation.empty()) qorcore::messaging::RemoveListener(mPlayerStation, this);
    qorcore::messaging::RemoveListener(KEL::kStation_Idle, this);
    qorcore::messaging::RemoveListener(KEL::kStation_Repeat, this);
    qorcore::messaging::RemoveListener(ZAF::kStation_Theme, this);
    if (!mViewStation.empty()) {
        qorcore::messaging::RemoveListener(mViewStation, this);
        qorcore::messaging::DisposeStation(mViewStation);
    }
    if (mAudioMeter) mAudioMeter->SetMeterOn(false);
}

// Requires an audio track group, a master track that is an audio track and sends notifications, an
// audio meter, and an AudioFader component with at least one parameter. If one of these is absent
// it throws NullInterfaceException.
void MasterVolumeView::SetSequence(const InterfaceRef<TK::ISequence>& sequence) {
    if (!sequence || !sequence->GetTrackGroup(TK::kMediaType_Audio)) throw NullInterfaceException();
    mSequence = sequence;
    const InterfaceRef<TK::ITrack> master = sequence->GetMasterTrack();
    const InterfaceRef<TK::INotification> notification(master);
    const InterfaceRef<TK::IAudioTrack> audio(master);
    if (!notification || !audio) throw NullInterfaceException();
    if (!mTrackStation.empty()) qorcore::messaging::RemoveListener(mTrackStation, this);
    mMasterTrack = master;
    mTrackStation = notification->GetStationName();
    qorcore::messaging::AddListener(mTrackStation, this);
    // The previous track's meter is switched off while this reference to it still exists; the next
    // line replaces it.
    if (mAudioMeter) mAudioMeter->SetMeterOn(false);
    mAudioMeter = audio->GetAudioMeter();
    if (!mAudioMeter) throw NullInterfaceException();
    mAudioMeter->SetUpdateInterval(TickTime(kMeterIntervalTicks));
    mAudioMeter->SetMeterOn(true);
    // The volume: the first parameter of the track's volume component.
    const InterfaceRef<TK::IComponentOwner> owner(master);
    const InterfaceRef<TK::IComponentChain> chain = owner ? owner->GetComponentChain() : InterfaceRef<TK::IComponentChain>();
    if (!chain) throw NullInterfaceException();
    // Emptied before the search, so that a chain without a volume component fails the check below
    // instead of keeping the previous sequence's parameter.
    mVolumeParam.Reset();
    for (std::size_t i = 0; i < chain->GetComponentCount(); ++i) {
        const auto component = chain->GetComponent(i);
        if (component && component->GetMatchName() == u"AudioFader" && component->GetParamCount() > 0) {
            mVolumeParam = component->GetParam(0);
            break;
        }
    }
    if (!mVolumeParam) throw NullInterfaceException();
    // The same parameter seen through its control interface: values at a given time are read
    // through mVolumeParam, the current value is read and written through mVolumeControl.
    mVolumeControl = InterfaceRef<RL::IControl>(mVolumeParam);
    // The volume's own changes (an undo of a drag, keyframe edits) move the fader too.
    if (!mParamStation.empty()) qorcore::messaging::RemoveListener(mParamStation, this);
    // Cleared because the new parameter may offer no notifications, and the old name must not be
    // used for a second removal.
    mParamStation = {};
    if (const InterfaceRef<TK::INotification> paramNotification{mVolumeParam}) {
        mParamStation = paramNotification->GetStationName();
        qorcore::messaging::AddListener(mParamStation, this);
    }
    std::shared_ptr<RUV::Player> player;
    RUV::SequencePlayer::Create(sequence, QV::GetProject(), player);
    SetPlayer(player);
    // Channel count, caption and lock state are read while the children are built, so an existing
    // window is rebuilt. The old children must go first, because FinishCreateSelf appends to
    // mMeters.
    if (IsCreated()) {
        DestroyChildren();
        FinishCreateSelf(GetBounds());
        Invalidate();
    }
}

// Leaves the old player's station before the pointer changes, then joins the new one. A null
// player is accepted; OnIdle and OnTrackChanged then do nothing.
void MasterVolumeView::SetPlayer(const std::shared_ptr<RUV::Player>& player) {
    if (!mPlayerStation.empty()) qorcore::messaging::RemoveListener(mPlayerStation, this);
    mPlayerStation = {};
    mPlayer = player;
    if (mPlayer) {
        mPlayerStation = mPlayer->GetStationID();
        qorcore::messaging::AddListener(mPlayerStation, this);
    }
}

// The fader is a member and is created again later, whereas the meters are dropped and made anew,
// since their number depends on the channel type.
void MasterVolumeView::DestroyChildren() {
    if (mFader.IsCreated()) mFader.Destroy();
    for (const auto& meter : mMeters)
        if (meter->IsCreated()) meter->Destroy();
    mMeters.clear();
}

void MasterVolumeView::FinishCreateSelf(const ZAF::Rect&) {
    mLabelFont = ZAF::FontManager::GetFont(ZAF::FontManager::GetFontID(1, ZAF::Font::kRegular));
    mCaptionFont = ZAF::Font::GetFont(ZAF::GDIObjectID("fonts.kel.normal.medium"));
    const InterfaceRef<TK::IAudioTrack> audio(mMasterTrack);
    // Without an audio track the view falls back to a single meter.
    mChannelCount = audio ? ChannelCountForChannelType(audio->GetChannelType()) : 1;
    for (std::int32_t i = 0; i < mChannelCount; ++i) {
        auto meter = std::make_shared<VUMeter>(this);
        mMeters.push_back(meter);
        VUMeter::Description d;
        d.parent = this;
        // The y and height are provisional; the SetSizeSelf call at the end sets the real ones.
        // The x already depends on mChannelCount, which must be set before this loop.
        d.rect = ZAF::Rect::FromXYWH(GetMeterColumnX(i), kMeterCreateY, mChannelCount > 2 ? kNarrowMeter : kWideMeter, kMeterCreateHeight);
        d.id = kMeterID;
        // The meters light their clip light, so a click on it can clear it.
        d.clipImage = kClipLight;
        // The meters share this one interpolator by address, so it has to stay alive as long as
        // they do.
        d.interpolator = &mInterpolator;
        d.showImages = true;
        // Must be the station the constructor listens to, or cleared clip lights would never reach
        // OnClipCleared.
        d.station = mViewStation;
        meter->Create(d);
    }
    // Without a volume control the gain is taken as 1.0, which places the thumb at 0 dB, the top
    // of the scale.
    const double v = mVolumeControl ? mVolumeControl->GetCurrentValue() : 1.0;
    Fader::Description f;
    f.windowRect = ZAF::Rect::FromXYWH(GetMeterColumnX(-1), kFaderCreateY, kFaderWidth, kFaderCreateHeight);
    f.thumbRect = ZAF::Rect::FromXYWH(0, 1, 23, 28);
    f.faderID = kFaderID;
    f.thumbImage = kFaderThumb;
    f.toolTip = qorcore::utility::Localize(kFaderToolTip);
    f.station = mViewStation;
    f.maximumDb = kFaderMaximumDb;
    f.minimumDb = kFaderMinimumDb;
    mFader.Create(this, f);
    mFader.SetGain(static_cast<float>(GainToFaderDb(v, kFaderMinimumDb, kFaderMaximumDb)));
    mCaption = mMasterTrack ? mMasterTrack->GetName() : Utf16String();
    if (mMasterTrack) mFader.EnableWindow(!mMasterTrack->IsLocked());
    qorcore::messaging::AddListener(ZAF::kStation_Theme, this);
    // The children take their places for the view's size at once.
    SetSizeSelf(ClientRect().GetSize());
}

// Leaves the stations and empties the names it tests for, so the destructor skips those already
// left. The audio meter goes off here because nothing is left to show its levels.
void MasterVolumeView::DestroySelf() {
    if (!mTrackStation.empty()) qorcore::messaging::RemoveListener(mTrackStation, this);
    mTrackStation = {};
    if (!mParamStation.empty()) qorcore::messaging::RemoveListener(mParamStation, this);
    mParamStation = {};
    qorcore::messaging::RemoveListener(KEL::kStation_Idle, this);
    qorcore::messaging::RemoveListener(KEL::kStation_Repeat, this);
    qorcore::messaging::RemoveListener(ZAF::kStation_Theme, this);
    if (!mViewStation.empty()) {
        qorcore::messaging::RemoveListener(mViewStation, this);
        qorcore::messaging::DisposeStation(mViewStation);
        mViewStation = {};
    }
    if (!mPlayerStation.empty()) qorcore::messaging::RemoveListener(mPlayerStation, this);
    mPlayerStation = {};
    if (mAudioMeter) mAudioMeter->SetMeterOn(false);
    DestroyChildren();
}

std::int32_t MasterVolumeView::GetMeterColumnX(std::int32_t index) const { return MeterColumnX(mChannelCount, index); }

// Places meters and fader below the caption band with a common top and height. At scale 1 the
// fixed parts take 117 pixels, so a client 300 high with top 0 gives height 183 at y 79, leaving
// 38 below.
void MasterVolumeView::SetSizeSelf(const ZAF::Size&) {
    const InterfaceRef<TK::IAudioTrack> audio(mMasterTrack);
    mChannelCount = audio ? ChannelCountForChannelType(audio->GetChannelType()) : 1;
    const ZAF::Rect client = ClientRect();
    const int fixed = 2 * kCaptionMargin + kCaptionBox + kCaptionGap;
    // Worked in signed pixels: a view lower than its fixed parts has no room for meters.
    int height = client.Height() + client.top - fixed;
    int offset = 0;
    if (height > kMaximumMeterHeight) {
        height = kMaximumMeterHeight;
        // Spare height is split evenly above and below. At scale 1, a client 500 high gives 383,
        // capped to 245, and offset (500 - 117 - 245) / 2 = 69, so y becomes 148.
        offset = static_cast<int>((client.Height() - fixed - kMaximumMeterHeight) * 0.5);
    }
    const bool room = height >= kMinimumMeterHeight;
    const int y = kCaptionBox + kCaptionGap + kCaptionMargin + offset;
    // Both limits are needed: the channel count was just read again from the track, while mMeters
    // still has the number built at creation.
    for (std::size_t i = 0; i < mMeters.size() && static_cast<std::int32_t>(i) < mChannelCount; ++i) {
        VUMeter& meter = *mMeters[i];
        if (!meter.IsCreated()) continue;
        if (room) {
            meter.SetBounds(ZAF::Rect::FromXYWH(GetMeterColumnX(static_cast<std::int32_t>(i)), y, mChannelCount <= 2 ? kWideMeter : kNarrowMeter, height));
            meter.Show(true);
        } else {
            meter.Show(false);
        }
    }
    if (mFader.IsCreated()) {
        if (room) {
            const int x = GetMeterColumnX(-1);
            int width = kFaderWidth;
            // Narrows the fader to keep a right margin. At scale 1, in a view 90 wide with two
            // channels, 40 + 65 passes the edge, so the width becomes 90 - 40 - 10 = 40. In a very
            // narrow view this can go negative, hence the max with 0 below.
            if (x + width > client.right) width = client.right - x - kFaderRightMargin;
            mFader.SetBounds(ZAF::Rect::FromXYWH(x, y, std::max(0, width), height));
            mFader.Show(true);
        } else {
            mFader.Show(false);
        }
    }
}

// Copies one reading per channel from the audio meter to the VU meters. A hidden view skips the
// work, and the meter is switched on again at each update.
void MasterVolumeView::UpdateMeters() {
    if (!IsShown() || !mAudioMeter) return;
    mAudioMeter->SetMeterOn(true);
    for (std::int32_t c = 0; c < mChannelCount && c < static_cast<std::int32_t>(mMeters.size()); ++c) {
        const auto channel = static_cast<std::uint32_t>(c);
        // Strictly above 1.0 counts as clipping; a value of exactly 1.0 does not light the clip
        // light.
        const bool clip = mAudioMeter->GetClipValue(channel) > 1.0f;
        const float peak = mAudioMeter->GetPeakValue(channel);
        const float level = mAudioMeter->GetLevelValue(channel);
        mMeters[c]->SetLevels(level, peak, clip);
    }
}

// Sets the current value of every parameter outside the volume component to its value at time t,
// passing over parameters without a control interface. The volume is left out because
// UpdateFaderAtTime shows it on the fader.
void MasterVolumeView::FollowOtherComponents(TickTime t) {
    const InterfaceRef<TK::IComponentOwner> owner(mMasterTrack);
    const InterfaceRef<TK::IComponentChain> chain = owner ? owner->GetComponentChain() : InterfaceRef<TK::IComponentChain>();
    if (!chain) return;
    for (std::size_t i = 0; i < chain->GetComponentCount(); ++i) {
        const auto component = chain->GetComponent(i);
        if (!component || component->GetMatchName() == u"AudioFader") continue;
        for (std::size_t p = 0; p < component->GetParamCount(); ++p) {
            const auto param = component->GetParam(p);
            const InterfaceRef<RL::IControl> control(param);
            if (!param || !control) continue;
            // Each parameter goes back in its own value type, so the write is exact and adds
            // neither a keyframe nor an undo step.
            const double shown = control->ToDisplay(param->GetValueAt(t));
            switch (param->GetValueKind()) {
                case TK::kParamKind_Bool: control->SetCurrentValue(RL::ParamValue<bool>{shown != 0.0}); break;
                case TK::kParamKind_Float:
                case TK::kParamKind_Angle:
                case TK::kParamKind_FloatSlider: control->SetCurrentValue(RL::ParamValue<float>{static_cast<float>(shown)}); break;
                default: control->SetCurrentValue(RL::ParamValue<double>{shown}); break;
            }
        }
    }
}

// Brings the view to time t. During playback just the meters are refreshed here, since OnIdle
// moves the fader from the live value.
void MasterVolumeView::UpdateFaderAtTime(TickTime t) {
    if (mPlaying) {
        UpdateMeters();
        return;
    }
    if (mVolumeControl && mVolumeParam && mFader.IsCreated()) {
        // The value at t goes from the parameter's own units to a linear gain, then to dB, and is
        // held within the fader's limits.
        const double gain = mVolumeControl->ToDisplay(mVolumeParam->GetValueAt(t));
        mFader.SetGain(static_cast<float>(GainToFaderDb(gain, mFader.GetMinimumDb(), mFader.GetMaximumDb())));
    }
    FollowOtherComponents(t);
    UpdateMeters();
}

// Runs on both idle and repeat messages and moves the fader to the volume's current value. It asks
// the engine for its state instead of using mPlaying, so it does not depend on the play and stop
// messages.
void MasterVolumeView::OnIdle() {
    if (!IsShown() || !mPlayer || !mVolumeControl || !mFader.IsCreated()) return;
    const auto engine = mPlayer->GetIPlayer();
    if (!engine) return;
    // The live value is followed while the player plays or records.
    const std::uint32_t state = engine->GetState();
    if (state != YM::kPlayerState_Playing && state != YM::kPlayerState_Recording) return;
    // While the user holds the thumb, following the live value would pull it away from the
    // pointer.
    if (mFader.HasMouseCapture()) return;
    const double v = mVolumeControl->GetCurrentValue();
    mFader.SetGain(static_cast<float>(GainToFaderDb(v, mFader.GetMinimumDb(), mFader.GetMaximumDb())));
}

void MasterVolumeView::OnTrackLockChanged() {
    if (!mMasterTrack || !mFader.IsCreated()) return;
    mFader.EnableWindow(!mMasterTrack->IsLocked());
}

// Writes the fader's dB value back as a linear gain: -6 dB gives about 0.501, and -60 dB gives
// 0.001 rather than 0. The id test passes over value changes from other controls.
void MasterVolumeView::OnFaderValueChanged(std::uint32_t id) {
    if (id != kFaderID || !mVolumeControl) return;
    const float value = static_cast<float>(std::pow(10.0, mFader.GetDecibelValue() / 20.0));
    mVolumeControl->SetCurrentValue(RL::ParamValue<float>{value});
}

// Follows the writes made during the drag and ends the change they belong to.
void MasterVolumeView::OnFaderReleased() {
    if (mVolumeControl) mVolumeControl->EndChange();
}

// The clip value itself has to be reset: UpdateMeters reads it again, and would relight a light
// cleared only on screen while the value stays above 1.0.
void MasterVolumeView::OnClipCleared() {
    if (mAudioMeter) mAudioMeter->ResetClip();
}

// Track and parameter changes carry no time that is used here, so the view is brought to the
// engine's current time. Without a player or engine it stays as it is.
void MasterVolumeView::OnTrackChanged() {
    if (!mPlayer) return;
    const auto engine = mPlayer->GetIPlayer();
    if (engine) UpdateFaderAtTime(engine->GetCurrentTime());
}

// Every station the view listens to ends up here, and messages are told apart by type alone. The
// first matching branch handles the message.
void MasterVolumeView::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (MessageCast<TK::TrackLockChangedMessage>(message)) {
        OnTrackLockChanged();
    } else if (MessageCast<KEL::ApplicationIdleMessage>(message) || MessageCast<KEL::RepeatMessage>(message)) {
        OnIdle();
    } else if (const auto* changed = MessageCast<ZAF::ValueChangedMessage>(message)) {
        OnFaderValueChanged(changed->id);
    } else if (MessageCast<FaderReleasedMessage>(message)) {
        OnFaderReleased();
    } else if (MessageCast<VUMeterClipClearedMessage>(message)) {
        OnClipCleared();
    } else if (MessageCast<YM::PlayerIsPlayingMessage>(message) || MessageCast<YM::PlayerIsRecordingMessage>(message)) {
        mPlaying = true;
    } else if (MessageCast<YM::PlayerIsStoppedMessage>(message)) {
        // Cleared first, so later position messages move the fader again. The meters are read once
        // more to show their state after the stop.
        mPlaying = false;
        UpdateMeters();
    } else if (MessageCast<YM::PlayerStoppedScrubbingMessage>(message)) {
        UpdateMeters();
    } else if (const auto* position = MessageCast<YM::PlayerPositionChangedMessage>(message)) {
        UpdateFaderAtTime(position->time);
    } else if (MessageCast<ZAF::ThemeChangedMessage>(message)) {
        mLabelFont = ZAF::FontManager::GetFont(ZAF::FontManager::GetFontID(1, ZAF::Font::kRegular));
    } else if (MessageCast<TK::TrackChangedMessage>(message) || MessageCast<TK::ParamChangedMessage>(message)) {
        OnTrackChanged();
    }
}

// The view has no commands of its own: status queries, like the commands in ObeyCommand, go to the
// view that mCommandTarget returns. With no callback or a null result the answer is false, meaning
// not handled.
bool MasterVolumeView::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark, std::wstring& text) {
    ZAF::SubView* target = mCommandTarget ? mCommandTarget() : nullptr;
    return target && target->DispatchFindCommandStatus(id, enabled, checked, mark, text);
}

bool MasterVolumeView::ObeyCommand(const ZAF::Command& command) {
    ZAF::SubView* target = mCommandTarget ? mCommandTarget() : nullptr;
    return target && target->DispatchCommand(command);
}

void MasterVolumeView::EraseBackgroundSelf(ZAF::DC& dc) { dc.FillRect(ClientRect(), kViewBackground); }

void MasterVolumeView::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, kViewBackground);
    const ZAF::Color edge = ZAF::ColorManager::GetRGBA(ZAF::GDIObjectID("colors.kel.reversible.dark.gray"));
    dc.FillRect(ZAF::Rect{client.left, 0, client.left + 1, client.bottom}, edge);
    dc.FillRect(ZAF::Rect{client.right - 1, 0, client.right, client.bottom}, edge);
    // The caption, centred in the band above the meters, inside a frame.
    const int w = static_cast<int>(std::ceil(mCaptionFont.StringWidth(mCaption)));
    const int h = static_cast<int>(std::ceil(mCaptionFont.Height()));
    // The band is the label font's height plus a margin above and below. At scale 1, a label
    // height of 14 gives 90, and a caption 12 high starts (90 - 12) / 2 = 39 below the client's
    // top.
    const int bandHeight = static_cast<int>(std::ceil(mLabelFont.Height())) + 2 * kCaptionMargin;
    const ZAF::Rect caption = ZAF::Rect::FromXYWH(client.left + (client.Width() - w) / 2, client.top + (bandHeight - h) / 2, w, h);
    // The frame takes its top from the caption but has a fixed width, so a long track name is cut
    // at its end instead of widening the frame.
    const ZAF::Rect frame = ZAF::Rect::FromXYWH(client.left + kFrameX, caption.top, kFrameWidth, kCaptionBox);
    dc.DrawString(mCaptionFont, frame, mCaption, kBlack, ZAF::TextAlign::kCenter, ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kEnd);
    dc.FrameRect(frame, kBlack, 1);
}

}  // namespace Vantrel
