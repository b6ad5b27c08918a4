/*
 * Holds one value shared by all views, the shortcut context applied last: applying a view
 * overwrites it, and it stays until another view applies or a reset empties it.
 */
#include "RUV/HandlerViewBase.h"

namespace RUV {
namespace {
qorcore::utility::ImmutableString& Applied() {
    static qorcore::utility::ImmutableString applied;
    return applied;
}
}  // namespace

HandlerViewBase::~HandlerViewBase() = default;

void HandlerViewBase::ApplyKeyboardShortcutContext() { Applied() = mContext; }

qorcore::utility::ImmutableString HandlerViewBase::GetAppliedShortcutContext() { return Applied(); }

void HandlerViewBase::ResetAppliedShortcutContext() { Applied() = qorcore::utility::ImmutableString(); }

}  // namespace RUV
