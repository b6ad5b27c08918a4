#include "TK/ChunkStore.h"
#include <algorithm>
#include <cstdlib>
#include <new>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Storage given back stays poisoned (all but the link to the next, in its last bytes), and so
// does its record, so that a use of a freed object is caught as it would be on the heap.
#define TK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TK_POISON(p, n) ((void)(p), (void)(n))
#define TK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace TK {

struct ChunkStore::Chunk {
    ChunkStore* store;  // null once the store is gone
    Layout layout;
    std::size_t live = 0;
    std::size_t fresh = 0;       // objects below this have been given out at least once
    void* freed = nullptr;       // objects given back, each holding the next in its last bytes
    char* Object(std::size_t i) { return reinterpret_cast<char*>(this) + layout.objectsOffset + i * layout.objectSize; }
    void*& Link(void* object) { return *reinterpret_cast<void**>(static_cast<char*>(object) + layout.objectSize - sizeof(void*)); }
    void* Record(void* object) { return RecordIn(layout, object); }
};

namespace {
// A chunk's memory goes back whole, poisoned parts included.
void Release(void* chunk) {
    TK_UNPOISON(chunk, ChunkStore::kChunkSize);
    std::free(chunk);
}
}  // namespace

ChunkStore::~ChunkStore() {
    for (Chunk* c : mAll) {
        if (c->live == 0) Release(c);
        else c->store = nullptr;
    }
}

void* ChunkStore::Allocate() {
    std::lock_guard lock(mMutex);
    if (mOpen.empty()) {
        void* memory = std::aligned_alloc(kChunkSize, kChunkSize);
        if (!memory) throw std::bad_alloc();
        static_assert(sizeof(Chunk) <= kHeaderSize);
        auto* chunk = new (memory) Chunk{this, mLayout};
        mAll.push_back(chunk);
        mOpen.push_back(chunk);
    }
    Chunk& c = *mOpen.back();
    void* p;
    if (c.freed) {
        p = c.freed;
        c.freed = c.Link(p);
        TK_UNPOISON(p, c.layout.objectSize - sizeof(void*));
        TK_UNPOISON(c.Record(p), c.layout.recordSize);
    } else {
        p = c.Object(c.fresh++);
    }
    if (++c.live == c.layout.count) mOpen.pop_back();
    return p;
}

void ChunkStore::Free(void* p) noexcept {
    if (!p) return;
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) & ~(kChunkSize - 1));
    if (ChunkStore* store = chunk->store) {
        std::lock_guard lock(store->mMutex);
        store->FreeIn(*chunk, p);
        return;
    }
    // The store is gone (the process is ending): the chunk goes with its last object.
    if (--chunk->live == 0) Release(chunk);
}

void ChunkStore::FreeIn(Chunk& chunk, void* p) noexcept {
    const bool wasFull = chunk.live == chunk.layout.count;
    chunk.Link(p) = chunk.freed;
    chunk.freed = p;
    TK_POISON(p, chunk.layout.objectSize - sizeof(void*));
    TK_POISON(chunk.Record(p), chunk.layout.recordSize);
    --chunk.live;
    if (wasFull) mOpen.insert(mOpen.begin(), &chunk);
    // An empty chunk is let go unless it is the only room left.
    if (chunk.live == 0 && mOpen.size() > 1) {
        mOpen.erase(std::find(mOpen.begin(), mOpen.end(), &chunk));
        mAll.erase(std::find(mAll.begin(), mAll.end(), &chunk));
        Release(&chunk);
    }
}

}  // namespace TK
