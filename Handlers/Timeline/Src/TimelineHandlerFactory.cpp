#include "TimelineHandlerFactory.h"
#include <new>
#include <utility>
#include "TimelineHandler.h"

namespace Vantrel {

void TimelineHandlerFactory(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& out) {
    qorcore::classref::InterfaceRef<ORV::IORVView> view(new (std::nothrow) TimelineHandler(nullptr));
    // The one reference moves into out as the panel's Unknown; no second one is added.
    out = std::move(view);
    if (!out) throw qorcore::classref::InterfaceNotFoundException();
}

}  // namespace Vantrel
