/*
 * Passes construction on to OSWindow and makes closing destroy the window.
 */
#include "ZAF/WindowImpl.h"

namespace ZAF {

WindowImpl::WindowImpl(SubView* parent) : OSWindow(parent) {}

void WindowImpl::OnClose() { Destroy(); }

}  // namespace ZAF
