// The keyframe gestures of the editor controller's drags.
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

namespace {

// A missing manager counts as inactive, so the keyframe gestures still start when no instance
// exists.
bool LodestepActive() {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    return manager != nullptr && manager->IsActive();
}

}  // namespace

// Refines the pressed tool into a gesture code from what the hit test found under the press point,
// then begins the matching drag. On entry code is the tool; it and mDragCode are written only on
// the way to returning true, so after false the caller can offer the same tool code to another
// gesture.
bool EditorController::StartKeyframeGesture(std::uint32_t& code) {
    if ((code != kToolSelection && code != kToolPen) || mPressContentView == nullptr || LodestepActive()) return false;
    KeyframeHit hit;
    if (!HitTestKeyframe(mPressPoint, mPressModifiers, mPressContentView, hit)) return false;
    std::uint32_t refined = code;
    if (hit.onHandleEnd) {
        refined = kCodeDirectionHandle;
    } else if (!hit.onConnectorLine && !hit.onHandleLine) {
        refined = code == kToolPen ? kCodePenKeyframe : kCodeKeyframe;
    } else {
        // On a handle line the selection tool takes the handle. The pen keeps its tool code there
        // and can still become a line adjust if the connector line was hit too, Ctrl is up and the
        // line can move vertically. If neither test applies, refined is still a tool code and the
        // switch below returns false.
        if (code == kToolSelection && hit.onHandleLine) refined = kCodeDirectionHandle;
        if ((refined == kToolSelection || refined == kToolPen) && hit.onConnectorLine &&
            (mPressModifiers & ZAF::kModifierControl) == 0 && hit.lineMovableVertically)
            refined = code == kToolPen ? kCodePenLineAdjust : kCodeLineAdjust;
    }
    const bool ctrl = (mPressModifiers & ZAF::kModifierControl) != 0;
    switch (refined) {
        case kCodeKeyframe:
        case kCodePenKeyframe: {
            mConvertKeyframeOnRelease = false;
            if (!HasSelectedKeyframes()) return false;
            bool started = false;
            ZAF::Point handle;
            // Ctrl on a keyframe, outside mKeyframeAdd, first changes the interpolation. If that
            // succeeds, the drag starts from the handle point it returned, not from the press
            // point, and the code becomes the handle code so that later moves go to DragHandle.
            // Otherwise this is a plain keyframe drag.
            if (ctrl && !mKeyframeAdd && ChangeInterpolation(hit.keyframeTime, 2, &handle)) {
                started = BeginHandleDrag(handle, mPressModifiers, mPressContentView, GetKeyframeSelection());
                refined = kCodeDirectionHandle;
            } else {
                started = BeginKeyframeDrag(mPressPoint, mPressModifiers, mPressContentView, GetKeyframeSelection());
            }
            if (!started) return false;
            mOwner->SetStatusText(qorcore::utility::Localize(
                "$$$/Handlers/TimelineHandler/TLKeyframeDragStatusString=Drag to adjust keyframes. Use Shift to constrain to "
                "horizontal/vertical direction."));
            // Stored only once the drag has begun, because ContinueKeyframeGesture and
            // EndKeyframeGesture choose their branch by this value alone.
            mDragCode = refined;
            code = refined;
            return true;
        }
        case kCodeDirectionHandle: {
            mConvertHandleOnRelease = false;
            if (!HasSelectedKeyframes()) return false;
            // Only Ctrl together with mKeyframeAdd leaves the interpolation alone. The result is
            // not tested: the handle drag is tried either way.
            if (!(ctrl && mKeyframeAdd)) ChangeInterpolation(hit.keyframeTime, ctrl ? 5 : 4);
            if (!BeginHandleDrag(mPressPoint, mPressModifiers, mPressContentView, GetKeyframeSelection())) return false;
            mDragCode = kCodeDirectionHandle;
            code = refined;
            return true;
        }
        case kCodeLineAdjust:
        case kCodePenLineAdjust:
            if (!BeginLineAdjust(mPressPoint, mPressModifiers, mPressContentView)) return false;
            mDragCode = refined;
            code = refined;
            return true;
        default: return false;
    }
}

bool EditorController::ContinueKeyframeGesture(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    switch (mDragCode) {
        case kCodeKeyframe:
        case kCodePenKeyframe:
        // StartKeyframeGesture does not set these four codes, but a drag that carries one of them
        // moves and ends as a keyframe drag.
        case 1110: case 1111: case 1112: case 1113: DragKeyframes(p, mods); return true;
        case kCodeDirectionHandle: DragHandle(p, mods); return true;
        case kCodeLineAdjust:
        case kCodePenLineAdjust: DragLineAdjust(p, mods); return true;
        default: return false;
    }
}

// The End call, which takes the final point, is skipped for a cancelled drag, while the Finish
// call runs in both cases. mDragCode is cleared only after both have run.
bool EditorController::EndKeyframeGesture(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    switch (mDragCode) {
        case kCodeKeyframe:
        case kCodePenKeyframe:
        case 1110: case 1111: case 1112: case 1113:
            if (!mCancelled) EndKeyframeDrag(p, mods);
            FinishKeyframeDrag();
            break;
        case kCodeDirectionHandle:
            if (!mCancelled) EndHandleDrag(p, mods);
            FinishHandleDrag();
            break;
        case kCodeLineAdjust:
        case kCodePenLineAdjust:
            if (!mCancelled) EndLineAdjust(p, mods);
            FinishLineAdjust();
            break;
        default: return false;
    }
    mDragCode = 0;
    return true;
}

}  // namespace Vantrel
