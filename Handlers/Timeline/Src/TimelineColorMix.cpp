#include "TimelineColorMix.h"
#include <algorithm>

namespace Vantrel {

namespace {
unsigned char Channel(double v) { return static_cast<unsigned char>(std::clamp(v + 0.5, 0.0, 255.0)); }
}  // namespace

void BlendRgb(KEL::ParamColor<unsigned char>& out, const KEL::ParamColor<unsigned char>& c1,
              const KEL::ParamColor<unsigned char>& c2, double t) {
    out = KEL::ParamColor<unsigned char>(Channel(c1.red * (1.0 - t) + c2.red * t), Channel(c1.green * (1.0 - t) + c2.green * t),
                                         Channel(c1.blue * (1.0 - t) + c2.blue * t));
}

KEL::ParamColor<unsigned char> MixRgb(const KEL::ParamColor<unsigned char>& a, const KEL::ParamColor<unsigned char>& b, double t) {
    return KEL::ParamColor<unsigned char>(Channel(a.red * t + b.red * (1.0 - t)), Channel(a.green * t + b.green * (1.0 - t)),
                                          Channel(a.blue * t + b.blue * (1.0 - t)));
}

}  // namespace Vantrel
