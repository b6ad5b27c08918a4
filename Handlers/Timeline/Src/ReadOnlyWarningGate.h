#pragma once
#include <cstdint>
#include <utility>
#include <vector>
#include "TK/IProperties.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace Vantrel {

// Writes view-state properties by the back end's rule for read-only keys, with one warning per
// property set and key: a read-only key is left as it is and TK::OverrideReadOnlyPropertyWarningMessage
// is posted to the UI thread on the property set's station, but only the first time that key of
// that set is refused since the last Reset (the track area resets it when it binds a sequence), so
// that a layout pass that reads and writes defaults again does not warn again.
class ReadOnlyWarningGate {
public:
    using PropertiesRef = qorcore::classref::InterfaceRef<TK::IProperties>;

    bool WriteInt(const PropertiesRef& properties, const qorcore::utility::ImmutableString& key, std::int32_t value, bool flag = true);
    bool WriteFloat(const PropertiesRef& properties, const qorcore::utility::ImmutableString& key, float value, bool flag = true);
    // Forgets the warnings given so far.
    void Reset() { mWarned.clear(); }
    std::size_t WarningCount() const noexcept { return mWarned.size(); }

private:
    // True (and the warning posted) when the key is read-only.
    bool RefuseReadOnly(const PropertiesRef& properties, const qorcore::utility::ImmutableString& key);

    std::vector<std::pair<PropertiesRef, qorcore::utility::ImmutableString>> mWarned;
};

}  // namespace Vantrel
