#pragma once
#include <memory>
#include <string>
#include <vector>
#include <boost/function.hpp>
#include "HostExport.h"
#include "ZAF/CommandContext.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// The keyboard-shortcut manager of the UI framework: holds the shortcut contexts and the
// commands declared in each.
//
// Modules hand it a context-declaration callback; whenever the manager builds its contexts
// (BuildContexts), it drops the contexts it had and calls every callback in the order they
// were handed over, and each callback declares its contexts and their commands. Used on the
// UI thread only; it takes no lock.
class HOST_API ShortcutManager {
public:
    using ContextDeclarationCallback = boost::function<void(ShortcutManager&)>;
    using ContextDeclarationFunction = void (*)(ShortcutManager&);

    static ShortcutManager& Instance();

    // Hands over a context-declaration callback; an empty one is ignored.
    void AddContextDeclarationCallback(const ContextDeclarationCallback& callback);
    // Takes back every callback that calls this function (a module about to be unloaded).
    void RemoveContextDeclarationCallback(ContextDeclarationFunction function);
    std::size_t ContextDeclarationCallbackCount() const;

    // Rebuilds every context from the callbacks.
    void BuildContexts();

    // Declares a context by name alone, or finds the one declared already.
    CommandContext& DeclareContext(const std::string& name);
    // Declares a labelled context (the label replaces an earlier one of the same context).
    CommandContext& DeclareContext(const std::string& name, const Utf16String& label);

    const CommandContext* FindContext(const std::string& name) const;
    // The context names, in the order they were first declared.
    std::vector<std::string> ContextNames() const;

    // Forgets every callback and context (tests).
    void Reset();

    ShortcutManager(const ShortcutManager&) = delete;
    ShortcutManager& operator=(const ShortcutManager&) = delete;

private:
    ShortcutManager();
    ~ShortcutManager();
    std::vector<ContextDeclarationCallback> mCallbacks;
    std::vector<std::unique_ptr<CommandContext>> mContexts;
};

}  // namespace ZAF
