#pragma once
#include <cstdint>
#include <memory>
#include "QV/ComponentChain.h"
#include "QV/TimeRemappingEdits.h"
#include "TK/IComponentParam.h"
#include "TK/ITrackItem.h"
#include "TK/ParamData.h"
#include "TK/KeyframeSelection.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/utility/ImmutableString.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackContentView;
class TrackViewArea;

// Keyframe editing on the rubber bands of the content views: the keyframe half of the editor
// controller (the base of its selection editor). It keeps which view, item and parameter are
// edited and which keyframes are selected; the keyframes themselves are the model's. Every
// edit goes through the model as one undoable step; drags show the model's answer to their
// query as feedback and commit the same move at the end.
class ControlPointEditor : public qorcore::messaging::Listener {
public:
    using TickTime = qormediatypes::TickTime;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using ParamRef = qorcore::classref::InterfaceRef<TK::IComponentParam>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::IKeyframeSelection>;
    using ChainPtr = std::shared_ptr<QV::ComponentChain>;
    using ComponentPtr = std::shared_ptr<QV::Component>;

    // What lies under a point of a rubber band.
    struct KeyframeHit {
        TickTime keyframeTime{0};
        // The time on the line under the point.
        TickTime lineTime{0};
        bool onConnectorLine = false;
        bool lineMovableVertically = false;
        bool keyframeMayBeAdded = false;
        bool onHandleEnd = false;
        bool onHandleLine = false;
        // The outgoing handle.
        std::int32_t handle = 0;
    };

    ControlPointEditor();
    ~ControlPointEditor() override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;
    // The track area; the editor controller sets it.
    void SetOwner(TrackViewArea* owner) noexcept { mOwner = owner; }

    // ---- edited context
    void OnParamChanged(const ParamRef& param);
    void SetEditedParam(const ParamRef& param);
    virtual void ClearKeyframeSelection();
    // Forgets the content view when keyframe editing belongs to it.
    virtual void DetachContentView(EditorController* controller, TrackContentView* view);
    void SetKeyframeSelection(SelectionRef selection) { mSelection = std::move(selection); }
    void SetEditedContentView(TrackContentView* view) { mView = view; }
    TrackContentView* GetEditedContentView() const noexcept { return mView; }
    int GetSelectionClearCount() const noexcept { return mSelectionClears; }
    const ParamRef& GetEditedParam() const noexcept { return mEditedParam; }

    // ---- queries
    virtual bool IsDraggingKeyframes() const { return mDragging; }
    virtual bool HasSelectedKeyframes() const;
    SelectionRef GetKeyframeSelection() const { return mSelection; }
    ItemRef GetEditedTrackItem() const { return mEditedItem; }
    virtual bool IsKeyframeSelected(const TrackContentView* view, const ItemRef& item, TickTime paramTime) const;
    bool IsTrackUnlocked(TrackContentView* view, const ItemRef& item) const;
    bool GetKeyframeContextAt(TrackContentView* view, const ZAF::Point& p, ItemRef& item, TickTime& start, TickTime& end) const;
    // True when the point lies on a keyframe, a direction handle or the line between keyframes.
    virtual bool HitTestKeyframe(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view, KeyframeHit& hit);

    // ---- selection
    virtual void SelectKeyframeAt(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item, TickTime time,
                          bool showTooltip);
    void AddKeyframeToSelection(TickTime paramTime);
    void RemoveKeyframeFromSelection(TickTime paramTime);
    virtual void RefreshSelectedKeyframes(bool selected);
    void RefreshKeyframeSegments(TickTime time, bool drawNow);
    virtual bool BeginKeyframeMarquee(const ZAF::Point& areaPoint, ZAF::KeyModifiers mods);
    virtual void UpdateKeyframeMarquee(const ZAF::Point& areaPoint);
    virtual void EndKeyframeMarquee();
    bool IsKeyframeMarqueeActive() const noexcept { return mMarqueeActive; }

    // ---- drags
    bool BeginKeyframeDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, SelectionRef selection);
    void DragKeyframes(const ZAF::Point& p, ZAF::KeyModifiers mods);
    bool EndKeyframeDrag(const ZAF::Point& p, ZAF::KeyModifiers mods);
    void FinishKeyframeDrag();
    bool BeginLineAdjust(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    void DragLineAdjust(const ZAF::Point& p, ZAF::KeyModifiers mods);
    bool EndLineAdjust(const ZAF::Point& p, ZAF::KeyModifiers mods);
    void FinishLineAdjust();
    bool BeginHandleDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, SelectionRef selection);
    void DragHandle(const ZAF::Point& p, ZAF::KeyModifiers mods);
    bool EndHandleDrag(const ZAF::Point& p, ZAF::KeyModifiers mods);
    void FinishHandleDrag();
    // The parameter drawn as drag feedback (empty outside an accepted move).
    const ParamRef& GetFeedbackParam() const noexcept { return mFeedbackParam; }
    bool IsSpeedDrag() const noexcept { return mSpeedParam; }
    // The text the drag's tool tip shows.
    const Utf16String& GetDragTooltipText() const noexcept { return mTooltipText; }
    void BuildDragTooltipText(Utf16String& text, TickTime time, const ParamRef& param, bool showTime, bool showValue,
                              ZAF::KeyModifiers mods) const;
    // The value step the fine drags (Ctrl, Alt) take; 0 without them or for a speed parameter.
    double ComputeFineValueDelta(const ZAF::Point& p, ZAF::KeyModifiers mods) const;
    // Ctrl or Alt step the value finely (not on a speed band or one without a range).
    bool FineSteps(ZAF::KeyModifiers mods) const;

    // ---- commands
    virtual bool AddKeyframeAtTime(TrackContentView* view, const ItemRef& item, TickTime time);
    bool RemoveKeyframeAtTime(TrackContentView* view, const ItemRef& item, TickTime time);
    bool DeleteSelectedKeyframes();
    // Operation 1 to 5 on the keyframe at the time (see the interpolation rules); the handle's
    // position comes back for operation 2.
    virtual bool ChangeInterpolation(TickTime keyframeTime, std::uint32_t operation, ZAF::Point* handlePosition = nullptr);
    TrackContentView* GetKeyframeTarget(ItemRef& item, ChainPtr& chain, ComponentPtr& component, ParamRef& param, TickTime& start,
                                        TickTime& end) const;
    // The kind of the speed keyframe at the parameter time (0 without one).
    std::uint32_t GetTimeRemapKeyframeKind(TrackContentView* view, const ItemRef& item, TickTime paramTime) const;

protected:
    TrackViewArea* mOwner = nullptr;

private:
    // The point of a row in the track area's coordinates.
    void ConvertPointToTrackArea(TrackContentView* view, ZAF::Point& point) const;
    // The drag's tool tip: shown at x, 2 px below the row (at most 2 px below the area), its text
    // replaced as the drag goes, and hidden.
    void ShowTooltipBelowRow(TrackContentView* view, std::int32_t x, const Utf16String& text, bool keepOpen);
    void ShowTooltipText(const Utf16String& text);
    void HideTooltip();
    // The speed band's drags: a segment's speed, and a keyframe opened into a ramp.
    void DragSpeedSegment(const ZAF::Point& p, ZAF::KeyModifiers mods);
    bool EndSpeedSegment(const ZAF::Point& p);
    bool SpeedRampData(const ZAF::Point& p, TK::ParamData& data) const;
    void DragSpeedHandle(const ZAF::Point& p);
    bool EndSpeedHandle(const ZAF::Point& p);
    // A speed keyframe drag with Ctrl or Alt (or of an open keyframe's half): which edit it makes,
    // and that edit's data for the drag's time delta.
    bool SpeedDragVariant(ZAF::KeyModifiers mods, QV::TimeRemapping::SpeedKeyframeDrag& kind) const;
    bool SpeedDragVariantData(TickTime delta, QV::TimeRemapping::SpeedKeyframeDrag kind, TK::ParamData& data) const;
    // Usage events: a line moved on a band, and an effect parameter edited (at every finish).
    void LogRubberBandUsed() const;
    void LogEditEffectUsage() const;
    bool CommonBegin(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool lineOnly, KeyframeHit& hit,
                     double& hitValue);
    bool Prepare();
    void Release();
    TickTime TimeUnderX(std::int32_t x) const;
    double ValueUnderY(const ZAF::Point& p) const;
    ZAF::Point Constrain(const ZAF::Point& p, ZAF::KeyModifiers mods, const ZAF::Point& reference, bool& timeMoves, bool& valueMoves);
    bool QueryKeyframesMove(TickTime timeDelta, double valueDelta, ZAF::KeyModifiers mods, ParamRef& feedback, TickTime& paramDelta,
                            TickTime& newAnchor, TickTime& lower, TickTime& upper);
    bool QueryLineMove(double valueDelta, ParamRef& feedback) const;
    bool QueryHandleMove(TickTime timeDelta, double valueDelta, ZAF::KeyModifiers mods, ParamRef& feedback) const;
    void ComputeDragDeltas(const ZAF::Point& p, TickTime& timeDelta, double& valueDelta) const;
    double ClampLineDelta(double delta) const;
    void ShowDragFeedback();
    void ClearDragFeedback();
    qorcore::classref::InterfaceRef<TK::ISequence> Sequence() const;
    bool IsSpeed(const ParamRef& param) const;
    void BroadcastTimeKeyframeEdit(std::uint32_t phase, TickTime paramTime, const ParamRef& param);

    // Listens on the edited parameter's station for the editor, whatever its subclasses do with
    // their own messages.
    class ParamWatcher : public qorcore::messaging::Listener {
    public:
        explicit ParamWatcher(ControlPointEditor* editor) : mEditor(editor) {}
        void ReceiveMessage(const qorcore::messaging::Message& message) override;

    private:
        ControlPointEditor* mEditor;
    };
    std::unique_ptr<ParamWatcher> mWatcher;
    SelectionRef mSelection;
    ItemRef mEditedItem;
    ParamRef mEditedParam;
    qorcore::utility::ImmutableString mParamStation;
    TrackContentView* mView = nullptr;
    TickTime mItemStart{0}, mItemEnd{0};
    bool mDragging = false;
    ZAF::Point mDragStartPoint{0, 0};
    ZAF::KeyModifiers mDragStartModifiers = 0;
    ZAF::Point mLastPoint{0, 0}, mPreviousPoint{0, 0};
    bool mAxisLock = false;
    SelectionRef mDragSelection;
    ParamRef mFeedbackParam;
    ChainPtr mCapturedChain;
    ParamRef mCapturedParam;
    TickTime mStartTime{0};
    double mStartValue = 0.0;
    TickTime mAnchorTime{0};
    double mAnchorValue = 0.0;
    double mBandMin = 0.0, mBandMax = 0.0;
    bool mBandInverted = false;
    bool mSegmentClamp = false;
    TickTime mPrevKeyframe{0}, mNextKeyframe{0};
    double mClampLow = 0.0, mClampHigh = 0.0;
    double mValueStep = 1.0, mLowerBound = 0.0, mUpperBound = 100.0, mExponent = 0.05;
    double mCurrentValue = 0.0;
    bool mHandleSide = false;
    bool mVelocityKind = false;
    bool mSpeedParam = false;
    bool mMarqueeActive = false;
    ZAF::Point mMarqueeStart{0, 0};
    ZAF::KeyModifiers mMarqueeModifiers = 0;
    TickTime mMarqueeStartTime{0};
    SelectionRef mMarqueeStartSelection;
    TrackContentView* mMarqueeView = nullptr;
    Utf16String mTooltipText;
    int mSelectionClears = 0;
};

}  // namespace Vantrel
