#pragma once
#include <cstdint>
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/messaging/Listener.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackContentView;

// Keyframe editing on the rubber bands of a content view: the first base of the editor
// controller (through its selection editor). This part finds no keyframes yet: its hit test
// finds nothing and its edits change nothing.
class ControlPointEditor : public qorcore::messaging::Listener {
public:
    // What lies under a point of a rubber band.
    struct KeyframeHit {
        qormediatypes::TickTime keyframeTime{0};
        // The time on the line under the point.
        qormediatypes::TickTime lineTime{0};
        bool onConnectorLine = false;
        bool lineMovableVertically = false;
        bool keyframeMayBeAdded = false;
        bool onHandleEnd = false;
        bool onHandleLine = false;
        std::int32_t handle = 0;
    };

    ~ControlPointEditor() override = default;
    void ReceiveMessage(const qorcore::messaging::Message& /*message*/) override {}

    virtual bool HasSelectedKeyframes() const { return false; }
    virtual bool IsDraggingKeyframes() const { return false; }
    virtual void ClearKeyframeSelection() { ++mSelectionClears; }
    // True when the point lies on a keyframe, a direction handle or the line between keyframes.
    virtual bool HitTestKeyframe(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                                 KeyframeHit& hit);
    // Changes the interpolation of the keyframe at the time (1 linear, 3 continuous Bezier...).
    virtual void ChangeInterpolation(qormediatypes::TickTime keyframeTime, std::uint32_t mode);
    // Repaints the selected keyframes in the state.
    virtual void RefreshSelectedKeyframes(bool /*selected*/) {}
    // The keyframe of the view's parameter (the item's, or the track's for none) at the time is selected.
    virtual bool IsKeyframeSelected(TrackContentView* /*view*/, const qorcore::classref::InterfaceRef<TK::ITrackItem>& /*item*/,
                                    qormediatypes::TickTime /*time*/) const {
        return false;
    }
    // Selects the keyframe at the time (added to the selection with Shift).
    virtual void SelectKeyframeAt(const ZAF::Point& /*p*/, ZAF::KeyModifiers /*mods*/, TrackContentView* /*view*/,
                                  const qorcore::classref::InterfaceRef<TK::ITrackItem>& /*item*/,
                                  qormediatypes::TickTime /*time*/, bool /*showTooltip*/) {}
    // Adds a keyframe on the line at the time; true when one was added.
    virtual bool AddKeyframeAtTime(TrackContentView* /*view*/, const qorcore::classref::InterfaceRef<TK::ITrackItem>& /*item*/,
                                   qormediatypes::TickTime /*time*/) {
        return false;
    }
    // The keyframe rubber band (points in track-area coordinates).
    virtual bool BeginKeyframeMarquee(const ZAF::Point& /*p*/, ZAF::KeyModifiers /*mods*/) { return false; }
    virtual void UpdateKeyframeMarquee(const ZAF::Point& /*p*/) {}
    virtual void EndKeyframeMarquee() {}
    // Forgets the content view when keyframe editing belongs to it.
    virtual void DetachContentView(EditorController* controller, TrackContentView* view);
    void SetEditedContentView(TrackContentView* view) { mEditedView = view; }
    TrackContentView* GetEditedContentView() const noexcept { return mEditedView; }
    int GetSelectionClearCount() const noexcept { return mSelectionClears; }

private:
    TrackContentView* mEditedView = nullptr;
    int mSelectionClears = 0;
};

}  // namespace Vantrel
