/*
 * Routes commands and status queries for the timeline view. A status query goes to the commander
 * first and to the base handler if the commander declines. A command is first tried as a synthetic
 * clip creation, then offered to the commander and last to the base handler. The commander takes
 * part only while the sequence is set and initialized. Commands 1004 and 1005 also go through the
 * first two stages, but then choose between the normal and the audio mode of the panel and never
 * reach the base handler.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"
#include "QV/ProjectActions.h"
#include "YM/IMediaModule.h"
#include "ZAF/SyntheticCommand.h"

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

namespace {

// A synthetic command of kind 0 creates a clip from the synthetic importer it carries. Data of
// another type raises boost::bad_any_cast, an empty importer NullInterfaceException. Answers
// whether the command was such a clip creation.
bool CreateSyntheticClip(const ZAF::Command& command) {
    if (!ZAF::SyntheticCommand::IsSynthetic(command)) return false;
    ZAF::SyntheticCommand::Info info;
    // The lookup comes first, so info.kind is read only after a successful call.
    if (!ZAF::SyntheticCommand::GetCommandInfo(command.GetID(), info) || info.kind != 0) return false;
    const auto module = boost::any_cast<InterfaceRef<YM::IMediaModule>>(info.data);
    if (!module) throw NullInterfaceException();
    const qorcore::utility::Utf16String name = module->GetName();
    const auto texts = module->GetTexts();
    // An importer without texts gives an empty string, since front() on an empty list is
    // undefined.
    const qorcore::utility::Utf16String first = texts.empty() ? qorcore::utility::Utf16String() : texts.front();
    InterfaceRef<TK::IProject> project = QV::GetProject();
    if (!project) throw NullInterfaceException();
    QV::ProjectActions::CreateSyntheticClip(project, InterfaceRef<qorcore::classref::Unknown>(project), name, first,
                                            QV::MediaParams::Create(project->GetSettings()), nullptr, {});
    return true;
}

}  // namespace

bool TimelineView::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    // Tried before the sequence checks, because creating a clip needs only the current project.
    bool handled = CreateSyntheticClip(command);
    if (!handled && mSequence && mSequenceInitialized && mCommander) handled = mCommander->ObeyCommand(command);
    if (id == 1005) {
        FWK::FWKDataGroup group("AudioView", "AudioView", "ViewOpened", false);
        group.SetDataValue("Route", "TimelineButton");
    } else if (id == 1004) {
        FWK::LogEvent("WULCommand", "", "ClassicView");
    }
    // The two view commands count as handled from here on, whatever the earlier stages answered.
    if (id != 1004 && id != 1005) return handled || ZAF::CommandHandler::ObeyCommand(command);
    const bool wanted = id == 1005;
    const bool audio = mPanel != nullptr && mPanel->IsAudioMode();
    // Command 5196 is posted only when the panel is not yet in the wanted mode: 1005 with audio
    // mode already on posts nothing. A missing panel counts as not in audio mode. The lambda
    // captures nothing, so it does not depend on this view still existing when it runs.
    if (wanted != audio) qorcore::threads::AsyncCallFromMainThread([] { ZAF::PostCommand(5196, true); });
    return true;
}

}  // namespace Vantrel
