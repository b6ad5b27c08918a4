#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "HostExport.h"
#include "ZAF/Command.h"

namespace ZAF {

// A four-character command id: the characters packed big-endian ('clea' is 0x636C6561).
constexpr CommandID MakeCommandID(const char (&code)[5]) {
    return static_cast<CommandID>((static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
                                  (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
                                  (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
                                  static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])));
}

// Binds a menu command name to a command id, so menus loaded from resources can name their
// commands. Registering a name again binds it to the latest id.
HOST_API void RegisterCommandID(const std::wstring& name, CommandID id);
// The id bound to name, or nothing.
HOST_API std::optional<CommandID> FindCommandID(const std::wstring& name);
// Every RegisterCommandID call of the process, in call order (tests read it).
HOST_API std::vector<std::pair<std::wstring, CommandID>> RegisteredCommandIDCalls();
// Forgets every binding and every recorded call (tests).
HOST_API void ClearCommandIDs();

}  // namespace ZAF
