#pragma once
#include <cstdint>
#include <string>
#include "KEL/ParamColor.h"
#include "Win/ModuleHandle.h"
#include "ZAF/GDIObjectID.h"

namespace Vantrel {

// The colour of a timeline colour id (5001 to 5047); magenta for any other id.
KEL::ParamColor<unsigned char> GetTimelineColor(std::int32_t colorID);
// The colour of a colour key; registers the panel's colour table on first use.
KEL::ParamColor<unsigned char> ResolveTimelineColorID(const ZAF::GDIObjectID& key);
// A colour that the media back end stores as a property (clip label colours), cached by name.
KEL::ParamColor<unsigned char> GetTimelineColorByName(const std::wstring& name);
void ClearTimelineColorByNameCache();
// The handle of this library (0 when it cannot be found).
HMODULE GetOwnModuleHandle();

}  // namespace Vantrel
