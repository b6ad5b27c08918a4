#pragma once
#include <memory>
#include <string>

namespace RUV {
class Module;
}

namespace timelinehost {

// Loads the panel module with dlopen, as the host application does: loading runs the module's
// registrations (its factory in the module registry, its panel class in the class factory);
// then the module object is made through the registered factory and the shortcut contexts are
// built. The destructor deletes the module object and unloads the library.
class ModuleLoader {
public:
    // path empty: the module beside the executable. Throws HostError when the file is missing,
    // cannot be loaded or registers no timeline module.
    explicit ModuleLoader(const std::string& path);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    const std::string& Path() const { return mPath; }

    // The folder that holds the running executable.
    static std::string ExecutableFolder();

private:
    std::string mPath;
    void* mHandle = nullptr;
    std::unique_ptr<RUV::Module> mModule;
};

}  // namespace timelinehost
