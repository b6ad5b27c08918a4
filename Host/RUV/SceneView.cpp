/*
 * Draws the clips of a sequence's first video track as a grid of labelled tiles. FirstTrackClips
 * reads the sequence anew on each call, so counting, layout and painting follow its present state
 * and nothing is cached. TileRects turns the clip count and the view's width into rectangles, and
 * PaintSelf pairs rectangle i with clip i, so both must keep the same order.
 */
#include "RUV/SceneView.h"
#include <cstdio>
#include "TK/IChildClip.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackGroup.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/FontManager.h"
#include "ZAF/GDIObjectID.h"

namespace RUV {

namespace {
const ZAF::Color kBackground{58, 58, 58, 255};
const ZAF::Color kTile{70, 105, 150, 255};
const ZAF::Color kFrame{30, 30, 30, 255};
const ZAF::Color kInk{235, 235, 235, 255};

// Yields an empty list when there is no sequence, no video track group or no track in it, so
// callers need no such checks. Track items that are not clips get no tile.
TK::TrackItemList FirstTrackClips(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    TK::TrackItemList clips;
    const auto group = sequence ? sequence->GetVideoTrackGroup() : qorcore::classref::InterfaceRef<TK::ITrackGroup>{};
    const qorcore::classref::InterfaceRef<TK::IClipTrack> track(group && group->GetTrackCount() > 0 ? group->GetTrack(0)
                                                                                                  : qorcore::classref::InterfaceRef<TK::ITrack>{});
    if (!track) return clips;
    for (const auto& item : track->GetItems(qormediatypes::kTime_Zero, qormediatypes::kTime_Max, false, false))
        if (item->GetType() == TK::kTrackItemType_Clip) clips.push_back(item);
    return clips;
}
}  // namespace

SceneView::SceneView(ZAF::SubView* parent, qorcore::classref::InterfaceRef<TK::ISequence> sequence)
    : ZAF::SubView(parent), mSequence(std::move(sequence)) {
    SetName("scene view");
}

std::size_t SceneView::TileCount() const { return FirstTrackClips(mSequence).size(); }

std::vector<ZAF::Rect> SceneView::TileRects() const {
    std::vector<ZAF::Rect> rects;
    // The left gap is taken off first, then each tile uses its width plus one gap: a view 424 wide
    // gives (424 - 8) / 136 = 3. The minimum of 1 keeps the divisions below valid in a narrow
    // view.
    const int perRow = std::max(1, (GetSize().width - kGap) / (kTileWidth + kGap));
    const std::size_t n = TileCount();
    for (std::size_t i = 0; i < n; ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        // With three a row, tile 4 lands in column 1 of row 1, at x = 8 + 136 = 144 and y = 8 + 88
        // = 96.
        rects.push_back(ZAF::Rect::FromXYWH(kGap + column * (kTileWidth + kGap), kGap + row * (kTileHeight + kGap), kTileWidth,
                                            kTileHeight));
    }
    return rects;
}

void SceneView::PaintSelf(ZAF::DC& dc) {
    dc.FillRect(ClientRect(), kBackground);
    const TK::TrackItemList clips = FirstTrackClips(mSequence);
    const std::vector<ZAF::Rect> rects = TileRects();
    const ZAF::Font font = ZAF::FontManager::GetFont(ZAF::GDIObjectID("fonts.kel.normal"));
    // Clips and rectangles come from two separate reads of the track, so the loop stops at the
    // shorter list.
    for (std::size_t i = 0; i < clips.size() && i < rects.size(); ++i) {
        const ZAF::Rect& r = rects[i];
        dc.FillRect(r, kTile);
        dc.FrameRect(r, kFrame);
        const qorcore::classref::InterfaceRef<TK::IClipTrackItem> clip(clips[i]);
        const auto child = clip ? clip->GetChildClip() : qorcore::classref::InterfaceRef<TK::IChildClip>{};
        if (child) dc.DrawText(font, ZAF::Point{r.left + 6, r.top + 6}, child->GetName(), kInk);
        char length[32];
        std::snprintf(length, sizeof length, "%.1f s", (clips[i]->GetEnd() - clips[i]->GetStart()).GetSeconds());
        const std::string text(length);
        dc.DrawText(font, ZAF::Point{r.left + 6, r.bottom - 22}, std::u16string(text.begin(), text.end()), kInk);
    }
}

}  // namespace RUV
