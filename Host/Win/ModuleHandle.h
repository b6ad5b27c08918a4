#pragma once
#include <cstdint>
#include "HostExport.h"
#include "ZAF/EmbeddedFile.h"

// A module library's handle: its instance handle, the table of the files it carries.
using HMODULE = ZAF::InstanceHandle;

inline constexpr std::uint32_t GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr std::uint32_t GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// With the from-address flag: the handle of the module library that holds the address (code
// or data). Answers non-zero on success; on failure *module is null and the answer is 0.
// Only libraries whose resource module exists (ZAF::Module::Create) are known.
HOST_API int GetModuleHandleExW(std::uint32_t flags, const void* address, HMODULE* module);

namespace Win {
// The resource module layer tells which library carries which instance handle.
HOST_API void RegisterModuleInstance(HMODULE instance);
HOST_API void UnregisterModuleInstance(HMODULE instance);
}  // namespace Win
