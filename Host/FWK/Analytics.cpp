/*
 * Keeps usage events in one in-process list, in the order they are logged or, for a data group,
 * released.
 */
#include "FWK/Analytics.h"

namespace FWK {
namespace {
// The local static is built on first use, so events can be logged even during static
// initialisation.
std::vector<UsageEvent>& Events() {
    static std::vector<UsageEvent> events;
    return events;
}
}  // namespace

void LogEvent(const std::string& group, const std::string& subGroup, const std::string& event) {
    // The struct holds the name before the detail, hence event before subGroup.
    Events().push_back(UsageEvent{group, event, subGroup, {}});
}

FWKDataGroup::FWKDataGroup(std::string group, std::string subGroup, std::string event, bool)
    : mEvent{std::move(group), std::move(event), std::move(subGroup), {}} {}

FWKDataGroup::~FWKDataGroup() { Events().push_back(std::move(mEvent)); }

void FWKDataGroup::SetDataValue(const std::string& key, const std::string& value) {
    mEvent.values.emplace_back(key, value);
}

std::vector<UsageEvent> RecordedEvents() { return Events(); }
void ClearRecordedEvents() { Events().clear(); }

}  // namespace FWK
