#pragma once
#include <string>
#include <vector>
#include "HostExport.h"

namespace RUV {

// The base of every loadable module object of the host, and the host's module registry.
//
// A module library registers its module factory under its module id while it loads; the host
// later looks the factory up by id and calls it with the module name. The host owns the
// module object it receives and deletes it through the virtual destructor.
class HOST_API Module {
public:
    using Factory = Module* (*)(const std::wstring& moduleName);

    explicit Module(const std::wstring& moduleName);
    virtual ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::wstring& GetModuleName() const noexcept { return mModuleName; }

    // Registers a module factory under id. A null factory is ignored; a second registration
    // under the same id replaces the first (a module that is loaded again).
    static void RegisterFactory(const std::wstring& id, Factory factory);
    // Forgets the registration of id when it names this factory (a module about to be unloaded).
    static void UnregisterFactory(const std::wstring& id, Factory factory);
    // The factory registered under id, or null.
    static Factory FindFactory(const std::wstring& id);
    // The registered ids, in registration order.
    static std::vector<std::wstring> RegisteredFactoryIDs();

private:
    std::wstring mModuleName;
};

}  // namespace RUV
