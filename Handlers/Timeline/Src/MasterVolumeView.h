#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Fader.h"
#include "RL/IControl.h"
#include "RUV/Player.h"
#include "TK/IAudioMeter.h"
#include "TK/IAudioTrack.h"
#include "TK/IComponentParam.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "VUMeter.h"
#include "ZAF/Font.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/messaging/Messaging.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The master volume view of the audio mode, at the right of the timeline view: one level meter
// per channel of the sequence's master audio track and a fader for the master volume. The fader
// writes the volume while dragged (one undo step at release), follows its keyframes when the
// playhead moves and the live value while the player runs; the meters show the master track's
// audio meter on every player position change.
//
// Layout: up to 8 channels fit the 90-pixel strip; more (32) get meters 3 pixels wide every
// 5 pixels from x 8 and the fader after them, and the strip widens to hold them
// (GetPreferredWidth). A view lower than its fixed parts and the fader's travel shows neither
// meters nor fader.
class MasterVolumeView : public ZAF::WindowImpl, public qorcore::messaging::Listener {
public:
    static constexpr std::uint32_t kFaderID = 1951;
    static constexpr std::int32_t kMeterID = 1960;
    // Times in ticks: the meter's update interval, 30 ms.
    static constexpr std::int64_t kMeterIntervalTicks = 7620480000;

    MasterVolumeView(ZAF::SubView* parent, const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                     const qorcore::classref::InterfaceRef<TK::ITrack>& masterTrack,
                     const qorcore::messaging::StationName& panelStation);
    ~MasterVolumeView() override;

    // Binds the view to a sequence and its master audio track. Throws
    // qorcore::classref::NullInterfaceException for an empty sequence or one without audio tracks.
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void SetPlayer(const std::shared_ptr<RUV::Player>& player);
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const { return mSequence; }
    qorcore::classref::InterfaceRef<TK::ITrack> GetMasterTrack() const { return mMasterTrack; }
    const qorcore::messaging::StationName& GetPanelStation() const noexcept { return mPanelStation; }
    const qorcore::messaging::StationName& GetViewStation() const noexcept { return mViewStation; }

    void UpdateMeters();
    void UpdateFaderAtTime(qormediatypes::TickTime t);
    void OnIdle();
    std::int32_t GetMeterColumnX(std::int32_t index) const;

    // The channels of a channel type (0 for an unknown type).
    static std::int32_t ChannelCountForChannelType(std::int32_t channelType);
    // The meter columns and the fader's x for n channels (index -1 is the fader).
    static std::int32_t MeterColumnX(std::int32_t channelCount, std::int32_t index);
    // The strip's width for n channels: the design width, or wider for more than 8.
    static std::int32_t PreferredWidthFor(std::int32_t channelCount);
    std::int32_t GetPreferredWidth() const { return PreferredWidthFor(mChannelCount); }
    // The dB the fader shows for a gain: kept on the fader's scale (0 and NaN at its bottom).
    static double GainToFaderDb(double gain, double minimumDb, double maximumDb);

    std::int32_t GetChannelCount() const noexcept { return mChannelCount; }
    const std::vector<std::shared_ptr<VUMeter>>& GetMeters() const noexcept { return mMeters; }
    Fader& GetFader() noexcept { return mFader; }
    const MasterVUMeterInterpolator& GetInterpolator() const noexcept { return mInterpolator; }
    bool IsPlaying() const noexcept { return mPlaying; }

    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetSizeSelf(const ZAF::Size& size) override;
    void PaintSelf(ZAF::DC& dc) override;
    void EraseBackgroundSelf(ZAF::DC& dc) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;
    // Commands from the strip (Space with the fader focused) go to the panel's timeline view.
    void SetCommandTarget(std::function<ZAF::SubView*()> target) { mCommandTarget = std::move(target); }
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark, std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;

private:
    void OnTrackLockChanged();
    void OnFaderValueChanged(std::uint32_t id);
    void OnFaderReleased();
    void OnClipCleared();
    void OnTrackChanged();
    void DestroyChildren();
    void FollowOtherComponents(qormediatypes::TickTime t);

    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::ITrack> mMasterTrack;
    qorcore::classref::InterfaceRef<RL::IControl> mVolumeControl;
    qorcore::classref::InterfaceRef<TK::IComponentParam> mVolumeParam;
    qorcore::classref::InterfaceRef<TK::IAudioMeter> mAudioMeter;
    ZAF::Font mLabelFont;
    std::vector<std::shared_ptr<VUMeter>> mMeters;
    MasterVUMeterInterpolator mInterpolator;
    std::int32_t mChannelCount = 1;
    qorcore::messaging::StationName mViewStation;
    Fader mFader;
    std::shared_ptr<RUV::Player> mPlayer;
    bool mPlaying = false;
    Utf16String mCaption;
    ZAF::Font mCaptionFont;
    qorcore::messaging::StationName mPanelStation;
    qorcore::messaging::StationName mTrackStation;
    qorcore::messaging::StationName mPlayerStation;
    qorcore::messaging::StationName mParamStation;
    std::function<ZAF::SubView*()> mCommandTarget;
};

}  // namespace Vantrel
