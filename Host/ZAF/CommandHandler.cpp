/*
 * Both defaults decline the command and leave the status out-values untouched.
 */
#include "ZAF/CommandHandler.h"

namespace ZAF {

bool CommandHandler::FindCommandStatus(CommandID, bool&, bool&, MenuMark&, std::wstring&) { return false; }
bool CommandHandler::ObeyCommand(const Command&) { return false; }

}  // namespace ZAF
