/*
 * Paints audio clips in layers: the base class's clip, then on expanded rows the coloured body of
 * the lower band, and over it the waveform and channel dividers once the waveform request is
 * answered as ready. An answer that is not ready leaves the plain body; OnWaveformReady later
 * invalidates the item, and the repaint asks again. DrawClipBand draws the waveform directly to
 * the window instead, from media handed to it. The row's display style steers all of this: 1 means
 * no waveform, 0 a waveform with dividers, and 2 sets the last flag of DrawWaveform.
 */
#include "AudioTrackContentView.h"
#include <algorithm>
#include "MediaRequestCache.h"
#include "QV/ClipKinds.h"
#include "QV/SequenceTrackActions.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TimelineColorMix.h"
#include "TimelineColors.h"
#include "TrackView.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

AudioTrackContentView::~AudioTrackContentView() = default;

bool AudioTrackContentView::SetKeyframeTargetForItem(ItemRef item) {
    const bool trackLevel = mRow && mRow->UsesKeyframeDisplay();
    // The item has to fit the row: a row showing the track's keyframes takes a null item, other
    // rows need a real one. A mismatch returns before the images or the current target are
    // touched.
    if (trackLevel == static_cast<bool>(item)) return false;
    if (trackLevel) SetKeyframeBitmaps(&mKeyframeImages[4], &mKeyframeImages[5]);
    else SetKeyframeBitmaps(&mKeyframeImages[0], &mKeyframeImages[1]);
    if (SetKeyframeTarget(item)) return true;
    // A failed bind drops the target, so that the view does not go on with keyframes of an earlier
    // one.
    ClearKeyframeTarget();
    return false;
}

// Style 0 stands for the clips' keyframes and 2 for the track's; without a row both questions
// answer false.
bool AudioTrackContentView::ShowsClipKeyframes() const { return mRow && mRow->GetKeyframeStyle() == 0; }

bool AudioTrackContentView::ShowsTrackKeyframes() const { return mRow && mRow->GetKeyframeStyle() == 2; }

bool AudioTrackContentView::GetClipBand(const ZAF::Rect& client, const ZAF::Rect& itemRect, const ItemRef& item, ZAF::Rect& band,
                                        qormediatypes::TickTime& offset) const {
    // The inset of one pixel keeps the clip's border visible. For an item from 100 to 300 and a
    // client area from 150 to 250, the band runs from max(101, 150) = 150 to min(299, 250) = 250.
    band = ZAF::Rect{itemRect.left + 1, itemRect.top + mLabelBand, itemRect.right - 1, itemRect.bottom - 1};
    band.left = std::max(band.left, client.left);
    band.right = std::min(band.right, client.right);
    // Taken after the cut, so the offset belongs to the first visible pixel and not to the clip's
    // start; the waveform would slide against the clip while scrolling otherwise.
    offset = TimeAtX(band.left) - item->GetStart();
    return band.Width() >= 1 && band.Height() >= 1;
}

void AudioTrackContentView::DrawClipItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    DrawClipBody(dc, client, itemRect, item, selected);
    DrawClipMarkers(dc, item, client.Intersect(itemRect), 0);
    // Keyframes come last so that they lie over the body and waveform. Rows that show the track's
    // keyframes skip them here.
    if (dc.IsValid() && mRow && IsRowExpanded() && !mRow->UsesKeyframeDisplay()) DrawItemKeyframes(dc, client.Intersect(itemRect), item, selected);
}

void AudioTrackContentView::DrawClipBody(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    TrackContentView::DrawClipItem(dc, client, itemRect, item, selected);
    if (!dc.IsValid() || !IsRowExpanded() || !mRow) return;
    ZAF::GDIObjectID topKey, bottomKey;
    GetItemColors(item, selected, topKey, bottomKey);
    // An empty top key falls back to the clip's label colour, and an empty bottom key to whatever
    // top became.
    const Color top = topKey.IsEmpty() ? GetClipLabelColor(item) : ResolveTimelineColorID(topKey);
    const Color bottom = bottomKey.IsEmpty() ? top : ResolveTimelineColorID(bottomKey);
    const bool score = QV::SoundScoreUtils::IsScoreTrackItem(item);
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    const InterfaceRef<TK::IChildClip> child = clipItem ? clipItem->GetChildClip() : InterfaceRef<TK::IChildClip>();
    const bool remix = child && JIV::Remix::IsRemixItem(child->GetMasterClip());
    const bool background = QV::SequenceActions::IsBackgroundTrack(mRow->GetTrack());
    ZAF::Rect band;
    qormediatypes::TickTime offset;
    if (!GetClipBand(client, itemRect, item, band, offset)) return;
    // Score and remix items have a body variant of their own and get no waveform; while memory is
    // waiting to be reclaimed no new request is made either.
    const bool waveformWanted = mRow->GetDisplayStyle() != 1 && !score && !remix && !mMemoryReclaimPending;
    if (!waveformWanted) {
        DrawAudioItemBody(dc, band, top, bottom, selected, score, remix, background, false);
        return;
    }
    InterfaceRef<qorcore::classref::Unknown> waveform;
    // Asks for just the visible band: its time offset, the current scale and its width in pixels.
    // Scrolling or zooming therefore leads to a different request.
    const std::int32_t answer =
        RequestWaveform(mRow->GetSequence(), this, item, offset, mSecondsPerPixel, band.Width(), waveform);
    // Drawn whatever the answer was, so a clip still waiting for its waveform shows a finished
    // body.
    DrawAudioItemBody(dc, band, top, bottom, selected, score, remix, background, false);
    if (answer != kMediaRequest_Ready) return;
    const std::int32_t channels = GetWaveformChannelCount(waveform);
    DrawWaveformBand(dc, band, item, channels, waveform, selected);
    Color dark, light;
    BlendRgb(dark, bottom, GetBlackColor(), 0.6);
    BlendRgb(light, bottom, Color(255, 255, 255), 0.2);
    DrawChannelDividers(dc, band, dark, light, channels);
}

// Draws outside a normal paint, so it has to find the item's rectangle and a device context
// itself. It uses the unselected colours and does not redraw the body beneath.
void AudioTrackContentView::DrawClipBand(ItemRef item, InterfaceRef<qorcore::classref::Unknown> media) {
    if (!item || !IsCreated()) return;
    if (mRow && mRow->GetDisplayStyle() == 1) return;
    ZAF::Rect r;
    GetItemRect(ClientRect(), item, r);
    ZAF::Rect band;
    qormediatypes::TickTime offset;
    if (!GetClipBand(ClientRect(), r, item, band, offset)) return;
    ZAF::DC dc = GetDC();
    if (!dc.IsValid()) return;
    ZAF::GDIObjectID topKey, bottomKey;
    GetItemColors(item, false, topKey, bottomKey);
    const Color bottom = bottomKey.IsEmpty() ? GetClipLabelColor(item) : ResolveTimelineColorID(bottomKey);
    Color color;
    BlendRgb(color, bottom, GetBlackColor(), 0.35);
    const std::int32_t channels = GetWaveformChannelCount(media);
    DrawWaveformBand(dc, band, item, channels, media, false);
    DrawChannelDividers(dc, band, color, bottom, channels);
}

void AudioTrackContentView::OnWaveformReady(ItemRef item, qormediatypes::TickTime /*time*/, std::uint32_t /*entryCount*/,
                                            UnknownRef /*waveform*/) {
    // The delivered waveform is not drawn from here: the repaint requests it again with the
    // offset, scale and width that hold by then.
    if (IsCreated()) InvalidateItem(item);
}

void AudioTrackContentView::DrawAudioItemBody(ZAF::DC& dc, const ZAF::Rect& rect, const Color& top, const Color& bottom, bool selected,
                                              bool score, bool remix, bool /*background*/, bool image) {
    DrawMusicItemBody(dc, rect, top, bottom, selected, TK::kMediaType_Audio, score, remix, image);
}

void AudioTrackContentView::DrawWaveformBand(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, std::int32_t channelCount,
                                             InterfaceRef<qorcore::classref::Unknown> waveform, bool selected) {
    if (!IsShown() || rect.Width() < 1 || !mRow) return;
    ZAF::GDIObjectID topKey, bottomKey;
    GetItemColors(item, selected, topKey, bottomKey);
    const Color bottom = bottomKey.IsEmpty() ? GetClipLabelColor(item) : ResolveTimelineColorID(bottomKey);
    Color color;
    BlendRgb(color, bottom, GetBlackColor(), 0.4);
    const InterfaceRef<TK::IClip> clip(item);
    const bool reversed = clip && clip->IsReversed();
    (void)channelCount;
    DrawWaveform(dc, rect, color, 0, std::move(waveform), reversed, mRow->GetDisplayStyle() == 2);
}

void AudioTrackContentView::DrawChannelDividers(ZAF::DC& dc, const ZAF::Rect& rect, const Color& one, const Color& two,
                                                std::int32_t channelCount) {
    // Dividers belong to display style 0; the test for a count below 1 also guards the division
    // below.
    if (!mRow || mRow->GetDisplayStyle() != 0 || channelCount < 1) return;
    for (std::int32_t i = 0; i < channelCount; ++i) {
        const Color& c = (i % 2 == 0) ? one : two;
        // Multiplying before dividing spreads the rounding: a height of 50 with 6 channels gives
        // 0, 8, 16, 25, 33 and 41. The first line lies on the band's top edge. The 64-bit product
        // cannot overflow.
        const int y = rect.top + static_cast<int>(static_cast<std::int64_t>(i) * rect.Height() / channelCount);
        dc.FillRect(ZAF::Rect{rect.left, y, rect.right, y + 1}, ZAF::Color{c.red, c.green, c.blue, 255});
    }
}

void AudioTrackContentView::DrawZeroLine(ZAF::DC& dc, const ZAF::Rect& rect, const Color& color) {
    // Integer division puts the line at the rounded-down middle: a height of 41 gives row 20.
    const int y = rect.top + rect.Height() / 2;
    dc.FillRect(ZAF::Rect{rect.left, y, rect.right, y + 1}, ZAF::Color{color.red, color.green, color.blue, 255});
}

}  // namespace Vantrel
