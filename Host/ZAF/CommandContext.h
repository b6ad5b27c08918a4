#pragma once
#include <string>
#include <vector>
#include "HostExport.h"
#include "ZAF/Bitmap.h"
#include "ZAF/CommandID.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// The framework's command kinds, as numbers (0: plain command, 2: command with a label shown
// in the shortcut editor).
using CommandKind = std::int32_t;

// One keyboard-shortcut context: the commands a user can bind to keys while a view of that
// context has the focus. Declarations are kept in the order they were made.
class HOST_API CommandContext {
public:
    enum class DeclarationKind { Command, DragEnabled, KeyRepeatsDisabled };
    struct Declaration {
        DeclarationKind what = DeclarationKind::Command;
        std::string name;        // Command only
        CommandID id = 0;
        CommandKind kind = 0;    // Command only
        Utf16String label;       // Command only
        bool bitmapEmpty = true; // Command only
        bool flag = false;       // Command only
    };

    CommandContext(std::string name, Utf16String label);

    const std::string& GetName() const noexcept { return mName; }
    const Utf16String& GetLabel() const noexcept { return mLabel; }
    void SetLabel(const Utf16String& label) { mLabel = label; }

    // Declares a command of the context. Declaring the same name and id again replaces the
    // earlier declaration in its place.
    void DeclareCommand(const std::string& name, CommandID id, CommandKind kind, const Utf16String& label,
                        const Bitmap& bitmap, bool flag);
    // Lets the command repeat while a drag is under way (e.g. zooming during a drag).
    void DeclareDragEnabledCommand(CommandID id);
    // Fires the command once per key press, not again while the key is held.
    void DeclareKeyRepeatsDisabledCommand(CommandID id);

    const std::vector<Declaration>& Declarations() const noexcept { return mDeclarations; }
    bool IsDragEnabled(CommandID id) const;
    bool AreKeyRepeatsDisabled(CommandID id) const;
    const Declaration* FindCommand(const std::string& name) const;

private:
    bool HasFlagDeclaration(DeclarationKind what, CommandID id) const;
    std::string mName;
    Utf16String mLabel;
    std::vector<Declaration> mDeclarations;
};

}  // namespace ZAF
