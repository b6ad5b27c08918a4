/*
 * Guards two typed property writes with a read-only test. A refused write returns false and leaves
 * the property alone; otherwise the result of SetValue is returned.
 */
#include "ReadOnlyWarningGate.h"
#include <algorithm>
#include "TK/PropertiesMessages.h"
#include "TK/SerializeableValue.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::IsSameObject;

bool ReadOnlyWarningGate::RefuseReadOnly(const PropertiesRef& properties, const qorcore::utility::ImmutableString& key) {
    if (!properties->IsReadOnly(key)) return false;
    // Property sets are compared by object identity and keys by value, so the same key on two sets
    // warns once for each. Two refused writes of one key on one set both return false but post one
    // message, because the pair is recorded at the first refusal.
    const bool warned = std::any_of(mWarned.begin(), mWarned.end(), [&](const auto& entry) {
        return IsSameObject(entry.first, properties) && entry.second == key;
    });
    if (!warned) {
        mWarned.emplace_back(properties, key);
        TK::OverrideReadOnlyPropertyWarningMessage warning;
        warning.key = key;
        qorcore::messaging::PostMessageToUIThread(properties->GetPropertiesStationName(), warning, false);
    }
    return true;
}

bool ReadOnlyWarningGate::WriteInt(const PropertiesRef& properties, const qorcore::utility::ImmutableString& key,
                                   std::int32_t value, bool flag) {
    if (RefuseReadOnly(properties, key)) return false;
    return properties->SetValue(key, TK::SerializeableValue<std::int32_t>(value), flag);
}

bool ReadOnlyWarningGate::WriteFloat(const PropertiesRef& properties, const qorcore::utility::ImmutableString& key, float value,
                                     bool flag) {
    if (RefuseReadOnly(properties, key)) return false;
    return properties->SetValue(key, TK::SerializeableValue<float>(value), flag);
}

}  // namespace Vantrel
