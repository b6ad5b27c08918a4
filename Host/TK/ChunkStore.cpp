#include "TK/ChunkStore.h"
#include <algorithm>
#include <cstdlib>
#include <new>

namespace TK {

struct ChunkStore::Chunk {
    ChunkStore* store;  // null once the store is gone
    std::size_t objectSize;
    std::size_t objectsOffset;
    std::size_t count;
    std::size_t live = 0;
    std::size_t fresh = 0;       // objects below this have been given out at least once
    void* freed = nullptr;       // objects given back, each holding the next
    char* Object(std::size_t i) { return reinterpret_cast<char*>(this) + objectsOffset + i * objectSize; }
};

static_assert(sizeof(void*) <= 64);

ChunkStore::~ChunkStore() {
    for (Chunk* c : mAll) {
        if (c->live == 0) std::free(c);
        else c->store = nullptr;
    }
}

void* ChunkStore::Allocate() {
    std::lock_guard lock(mMutex);
    if (mOpen.empty()) {
        void* memory = std::aligned_alloc(kChunkSize, kChunkSize);
        if (!memory) throw std::bad_alloc();
        static_assert(sizeof(Chunk) <= kHeaderSize);
        auto* chunk = new (memory) Chunk{this, mLayout.objectSize, mLayout.objectsOffset, mLayout.count};
        mAll.push_back(chunk);
        mOpen.push_back(chunk);
    }
    Chunk& c = *mOpen.back();
    void* p;
    if (c.freed) {
        p = c.freed;
        c.freed = *static_cast<void**>(p);
    } else {
        p = c.Object(c.fresh++);
    }
    if (++c.live == c.count) mOpen.pop_back();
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
    if (--chunk->live == 0) std::free(chunk);
}

void ChunkStore::FreeIn(Chunk& chunk, void* p) noexcept {
    const bool wasFull = chunk.live == chunk.count;
    *static_cast<void**>(p) = chunk.freed;
    chunk.freed = p;
    --chunk.live;
    if (wasFull) mOpen.insert(mOpen.begin(), &chunk);
    // An empty chunk is let go unless it is the only room left.
    if (chunk.live == 0 && mOpen.size() > 1) {
        mOpen.erase(std::find(mOpen.begin(), mOpen.end(), &chunk));
        mAll.erase(std::find(mAll.begin(), mAll.end(), &chunk));
        std::free(&chunk);
    }
}

}  // namespace TK
