#include "ZAF/ShortcutManager.h"
#include <algorithm>

namespace ZAF {

ShortcutManager::ShortcutManager() = default;
ShortcutManager::~ShortcutManager() = default;

ShortcutManager& ShortcutManager::Instance() {
    static auto* manager = new ShortcutManager();  // lives for the whole process
    return *manager;
}

void ShortcutManager::AddContextDeclarationCallback(const ContextDeclarationCallback& callback) {
    if (callback) mCallbacks.push_back(callback);
}

void ShortcutManager::RemoveContextDeclarationCallback(ContextDeclarationFunction function) {
    std::erase_if(mCallbacks, [&](const ContextDeclarationCallback& c) {
        const auto* target = c.target<ContextDeclarationFunction>();
        return target && *target == function;
    });
}

std::size_t ShortcutManager::ContextDeclarationCallbackCount() const { return mCallbacks.size(); }

void ShortcutManager::BuildContexts() {
    mContexts.clear();
    const auto callbacks = mCallbacks;  // a callback may hand over another one
    for (const auto& callback : callbacks) callback(*this);
}

CommandContext& ShortcutManager::DeclareContext(const std::string& name) {
    for (auto& c : mContexts)
        if (c->GetName() == name) return *c;
    mContexts.push_back(std::make_unique<CommandContext>(name, Utf16String()));
    return *mContexts.back();
}

CommandContext& ShortcutManager::DeclareContext(const std::string& name, const Utf16String& label) {
    for (auto& c : mContexts)
        if (c->GetName() == name) {
            c->SetLabel(label);
            return *c;
        }
    mContexts.push_back(std::make_unique<CommandContext>(name, label));
    return *mContexts.back();
}

const CommandContext* ShortcutManager::FindContext(const std::string& name) const {
    for (const auto& c : mContexts)
        if (c->GetName() == name) return c.get();
    return nullptr;
}

std::vector<std::string> ShortcutManager::ContextNames() const {
    std::vector<std::string> names;
    for (const auto& c : mContexts) names.push_back(c->GetName());
    return names;
}

void ShortcutManager::Reset() {
    mCallbacks.clear();
    mContexts.clear();
}

}  // namespace ZAF
