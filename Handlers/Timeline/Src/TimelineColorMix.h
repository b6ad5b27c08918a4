#pragma once
#include "KEL/ParamColor.h"

namespace Vantrel {

// Each 8-bit channel = c1 × (1 − t) + c2 × t + 0.5, truncated.
void BlendRgb(KEL::ParamColor<unsigned char>& out, const KEL::ParamColor<unsigned char>& c1,
              const KEL::ParamColor<unsigned char>& c2, double t);
// Each 8-bit channel = a × t + b × (1 − t) + 0.5, truncated.
KEL::ParamColor<unsigned char> MixRgb(const KEL::ParamColor<unsigned char>& a, const KEL::ParamColor<unsigned char>& b, double t);

}  // namespace Vantrel
