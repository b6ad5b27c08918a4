#pragma once
#include <array>
#include <cstdint>
#include "RL/IBoolControl.h"
#include "TrackHeaderViewCommon.h"
#include "ZAF/DisclosureTriangle.h"

namespace Vantrel {

// The header of an audio track row: a disclosure triangle, the mute button, the name with its
// inline editor, the keyframe navigator, the channel column of 5.1 tracks and, in the audio
// view, the narration and solo buttons. It carries out mute, solo, narration and the waveform
// styles, and keeps the mute button in step with the other tracks' solo.
class AudioTrackHeaderView : public TrackHeaderViewCommon {
public:
    static constexpr ZAF::CommandID kMuteCommand = 1000;
    static constexpr ZAF::CommandID kSoloCommand = 1002;
    static constexpr ZAF::CommandID kNarrationCommand = 5224;
    static constexpr ZAF::CommandID kNoWaveformCommand = 5197;
    static constexpr ZAF::CommandID kHalfWaveformCommand = 5198;
    static constexpr ZAF::CommandID kFullWaveformCommand = 5199;
    // Which band an expanded row shows: each clip's (keyframe style 0) or the track's (2).
    static constexpr ZAF::CommandID kClipKeyframesCommand = 5230;
    static constexpr ZAF::CommandID kTrackKeyframesCommand = 5231;

    AudioTrackHeaderView(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track, TrackView* row,
                         bool audioView);
    ~AudioTrackHeaderView() override;

    // Starts the inline rename (not on a master row).
    void StartNameEdit() override;
    void StartNameEdit(std::int32_t) { StartNameEdit(); }
    // Re-reads the mute control and the other tracks' solo; the button shows the track as muted
    // when it is muted or silenced by another track's solo (unless forced, only on a change).
    void UpdateMuteButton(bool force);
    void ResetNarrationButton();
    bool IsSoloed() const noexcept { return mSoloed; }
    bool IsMuted() const noexcept { return mMuted; }
    bool IsImplicitlyMuted() const noexcept { return mImplicitlyMuted; }
    bool HasMuteControl() const noexcept { return static_cast<bool>(mMuteControl); }
    void SetTriangleState(bool open) { mTriangle.SetState(open, true); }

    ZAF::ThemeButton& GetMuteButton() noexcept { return mMuteButton; }
    ZAF::ThemeButton& GetSoloButton() noexcept { return mSoloButton; }
    ZAF::ThemeButton& GetNarrationButton() noexcept { return mNarrationButton; }
    ZAF::DisclosureTriangle& GetTriangle() noexcept { return mTriangle; }
    const ZAF::Rect& GetMuteButtonRect() const noexcept { return mMuteRect; }

    void SetMuteState(bool muted) override;
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;
    void PaintSelf(ZAF::DC& dc) override;
    void DestroySelf() override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

protected:
    void BuildControls(const ZAF::Size& size) override;
    bool FindStyleCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked) override;
    const char* ContextMenuName() const override { return "kResTLAudioTrackHeaderContextMenu"; }
    void OnPlayerStarted() override;
    void OnPlayerStopped() override;
    bool NavigatorFollowsNow() const override { return !mPlaying; }

private:
    void UpdateControls();
    void Mute();
    void Solo();
    void Narrate();
    void SetWaveformStyle(std::int32_t style, const char* event);
    void SetKeyframeDisplay(std::int32_t style);
    void OnTriangle(bool open);
    bool AnotherTrackSoloed() const;
    bool IsNarrationViewOpen() const;
    void CreateButton(ZAF::ThemeButton& button, const ZAF::Rect& r, const char* normal, const char* rollover,
                      const char* toggledNormal, const char* toggledRollover, const char* toggledDimmed, const char* tip,
                      const char* toggledTip);

    ZAF::ThemeButton mMuteButton;
    ZAF::ThemeButton mSoloButton;
    ZAF::ThemeButton mNarrationButton;
    ZAF::Rect mMuteRect;
    ZAF::Rect mChannelColumn;
    ZAF::DisclosureTriangle mTriangle;
    bool mSettingTriangle = false;
    qorcore::classref::InterfaceRef<RL::IBoolControl> mMuteControl;
    bool mSoloed = false;
    bool mImplicitlyMuted = false;
    bool mMuted = false;
    std::int32_t mChannelCount = 1;
    ZAF::Bitmap mBadge;
    std::array<ZAF::Bitmap, 8> mChannelImages;
};

}  // namespace Vantrel
