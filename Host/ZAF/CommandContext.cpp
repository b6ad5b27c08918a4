/*
 * Records the commands of one shortcut context and the flags set on them. Commands and flags share
 * one list, told apart by their kind, and the queries search it from the front. Flags are tied to
 * a command only by its id, so they can be declared before the command or without it.
 */
#include "ZAF/CommandContext.h"
#include <algorithm>
#include <utility>

namespace ZAF {

CommandContext::CommandContext(std::string name, Utf16String label) : mName(std::move(name)), mLabel(std::move(label)) {}

void CommandContext::DeclareCommand(const std::string& name, CommandID id, CommandKind kind, const Utf16String& label,
                                    const Bitmap& bitmap, bool flag) {
    Declaration d{DeclarationKind::Command, name, id, kind, label, !bitmap.IsValid(), flag};
    // Both id and name must match: the same name with another id is added as a separate command.
    // Of the bitmap, only whether it is empty is kept.
    for (auto& existing : mDeclarations)
        if (existing.what == DeclarationKind::Command && existing.id == id && existing.name == name) {
            existing = std::move(d);
            return;
        }
    mDeclarations.push_back(std::move(d));
}

void CommandContext::DeclareDragEnabledCommand(CommandID id) {
    // Declaring the flag again changes nothing, so each id has at most one such entry.
    if (!HasFlagDeclaration(DeclarationKind::DragEnabled, id))
        mDeclarations.push_back({DeclarationKind::DragEnabled, {}, id, 0, {}, true, false});
}

void CommandContext::DeclareKeyRepeatsDisabledCommand(CommandID id) {
    if (!HasFlagDeclaration(DeclarationKind::KeyRepeatsDisabled, id))
        mDeclarations.push_back({DeclarationKind::KeyRepeatsDisabled, {}, id, 0, {}, true, false});
}

bool CommandContext::HasFlagDeclaration(DeclarationKind what, CommandID id) const {
    return std::any_of(mDeclarations.begin(), mDeclarations.end(),
                       [&](const Declaration& d) { return d.what == what && d.id == id; });
}

bool CommandContext::IsDragEnabled(CommandID id) const { return HasFlagDeclaration(DeclarationKind::DragEnabled, id); }

bool CommandContext::AreKeyRepeatsDisabled(CommandID id) const {
    return HasFlagDeclaration(DeclarationKind::KeyRepeatsDisabled, id);
}

// Returns the first match, or null if there is none. The pointer leads into mDeclarations, so a
// later declaration may invalidate it.
const CommandContext::Declaration* CommandContext::FindCommand(const std::string& name) const {
    for (const auto& d : mDeclarations)
        if (d.what == DeclarationKind::Command && d.name == name) return &d;
    return nullptr;
}

}  // namespace ZAF
