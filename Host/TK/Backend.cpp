/*
 * Keeps the process-wide back end in one function-local slot, which the getter, setter and reset
 * reach under the same mutex. First use creates a default object filled with the label colours.
 * GetBackend hands out a reference of its own, so a back end that is replaced lives on while a
 * caller still holds it.
 */
#include "TK/Backend.h"
#include <mutex>
#include <string>
#include "TK/Preferences.h"
#include "TK/PropertiesOwner.h"

namespace TK {
namespace {

class DefaultBackend : public PropertiesOwner<IBackend> {
public:
    // Starts with the eight label colours under their label values.
    DefaultBackend() : PropertiesOwner("tk.backend") {
        for (int n = 0; n < kLabelColorCount; ++n)
            SetValue(qorcore::utility::ImmutableString(std::string(kDefaultLabelColorBase) + std::to_string(n)),
                     SerializeableValue<std::int32_t>(GetDefaultLabelColor(n)), false);
    }
};

std::mutex gMutex;
// Callers hold gMutex, because this returns the shared slot itself.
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
