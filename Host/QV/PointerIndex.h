#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace QV {

// Positions of objects by address: one flat table with open addressing, no allocation per
// entry, so that a plan of many thousand items looks each up without chasing nodes.
class PointerIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The position stored for key, or kNone.
    std::size_t Find(const void* key) const noexcept {
        if (mSlots.empty()) return kNone;
        for (std::size_t i = Home(key);; i = (i + 1) & mMask) {
            const Slot& s = mSlots[i];
            if (s.key == key) return s.position;
            if (!s.key) return kNone;
        }
    }
    // Stores position for key (not null) unless key has one; returns the position key has.
    std::size_t Emplace(const void* key, std::size_t position) {
        if ((mCount + 1) * 2 > mSlots.size()) Grow(mSlots.empty() ? 16 : mSlots.size() * 2);
        for (std::size_t i = Home(key);; i = (i + 1) & mMask) {
            Slot& s = mSlots[i];
            if (s.key == key) return s.position;
            if (!s.key) {
                s = {key, position};
                ++mCount;
                return position;
            }
        }
    }
    // Makes room for count keys without growing on the way.
    void Reserve(std::size_t count) {
        std::size_t size = 16;
        while (size < count * 2) size *= 2;
        if (size > mSlots.size()) Grow(size);
    }
    void Clear() noexcept {
        mSlots.clear();
        mSlots.shrink_to_fit();
        mCount = 0;
        mMask = 0;
    }

private:
    struct Slot {
        const void* key = nullptr;
        std::size_t position = 0;
    };
    std::size_t Home(const void* key) const noexcept {
        const auto h = (reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & mMask;
    }
    void Grow(std::size_t size) {
        std::vector<Slot> old;
        old.swap(mSlots);
        mSlots.assign(size, Slot{});
        mMask = size - 1;
        for (const Slot& s : old)
            if (s.key)
                for (std::size_t i = Home(s.key);; i = (i + 1) & mMask)
                    if (!mSlots[i].key) {
                        mSlots[i] = s;
                        break;
                    }
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
    std::size_t mMask = 0;
};

}  // namespace QV
