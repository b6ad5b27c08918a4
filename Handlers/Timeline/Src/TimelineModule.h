#pragma once
#include <string>
#include "RUV/Module.h"

namespace Vantrel {

// The timeline panel's module object, handed to the host by CreateModule.
class TimelineModule : public RUV::Module {
public:
    explicit TimelineModule(const std::wstring& moduleName);
    ~TimelineModule() override;
};

}  // namespace Vantrel
