/*
 * Declares the timeline panel's keyboard commands to a ZAF::ShortcutManager. A constant table
 * holds the name, ID, kind and unlocalized label of each command, and RegisterTimelineShortcuts
 * walks it once, localizing labels as it goes and adding the rows to the "timeline" context. Two
 * further declarations on that context work by ID alone: the commands enabled during a drag, and
 * the one whose key repeats are disabled. Nothing is kept here between calls; the results live in
 * the manager passed in.
 */
#include "TimelineShortcuts.h"
#include "ZAF/Bitmap.h"
#include "ZAF/CommandID.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {
namespace {

// One row of the table below. Rows are filled by position, so reordering these fields means
// reordering the values in each row too.
struct ShortcutCommand {
    const char* name;
    ZAF::CommandID id;
    ZAF::CommandKind kind;
    const char* label;  // null for kind 0
};

// Rows are declared in this order, but an ID can't be worked out from its position: 5160 is
// skipped after 5159, and 5186 and 5187 come before 5163. The label strings hold a lookup path
// before the equals sign and the English text after it.
constexpr ShortcutCommand kShortcutCommands[] = {
    {"cmd.timeline.nudge.left.one", 5148, 2,
     "$$$/Handlers/TimelineHandler/TLNudgeLeftOneCommandText=Nudge Clip Selection Left One Frame"},
    {"cmd.timeline.nudge.left.several", 5149, 2,
     "$$$/Handlers/TimelineHandler/TLNudgeLeftSeveralCommandText=Nudge Clip Selection Left Five Frames"},
    {"cmd.timeline.nudge.right.one", 5150, 2,
     "$$$/Handlers/TimelineHandler/TLNudgeRightOneCommandText=Nudge Clip Selection Right One Frame"},
    {"cmd.timeline.nudge.right.several", 5151, 2,
     "$$$/Handlers/TimelineHandler/TLNudgeRightSeveralCommandText=Nudge Clip Selection Right Five Frames"},
    {"cmd.timeline.slide.left.one", 5152, 2,
     "$$$/Handlers/TimelineHandler/TLSlideLeftOneCommandText=Slide Clip Selection Left One Frame"},
    {"cmd.timeline.slide.left.several", 5153, 2,
     "$$$/Handlers/TimelineHandler/TLSlideLeftSeveralCommandText=Slide Clip Selection Left Five Frames"},
    {"cmd.timeline.slide.right.one", 5154, 2,
     "$$$/Handlers/TimelineHandler/TLSlideRightOneCommandText=Slide Clip Selection Right One Frame"},
    {"cmd.timeline.slide.right.several", 5155, 2,
     "$$$/Handlers/TimelineHandler/TLSlideRightSeveralCommandText=Slide Clip Selection Right Five Frames"},
    {"cmd.timeline.slip.left.one", 5156, 2,
     "$$$/Handlers/TimelineHandler/TLSlipLeftOneCommandText=Slip Clip Selection Left One Frame"},
    {"cmd.timeline.slip.left.several", 5157, 2,
     "$$$/Handlers/TimelineHandler/TLSlipLeftSeveralCommandText=Slip Clip Selection Left Five Frames"},
    {"cmd.timeline.slip.right.one", 5158, 2,
     "$$$/Handlers/TimelineHandler/TLSlipRightOneCommandText=Slip Clip Selection Right One Frame"},
    {"cmd.timeline.slip.right.several", 5159, 2,
     "$$$/Handlers/TimelineHandler/TLSlipRightSeveralCommandText=Slip Clip Selection Right Five Frames"},
    {"cmd.timeline.workbar.set.in", 5161, 2,
     "$$$/Handlers/TimelineHandler/TLSetWorkBarInPointCommandText=Set Work Area Bar In Point"},
    {"cmd.timeline.workbar.set.out", 5162, 2,
     "$$$/Handlers/TimelineHandler/TLSetWorkBarOutPointCommandText=Set Work Area Bar Out Point"},
    {"cmd.edit.clear", ZAF::MakeCommandID("clea"), 2,
     "$$$/Handlers/TimelineHandler/TLEditClearCommandText=Clear Selection"},
    {"cmd.timeline.ripple.delete", 5186, 2,
     "$$$/Handlers/TimelineHandler/TLRippleDeleteCommandText_FENNICK_TALVEN=Delete and Close Gap"},
    {"cmd.timeline.move.cti.to.cursor", 5187, 2,
     "$$$/Handlers/TimelineHandler/TLMoveCTIToCursorCommandText=Move Playhead to Cursor"},
    {"cmd.timeline.increase.video.tracks.height", 5163, 2,
     "$$$/Handlers/TimelineHandler/TLIncreaseVideoTracksHeightCommandText=Increase Video Tracks Height"},
    {"cmd.timeline.decrease.video.tracks.height", 5164, 2,
     "$$$/Handlers/TimelineHandler/TLDecreaseVideoTracksHeightCommandText=Decrease Video Tracks Height"},
    {"cmd.timeline.increase.audio.tracks.height", 5165, 2,
     "$$$/Handlers/TimelineHandler/TLIncreaseAudioTracksHeightCommandText=Increase Audio Tracks Height"},
    {"cmd.timeline.decrease.audio.tracks.height", 5166, 2,
     "$$$/Handlers/TimelineHandler/TLDecreaseAudioTracksHeightCommandText=Decrease Audio Tracks Height"},
    {"cmd.timeline.show.next.screen", 5167, 2, "$$$/Handlers/TimelineHandler/TLShowNextScreenText=Show Next Screen"},
    {"cmd.timeline.show.previous.screen", 5168, 2,
     "$$$/Handlers/TimelineHandler/TLShowPreviousScreenText=Show Previous Screen"},
    {"cmd.timeline.tracksize.small", 5142, 0, nullptr},
    {"cmd.timeline.tracksize.medium", 5143, 0, nullptr},
    {"cmd.timeline.tracksize.large", 5144, 0, nullptr},
    {"cmd.timeline.sequence.zeropoint", 5147, 0, nullptr},
};

// None of these IDs has a row in the table above, so they get no name or label here.
constexpr ZAF::CommandID kDragEnabledCommands[] = {ZAF::MakeCommandID("ZmIn"), ZAF::MakeCommandID("ZmOt"),
                                                   ZAF::MakeCommandID("ZmSq"), ZAF::MakeCommandID("Snap")};

}  // namespace

void RegisterTimelineShortcuts(ZAF::ShortcutManager& manager) {
    // The returned context is ignored because no command is added to it here.
    manager.DeclareContext("global");
    // Held by reference so that the declarations below reach the context the manager returned and
    // not a copy.
    ZAF::CommandContext& context =
        manager.DeclareContext("timeline", qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLContextText=Timeline Window"));
    for (const auto& command : kShortcutCommands) {
        // The null test keeps a missing label away from Localize: 5148 gets its localized text,
        // while 5142 is declared with an empty string. Localizing here, not in the table, lets the
        // table stay constexpr.
        const Utf16String label = command.label ? qorcore::utility::Localize(command.label) : Utf16String();
        context.DeclareCommand(command.name, command.id, command.kind, label, ZAF::Bitmap(), false);
    }
    for (const auto id : kDragEnabledCommands) context.DeclareDragEnabledCommand(id);
    // Like the drag-enabled IDs, this one is passed without a table row.
    context.DeclareKeyRepeatsDisabledCommand(ZAF::MakeCommandID("Play"));
}

}  // namespace Vantrel
