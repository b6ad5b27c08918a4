#include "ZAF/ScaleFactor.h"
#include <atomic>

namespace ZAF {

namespace {
std::atomic<float> sScale{1.0f};
}

float GetViewScaleFactor() { return sScale.load(); }
void SetViewScaleFactor(float factor) { sScale.store(factor > 0.0f ? factor : 1.0f); }
float GetScaleFactor() { return sScale.load(); }

}  // namespace ZAF
