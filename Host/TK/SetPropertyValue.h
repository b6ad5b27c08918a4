#pragma once
#include "TK/IProperties.h"
#include "TK/PropertiesMessages.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Messaging.h"

namespace TK {

// The one write rule: a read-only key gets the warning posted to the UI thread (flag false) on
// the property set's station and is left as it is; any other key is written. Answers whether
// the value was written.
template <class T>
bool SetPropertyValue(const qorcore::classref::InterfaceRef<IProperties>& properties,
                      const qorcore::utility::ImmutableString& key, const T& value, bool flag) {
    if (properties->IsReadOnly(key)) {
        OverrideReadOnlyPropertyWarningMessage warning;
        warning.key = key;
        qorcore::messaging::PostMessageToUIThread(properties->GetPropertiesStationName(), warning, false);
        return false;
    }
    return properties->SetValue(key, SerializeableValue<T>(value), flag);
}

// Reads a typed property; the caller's default when it is missing or of another type.
template <class T>
T GetPropertyValue(const qorcore::classref::InterfaceRef<IProperties>& properties,
                   const qorcore::utility::ImmutableString& key, const T& defaultValue) {
    properties->PrepareProperties();
    SerializeableValue<T> value(defaultValue);
    if (!properties->GetValue(key, value)) return defaultValue;
    return value.GetValue();
}

}  // namespace TK
