#pragma once
#include <cstdint>
#include <vector>
#include "ContentPixelGrid.h"
#include "KEL/ParamColor.h"
#include "MediaRequestView.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "ZAF/Bitmap.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackTypeViewArea;
class TrackView;

// The clip area of one track row, right of its header: it paints the track's clips,
// transitions and gaps for the part of the track that needs painting, on the pixel grid of the
// visible time range. Made by the stack's row factory as an AudioTrackContentView or a
// VideoTrackContentView, which add the waveforms and thumbnails.
class TrackContentView : public ZAF::SubView, public qorcore::messaging::Listener, public MediaRequestView {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using Color = KEL::ParamColor<unsigned char>;
    using TickTime = qormediatypes::TickTime;

    // Made by the stack's row factory; the row owns it.
    TrackContentView(TrackTypeViewArea* stack, TrackView* row, std::uint8_t playbackDrawingMode, std::int32_t playbackPosition);
    ~TrackContentView() override;

    // ---- images and accessors
    // Loads the images, the linked-clip suffixes, the sequence's frame durations and the
    // editor controller; called once by the row's initialisation.
    virtual void LoadImages();
    TrackView* GetTrackView() const noexcept { return mRow; }
    TrackTypeViewArea* GetTrackTypeViewArea() const noexcept { return mStack; }
    virtual void EmptyHook() {}
    virtual EditorController* GetEditorController() const { return mEditorController; }
    virtual void SetKeyframeDragging(bool dragging) { mKeyframeDragging = dragging; }
    bool IsKeyframeDragging() const noexcept { return mKeyframeDragging; }
    virtual void SetClipBox(ZAF::DC& dc, const ZAF::Rect& rect);
    virtual TickTime GetVideoFrameRate(TickTime& out) const { return out = mVideoFrameDuration; }
    virtual TickTime GetAudioFrameRate(TickTime& out) const { return out = mAudioFrameDuration; }
    virtual void SetRelinkingDone(bool done) { mRelinkingDone = done; }
    virtual bool IsRelinkingDone() const { return mRelinkingDone; }
    void OnRelinkingProgress(std::uint32_t done, std::uint32_t total) { mRelinkingDone = done == total; }
    void SetMemoryReclaimPending(bool pending);
    bool IsMemoryReclaimPending() const noexcept { return mMemoryReclaimPending; }
    // Thumbnails a video clip shows by the row's display style (100000 for all).
    std::uint32_t GetThumbnailCount() const;
    bool IsLegacyTitle(const ItemRef& item) const;
    bool IsRichTitleUneditable(const ItemRef& item) const;
    void DrawThumbnailInRect(ZAF::DC& dc, const ZAF::Rect& clip, const ZAF::Rect& frameRect,
                             qorcore::classref::InterfaceRef<qorcore::classref::Unknown> frame);
    // The height of the label band of expanded rows: 16 pixels at the UI scale.
    std::int32_t GetLabelBandHeight() const noexcept { return mLabelBand; }

    // ---- geometry and hit tests
    // Stores the visible range; invalidates when the picture changes (always when forced).
    virtual void SetVisibleTimeRange(TickTime start, double secondsPerPixel, bool force, bool update);
    ContentPixelGrid Grid() const noexcept { return ContentPixelGrid(mViewStart, mSecondsPerPixel); }
    // A pixel offset from the view start, clamped to ±1000000000.
    virtual std::int32_t TimeToX(std::int64_t offset) const { return ContentPixelGrid::ClampToX(offset); }
    std::int32_t XOfTime(TickTime t) const noexcept { return Grid().XOf(t); }
    TickTime TimeAtX(std::int32_t x) const noexcept { return Grid().TimeAt(x); }
    // x and width from the item's times, y and height from bounds; returns the width.
    virtual std::int32_t GetItemRect(const ZAF::Rect& bounds, ItemRef item, ZAF::Rect& out) const;
    // The transition under a point of the view; near-free-edge tells whether the point is within
    // 5 pixels of the transition's free end.
    virtual bool HitTestTransition(const ZAF::Point& p, ZAF::KeyModifiers mods, ItemRef& item, bool& nearFreeEdge);
    virtual bool HitTestSyncIndicatorAt(ItemRef item, const ZAF::Point& p);
    virtual bool ClickSyncIndicatorAt(ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods);
    virtual bool HitTestEffectsBadgeAt(ItemRef item, const ZAF::Point& p);
    virtual bool ClickEffectsBadgeAt(ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods);
    virtual bool ClickTrackEffectsBadgeAt(const ZAF::Point& p, ZAF::KeyModifiers mods);

    // ---- what the row and the stack call
    virtual void UpdateTimeRange(TickTime start, TickTime end);
    virtual void InvalidateItem(ItemRef item);
    virtual void InvalidateWithTrackArea();
    virtual void DrawItemsHighlighted(const std::vector<ItemRef>& items, bool on, std::uint8_t style);
    virtual bool ConcernsItem(const ItemRef& item) const;
    virtual void RedrawInOutRange();
    virtual void SetAnimating(std::int32_t mode, std::int32_t x);
    virtual void RenderAnimationImage(std::int32_t shift);
    virtual std::int32_t BlitAnimationFrame(std::int32_t totalSteps, std::int32_t step, std::int32_t startColumn,
                                            std::int32_t distance, std::int32_t widthLimit, bool source);
    virtual void ReleaseAnimationImage();
    virtual bool ShowsKeyframesForItem(const ItemRef& item);
    virtual bool IsKeyframeStyleZero();
    virtual bool IsOnSyncIndicator(const ItemRef& item, const ZAF::Point& p, std::uint8_t modifiers);
    virtual std::int32_t HitTestSyncIndicator(const ItemRef& item, const ZAF::Point& p, std::uint8_t modifiers);
    virtual bool ShowsClipKeyframes() const = 0;
    virtual bool ShowsTrackKeyframes() const = 0;
    virtual void DrawClipBand(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media);
    virtual void DrawSectionOverlay(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media);

    TickTime GetViewStartTime() const noexcept { return mViewStart; }
    double GetTimePerPixel() const noexcept { return mSecondsPerPixel; }
    std::uint8_t GetAnimatingMode() const noexcept { return mAnimatingMode; }
    std::int32_t GetAnimatingX() const noexcept { return mAnimatingX; }
    const Utf16String& GetLinkedAudioSuffix() const noexcept { return mLinkedAudioSuffix; }
    const ZAF::DC& GetAnimationImage() const noexcept { return mAnimationImage; }
    const Utf16String& GetLinkedVideoSuffix() const noexcept { return mLinkedVideoSuffix; }

    // ---- painting
    virtual void DrawTrack(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty);
    virtual void DrawTimeRange(ZAF::DC& dc, const ZAF::Rect& client, TickTime start, TickTime end);
    virtual void DrawTrackItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    virtual void DrawTransitionItem(ZAF::DC& dc, const ZAF::Rect& clipRect, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    virtual void DrawClipItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    virtual void DrawEmptyItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    virtual void DrawOnePixelItem(ZAF::DC& dc, const ZAF::Rect& rect, bool locked);
    virtual void DrawItemRange(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty);
    virtual void DrawLockedOverlay(ZAF::DC& dc, const ZAF::Rect& rect);
    virtual void DrawStripes(ZAF::DC& dc, const ZAF::Rect& rect, bool inverted);
    virtual void DrawStartIndicator(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item);
    virtual void DrawEndIndicator(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item);
    virtual void DrawNestedSequenceTail(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected);
    virtual void ComputeTransitionRects(const ZAF::Rect& itemRect, ItemRef item, bool expanded, ZAF::Rect& head, ZAF::Rect& tail);
    virtual Color GetClipLabelColor(ItemRef item);
    virtual Utf16String GetSpeedSuffix(ItemRef item);
    virtual Utf16String GetMulticamPrefix(ItemRef item);
    virtual Utf16String GetClipName(ItemRef item);
    virtual void DrawLabelText(ZAF::DC& dc, const ZAF::Rect& rect, const Utf16String& text, const Color& color, bool selected);
    virtual void DrawMusicItemBody(ZAF::DC& dc, const ZAF::Rect& rect, const Color& upper, const Color& lower, bool selected,
                                   const TK::MediaType& mediaType, bool score, bool remix, bool image);
    virtual bool HasEffects(ItemRef item);
    virtual qorcore::classref::InterfaceRef<TK::ITrackItemGroup> GetLinkedItems(ItemRef item, std::int32_t& number);
    virtual void GetItemColors(ItemRef item, bool selected, ZAF::GDIObjectID& top, ZAF::GDIObjectID& bottom);
    virtual Color GetLabelTextColor(ItemRef item, bool selected);

    static const Color& GetBlackColor();
    static void FillRectWithOpacity(ZAF::DC& dc, const ZAF::Rect& rect, const Color& color, double opacity);

    // ---- media request cache
    qorcore::classref::InterfaceRef<TK::ISequence> GetRequestSequence() const override;
    qorcore::classref::InterfaceRef<TK::ITrack> GetRequestTrack() const override;

    // Cancels the view's media requests and detaches it from keyframe editing, then deletes it.
    virtual void Dispose();

    // ---- framework slots
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetBoundsSelf(const ZAF::Rect&) override {}
    void AddendumPaintSelf(ZAF::DC&) override {}
    void PaintSelf(ZAF::DC& dc) override;
    // The guided workflow's highlight pass: counts its paints (0 to 11) and paints the highlight
    // unless a timed group selection limits it to the steps that work on one.
    void PaintHighlight(ZAF::DC& dc) override;
    void SetPaintHighlight(bool on) override;
    std::uint32_t GetHighlightPhase() const noexcept { return mHighlightPhase; }
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

    // ---- mouse input: every event goes to the editor controller of the row, with this view.
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    // A move to the point of the last move is dropped.
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    // Holds the mouse for the view during a press; the release lets it go only when held.
    virtual void BeginMouseCapture();
    virtual void EndMouseCapture();

protected:
    virtual void OnCreate();
    // The highlight of the guided workflow over the dirty part of the row; this view paints none
    // of its own yet.
    virtual void PaintLodestepHighlight(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty, const ZAF::Color& color);
    // The row's track as a clip track; throws NullInterfaceException when there is none.
    qorcore::classref::InterfaceRef<TK::IClipTrack> RowClipTrack() const;
    bool IsRowExpanded() const;
    bool RowRefusesClipEdits() const;
    bool IsItemSelected(const ItemRef& item) const;
    bool IsTrackLocked() const;

    TrackTypeViewArea* mStack;
    TrackView* mRow;
    TickTime mViewStart;
    double mSecondsPerPixel = 0.0;
    std::uint8_t mAnimatingMode;
    std::int32_t mAnimatingX;
    bool mMemoryReclaimPending = false;
    EditorController* mEditorController = nullptr;
    TickTime mVideoFrameDuration = qormediatypes::kTime_Max;
    TickTime mAudioFrameDuration = qormediatypes::kTime_Max;
    Utf16String mLinkedAudioSuffix;
    Utf16String mLinkedVideoSuffix;
    ZAF::Bitmap mLinkImage;
    ZAF::Bitmap mStartIndicator;
    ZAF::Bitmap mEndIndicator;
    ZAF::Bitmap mStartIndicatorInverted;
    ZAF::Bitmap mEndIndicatorInverted;
    ZAF::Bitmap mStripes;
    ZAF::Bitmap mStripesInverted;
    ZAF::Bitmap mMarkerImage;
    ZAF::Bitmap mNestedMarkerImage;
    std::vector<ZAF::Bitmap> mDigitImages;
    ZAF::Bitmap mKeyframeImages[6];
    ZAF::Bitmap mTransitionIcon;
    bool mKeyframeDragging = false;
    ZAF::DC mAnimationImage;
    ZAF::Font mLabelFont;
    ZAF::Font mSelectedLabelFont;
    ZAF::Point mLastMousePoint{0, 0};
    bool mRelinkingDone = true;
    std::uint32_t mHighlightPhase = 0;
    std::int32_t mLabelBand = 16;
};

}  // namespace Vantrel
