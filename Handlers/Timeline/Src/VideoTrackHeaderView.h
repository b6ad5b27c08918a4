#pragma once
#include "TrackHeaderViewCommon.h"
#include "ZAF/DisclosureTriangle.h"

namespace Vantrel {

// The header of a video track row: a disclosure triangle, the hide-video button, the name with
// its inline editor and the keyframe navigator. It carries out hide video and the thumbnail
// styles, and marks a targeted track with a bar at its left edge.
class VideoTrackHeaderView : public TrackHeaderViewCommon {
public:
    static constexpr ZAF::CommandID kHideVideoCommand = 1000;
    static constexpr ZAF::CommandID kNoThumbnailsCommand = 5225;
    static constexpr ZAF::CommandID kAllThumbnailsCommand = 5226;
    static constexpr ZAF::CommandID kHeadAndTailThumbnailsCommand = 5227;
    static constexpr ZAF::CommandID kHeadThumbnailCommand = 5228;

    VideoTrackHeaderView(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track, TrackView* row,
                         bool audioView);
    ~VideoTrackHeaderView() override;

    bool IsHidden() const noexcept { return mHidden; }
    void SetTriangleState(bool open) { mTriangle.SetState(open, true); }
    ZAF::ThemeButton& GetHideButton() noexcept { return mHideButton; }
    ZAF::DisclosureTriangle& GetTriangle() noexcept { return mTriangle; }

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
    const char* ContextMenuName() const override { return "kResTLVideoTrackHeaderContextMenu"; }

private:
    void HideVideo();
    void SetThumbnailStyle(std::int32_t style, const char* event);
    void OnTriangle(bool open);
    void UpdateKeyframeButtonVisibility();

    ZAF::ThemeButton mHideButton;
    ZAF::Rect mHideRect;
    ZAF::DisclosureTriangle mTriangle;
    bool mSettingTriangle = false;
    bool mHidden = false;
};

}  // namespace Vantrel
