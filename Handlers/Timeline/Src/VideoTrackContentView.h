#pragma once
#include <optional>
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
    // The clip's body with its thumbnails in the lower band.
    void DrawClipBody(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    // What is drawn over the thumbnails: the nested-sequence tail, clip markers, best-scenes
    // sections and, on an expanded row, the rubber band.
    void DrawOverThumbnails(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    // Binds the item's parameter with the clip keyframe images (the track's on a row that shows
    // the track's keyframes).
    bool SetKeyframeTargetForItem(ItemRef item) override;
    // Draws an arriving thumbnail frame at once, on the view's own device context, at the place
    // of the clip's band it was asked for, with what lies over it (the best-scenes sections
    // among them). Only while a frame arrives (OnThumbnailFrameReady); nothing otherwise.
    void DrawSectionOverlay(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media) override;
    bool ShowsClipKeyframes() const override;
    bool ShowsTrackKeyframes() const override { return false; }
    void OnThumbnailFrameReady(ItemRef item, qormediatypes::TickTime time, std::uint32_t width, std::uint32_t height,
                               bool leftAnchored, UnknownRef frame) override;

private:
    // The lower band of an expanded row's clip, where its thumbnails lie, and its colour.
    ZAF::Rect ThumbnailBand(const ZAF::Rect& itemRect) const;
    ZAF::Color ThumbnailBandColor(const ItemRef& item, bool selected);

    // The request of the frame being delivered, while it is drawn.
    struct ArrivingThumbnail {
        qormediatypes::TickTime time;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        bool leftAnchored = true;
    };
    std::optional<ArrivingThumbnail> mArrivingThumbnail;
};

}  // namespace Vantrel
