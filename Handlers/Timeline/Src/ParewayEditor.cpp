#include "ParewayEditor.h"

namespace Vantrel {
namespace {
qorcore::classref::InterfaceRef<ParewayEditor>& Instance() {
    static qorcore::classref::InterfaceRef<ParewayEditor> instance;
    return instance;
}
}  // namespace

qorcore::classref::InterfaceRef<ParewayEditor> ParewayEditor::GetInstance() {
    if (!Instance()) Instance() = qorcore::classref::InterfaceRef<ParewayEditor>(new ParewayEditor());
    return Instance();
}

void ParewayEditor::ReleaseInstance() { Instance().Reset(); }
bool ParewayEditor::HasInstance() { return static_cast<bool>(Instance()); }

}  // namespace Vantrel
