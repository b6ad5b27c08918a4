#pragma once
#include <stdexcept>
#include "HostExport.h"

namespace qorcore::classref {

// Raised when an empty interface reference is used.
class HOST_API NullInterfaceException : public std::runtime_error {
public:
    NullInterfaceException() : std::runtime_error("An empty interface reference was used.") {}
};

// Raised when a class or interface asked for is not available.
class HOST_API InterfaceNotFoundException : public std::runtime_error {
public:
    InterfaceNotFoundException() : std::runtime_error("The requested interface has not been registered.") {}
};

}  // namespace qorcore::classref
