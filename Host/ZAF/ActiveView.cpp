#include "ZAF/ActiveView.h"
#include <algorithm>
#include <vector>

namespace ZAF {

namespace {
std::vector<const SubView*>& Views() {
    static std::vector<const SubView*> views;
    return views;
}
}  // namespace

void ActiveView::AddActiveView(SubView* view) {
    if (view && !IsActiveView(view)) Views().push_back(view);
}

void ActiveView::RemoveActiveView(SubView* view) {
    auto& views = Views();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

bool ActiveView::IsActiveView(const SubView* view) {
    const auto& views = Views();
    return std::find(views.begin(), views.end(), view) != views.end();
}

std::size_t ActiveView::Count() { return Views().size(); }

void ActiveView::Reset() { Views().clear(); }

}  // namespace ZAF
