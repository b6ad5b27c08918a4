#pragma once
// The test binary carries the panel's code and resources too; this makes its resource module,
// so that the panel code linked into the tests finds its own resources as it does in the module.
#include <boost/shared_ptr.hpp>
#include "ZAF/EmbeddedFile.h"
#include "ZAF/Module.h"

namespace Vantrel::resources {
extern const ZAF::EmbeddedFile kEmbeddedFiles[];
}

inline void EnsurePanelResourcesInTests() {
    static ZAF::Module::Ref module;
    if (!module) ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
}
