#include "ZAF/Module.h"
#include <atomic>
#include "Win/ModuleHandle.h"

namespace ZAF {
namespace {
std::atomic<std::size_t> gLive{0};
}  // namespace

Module::Module(InstanceHandle instance) : KEL::Module("resources"), mInstance(instance) {
    ++gLive;
    if (instance) Win::RegisterModuleInstance(instance);
    for (auto* f = instance; f && f->name; ++f) mFiles.emplace(f->name, std::span<const unsigned char>(f->data, f->size));
}

Module::~Module() {
    if (mInstance) Win::UnregisterModuleInstance(mInstance);
    --gLive;
}

int Module::Create(InstanceHandle instance, Ref& out) {
    // Built here, so the holder's bookkeeping belongs to the host library and never to the
    // module library that may be unloaded.
    out = Ref(new Module(instance));
    return instance ? kSuccess : kNoResources;
}

bool Module::HasResource(const std::string& name) const { return mFiles.count(name) != 0; }

std::optional<std::span<const unsigned char>> Module::GetResource(const std::string& name) const {
    auto it = mFiles.find(name);
    if (it == mFiles.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Module::ResourceNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : mFiles) names.push_back(name);
    return names;
}

std::size_t Module::LiveCount() { return gLive; }

}  // namespace ZAF
