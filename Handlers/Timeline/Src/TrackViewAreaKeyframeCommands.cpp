// The keyframe interpolation menu of the track area.
#include "EditorController.h"
#include "QV/KeyframeSelection.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"

namespace Vantrel {

namespace {

struct InterpolationEntry {
    ZAF::CommandID id;
    // The capability the entry needs (0 linear, 4 hold, 5 Bezier and eases), and the mode it
    // sets and is checked by (-1: an ease or the delete entry).
    std::uint32_t capability;
    std::int32_t mode;
};

constexpr InterpolationEntry kEntries[] = {
    {5201, 0, 1}, {5202, 5, 2}, {5203, 5, 4}, {5204, 5, 3}, {5205, 4, 0}, {5206, 5, -1}, {5207, 5, -1}, {5208, 0, -1},
};

// An id outside the table gives null, which the status query turns into disabled and unchecked.
const InterpolationEntry* EntryOf(ZAF::CommandID id) {
    for (const InterpolationEntry& e : kEntries)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

// Both outputs are cleared first, so each early return reports a disabled, unchecked entry. An
// entry can be checked only if it is also enabled.
void TrackViewAreaCommander::GetInterpolationStatus(ZAF::CommandID id, bool& enabled, bool& checked) const {
    enabled = checked = false;
    const InterpolationEntry* entry = EntryOf(id);
    if (entry == nullptr || mController == nullptr || !mController->HasSelectedKeyframes()) return;
    // Deleting needs only selected keyframes, so this entry skips the capability test.
    if (id == 5208) {
        enabled = true;
        return;
    }
    QV::KeyframeSelection selection((*mArea->GetVideoTrackTypeViewArea()).GetSequence(), mController->GetKeyframeSelection());
    enabled = selection.SupportsInterpolationMode(entry->capability);
    // The test for a mode of at least 0 comes before the cast, as -1 would otherwise become a huge
    // unsigned mode. Entry 5204, for example, needs capability 5 and is checked when the selection
    // matches mode 3.
    checked = enabled && entry->mode >= 0 && selection.TemporalInterpolationModeMatches(static_cast<std::uint32_t>(entry->mode));
}

// The command returns true even when no keyframes are selected or the id is unknown.
bool TrackViewAreaCommander::SetKeyframeInterpolation(const ZAF::Command& command) {
    if (mController == nullptr || !mController->HasSelectedKeyframes()) return true;
    const ZAF::CommandID id = command.GetID();
    QV::KeyframeSelection selection((*mArea->GetVideoTrackTypeViewArea()).GetSequence(), mController->GetKeyframeSelection());
    switch (id) {
        case 5201: case 5202: case 5203: case 5204: case 5205:
            // The lookup result is used without a null test because these five ids all have table
            // rows with a mode of 0 or more. An id added to this case needs such a row too.
            selection.SetKeyframeTemporalInterpolation(static_cast<std::uint32_t>(EntryOf(id)->mode));
            break;
        case 5206: selection.ApplyAutomaticEase(0); break;
        case 5207: selection.ApplyAutomaticEase(1); break;
        case 5208: mController->DeleteSelectedKeyframes(); break;
        default: break;
    }
    return true;
}

}  // namespace Vantrel
