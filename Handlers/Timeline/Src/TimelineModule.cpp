/*
 * Forwards the module name to RUV::Module and adds nothing else.
 */
#include "TimelineModule.h"

namespace Vantrel {

TimelineModule::TimelineModule(const std::wstring& moduleName) : RUV::Module(moduleName) {}
TimelineModule::~TimelineModule() = default;

}  // namespace Vantrel
