#pragma once
#include <boost/shared_ptr.hpp>
#include "ZAF/Module.h"

namespace Vantrel {

// The library's resource module (its images, colour table and menus), process-wide.
// Held from library attach to detach; empty before and after.
ZAF::Module* GetResourceModule();
const boost::shared_ptr<ZAF::Module>& GetResourceModuleRef();
// Replaces the process-wide holder with a copy of module (the library entry only).
void SetResourceModule(const boost::shared_ptr<ZAF::Module>& module);

}  // namespace Vantrel
