#pragma once
#include <string>

namespace timelinehost {

// Loads the panel module with dlopen and unloads it when destroyed. Loading runs the module's
// static registrations (its factory in the module registry, its panel class in the class factory).
class ModuleLoader {
public:
    // path empty: the module beside the executable. Throws HostError when it cannot be loaded.
    explicit ModuleLoader(const std::string& path);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    const std::string& Path() const { return mPath; }
    void* Symbol(const char* name) const;

    // The folder that holds the running executable.
    static std::string ExecutableFolder();

private:
    std::string mPath;
    void* mHandle = nullptr;
};

}  // namespace timelinehost
