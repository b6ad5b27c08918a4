#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "ZAF/Rect.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackContentView;
class TrackHeaderView;
class TrackTypeViewArea;

// One row of a track stack: it shows one track with a header view at the left (the width of the
// header column) and a content view in the rest. The row paints nothing itself; it lays out its
// two children, keeps the track's view settings (expanded, shy, targeted) as track properties,
// forwards the track's change messages to its children and passes the stack's requests on to
// its content view.
class TrackView : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    using TrackRef = qorcore::classref::InterfaceRef<TK::ITrack>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;

    TrackView(ZAF::SubView* parent, TrackRef track, std::uint32_t kind, std::uint64_t trackIndex);
    ~TrackView() override;

    using ZAF::SubView::Create;

    // Takes the two children (the row owns them from here on), the stack and the controller, and
    // reads the track's settings; joins the track's station.
    virtual void Init(std::unique_ptr<TrackHeaderView> header, std::unique_ptr<TrackContentView> content,
                      TrackTypeViewArea* stack, EditorController* controller);
    virtual double GetFrameAspectRatio() const { return mFrameAspectRatio; }
    virtual qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const;
    virtual std::uint32_t GetKind() const { return mKind; }
    virtual TrackRef GetTrack() const { return mTrack; }
    virtual std::uint64_t GetTrackIndex() const { return mTrackIndex; }
    virtual void SetTrackIndex(std::uint64_t index) { mTrackIndex = index; }
    virtual TrackHeaderView* GetHeaderView() const { return mHeaderView.get(); }
    virtual TrackContentView* GetContentView() const { return mContentView.get(); }
    virtual TrackTypeViewArea* GetTrackTypeViewArea() const { return mStack; }
    virtual ZAF::Rect GetLayoutRect() const { return mLayoutRect; }
    virtual void SetLayoutRect(const ZAF::Rect& rect) { mLayoutRect = rect; }
    virtual EditorController* GetEditorController() const { return mEditorController; }
    virtual std::uint32_t GetHeaderWidth() const { return mHeaderWidth; }
    virtual void SetHeaderWidth(std::uint32_t width);
    virtual bool IsExpanded() const { return mExpanded; }
    virtual void SetExpanded(bool expanded);
    virtual bool IsShy() const { return mShy; }
    virtual void SetShy(bool shy);
    virtual bool IsTargeted() const { return mTargeted; }
    virtual bool IsTargetable() const { return mKind != 4; }
    virtual void SetTargeted(bool targeted);
    virtual void ForwardItemToStack(const ItemRef& item);
    virtual void ForwardItem(const ItemRef& item);
    virtual void SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool force, bool update);
    virtual void SetFrameAspectRatio(double ratio, bool invalidate);
    virtual void RedrawItem(const ItemRef& item);
    virtual void DrawItemsHighlighted(const std::vector<ItemRef>& items, std::uint8_t style, bool on);
    virtual std::int32_t GetDisplayStyle() const;
    virtual std::int32_t GetKeyframeStyle() const;
    virtual bool UsesKeyframeDisplay() const;
    virtual void SetTrackProperty(const qorcore::utility::ImmutableString& key, std::int32_t value);
    virtual std::int32_t GetTrackProperty(const qorcore::utility::ImmutableString& key, std::int32_t defaultValue) const;
    // Creates the two children at the row's size.
    virtual void Create(const ZAF::Point& origin, const ZAF::Size& size);
    // Deletes the row (the stack's way to end a row's life).
    virtual void DeleteRow() { delete this; }

    void SetContextMenuTarget(bool target) { mContextMenuTarget = target; }
    bool IsContextMenuTarget() const noexcept { return mContextMenuTarget; }
    // Invalidates the row and asks the track area for a full refresh.
    void Refresh();
    void SetPlaybackDrawingMode(std::uint8_t mode, std::int32_t x);
    void PrepareTrackAnimation(std::int32_t shift);
    void StepClipMoveAnimation(std::int32_t stepCount, std::int32_t step, std::int32_t startColumn, std::int32_t distance,
                               std::int32_t widthLimit, bool source);
    void EndClipMoveAnimation();
    void ApplyLodestepStep(std::int32_t step);
    std::int32_t GetLodestepStep() const noexcept { return mLodestepStep; }

    void OnTrackLockChanged(const TrackRef& track);
    void OnTrackMuteChanged(const TrackRef& track);
    void OnTrackInfoChanged(const TrackRef& track, qormediatypes::TickTime start, qormediatypes::TickTime end);

    // ---- framework slots
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetBoundsSelf(const ZAF::Rect& bounds) override;
    void PaintSelf(ZAF::DC&) override {}
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void LayoutChildren(const ZAF::Size& size);
    qorcore::utility::ImmutableString ExpandedKey() const;

    std::unique_ptr<TrackHeaderView> mHeaderView;
    std::unique_ptr<TrackContentView> mContentView;
    TrackTypeViewArea* mStack = nullptr;
    TrackRef mTrack;
    std::uint64_t mTrackIndex;
    std::uint32_t mKind;
    EditorController* mEditorController = nullptr;
    ZAF::Rect mLayoutRect;
    std::uint32_t mHeaderWidth = 0;
    bool mExpanded = false;
    bool mShy = false;
    bool mTargeted = false;
    double mFrameAspectRatio = 0.0;
    bool mContextMenuTarget = false;
    qorcore::utility::ImmutableString mTrackStation;
    std::int32_t mLodestepStep = 0;
};

}  // namespace Vantrel
