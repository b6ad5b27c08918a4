#pragma once
#include <map>
#include <set>
#include <string>
#include "HostExport.h"
#include "TK/SerializeableValue.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// The values of one property set: typed entries, a persistence flag per entry and the
// read-only keys.
class HOST_API PropertyStore {
public:
    struct Entry {
        PropertyValue value;
        bool persistent = true;
        bool operator==(const Entry&) const = default;
    };

    const Entry* Find(const std::string& key) const;
    // False when the key is read-only or the value a NaN or infinity; the entry is stored
    // otherwise. changed tells whether
    // the stored entry differs afterwards.
    bool Set(const std::string& key, const PropertyValue& value, bool persistent, bool& changed);
    bool Remove(const std::string& key);
    bool IsReadOnly(const std::string& key) const { return mReadOnly.count(key) != 0; }
    void SetReadOnly(const std::string& key, bool readOnly);

    const std::map<std::string, Entry>& Entries() const noexcept { return mEntries; }
    const std::set<std::string>& ReadOnlyKeys() const noexcept { return mReadOnly; }
    bool operator==(const PropertyStore&) const = default;

private:
    std::map<std::string, Entry> mEntries;
    std::set<std::string> mReadOnly;
};

}  // namespace TK
