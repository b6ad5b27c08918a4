/*
 * Reads one integer from a property set into the caller's variable, which keeps its earlier value
 * when the key yields nothing.
 */
#include "TrackViewProperties.h"
#include "TK/SerializeableValue.h"

namespace Vantrel {

bool GetIntProperty(const qorcore::classref::InterfaceRef<TK::IProperties>& properties,
                    const qorcore::utility::ImmutableString& key, std::int32_t& value) {
    properties->PrepareProperties();
    TK::SerializeableValue<std::int32_t> stored(value);
    if (!properties->GetValue(key, stored)) return false;
    value = stored.GetValue();
    return true;
}

}  // namespace Vantrel
