#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>
#include <string>
#include <boost/shared_ptr.hpp>
#include "HostExport.h"
#include "KEL/Module.h"
#include "ZAF/EmbeddedFile.h"

namespace ZAF {

// The resource module of a module library: the images, colour tables and menus the library
// carries, looked up by file name. The bytes stay in the library; a resource module must be
// released before its library is unloaded.
class HOST_API Module : public KEL::Module {
public:
    using Ref = boost::shared_ptr<Module>;
    enum Result : int { kSuccess = 0, kNoResources = 1 };

    // Builds the resource module of the library whose instance handle is given and puts it in
    // out (replacing what out held). A null handle gives a module with no resources and the
    // result kNoResources; names that appear twice keep their first file.
    static int Create(InstanceHandle instance, Ref& out);

    ~Module() override;

    bool HasResource(const std::string& name) const override;
    // The bytes of the named resource, or nothing when the module does not carry it.
    std::optional<std::span<const unsigned char>> GetResource(const std::string& name) const;
    // The names carried, in name order.
    std::vector<std::string> ResourceNames() const;

    // How many resource modules exist in the process (tests check that unloading releases them).
    static std::size_t LiveCount();

private:
    explicit Module(InstanceHandle instance);
    InstanceHandle mInstance = nullptr;
    std::map<std::string, std::span<const unsigned char>, std::less<>> mFiles;
};

}  // namespace ZAF
