// The library's entry: the module factory registered while the library loads, the attach and
// detach hooks that stand in for the process entry point, and the module factory itself.
#include <memory>
#include <new>
#include <boost/shared_ptr.hpp>
#include "ModuleExports.h"
#include "ORV/ClassIDs.h"
#include "RUV/ModuleIDs.h"
#include "ResourceModule.h"
#include "TimelineHandlerFactory.h"
#include "TimelineModule.h"
#include "TimelineShortcuts.h"
#include "ZAF/EmbeddedFile.h"
#include "ZAF/Module.h"
#include "ZAF/ShortcutManager.h"
#include "qorcore/classref/ClassFactory.h"

namespace Vantrel::resources {
extern const ZAF::EmbeddedFile kEmbeddedFiles[];
}

namespace Vantrel {

RUV::Module* CreateModule(const std::wstring& moduleName) {
    std::unique_ptr<TimelineModule> module(new (std::nothrow) TimelineModule(moduleName));
    if (!module) return nullptr;
    ZAF::ShortcutManager::Instance().AddContextDeclarationCallback(&RegisterTimelineShortcuts);
    RegisterMenuCommandIDs();
    return module.release();
}

namespace {

// Registers the module factory among the first static initialisers of the library, and takes
// it back when the library is unloaded, so the registry never points into unmapped code.
struct ModuleFactoryRegistration {
    ModuleFactoryRegistration() { RUV::Module::RegisterFactory(RUV::kTimelineModuleID, &CreateModule); }
    ~ModuleFactoryRegistration() { RUV::Module::UnregisterFactory(RUV::kTimelineModuleID, &CreateModule); }
};
__attribute__((init_priority(101))) ModuleFactoryRegistration gModuleFactoryRegistration;

// The entry's own holder of the resource module; never destroyed, emptied at detach.
boost::shared_ptr<ZAF::Module>& EntryHolder() {
    alignas(boost::shared_ptr<ZAF::Module>) static unsigned char storage[sizeof(boost::shared_ptr<ZAF::Module>)];
    static auto* holder = new (storage) boost::shared_ptr<ZAF::Module>();
    return *holder;
}

__attribute__((constructor)) void ProcessAttach() {
    ZAF::Module::Create(resources::kEmbeddedFiles, EntryHolder());
    SetResourceModule(EntryHolder());
    qorcore::classref::ClassFactory::RegisterClassW(ORV::kTimelineClassID, L"ORV::kTimelineClassID",
                                                    L"Vantrel::TimelineHandler", &TimelineHandlerFactory);
}

__attribute__((destructor)) void ProcessDetach() {
    EntryHolder().reset();
    SetResourceModule(EntryHolder());
    // Nothing of this library stays reachable from the host once it is unmapped.
    qorcore::classref::ClassFactory::UnregisterClass(ORV::kTimelineClassID, &TimelineHandlerFactory);
    ZAF::ShortcutManager::Instance().RemoveContextDeclarationCallback(&RegisterTimelineShortcuts);
}

}  // namespace
}  // namespace Vantrel
