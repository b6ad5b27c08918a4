/*
 * Keeps a single table from command id to information record, and registration, lookup and removal
 * all go through it.
 */
#include "ZAF/SyntheticCommand.h"
#include <map>

namespace ZAF {
namespace {
// The function-local static is built on first use, so static initializers elsewhere can already
// register.
std::map<CommandID, SyntheticCommand::Info>& Table() {
    static std::map<CommandID, SyntheticCommand::Info> table;
    return table;
}
}  // namespace

bool SyntheticCommand::IsSynthetic(const Command& command) { return Table().count(command.GetID()) != 0; }

bool SyntheticCommand::GetCommandInfo(CommandID id, Info& info) {
    auto it = Table().find(id);
    if (it == Table().end()) return false;
    info = it->second;
    return true;
}

void SyntheticCommand::Register(CommandID id, Info info) { Table()[id] = std::move(info); }

void SyntheticCommand::Unregister(CommandID id) { Table().erase(id); }

}  // namespace ZAF
