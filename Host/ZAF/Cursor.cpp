/*
 * Holds the current cursor id and a count of Set calls, which rises even when the id stays the
 * same.
 */
#include "ZAF/Cursor.h"
#include <atomic>

namespace ZAF::Cursor {

namespace {
std::atomic<ID> sCurrent{kInvalid};
std::atomic<std::uint64_t> sSetCount{0};
}  // namespace

void Set(ID cursor) {
    sCurrent.store(cursor);
    ++sSetCount;
}
ID Current() { return sCurrent.load(); }
std::uint64_t SetCount() { return sSetCount.load(); }
void Reset() {
    sCurrent.store(kInvalid);
    sSetCount.store(0);
}

}  // namespace ZAF::Cursor
