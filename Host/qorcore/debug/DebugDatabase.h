#pragma once
#include <map>
#include <string>
#include <vector>
#include "HostExport.h"

namespace qorcore::debug {

// The host's record of once-only prompts and launches: named entries that are present once
// recorded. Process-wide; every call is recorded in order for checks.
class HOST_API DebugDatabase {
public:
    static bool HasEntry(const std::string& name);
    static void AddEntry(const std::string& name);
    static bool RemoveEntry(const std::string& name);
    // The entries present, in the order they were first added.
    static std::vector<std::string> Entries();
    // Every AddEntry call in order, repeats included.
    static std::vector<std::string> Recorded();
    // An entry's value (its text); defaultValue when the entry is absent or has none.
    static std::string GetEntry(const std::string& name, const std::string& defaultValue);
    // Records the entry (as AddEntry) with the value.
    static void SetEntry(const std::string& name, const std::string& value);
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace qorcore::debug
