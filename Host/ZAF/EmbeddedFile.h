#pragma once
#include <cstddef>

namespace ZAF {

// One file carried inside a module library. A module's table of them ends with an entry whose
// name is null; a pointer to the table is the module's instance handle.
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

using InstanceHandle = const EmbeddedFile*;

}  // namespace ZAF
