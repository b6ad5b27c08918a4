#pragma once
#include "TrackContentView.h"

namespace Vantrel {

// The content view of an audio row: audio clips with their waveforms and channel dividers in the
// lower band of expanded rows, and the score and remix variants of the clip body.
class AudioTrackContentView : public TrackContentView {
public:
    using TrackContentView::TrackContentView;
    ~AudioTrackContentView() override;

    // The clip, then its rubber band on an expanded row.
    void DrawClipItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) override;
    void DrawClipBody(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    // Binds the item's parameter with the clip keyframe images (the track's on a row that shows
    // the track's keyframes).
    bool SetKeyframeTargetForItem(ItemRef item) override;
    void DrawClipBand(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media) override;
    bool ShowsClipKeyframes() const override;
    bool ShowsTrackKeyframes() const override;
    void OnWaveformReady(ItemRef item, qormediatypes::TickTime time, std::uint32_t entryCount, UnknownRef waveform) override;

    void DrawAudioItemBody(ZAF::DC& dc, const ZAF::Rect& rect, const Color& top, const Color& bottom, bool selected, bool score,
                           bool remix, bool background, bool image);
    void DrawWaveformBand(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, std::int32_t channelCount,
                          qorcore::classref::InterfaceRef<qorcore::classref::Unknown> waveform, bool selected);
    void DrawChannelDividers(ZAF::DC& dc, const ZAF::Rect& rect, const Color& one, const Color& two, std::int32_t channelCount);
    void DrawZeroLine(ZAF::DC& dc, const ZAF::Rect& rect, const Color& color);

    // The lower band of a clip in an expanded row, cut to the visible part; the time offset into
    // the clip at its left edge. False when less than one pixel of it is visible.
    bool GetClipBand(const ZAF::Rect& client, const ZAF::Rect& itemRect, const ItemRef& item, ZAF::Rect& band,
                     qormediatypes::TickTime& offset) const;
};

}  // namespace Vantrel
