// The store the clips live in: every object has a record of its own, found from its address,
// and storage given back is used again.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <set>
#include <vector>
#include "TK/ChunkStore.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct Object {
    char bytes[200];
};
struct Record {
    std::size_t owner;
    char pad[40];
};
constexpr TK::ChunkStore::Layout kLayout = TK::ChunkStore::MakeLayout(sizeof(Object), sizeof(Record));

Record& RecordOf(void* p) { return *static_cast<Record*>(TK::ChunkStore::RecordOf<kLayout>(p)); }

TEST(ChunkStore, ObjectsAndRecordsOverChunksNeverShareBytes) {
    TK::ChunkStore store(kLayout);
    // More than two chunks' worth, so that chunk edges are crossed.
    const std::size_t n = 2 * kLayout.count + 7;
    std::vector<void*> objects;
    for (std::size_t i = 0; i < n; ++i) {
        objects.push_back(store.Allocate());
        std::memset(objects.back(), static_cast<int>(i & 0x7f), sizeof(Object));
        RecordOf(objects.back()).owner = i;
    }
    std::set<char*> starts;
    for (std::size_t i = 0; i < n; ++i) {
        auto* o = static_cast<char*>(objects[i]);
        EXPECT_EQ(RecordOf(o).owner, i) << "a record was overwritten";
        EXPECT_EQ(o[0], static_cast<char>(i & 0x7f)) << "an object was overwritten by a record";
        EXPECT_EQ(o[sizeof(Object) - 1], static_cast<char>(i & 0x7f));
        starts.insert(o);
    }
    EXPECT_EQ(starts.size(), n);
    // Records of objects made one after another lie side by side.
    EXPECT_EQ(reinterpret_cast<char*>(&RecordOf(objects[1])) - reinterpret_cast<char*>(&RecordOf(objects[0])),
              static_cast<std::ptrdiff_t>(sizeof(Record)));

    // Storage given back in the chunk in use is handed out again before new storage.
    void* freed = objects[n - 3];
    TK::ChunkStore::Free(freed);
    EXPECT_EQ(store.Allocate(), freed);
    for (void* p : objects) TK::ChunkStore::Free(p);
}

TEST(ChunkStore, ObjectsMayOutliveTheirStore) {
    auto store = std::make_unique<TK::ChunkStore>(kLayout);
    void* a = store->Allocate();
    void* b = store->Allocate();
    RecordOf(b).owner = 42;
    store.reset();
    // The chunk stays until its last object goes (the sanitizer build sees a leak or a bad free).
    TK::ChunkStore::Free(a);
    EXPECT_EQ(RecordOf(b).owner, 42u);
    TK::ChunkStore::Free(b);
}

// A dangling pointer to a freed object shows under the sanitizer, through the object or its
// record; storage handed out again is usable in full.
TEST(ChunkStore, StorageGivenBackIsPoisonedUntilHandedOutAgain) {
#if defined(__SANITIZE_ADDRESS__)
    TK::ChunkStore store(kLayout);
    void* keep = store.Allocate();
    void* p = store.Allocate();
    TK::ChunkStore::Free(p);
    EXPECT_TRUE(__asan_address_is_poisoned(p));
    EXPECT_TRUE(__asan_address_is_poisoned(&RecordOf(p).owner));
    EXPECT_TRUE(__asan_address_is_poisoned(&RecordOf(p).pad[sizeof(Record::pad) - 1]));
    EXPECT_FALSE(__asan_address_is_poisoned(&RecordOf(keep).owner)) << "a neighbour's record was poisoned";
    EXPECT_FALSE(__asan_address_is_poisoned(&RecordOf(keep).pad[sizeof(Record::pad) - 1]));
    void* again = store.Allocate();
    ASSERT_EQ(again, p);
    EXPECT_EQ(__asan_region_is_poisoned(again, sizeof(Object)), nullptr);
    EXPECT_EQ(__asan_region_is_poisoned(&RecordOf(again), sizeof(Record)), nullptr);
    TK::ChunkStore::Free(again);
    TK::ChunkStore::Free(keep);
#else
    GTEST_SKIP() << "poisoning is seen only in the sanitizer build";
#endif
}

}  // namespace
