// Clip drawing of the content view: body, frame, label and edge indicators.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "QV/ClipKinds.h"
#include "QV/Multicam.h"
#include "QV/SequenceTrackActions.h"
#include "ResourceModule.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/IProperties.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "TK/SetPropertyValue.h"
#include "TimelineColorMix.h"
#include "TimelineColors.h"
#include "TimelineFonts.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

using Color = TrackContentView::Color;

ZAF::Color ToColor(const Color& c) { return ZAF::Color{c.red, c.green, c.blue, 255}; }
const Color kWhite(255, 255, 255);

// Use this where the item has to be a clip item: anything else, null included, throws here, so
// callers can use the result without a test of their own.
InterfaceRef<TK::IClipTrackItem> ClipItemOf(const InterfaceRef<TK::ITrackItem>& item) {
    InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) throw qorcore::classref::NullInterfaceException();
    return clip;
}

// Unlike ClipItemOf this does not throw. An item that is no clip item, or a clip item without a
// child clip, gives an empty reference, and callers have to allow for that.
InterfaceRef<TK::IMasterClip> MasterOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) return {};
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    return child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
}

// This and IsAudio call straight into the item, so it must not be null. An item can fail both
// tests, which is why the colour code below has a third outcome.
bool IsVideo(const InterfaceRef<TK::ITrackItem>& item) { return item->GetMediaType() == TK::kMediaType_Video; }
bool IsAudio(const InterfaceRef<TK::ITrackItem>& item) { return item->GetMediaType() == TK::kMediaType_Audio; }

// The part of r inside the x range of the client.
ZAF::Rect ClipX(ZAF::Rect r, const ZAF::Rect& client) {
    r.left = std::max(r.left, client.left);
    r.right = std::min(r.right, client.right);
    // A rect wholly outside the client would come out inverted here. It is collapsed to zero width
    // instead, so a test for Width() > 0 is enough to skip it.
    if (r.right < r.left) r.right = r.left;
    return r;
}

// Half-open like the rects: with a client of 0 to 100, x = 99 is inside and x = 100 is not.
// Callers testing a right edge therefore pass right - 1.
bool InX(int x, const ZAF::Rect& client) { return x >= client.left && x < client.right; }

}  // namespace

// Picks a colour ID pair by the first test that matches, so the order of the tests is the
// priority. For an item that is neither video nor audio, top and bottom are left as they came in;
// callers pass fresh IDs and take an empty top to mean that no colour was chosen.
void TrackContentView::GetItemColors(ItemRef item, bool selected, ZAF::GDIObjectID& top, ZAF::GDIObjectID& bottom) {
    const auto pair = [&](const char* normalTop, const char* normalBottom, const char* selectedTop, const char* selectedBottom) {
        top = ZAF::GDIObjectID(std::string("colors.timeline.") + (selected ? selectedTop : normalTop));
        bottom = ZAF::GDIObjectID(std::string("colors.timeline.") + (selected ? selectedBottom : normalBottom));
    };
    const bool video = IsVideo(item);
    const bool audio = IsAudio(item);
    if (!video && !audio) return;
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    // Disabled comes before every other kind and uses one key for all four slots, so a disabled
    // clip looks the same selected or not, with no difference between top and bottom.
    if (clipItem && clipItem->IsDisabled()) {
        const char* key = video ? "DisabledVideoTrackItem" : "DisabledAudioTrackItem";
        pair(key, key, key, key);
        return;
    }
    const bool automatic = QV::AutoEdit::IsAutoEditMovieTrackItem(item);
    const bool collage = QV::ZY::IsZYTrackItem(item);
    if (audio) {
        // GetLinkedItems needs somewhere to put the stream number; here only the returned group
        // matters. As that test precedes the remix test, a linked remix item gets the linked
        // colours.
        std::int32_t number = 0;
        if (automatic) pair("ZEVideoNormalTop", "ZEVideoNormalBottom", "ZEVideoSelectedTop", "ZEVideoSelectedBottom");
        else if (QV::SoundScoreUtils::IsScoreTrackItem(item))
            pair("ScoreTrackItemNormalTop", "ScoreTrackItemNormalBottom", "ScoreTrackItemSelectedTop", "ScoreTrackItemSelectedBottom");
        else if (collage) pair("ZEAudioNormalTop", "ZEAudioNormalBottom", "ZEAudioSelectedTop", "ZEAudioSelectedBottom");
        else if (GetLinkedItems(item, number)) pair("LinkedAudioNormal", "LinkedAudioNormal", "LinkedAudioSelected", "LinkedAudioSelected");
        else if (JIV::Remix::IsRemixItem(MasterOf(item)))
            pair("RemixTrackItemNormalTop", "RemixTrackItemNormalBottom", "RemixTrackItemSelectedTop", "RemixTrackItemSelectedBottom");
        else pair("AudioNormal", "AudioNormal", "AudioSelected", "AudioSelected");
        return;
    }
    if (automatic) pair("ZEVideoNormalTop", "ZEVideoNormalBottom", "ZEVideoSelectedTop", "ZEVideoSelectedBottom");
    else if (IsLegacyTitle(item)) pair("TitleNormalTop", "TitleNormalBottom", "TitleSelectedTop", "TitleSelectedBottom");
    else if (QV::RichTitles::IsRichTitlesTrackItem(item)) {
        if (!IsRichTitleUneditable(item))
            pair("RichTitleNormalTop", "RichTitleNormalBottom", "RichTitleSelectedTop", "RichTitleSelectedBottom");
        else
            pair("RichTitleNonEditableTop", "RichTitleNonEditableBottom", "RichTitleNonEditableSelectedTop",
                 "RichTitleNonEditableSelectedBottom");
    } else if (collage) pair("ZEVideoNormalTop", "ZEVideoNormalBottom", "ZEVideoSelectedTop", "ZEVideoSelectedBottom");
    else pair("VideoNormalTop", "VideoNormalBottom", "VideoSelectedTop", "VideoSelectedBottom");
}

// Looks for a colour from the most specific source to the least: the automatic edit colour, then
// the label name stored on the master clip, then a default for the media type. Without a master
// clip it goes straight to the general timeline colour.
Color TrackContentView::GetClipLabelColor(ItemRef item) {
    const InterfaceRef<TK::IMasterClip> master = MasterOf(item);
    if (!master) return GetTimelineColor(5012);
    const bool video = IsVideo(item);
    if (QV::AutoEdit::IsAutoEditMovieTrackItem(item)) return video ? Color(161, 179, 255) : Color(161, 200, 255);
    const InterfaceRef<TK::IProperties> properties(master);
    if (properties) {
        // The properties are prepared before the label is read. A stored name ends the search;
        // when GetValue reports none, control falls through to the media type defaults.
        properties->PrepareProperties();
        TK::SerializeableValue<std::string> name{std::string()};
        if (properties->GetValue(qorcore::utility::ImmutableString("kel.clip.label.name"), name))
            return GetTimelineColorByName(qorcore::utility::Utf8ToWide(name.GetValue()));
    }
    if (video) return Color(161, 179, 192);
    if (IsAudio(item)) return Color(168, 189, 165);
    return GetTimelineColor(5012);
}

Color TrackContentView::GetLabelTextColor(ItemRef item, bool selected) {
    ZAF::GDIObjectID top, bottom;
    GetItemColors(item, selected, top, bottom);
    // The text colour follows what the body is painted with: the item's top colour, or the clip
    // label colour when GetItemColors chose nothing. Mixing in white then sets the text off from
    // that background.
    const Color topColor = top.IsEmpty() ? GetClipLabelColor(item) : ResolveTimelineColorID(top);
    return MixRgb(topColor, kWhite, 0.4);
}

Utf16String TrackContentView::GetClipName(ItemRef item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem = ClipItemOf(item);
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    // A clip item without a child clip has no name to show, so this throws, and the exception
    // passes up through ClipLabelText to the caller that is drawing.
    if (!child) throw qorcore::classref::NullInterfaceException();
    return child->GetName();
}

// An angle of a multicam group shows its angle number.
Utf16String TrackContentView::GetMulticamPrefix(ItemRef item) {
    const std::int32_t angle = QV::Multicam::GetAngleIndex(item);
    // A negative index means that the item is no multicam angle and gets no prefix. Indexes count
    // from zero and the label from one, so index 2 is shown as 3.
    if (angle < 0) return Utf16String();
    char number[16];
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(angle + 1));
    return qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLMulticamSuffixStartText= [MC ") +
           qorcore::utility::Utf8ToUtf16(number) +
           qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLMulticamSuffixEndText=] ");
}

// Builds the bracketed speed text at the end of the label. It needs the clip behind the child clip
// and throws when either is absent.
Utf16String TrackContentView::GetSpeedSuffix(ItemRef item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem = ClipItemOf(item);
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    const InterfaceRef<TK::IClip> clip = child ? child->GetClip() : InterfaceRef<TK::IClip>();
    if (!clip) throw qorcore::classref::NullInterfaceException();
    const double speed = clip->GetSpeed();
    const bool reversed = clip->IsReversed();
    // Normal forward speed adds nothing to the label. A reversed clip at speed 1.0 still gets a
    // suffix, [-100%].
    if (speed == 1.0 && !reversed) return Utf16String();
    // Hundredths of a percent, rounded once, so that 1.055 reads 105.5 and not 105.49.
    const long long basisPoints = std::llround(speed * 10000.0);
    // Splits the rounded value into whole percent and hundredths: speed 1.055 gives 10550, hence
    // 105 and 50.
    long long percent = basisPoints / 100;
    const long long fraction = basisPoints % 100;
    if (reversed) percent = -percent;
    char text[64];
    // Trailing zeros are dropped. A speed of 0.5 has fraction 0 and prints 50%; 1.055 has fraction
    // 50 and prints 105.5%; 0.3333 has fraction 33 and prints 33.33%. The two-digit padding in the
    // last form matters for small fractions: 1.0005 has fraction 5 and must print 100.05%, not
    // 100.5%.
    if (fraction == 0)
        std::snprintf(text, sizeof text, " [%lli%%]", percent);
    else if (fraction % 10 == 0)
        std::snprintf(text, sizeof text, " [%lli.%lli%%]", percent, fraction / 10);
    else
        std::snprintf(text, sizeof text, " [%lli.%02lli%%]", percent, fraction);
    return qorcore::utility::Utf8ToUtf16(text);
}

// Returns the link group of the item, or an empty reference when the item should not be shown as
// linked. The number is nonzero only for an audio item whose group also holds another stream of
// the same master clip.
InterfaceRef<TK::ITrackItemGroup> TrackContentView::GetLinkedItems(ItemRef item, std::int32_t& number) {
    number = 0;
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem || !clipItem->HasLinks() || !mRow) return {};
    const InterfaceRef<TK::ISequence> sequence = mRow->GetSequence();
    if (!sequence) return {};
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetLinkedItems(item, true));
    // A group counts only with at least two items, one of them audio. Video items linked just to
    // each other are thus treated as not linked.
    if (!group || group->GetItemCount() < 2 || !group->HasMediaType(TK::kMediaType_Audio)) return {};
    if (IsAudio(item)) {
        const TK::TrackItemList audio = group->GetItemsOfMediaType(TK::kMediaType_Audio);
        const InterfaceRef<TK::IClip> clip(item);
        const InterfaceRef<TK::IMasterClip> master = MasterOf(item);
        bool severalStreams = false;
        for (const auto& other : audio) {
            const InterfaceRef<TK::IClip> otherClip(other);
            // The stream number helps only to tell streams of one source apart, so an audio item
            // from another master clip, or one using the same stream, does not ask for a number.
            if (otherClip && clip && qorcore::classref::IsSameObject(MasterOf(other), master) &&
                otherClip->GetAudioStreamIndex() != clip->GetAudioStreamIndex())
                severalStreams = true;
        }
        // Stream indexes start at zero and the label at one, so zero stays free to mean that no
        // number is shown. ClipLabelText relies on this.
        if (audio.size() >= 2 && severalStreams && clip) number = clip->GetAudioStreamIndex() + 1;
    }
    return group;
}

bool TrackContentView::HasEffects(ItemRef item) {
    const ChainPtr chain = ItemChain(item);
    return chain && chain->GetComponentCount() > 0;
}

Utf16String TrackContentView::ClipLabelText(ItemRef item) {
    std::int32_t linkNumber = 0;
    const InterfaceRef<TK::ITrackItemGroup> linked = GetLinkedItems(item, linkNumber);
    Utf16String suffix;
    if (linked) {
        suffix = item->GetMediaType() == TK::kMediaType_Audio ? mLinkedAudioSuffix : mLinkedVideoSuffix;
        // The number goes before the last character of the suffix, so that it lands inside a
        // closing bracket: a suffix of the form [x] with number 2 becomes [x2]. The test for empty
        // keeps size() - 1 from wrapping around.
        if (linkNumber > 0 && !suffix.empty()) suffix.insert(suffix.size() - 1, qorcore::utility::Utf8ToUtf16(std::to_string(linkNumber)));
    }
    return GetMulticamPrefix(item) + GetClipName(item) + suffix + GetSpeedSuffix(item);
}

void TrackContentView::DrawLabelText(ZAF::DC& dc, const ZAF::Rect& rect, const Utf16String& text, const Color& color, bool selected) {
    const ZAF::Font& font = selected ? mSelectedLabelFont : mLabelFont;
    // Trims the rect evenly to the font height: a height of 20 with a font of 12 gives a pad of 4
    // at top and bottom. When the font is taller than the rect, the limit at zero keeps the pad
    // from growing the rect.
    const int pad = std::max((rect.Height() - static_cast<int>(font.Height())) / 2, 0);
    const ZAF::Rect r{rect.left, rect.top + pad, rect.right, rect.bottom - pad};
    dc.DrawString(font, r, text, ToColor(color), ZAF::TextAlign::kLeft, ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kEnd, false,
                  ZAF::Color{10, 10, 10, 255}, 1.0f, 1.0f, 90);
}

namespace {

// Tells whether the clip's in and out points have reached the ends of its media. MediaEdges
// returns them in timeline order, so in stands for the left end of the item even when the clip
// plays in reverse.
struct EdgeTests {
    bool in = false;
    bool out = false;
};

EdgeTests MediaEdges(const InterfaceRef<TK::ITrackItem>& item, TickTime fd) {
    const InterfaceRef<TK::IClipTrackItem> clipItem = ClipItemOf(item);
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    // With no child clip there is no media to compare against, and both ends count as reached.
    if (!child) return {true, true};
    const InterfaceRef<TK::IClip> clip = child->GetClip();
    if (!clip) throw qorcore::classref::NullInterfaceException();
    const qormediatypes::FrameRate rate(fd);
    const TickTime mediaStart = clip->GetMediaStart();
    EdgeTests t;
    // The aligned comparison also accepts an in point that lies a little after the media start but
    // falls on its frame, so a difference below one frame does not hide the indicator.
    t.in = clip->GetInPoint() <= mediaStart || rate.AlignToFrame(clip->GetInPoint()) <= mediaStart;
    const TickTime end = clip->GetMediaEnd();
    const TickTime out = clip->GetOutPoint();
    // Media without a fixed end counts as being at its end here. Otherwise the frame-aligned
    // positions are compared, and audio gets an allowance of one frame duration: with fd = 10, an
    // end of 1000 and an out point of 992, the gap of 8 passes.
    t.out = !clip->HasFixedMediaEnd() || rate.AlignToFrame(end) <= rate.AlignToFrame(out) ||
            (item->GetMediaType() == TK::kMediaType_Audio && end - out <= fd);
    // In a reversed clip the media end plays first, at the left of the item, so the two results
    // change places.
    if (clip->IsReversed()) std::swap(t.in, t.out);
    return t;
}

void DrawIndicator(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, const ZAF::Bitmap& image, const ZAF::Bitmap& sizeOf,
                   bool atStart) {
    if (!image.IsValid()) return;
    const int w = sizeOf.IsValid() ? sizeOf.Width() : image.Width();
    const int h = sizeOf.IsValid() ? sizeOf.Height() : image.Height();
    // The image sits one pixel inside the item, clear of the frame. The position comes from the
    // unclipped item rect, so the image scrolls with the clip edge and does not stick to the
    // window edge.
    const ZAF::Point at{atStart ? itemRect.left + 1 : itemRect.right - w - 1, itemRect.top + 1};
    const ZAF::Rect box = itemRect.Intersect(client);
    if (ZAF::Rect::FromXYWH(at.x, at.y, w, h).Intersect(box).IsEmpty()) return;
    const ZAF::DC::State saved = dc.GetState();
    // The clip box is narrowed, not replaced, so limits set by the caller still hold. The saved
    // state has to be restored afterwards, or later drawing would stay confined to this item.
    dc.SetClipBox(dc.GetClipBox().Intersect(box));
    dc.DrawImage(image, at, 1.0f);
    dc.RestoreState(saved);
}

}  // namespace

void TrackContentView::DrawStartIndicator(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item) {
    // The frame duration follows the media type, because MediaEdges uses it both to align times to
    // frames and as its allowance for audio.
    const TickTime fd = IsVideo(item) ? mVideoFrameDuration : mAudioFrameDuration;
    if (MediaEdges(item, fd).in) DrawIndicator(dc, client, itemRect, mStartIndicatorInverted, mStartIndicator, true);
}

void TrackContentView::DrawEndIndicator(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item) {
    const TickTime fd = IsVideo(item) ? mVideoFrameDuration : mAudioFrameDuration;
    if (MediaEdges(item, fd).out) DrawIndicator(dc, client, itemRect, mEndIndicatorInverted, mEndIndicator, false);
}

// Paints from back to front: transitions, body fill, frame, edge indicators, sync badge, lock
// overlay, label, and then the effects and remix badges. Moving a step changes what covers what.
// The item must be a clip item, otherwise ClipItemOf throws.
void TrackContentView::DrawClipItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    if (!dc.IsValid()) return;
    const InterfaceRef<TK::IClipTrackItem> clipItem = ClipItemOf(item);
    const bool expanded = IsRowExpanded();
    const bool refuses = RowRefusesClipEdits();
    const int L = mLabelBand;

    // Transitions at the ends.
    const ItemRef head = clipItem->GetHeadTransition();
    const ItemRef tail = clipItem->GetTailTransition();
    ZAF::Rect headRect, tailRect;
    if (head || tail) {
        // The full rect goes along with the clipped one, so a transition partly scrolled out of
        // view can still be drawn to its true extent. An end without a transition is expected to
        // leave its rect at zero width, which the body computation below tests for.
        ComputeTransitionRects(itemRect, item, expanded, headRect, tailRect);
        if (headRect.Width() > 0) DrawTransitionItem(dc, ClipX(headRect, client), headRect, head, IsItemSelected(head));
        if (tailRect.Width() > 0) DrawTransitionItem(dc, ClipX(tailRect, client), tailRect, tail, IsItemSelected(tail));
    }
    ZAF::Rect body = itemRect;
    if (headRect.Width() > 0) body.left = headRect.right;
    if (tailRect.Width() > 0) body.right = tailRect.left;
    // Kept before insetting and clipping, because the sync badge is placed from the true left end
    // of the body.
    const int bodyLeft = body.left;

    // The label band B and the lower area I.
    ZAF::Rect lower = itemRect;
    // An expanded row splits the item into a label band and a lower area. With an item from 100 to
    // 160 and L = 20, the body runs from 101 to 120 and the lower area from 120 to 159. A
    // collapsed row gives the body 101 to 159.
    if (expanded) {
        lower.top = itemRect.top + L;
        lower.bottom = itemRect.bottom - 1;
        body.top = itemRect.top + 1;
        body.bottom = itemRect.top + L;
    } else {
        body.top += 1;
        body.bottom -= 1;
    }
    bool leftVisible = false, rightVisible = false, lowerLeftVisible = false, lowerRightVisible = false;
    // Takes one pixel off each visible end to make room for the frame: an item from 50 to 150,
    // fully in view and without transitions, gives a body from 51 to 149. The width test keeps a
    // very narrow body from being inset past itself.
    if (body.Width() > 1) {
        leftVisible = InX(body.left, client);
        body.left += 1;
        // The comparison with itemRect.right fails when a tail transition has shortened the body,
        // so no frame column is drawn where the body meets the transition.
        rightVisible = InX(body.right - 1, client) && body.right == itemRect.right;
        if (rightVisible) body.right -= 1;
    }
    // Clipping has to come after the visibility flags are set. Once clipped, an edge cut off by
    // the window can no longer be told from a real clip end and would get a frame column.
    body = ClipX(body, client);
    // The lower area keeps the full item width, since transitions shorten only the body. It
    // therefore needs visibility flags of its own.
    if (expanded && lower.Width() > 1) {
        lowerLeftVisible = InX(lower.left, client);
        lower.left += 1;
        lowerRightVisible = InX(lower.right - 1, client);
        if (lowerRightVisible) lower.right -= 1;
        lower = ClipX(lower, client);
    }

    // Colours.
    Color labelColor = GetClipLabelColor(item);
    if (clipItem->IsDisabled()) BlendRgb(labelColor, labelColor, kWhite, 0.5);
    // On an expanded row that refuses clip edits this replaces the label colour, including the
    // lightening for disabled clips just above. It shows only where the body fill falls back to
    // labelColor.
    if (expanded && refuses) labelColor = GetTimelineColor(5017);
    const bool video = IsVideo(item);
    const bool audio = IsAudio(item);
    const bool bodyVisible = body.Width() > 0;
    if (bodyVisible) {
        ZAF::GDIObjectID top, bottom;
        GetItemColors(item, selected, top, bottom);
        // Only the top colour is used, as the body is one flat fill. Items that are neither video
        // nor audio have no top colour and take the label colour.
        dc.FillRect(body, ToColor((video || audio) && !top.IsEmpty() ? ResolveTimelineColorID(top) : labelColor));
    }
    std::int32_t linkNumber = 0;
    const InterfaceRef<TK::ITrackItemGroup> linked = GetLinkedItems(item, linkNumber);
    // The tests run in much the same order as in GetItemColors so that frame and fill agree.
    // Linked audio shares the blue frame of plain video, which leaves the green one to unlinked
    // audio.
    Color frame;
    if (!bodyVisible) frame = Color(25, 25, 25);
    else if (QV::AutoEdit::IsAutoEditMovieTrackItem(item)) frame = selected ? Color(103, 226, 224) : Color(50, 97, 108);
    else if (IsLegacyTitle(item)) frame = selected ? Color(213, 170, 255) : Color(112, 35, 181);
    else if (QV::RichTitles::IsRichTitlesTrackItem(item)) frame = selected ? Color(255, 153, 255) : Color(127, 22, 136);
    else if (QV::ZY::IsZYTrackItem(item)) frame = Color(127, 22, 136);
    else if (video || (audio && linked)) frame = selected ? Color(111, 184, 253) : Color(30, 70, 113);
    else if (audio) frame = selected ? Color(118, 229, 162) : Color(23, 122, 93);
    else frame = selected ? Color(118, 229, 162) : Color(25, 25, 25);

    // The frame: one pixel in the frame colour around the body (and the lower area).
    if (leftVisible) {
        body.left -= 1;
        if (expanded && lowerLeftVisible) lower.left -= 1;
    }
    const ZAF::Color fc = ToColor(frame);
    const int extra = rightVisible ? 1 : 0;
    const int frameBottom = expanded ? lower.bottom : itemRect.bottom;
    dc.FillRect(ZAF::Rect::FromXYWH(body.left, itemRect.top, body.Width() + extra, 1), fc);
    if (expanded)
        dc.FillRect(ZAF::Rect::FromXYWH(lower.left, frameBottom - 1, lower.Width() + (lowerRightVisible ? 1 : 0), 1), fc);
    else
        dc.FillRect(ZAF::Rect::FromXYWH(body.left, frameBottom - 1, body.Width() + extra, 1), fc);
    // In an expanded row the body columns stop at the end of the label band, and the lower area
    // draws its own columns down to the bottom line.
    const int bodyColumnBottom = expanded ? body.bottom : frameBottom;
    if (leftVisible) dc.FillRect(ZAF::Rect{body.left, itemRect.top, body.left + 1, bodyColumnBottom}, fc);
    if (rightVisible) dc.FillRect(ZAF::Rect{body.right, itemRect.top, body.right + 1, bodyColumnBottom}, fc);
    if (expanded && lowerLeftVisible) dc.FillRect(ZAF::Rect{lower.left, lower.top, lower.left + 1, frameBottom}, fc);
    if (expanded && lowerRightVisible) dc.FillRect(ZAF::Rect{lower.right, lower.top, lower.right + 1, frameBottom}, fc);

    const Utf16String text = ClipLabelText(item);
    ZAF::Rect labelArea = body;
    if (leftVisible) labelArea.left += 1;
    // The out-of-sync badge at the left of the label band; the label follows it.
    SyncBadge sync;
    ComputeSyncIndicator(ZAF::Rect{bodyLeft + 1, body.top, body.right - 1, body.bottom}, item, sync);
    // Taking the larger value keeps the label start inside the view when the badge lies further
    // left, and moves it past the badge otherwise.
    if (sync.rect.Width() > 0) labelArea.left = std::max(labelArea.left, sync.rect.right);
    // The text has a margin of 3 pixels on both sides, so a width of 6 would leave nothing to draw
    // in; 7 is the smallest that shows a label.
    const bool showLabel = labelArea.Width() > 6;
    ZAF::Rect textRect{labelArea.left + 3, labelArea.top, labelArea.right - 3, labelArea.bottom};
    if (expanded) textRect.bottom = textRect.top + L;

    // Edge indicators, except on score items and on remix items of the background track.
    const bool score = QV::SoundScoreUtils::IsScoreTrackItem(item);
    const bool remixOnBackground = JIV::Remix::IsRemixItem(MasterOf(item)) && mRow &&
                                   QV::SequenceActions::IsBackgroundTrack(mRow->GetTrack());
    if (!score && !remixOnBackground) {
        // A transition at an end takes the place of the indicator there. The unclipped item rect
        // is passed on, since DrawIndicator does its own clipping.
        if (!head) DrawStartIndicator(dc, client, itemRect, item);
        if (!tail) DrawEndIndicator(dc, client, itemRect, item);
    }
    if (sync.rect.Width() > 0) PaintSyncIndicator(dc, item, sync, false);
    // Drawn before the label so that the text stays readable on top of the overlay.
    if (IsTrackLocked() && labelArea.Width() > 0) DrawLockedOverlay(dc, labelArea);
    if (showLabel) DrawLabelText(dc, textRect, text, GetLabelTextColor(item, selected), selected);
    if (expanded) PaintEffectsBadge(dc, client, labelArea, item, GetLabelTextColor(item, selected));

    // The remix icon at the right end of remix items of the background track.
    ZAF::Rect box;
    // The badge comes last, over the label and the end indicator. The same function also serves
    // the hit test, so changes to the badge area belong there and not here.
    if (GetRemixBadgeRect(item, itemRect, box)) {
        const ZAF::Bitmap icon = RemixBadgeImage();
        dc.FillRect(box, ZAF::Color{35, 108, 98, 255});
        dc.DrawImage(icon, ZAF::Point{box.left + (box.Width() - icon.Width()) / 2, box.top + (box.Height() - icon.Height()) / 2}, 1.0f);
    }
}

ZAF::Bitmap TrackContentView::RemixBadgeImage() {
    return ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString("TLRemixIcon.png"));
}

// Gives the badge area, or false with an empty rect when there is none. It applies only to remix
// clips on the background track of a known row.
bool TrackContentView::GetRemixBadgeRect(const ItemRef& item, const ZAF::Rect& itemRect, ZAF::Rect& badge) const {
    badge = ZAF::Rect{};
    if (!item || item->GetType() != TK::kTrackItemType_Clip || !mRow || !QV::SequenceActions::IsBackgroundTrack(mRow->GetTrack()) ||
        !JIV::Remix::IsRemixItem(MasterOf(item)))
        return false;
    const ZAF::Bitmap icon = RemixBadgeImage();
    // An item no wider than the icon gets no badge, nor does any item when the icon fails to load,
    // so drawing can use the image without a further test.
    if (!icon.IsValid() || std::abs(itemRect.Width()) <= icon.Width()) return false;
    const float scale = ZAF::GetViewScaleFactor();
    // The size follows the view scale: at 1.5 the badge is 48 wide and, in an expanded row, 24
    // high. In a collapsed row it takes the full item height.
    badge = ZAF::Rect{itemRect.right - static_cast<std::int32_t>(32.0f * scale), itemRect.top, itemRect.right,
                      IsRowExpanded() ? itemRect.top + static_cast<std::int32_t>(std::floor(16.0f * scale)) : itemRect.bottom};
    return !badge.IsEmpty();
}

// Uses the same rect as the drawing code, so the area that responds matches the one painted. With
// no badge it is false for every point.
bool TrackContentView::IsOnRemixBadge(const ItemRef& item, const ZAF::Point& p) const {
    ZAF::Rect itemRect, badge;
    GetItemRect(ClientRect(), item, itemRect);
    return GetRemixBadgeRect(item, itemRect, badge) && badge.Contains(p);
}

}  // namespace Vantrel
