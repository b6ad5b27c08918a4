#include "TimelineView.h"
#include "TimelineViewSupport.h"

// The timeline view: command routing.
namespace Vantrel {

using namespace timelineview;

// ---------------------------------------------------------------- commands

bool TimelineView::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                     std::wstring& text) {
    if (mSequence && mSequenceInitialized && mCommander &&
        mCommander->FindCommandStatus(id, enabled, checked, mark, text))
        return true;
    return ZAF::CommandHandler::FindCommandStatus(id, enabled, checked, mark, text);
}

bool TimelineView::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    bool handled = false;
    if (mSequence && mSequenceInitialized && mCommander) handled = mCommander->ObeyCommand(command);
    if (id == 1005) {
        FWK::FWKDataGroup group("AudioView", "AudioView", "ViewOpened", false);
        group.SetDataValue("Route", "TimelineButton");
    } else if (id == 1004) {
        FWK::LogEvent("WULCommand", "", "ClassicView");
    }
    if (id != 1004 && id != 1005) return handled || ZAF::CommandHandler::ObeyCommand(command);
    const bool wanted = id == 1005;
    const bool audio = mPanel != nullptr && mPanel->IsAudioMode();
    if (wanted != audio) qorcore::threads::AsyncCallFromMainThread([] { ZAF::PostCommand(5196, true); });
    return true;
}

}  // namespace Vantrel
