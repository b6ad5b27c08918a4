#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>
#include "HostExport.h"
#include "qorcore/utility/Contract.h"

namespace TK {

// Storage for many objects of one kind: aligned chunks, each with a dense array of small
// records (one per object, the part that long runs of edits read and write) ahead of the
// objects themselves. An object's record is found from its address alone, without reading
// the object, and records of objects made one after another lie side by side.
class HOST_API ChunkStore {
public:
    static constexpr std::size_t kChunkSize = std::size_t(1) << 20;
    static constexpr std::size_t kHeaderSize = 64;

    struct Layout {
        std::size_t objectSize;
        std::size_t recordSize;
        std::size_t count;
        std::size_t objectsOffset;
    };
    static constexpr Layout MakeLayout(std::size_t objectSize, std::size_t recordSize) {
        const std::size_t count = (kChunkSize - kHeaderSize - 64) / (objectSize + recordSize);
        return {objectSize, recordSize, count, (kHeaderSize + count * recordSize + 63) / 64 * 64};
    }
    // The record of the object at p, which a store of this layout gave out.
    static void* RecordIn(const Layout& layout, const void* p) noexcept {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        const auto base = at & ~(kChunkSize - 1);
        return reinterpret_cast<void*>(base + kHeaderSize + (at - base - layout.objectsOffset) / layout.objectSize * layout.recordSize);
    }
    // The same for a layout known when compiling (its divisions become constants).
    template <Layout L>
    static void* RecordOf(const void* p) noexcept {
        return RecordIn(L, p);
    }

    // Objects are at least a pointer long and a whole number of pointers (a freed one holds
    // the link to the next freed one).
    explicit ChunkStore(const Layout& layout) : mLayout(layout) {
        QOR_CONTRACT(layout.objectSize >= sizeof(void*) && layout.objectSize % alignof(void*) == 0 && layout.count > 0);
    }
    // Chunks that still hold objects outlive the store; the last object freed frees its chunk.
    ~ChunkStore();
    ChunkStore(const ChunkStore&) = delete;
    ChunkStore& operator=(const ChunkStore&) = delete;

    // Room for one object; its record (not constructed) is at RecordOf(result).
    void* Allocate();
    // Gives back what Allocate gave, whichever store it came from.
    static void Free(void* p) noexcept;

private:
    struct Chunk;
    void FreeIn(Chunk& chunk, void* p) noexcept;

    Layout mLayout;
    std::mutex mMutex;
    // Chunks with room, the one in use last.
    std::vector<Chunk*> mOpen;
    std::vector<Chunk*> mAll;
};

}  // namespace TK
