#include "TK/Backend.h"
#include <mutex>
#include "TK/PropertiesOwner.h"

namespace TK {
namespace {

class DefaultBackend : public PropertiesOwner<IBackend> {
public:
    DefaultBackend() : PropertiesOwner("tk.backend") {}
};

std::mutex gMutex;
qorcore::classref::InterfaceRef<IBackend>& Slot() {
    static qorcore::classref::InterfaceRef<IBackend> backend(new DefaultBackend());
    return backend;
}

}  // namespace

qorcore::classref::InterfaceRef<IBackend> GetBackend() {
    std::lock_guard lock(gMutex);
    return Slot();
}

void SetBackend(const qorcore::classref::InterfaceRef<IBackend>& backend) {
    std::lock_guard lock(gMutex);
    Slot() = backend;
}

void ResetBackend() {
    std::lock_guard lock(gMutex);
    Slot() = qorcore::classref::InterfaceRef<IBackend>(new DefaultBackend());
}

}  // namespace TK
