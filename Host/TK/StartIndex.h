#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Contract.h"

namespace TK {

// A track's items by start, no two starting at once: one sorted array, read like an ordered
// map (find, lower_bound, upper_bound, iteration as (start, item) pairs). Items that keep
// their order change their start in place, so a run of shifted items costs one pass over
// adjacent memory; inserting or erasing moves the entries after the place.
template <class Item>
class StartIndex {
public:
    using Entry = std::pair<TickTime, qorcore::classref::InterfaceRef<Item>>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = const_iterator;
    using const_reverse_iterator = typename std::vector<Entry>::const_reverse_iterator;
    using reverse_iterator = const_reverse_iterator;

    const_iterator begin() const noexcept { return mEntries.begin(); }
    const_iterator end() const noexcept { return mEntries.end(); }
    const_reverse_iterator rbegin() const noexcept { return mEntries.rbegin(); }
    const_reverse_iterator rend() const noexcept { return mEntries.rend(); }
    std::size_t size() const noexcept { return mEntries.size(); }
    bool empty() const noexcept { return mEntries.empty(); }
    const Entry& operator[](std::size_t i) const noexcept { return mEntries[i]; }

    const_iterator lower_bound(TickTime t) const {
        return std::lower_bound(begin(), end(), t, [](const Entry& e, TickTime v) { return e.first < v; });
    }
    const_iterator upper_bound(TickTime t) const {
        return std::upper_bound(begin(), end(), t, [](TickTime v, const Entry& e) { return v < e.first; });
    }
    const_iterator find(TickTime t) const {
        auto it = lower_bound(t);
        return it != end() && it->first == t ? it : end();
    }
    // Where the entry of item is, found from its start; size() when it is not here.
    std::size_t IndexOf(const Item* item, TickTime start) const {
        auto it = find(start);
        return it != end() && it->second.Get() == item ? static_cast<std::size_t>(it - begin()) : size();
    }

    // Adds an item at a start that no entry has; an item that goes last costs no search.
    std::size_t Insert(TickTime start, qorcore::classref::InterfaceRef<Item> item) {
        if (mEntries.empty() || mEntries.back().first < start) {
            mEntries.emplace_back(start, std::move(item));
            return mEntries.size() - 1;
        }
        auto it = lower_bound(start);
        QOR_CONTRACT(it->first != start);
        const auto at = static_cast<std::size_t>(it - begin());
        mEntries.emplace(mEntries.begin() + static_cast<std::ptrdiff_t>(at), start, std::move(item));
        return at;
    }
    void Erase(std::size_t i) { mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(i)); }
    // Gives entry i a new start. Where the order stays it changes in place; otherwise the
    // entry moves to its new place (past the entries between). The new start must be free.
    // Returns where the entry is now.
    std::size_t SetStart(std::size_t i, TickTime start) {
        auto* e = mEntries.data();
        const std::size_t n = mEntries.size();
        std::size_t to = i;
        while (to + 1 < n && e[to + 1].first < start) ++to;
        while (to > 0 && start < e[to - 1].first) --to;
        if (to > i) std::rotate(e + i, e + i + 1, e + to + 1);
        else if (to < i) std::rotate(e + to, e + i, e + i + 1);
        e[to].first = start;
        return to;
    }
    // Adds many items at once: one merge, not one move of the later entries per item.
    void InsertMany(std::vector<Entry> added) {
        if (added.empty()) return;
        std::sort(added.begin(), added.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
        const auto middle = static_cast<std::ptrdiff_t>(mEntries.size());
        mEntries.reserve(mEntries.size() + added.size());
        for (auto& a : added) mEntries.push_back(std::move(a));
        std::inplace_merge(mEntries.begin(), mEntries.begin() + middle, mEntries.end(),
                           [](const Entry& a, const Entry& b) { return a.first < b.first; });
        QOR_CONTRACT(std::adjacent_find(mEntries.begin(), mEntries.end(),
                                        [](const Entry& a, const Entry& b) { return a.first == b.first; }) == mEntries.end());
    }
    // Removes the entries whose items drop says, in one pass.
    template <class Drop>
    void EraseIf(Drop drop) {
        mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return drop(*e.second); }),
                       mEntries.end());
    }
    void Reserve(std::size_t n) { mEntries.reserve(n); }

private:
    std::vector<Entry> mEntries;
};

}  // namespace TK
