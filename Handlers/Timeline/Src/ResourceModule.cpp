#include "ResourceModule.h"
#include <new>

namespace Vantrel {
namespace {

// The holder is never destroyed, so the library's detach hook can still empty it whatever the
// order of the unload steps; once emptied it holds nothing.
boost::shared_ptr<ZAF::Module>& Holder() {
    alignas(boost::shared_ptr<ZAF::Module>) static unsigned char storage[sizeof(boost::shared_ptr<ZAF::Module>)];
    static auto* holder = new (storage) boost::shared_ptr<ZAF::Module>();
    return *holder;
}

}  // namespace

ZAF::Module* GetResourceModule() { return Holder().get(); }

const boost::shared_ptr<ZAF::Module>& GetResourceModuleRef() { return Holder(); }

void SetResourceModule(const boost::shared_ptr<ZAF::Module>& module) {
    boost::shared_ptr<ZAF::Module> copy(module);  // takes its reference before the old one goes
    Holder().swap(copy);
}

}  // namespace Vantrel
