#pragma once
#include <span>
#include "ZAF/CommandID.h"

namespace Vantrel {

// A menu command name of the panel's menu resources and its command id.
struct MenuCommandName {
    const wchar_t* name;
    ZAF::CommandID id;
};

// The panel's menu command names, in registration order.
std::span<const MenuCommandName> MenuCommandNames();

}  // namespace Vantrel
