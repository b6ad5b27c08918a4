#pragma once
#include <atomic>
#include <cstdint>
#include "HostExport.h"
#include "qorcore/classref/GUID.h"

namespace qorcore::classref {

// The root of every counted host interface. Interfaces derive from it virtually, so an
// object that implements several interfaces has exactly one Unknown: its identity.
//
//   class ITrack : public virtual Unknown {
//   public:
//       static constexpr GUID kIID = MakeGUID(...);
//       ...
//   };
class HOST_API Unknown {
public:
    static constexpr GUID kIID = MakeGUID(0x00000000, 0x0000, 0x0000, 0xC000000000000046ull);

    virtual std::uint32_t AddRef() const noexcept = 0;
    virtual std::uint32_t Release() const noexcept = 0;
    // The current count, for tests and diagnostics.
    virtual std::uint32_t RefCount() const noexcept = 0;
    // The object's interface for iid, or null when it has none. Adds no reference.
    virtual void* QueryInterfaceRaw(const GUID& iid) noexcept = 0;

    // Two interfaces of one object answer the same identity.
    const Unknown* Identity() const noexcept { return this; }

protected:
    virtual ~Unknown() = default;
};

// Implements Unknown for a class that implements the listed interfaces. The object starts
// with no reference; the first InterfaceRef takes one, and the last release deletes it.
// A class may answer more interfaces by overriding QueryExtraInterface.
template <class... Interfaces>
class RefCounted : public Interfaces... {
public:
    std::uint32_t AddRef() const noexcept override { return ++mRefCount; }
    std::uint32_t Release() const noexcept override {
        const std::uint32_t left = --mRefCount;
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t RefCount() const noexcept override { return mRefCount.load(); }
    void* QueryInterfaceRaw(const GUID& iid) noexcept override {
        void* found = nullptr;
        ((found == nullptr && iid == Interfaces::kIID ? (found = static_cast<Interfaces*>(this), true) : false), ...);
        if (found == nullptr && iid == Unknown::kIID) found = static_cast<Unknown*>(this);
        if (found == nullptr) found = QueryExtraInterface(iid);
        return found;
    }

protected:
    RefCounted() = default;
    RefCounted(const RefCounted&) : mRefCount(0) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    ~RefCounted() override = default;
    virtual void* QueryExtraInterface(const GUID&) noexcept { return nullptr; }

private:
    mutable std::atomic<std::uint32_t> mRefCount{0};
};

}  // namespace qorcore::classref
