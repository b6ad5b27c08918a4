#include "ZAF/Screenshot.h"
#include "ZAF/DC.h"
#include "ZAF/DCSurface.h"
#include "ZAF/SubView.h"

namespace ZAF {

bool WriteWindowPNG(SubView& view, const std::string& path) {
    SubView* top = view.GetTopLevel();
    if (!top->IsCreated()) return false;
    top->Update();
    auto surface = top->GetWindowSurface();
    if (!surface || !surface->IsValid()) return false;
    return DC(surface, Point{}, Rect::FromXYWH(0, 0, surface->Width(), surface->Height())).WritePNGFile(path);
}

}  // namespace ZAF
