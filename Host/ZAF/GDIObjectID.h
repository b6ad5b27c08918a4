#pragma once
#include <string>
#include <string_view>
#include "HostExport.h"
#include "qorcore/utility/ImmutableString.h"

namespace ZAF {

// Names a themed drawing object (a colour) by its key, such as "colors.timeline.EditLine".
// The colour manager resolves the key through the registered colour tables.
class HOST_API GDIObjectID {
public:
    GDIObjectID() = default;
    GDIObjectID(const char* key) : mKey(key) {}
    GDIObjectID(std::string_view key) : mKey(key) {}
    GDIObjectID(const std::string& key) : mKey(key) {}
    GDIObjectID(const qorcore::utility::ImmutableString& key) : mKey(key) {}

    const qorcore::utility::ImmutableString& Key() const noexcept { return mKey; }
    bool IsEmpty() const noexcept { return mKey.empty(); }

    bool operator==(const GDIObjectID& o) const noexcept { return mKey == o.mKey; }
    bool operator<(const GDIObjectID& o) const noexcept { return mKey < o.mKey; }

private:
    qorcore::utility::ImmutableString mKey;
};

// The framework's own colours that the panel names.
inline const GDIObjectID kColor_WindowBackground{"colors.kel.WindowBackground"};
inline const GDIObjectID kColor_Lodestep{"colors.kel.Lodestep"};

}  // namespace ZAF
