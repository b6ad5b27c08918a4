#include "TimelineHandler.h"

namespace Vantrel {

TimelineHandler::TimelineHandler(ZAF::WindowImpl*) {}
TimelineHandler::~TimelineHandler() = default;

qorcore::classref::Unknown* TimelineHandler::CanonicalUnknown() noexcept {
    return static_cast<qorcore::classref::Unknown*>(static_cast<ORV::IORVView*>(this));
}

void TimelineHandler::SetSuperCommander(ZAF::Commander*) {}
ZAF::WindowImpl* TimelineHandler::GetWindow() noexcept { return nullptr; }
bool TimelineHandler::IsFloating() const { return false; }
void TimelineHandler::OnWorkspaceActivated() {}
ORV::ViewSize TimelineHandler::GetPreferredSize() const { return {}; }

std::int32_t TimelineHandler::GetHelpTopic(std::wstring& topic) const {
    topic.clear();
    return 0;
}

void TimelineHandler::GetViewContext(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& context) const {
    context.Reset();
}

std::int32_t TimelineHandler::GetViewTitle(std::wstring& title) const {
    title.clear();
    return 0;
}

// Without a timeline view there is nothing to forward the workflow's steps to.
void TimelineHandler::OnLodestepStep(std::int32_t, std::int32_t, std::int32_t) {}
void TimelineHandler::OnLodestepStepDone(std::int32_t, std::int32_t, std::int32_t) {}
void TimelineHandler::OnLodestepArrow(std::int32_t) {}
void TimelineHandler::OnWorkspaceLayoutChanged() {}

}  // namespace Vantrel
