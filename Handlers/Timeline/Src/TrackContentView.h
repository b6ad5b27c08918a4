#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>
#include "ContentPixelGrid.h"
#include "KEL/ParamColor.h"
#include "MediaRequestView.h"
#include <memory>
#include "QV/ComponentChain.h"
#include "RL/ITimeTransform.h"
#include "TK/IClipTrack.h"
#include "TK/IComponentParam.h"
#include "TK/IMarkers.h"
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
    // The remix badge at the right end of a remixed clip of the background track, in the item's
    // rectangle: the last 32 pixels (at the view scale), the label band high on an expanded row;
    // false when the clip has none (another kind or track, a clip not wider than its image).
    bool GetRemixBadgeRect(const ItemRef& item, const ZAF::Rect& itemRect, ZAF::Rect& badge) const;
    bool IsOnRemixBadge(const ItemRef& item, const ZAF::Point& p) const;
    static ZAF::Bitmap RemixBadgeImage();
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
    // The row animation: the view rendered once into an image (wider by -shift when shift is
    // negative), then copied shifted for each step (distance / steps pixels a step, the
    // uncovered strip filled with the row's background); the answer is the pixels per step.
    virtual void RenderAnimationImage(std::int32_t shift);
    virtual std::int32_t BlitAnimationFrame(std::int32_t steps, std::int32_t step, std::int32_t inset, std::int32_t distance,
                                            std::int32_t maxWidth, bool reverse);
    virtual void ReleaseAnimationImage();

    // ---- drawing at once, and inversion
    virtual void DrawSingleItem(ZAF::DC& dc, const ZAF::Rect& r, ItemRef item, bool selected);
    virtual void DrawTrackNow();
    virtual void PaintRect(ZAF::DC& dc, const ZAF::Rect& dirty);
    // Inverts the items' x ranges in r: a shared edge once, sub-pixel items a new column once,
    // x clamped to ±32000; frame only inverts a 3-pixel frame.
    virtual void InvertItems(ZAF::DC& dc, const ZAF::Rect& r, const std::vector<ItemRef>& items, bool frameOnly, bool flag);
    virtual void InvertItemsNow(const std::vector<ItemRef>& items, bool frameOnly, bool flag);
    virtual void InvertItemFrame(ItemRef item, const ZAF::Rect& r, bool frameOnly);
    virtual void InvertItem(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool frameOnly, bool flag);
    virtual void InvertTransitionItem(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool frameOnly);
    virtual void InvertClipItem(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool frameOnly);
    virtual void InvertThinItem(ZAF::DC& dc, const ZAF::Rect& rect);
    void InvertFrame(ZAF::DC& dc, const ZAF::Rect& r, bool frameOnly);
    virtual bool ShowsKeyframesForItem(const ItemRef& item);
    virtual bool IsKeyframeStyleZero();
    virtual bool IsOnSyncIndicator(const ItemRef& item, const ZAF::Point& p, std::uint8_t modifiers);
    virtual bool ShowsClipKeyframes() const = 0;
    virtual bool ShowsTrackKeyframes() const = 0;
    virtual void DrawClipBand(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media);
    virtual void DrawSectionOverlay(ItemRef item, qorcore::classref::InterfaceRef<qorcore::classref::Unknown> media);
    // The best-scenes sections of a clip over its rectangle, while best-scenes mode is on.
    void DrawTrimmableSections(ZAF::DC& dc, ItemRef item, const ZAF::Rect& itemRect);

    // ---- the out-of-sync badge
    struct SyncBadge {
        ZAF::Rect rect;
        TickTime offset;
        bool isAnchor = false;
        std::int32_t timeDisplay = 0;
        qormediatypes::FrameRate frameRate;
    };
    // The badge of a linked clip that plays out of sync by half an audio frame or more, in the
    // area rect (the clip's inner rectangle); an empty rectangle for none.
    virtual void ComputeSyncIndicator(const ZAF::Rect& rect, ItemRef item, SyncBadge& badge);
    virtual bool HitTestSyncIndicator(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p);
    virtual bool ClickSyncIndicator(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods);
    void PaintSyncIndicator(ZAF::DC& dc, ItemRef item, const SyncBadge& badge, bool inverted);
    // The item's rectangle less its transitions and a pixel at each side: where its badges go.
    ZAF::Rect BadgeItemRect(const ZAF::Rect& viewRect, ItemRef item);

    // ---- the rubber-band badges and their chooser
    // The badge of a clip of an expanded row whose clips show their bands: after the sync badge
    // and the label, at most as wide as what is left; empty for none.
    virtual void ComputeEffectsBadge(const ZAF::Rect& rect, ItemRef item, ZAF::Rect& badgeRect);
    virtual bool HitTestEffectsBadge(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p);
    // Opens the chooser of the clip's chain; true when another parameter became the band's.
    virtual bool ClickEffectsBadge(const ZAF::Rect& viewRect, ItemRef item, const ZAF::Point& p, ZAF::KeyModifiers mods);
    // The same for the track's chain, on a row that shows the track's band.
    virtual bool ClickTrackEffectsBadge(const ZAF::Rect& viewRect, const ZAF::Point& p, ZAF::KeyModifiers mods);
    void PaintEffectsBadge(ZAF::DC& dc, const ZAF::Rect& viewRect, const ZAF::Rect& clip, ItemRef item, const Color& color);
    // The track's chooser over the label band of a row that shows the track's band.
    void DrawTrackEffectsChooser(ZAF::DC& dc, const ZAF::Rect& client);
    // The band of a row that shows only the track's band: label strip, chooser and keyframes.
    virtual void DrawTrackEffectsBand(ZAF::DC& dc, const ZAF::Rect& labelArea, const ZAF::Rect& band);
    // The clip's label as the clip drawing shows it: name, link suffix and number, speed.
    Utf16String ClipLabelText(ItemRef item);
    // The width of the text in the timeline font of the kind, measured once and kept.
    std::int32_t MeasuredTextWidth(std::uint32_t fontKind, const Utf16String& text);

    // ---- clip markers
    using MarkersRef = qorcore::classref::InterfaceRef<TK::IMarkers>;
    // The clip's markers that lie in its used media, where the playhead plays them, at the foot
    // of rect and cut at the clip's first and last pixel.
    virtual void DrawClipMarkers(ZAF::DC& dc, ItemRef item, const ZAF::Rect& rect, std::int32_t extra);
    virtual void DrawMarkerSet(bool nested, MarkersRef markers, ZAF::DC& dc, ItemRef item, const ZAF::Rect& rect, std::int32_t extra);
    // The marker's number (0 to 99) in digit images under a marker image at x.
    virtual void DrawMarkerNumber(ZAF::DC& dc, const Utf16String& text, std::int32_t x, std::int32_t bottom);
    virtual bool HasText(const Utf16String& text);
    static std::int32_t MarkerImageWidth();
    static std::int32_t MarkerImageHeight();
    static std::int32_t DigitHeight();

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

    // ---- keyframe target and time mapping
    using ParamRef = qorcore::classref::InterfaceRef<TK::IComponentParam>;
    using ChainPtr = std::shared_ptr<QV::ComponentChain>;
    using ComponentPtr = std::shared_ptr<QV::Component>;
    // A band rectangle in 64-bit view pixels.
    struct BandRect {
        std::int64_t x = 0, y = 0, width = 0, height = 0;
    };
    // Binds the item's parameter (the track's for an empty item); true when one was found.
    virtual bool SetKeyframeTarget(ItemRef item);
    // The subclasses bind the target, choose the keyframe images and clear it when nothing is
    // to be shown.
    virtual bool SetKeyframeTargetForItem(ItemRef item) = 0;
    virtual void ClearKeyframeTarget();
    virtual void SetRubberBandParam(ChainPtr chain, ParamRef param);
    virtual void GetRubberBandParam(ChainPtr& chain, ParamRef& param) const;
    virtual void GetKeyframeTimes(TickTime start, TickTime end, std::vector<TickTime>& times) const;
    virtual void YToRubberBandValue(const ZAF::Point& p, double& value) const;
    virtual bool TimeToRubberBandPoint(TickTime t, double& value, ZAF::Point& p) const;
    virtual void GetRubberBandGeometry(ZAF::Rect& area, double& minimum, double& maximum, bool& inverted) const;
    virtual void GetKeyframeNavigation(bool& hasPrevious, bool& atPlayhead, bool& hasNext, TickTime& previous, TickTime& now,
                                       TickTime& next, ItemRef& item, bool& canAdd);
    virtual void FindRubberBandParam(const ChainPtr& chain, bool useDefault, ComponentPtr& component, ParamRef& param) const;
    virtual bool IsItemReversed() const;
    virtual bool IsVelocityParam() const;
    virtual bool HasBezierHandles(TickTime t) const;
    virtual std::uint32_t GetKeyframeInterpolationMode(TickTime t) const;
    virtual bool IsTimeInKeyframeRange(TickTime t) const;
    virtual ZAF::Bitmap* GetKeyframeBitmap(qorcore::utility::ImmutableString name);
    virtual void SetKeyframeBitmaps(ZAF::Bitmap* normal, ZAF::Bitmap* selected);
    TickTime SequenceTimeToParamTime(TickTime t) const;
    TickTime ParamTimeToSequenceTime(TickTime p) const;
    TickTime FindKeyframeNear(TickTime t) const;
    ComponentPtr CreateTimeRemappingComponent(ItemRef item) const;
    std::int32_t ParamKind() const;
    const ParamRef& GetBoundParam() const noexcept { return mParam; }
    const ItemRef& GetBoundItem() const noexcept { return mKeyItem; }
    const BandRect& GetRubberBandRect() const noexcept { return mRubberBandRect; }
    const ZAF::Rect& GetKeyframeAreaRect() const noexcept { return mKeyframeAreaRect; }
    // Keyframe value text: the parameter's value at the time through its display control.
    virtual void GetKeyframeValueText(Utf16String& text, ParamRef param, TickTime t) const;

    // ---- keyframe geometry
    void UpdateKeyframeArea();
    void UpdateValueRange();
    void ExtendValueRangeByHandles(TickTime start, TickTime end);
    void GetParamTimeRange(TickTime& start, TickTime& end) const;
    void SetHideHandlesDuringFeedback(bool hide) { mHideHandlesDuringFeedback = hide; }

    // ---- rubber band and keyframe drawing
    virtual void DrawKeyframe(ZAF::DC& dc, const ZAF::Rect& rect, TickTime t, bool selected, bool inverted);
    virtual void DrawKeyframeNow(TickTime t, bool selected, bool inverted);
    virtual void DrawKeyframedBand(ZAF::DC& dc, const ZAF::Rect& rect, const std::vector<TickTime>& times, TickTime start, TickTime end,
                                   std::int32_t colorID, bool thick, bool inverted);
    virtual void DrawKeyframedBandNow(const std::vector<TickTime>& times, TickTime start, TickTime end, std::int32_t colorID, bool thick);
    virtual void DrawBezierHandles(ZAF::DC& dc, const ZAF::Rect& rect, TickTime t, bool outgoing, bool velocity, std::int32_t colorID,
                                   bool inverted);
    virtual void DrawBezierHandlesNow(TickTime t, bool outgoing, bool velocity, std::int32_t colorID, bool inverted);
    virtual void DrawItemKeyframes(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool thick);
    virtual void DrawTrackKeyframes(ZAF::DC& dc, const ZAF::Rect& rect);
    virtual void DrawRubberBand(ZAF::DC& dc, const ZAF::Rect& rect, TickTime start, TickTime end, std::int32_t colorID, bool thick,
                                bool inverted);
    virtual void DrawHandleMarker(ZAF::DC& dc, bool large, bool diamond, const ZAF::Point& p, std::int32_t colorID, bool inverted);
    virtual void DrawDiamondMarker(ZAF::DC& dc, const ZAF::Point& p, std::int32_t colorID, bool inverted);
    void DrawBitmapAt(ZAF::DC& dc, const ZAF::Point& p, const ZAF::Bitmap& bitmap);
    void DrawGuideTrack(ZAF::DC& dc, const ZAF::Rect& band);
    void DrawHoldSegments(ZAF::DC& dc, const ZAF::Rect& band, const std::vector<TickTime>& times);
    // The clipped inversion: the rectangle within the view and the DC's clip.
    void InvertRectClipped(ZAF::DC& dc, const ZAF::Rect& rect);

    // ---- keyframe hit tests
    struct RubberBandHit {
        bool onBand = false;
        bool bandHasRange = false;
        bool bandEditable = false;
        bool onHandle = false;
        bool onHandleLine = false;
        bool handleOutgoing = false;
        TickTime keyframeTime{0};
        TickTime bandTime{0};
        double value = 0.0;
    };
    virtual bool HitTestRubberBand(const ZAF::Point& p, ZAF::KeyModifiers mods, RubberBandHit& hit);
    virtual bool GetBezierHandlePoint(TickTime t, bool outgoing, bool velocity, TickTime& handleTime, double& handleValue,
                                      ZAF::Point& point) const;
    static bool SegmentIntersectsRect(const ZAF::Point& a, const ZAF::Point& b, const ZAF::Rect& r);

    // ---- what the keyframe editor uses between preparing and releasing a rubber band
    bool PrepareRubberBandParam(ItemRef item);
    void ReleaseRubberBandParam();
    void GetRubberBandParamContext(ChainPtr& chain, ParamRef& param) const { GetRubberBandParam(chain, param); }
    void GetDisplayedParam(const ChainPtr& chain, bool forceDefault, ComponentPtr& component, ParamRef& param) const {
        FindRubberBandParam(chain, forceDefault, component, param);
    }
    void YToParamValue(const ZAF::Point& p, double& value) const { YToRubberBandValue(p, value); }
    bool GetKeyframePosition(TickTime t, ZAF::Point& position, double& value) const;
    void GetKeyframeTimesInRange(TickTime start, TickTime end, std::vector<TickTime>& times) const { GetKeyframeTimes(start, end, times); }
    std::uint32_t GetKeyframeInterpolation(TickTime t) const { return GetKeyframeInterpolationMode(t); }
    bool GetItemClipFlag() const;
    bool GetHandlePosition(TickTime t, bool outgoing, bool flag, ItemRef item, double& value, ZAF::Point& position) const;
    void DrawKeyframeImmediate(TickTime t, bool selected, bool flag) { DrawKeyframeNow(t, selected, flag); }
    void DrawKeyframes(const std::vector<TickTime>& times, TickTime start, TickTime end, std::int32_t colorID, bool flag);
    void DrawKeyframeHandle(TickTime t, bool outgoing, bool velocity, std::int32_t colorID, bool flag) {
        DrawBezierHandlesNow(t, outgoing, velocity, colorID, flag);
    }
    void RedrawItem(ItemRef item);
    void RedrawTimeRange(TickTime start, TickTime end);
    void SetFeedbackParam(ChainPtr chain, ParamRef param);
    void SetKeyframeDragActive(bool active) { SetKeyframeDragging(active); }
    // The parameter drawn instead of the bound one while a drag shows its feedback.
    const ParamRef& GetFeedbackParam() const noexcept { return mFeedbackParam; }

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
    // The highlight frame's opacity at a pulse phase (phase 12 is phase 0).
    static float HighlightOpacity(std::uint32_t phase);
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
    // The highlight of the guided workflow over the dirty part of the row: a 5-pixel frame,
    // pulsing by phase, around each clip the current step works on (a linked clip's frame
    // reaches 10 pixels towards its partner's row; an audio clip without one gets none).
    virtual void PaintLodestepHighlight(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty, const ZAF::Color& color);
    // The row's track as a clip track; throws NullInterfaceException when there is none.
    qorcore::classref::InterfaceRef<TK::IClipTrack> RowClipTrack() const;
    bool IsRowExpanded() const;
    bool RowRefusesClipEdits() const;
    bool IsItemSelected(const ItemRef& item) const;
    bool IsTrackLocked() const;
    ChainPtr ItemChain(const ItemRef& item) const;
    ChainPtr TrackChain() const;
    ZAF::Rect TrackEffectsChooserArea(const ZAF::Rect& viewRect) const;
    // After a choice: keyframe editing lets go of this view.
    void ChoiceApplied();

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
    // keyframe target
    ChainPtr mComponentChain;
    ParamRef mParam;
    ParamRef mEditedParam;
    ParamRef mFeedbackParam;
    ItemRef mKeyItem;
    qorcore::classref::InterfaceRef<RL::ITimeTransform> mTimeTransform;
    BandRect mRubberBandRect;
    ZAF::Rect mKeyframeAreaRect;
    ZAF::Bitmap* mNormalKeyframeBitmap = nullptr;
    ZAF::Bitmap* mSelectedKeyframeBitmap = nullptr;
    std::int32_t mKeyframeImageWidth = 0;
    std::int32_t mKeyframeImageHeight = 0;
    double mMinValue = 0.0;
    double mMaxValue = 0.0;
    bool mInverted = false;
    bool mHideHandlesDuringFeedback = false;
    int mPrepareDepth = 0;
    std::unordered_map<Utf16String, std::int32_t> mTextWidths[8];
};

}  // namespace Vantrel
