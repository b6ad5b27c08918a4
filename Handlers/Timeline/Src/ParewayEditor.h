#pragma once
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace Vantrel {

// The best-scenes section editor: one per process, made on first use.
class ParewayEditor : public qorcore::classref::RefCounted<qorcore::classref::Unknown> {
public:
    static qorcore::classref::InterfaceRef<ParewayEditor> GetInstance();
    // Drops the process-wide editor; the next GetInstance makes a new one.
    static void ReleaseInstance();
    static bool HasInstance();

private:
    ParewayEditor() = default;
    ~ParewayEditor() override = default;
};

}  // namespace Vantrel
