// The hover of the editor controller: what a press at the pointer would do, as a cursor and a
// status text.
#include "EditorController.h"
#include "QV/SequenceTrackActions.h"
#include "RateEditor.h"
#include "RippleEditor.h"
#include "RollingEditor.h"
#include "SlideEditor.h"
#include "SlipEditor.h"
#include "TK/ITrack.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrimEditor.h"
#include "TrimTransitionEditor.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

namespace {

// Status texts by hit-zone code.
constexpr const char* kSelectionRegular =
    "$$$/Handlers/TimelineHandler/TLSelectionRegularStatusString/Win=Click to select, or click in empty space and drag to "
    "marquee select. Use Shift, Alt, and Ctrl for other options.";
// Shown with the selection tool while Shift is held without Alt.
constexpr const char* kSelectionShift =
    "$$$/Handlers/TimelineHandler/TLSelectionShiftStatusString=Add or remove from existing selection.";
constexpr const char* kSelectionAlt =
    "$$$/Handlers/TimelineHandler/TLSelectionAltStatusString=Override a link or group, selecting single item.";
constexpr const char* kSelectionShiftAlt =
    "$$$/Handlers/TimelineHandler/TLSelectionShiftAltStatusString=Override a link or group, adding or removing from existing "
    "selection.";
// Used for code 121 and also directly by the hover, when Ctrl is held over a clip body with the
// selection tool.
constexpr const char* kExtractClip =
    "$$$/Handlers/TimelineHandler/TLExtractClipStatusString/Win=Drag from track to Extract. Drag without Ctrl to Lift.";
// Shared by the ripple tool's codes 400 and 401 and by the selection tool, when an insert drag
// would ripple the edge.
constexpr const char* kRippleTrim =
    "$$$/Handlers/TimelineHandler/TLRippleTrimStatusString=Drag edge to ripple-trim the selection, shifting trailing clips.";
// Has no hit-zone code of its own: the hover picks it when the trim tool finds an edge under the
// selection tool.
constexpr const char* kTrim = "$$$/Handlers/TimelineHandler/TLTrimStatusString=Drag edge to trim the selection.";
constexpr const char* kTrimTransition = "$$$/Handlers/TimelineHandler/TLTrimTransitionStatusString=Drag edge to trim a transition.";
// Chosen by the hover when the pointer is on a transition but the transition trim tool reports no
// edge there.
constexpr const char* kSlipTransition =
    "$$$/Handlers/TimelineHandler/TLSlipTransitionStatusString=Click to select a transition, or drag to slip the transition "
    "around its edit point.";
// Serves code 110 of the selection tool and code 1102 of the pen, the latter just while Shift is
// up.
constexpr const char* kKeyframeSelection =
    "$$$/Handlers/TimelineHandler/TLKeyframeSelectionStatusString=Click to select a keyframe. Use Shift to add or remove from "
    "existing selection.";
constexpr const char* kDirectionHandle =
    "$$$/Handlers/TimelineHandler/TLDragDirectionHandleStatusString/Win=Drag to adjust the Bezier direction handles. Use Ctrl "
    "to change the interpolation type.";
constexpr const char* kConvertInterpolation =
    "$$$/Handlers/TimelineHandler/TLConvertInterpolationStatusString=Click to change the keyframe interpolation type.";
constexpr const char* kRateStretch =
    "$$$/Handlers/TimelineHandler/TLRateStretchStatusString_FENNICK_TALVEN=Drag edge to time stretch the selection, changing "
    "its speed to match the new duration.";
constexpr const char* kTrackSelectRight =
    "$$$/Handlers/TimelineHandler/TLTrackSelectRightStatusString=Click to select all clips to the right in single track. Use "
    "Shift for all tracks.";
constexpr const char* kTrackSelectRightAll =
    "$$$/Handlers/TimelineHandler/TLTrackSelectRightAllStatusString=Click to select all clips to the right in all tracks.";
constexpr const char* kTrackSelectLeft =
    "$$$/Handlers/TimelineHandler/TLTrackSelectLeftStatusString=Click to select all clips to the left in single track. Use "
    "Shift for all tracks.";
constexpr const char* kTrackSelectLeftAll =
    "$$$/Handlers/TimelineHandler/TLTrackSelectLeftAllStatusString=Click to select all clips to the left in all tracks.";
constexpr const char* kRollTrim =
    "$$$/Handlers/TimelineHandler/TLRollTrimStatusString=Drag edge to trim incoming and outgoing clips simultaneously.";
constexpr const char* kSlip =
    "$$$/Handlers/TimelineHandler/TLSlipStatusString=Drag to slip the selection, modifying its media in and out points "
    "without changing its position in time.";
constexpr const char* kSlide =
    "$$$/Handlers/TimelineHandler/TLSlideStatusString=Drag to slide the selection, modifying its position in time by "
    "trimming adjacent clips.";
constexpr const char* kRazor =
    "$$$/Handlers/TimelineHandler/TLRazorStatusString=Click to split clip into two. Alt overrides a link. Use Shift for all "
    "tracks.";
constexpr const char* kRazorAll = "$$$/Handlers/TimelineHandler/TLRazorAllStatusString=Click to split clips in all tracks into two.";
constexpr const char* kZoomIn =
    "$$$/Handlers/TimelineHandler/TLZoomInStatusString=Click to zoom in one level in time. Use Alt to zoom out.";
constexpr const char* kZoomOut = "$$$/Handlers/TimelineHandler/TLZoomOutStatusString=Click to zoom out one level in time.";
constexpr const char* kHand = "$$$/Handlers/TimelineHandler/TLHandStatusString=Drag to scroll horizontally in time.";
constexpr const char* kPen =
    "$$$/Handlers/TimelineHandler/TLPenStatusString/Win=Click to select a keyframe, or click and drag to marquee select. Use "
    "Shift and Ctrl for other options.";
// Shared by the pen (1101) and the selection tool (1105), which both add a keyframe on the
// connector line with Ctrl.
constexpr const char* kKeyframeAdd =
    "$$$/Handlers/TimelineHandler/TLKeyframeAddStatusString=Add a keyframe when near the connector line.";
constexpr const char* kPenShift = "$$$/Handlers/TimelineHandler/TLPenShiftStatusString=Add or remove from existing keyframe selection.";
constexpr const char* kPenVerticalAdjust =
    "$$$/Handlers/TimelineHandler/TLPenVerticalAdjustStatusString/Win=Drag to vertically adjust the connector line between "
    "keyframes. Use Ctrl to add a keyframe.";

// True for the two cursors, head and tail, with which an edge tool answers that an edge was hit
// but cannot be trimmed.
bool IsNoTrim(ZAF::Cursor::ID cursor) { return cursor == ZAF::Cursor::kNoTrimHead || cursor == ZAF::Cursor::kNoTrimTail; }

}  // namespace

// The modifiers matter for two codes, the pen's keyframe and the selection tool; the other texts
// depend on the code alone. A new code needs an entry here, or the hover shows the plain selection
// cursor for it.
const char* EditorController::HoverStatusKey(std::uint32_t code, ZAF::KeyModifiers mods) {
    switch (code) {
        case 121: return kExtractClip;
        case 110: return kKeyframeSelection;
        case 111: return kDirectionHandle;
        case 112: return kConvertInterpolation;
        case 140: case 141: return kRateStretch;
        case 200: return kTrackSelectRight;
        case 201: return kTrackSelectRightAll;
        case 202: return kTrackSelectLeft;
        case 203: return kTrackSelectLeftAll;
        case 300: case 301: return kRollTrim;
        case 400: case 401: return kRippleTrim;
        case 500: return kSlip;
        case 600: return kSlide;
        case 700: return kRazor;
        case 701: return kRazorAll;
        case 800: return kZoomIn;
        case 801: return kZoomOut;
        case 900: return kHand;
        case 1100: return kPen;
        case 1101: case 1105: return kKeyframeAdd;
        case 1102: return (mods & ZAF::kModifierShift) != 0 ? kPenShift : kKeyframeSelection;
        case 1104: case 1106: return kPenVerticalAdjust;
        case kCodeSectionStart: case kCodeSectionEnd:
            return "$$$/Handlers/TimelineHandler/TLParewayStatusString=Drag edge to adjust Pareway trimmable section.";
        case kToolSelection: {
            const bool shift = (mods & ZAF::kModifierShift) != 0;
            const bool alt = (mods & ZAF::kModifierAlt) != 0;
            // The combination has to be tested before the single keys, since with both held the
            // Shift test would match first.
            if (shift && alt) return kSelectionShiftAlt;
            if (shift) return kSelectionShift;
            if (alt) return kSelectionAlt;
            return kSelectionRegular;
        }
        // Null makes the hover clear the status text; in its default branch it also falls back to
        // the selection cursor.
        default: return nullptr;
    }
}

// Starts with the tool's code, refines it by what lies under the pointer (keyframe, section edge,
// playhead) and then turns the final code into a cursor and a text. Later refinements win over
// earlier ones. Without a sequence the cursor and the text stay as they were.
void EditorController::UpdateHoverStatus(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return;
    ZAF::Rect icon;
    mOwner->GetSplitClipIconRect(icon, -1);
    // The icon's rectangle is in the area's coordinates, so the point has to be converted from
    // those of the view before the test.
    if (!icon.IsEmpty() && icon.Contains(ContentPointToAreaPoint(p, view))) mOwner->InvalidateRect(icon);

    ItemRef transition;
    bool transitionEdgeFlag = false;
    // Being on a transition rules out keyframe and section hits below. The flag decides later
    // whether the transition trim tool or the clip edge tools answer for the selection tool.
    const bool onTransition = view != nullptr && view->HitTestTransition(p, mods, transition, transitionEdgeFlag);
    // Stays false with no view, row or track. A lock suppresses the keyframe and section
    // refinements but not the tool's own cursor and text.
    const bool locked = view != nullptr && view->GetTrackView() != nullptr && view->GetTrackView()->GetTrack() &&
                        view->GetTrackView()->GetTrack()->IsLocked();

    const std::uint32_t tool = GetToolVariant(mods);
    std::uint32_t code = tool;
    KeyframeHit hit;
    const bool ctrl = (mods & ZAF::kModifierControl) != 0;
    if ((tool == kToolSelection || tool == kToolPen) && view != nullptr && !locked && !onTransition &&
        HitTestKeyframe(p, mods, view, hit)) {
        if (hit.onHandleEnd) {
            // The end of a direction handle is tested before the lines. Ctrl turns the drag of the
            // handle (111) into a conversion of the interpolation (112).
            code = ctrl ? kCodeConvertKeyframe : kCodeDirectionHandle;
        } else if (!hit.onConnectorLine && !hit.onHandleLine) {
            // On neither line, the hit is the keyframe itself: 112 with Ctrl, otherwise 1102 for
            // the pen and 110 for the selection tool.
            code = ctrl ? kCodeConvertKeyframe : (tool == kToolPen ? kCodePenKeyframe : kCodeKeyframe);
        } else {
            if (tool == kToolSelection && hit.onHandleLine) code = kCodeDirectionHandle;
            // A handle line found with the selection tool has already changed the code to 111 and
            // so wins over a connector line at the same point. The pen ignores handle lines and
            // still gets this test.
            if ((code == kToolSelection || code == kToolPen) && hit.onConnectorLine) {
                // Ctrl asks for a new keyframe, no Ctrl for a vertical move of the line. If the
                // line does not permit the one asked for, the code stays the tool's own: the pen
                // keeps 1100 and its general text.
                if (ctrl && hit.keyframeMayBeAdded) {
                    code = tool == kToolPen ? kCodePenAddKeyframe : kCodeAddKeyframe;
                } else if (!ctrl && hit.lineMovableVertically) {
                    code = tool == kToolPen ? kCodePenLineAdjust : kCodeLineAdjust;
                }
            }
        }
    }
    // Runs just when no keyframe was recognised, so a keyframe lying on a section's edge takes
    // precedence.
    if (code == kToolSelection && view != nullptr && !locked && !onTransition) HoverSectionEdge(p, view, code);
    // Has to come last: a press that would drag the playhead overrides whatever was found before,
    // and the code found so far is part of the question.
    if (ShouldDragCTI(p, mods, view, code)) code = kCodePlayheadDrag;

    SelectionRef selection;
    GetCurrentSelection(selection);
    // A null key clears the text, so that the one from an earlier hover position does not linger.
    auto showText = [&](const char* key) {
        if (key != nullptr) {
            mOwner->SetStatusText(qorcore::utility::Localize(key));
        } else {
            mOwner->ClearStatusText();
        }
    };
    CursorID cursor = GetCursorForCode(kToolSelection);
    switch (code) {
        case kCodePlayheadDrag:
            cursor = GetCursorForCode(code);
            mOwner->ClearStatusText();
            break;
        case kCodeSectionStart: case kCodeSectionEnd:
            cursor = GetCursorForCode(code);
            showText(HoverStatusKey(code, mods));
            break;
        case 140: case 141: case 300: case 301: case 400: case 401: {
            // The code ranges pick the tool: 140 and 141 go to rate stretch, 300 and 301 to
            // rolling, 400 and 401 to ripple.
            Editor* edge = code < 200 ? static_cast<Editor*>(RateEditor::GetInstance())
                           : code < 400 ? static_cast<Editor*>(RollingEditor::GetInstance())
                                        : static_cast<Editor*>(RippleEditor::GetInstance());
            const CursorID found = edge->GetCursorAndStatus(p, mods, view, selection);
            // The selection cursor is the tool's answer for "no edge here". In that case, and on a
            // transition, the not-allowed variant of the code is shown; code 300, for example,
            // becomes 300 | kNotAllowedFlag.
            cursor = (found == GetCursorForCode(kToolSelection) || onTransition) ? GetCursorForCode(code | kNotAllowedFlag) : found;
            // Just the ripple codes drop their text over an edge that cannot be trimmed; rate
            // stretch and rolling keep theirs.
            if (code >= 400 && IsNoTrim(found)) {
                mOwner->ClearStatusText();
            } else {
                showText(HoverStatusKey(code, mods));
            }
            break;
        }
        case 500: case 600: {
            Editor* item = code == 500 ? static_cast<Editor*>(SlipEditor::GetInstance()) : static_cast<Editor*>(SlideEditor::GetInstance());
            cursor = item->GetCursorAndStatus(p, mods, view, selection);
            bool upper = false;
            // Slip and slide act on the body of a clip, so away from one the not-allowed cursor
            // replaces the tool's answer. The text stays, as it describes the tool. The value in
            // upper is not used here.
            if (!IsOverClipBody(p, view, upper)) cursor = GetCursorForCode(code | kNotAllowedFlag);
            showText(HoverStatusKey(code, mods));
            break;
        }
        case 700: {
            bool linked = false;
            // The point is checked for code 700 alone; the razor for all tracks (701) goes through
            // the default branch and keeps its cursor everywhere.
            cursor = GetCursorForCode(CanRazorAtPoint(p, mods, code, view, linked) ? code : (code | kNotAllowedFlag));
            showText(HoverStatusKey(code, mods));
            break;
        }
        case kToolSelection: {
            if (onTransition && !transitionEdgeFlag) {
                cursor = TrimTransitionEditor::GetInstance()->GetCursorAndStatus(p, mods, view, selection);
                // The transition tool answers with the selection cursor away from the transition's
                // edges, where a drag slips it; another cursor means an edge that can be trimmed.
                showText(cursor == GetCursorForCode(kToolSelection) ? kSlipTransition : kTrimTransition);
                break;
            }
            // The edge tools decide: ripple for insert drags, otherwise trim.
            bool edgeFound = false;
            // Asks one edge tool and takes over its cursor if it found something. With the
            // selection cursor or kInvalid as answer, cursor and text are left alone, so a second
            // tool can be asked afterwards.
            auto ask = [&](Editor* edge, const char* key, bool silent) {
                const CursorID found = edge->GetCursorAndStatus(p, mods, view, selection);
                // Such an edge sets the cursor but not edgeFound, so the search goes on and a
                // later answer may replace the cursor.
                if (IsNoTrim(found)) {
                    cursor = found;
                    mOwner->ClearStatusText();
                } else if (found != GetCursorForCode(kToolSelection) && found != ZAF::Cursor::kInvalid) {
                    cursor = found;
                    edgeFound = true;
                    if (silent) {
                        mOwner->ClearStatusText();
                    } else {
                        mOwner->SetStatusText(qorcore::utility::Localize(key));
                    }
                }
            };
            // Ripple has priority in an insert drag; the trim tool is asked just when ripple found
            // no edge it could move.
            if (IsInsertDrag(mods, selection)) ask(RippleEditor::GetInstance(), kRippleTrim, false);
            if (!edgeFound) {
                const bool background = view != nullptr && view->GetTrackView() != nullptr &&
                                        QV::SequenceActions::IsBackgroundTrack(view->GetTrackView()->GetTrack());
                // On the background track the trim cursor appears without a status text.
                ask(TrimEditor::GetInstance(), kTrim, background);
            }
            // An edge wins over the clip body, so Ctrl near a trimmable edge does not show the
            // extract cursor.
            if (edgeFound) break;
            bool upper = false;
            if (ctrl && IsOverClipBody(p, view, upper)) {
                cursor = GetCursorForCode(121);
                showText(kExtractClip);
            } else {
                // The cursor is left as it is; just the text follows Shift and Alt. Ctrl over
                // empty space therefore shows the regular selection text.
                showText(HoverStatusKey(kToolSelection, mods));
            }
            break;
        }
        default: {
            const char* key = HoverStatusKey(code, mods);
            // Handles the codes without a branch of their own, such as keyframes, track selection,
            // zoom and hand. The cursor belongs to the code just when a text exists for it.
            cursor = GetCursorForCode(key != nullptr ? code : kToolSelection);
            showText(key);
            break;
        }
    }
    // The cursor is set once, after the switch, so each branch has to leave its final choice in
    // the variable.
    SetCursor(cursor);
}

}  // namespace Vantrel
