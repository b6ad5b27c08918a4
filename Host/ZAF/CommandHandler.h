#pragma once
#include <string>
#include "HostExport.h"
#include "ZAF/Command.h"

namespace ZAF {

// Something that may answer the status of a command and carry it out. Both operations
// answer whether this handler took the command; the defaults take nothing, so the command
// goes on up the chain (see Commander).
class HOST_API CommandHandler {
public:
    virtual ~CommandHandler() = default;

    // Fills the status out-values (enabled, checked, the menu mark, the menu text) and
    // answers true when this handler knows the command.
    virtual bool FindCommandStatus(CommandID id, bool& enabled, bool& checked, MenuMark& mark,
                                   std::wstring& text);
    virtual bool ObeyCommand(const Command& command);
};

}  // namespace ZAF
