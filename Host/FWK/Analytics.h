#pragma once
#include <string>
#include <utility>
#include <vector>
#include "HostExport.h"

namespace FWK {

// A usage event as the analytics wrapper records it.
struct HOST_API UsageEvent {
    std::string group;
    std::string name;
    std::string detail;
    std::vector<std::pair<std::string, std::string>> values;
};

// Logs one usage event: a group, a sub-group (may be empty) and an event name.
HOST_API void LogEvent(const std::string& group, const std::string& subGroup, const std::string& event);

// A data group: an event with named values, recorded when the group is released.
class HOST_API FWKDataGroup {
public:
    FWKDataGroup(std::string group, std::string subGroup, std::string event, bool immediate);
    ~FWKDataGroup();
    FWKDataGroup(const FWKDataGroup&) = delete;
    FWKDataGroup& operator=(const FWKDataGroup&) = delete;
    void SetDataValue(const std::string& key, const std::string& value);

private:
    UsageEvent mEvent;
};

// The events recorded in this process, oldest first (checks), and forgetting them.
HOST_API std::vector<UsageEvent> RecordedEvents();
HOST_API void ClearRecordedEvents();

}  // namespace FWK
