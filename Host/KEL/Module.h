#pragma once
#include <string>
#include "HostExport.h"

namespace KEL {

// The foundation library's module: something that carries resources (images, menus) under
// names. The UI framework's resource module derives from it.
class HOST_API Module {
public:
    explicit Module(std::string name);
    virtual ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& GetName() const noexcept { return mName; }
    // Whether a resource of this name is carried.
    virtual bool HasResource(const std::string& name) const = 0;

private:
    std::string mName;
};

}  // namespace KEL
