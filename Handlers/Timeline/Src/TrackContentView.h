#pragma once
#include <cstdint>
#include <vector>
#include "TK/ITrackItem.h"
#include "ZAF/DC.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace TK {
class IComponentChain;
class IComponentParam;
}
namespace YM {
class IRenderFrame;
}
namespace XW {
class IAudioWaveformBuffer;
}

namespace Vantrel {

class TrackTypeViewArea;
class TrackView;

// The content of a track row: its clips, transitions, thumbnails, waveforms and rubber bands.
// The row is the view's parent and owner. So far the view paints the row's background and lower
// edge; the items come with the audio and video content views.
class TrackContentView : public ZAF::SubView {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;

    // A keyframe of the shown parameter as the view keeps it.
    struct KeyframeData {
        qormediatypes::TickTime time{};
        double value = 0.0;
        std::int32_t index = -1;
    };

    // The stack, the new row, the stack's play-time drawing mode and its play-time position
    // less the header width.
    TrackContentView(TrackTypeViewArea* stack, TrackView* row, std::int32_t playMode, std::int32_t playPosition);
    ~TrackContentView() override;

    // Loads the view's images and the localized linked-item suffixes.
    virtual void LoadImages();
    TrackView* GetTrackView() const noexcept { return mRow; }
    TrackTypeViewArea* GetTrackTypeViewArea() const noexcept { return mStack; }
    std::int32_t GetAnimatingMode() const noexcept { return mPlayMode; }
    std::int32_t GetAnimatingX() const noexcept { return mPlayPosition; }
    const qorcore::utility::Utf16String& GetLinkedAudioSuffix() const noexcept { return mLinkedAudioSuffix; }
    const qorcore::utility::Utf16String& GetLinkedVideoSuffix() const noexcept { return mLinkedVideoSuffix; }
    void SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool first, bool second);
    qormediatypes::TickTime GetViewStartTime() const noexcept { return mViewStart; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    virtual void UpdateTimeRange(qormediatypes::TickTime start, qormediatypes::TickTime end);
    virtual void InvalidateItem(ItemRef item);
    virtual void InvalidateWithTrackArea();
    virtual void DrawItemsHighlighted(const std::vector<ItemRef>& items, bool on, std::uint8_t style);
    // The audio view answers whether the item concerns it; the video view always false.
    virtual bool ConcernsItem(const ItemRef& item) const;
    virtual void RedrawInOutRange();
    virtual void SetAnimating(std::int32_t mode, std::int32_t x);

    // The clip-move animation: an offscreen image of the content, blitted shifted.
    virtual void RenderAnimationImage(std::int32_t shift);
    // Answers trunc(distance ÷ total).
    virtual std::int32_t BlitAnimationFrame(std::int32_t total, std::int32_t step, std::int32_t startColumn,
                                            std::int32_t distance, std::int32_t widthLimit, bool fromSource);
    virtual void ReleaseAnimationImage();
    const ZAF::DC& GetAnimationImage() const noexcept { return mAnimationImage; }

    // Answers of the media request cache.
    virtual void OnThumbnailFrameReady(ItemRef item, const qormediatypes::TickTime& time, std::uint32_t width,
                                       std::uint32_t height, bool leftAnchored,
                                       const qorcore::classref::InterfaceRef<YM::IRenderFrame>& frame);
    virtual void OnWaveformReady(ItemRef item, const qormediatypes::TickTime& time, std::uint32_t entryCount,
                                 const qorcore::classref::InterfaceRef<XW::IAudioWaveformBuffer>& buffer);

    void DestroySelf() override;
    void PaintSelf(ZAF::DC& dc) override;

    // Keyframes of the shown parameter.
    virtual void GetShownParameter(qorcore::classref::InterfaceRef<TK::IComponentChain>& chain,
                                   qorcore::classref::InterfaceRef<TK::IComponentParam>& parameter) const;
    virtual bool ShowsKeyframesForItem(const ItemRef& item);
    virtual bool IsKeyframeStyleZero() const;
    virtual void GetKeyframeLimits(std::uint32_t& opaque, double& low, double& high, bool& flag) const;
    virtual qorcore::utility::Utf16String GetKeyframeValueText(const KeyframeData& keyframe,
                                                               qormediatypes::TickTime time) const;

    // The out-of-sync indicator of an item.
    virtual bool IsOnSyncIndicator(const ItemRef& item, const ZAF::Point& p, ZAF::KeyModifiers mods) const;
    virtual std::int32_t HitTestSyncIndicator(const ItemRef& item, const ZAF::Point& p, ZAF::KeyModifiers mods) const;

protected:
    TrackTypeViewArea* mStack;
    TrackView* mRow;
    std::int32_t mPlayMode;
    std::int32_t mPlayPosition;
    qormediatypes::TickTime mViewStart{};
    double mTimePerPixel = 0.0;
    ZAF::DC mAnimationImage;
    double mKeyframeLow = 0.0;
    double mKeyframeHigh = 0.0;
    qorcore::utility::Utf16String mLinkedAudioSuffix;
    qorcore::utility::Utf16String mLinkedVideoSuffix;
};

}  // namespace Vantrel
