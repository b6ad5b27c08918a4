#pragma once
#include "HostExport.h"
#include "RUV/HandlerViewBase.h"
#include "ZAF/WindowImpl.h"

namespace RUV {

// A window of a host handler (a panel's main view) that carries a keyboard-shortcut context.
class HOST_API HandlerView : public ZAF::WindowImpl, public HandlerViewBase {
public:
    HandlerView(ZAF::SubView* parent, qorcore::utility::ImmutableString context)
        : ZAF::WindowImpl(parent), HandlerViewBase(std::move(context)) {}
    ~HandlerView() override;
};

}  // namespace RUV
