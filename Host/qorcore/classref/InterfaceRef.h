#pragma once
#include <type_traits>
#include <utility>
#include "qorcore/classref/Exceptions.h"
#include "qorcore/classref/Unknown.h"

namespace qorcore::classref {

// A counted reference to an interface of a host object.
//
// Converting to another interface is a query by interface GUID: an empty reference results
// when the object lacks that interface. Converting from an rvalue hands the reference over
// (no count is added; the source is emptied on success). Using an empty reference throws
// NullInterfaceException. Two references compare equal when they denote the same object;
// two empty references are equal.
template <class T>
class InterfaceRef {
public:
    using element_type = T;

    InterfaceRef() noexcept = default;
    InterfaceRef(std::nullptr_t) noexcept {}
    // Takes a new reference to p.
    explicit InterfaceRef(T* p) noexcept : mPtr(p) {
        if (mPtr) mPtr->AddRef();
    }
    // Adopts a reference that the caller already owns.
    static InterfaceRef Adopt(T* p) noexcept {
        InterfaceRef r;
        r.mPtr = p;
        return r;
    }

    InterfaceRef(const InterfaceRef& o) noexcept : InterfaceRef(o.mPtr) {}
    InterfaceRef(InterfaceRef&& o) noexcept : mPtr(std::exchange(o.mPtr, nullptr)) {}

    template <class U>
    InterfaceRef(const InterfaceRef<U>& o) noexcept : InterfaceRef(Query(o.Get())) {}

    template <class U>
    InterfaceRef(InterfaceRef<U>&& o) noexcept {
        mPtr = Query(o.Get());
        if (mPtr) o.Detach();
    }

    ~InterfaceRef() { Reset(); }

    InterfaceRef& operator=(const InterfaceRef& o) noexcept {
        InterfaceRef(o).Swap(*this);
        return *this;
    }
    InterfaceRef& operator=(InterfaceRef&& o) noexcept {
        InterfaceRef(std::move(o)).Swap(*this);
        return *this;
    }
    template <class U>
    InterfaceRef& operator=(const InterfaceRef<U>& o) noexcept {
        InterfaceRef(o).Swap(*this);
        return *this;
    }
    template <class U>
    InterfaceRef& operator=(InterfaceRef<U>&& o) noexcept {
        InterfaceRef(std::move(o)).Swap(*this);
        return *this;
    }
    InterfaceRef& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    T* operator->() const {
        if (!mPtr) throw NullInterfaceException();
        return mPtr;
    }
    T& operator*() const {
        if (!mPtr) throw NullInterfaceException();
        return *mPtr;
    }
    T* Get() const noexcept { return mPtr; }
    explicit operator bool() const noexcept { return mPtr != nullptr; }
    bool IsNull() const noexcept { return mPtr == nullptr; }

    void Reset() noexcept {
        if (T* p = std::exchange(mPtr, nullptr)) p->Release();
    }
    // Gives up the pointer without releasing it.
    T* Detach() noexcept { return std::exchange(mPtr, nullptr); }
    void Swap(InterfaceRef& o) noexcept { std::swap(mPtr, o.mPtr); }

    const Unknown* Identity() const noexcept { return mPtr ? static_cast<const Unknown*>(mPtr) : nullptr; }

    template <class U>
    bool operator==(const InterfaceRef<U>& o) const noexcept {
        return Identity() == o.Identity();
    }
    bool operator==(std::nullptr_t) const noexcept { return mPtr == nullptr; }

private:
    template <class U>
    static T* Query(U* p) noexcept {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<T, U>) {
            return static_cast<T*>(p);
        } else {
            return static_cast<T*>(static_cast<Unknown*>(p)->QueryInterfaceRaw(T::kIID));
        }
    }

    T* mPtr = nullptr;
};

// Makes an object and returns the first reference to it.
template <class Impl, class... Args>
InterfaceRef<Impl> MakeRef(Args&&... args) {
    return InterfaceRef<Impl>(new Impl(std::forward<Args>(args)...));
}

// The identity comparison of the back end: equal objects, or both empty.
template <class A, class B>
bool IsSameObject(const InterfaceRef<A>& a, const InterfaceRef<B>& b) noexcept {
    return a.Identity() == b.Identity();
}

}  // namespace qorcore::classref

template <class T>
struct std::hash<qorcore::classref::InterfaceRef<T>> {
    std::size_t operator()(const qorcore::classref::InterfaceRef<T>& r) const noexcept {
        return std::hash<const void*>()(r.Identity());
    }
};
