#pragma once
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
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace qorcore::debug
