/*
 * Hands the audio view's mouse gestures on to EditorController. The double click and the right
 * release go instead through RunDoubleClick and FinishRightButton, whose last argument, true,
 * selects the audio view's behaviour. The left press is the other gesture that adds a step of its
 * own.
 */
#include "AudioEditorController.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"

namespace Vantrel {

AudioEditorController::~AudioEditorController() = default;

bool AudioEditorController::LeftButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    TrackViewArea* area = GetTrackViewArea();
    // The tool tip goes before the base class handles the press, and is left alone while the video
    // track stack has no sequence.
    if ((*area->GetVideoTrackTypeViewArea()).GetSequence()) area->ClearToolTip(false);
    return EditorController::LeftButtonDown(p, mods, view);
}

bool AudioEditorController::LeftButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    return EditorController::LeftButtonUp(p, mods, view);
}

bool AudioEditorController::LeftButtonDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    return RunDoubleClick(p, mods, view, true);
}

bool AudioEditorController::RightButtonDown(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    return EditorController::RightButtonDown(p, mods, view);
}

bool AudioEditorController::RightButtonUp(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    return FinishRightButton(p, mods, view, true);
}

bool AudioEditorController::MouseMove(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, DragDataSource* source) {
    return EditorController::MouseMove(p, mods, view, source);
}

void AudioEditorController::UpdateHoverStatus(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    EditorController::UpdateHoverStatus(p, mods, view);
}

}  // namespace Vantrel
