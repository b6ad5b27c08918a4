#pragma once
#include <cstdint>
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackContentView;
class TrackViewArea;

// Splits clips: the razor tool's click and hover test, the split of every track at a time and
// the split of the selected clips at a time. A plain part of the editor controller that keeps
// nothing between calls; every change is one undoable step of the editing model.
class RazorEditor {
public:
    explicit RazorEditor(TrackViewArea* owner) : mRazorOwner(owner) {}

    // The razor click at a point of the content view (tool 700: the clip there; 701: every
    // track at that time). Alt cuts the clip alone, without its linked clips. True when a cut was
    // made.
    bool RazorAtPoint(const ZAF::Point& point, ZAF::KeyModifiers modifiers, std::uint32_t tool, TrackContentView* view);
    // Whether a click there would cut; linked tells whether the linked clips would be cut too
    // (not written for tool 701).
    bool CanRazorAtPoint(const ZAF::Point& point, ZAF::KeyModifiers modifiers, std::uint32_t tool, TrackContentView* view,
                         bool& linked);
    // Cuts every track at the (snapped) time.
    bool RazorAtTime(qormediatypes::TickTime time);
    // Cuts the selected clips that lie over the (snapped) time; without such clips every clip
    // under the time on the video and audio tracks, the narration and background-music tracks
    // left alone. True when clips were split.
    bool SplitSelectedClipsAtCTI(qormediatypes::TickTime time);

private:
    TrackViewArea* mRazorOwner;
};

}  // namespace Vantrel
