#pragma once
// The test binary carries the panel's code and resources too; this makes its resource module,
// so that the panel code linked into the tests finds its own resources as it does in the module.
#include <boost/shared_ptr.hpp>
#include "ZAF/EmbeddedFile.h"
#include "ResourceModule.h"
#include "ZAF/Module.h"

namespace Vantrel::resources {
extern const ZAF::EmbeddedFile kEmbeddedFiles[];
}

inline void EnsurePanelResourcesInTests() {
    static ZAF::Module::Ref module;
    if (!module) ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
}

// Gives the panel code its resource module (images, menus) for one scope when no test has
// given it one, and takes it back at the end of the scope.
class PanelResourcesInScope {
public:
    PanelResourcesInScope() : mOwn(!Vantrel::GetResourceModule()) {
        if (!mOwn) return;
        ZAF::Module::Ref module;
        ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
        Vantrel::SetResourceModule(module);
    }
    ~PanelResourcesInScope() {
        if (mOwn) Vantrel::SetResourceModule({});
    }
    PanelResourcesInScope(const PanelResourcesInScope&) = delete;
    PanelResourcesInScope& operator=(const PanelResourcesInScope&) = delete;

private:
    bool mOwn;
};
