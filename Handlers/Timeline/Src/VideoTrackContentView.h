#pragma once
#include <vector>
#include "TrackContentView.h"

namespace Vantrel {

// The content view of a video row: video clips with their thumbnail frames in the lower band of
// expanded rows.
class VideoTrackContentView : public TrackContentView {
public:
    using TrackContentView::TrackContentView;
    ~VideoTrackContentView() override;

    // One thumbnail of a clip: where it is drawn and which time of the clip it shows.
    struct ThumbnailSlot {
        ZAF::Rect rect;
        qormediatypes::TickTime time;  // offset from the clip's start
        bool leftAnchored = true;
    };
    // The thumbnails of a clip whose lower band is band (the full band, not cut to the view):
    // count of them (100000 for all) that meet the visible x range [visibleLeft, visibleRight).
    std::vector<ThumbnailSlot> LayOutThumbnails(const ZAF::Rect& band, const ItemRef& item, std::uint32_t count, int visibleLeft,
                                                int visibleRight) const;
    // The width of a thumbnail in a band of the height: the row's height factor times it, at
    // least 40 pixels.
    std::int32_t ThumbnailWidth(std::int32_t bandHeight) const;

    // The clip, then its rubber band on an expanded row.
    void DrawClipItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) override;
    void DrawClipBody(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    // Binds the item's parameter with the clip keyframe images (the track's on a row that shows
    // the track's keyframes).
    bool SetKeyframeTargetForItem(ItemRef item) override;
    void DrawSectionOverlay(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media) override;
    bool ShowsClipKeyframes() const override;
    bool ShowsTrackKeyframes() const override { return false; }
    void OnThumbnailFrameReady(ItemRef item, qormediatypes::TickTime time, std::uint32_t width, std::uint32_t height,
                               bool leftAnchored, UnknownRef frame) override;
};

}  // namespace Vantrel
