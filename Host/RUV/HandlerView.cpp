#include "RUV/HandlerView.h"

namespace RUV {
HandlerView::~HandlerView() = default;
}  // namespace RUV
