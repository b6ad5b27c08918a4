#pragma once
#include <string>
#include "HostExport.h"
#include "ZAF/Command.h"

namespace ZAF {

// The text of the keyboard shortcut bound to a command ("Ctrl+T"), empty when none is bound.
// The bindings are a process table that the host (and tests) set.
HOST_API std::wstring GetShortcutTextForCommand(CommandID id);
HOST_API void SetShortcutTextForCommand(CommandID id, std::wstring text);

}  // namespace ZAF
