/*
 * Decides whether input may reach a view, from two process-wide lists of view pointers and one
 * flag. The lists own nothing and compare addresses, so a view has to be taken out before it is
 * deleted. No lock guards them; callers must not overlap on different threads.
 */
#include "ZAF/ActiveView.h"
#include <algorithm>
#include <vector>
#include "ZAF/SubView.h"

namespace ZAF {

namespace {
std::vector<const SubView*>& Views() {
    static std::vector<const SubView*> views;
    return views;
}
std::vector<const SubView*>& WorkflowWindows() {
    static std::vector<const SubView*> windows;
    return windows;
}
bool gRestricting = false;

bool Holds(const std::vector<const SubView*>& list, const SubView* view) {
    return std::find(list.begin(), list.end(), view) != list.end();
}
}  // namespace

void ActiveView::AddActiveView(SubView* view) {
    if (view && !IsActiveView(view)) Views().push_back(view);
}

void ActiveView::RemoveActiveView(SubView* view) {
    auto& views = Views();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
    // A view can be in both lists, so leaving one leaves the other too.
    RemoveWorkflowWindow(view);
}

bool ActiveView::IsActiveView(const SubView* view) { return Holds(Views(), view); }

std::size_t ActiveView::Count() { return Views().size(); }

// Workflow windows and the restricting flag stay; with no active view left, AcceptsInput lets
// everything through.
void ActiveView::Reset() { Views().clear(); }

void ActiveView::SetRestricting(bool restricting) { gRestricting = restricting; }

bool ActiveView::IsRestricting() { return gRestricting; }

void ActiveView::AddWorkflowWindow(const SubView* view) {
    if (view && !Holds(WorkflowWindows(), view)) WorkflowWindows().push_back(view);
}

void ActiveView::RemoveWorkflowWindow(const SubView* view) {
    auto& windows = WorkflowWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), view), windows.end());
}

bool ActiveView::AcceptsInput(const SubView* view) {
    if (!gRestricting || Views().empty() || view == nullptr) return true;
    // Walks up the parents, so a button inside an active panel is accepted through the panel.
    for (const SubView* v = view; v != nullptr; v = v->GetParent())
        if (Holds(Views(), v) || Holds(WorkflowWindows(), v)) return true;
    return false;
}

}  // namespace ZAF
