#pragma once
#include <string>
#include "RUV/Module.h"

// The library's two exports; everything else stays inside it.
#define TIMELINE_EXPORT __attribute__((visibility("default")))

namespace Vantrel {

// The module factory: builds the timeline module, hands the shortcut manager the timeline's
// shortcut declarations and registers the menu command names. Null when the module cannot be
// allocated; an exception from the registrations destroys the half-built module and passes on.
TIMELINE_EXPORT RUV::Module* CreateModule(const std::wstring& moduleName);
// Registers the panel's menu command names with the UI framework, in table order.
TIMELINE_EXPORT void RegisterMenuCommandIDs();

}  // namespace Vantrel
