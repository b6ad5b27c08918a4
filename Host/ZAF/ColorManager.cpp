/*
 * Keeps the registered colour tables and resolves keys through them, caching each result. All
 * state sits in one State object, created on first use and guarded by gMutex. Registering a table
 * parses its text, stores the entries under lower-case keys and empties the cache; GetColor then
 * follows a key from table to table until it meets a colour. Trace lines are gathered under the
 * lock and written after it is released.
 */
#include "ZAF/ColorManager.h"
#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include "HostPolicy.h"
#include "ZAF/ColorTableParser.h"
#include "qorcore/utility/DebugTrace.h"

namespace ZAF {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold. Table names, keys and map targets all pass through here before they are
// stored or compared.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// color counts only when isMap is false, mapKey only when it is true.
struct Definition {
    bool isMap = false;
    ColorManager::ColorType color;
    std::string mapKey;  // lower case
};

// Failures are cached too; GetColor puts the error colour in before storing one.
struct Resolution {
    ColorManager::ColorType color;
    bool ok = false;
};

class State {
public:
    // The host's table goes in first and so has the lowest priority. It is registered with count
    // false, so RegistrationCount does not include it.
    State() { Register(host::policy::kHostColorTableName, host::policy::kHostColorTable, false); }

    // Returns the trace lines for the caller to write once the lock is released.
    std::vector<std::string> Register(std::string_view tableName, std::string_view text, bool count) {
        ColorTableParseResult parsed = ColorTableParser::Parse(text, tableName);
        const std::string name = Lower(tableName);
        auto table = std::find_if(mTables.begin(), mTables.end(), [&](const auto& t) { return t.first == name; });
        if (table == mTables.end()) {
            mTables.emplace_back(name, std::map<std::string, Definition>{});
            table = std::prev(mTables.end());
        }
        // A table registered again keeps its place in mTables, and with it its priority. Keys that
        // the new text lacks are gone.
        table->second.clear();
        std::vector<std::string> trace;
        for (auto& e : parsed.entries) {
            Definition d{e.isMap, e.color, Lower(e.mapKey)};
            // emplace leaves an existing key alone, so within one table the first definition wins,
            // whereas between tables the later one does.
            if (!table->second.emplace(Lower(e.key), std::move(d)).second)
                parsed.errors.push_back("colour table \"" + std::string(tableName) + "\" line " +
                                        std::to_string(e.line) + ": the key \"" + e.key +
                                        "\" is defined again; the first definition stands");
        }
        for (auto& error : parsed.errors) {
            // The trace line must be built before the text is moved into mErrors.
            trace.push_back("ZAF::ColorManager: " + error);
            mErrors.push_back(std::move(error));
        }
        if (count) ++mCounts[name];
        // A new table can override any key or complete a broken chain, so both cached colours and
        // cached failures must be resolved afresh.
        mCache.clear();
        return trace;
    }

    // Searches from the newest table to the oldest. The pointer leads into mTables and holds only
    // until the next Register, so use it under the lock.
    const Definition* Find(const std::string& key) const {
        for (auto t = mTables.rbegin(); t != mTables.rend(); ++t) {
            auto it = t->second.find(key);
            if (it != t->second.end()) return &it->second;
        }
        return nullptr;
    }

    // Follows the key to a colour; on failure fills why.
    Resolution Resolve(const std::string& key, std::string* why) const {
        // chain keeps the order of the steps for the message, while seen detects a repeat. With a
        // mapping to b and b to a, the second step fails to insert a and the text ends in "a -> b
        // -> a".
        std::vector<std::string> chain{key};
        std::set<std::string> seen{key};
        std::string current = key;
        for (;;) {
            // Each step searches all tables again, so a later table can redirect a chain that
            // began in an earlier one.
            const Definition* d = Find(current);
            if (!d) {
                if (why) {
                    *why = chain.size() == 1 ? "unknown colour key \"" + key + "\""
                                             : "colour key \"" + key + "\" maps to the unknown key \"" + current + "\"";
                }
                return {};
            }
            if (!d->isMap) return {d->color, true};
            if (!seen.insert(d->mapKey).second) {
                if (why) {
                    *why = "colour key \"" + key + "\" maps in a cycle:";
                    for (const auto& k : chain) *why += " " + k + " ->";
                    *why += " " + d->mapKey;
                }
                return {};
            }
            chain.push_back(d->mapKey);
            current = d->mapKey;
        }
    }

    std::vector<std::pair<std::string, std::map<std::string, Definition>>> mTables;
    std::unordered_map<std::string, Resolution> mCache;
    std::map<std::string, std::size_t> mCounts;
    std::vector<std::string> mErrors;
};

// Must be held for every use of GetState, including the first, which builds the state. It is not
// recursive, so State's own methods do not lock it.
std::mutex gMutex;

State& GetState() {
    static State state;
    return state;
}

void Trace(const std::vector<std::string>& lines) {
    for (const auto& line : lines) qorcore::utility::DebugTrace(line);
}

}  // namespace

ColorManager::ColorType ColorManager::GetColor(const GDIObjectID& id) {
    std::string why;
    Resolution r;
    {
        std::lock_guard lock(gMutex);
        State& state = GetState();
        const std::string key = Lower(id.Key().str());
        // A cached failure returns here as well, which keeps a bad key from being traced on each
        // draw.
        if (auto it = state.mCache.find(key); it != state.mCache.end()) return it->second.color;
        r = state.Resolve(key, &why);
        if (!r.ok) r.color = ColorType(kErrorColor.r, kErrorColor.g, kErrorColor.b);
        state.mCache.emplace(key, r);
    }
    // A failed key is reported when first resolved (and again after a new table arrives).
    if (!r.ok) qorcore::utility::DebugTrace("ZAF::ColorManager: " + why + "; drawing it in magenta");
    return r.color;
}

Color ColorManager::GetRGBA(const GDIObjectID& id) { return ToColor(GetColor(id)); }

int ColorManager::GetBrightness() {
    const Color c = GetRGBA(kColor_WindowBackground);
    // The weights add up to 1000, so white gives 255000 / 2550 = 100. A grey of 40 gives 15, as
    // the division drops the fraction.
    return static_cast<int>((c.r * 299 + c.g * 587 + c.b * 114) / 2550);
}

// Resolves without reading or filling the cache, so a failure found here is still reported by a
// later GetColor.
bool ColorManager::HasColor(const GDIObjectID& id) {
    std::lock_guard lock(gMutex);
    return GetState().Resolve(Lower(id.Key().str()), nullptr).ok;
}

bool ColorManager::RegisterColors(InstanceHandle module, std::string_view resourceName) {
    const std::string wanted = Lower(resourceName);
    // The module handle is an array of files ended by an entry with a null name; a null handle
    // skips the loop and ends in the trace below.
    for (const EmbeddedFile* f = module; f && f->name; ++f) {
        const std::string name = Lower(f->name);
        if (name == wanted || name == wanted + ".table")
            return RegisterColorTable(resourceName,
                                      std::string_view(reinterpret_cast<const char*>(f->data), f->size));
    }
    qorcore::utility::DebugTrace("ZAF::ColorManager: no colour table \"" + std::string(resourceName) + "\" in " +
                                 (module ? "the module's resources" : "a module without a handle"));
    return false;
}

bool ColorManager::RegisterColorTable(std::string_view tableName, std::string_view text) {
    std::vector<std::string> trace;
    {
        std::lock_guard lock(gMutex);
        trace = GetState().Register(tableName, text, true);
    }
    Trace(trace);
    // False also when only some lines failed or a key was repeated; the readable entries are
    // registered all the same.
    return trace.empty();
}

bool ColorManager::IsTableRegistered(std::string_view tableName) {
    std::lock_guard lock(gMutex);
    const std::string name = Lower(tableName);
    const auto& tables = GetState().mTables;
    return std::any_of(tables.begin(), tables.end(), [&](const auto& t) { return t.first == name; });
}

// Counts replacements too, so a table registered twice under one name gives 2.
std::size_t ColorManager::RegistrationCount(std::string_view tableName) {
    std::lock_guard lock(gMutex);
    const auto& counts = GetState().mCounts;
    auto it = counts.find(Lower(tableName));
    return it == counts.end() ? 0 : it->second;
}

std::vector<std::string> ColorManager::TableErrors() {
    std::lock_guard lock(gMutex);
    return GetState().mErrors;
}

}  // namespace ZAF
