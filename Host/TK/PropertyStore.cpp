/*
 * Keeps typed property values in a map and refuses to write or remove keys in the read-only set.
 * Set reports acceptance and change separately, so storing an equal value again succeeds without
 * counting as a change.
 */
#include "TK/PropertyStore.h"
#include <cmath>

namespace TK {

const PropertyStore::Entry* PropertyStore::Find(const std::string& key) const {
    auto it = mEntries.find(key);
    return it == mEntries.end() ? nullptr : &it->second;
}

bool PropertyStore::Set(const std::string& key, const PropertyValue& value, bool persistent, bool& changed) {
    changed = false;
    if (IsReadOnly(key)) return false;
    // Not-a-number and infinite values have no form in a project file: refused.
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) return false;
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) return false;
    // The persistence flag takes part in the comparison below: the same value with another flag is
    // a change.
    Entry entry{value, persistent};
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        mEntries.emplace(key, entry);
        changed = true;
    } else if (!(it->second == entry)) {
        it->second = entry;
        changed = true;
    }
    return true;
}

bool PropertyStore::Remove(const std::string& key) {
    if (IsReadOnly(key)) return false;
    // An absent key gives false too, just like a read-only one.
    return mEntries.erase(key) != 0;
}

void PropertyStore::SetReadOnly(const std::string& key, bool readOnly) {
    if (readOnly)
        mReadOnly.insert(key);
    else
        mReadOnly.erase(key);
}

}  // namespace TK
