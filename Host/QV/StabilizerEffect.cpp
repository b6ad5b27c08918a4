#include "QV/StabilizerEffect.h"

namespace QV::Utilities {

qorcore::classref::InterfaceRef<TK::IAction> CreateCancelStabilizerAction(
    const qorcore::classref::InterfaceRef<TK::ISequence>& /*sequence*/,
    const qorcore::classref::InterfaceRef<TK::ITrackItem>& /*item*/) {
    return {};
}

}  // namespace QV::Utilities
